#pragma once

#include "tests/play/FlowDriver.h"
#include "tests/play/PlayDriver.h"
#include "tests/soak/ChoiceSource.h"
#include "tests/soak/SceneInvariants.h"

#include "game/cube/model/CubeTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <string>

namespace Engine {
class Transform;
}

namespace Soak {

// The hardest kinds of input a monkey throws, all on by default. Turning one
// off shows whether a failure needs it.
struct MonkeyInputs {
    // NaN, infinite and negative frame times.
    bool wildFrameTimes = true;
    // Touches at NaN or infinite coordinates.
    bool nonFiniteTouches = true;
    // A game left or entered while a finger is down on the cube.
    bool leavingMidGesture = true;
    // A game entered (the cube scrambled) while a turn animates.
    bool scrambleDuringTurn = true;
    // A touch that begins in the frame right after a lift, or two taps
    // between two frames.
    bool quickRetouch = true;
};

// Plays the real scene as a careless, fast and unlucky player would: taps,
// drags of any length in any direction, wandering drags, long presses
// around the threshold, orbits beside the cube, several fingers, touches
// held across actions, cancelled touches, two taps within one frame,
// touches at non-finite points, taps on whatever control is on the screen,
// back requests, games left and entered mid-gesture, frame times from 0 to
// seconds and NaN, infinite and negative ones, and screens from 0×0 to
// 1×10000. Every choice comes from a ChoiceSource, so a seed or a byte
// string replays the same play.
//
// After every frame it checks the SceneInvariants; the first failure stops
// the play and is kept, with the last actions, in Failure().
class Monkey {
public:
    // How many fingers the monkey uses, besides the mouse.
    static constexpr int FINGERS = 3;
    static constexpr float NORMAL_FRAME_SECONDS = 1.0f / 60.0f;
    static constexpr int NORMAL_WIDTH = 1080;
    static constexpr int NORMAL_HEIGHT = 1920;

    // A fresh game after a burst is of the home size.
    Monkey(PlayTest::PlayDriver& play, ChoiceSource& choices, Glimmet::CubeType homeSize, MonkeyInputs inputs = {});
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // One action, a few frames long (a long press some hundred). False once
    // an invariant has failed.
    bool Act();
    // Ends a burst of actions and proves the game still plays: every finger
    // lifted, the usual screen and frame time, a game under way with no
    // panel over it (back closes the panels, the completion panel's OK
    // and the title's buttons start a game of the home size), then a drag on a sticker in
    // view must turn a layer. False, with Failure() set, if it does not.
    bool PlayOn();

    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    std::uint64_t Frames() const { return frames; }
    const SceneInvariants& Invariants() const { return invariants; }

private:
    struct Finger {
        bool down = false;
        glm::vec2 at{0.0f};
    };

    // One frame at the current frame time, then the invariants; false once
    // one has failed (then nothing more is stepped).
    bool StepFrame();
    bool StepFrames(int count);
    void Note(std::string action);
    void Fail(const std::string& what);

    // Actions.
    void Tap();
    void Drag(bool wander);
    void LongPress();
    void Orbit();
    void TwoFingers();
    void Hold();
    void Cancel();
    void DoubleTapInOneFrame();
    void TapControl();
    void TapAnywhere();
    void Back();
    void LeaveOrEnterMidGesture();
    void NonFiniteTouch();
    void Mouse();
    void ChangeFrameTime();
    void Resize();
    void Wait();

    // Touch helpers; each logs to the action note.
    void Down(int finger, glm::vec2 point);
    void MoveTo(int finger, glm::vec2 point, int steps);
    void Up(int finger);
    void LiftAll();
    int FreeFinger();

    // A sticker of the selected cube, seen from its face most of the time.
    const Engine::Transform& SomeSticker();
    // A screen point some sticker widths from the sticker's centre, in its
    // plane, in any direction.
    glm::vec2 Around(const Engine::Transform& sticker, float widths);
    glm::vec2 SomewhereOnScreen();
    glm::vec2 ScreenPoint(const Engine::Transform& sticker);

    // PlayOn's steps.
    // Whether the dialog or any panel of the game screen is shown.
    bool AnyPanelShown() const;
    bool GameUnderWayWithoutPanels() const;
    // Steps at the usual frame time, at most four seconds, until no turn
    // animates and no drag is under way; false if that does not come.
    bool WaitForRest();
    // Whether the named UI element is shown with its middle on the screen,
    // where a tap can press it.
    static bool ElementOnScreen(const std::string& name);
    // A tap at the centre of the named control; false if none is active.
    bool TapNamed(const std::string& name);
    bool DragTurnsALayer();

    PlayTest::PlayDriver& play;
    ChoiceSource& choices;
    Glimmet::CubeType homeSize;
    MonkeyInputs inputs;
    PlayTest::FlowDriver flow;
    SceneInvariants invariants;
    std::array<Finger, FINGERS> fingers{};
    bool mouseDown = false;
    // The monkey's frame in which a finger or the mouse last lifted.
    std::uint64_t liftFrame = 0;
    float frameSeconds = NORMAL_FRAME_SECONDS;
    std::uint64_t frames = 0;
    std::deque<std::string> recent;
    std::string failure;
};

} // namespace Soak
