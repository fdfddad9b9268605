// The scene's state machine as the builder wires it, watched from before
// the scene loads: the launch, the screens the states show and hide, the
// states' order of steps, and the scene controller's log switch.

#include "tests/support/CatalogueRecorder.h"

#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/flow/SceneTitle.h"
#include "game/framework/Broadcast.h"
#include "game/framework/events/IChangeStateHandler.h"
#include "game/scene/GameSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Glimmet::CubeType;
using TestSupport::CatalogueRecorder;
using TestSupport::SCREEN_EVENTS;
using Kind = CatalogueRecorder::Kind;

// The real scene with a recorder made before it loads, run headless.
class SceneStatesTest : public testing::Test {
protected:
    void Open(bool debugLog)
    {
        Engine::Tweens::KillAll();
        Glimmet::GameSceneOptions options{CubeType::Cube3X3X3, false};
        options.debugLog = debugLog;
        objects = Glimmet::GameSceneBuilder(options).Build(*scene);
        recorder = &scene->CreateObject("Recorder").AddComponent<CatalogueRecorder>();
        app = std::make_unique<Engine::HeadlessApp>(*scene);
    }
    void TearDown() override
    {
        Engine::Tweens::KillAll();
        app.reset();
        scene.reset();
    }
    static void ChangeState(Orvane::Scenes::ISceneState* state)
    {
        Orvane::Broadcast(&Orvane::IChangeStateHandler::OnChangeState, state);
    }

    Engine::LogCapture log;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    Glimmet::GameSceneObjects objects;
    CatalogueRecorder* recorder = nullptr;
    std::unique_ptr<Engine::HeadlessApp> app;
};

TEST_F(SceneStatesTest, AtLaunchBothScreensAreHiddenUntilTheTitleIsEnteredWithoutAGameExit)
{
    Open(true);
    scene->Load();
    EXPECT_FALSE(objects.titleScreen->ActiveSelf());
    EXPECT_FALSE(objects.gameScreen->ActiveSelf());
    EXPECT_EQ(objects.sceneController->CurrentState(), nullptr);

    app->Step();
    EXPECT_EQ(recorder->Kinds(SCREEN_EVENTS), (std::vector<Kind>{Kind::CameraReset, Kind::TitleSceneEntry}));
    EXPECT_EQ(objects.sceneController->CurrentState(), Glimmet::SceneTitle::Instance());
    EXPECT_TRUE(objects.titleScreen->ActiveSelf());
    EXPECT_TRUE(objects.stateMask->ActiveSelf());
    EXPECT_FALSE(objects.gameScreen->ActiveSelf());
    EXPECT_EQ(log.Texts(Engine::LogType::Error), std::vector<std::string>{}) << "every singleton is in the scene";
}

TEST_F(SceneStatesTest, TheStatesSwapTheScreensAndTheGameScreenMissesItsOwnExit)
{
    Open(true);
    app->Step();
    recorder->Clear();
    ChangeState(Glimmet::SceneGame::Instance());
    EXPECT_FALSE(objects.titleScreen->ActiveSelf());
    EXPECT_TRUE(objects.gameScreen->ActiveSelf());
    EXPECT_FALSE(objects.stateMask->ActiveSelf());
    EXPECT_EQ(recorder->Kinds(SCREEN_EVENTS), (std::vector<Kind>{Kind::GameSceneEntry, Kind::ChangeState}));

    recorder->Clear();
    ChangeState(Glimmet::SceneTitle::Instance());
    EXPECT_TRUE(objects.titleScreen->ActiveSelf());
    EXPECT_FALSE(objects.gameScreen->ActiveSelf());
    EXPECT_TRUE(objects.stateMask->ActiveSelf());
    EXPECT_EQ(recorder->Kinds(SCREEN_EVENTS),
              (std::vector<Kind>{Kind::GameSceneExit, Kind::CameraReset, Kind::TitleSceneEntry, Kind::ChangeState}));
    EXPECT_EQ(log.Texts(Engine::LogType::Exception), std::vector<std::string>{});
}

// With debugLog off nothing the game logs after the start step reaches the
// log (the scramble writes each draw); with it on, it does.
TEST_F(SceneStatesTest, TheControllersLogSwitchRulesWhatTheGameLogsFromItsStartStep)
{
    for (const bool debugLog : {false, true}) {
        scene = std::make_unique<Engine::Scene>();
        Open(debugLog);
        app->Step();
        log.Clear();
        ChangeState(Glimmet::SceneGame::Instance());
        EXPECT_EQ(log.Entries().empty(), !debugLog) << "debugLog " << debugLog;
        Engine::Logger::Default().SetEnabled(true);
        TearDown();
    }
}

// The switch holds from the start of the build: with it off the cubes wake
// and load without a word (no size, no block grid), with it on their dumps
// are there.
TEST_F(SceneStatesTest, TheLogSwitchHoldsBeforeAnyPartOfTheSceneWakes)
{
    for (const bool debugLog : {false, true}) {
        scene = std::make_unique<Engine::Scene>();
        log.Clear();
        Open(debugLog);
        app->Step();
        const std::vector<std::string> messages = log.Texts(Engine::LogType::Message);
        const auto logged = [&](const std::string& text) {
            return std::find(messages.begin(), messages.end(), text) != messages.end();
        };
        EXPECT_EQ(logged("3"), debugLog) << "the 3x3x3's size; debugLog " << debugLog;
        EXPECT_EQ(logged("000 000 000   000 000 000   000 000 000   "), debugLog)
            << "the 3x3x3's block grid; debugLog " << debugLog;
        if (!debugLog) {
            EXPECT_EQ(messages, std::vector<std::string>{});
        }
        Engine::Logger::Default().SetEnabled(true);
        TearDown();
    }
}

} // namespace
