#include "tests/support/CatalogueRecorder.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastExecuteEvents.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/IScene.h"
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

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Orvane;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;

static_assert(static_cast<int>(UIElementTouchType::Ok) == 0 && static_cast<int>(UIElementTouchType::Cancel) == 1);
static_assert(std::is_base_of_v<IEventHandler, ::IPausePanelOpenHandler>);
static_assert(std::is_base_of_v<IEventHandler, ISceneTransition>);
static_assert(std::is_abstract_v<Scenes::IScene>);

// A receiver in the style of the game's components: one class implementing
// several handler interfaces, registered for each at creation.
class Listener : public Engine::Behaviour,
                 public IBlockFinishDragHandler,
                 public IBlockTouchHandler,
                 public IBlockRotationStartHandler,
                 public ICubeChangeHandler,
                 public ICubeRotateHandler,
                 public IDragDirectionChangeHandler,
                 public IPinButtonClickHandler,
                 public IUIElementTouchHandler,
                 public ICameraRotateHandler {
public:
    std::vector<std::string> calls;

    void OnBlockFinishDrag(Engine::Transform* collider, DragDirection direction) override
    {
        calls.push_back("FinishDrag " + collider->GetSceneObject().Name() + " " + Number(direction));
    }
    void OnBlockTouch(Engine::Transform* collider) override { calls.push_back("Touch " + collider->GetSceneObject().Name()); }
    void OnBlockRotationStart(RotationVector axis) override { calls.push_back("RotationStart " + Number(axis)); }
    void OnCubeChange(CubeType type) override { calls.push_back("CubeChange " + Number(type)); }
    void OnCubeRotate(Face face) override { calls.push_back("CubeRotate " + Number(face)); }
    void OnDragDirectionChange(Engine::Transform* collider, DragDirection direction) override
    {
        calls.push_back("DirectionChange " + collider->GetSceneObject().Name() + " " + Number(direction));
    }
    void OnHintPinButtonClick(int idHint) override { calls.push_back("Pin " + std::to_string(idHint)); }
    void OnUIElementTouch(UIElementTouchType type) override { calls.push_back("UITouch " + Number(type)); }
    void OnCameraRotate(glm::vec2 angle) override { calls.push_back("CameraRotate " + std::to_string(angle.y)); }

protected:
    void Awake() override
    {
        Engine::SceneObject& self = GetSceneObject();
        BroadcastReceivers::RegisterBroadcastReceiver<IBlockFinishDragHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<IBlockTouchHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<IBlockRotationStartHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<ICubeChangeHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<ICubeRotateHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<IDragDirectionChangeHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<IPinButtonClickHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<IUIElementTouchHandler>(self);
        BroadcastReceivers::RegisterBroadcastReceiver<ICameraRotateHandler>(self);
    }

private:
    template <class Enum>
    static std::string Number(Enum value)
    {
        return std::to_string(static_cast<int>(value));
    }
};

TEST(CatalogueTest, EachEventReachesItsOwnOperationWithTheArgumentsTheSenderBound)
{
    Engine::Scene scene;
    Listener& listener = scene.CreateObject("listener").AddComponent<Listener>();
    Engine::Transform* collider = &scene.CreateObject("F_12").GetTransform();
    scene.Load();

    BroadcastExecuteEvents::Execute<IBlockTouchHandler>(nullptr, [&](IBlockTouchHandler& h, auto) { h.OnBlockTouch(collider); });
    BroadcastExecuteEvents::Execute<IDragDirectionChangeHandler>(
        nullptr, [&](IDragDirectionChangeHandler& h, auto) { h.OnDragDirectionChange(collider, DragDirection::Left); });
    BroadcastExecuteEvents::Execute<IBlockFinishDragHandler>(
        nullptr, [&](IBlockFinishDragHandler& h, auto) { h.OnBlockFinishDrag(collider, DragDirection::None); });
    BroadcastExecuteEvents::Execute<IBlockRotationStartHandler>(
        nullptr, [](IBlockRotationStartHandler& h, auto) { h.OnBlockRotationStart(RotationVector::Back); });
    BroadcastExecuteEvents::Execute<ICubeChangeHandler>(
        nullptr, [](ICubeChangeHandler& h, auto) { h.OnCubeChange(CubeType::Cube4X4X4); });
    BroadcastExecuteEvents::Execute<ICubeRotateHandler>(nullptr, [](ICubeRotateHandler& h, auto) { h.OnCubeRotate(Face::Bottom); });
    BroadcastExecuteEvents::Execute<IPinButtonClickHandler>(nullptr, [](IPinButtonClickHandler& h, auto) { h.OnHintPinButtonClick(3); });
    BroadcastExecuteEvents::Execute<IUIElementTouchHandler>(
        nullptr, [](IUIElementTouchHandler& h, auto) { h.OnUIElementTouch(UIElementTouchType::Cancel); });
    BroadcastExecuteEvents::Execute<ICameraRotateHandler>(
        nullptr, [](ICameraRotateHandler& h, auto) { h.OnCameraRotate(glm::vec2(0.0f, 2.0f)); });

    EXPECT_EQ(listener.calls, (std::vector<std::string>{
                                  "Touch F_12",
                                  "DirectionChange F_12 2",
                                  "FinishDrag F_12 -1",
                                  "RotationStart 5",
                                  "CubeChange 2",
                                  "CubeRotate 5",
                                  "Pin 3",
                                  "UITouch 1",
                                  "CameraRotate 2.000000",
                              }));
}

// The tests' recorder hears each operation of the catalogue, in the order
// sent, with its payload and the frame it came in.
TEST(CatalogueTest, TheRecorderHearsEveryOperationWithItsPayload)
{
    struct AnyState : Scenes::ISceneState {
        void Entry() override {}
        void Exit() override {}
    } state;
    using Kind = TestSupport::EventKind;
    Engine::Scene scene;
    const auto& recorder = scene.CreateObject("recorder").AddComponent<TestSupport::CatalogueRecorder>();
    Engine::Transform* collider = &scene.CreateObject("F_12").GetTransform();
    scene.Load();

    Broadcast(&IBlockFinishDragHandler::OnBlockFinishDrag, collider, DragDirection::Left);
    Broadcast(&IBlockRotationFinishHandler::OnBlockRotationFinish);
    Broadcast(&IBlockRotationStartHandler::OnBlockRotationStart, RotationVector::Back);
    Broadcast(&IBlockTouchHandler::OnBlockTouch, collider);
    Broadcast(&ICameraResetHandler::OnCameraReset);
    Broadcast(&ICameraRotateHandler::OnCameraRotate, glm::vec2(1.0f, -2.0f));
    Broadcast(&IChangeStateHandler::OnChangeState, &state);
    Broadcast(&ICompletePanelOpenHandler::OnCompletePanelOpen);
    Broadcast(&ICubeChangeHandler::OnCubeChange, CubeType::Cube4X4X4);
    Broadcast(&ICubeCompleteHandler::OnCubeComplete);
    Broadcast(&ICubeRotateHandler::OnCubeRotate, Face::Bottom);
    Broadcast(&IDragDirectionChangeHandler::OnDragDirectionChange, nullptr, DragDirection::Up);
    Broadcast(&IGameSceneEntryHandler::OnGameSceneEntry);
    Broadcast(&IGameSceneExitHandler::OnGameSceneExit);
    Broadcast(&IHelpPanelOpenHandler::OnHelpPanelOpen);
    Broadcast(&IHintBarCloseHandler::OnHintBarClose);
    Broadcast(&IHintPanelCloseHandler::OnHintPanelClose);
    Broadcast(&IHintPanelOpenHandler::OnHintPanelOpen);
    Broadcast(&::IPausePanelOpenHandler::OnPausePanelOpen);
    Broadcast(&IPinButtonClickHandler::OnHintPinButtonClick, 3);
    Broadcast(&ISceneTransition::GoTitleScene);
    Broadcast(&ISceneTransition::GoGameScene);
    Broadcast(&ITitleSceneEntryHandler::OnTitleSceneEntry);
    Broadcast(&IUIElementTouchHandler::OnUIElementTouch, UIElementTouchType::Cancel);

    std::vector<Kind> every;
    for (int kind = 0; kind < TestSupport::EVENT_KIND_COUNT; ++kind) {
        every.push_back(static_cast<Kind>(kind));
    }
    ASSERT_EQ(recorder.Kinds(), every);
    for (const TestSupport::RecordedEvent& event : recorder.Events()) {
        EXPECT_EQ(event.frame, Engine::Time::FrameCount()) << TestSupport::NameOf(event.kind);
    }
    EXPECT_EQ(recorder.First(Kind::BlockFinishDrag)->collider, "F_12");
    EXPECT_EQ(recorder.First(Kind::BlockFinishDrag)->direction, DragDirection::Left);
    EXPECT_EQ(recorder.First(Kind::BlockRotationStart)->axis, RotationVector::Back);
    EXPECT_EQ(recorder.First(Kind::BlockTouch)->collider, "F_12");
    EXPECT_EQ(recorder.First(Kind::CameraRotate)->cameraAngle, glm::vec2(1.0f, -2.0f));
    EXPECT_EQ(recorder.First(Kind::ChangeState)->state, &state);
    EXPECT_EQ(recorder.First(Kind::CubeChange)->cubeType, CubeType::Cube4X4X4);
    EXPECT_EQ(recorder.First(Kind::CubeRotate)->face, Face::Bottom);
    EXPECT_EQ(recorder.First(Kind::DragDirectionChange)->collider, "(none)");
    EXPECT_EQ(recorder.First(Kind::DragDirectionChange)->direction, DragDirection::Up);
    EXPECT_EQ(recorder.First(Kind::PinButtonClick)->hint, 3);
    EXPECT_EQ(recorder.First(Kind::UIElementTouch)->touchType, UIElementTouchType::Cancel);
}

} // namespace
