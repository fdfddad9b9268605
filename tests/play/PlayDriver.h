#pragma once

#include "tests/support/CatalogueRecorder.h"
#include "tests/support/RecordingAudioDevice.h"

#include "game/cube/model/CubeTypes.h"
#include "game/cube/play/Cube.h"
#include "game/framework/ISceneState.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/GameSceneObjects.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/HeadlessApp.h"

#include <memory>
#include <string>

namespace PlayTest {

// Runs the real game scene headless for a test: builds it with
// GameSceneBuilder, loads it, steps frames of a fixed 1/60 s (tweens advance
// in each frame's Late phase), and sends the bus events that the scene
// states, the touch controller and the panels send in play.
//
// Every event of the catalogue is recorded (Events()); the process's sound
// output plays into a recording null device while the driver lives
// (Sounds()), so the game's sounds can be checked without a sound card.
//
// The log is captured (and stays switched on, the scene controller's
// debugLog set, so that an exception inside a handler shows up as an
// exception entry the test can check).
//
// The scene controller enters the title state in the first frame, which the
// driver steps when it starts; it then steps on until the splash blocker is
// gone (a fraction of a second), so the screens take touches. With the
// splash reported unfinished (Engine::Splash) it stops after the first frame.
class PlayDriver {
public:
    static constexpr int MAX_SPLASH_FRAMES = 120;

    explicit PlayDriver(Glimmet::GameSceneOptions options = {});
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    const Glimmet::GameSceneObjects& Objects() const { return objects; }
    TestSupport::CatalogueRecorder& Events() const { return *recorder; }
    // The clips played since the driver started.
    TestSupport::RecordingAudioDevice& Sounds() const { return *sounds; }
    Engine::LogCapture& Log() { return log; }
    // The exception entries logged so far, joined, empty if none.
    std::string LoggedExceptions() const;

    void Step(int frames = 1);
    // Frames of another frame time (the engine clamps it to a third of a
    // second): long games in few frames.
    void StepWithFrameTime(float frameSeconds, int frames);
    // Steps until no cube animates a turn; returns the frames it took. The
    // test fails if that takes longer than maxFrames.
    int StepUntilRested(int maxFrames = 120);

    // Enters the title state, as the completion panel's OK does; in the
    // title state already, sends again what its entry sends (after its
    // camera reset).
    void EnterTitle();
    // What a size button does: store the size, then announce it.
    void ChangeCube(Glimmet::CubeType type);
    // Enters the game state, as the start button does (the title screen
    // hides, the game screen shows); in the game state already, sends game-
    // scene entry again.
    void EnterGame();
    // Game-scene exit, as the game state sends it; the state and the screens
    // stay.
    void ExitGame();
    // Broadcasts the state change to newState, as the screens' buttons do.
    void ChangeState(Orvane::Scenes::ISceneState* newState);
    // The scene controller's current state.
    Orvane::Scenes::ISceneState* CurrentState() const;
    // A drag on a sticker's face collider ended with a direction (None for
    // a tap).
    void FinishDrag(Engine::Transform& collider, Glimmet::DragDirection direction);
    // The same on the selected cube's collider of sticker (x, y) of a face.
    void FinishDrag(Glimmet::Face face, int x, int y, Glimmet::DragDirection direction);
    // A long press on a sticker of face: the whole-cube turn request, then,
    // in the next frame, the finished drag without direction.
    void LongPress(Glimmet::Face face);
    void OpenHintPanel();
    void CloseHintPanel();

    Glimmet::Cube& SelectedCube() const;
    Glimmet::Cube& CubeOf(Glimmet::CubeType type) const { return objects.CubeOf(type); }
    // The face collider of sticker (x, y) of a face of a cube.
    Engine::Transform& FaceCollider(Glimmet::CubeType type, Glimmet::Face face, int x, int y) const;
    // True while some cube animates a turn.
    bool AnyTurnAnimating() const;

private:
    Engine::LogCapture log;
    std::unique_ptr<Engine::Scene> scene;
    Glimmet::GameSceneObjects objects;
    TestSupport::CatalogueRecorder* recorder = nullptr;
    TestSupport::RecordingAudioDevice* sounds = nullptr;
    std::unique_ptr<Engine::HeadlessApp> app;
};

} // namespace PlayTest
