#pragma once

#include "tests/play/PlayDriver.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"

#include "game/cube/model/CubeTypes.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PlayTest {

// Plays the real scene the way a player does, through its screens: taps on
// UI elements found by name, at their place on the screen, and touch drags
// on the cube (TouchDriver). Reads what the screens show.
class FlowDriver {
public:
    explicit FlowDriver(PlayDriver& play);

    PlayDriver& Play() const { return play; }
    TouchDriver& Touch() { return touch; }

    // The screen rectangle (pixels, y up) of the first object of that name
    // with a UI rectangle that is active in the hierarchy; the test fails
    // (and an empty rectangle comes back) if there is none.
    Engine::Rect ScreenRectOf(std::string_view name) const;
    glm::vec2 CenterOf(std::string_view name) const;

    // Whether the named UI element, active in the hierarchy, covers the
    // whole screen and takes its touches: its rectangle holds the screen,
    // and a tap at each corner and at the centre finds it, or one of its
    // children, topmost under the finger, so nothing below receives the
    // touch. Each tap steps two frames.
    testing::AssertionResult CoversTheScreen(std::string_view name);

    // Down and up at a point, one frame each: the second frame clicks.
    void TapAt(glm::vec2 point);
    void Tap(std::string_view name);
    // Taps the shuffle slider at its left end (the count becomes 1) or its
    // right end (200).
    void TapSliderEnd(bool right);

    // The text of the named label, as the inspection hook reads it.
    std::string Label(std::string_view name) const;
    // "title" or "game", as the inspection hook reads it.
    std::string State() const;
    bool IsActive(std::string_view name) const;

    // From the title screen: the size button, the slider's left end and as
    // many + taps as the count needs, then start. Returns the frame in
    // which start was clicked.
    std::uint64_t StartGame(Glimmet::CubeType type, int shuffleCount);

    // The drags that turn the layer about axis at position on a cube of
    // size n, every sticker and direction.
    static std::vector<Drag> DragsTurning(int n, Glimmet::RotationVector axis, int position);
    // Of the drags that undo the selected cube's last scramble move, one on
    // a sticker the camera sees (its screen point hits its own collider),
    // the one that moves furthest on the screen; none if no such sticker is
    // in view.
    std::optional<Drag> VisibleUndoDrag() const;
    // Makes that drag with the finger (down, three frames of moving, up) and
    // steps the frame that sees the finger lift; the turn then animates.
    void UndoLastScrambleMove();

    // Steps frames until the completion panel shows; returns the frame it
    // showed in. The test fails past maxFrames.
    std::uint64_t StepUntilCompletePanel(int maxFrames = 240);

private:
    // The first object of that name with a UI rectangle that is active in
    // the hierarchy, or nullptr.
    static const Engine::SceneObject* ActiveElement(std::string_view name);
    // Down at a point, one frame, up, one frame: the object of the graphic
    // the event system found under the finger, empty over no UI.
    Engine::Ref<Engine::SceneObject> TopmostAt(glm::vec2 point);

    PlayDriver& play;
    TouchDriver touch;
};

} // namespace PlayTest
