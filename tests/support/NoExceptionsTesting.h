#pragma once

// Put in front of every source that uses GoogleTest in a build without C++
// exceptions (the web build: web/cmake/Emscripten.cmake). GoogleTest's
// checks that a statement throws do not compile there, and the statement
// would not throw anyway: a programming error aborts the program instead
// (Engine::Throw). So such a check is compiled but not run, and marks its
// test skipped while the rest of the test runs; the native builds run every
// one. A check that a statement does not throw just runs the statement:
// were it to fail, the program would stop there.
#include <gtest/gtest.h>

#if !__cpp_exceptions

#undef EXPECT_THROW
#undef ASSERT_THROW
#undef EXPECT_ANY_THROW
#undef ASSERT_ANY_THROW
#undef EXPECT_NO_THROW
#undef ASSERT_NO_THROW

#define GLIMMET_THROW_CHECK_NOT_RUN_(statement)                                                          \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                         \
    if (false) {                                                                                          \
        statement;                                                                                        \
    } else                                                                                                \
        GTEST_MESSAGE_AT_(__FILE__, __LINE__, "not run without exceptions: that " #statement " throws", \
                          ::testing::TestPartResult::kSkip)

#define GLIMMET_NO_THROW_CHECK_(statement) \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_          \
    if (true) {                            \
        statement;                         \
    } else                                 \
        ::testing::Message()

#define EXPECT_THROW(statement, expected_exception) GLIMMET_THROW_CHECK_NOT_RUN_(statement)
#define ASSERT_THROW(statement, expected_exception) GLIMMET_THROW_CHECK_NOT_RUN_(statement)
#define EXPECT_ANY_THROW(statement) GLIMMET_THROW_CHECK_NOT_RUN_(statement)
#define ASSERT_ANY_THROW(statement) GLIMMET_THROW_CHECK_NOT_RUN_(statement)
#define EXPECT_NO_THROW(statement) GLIMMET_NO_THROW_CHECK_(statement)
#define ASSERT_NO_THROW(statement) GLIMMET_NO_THROW_CHECK_(statement)

#endif
