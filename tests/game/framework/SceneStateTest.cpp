#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastExecuteEvents.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/SceneController.h"
#include "game/framework/SceneTemplate.h"
#include "game/framework/Singleton.h"
#include "game/framework/events/IChangeStateHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace FrameworkTest {

using Calls = std::vector<std::string>;
using Orvane::Scenes::SceneController;

// A scene state that records its steps. Entry shows its root and shows or
// hides the mask; Exit hides its root. Entry notes whether the controller had
// already stored it as the current state.
template <class Self>
class RecordingState : public Orvane::Scenes::SceneTemplate<Self> {
public:
    RecordingState(Calls& calls, std::string name, bool showsMask)
        : calls(calls), name(std::move(name)), showsMask(showsMask)
    {
    }

    const SceneController* controller = nullptr;

    void Entry() override
    {
        const bool stored = controller->CurrentState() == this;
        calls.push_back(name + (stored ? ".Entry" : ".Entry(not yet stored)"));
        this->ShowScene();
        if (showsMask) {
            this->ShowMask();
        } else {
            this->HideMask();
        }
    }
    void Exit() override
    {
        calls.push_back(name + ".Exit");
        this->HideScene();
    }

protected:
    void DoAwake() override
    {
        calls.push_back(name + (this->scene->ActiveSelf() ? ".DoAwake" : ".DoAwake(root already hidden)"));
    }

private:
    Calls& calls;
    std::string name;
    bool showsMask;
};

class TitleState final : public RecordingState<TitleState> {
public:
    using RecordingState::RecordingState;
};
class GameState final : public RecordingState<GameState> {
public:
    using RecordingState::RecordingState;
};
// Never placed in a scene.
class AbsentState final : public RecordingState<AbsentState> {
public:
    using RecordingState::RecordingState;
};

} // namespace FrameworkTest

namespace {

using namespace FrameworkTest;
using Engine::LogCapture;
using Engine::LogType;
using Engine::Scene;
using Engine::SceneObject;
using Orvane::BroadcastExecuteEvents;
using Orvane::IChangeStateHandler;
using Orvane::Scenes::ISceneState;

void ChangeState(ISceneState* newState) { Orvane::Broadcast(&IChangeStateHandler::OnChangeState, newState); }

class SceneStateTest : public ::testing::Test {
protected:
    SceneStateTest()
        : titleRoot(scene.CreateObject("TitleRoot")),
          gameRoot(scene.CreateObject("GameRoot")),
          mask(scene.CreateObject("Mask")),
          title(scene.CreateObject("Title").AddComponent<TitleState>(calls, "Title", true)),
          game(scene.CreateObject("Game").AddComponent<GameState>(calls, "Game", false)),
          controller(scene.CreateObject("Controller").AddComponent<SceneController>())
    {
        title.scene = &titleRoot;
        title.mask = &mask;
        game.scene = &gameRoot;
        game.mask = &mask;
        title.controller = &controller;
        game.controller = &controller;
        controller.debugLog = true;
        controller.titleState = [] { return TitleState::Instance(); };
    }

    void Start()
    {
        scene.Load();
        scene.RunStartSteps();
    }

    LogCapture log;
    Calls calls;
    Scene scene;
    SceneObject& titleRoot;
    SceneObject& gameRoot;
    SceneObject& mask;
    TitleState& title;
    GameState& game;
    SceneController& controller;
};

TEST_F(SceneStateTest, CreationRunsDoAwakeThenHidesTheRootButNotTheMask)
{
    scene.Load();
    EXPECT_EQ(calls, (Calls{"Title.DoAwake", "Game.DoAwake"}));
    EXPECT_FALSE(titleRoot.ActiveSelf());
    EXPECT_FALSE(gameRoot.ActiveSelf());
    EXPECT_TRUE(mask.ActiveSelf());
    EXPECT_EQ(controller.CurrentState(), nullptr);
}

TEST_F(SceneStateTest, StartEntersTheTitleWithoutAnyExit)
{
    Start();
    EXPECT_EQ(calls, (Calls{"Title.DoAwake", "Game.DoAwake", "Title.Entry"}));
    EXPECT_EQ(controller.CurrentState(), &title);
    EXPECT_TRUE(titleRoot.ActiveSelf());
    EXPECT_FALSE(gameRoot.ActiveSelf());
}

TEST_F(SceneStateTest, EveryChangeExitsTheCurrentStateThenEntersTheNewOne)
{
    Start();
    struct Step {
        ISceneState* target;
        Calls calls;
        bool titleShown, gameShown, maskShown;
    };
    const std::vector<Step> steps = {
        {&game, {"Title.Exit", "Game.Entry"}, false, true, false},
        {&game, {"Game.Exit", "Game.Entry"}, false, true, false},
        {&title, {"Game.Exit", "Title.Entry"}, true, false, true},
        {&title, {"Title.Exit", "Title.Entry"}, true, false, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        calls.clear();
        ChangeState(steps[i].target);
        EXPECT_EQ(calls, steps[i].calls) << "step " << i;
        EXPECT_EQ(controller.CurrentState(), steps[i].target) << "step " << i;
        EXPECT_EQ(titleRoot.ActiveSelf(), steps[i].titleShown) << "step " << i;
        EXPECT_EQ(gameRoot.ActiveSelf(), steps[i].gameShown) << "step " << i;
        EXPECT_EQ(mask.ActiveSelf(), steps[i].maskShown) << "step " << i;
    }
}

TEST_F(SceneStateTest, AMissingStateLeavesTheCurrentStateAsItIs)
{
    Start();
    calls.clear();
    ChangeState(AbsentState::Instance());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(controller.CurrentState(), &title);
    EXPECT_TRUE(titleRoot.ActiveSelf());
    EXPECT_TRUE(log.Contains("An instance of FrameworkTest.AbsentState is needed in the scene, but there is none."));
}

TEST_F(SceneStateTest, AMissingTitleStateAtStartEntersNothing)
{
    controller.titleState = [] { return AbsentState::Instance(); };
    Start();
    EXPECT_EQ(controller.CurrentState(), nullptr);

    calls.clear();
    ChangeState(&game);
    EXPECT_EQ(calls, (Calls{"Game.Entry"}));
}

TEST_F(SceneStateTest, ADestroyedStateIsNotExited)
{
    Start();
    scene.Destroy(title.GetSceneObject());
    scene.FlushDestroyed();
    EXPECT_EQ(controller.CurrentState(), nullptr);

    calls.clear();
    ChangeState(&game);
    EXPECT_EQ(calls, (Calls{"Game.Entry"}));
}

// Logs at its creation step and throws from its handler.
struct IFaultyEvent : Orvane::IEventHandler {
    virtual void OnFaultyEvent() = 0;
};
class Chatty : public Engine::Behaviour, public IFaultyEvent {
public:
    void OnFaultyEvent() override
    {
#if __cpp_exceptions
        throw std::runtime_error("handler failed");
#else
        Engine::Logger::Default().LogException("handler failed"); // what the bus logs of a throw
#endif
    }

protected:
    void Awake() override
    {
        Engine::Logger::Default().Log("creation step");
        Orvane::BroadcastReceivers::RegisterBroadcastReceiver<IFaultyEvent>(GetSceneObject());
    }
};

TEST(SceneControllerLogTest, DebugLogDecidesWhatIsWrittenFromTheStartStepOn)
{
    for (const bool debugLog : {false, true}) {
        LogCapture log;
        Scene scene;
        scene.CreateObject("chatty").AddComponent<Chatty>();
        SceneController& controller = scene.CreateObject("Controller").AddComponent<SceneController>();
        controller.debugLog = debugLog;
        controller.titleState = [] { return AbsentState::Instance(); };
        scene.Load();
        scene.RunStartSteps();

        Engine::Logger::Default().Log("game line");
        EXPECT_EQ(AbsentState::Instance(), nullptr);
        BroadcastExecuteEvents::Execute<IFaultyEvent>(nullptr, [](IFaultyEvent& h, auto) { h.OnFaultyEvent(); });
        scene.RunUpdates();

        EXPECT_EQ(log.Texts(LogType::Message),
                  debugLog ? (std::vector<std::string>{"creation step", "game line"})
                           : std::vector<std::string>{"creation step"})
            << "debugLog " << debugLog;
        EXPECT_EQ(log.Texts(LogType::Error).size(), debugLog ? 2u : 0u)
            << "the missing title state at start and the missing state above; debugLog " << debugLog;
        EXPECT_EQ(log.Texts(LogType::Exception).size(), debugLog ? 1u : 0u) << "debugLog " << debugLog;
    }
    EXPECT_TRUE(Engine::Logger::Default().Enabled()) << "the capture restores the switch";
}

} // namespace
