/*
 * Keeps a list of the game's broadcasts in the order they arrive, for tests to query. Awake()
 * registers the object as a receiver of each interface, and the handlers pack their arguments into
 * an event for Record(), which stamps the frame, appends the event and then tells the watcher if
 * there is one. The queries filter that list by kind and hand out copies, except First(), which
 * points into it.
 */
#include "tests/support/CatalogueRecorder.h"

#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace TestSupport {

using Orvane::BroadcastReceivers;

namespace {

// Indexed by the value of EventKind, so the order has to match the enum. A kind added without a
// name here would leave an empty name at the end, and one inserted in the middle would shift the
// names after it.
constexpr std::array<std::string_view, EVENT_KIND_COUNT> KIND_NAMES = {
    "BlockFinishDrag", "BlockRotationFinish", "BlockRotationStart", "BlockTouch",      "CameraReset",
    "CameraRotate",    "ChangeState",         "CompletePanelOpen",  "CubeChange",      "CubeComplete",
    "CubeRotate",      "DragDirectionChange", "GameSceneEntry",     "GameSceneExit",   "HelpPanelOpen",
    "HintBarClose",    "HintPanelClose",      "HintPanelOpen",      "PausePanelOpen",  "PinButtonClick",
    "GoTitleScene",    "GoGameScene",         "TitleSceneEntry",    "UIElementTouch",
};

// Order and repeats are kept, so a test can compare the whole sequence of kinds.
std::vector<EventKind> KindsOf(const std::vector<RecordedEvent>& events)
{
    std::vector<EventKind> kinds;
    std::transform(events.begin(), events.end(), std::back_inserter(kinds),
                   [](const RecordedEvent& event) { return event.kind; });
    return kinds;
}

// The name is copied rather than the pointer kept, so the event can still be read after the
// collider is gone. A null collider is recorded as "(none)".
std::string NameOf(const Engine::Transform* collider)
{
    return collider != nullptr ? collider->GetSceneObject().Name() : "(none)";
}

} // namespace

// A value outside the table throws std::out_of_range instead of reading past its end.
std::string_view NameOf(EventKind kind) { return KIND_NAMES.at(static_cast<std::size_t>(kind)); }

// GoogleTest finds this function by the argument's namespace and uses it in failure messages,
// which then show names instead of numbers.
void PrintTo(EventKind kind, std::ostream* os) { *os << NameOf(kind); }

void CatalogueRecorder::Awake()
{
    // Registration goes by interface, so a new handler needs its own line here as well as its
    // override.
    Engine::SceneObject& self = GetSceneObject();
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationFinishHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationStartHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockTouchHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICameraResetHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICameraRotateHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IChangeStateHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICompletePanelOpenHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeChangeHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeRotateHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IDragDirectionChangeHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneExitHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHelpPanelOpenHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintBarCloseHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintPanelCloseHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IHintPanelOpenHandler>(self);
    // This interface is in the global namespace, unlike its neighbours from Orvane.
    BroadcastReceivers::RegisterBroadcastReceiver<::IPausePanelOpenHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IPinButtonClickHandler>(self);
    // One interface brings two kinds, GoTitleScene and GoGameScene, so there is one registration
    // fewer than there are kinds.
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ISceneTransition>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ITitleSceneEntryHandler>(self);
    BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IUIElementTouchHandler>(self);
}

void CatalogueRecorder::Record(Event event)
{
    // Stamped here for all handlers, so events with equal numbers came in the same frame; their
    // place in the list tells which was first.
    event.frame = Engine::Time::FrameCount();
    events.push_back(std::move(event));
    // Called after the append, so the watcher finds the event already in the list. It gets a
    // reference to the last element, which is good only until the list grows or is cleared; a
    // watcher that wants the event for longer has to copy it.
    if (watch) {
        watch(events.back());
    }
}

void CatalogueRecorder::OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, Glimmet::DragDirection dragDirection)
{
    // Only the fields that belong to the kind are set, and the rest keep their defaults, so kind
    // has to be read before the others. Designated initialisers have to follow the order in which
    // the struct declares its fields.
    Record({.kind = Kind::BlockFinishDrag, .collider = NameOf(touchedFaceCollider), .direction = dragDirection});
}

void CatalogueRecorder::OnBlockRotationFinish() { Record({.kind = Kind::BlockRotationFinish}); }

void CatalogueRecorder::OnBlockRotationStart(Glimmet::RotationVector axis)
{
    Record({.kind = Kind::BlockRotationStart, .axis = axis});
}

void CatalogueRecorder::OnBlockTouch(Engine::Transform* touchCollider)
{
    Record({.kind = Kind::BlockTouch, .collider = NameOf(touchCollider)});
}

void CatalogueRecorder::OnCameraReset() { Record({.kind = Kind::CameraReset}); }

void CatalogueRecorder::OnCameraRotate(glm::vec2 angle) { Record({.kind = Kind::CameraRotate, .cameraAngle = angle}); }

void CatalogueRecorder::OnChangeState(Orvane::Scenes::ISceneState* newState)
{
    // The state is not looked into here, so a null one is recorded like the rest.
    Record({.kind = Kind::ChangeState, .state = newState});
}

void CatalogueRecorder::OnCompletePanelOpen() { Record({.kind = Kind::CompletePanelOpen}); }

void CatalogueRecorder::OnCubeChange(Glimmet::CubeType cubeType)
{
    Record({.kind = Kind::CubeChange, .cubeType = cubeType});
}

void CatalogueRecorder::OnCubeComplete() { Record({.kind = Kind::CubeComplete}); }

void CatalogueRecorder::OnCubeRotate(Glimmet::Face touchedFace)
{
    Record({.kind = Kind::CubeRotate, .face = touchedFace});
}

void CatalogueRecorder::OnDragDirectionChange(Engine::Transform* touchedFaceCollider,
                                              Glimmet::DragDirection dragDirection)
{
    Record({.kind = Kind::DragDirectionChange, .collider = NameOf(touchedFaceCollider), .direction = dragDirection});
}

void CatalogueRecorder::OnGameSceneEntry() { Record({.kind = Kind::GameSceneEntry}); }
void CatalogueRecorder::OnGameSceneExit() { Record({.kind = Kind::GameSceneExit}); }
void CatalogueRecorder::OnHelpPanelOpen() { Record({.kind = Kind::HelpPanelOpen}); }
void CatalogueRecorder::OnHintBarClose() { Record({.kind = Kind::HintBarClose}); }
void CatalogueRecorder::OnHintPanelClose() { Record({.kind = Kind::HintPanelClose}); }
void CatalogueRecorder::OnHintPanelOpen() { Record({.kind = Kind::HintPanelOpen}); }
void CatalogueRecorder::OnPausePanelOpen() { Record({.kind = Kind::PausePanelOpen}); }

// Recorded as PinButtonClick, without the Hint of the handler's name; the number is stored
// unchecked.
void CatalogueRecorder::OnHintPinButtonClick(int idHint) { Record({.kind = Kind::PinButtonClick, .hint = idHint}); }

void CatalogueRecorder::GoTitleScene() { Record({.kind = Kind::GoTitleScene}); }
void CatalogueRecorder::GoGameScene() { Record({.kind = Kind::GoGameScene}); }
void CatalogueRecorder::OnTitleSceneEntry() { Record({.kind = Kind::TitleSceneEntry}); }

void CatalogueRecorder::OnUIElementTouch(Orvane::UIElementTouchType type)
{
    Record({.kind = Kind::UIElementTouch, .touchType = type});
}

std::vector<EventKind> CatalogueRecorder::Kinds() const { return KindsOf(events); }

// Filters first and then drops the details. After CameraRotate, BlockTouch, CameraRotate, asking
// for BlockTouch alone gives a single entry.
std::vector<EventKind> CatalogueRecorder::Kinds(EventKindSet among) const { return KindsOf(Of(among)); }

int CatalogueRecorder::Count(Kind kind) const
{
    // Counts what the list holds now, so events cleared earlier are not included.
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [kind](const Event& e) { return e.kind == kind; }));
}

const RecordedEvent* CatalogueRecorder::First(Kind kind) const
{
    const auto found = std::find_if(events.begin(), events.end(), [kind](const Event& e) { return e.kind == kind; });
    if (found == events.end()) {
        // Marks the test as failed but does not stop it, so the caller still has to handle the
        // null.
        ADD_FAILURE() << "no " << NameOf(kind) << " event";
        return nullptr;
    }
    // Points into the list itself: the next recorded event may move the elements, so the pointer
    // should be used before the game runs on.
    return &*found;
}

std::vector<RecordedEvent> CatalogueRecorder::Of(Kind kind) const { return Of(EventKindSet{kind}); }

std::vector<RecordedEvent> CatalogueRecorder::Of(EventKindSet among) const
{
    // Copies, in order of arrival, so the result stays valid while recording goes on or the list
    // is cleared. Empty if nothing matches, which is no test failure here, unlike in First().
    std::vector<Event> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [among](const Event& e) { return among.Contains(e.kind); });
    return found;
}

} // namespace TestSupport
