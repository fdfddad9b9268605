#pragma once

#include <glm/glm.hpp>

#include <cstddef>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the game sees it in the current frame. Positions are in
// pixels with the origin at the bottom left and y upwards.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Touch input, process-wide. Platforms (and tests) feed raw pointer events
// in through the Pointer* calls at any time; BeginFrame, called once at the
// start of every frame, turns the events queued since the last frame into
// this frame's touches. Each finger changes phase at most once per frame, so
// a tap that goes down and up between two frames is seen as Began in one
// frame and Ended in the next, never lost. Moves within a frame add up.
// A touch that ended or was cancelled is reported for one frame, then gone.
//
// Positions that are not finite (NaN, infinite), or that would make a
// frame's movement infinite, never reach the touches. Such an event is
// dropped on its own and the finger's other events keep their meaning: a
// down is dropped and the finger stays up, so its later moves and lift are
// ignored like any stray ones (no touch ever moves without having begun); a
// move is dropped and the finger stays where it was; a lift still lifts the
// finger, at its last position, so it is never left down for good.
class Input {
public:
    // The mouse's left button acts as this finger.
    static constexpr int MousePointerId = -1;

    static void PointerDown(int pointerId, glm::vec2 position);
    static void PointerMove(int pointerId, glm::vec2 position);
    static void PointerUp(int pointerId, glm::vec2 position);
    static void PointerCancel(int pointerId);

    // The mouse as one finger: moves count only while the left button is held.
    static void MouseButton(bool leftDown, glm::vec2 position);
    static void MouseMove(glm::vec2 position);

    static void BeginFrame();

    static int TouchCount();
    // Touches in the order their fingers went down; throws std::out_of_range.
    static Touch GetTouch(int index);

    // Off: at most one touch is reported, the first finger down; other
    // fingers are ignored until it lifts. On by default.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The back request: the Escape key on the desktop and in the browser,
    // the back gesture where the platform reports one. Platforms call
    // RequestBack at any time; BeginFrame makes the requests since the last
    // frame this frame's one request (several in a frame count as one).
    static void RequestBack();
    // Whether this frame has a back request that nothing has taken yet.
    static bool BackRequested();
    // Takes this frame's back request: true for the first caller only, so
    // the topmost of several things that answer back (a dialog over a
    // panel over the game) acts and the others do not. The components that
    // answer it run in an update order that puts the topmost first.
    static bool TakeBack();

    // Forgets every touch, queued event and back request (between tests, or
    // when the app loses focus).
    static void Reset();
};

// The size of the drawing surface in pixels, set by the platform.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int newWidth, int newHeight)
    {
        width = newWidth;
        height = newHeight;
    }

private:
    static inline int width = 1080;
    static inline int height = 1920;
};

} // namespace Engine
