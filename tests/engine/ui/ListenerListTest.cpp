#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/ListenerList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::ListenerList;

class Marker : public Engine::Component {};

TEST(ListenerList, ListenerOfADestroyedOwnerIsNeverCalled)
{
    Engine::Scene scene;
    Engine::SceneObject& owner = scene.CreateObject("Owner");
    const Marker& marker = owner.AddComponent<Marker>();
    scene.Load();

    ListenerList<int> listeners;
    std::vector<std::string> calls;
    listeners.AddListener(marker, [&calls](int value) { calls.push_back("owned " + std::to_string(value)); });
    listeners.AddListener([&calls](int value) { calls.push_back("free " + std::to_string(value)); });
    listeners.Invoke(1);
    scene.Destroy(owner);
    scene.FlushDestroyed();
    listeners.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"owned 1", "free 1", "free 2"}));
    EXPECT_EQ(listeners.Count(), 1u);
}

#if __cpp_exceptions // throws from the test (none in the web build)
TEST(ListenerList, AThrowingListenerIsLoggedAndTheOthersStillRun)
{
    Engine::LogCapture log;
    ListenerList<> listeners;
    int calls = 0;
    listeners.AddListener([] { throw std::runtime_error("listener failed"); });
    listeners.AddListener([&calls] { ++calls; });
    listeners.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("listener failed"));
}
#endif

TEST(ListenerList, ListenersAddedOrClearedDuringInvokeApplyFromTheNextInvoke)
{
    ListenerList<> listeners;
    std::vector<std::string> calls;
    listeners.AddListener([&] {
        calls.push_back("first");
        listeners.AddListener([&calls] { calls.push_back("added"); });
    });
    listeners.AddListener([&calls] { calls.push_back("second"); });
    listeners.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    listeners.RemoveAllListeners();
    listeners.AddListener([&] {
        calls.push_back("clearing");
        listeners.RemoveAllListeners();
    });
    listeners.AddListener([&calls] { calls.push_back("still called"); });
    listeners.Invoke();
    listeners.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "clearing", "still called"}));
}

} // namespace
