#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/ISceneState.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockRotationFinishHandler.h"
#include "game/framework/events/IBlockRotationStartHandler.h"
#include "game/framework/events/IBlockTouchHandler.h"
#include "game/framework/events/ICameraResetHandler.h"
#include "game/framework/events/ICameraRotateHandler.h"
#include "game/framework/events/IChangeStateHandler.h"
#include "game/framework/events/ICompletePanelOpenHandler.h"
#include "game/framework/events/ICubeChangeHandler.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/ICubeRotateHandler.h"
#include "game/framework/events/IDragDirectionChangeHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"
#include "game/framework/events/IHelpPanelOpenHandler.h"
#include "game/framework/events/IHintBarCloseHandler.h"
#include "game/framework/events/IHintPanelCloseHandler.h"
#include "game/framework/events/IHintPanelOpenHandler.h"
#include "game/framework/events/IPausePanelOpenHandler.h"
#include "game/framework/events/IPinButtonClickHandler.h"
#include "game/framework/events/ISceneTransition.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"
#include "game/framework/events/IUIElementTouchHandler.h"
#include "game/framework/events/UIElementTouchType.h"

#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

// One kind per operation of the event catalogue (game/framework/events),
// named after it.
enum class EventKind {
    BlockFinishDrag,
    BlockRotationFinish,
    BlockRotationStart,
    BlockTouch,
    CameraReset,
    CameraRotate,
    ChangeState,
    CompletePanelOpen,
    CubeChange,
    CubeComplete,
    CubeRotate,
    DragDirectionChange,
    GameSceneEntry,
    GameSceneExit,
    HelpPanelOpen,
    HintBarClose,
    HintPanelClose,
    HintPanelOpen,
    PausePanelOpen,
    PinButtonClick,
    GoTitleScene,
    GoGameScene,
    TitleSceneEntry,
    UIElementTouch,
};
inline constexpr int EVENT_KIND_COUNT = static_cast<int>(EventKind::UIElementTouch) + 1;

std::string_view NameOf(EventKind kind);
// GoogleTest prints kinds by name.
void PrintTo(EventKind kind, std::ostream* os);

// A set of kinds, for queries that look at some senders only.
class EventKindSet {
public:
    constexpr EventKindSet(std::initializer_list<EventKind> kinds)
    {
        for (EventKind kind : kinds) {
            bits |= Bit(kind);
        }
    }
    constexpr bool Contains(EventKind kind) const { return (bits & Bit(kind)) != 0; }

private:
    static constexpr std::uint32_t Bit(EventKind kind) { return std::uint32_t{1} << static_cast<unsigned>(kind); }

    static_assert(EVENT_KIND_COUNT <= 32, "one bit a kind");
    std::uint32_t bits = 0;
};

// What one sender broadcasts. The cube: its animated turns and its
// completion.
inline constexpr EventKindSet CUBE_EVENTS{EventKind::BlockRotationStart, EventKind::BlockRotationFinish,
                                          EventKind::CubeComplete};
// The touch controller: a drag on a sticker from its touch to its finish.
inline constexpr EventKindSet TOUCH_CONTROLLER_EVENTS{EventKind::BlockTouch, EventKind::DragDirectionChange,
                                                      EventKind::CubeRotate, EventKind::BlockFinishDrag};
// The screens' controls and the scene states.
inline constexpr EventKindSet SCREEN_EVENTS{EventKind::UIElementTouch,  EventKind::CubeChange,
                                            EventKind::ChangeState,     EventKind::CameraReset,
                                            EventKind::TitleSceneEntry, EventKind::GameSceneEntry,
                                            EventKind::GameSceneExit};

// One event as it arrived. Only the payload of its kind is set; the other
// fields keep their defaults.
struct RecordedEvent {
    EventKind kind = EventKind::BlockFinishDrag;
    // Engine::Time::FrameCount() on arrival.
    std::uint64_t frame = 0;
    // BlockTouch, DragDirectionChange, BlockFinishDrag: the collider's name,
    // "(none)" for no collider.
    std::string collider{};
    // DragDirectionChange, BlockFinishDrag.
    Glimmet::DragDirection direction = Glimmet::DragDirection::None;
    // CubeRotate: the touched face.
    Glimmet::Face face = Glimmet::Face::Front;
    // BlockRotationStart.
    Glimmet::RotationVector axis = Glimmet::RotationVector::Up;
    // CubeChange.
    Glimmet::CubeType cubeType = Glimmet::CubeType::Cube2X2X2;
    // UIElementTouch.
    Orvane::UIElementTouchType touchType = Orvane::UIElementTouchType::Ok;
    // ChangeState: the state requested.
    Orvane::Scenes::ISceneState* state = nullptr;
    // PinButtonClick: the hint (page) it pins.
    int hint = -1;
    // CameraRotate.
    glm::vec2 cameraAngle{0.0f};
};

// Hears every event of the catalogue and records each, in the order it
// arrives, with the frame it came in and its payload. It registers for every
// handler interface in its creation step: after the receivers created
// before it, so for one interface it hears an event after them (made after
// the scene has loaded, it hears a state change after the switch).
class CatalogueRecorder : public Engine::Behaviour,
                          public Orvane::IBlockFinishDragHandler,
                          public Orvane::IBlockRotationFinishHandler,
                          public Orvane::IBlockRotationStartHandler,
                          public Orvane::IBlockTouchHandler,
                          public Orvane::ICameraResetHandler,
                          public Orvane::ICameraRotateHandler,
                          public Orvane::IChangeStateHandler,
                          public Orvane::ICompletePanelOpenHandler,
                          public Orvane::ICubeChangeHandler,
                          public Orvane::ICubeCompleteHandler,
                          public Orvane::ICubeRotateHandler,
                          public Orvane::IDragDirectionChangeHandler,
                          public Orvane::IGameSceneEntryHandler,
                          public Orvane::IGameSceneExitHandler,
                          public Orvane::IHelpPanelOpenHandler,
                          public Orvane::IHintBarCloseHandler,
                          public Orvane::IHintPanelCloseHandler,
                          public Orvane::IHintPanelOpenHandler,
                          public ::IPausePanelOpenHandler,
                          public Orvane::IPinButtonClickHandler,
                          public Orvane::ISceneTransition,
                          public Orvane::ITitleSceneEntryHandler,
                          public Orvane::IUIElementTouchHandler {
public:
    using Kind = EventKind;
    using Event = RecordedEvent;

    const std::vector<Event>& Events() const { return events; }
    std::vector<Kind> Kinds() const;
    // The kinds of the events of those kinds, in order.
    std::vector<Kind> Kinds(EventKindSet among) const;
    int Count(Kind kind) const;
    // The first event of that kind; the test fails (and nullptr comes back)
    // if there is none.
    const Event* First(Kind kind) const;
    std::vector<Event> Of(Kind kind) const;
    std::vector<Event> Of(EventKindSet among) const;
    void Clear() { events.clear(); }

    // Called with each event right after it is recorded, inside its
    // delivery: a test can read what else holds at that moment.
    void Watch(std::function<void(const Event&)> watcher) { watch = std::move(watcher); }

    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, Glimmet::DragDirection dragDirection) override;
    void OnBlockRotationFinish() override;
    void OnBlockRotationStart(Glimmet::RotationVector axis) override;
    void OnBlockTouch(Engine::Transform* touchCollider) override;
    void OnCameraReset() override;
    void OnCameraRotate(glm::vec2 angle) override;
    void OnChangeState(Orvane::Scenes::ISceneState* newState) override;
    void OnCompletePanelOpen() override;
    void OnCubeChange(Glimmet::CubeType cubeType) override;
    void OnCubeComplete() override;
    void OnCubeRotate(Glimmet::Face touchedFace) override;
    void OnDragDirectionChange(Engine::Transform* touchedFaceCollider, Glimmet::DragDirection dragDirection) override;
    void OnGameSceneEntry() override;
    void OnGameSceneExit() override;
    void OnHelpPanelOpen() override;
    void OnHintBarClose() override;
    void OnHintPanelClose() override;
    void OnHintPanelOpen() override;
    void OnPausePanelOpen() override;
    void OnHintPinButtonClick(int idHint) override;
    void GoTitleScene() override;
    void GoGameScene() override;
    void OnTitleSceneEntry() override;
    void OnUIElementTouch(Orvane::UIElementTouchType type) override;

protected:
    void Awake() override;

private:
    // Stamps the event with this frame, keeps it and shows it to the watcher.
    void Record(Event event);

    std::vector<Event> events;
    std::function<void(const Event&)> watch;
};

} // namespace TestSupport
