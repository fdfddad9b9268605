#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Behaviour;
using Engine::Scene;
using Engine::SceneObject;

// Records every lifecycle call it receives as "<object>.<step>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : log(log) {}

    std::function<void()> onAwake;
    std::function<void()> onUpdate;

protected:
    void Awake() override
    {
        Record("Awake");
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override
    {
        Record("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* step) { log.push_back(GetSceneObject().Name() + "." + step); }

    std::vector<std::string>& log;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    Recorder& Add(SceneObject& object) { return object.AddComponent<Recorder>(calls); }
    void Frame()
    {
        scene.RunStartSteps();
        scene.RunUpdates();
        scene.FlushDestroyed();
    }

    Calls calls;
    Scene scene;
};

TEST_F(LifecycleTest, LoadWakesActiveObjectsInCreationOrderThenStartPrecedesFirstUpdate)
{
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B", &a);
    SceneObject& hidden = scene.CreateObject("Hidden");
    Add(a);
    Add(b);
    Add(hidden);
    hidden.SetActive(false);
    EXPECT_TRUE(calls.empty()) << "nothing runs while the scene is being built";

    scene.Load();
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    calls.clear();
    Frame();
    Frame();
    EXPECT_EQ(calls, (Calls{"A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, ActivatingLaterRunsCreationStepsOnceThenStartNextFrame)
{
    SceneObject& late = scene.CreateObject("Late");
    SceneObject& child = scene.CreateObject("Child", &late);
    Add(late);
    Add(child);
    late.SetActive(false);
    scene.Load();
    Frame();
    EXPECT_TRUE(calls.empty());

    late.SetActive(true);
    EXPECT_EQ(calls, (Calls{"Late.Awake", "Late.OnEnable", "Child.Awake", "Child.OnEnable"}));

    calls.clear();
    late.SetActive(false);
    late.SetActive(true);
    EXPECT_EQ(calls, (Calls{"Late.OnDisable", "Child.OnDisable", "Late.OnEnable", "Child.OnEnable"}))
        << "Awake runs once only";

    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"Late.Start", "Child.Start", "Late.Update", "Child.Update"}));
}

TEST_F(LifecycleTest, ActivationInsideACallbackRunsTheCreationStepsThere)
{
    SceneObject& sender = scene.CreateObject("Sender");
    SceneObject& receiver = scene.CreateObject("Receiver");
    Recorder& senderRecorder = Add(sender);
    Add(receiver);
    receiver.SetActive(false);
    scene.Load();
    Frame();
    calls.clear();

    senderRecorder.onUpdate = [&] {
        receiver.SetActive(true);
        calls.push_back("after activation");
    };
    Frame();
    EXPECT_EQ(calls, (Calls{"Sender.Update", "Receiver.Awake", "Receiver.OnEnable", "after activation"}))
        << "an object activated during this frame's updates starts and updates from the next frame";

    calls.clear();
    senderRecorder.onUpdate = nullptr;
    Frame();
    EXPECT_EQ(calls, (Calls{"Receiver.Start", "Sender.Update", "Receiver.Update"}));
}

TEST_F(LifecycleTest, ActivationDuringLoadIsNotRepeatedWhenTheLoadReachesTheObject)
{
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");
    Recorder& firstRecorder = Add(first);
    Add(second);
    second.SetActive(false);
    firstRecorder.onAwake = [&] { second.SetActive(true); };

    scene.Load();
    EXPECT_EQ(calls, (Calls{"First.Awake", "Second.Awake", "Second.OnEnable", "First.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButIsNotEnabledStartedOrUpdated)
{
    SceneObject& object = scene.CreateObject("Object");
    Recorder& recorder = Add(object);
    recorder.SetEnabled(false);
    scene.Load();
    Frame();
    EXPECT_EQ(calls, (Calls{"Object.Awake"}));

    calls.clear();
    recorder.SetEnabled(true);
    Frame();
    recorder.SetEnabled(false);
    Frame();
    EXPECT_EQ(calls, (Calls{"Object.OnEnable", "Object.Start", "Object.Update", "Object.OnDisable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables)
{
    SceneObject& hiddenParent = scene.CreateObject("HiddenParent");
    hiddenParent.SetActive(false);
    SceneObject& object = scene.CreateObject("Object");
    Add(object);
    scene.Load();
    calls.clear();

    object.GetTransform().SetParent(&hiddenParent.GetTransform());
    EXPECT_FALSE(object.IsActiveInHierarchy());
    object.GetTransform().SetParent(nullptr);
    EXPECT_EQ(calls, (Calls{"Object.OnDisable", "Object.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedAfterLoadToAnActiveObjectWakesAtOnce)
{
    SceneObject& object = scene.CreateObject("Object");
    scene.Load();
    Add(object);
    EXPECT_EQ(calls, (Calls{"Object.Awake", "Object.OnEnable"}));
}

TEST_F(LifecycleTest, UpdateOrderFollowsExecutionOrderThenOrderOfAddition)
{
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");
    SceneObject& early = scene.CreateObject("Early");
    Add(first);
    Add(second);
    Add(early).SetExecutionOrder(-10);
    scene.Load();
    calls.clear();
    scene.RunStartSteps();
    scene.RunUpdates();
    EXPECT_EQ(calls, (Calls{"Early.Start", "First.Start", "Second.Start", "Early.Update", "First.Update", "Second.Update"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyParentsFirstAndStopsUpdates)
{
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    Add(parent);
    Add(child);
    SceneObject& other = scene.CreateObject("Other");
    Add(other);
    scene.Load();
    Frame();
    calls.clear();

    scene.Destroy(parent);
    EXPECT_TRUE(parent.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(calls, (Calls{"Parent.OnDisable", "Parent.OnDestroy", "Child.OnDisable", "Child.OnDestroy"}));

    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"Other.Update"}));
}

TEST_F(LifecycleTest, DestroyingALaterObjectDuringUpdatesSkipsItThisFrame)
{
    SceneObject& killer = scene.CreateObject("Killer");
    SceneObject& victim = scene.CreateObject("Victim");
    Recorder& killerRecorder = Add(killer);
    Add(victim);
    scene.Load();
    Frame();
    calls.clear();

    killerRecorder.onUpdate = [&] { scene.Destroy(victim); };
    Frame();
    EXPECT_EQ(calls, (Calls{"Killer.Update", "Victim.OnDisable", "Victim.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForFrameTime)
{
    SceneObject& object = scene.CreateObject("Object");
    Add(object);
    scene.Load();
    scene.Destroy(object, 1.0f);
    scene.AdvanceTime(0.6f);
    EXPECT_FALSE(object.IsDestroyed());
    scene.AdvanceTime(0.6f);
    EXPECT_TRUE(object.IsDestroyed());
}

#if __cpp_exceptions // throws from the test (none in the web build)
TEST_F(LifecycleTest, AnExceptionInAStepIsLoggedAndTheNextStepsRun)
{
    Engine::LogCapture capture;
    SceneObject& faulty = scene.CreateObject("Faulty");
    SceneObject& healthy = scene.CreateObject("Healthy");
    Add(faulty).onAwake = [] { throw std::runtime_error("broken awake"); };
    Add(healthy);
    scene.Load();
    EXPECT_EQ(calls, (Calls{"Faulty.Awake", "Faulty.OnEnable", "Healthy.Awake", "Healthy.OnEnable"}));
    EXPECT_EQ(capture.Texts(Engine::LogType::Exception), std::vector<std::string>{"broken awake"});
}
#endif

TEST(SceneTeardownTest, DestroyingTheSceneEndsEveryAwakeComponent)
{
    Calls calls;
    {
        Scene scene;
        scene.CreateObject("Object").AddComponent<Recorder>(calls);
        scene.Load();
    }
    EXPECT_EQ(calls, (Calls{"Object.Awake", "Object.OnEnable", "Object.OnDisable", "Object.OnDestroy"}));
}

// Behaviours without an Update of their own leave the update list after
// their first frame; the others stay on it, and one switched off and on
// again updates again.
TEST_F(LifecycleTest, OnlyBehavioursWithAnUpdateOfTheirOwnKeepUpdating)
{
    class Quiet : public Behaviour {};
    SceneObject& quietObject = scene.CreateObject("Quiet");
    quietObject.AddComponent<Quiet>();
    SceneObject& object = scene.CreateObject("A");
    Recorder& recorder = Add(object);
    scene.Load();
    Frame();
    Frame();
    recorder.SetEnabled(false);
    Frame();
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update", "A.OnDisable", "A.OnEnable",
                            "A.Update"}));
}

} // namespace
