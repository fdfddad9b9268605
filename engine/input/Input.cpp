#include "engine/input/Input.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

namespace {

enum class EventKind { Down, Move, Up, Cancel };

struct PointerEvent {
    EventKind kind;
    int pointerId;
    glm::vec2 position;
};

struct TrackedTouch {
    Touch touch;
    glm::vec2 frameStartPosition{0.0f};
    bool changedPhaseThisFrame = false;
};

struct InputState {
    std::vector<PointerEvent> queue;
    // BeginFrame's working lists, kept so that a frame allocates nothing.
    std::vector<PointerEvent> waiting;
    std::vector<int> blocked;
    std::vector<TrackedTouch> touches;
    bool multiTouch = true;
    bool mouseDown = false;
    bool backQueued = false;
    bool backThisFrame = false;
};

InputState& State()
{
    static InputState state;
    return state;
}

TrackedTouch* FindTouch(int pointerId)
{
    for (auto& tracked : State().touches) {
        if (tracked.touch.fingerId == pointerId) {
            return &tracked;
        }
    }
    return nullptr;
}

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

bool IsFinite(glm::vec2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

// Whether a finger may move to position this frame: the position and the
// frame's movement it makes both finite.
bool CanMoveTo(const TrackedTouch& tracked, glm::vec2 position)
{
    return IsFinite(position) && IsFinite(position - tracked.frameStartPosition);
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const PointerEvent& event)
{
    InputState& state = State();
    TrackedTouch* tracked = FindTouch(event.pointerId);
    switch (event.kind) {
    case EventKind::Down:
        if (!IsFinite(event.position)) {
            return true; // dropped: the finger is not down, its later events are strays
        }
        if (tracked != nullptr) {
            // A finger that lifted this frame may go down again next frame;
            // a second down of a held finger is noise.
            return !IsFinished(tracked->touch.phase);
        }
        if (!state.multiTouch && !state.touches.empty()) {
            // Only one finger is reported: one that goes down while another
            // is held is ignored; one that goes down as the other lifts waits
            // for the next frame, when the lifted one is gone.
            return std::any_of(state.touches.begin(), state.touches.end(),
                               [](const TrackedTouch& other) { return !IsFinished(other.touch.phase); });
        }
        state.touches.push_back({Touch{event.pointerId, event.position, glm::vec2(0.0f), TouchPhase::Began},
                                 event.position, true});
        return true;
    case EventKind::Move:
        if (tracked == nullptr || IsFinished(tracked->touch.phase)) {
            return true; // no such finger: nothing to move
        }
        if (tracked->changedPhaseThisFrame && tracked->touch.phase == TouchPhase::Began) {
            return false; // report the move next frame, so Began keeps its position
        }
        if (!CanMoveTo(*tracked, event.position)) {
            return true; // dropped: the finger stays where its last usable event put it
        }
        tracked->touch.position = event.position;
        if (tracked->touch.phase == TouchPhase::Stationary) {
            tracked->touch.phase = TouchPhase::Moved;
            tracked->changedPhaseThisFrame = true;
        }
        return true;
    case EventKind::Up:
    case EventKind::Cancel:
        if (tracked == nullptr || IsFinished(tracked->touch.phase)) {
            return true;
        }
        if (tracked->touch.phase == TouchPhase::Began) {
            return false; // it went down this frame: let it be seen down first
        }
        if (event.kind == EventKind::Up && CanMoveTo(*tracked, event.position)) {
            // A lift at an unusable position still lifts, where the finger was.
            tracked->touch.position = event.position;
        }
        tracked->touch.phase = event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        tracked->changedPhaseThisFrame = true;
        return true;
    }
    return true;
}

void Queue(EventKind kind, int pointerId, glm::vec2 position) { State().queue.push_back({kind, pointerId, position}); }

} // namespace

void Input::PointerDown(int pointerId, glm::vec2 position) { Queue(EventKind::Down, pointerId, position); }

void Input::PointerMove(int pointerId, glm::vec2 position) { Queue(EventKind::Move, pointerId, position); }

void Input::PointerUp(int pointerId, glm::vec2 position) { Queue(EventKind::Up, pointerId, position); }

void Input::PointerCancel(int pointerId) { Queue(EventKind::Cancel, pointerId, glm::vec2(0.0f)); }

void Input::MouseButton(bool leftDown, glm::vec2 position)
{
    InputState& state = State();
    if (leftDown == state.mouseDown) {
        return;
    }
    state.mouseDown = leftDown;
    Queue(leftDown ? EventKind::Down : EventKind::Up, MousePointerId, position);
}

void Input::MouseMove(glm::vec2 position)
{
    if (State().mouseDown) {
        Queue(EventKind::Move, MousePointerId, position);
    }
}

void Input::RequestBack() { State().backQueued = true; }

bool Input::BackRequested() { return State().backThisFrame; }

bool Input::TakeBack() { return std::exchange(State().backThisFrame, false); }

void Input::BeginFrame()
{
    InputState& state = State();
    state.backThisFrame = std::exchange(state.backQueued, false);
    std::erase_if(state.touches, [](const TrackedTouch& tracked) { return IsFinished(tracked.touch.phase); });
    for (auto& tracked : state.touches) {
        tracked.touch.phase = TouchPhase::Stationary;
        tracked.frameStartPosition = tracked.touch.position;
        tracked.changedPhaseThisFrame = false;
    }

    // Events that must wait keep their order and stay queued, and so do all
    // later events of the same finger.
    std::vector<PointerEvent>& waiting = state.waiting;
    std::vector<int>& blocked = state.blocked;
    waiting.clear();
    blocked.clear();
    for (const PointerEvent& event : state.queue) {
        const bool isBlocked = std::find(blocked.begin(), blocked.end(), event.pointerId) != blocked.end();
        if (isBlocked || !Apply(event)) {
            waiting.push_back(event);
            if (!isBlocked) {
                blocked.push_back(event.pointerId);
            }
        }
    }
    state.queue.swap(waiting);

    for (auto& tracked : state.touches) {
        tracked.touch.deltaPosition = tracked.touch.position - tracked.frameStartPosition;
    }
}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = State().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        Throw(std::out_of_range("Input::GetTouch: no touch " + std::to_string(index)));
    }
    return touches[static_cast<std::size_t>(index)].touch;
}

bool Input::MultiTouchEnabled() { return State().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled)
{
    InputState& state = State();
    state.multiTouch = enabled;
    if (!enabled && state.touches.size() > 1) {
        state.touches.resize(1); // the first finger down stays; the others are ignored from now on
    }
}

void Input::Reset()
{
    InputState& state = State();
    state.queue.clear();
    state.touches.clear();
    state.mouseDown = false;
    state.backQueued = false;
    state.backThisFrame = false;
    // The multi-touch switch is a setting, not input: it survives a reset.
}

} // namespace Engine
