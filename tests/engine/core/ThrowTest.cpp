#include "engine/core/Log.h"
#include "engine/core/LoggedCall.h"
#include "engine/core/Throw.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// With exceptions, a programming error is thrown as the type given, its
// message kept. (Without them it stops the program: ThrowAbortMain.cpp.)
TEST(Throw, ThrowsTheErrorItIsGiven)
{
    EXPECT_THROW(Engine::Throw(std::out_of_range("no step on page 9")), std::out_of_range);
#if __cpp_exceptions // the web build has none
    try {
        Engine::Throw(std::invalid_argument("bad size"));
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "bad size");
    }
#endif
}

TEST(LoggedCall, RunsTheActionAndSaysItReturned)
{
    Engine::LogCapture log;
    int calls = 0;
    EXPECT_TRUE(Engine::LoggedCall([&calls] { ++calls; }, "unknown"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Entries().empty());
}

#if __cpp_exceptions // throws from the test (none in the web build)
TEST(LoggedCall, LogsWhatTheActionThrowsAndKeepsItIn)
{
    struct Case {
        void (*action)();
        std::string logged;
    };
    const Case cases[] = {
        {[] { Engine::Throw(std::logic_error("step out of order")); }, "step out of order"},
        {[] { throw 42; }, "unknown exception in a test"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_FALSE(Engine::LoggedCall(c.action, "unknown exception in a test"));
        EXPECT_EQ(log.Texts(Engine::LogType::Exception), std::vector<std::string>{c.logged});
    }
}
#endif

} // namespace
