/*
 * Plays the game through simulated touches, mouse drags, back requests, frame times and screen
 * sizes, and tells whether it still holds together. Act draws one action at a time from the choice
 * source; the actions feed the engine's global input and let time pass through StepFrame, which
 * checks the invariants after the frame it ran. Finger states, the frame of the last lift and the
 * current frame time are shared by the actions and carry over from one to the next. A recorded
 * failure stops further frames, so whatever loop is running winds down. After a burst, PlayOn
 * restores normal conditions and must get a real drag to turn a layer.
 */
#include "tests/soak/Monkey.h"

#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"

#include "game/cube/play/Cube.h"
#include "game/flow/DataManager.h"
#include "game/flow/SceneGame.h"
#include "game/framework/gui/DialogWindow.h"
#include "game/input/RotateController.h"
#include "game/scene/TitleScreenBuilder.h"
#include "game/ui/PanelComplete.h"
#include "game/ui/PanelHelp.h"
#include "game/ui/PanelHint.h"
#include "game/ui/PanelPause.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace Soak {

namespace {

using Glimmet::Face;
using Mode = Glimmet::RotateController::Mode;

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// How many of the latest actions a failure report names.
constexpr std::size_t RECENT_ACTIONS = 12;
// And how many of the latest events.
constexpr std::size_t RECENT_EVENTS = 16;

// Frame times a device can report: none, tiny, the engine's longest,
// seconds after the page was hidden.
constexpr float FRAME_TIMES[] = {Monkey::NORMAL_FRAME_SECONDS, Monkey::NORMAL_FRAME_SECONDS, 0.0f, 1e-6f, 1.0f / 3.0f,
                                 2.5f, 40.0f};
// And some it should never report.
constexpr float WILD_FRAME_TIMES[] = {NOT_A_NUMBER, INF, -INF, -Monkey::NORMAL_FRAME_SECONDS, -3.0f};

// A size in the table may have no area; Resize shows such a one for a few frames only and then
// puts a usable one back.
struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize SCREEN_SIZES[] = {{Monkey::NORMAL_WIDTH, Monkey::NORMAL_HEIGHT},
                                       {0, 0},
                                       {1, 10000},
                                       {10000, 1},
                                       {750, 1334},
                                       {1170, 2532},
                                       {720, 1280},
                                       {1440, 3200},
                                       {1920, 1080}};

// Touch coordinates far off the screen, and ones no platform should send.
constexpr float FAR_COORDINATES[] = {1e7f, -1e7f, 1e30f, -1e30f};
// Drawn only when the inputs allow non-finite touches; otherwise the far but finite values above
// stand in for them.
constexpr float NON_FINITE_COORDINATES[] = {NOT_A_NUMBER, INF, -INF};

// Streaming the numbers keeps a report readable for odd values as well: 1e30 prints as 1e+30, and
// NaN or infinity prints as a word.
std::string PointText(glm::vec2 point)
{
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

std::string StickerText(const Engine::Transform& sticker) { return sticker.GetSceneObject().Name(); }

} // namespace

Monkey::Monkey(PlayTest::PlayDriver& play, ChoiceSource& choices, Glimmet::CubeType homeSize, MonkeyInputs inputs)
    : play(play), choices(choices), homeSize(homeSize), inputs(inputs), flow(play), invariants(play)
{
}

// Input and screen size are global to the engine, so they go back to the normal state here;
// otherwise a held finger or an odd screen would leak into whatever runs next in the process.
Monkey::~Monkey()
{
    Engine::Input::Reset();
    Engine::Screen::SetSize(NORMAL_WIDTH, NORMAL_HEIGHT);
}

bool Monkey::Act()
{
    // After a failure no action starts, so the last actions in the report stay the ones that led
    // to it.
    if (Failed()) {
        return false;
    }
    // Hold leaves its finger down on purpose, and one action in six starts by lifting such a
    // finger. The break limits this to the lowest-numbered one, and no frame is stepped, so the
    // lift and the next action's touch can fall together.
    if (choices.OneIn(6)) {
        for (int finger = 0; finger < FINGERS; ++finger) {
            if (fingers[static_cast<std::size_t>(finger)].down) {
                Up(finger);
                break;
            }
        }
    }
    // The number of cases an action owns is its weight: of 20, taps and straight drags have two
    // each, a wandering drag one. A byte source that has run out picks 0 each time, which lifts a
    // held finger above and then taps.
    switch (choices.Pick(20)) {
    case 0:
    case 1:
        Tap();
        break;
    case 2:
    case 3:
        Drag(false);
        break;
    case 4:
        Drag(true);
        break;
    case 5:
        LongPress();
        break;
    case 6:
        Orbit();
        break;
    case 7:
        TwoFingers();
        break;
    case 8:
        Hold();
        break;
    case 9:
        Cancel();
        break;
    case 10:
        DoubleTapInOneFrame();
        break;
    case 11:
    case 12:
        TapControl();
        break;
    case 13:
        TapAnywhere();
        break;
    case 14:
        Back();
        break;
    case 15:
        LeaveOrEnterMidGesture();
        break;
    case 16:
        NonFiniteTouch();
        break;
    case 17:
        Mouse();
        break;
    case 18:
        // Frame time and screen size share one case, so each comes up about once in 40 actions;
        // both change conditions for the actions that follow.
        if (choices.OneIn(2)) {
            ChangeFrameTime();
        } else {
            Resize();
        }
        break;
    default:
        Wait();
        break;
    }
    return !Failed();
}

// The helpers and actions here let time pass through this method, so a broken invariant is caught
// in the frame where it first shows. False means a failure is on record, and loops use it as their
// stop condition.
bool Monkey::StepFrame()
{
    if (Failed()) {
        return false;
    }
#if __cpp_exceptions
    try {
        play.StepWithFrameTime(frameSeconds, 1);
    } catch (const std::exception& error) {
        // The throwing frame is not added to the count, so the report gives the number of frames
        // completed before it.
        Fail(std::string("an exception left the frame: ") + error.what());
        return false;
    }
#else
    play.StepWithFrameTime(frameSeconds, 1); // an error stops the program (Engine::Throw)
#endif
    // Counted before the check, so a report about a broken invariant includes the frame that broke
    // it.
    ++frames;
    const std::string broken = invariants.Check();
    if (!broken.empty()) {
        Fail(broken);
    }
    return !Failed();
}

// Stops at the first failing frame. A count of 0 steps nothing and still returns true when nothing
// has failed, which the random pauses of 0 to 2 frames rely on.
bool Monkey::StepFrames(int count)
{
    for (int i = 0; i < count && StepFrame(); ++i) {
    }
    return !Failed();
}

void Monkey::Note(std::string action)
{
    // Keeps a sliding window: the thirteenth note pushes out the first. Most actions note
    // themselves before they touch anything, so that a failure halfway through already names them.
    recent.push_back(std::move(action));
    if (recent.size() > RECENT_ACTIONS) {
        recent.pop_front();
    }
}

// Gathers the state at the moment of the call, so it must run before anything else is stepped or
// reset. The text is kept in the failure field and not thrown; callers go on and see it through
// Failed.
void Monkey::Fail(const std::string& what)
{
    std::ostringstream text;
    text << what << "\n  in frame " << frames << " of the monkey (" << Engine::Time::FrameCount() << " of the scene), frame time " << frameSeconds << " s, screen "
         << Engine::Screen::Width() << "x" << Engine::Screen::Height() << ", state "
         << (play.CurrentState() == Glimmet::SceneGame::Instance() ? "game" : "title") << "; the last actions:";
    for (const std::string& action : recent) {
        text << "\n    " << action;
    }
    const auto& events = play.Events().Events();
    text << "\n  the last events (frame: event):";
    // The size test comes before the subtraction because the size is unsigned: 20 events start at
    // index 4, while 10 events would wrap round to a huge index instead of starting at 0.
    for (std::size_t i = events.size() > RECENT_EVENTS ? events.size() - RECENT_EVENTS : 0; i < events.size(); ++i) {
        text << "\n    " << events[i].frame << ": " << TestSupport::NameOf(events[i].kind);
        if (events[i].kind == TestSupport::EventKind::BlockFinishDrag ||
            events[i].kind == TestSupport::EventKind::DragDirectionChange ||
            events[i].kind == TestSupport::EventKind::BlockTouch) {
            text << " " << events[i].collider << " direction " << static_cast<int>(events[i].direction);
        }
    }
    text << "\n  the touch controller: " << Glimmet::RotateController::ModeName(play.Objects().rotateController->RotateMode())
         << (play.AnyTurnAnimating() ? ", a turn animates" : "");
    failure = text.str();
}

// ---- touch helpers ----

void Monkey::Down(int finger, glm::vec2 point)
{
    // Without quick retouches the frame after a lift sees no touch at all.
    if (!inputs.quickRetouch && frames < liftFrame + 2) {
        // Steps just enough frames to leave a gap: after a lift at frame 10, a touch asked for at
        // frame 10 waits two frames, at frame 11 one, and from frame 12 on none.
        StepFrames(static_cast<int>(liftFrame + 2 - frames));
    }
    // The finger's state mirrors what the input layer was told, so that Up knows where to lift and
    // FreeFinger knows which fingers are taken. No frame is stepped after the touch; the caller
    // does that.
    Finger& state = fingers[static_cast<std::size_t>(finger)];
    state.down = true;
    state.at = point;
    Engine::Input::PointerDown(finger, point);
}

// Moves in a straight line, one input event and one frame per step: from x 0 to 100 in 4 steps it
// sends 25, 50, 75 and 100.
void Monkey::MoveTo(int finger, glm::vec2 point, int steps)
{
    Finger& state = fingers[static_cast<std::size_t>(finger)];
    // Copied before the loop because state.at changes in each step; measuring from the changing
    // position would bend the even spacing.
    const glm::vec2 from = state.at;
    for (int i = 1; i <= steps && !Failed(); ++i) {
        state.at = from + (point - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Engine::Input::PointerMove(finger, state.at);
        StepFrame();
    }
    // The last computed step can miss the target through rounding: from x 1e30 to x 500 the
    // difference rounds to -1e30 and the sum gives 0. Setting the target itself makes the lift
    // happen at the exact point.
    state.at = point;
}

void Monkey::Up(int finger)
{
    Finger& state = fingers[static_cast<std::size_t>(finger)];
    // Lifting a finger that is already up does nothing, so callers may lift without checking
    // first. Like Down, this steps no frame; the game sees the lift only once the caller steps.
    if (state.down) {
        Engine::Input::PointerUp(finger, state.at);
        state.down = false;
        liftFrame = frames;
    }
}

void Monkey::LiftAll()
{
    for (int finger = 0; finger < FINGERS; ++finger) {
        Up(finger);
    }
    if (mouseDown) {
        // The mouse button counts as a touch for the gap that Down keeps, so its release updates
        // the same lift frame.
        Engine::Input::MouseButton(false, glm::vec2(0.0f));
        mouseDown = false;
        liftFrame = frames;
    }
}

// Gives the lowest finger that is up, and does not reserve it: a second call returns the same
// finger until Down has been called. With all of them down, finger 0 is lifted and reused, so a
// caller can always go on.
int Monkey::FreeFinger()
{
    for (int finger = 0; finger < FINGERS; ++finger) {
        if (!fingers[static_cast<std::size_t>(finger)].down) {
            return finger;
        }
    }
    Up(0);
    return 0;
}

// Two times in three the camera turns to the chosen face first; otherwise the sticker may lie on a
// side turned away, and the touch lands on whatever is in front. Since the view can change here,
// screen points have to be worked out after this call.
const Engine::Transform& Monkey::SomeSticker()
{
    const auto face = static_cast<Face>(choices.Pick(6));
    if (!choices.OneIn(3)) {
        flow.Touch().Face(face); // else the view the last orbit left
    }
    const int n = play.SelectedCube().CubeSize();
    return flow.Touch().Sticker(face, choices.Pick(n), choices.Pick(n));
}

glm::vec2 Monkey::ScreenPoint(const Engine::Transform& sticker)
{
    return flow.Touch().ScreenPoint(sticker.Position());
}

// Picks a random direction in the sticker's own plane and goes the given number of block spacings
// that way, in the world, before projecting to the screen. A fraction of 0.25 gives a quarter
// turn, straight along the sticker's up axis. The position is read at the call, so a sticker
// carried along by a turn is followed.
glm::vec2 Monkey::Around(const Engine::Transform& sticker, float widths)
{
    const float angle = choices.Between(0.0f, 6.2831853f);
    const glm::vec3 offset = (sticker.Right() * std::cos(angle) + sticker.Up() * std::sin(angle)) *
                             (widths * play.SelectedCube().BlockSpace());
    return flow.Touch().ScreenPoint(sticker.Position() + offset);
}

glm::vec2 Monkey::SomewhereOnScreen()
{
    // Reaches 20 pixels past each edge, so that touches just off the screen occur too: a width of
    // 750 gives x from -20 to 770.
    return {choices.Between(-20.0f, static_cast<float>(Engine::Screen::Width()) + 20.0f),
            choices.Between(-20.0f, static_cast<float>(Engine::Screen::Height()) + 20.0f)};
}

// ---- actions ----

void Monkey::Tap()
{
    const int finger = FreeFinger();
    const Engine::Transform& sticker = SomeSticker();
    const int held = choices.Pick(8);
    Note("tap " + StickerText(sticker) + " with finger " + std::to_string(finger) + ", held " + std::to_string(held) +
         " frames");
    Down(finger, ScreenPoint(sticker));
    // The added frame makes sure the touch is seen down before it lifts, even when held is 0; the
    // touch lasts 1 to 8 frames.
    StepFrames(1 + held);
    Up(finger);
    StepFrame();
}

void Monkey::Drag(bool wander)
{
    const int finger = FreeFinger();
    const Engine::Transform& sticker = SomeSticker();
    Note(std::string(wander ? "wandering" : "straight") + " drag from " + StickerText(sticker) + " with finger " +
         std::to_string(finger));
    Down(finger, ScreenPoint(sticker));
    StepFrame();
    // A wandering drag has 2 to 5 legs, a straight one a single leg. Each leg aims near the
    // sticker where it is by then, up to three block spacings away and over 1 to 4 frames; the
    // lower bound of 0.1 keeps a straight drag from ending where it began.
    const int moves = wander ? 2 + choices.Pick(4) : 1;
    for (int i = 0; i < moves; ++i) {
        MoveTo(finger, Around(sticker, choices.Between(wander ? 0.0f : 0.1f, 3.0f)), 1 + choices.Pick(4));
    }
    Up(finger);
    StepFrame();
}

void Monkey::LongPress()
{
    const int finger = FreeFinger();
    const Engine::Transform& sticker = SomeSticker();
    const int held = 100 + choices.Pick(40);
    Note("long press on " + StickerText(sticker) + " for " + std::to_string(held) + " frames");
    Down(finger, ScreenPoint(sticker));
    StepFrames(held);
    // One press in three slides away in a single frame before the lift, so a long hold can still
    // become a drag at its very end.
    if (choices.OneIn(3)) {
        MoveTo(finger, Around(sticker, choices.Between(0.5f, 2.0f)), 1);
    }
    Up(finger);
    StepFrame();
}

void Monkey::Orbit()
{
    const int finger = FreeFinger();
    // Half the orbits start beside the cube, where the finger misses the stickers; the others
    // start anywhere and may catch one instead.
    const glm::vec2 start = choices.OneIn(2) ? PlayTest::TouchDriver::BesideTheCube() : SomewhereOnScreen();
    const glm::vec2 end = start + glm::vec2(choices.Between(-600.0f, 600.0f), choices.Between(-400.0f, 400.0f));
    Note("orbit from " + PointText(start) + " to " + PointText(end));
    Down(finger, start);
    StepFrame();
    MoveTo(finger, end, 1 + choices.Pick(6));
    Up(finger);
    StepFrame();
}

void Monkey::TwoFingers()
{
    const int first = FreeFinger();
    const Engine::Transform& sticker = SomeSticker();
    // The first finger has to go down before the second is asked for, because FreeFinger would
    // otherwise hand out the same one again.
    Down(first, ScreenPoint(sticker));
    const int second = FreeFinger();
    // With a distance of 0 the random angle has no effect, and the point is the second sticker's
    // centre.
    const glm::vec2 other = choices.OneIn(2) ? SomewhereOnScreen() : Around(SomeSticker(), 0.0f);
    Note("two fingers: " + StickerText(sticker) + " and " + PointText(other));
    // Without this frame both touches can arrive in the same one, which is a different case for
    // the game than one finger following the other.
    if (choices.OneIn(2)) {
        StepFrame();
    }
    Down(second, other);
    StepFrame();
    MoveTo(first, Around(sticker, choices.Between(0.0f, 3.0f)), 1 + choices.Pick(3));
    MoveTo(second, other + glm::vec2(choices.Between(-300.0f, 300.0f), choices.Between(-300.0f, 300.0f)),
           1 + choices.Pick(3));
    // Either finger may lift first, 0 to 2 frames before the other; 0 lifts both in one frame.
    if (choices.OneIn(2)) {
        Up(first);
        StepFrames(choices.Pick(3));
        Up(second);
    } else {
        Up(second);
        StepFrames(choices.Pick(3));
        Up(first);
    }
    StepFrame();
}

// Returns with the finger still down, so later actions run with an extra touch in play. It ends
// when Act lifts it, when FreeFinger runs out of fingers, or in LiftAll.
void Monkey::Hold()
{
    const int finger = FreeFinger();
    const glm::vec2 point = choices.OneIn(2) ? ScreenPoint(SomeSticker()) : SomewhereOnScreen();
    Note("finger " + std::to_string(finger) + " down at " + PointText(point) + " and held");
    Down(finger, point);
    StepFrame();
}

void Monkey::Cancel()
{
    const int finger = FreeFinger();
    const Engine::Transform& sticker = SomeSticker();
    Note("drag from " + StickerText(sticker) + " cancelled");
    Down(finger, ScreenPoint(sticker));
    StepFrames(choices.Pick(3));
    MoveTo(finger, Around(sticker, choices.Between(0.0f, 2.0f)), choices.Pick(3) + 1);
    Engine::Input::PointerCancel(finger);
    // A cancel does not go through Up, so its bookkeeping is done here. Left marked as down, the
    // finger would later get a second end for a touch already cancelled.
    fingers[static_cast<std::size_t>(finger)].down = false;
    liftFrame = frames;
    StepFrame();
}

void Monkey::DoubleTapInOneFrame()
{
    const int finger = FreeFinger();
    const Engine::Transform& first = SomeSticker();
    const glm::vec2 a = ScreenPoint(first);
    const glm::vec2 b = choices.OneIn(2) ? Around(first, choices.Between(0.5f, 3.0f)) : SomewhereOnScreen();
    if (!inputs.quickRetouch) {
        Note("two quick taps: " + PointText(a) + " and " + PointText(b));
        // Each tap gets a frame down and a frame up. A lift at frame 10 is followed by one step to
        // 11, and the next Down adds the last frame of the gap itself.
        for (const glm::vec2 point : {a, b}) {
            Down(finger, point);
            StepFrame();
            Up(finger);
            StepFrame();
        }
        return;
    }
    Note("two taps in one frame: " + PointText(a) + " and " + PointText(b));
    // Sent straight to the input layer, because Down and Up would add nothing: the finger ends as
    // it began, up, and only the lift frame needs recording. Both taps are sent before any frame
    // runs.
    Engine::Input::PointerDown(finger, a);
    Engine::Input::PointerUp(finger, a);
    Engine::Input::PointerDown(finger, b);
    Engine::Input::PointerUp(finger, b);
    liftFrame = frames;
    StepFrames(1 + choices.Pick(3));
}

void Monkey::TapControl()
{
    std::vector<Engine::Selectable*> controls;
    for (Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        if (object->IsActiveInHierarchy()) {
            object->GetComponents(controls);
        }
    }
    // Controls that cannot react are dropped, and so are those with no rectangle, since the
    // rectangle is dereferenced below without another test.
    std::erase_if(controls, [](const Engine::Selectable* control) {
        return !control->IsInteractable() || control->GetRectTransform() == nullptr;
    });
    // An empty list cannot be picked from, as Pick needs a count of at least 1, so the action
    // becomes a tap at a random point.
    if (controls.empty()) {
        TapAnywhere();
        return;
    }
    const Engine::Selectable* control = controls[static_cast<std::size_t>(choices.Pick(static_cast<int>(controls.size())))];
    // From the title, a game is started often enough to play.
    if (play.CurrentState() != Glimmet::SceneGame::Instance() && choices.OneIn(3)) {
        control = play.Objects().startButton.Get();
    }
    const Engine::Rect rect = control->GetRectTransform()->ScreenRect();
    // A fraction below 1 on each axis keeps the point within the control: a left edge of 100, a
    // width of 200 and a fraction of 0.5 give x 200.
    const glm::vec2 point = rect.min + rect.size * glm::vec2(choices.Fraction(), choices.Fraction());
    const int finger = FreeFinger();
    Note("tap " + control->GetSceneObject().Name() + " at " + PointText(point));
    Down(finger, point);
    StepFrames(1 + choices.Pick(3));
    // One tap in six slides up to 200 pixels each way before lifting, so that a press may be
    // released off the control.
    if (choices.OneIn(6)) {
        MoveTo(finger, point + glm::vec2(choices.Between(-200.0f, 200.0f), choices.Between(-200.0f, 200.0f)), 2);
    }
    Up(finger);
    StepFrame();
}

void Monkey::TapAnywhere()
{
    const int finger = FreeFinger();
    const glm::vec2 point = SomewhereOnScreen();
    Note("tap at " + PointText(point));
    Down(finger, point);
    StepFrames(1 + choices.Pick(3));
    Up(finger);
    StepFrame();
}

void Monkey::Back()
{
    Note("back");
    Engine::Input::RequestBack();
    // A second request before the frame is stepped tests two back presses arriving together.
    if (choices.OneIn(4)) {
        Engine::Input::RequestBack();
    }
    StepFrame();
}

void Monkey::LeaveOrEnterMidGesture()
{
    // The scene's own ways in and out of a game, as its buttons send them
    // (never with a panel or the dialog in front).
    if (AnyPanelShown()) {
        Tap();
        return;
    }
    const int finger = FreeFinger();
    const Engine::Transform& sticker = SomeSticker();
    std::string what = "mid-gesture on " + StickerText(sticker) + ": ";
    if (inputs.scrambleDuringTurn && choices.OneIn(2)) {
        // A quick drag first, so that its turn is under way.
        what += "a quick drag, then ";
        Down(finger, ScreenPoint(sticker));
        StepFrame();
        MoveTo(finger, Around(sticker, choices.Between(1.0f, 2.0f)), 1);
        Up(finger);
        StepFrames(1 + choices.Pick(4));
        Down(finger, ScreenPoint(SomeSticker()));
    } else {
        Down(finger, ScreenPoint(sticker));
    }
    StepFrames(choices.Pick(3));
    MoveTo(finger, Around(sticker, choices.Between(0.0f, 1.5f)), 1);
    // When leaving in mid-gesture is not allowed, the gesture is finished first, and the label is
    // rewritten so that the report does not claim a finger was down.
    if (!inputs.leavingMidGesture) {
        what = "after a gesture on " + StickerText(sticker) + ": ";
        LiftAll();
        StepFrame();
    }
    // Leaving or entering can scramble a cube, so without the option a turn under way gets time to
    // end first.
    if (!inputs.scrambleDuringTurn) {
        WaitForRest();
    }
    // The gesture may have tapped a button that opened a panel: then no
    // button of the scene leaves or enters a game.
    if (AnyPanelShown()) {
        Note(what + "a panel opened, nothing left");
        LiftAll();
        StepFrame();
        return;
    }
    // The gesture may have tapped the title's start button.
    const bool inGame = play.CurrentState() == Glimmet::SceneGame::Instance();
    // Case 2 depends on where the monkey is: in a game it enters the title, on the title it
    // changes the cube size. The fourth choice exists only in a game.
    switch (choices.Pick(inGame ? 4 : 3)) {
    case 0:
        Note(what + "the game left for the title");
        play.ExitGame();
        play.EnterTitle();
        break;
    case 1:
        Note(what + "a game entered");
        play.EnterGame();
        break;
    case 2:
        if (inGame) {
            Note(what + "the title entered");
            play.EnterTitle();
        } else {
            const auto type = static_cast<Glimmet::CubeType>(choices.Pick(3));
            // The type's number plus 2 is the size in the report: types 0, 1 and 2 read as 2, 3
            // and 4.
            Note(what + "the size changed to " + std::to_string(static_cast<int>(type) + 2));
            play.ChangeCube(type);
        }
        break;
    default:
        Note(what + "the game entered again");
        play.EnterTitle();
        play.EnterGame();
        break;
    }
    StepFrames(choices.Pick(3));
    // A finger still down carries its old gesture into the new state, which is the point of the
    // action. If it was lifted above, Up does nothing here.
    MoveTo(finger, Around(sticker, choices.Between(0.0f, 3.0f)), 1 + choices.Pick(3));
    Up(finger);
    StepFrame();
}

void Monkey::NonFiniteTouch()
{
    const int finger = FreeFinger();
    const auto coordinate = [this] {
        if (inputs.nonFiniteTouches && choices.OneIn(2)) {
            return NON_FINITE_COORDINATES[choices.Pick(static_cast<int>(std::size(NON_FINITE_COORDINATES)))];
        }
        return FAR_COORDINATES[choices.Pick(static_cast<int>(std::size(FAR_COORDINATES)))];
    };
    const float x = coordinate();
    // Half the time only x is wild and y is ordinary, so that a bad value on a single axis is
    // tried as well as on both.
    const glm::vec2 wild(x, choices.OneIn(2) ? coordinate() : choices.Between(0.0f, 1000.0f));
    if (choices.OneIn(2)) {
        Note("touch down at " + PointText(wild));
        Down(finger, wild);
        StepFrame();
        // From a NaN or infinite start each interpolated step comes out as NaN on that axis, and
        // only the lift, at the stored target, is finite again.
        MoveTo(finger, SomewhereOnScreen(), 1 + choices.Pick(2));
    } else {
        const Engine::Transform& sticker = SomeSticker();
        Note("drag from " + StickerText(sticker) + " to " + PointText(wild));
        Down(finger, ScreenPoint(sticker));
        StepFrame();
        MoveTo(finger, wild, 1 + choices.Pick(2));
    }
    Up(finger);
    StepFrame();
}

void Monkey::Mouse()
{
    const glm::vec2 start = choices.OneIn(2) ? ScreenPoint(SomeSticker()) : SomewhereOnScreen();
    const glm::vec2 end = start + glm::vec2(choices.Between(-400.0f, 400.0f), choices.Between(-400.0f, 400.0f));
    Note("mouse drag from " + PointText(start) + " to " + PointText(end));
    // The mouse does not go through Down, so the gap after the last lift is kept here by the same
    // sum.
    if (!inputs.quickRetouch && frames < liftFrame + 2) {
        StepFrames(static_cast<int>(liftFrame + 2 - frames));
    }
    Engine::Input::MouseButton(true, start);
    mouseDown = true;
    StepFrame();
    // This loop does not stop at a failure; the steps then return at once, and the button is still
    // released below.
    for (int i = 1, steps = 1 + choices.Pick(4); i <= steps; ++i) {
        Engine::Input::MouseMove(start + (end - start) * (static_cast<float>(i) / static_cast<float>(steps)));
        StepFrame();
    }
    Engine::Input::MouseButton(false, end);
    mouseDown = false;
    liftFrame = frames;
    StepFrame();
}

void Monkey::ChangeFrameTime()
{
    // The new frame time stays for later actions until it is changed again or PlayOn resets it.
    // With wild times off, the && draws no choice for them, so the same bytes lead to different
    // actions under different options.
    frameSeconds = inputs.wildFrameTimes && choices.OneIn(3)
                       ? WILD_FRAME_TIMES[choices.Pick(static_cast<int>(std::size(WILD_FRAME_TIMES)))]
                       : FRAME_TIMES[choices.Pick(static_cast<int>(std::size(FRAME_TIMES)))];
    std::ostringstream text;
    text << "frame time " << frameSeconds << " s";
    Note(text.str());
    StepFrames(1 + choices.Pick(5));
}

void Monkey::Resize()
{
    const ScreenSize& size = SCREEN_SIZES[choices.Pick(static_cast<int>(std::size(SCREEN_SIZES)))];
    Note("screen " + std::to_string(size.width) + "x" + std::to_string(size.height));
    // Kept for the sizes of no area only; any other new size stays for the actions that follow.
    const ScreenSize before{Engine::Screen::Width(), Engine::Screen::Height()};
    Engine::Screen::SetSize(size.width, size.height);
    StepFrames(1 + choices.Pick(3));
    // A surface of no area is hidden: it takes no touches, and the screen
    // comes back before the next one.
    if (size.width == 0 || size.height == 0) {
        // Width and height are restored as a pair or not at all, so a usable width is never
        // combined with the height of another size.
        Engine::Screen::SetSize(before.width > 0 && before.height > 0 ? before.width : NORMAL_WIDTH,
                                before.width > 0 && before.height > 0 ? before.height : NORMAL_HEIGHT);
        StepFrame();
    }
}

void Monkey::Wait()
{
    const int count = 1 + choices.Pick(60);
    Note("wait " + std::to_string(count) + " frames");
    StepFrames(count);
}

// ---- after a burst ----

bool Monkey::PlayOn()
{
    if (Failed()) {
        return false;
    }
    Note("play on: fingers lifted, usual screen and frame time");
    LiftAll();
    frameSeconds = NORMAL_FRAME_SECONDS;
    Engine::Screen::SetSize(NORMAL_WIDTH, NORMAL_HEIGHT);
    // After two frames the gap since the last lift is complete, so the next Down need not wait.
    StepFrames(2);
    // The input layer shows each finger's changes one frame at a time, so
    // quick taps may still be queued: play on once every one has been seen.
    for (int frame = 0; frame < 600 && Engine::Input::TouchCount() > 0 && StepFrame(); ++frame) {
    }
    if (Engine::Input::TouchCount() > 0) {
        Fail("a touch is still reported ten seconds after every finger lifted");
        return false;
    }
    if (!WaitForRest()) {
        Fail("a turn or a drag still runs four seconds after the last touch");
        return false;
    }
    // Back closes the dialog and the panels, the completion panel's OK
    // goes to the title, and the title's buttons start a game.
    for (int attempt = 0; attempt < 8 && !Failed() && !GameUnderWayWithoutPanels(); ++attempt) {
        // Each attempt deals with one thing in front and then looks again. From the completion
        // panel the first attempt taps OK to reach the title, the second taps the size and start
        // buttons, and the loop ends once a game runs with no panel shown.
        const Glimmet::GameSceneObjects& objects = play.Objects();
        if (objects.dialogWindow->IsShown() || objects.panelPause->IsShown() || objects.panelHelp->IsShown() ||
            objects.panelHint->IsShown()) {
            Note("play on: back");
            Engine::Input::RequestBack();
            StepFrames(30);
        } else if (objects.panelComplete->IsShown()) {
            // Its OK button slides in on the game clock.
            Note("play on: the completion panel's OK");
            for (int frame = 0; frame < 300 && !ElementOnScreen("OkButton") && StepFrame(); ++frame) {
            }
            // The chain steps on only if the tap worked. A missing button makes TapNamed record a
            // failure, which also ends the attempts.
            TapNamed("OkButton") && StepFrames(10);
        } else {
            Note("play on: the size and start buttons");
            TapNamed(Glimmet::TitleScreenBuilder::SizeButtonName(homeSize)) && TapNamed("StartButton") && StepFrames(2);
        }
    }
    if (Failed()) {
        return false;
    }
    if (!GameUnderWayWithoutPanels()) {
        const Glimmet::GameSceneObjects& objects = play.Objects();
        // Names the first thing still shown, in this order; with none shown, the game state itself
        // was never reached, which leaves the start button.
        Fail(std::string("no game can be brought back: ") +
             (objects.dialogWindow->IsShown()     ? "the dialog stays"
              : objects.panelComplete->IsShown() ? "the completion panel stays"
              : objects.panelPause->IsShown()    ? "the pause panel stays"
              : objects.panelHelp->IsShown()     ? "the help panel stays"
              : objects.panelHint->IsShown()     ? "the hint panel stays"
                                                 : "the title's start button starts no game"));
        return false;
    }
    return DragTurnsALayer();
}

// Runs at the normal frame time, because the monkey may have set 0 or a wild one, and puts the old
// one back on both ways out. Rest is tested before stepping, so a cube already at rest costs no
// frame. False means either 240 frames went by or a failure was recorded.
bool Monkey::WaitForRest()
{
    const float kept = frameSeconds;
    frameSeconds = NORMAL_FRAME_SECONDS;
    for (int frame = 0; frame < 240 && !Failed(); ++frame) {
        const Mode mode = play.Objects().rotateController->RotateMode();
        if (!play.AnyTurnAnimating() && mode != Mode::SelectDirection && mode != Mode::RotateBlock) {
            frameSeconds = kept;
            return true;
        }
        StepFrame();
    }
    frameSeconds = kept;
    return false;
}

bool Monkey::AnyPanelShown() const
{
    const Glimmet::GameSceneObjects& objects = play.Objects();
    return objects.dialogWindow->IsShown() || objects.panelPause->IsShown() || objects.panelHelp->IsShown() ||
           objects.panelHint->IsShown() || objects.panelComplete->IsShown();
}

bool Monkey::GameUnderWayWithoutPanels() const
{
    return play.CurrentState() == Glimmet::SceneGame::Instance() && !AnyPanelShown();
}

// Only the centre has to be inside, edges included, so a button still sliding in counts once half
// of it has arrived. The first active element of that name decides; none at all gives false
// without a failure.
bool Monkey::ElementOnScreen(const std::string& name)
{
    for (const Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        if (object->Name() == name && rect != nullptr && object->IsActiveInHierarchy()) {
            const glm::vec2 centre = rect->ScreenRect().Center();
            return centre.x >= 0.0f && centre.y >= 0.0f && centre.x <= static_cast<float>(Engine::Screen::Width()) &&
                   centre.y <= static_cast<float>(Engine::Screen::Height());
        }
    }
    return false;
}

bool Monkey::TapNamed(const std::string& name)
{
    for (const Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        if (object->Name() == name && rect != nullptr && object->IsActiveInHierarchy()) {
            // Uses finger 0 directly, so that finger must be up, as it is after PlayOn has lifted
            // everything.
            Down(0, rect->ScreenRect().Center());
            StepFrame();
            Up(0);
            return StepFrame();
        }
    }
    // Unlike ElementOnScreen, a missing element is a failure here, because PlayOn cannot go on
    // without the tap.
    Fail("the screen shows no " + name);
    return false;
}

// Takes a drag that the flow helper finds in view, plays it as real touches, and accepts only a
// rise in the count of layer turns as proof that the game still responds.
bool Monkey::DragTurnsALayer()
{
    const Glimmet::Cube& cube = play.SelectedCube();
    if (cube.ShuffleList().empty()) {
        Fail("a game is under way with no scramble");
        return false;
    }
    // From where the camera stands, then from two views of known faces: a
    // hint bar may lie over the first sticker found.
    constexpr std::optional<Face> VIEWS[] = {std::nullopt, Face::Front, Face::Top};
    std::string tried;
    for (const std::optional<Face> view : VIEWS) {
        // The empty view leaves the camera where the burst left it, so that view is tried as a
        // player would find it.
        if (view) {
            flow.Touch().Face(*view);
        }
        const std::optional<PlayTest::Drag> drag = flow.VisibleUndoDrag();
        if (!drag) {
            continue;
        }
        const Engine::Transform& sticker = flow.Touch().Sticker(drag->face, drag->x, drag->y);
        // Fixed in the world before the touch, so the target does not shift when the sticker
        // starts to move with its layer.
        const glm::vec3 end = sticker.Position() + PlayTest::TouchDriver::DragVector(sticker, drag->direction) *
                                                       (PlayTest::TouchDriver::DRAG_LENGTH * cube.BlockSpace());
        const long long before = invariants.LayerTurns();
        Note("play on: drag " + StickerText(sticker));
        Down(0, ScreenPoint(sticker));
        StepFrame();
        MoveTo(0, flow.Touch().ScreenPoint(end), 3);
        Up(0);
        // The turn may be counted some frames after the lift, so up to 30 are allowed, and the
        // loop ends as soon as the count changes.
        for (int frame = 0; frame < 30 && invariants.LayerTurns() == before && StepFrame(); ++frame) {
        }
        if (Failed()) {
            return false;
        }
        if (invariants.LayerTurns() > before) {
            if (!WaitForRest()) {
                Fail("the turn after the burst does not end");
            }
            return !Failed();
        }
        // A drag that turns nothing is only remembered, and the next view gets its chance; the
        // failure comes after all three views, with the stickers tried in its text.
        tried += (tried.empty() ? "" : ", ") + StickerText(sticker);
    }
    Fail("after the burst no drag turns a layer (tried " + (tried.empty() ? std::string("no sticker in view") : tried) +
         "; the touch controller is " +
         std::string(Glimmet::RotateController::ModeName(play.Objects().rotateController->RotateMode())) + ")");
    return false;
}

} // namespace Soak
