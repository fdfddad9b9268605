#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using Engine::Callback;

TEST(CallbackTest, AnEmptyCallbackIsFalseAndThrowsWhenCalled)
{
    const Callback<void()> none;
    const Callback<void()> null = nullptr;
    void (*noFunction)() = nullptr;
    const Callback<void()> fromNullPointer = noFunction;
    for (const Callback<void()>* callback : {&none, &null, &fromNullPointer}) {
        EXPECT_FALSE(*callback);
        EXPECT_THROW((*callback)(), std::bad_function_call);
    }
}

// A small callable (kept inline) and a large one (on the heap) behave alike:
// copies hold their own state, a move empties its source, and every copy of
// what was captured is released exactly once.
template <class Padding>
void CheckCopiesMovesAndReleases()
{
    auto captured = std::make_shared<int>(0);
    Callback<int(int)> original = [captured, count = 0, padding = Padding{}](int step) mutable {
        (void)padding;
        count += step;
        return count;
    };
    EXPECT_EQ(captured.use_count(), 2);
    EXPECT_EQ(original(2), 2);

    Callback<int(int)> copy = original;
    EXPECT_EQ(captured.use_count(), 3);
    EXPECT_EQ(copy(1), 3);
    EXPECT_EQ(original(1), 3); // the copy's count moved on alone

    Callback<int(int)> moved = std::move(copy);
    EXPECT_FALSE(copy); // a moved-from callback is empty
    EXPECT_EQ(moved(1), 4);
    EXPECT_EQ(captured.use_count(), 3);

    moved = original; // copy assignment releases what moved held
    EXPECT_EQ(captured.use_count(), 3);
    EXPECT_EQ(moved(10), 13);
    original = nullptr;
    EXPECT_EQ(captured.use_count(), 2);
    moved = nullptr;
    EXPECT_EQ(captured.use_count(), 1);
}

struct Small {};
using Large = std::array<char, 64>;

TEST(CallbackTest, InlineAndHeapCallablesCopyMoveAndReleaseTheirCaptures)
{
    CheckCopiesMovesAndReleases<Small>();
    CheckCopiesMovesAndReleases<Large>();
}

TEST(CallbackTest, PassesArgumentsThroughAndCallsFunctionsAndStdFunctions)
{
    const Callback<std::string(const std::string&, int)> repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) {
            out += text;
        }
        return out;
    };
    EXPECT_EQ(repeat("ab", 3), "ababab");

    Callback<int(int)> negate = +[](int value) { return -value; };
    EXPECT_EQ(negate(5), -5);
    const std::function<int(int)> twice = [](int value) { return 2 * value; };
    negate = twice;
    EXPECT_EQ(negate(5), 10);

    auto moveOnlyArgument = std::make_unique<int>(7);
    const Callback<int(std::unique_ptr<int>)> take = [](std::unique_ptr<int> value) { return *value; };
    EXPECT_EQ(take(std::move(moveOnlyArgument)), 7);
}

} // namespace
