#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace Engine {

// Routes the first touch (pointer 0) to the UI, once per frame.
//
// The scene holds one, on any object. The frame loop calls Process() for
// the current scene's event system after input and before the game's
// updates, e.g.
//
//   loop.AddStep(FrameLoop::Phase::UIEvents, [](float) {
//       if (EventSystem* events = EventSystem::Current()) events->Process();
//   });
//
// Each Process():
//  - hit-tests the first touch's position (GraphicRaycaster: topmost
//    active, enabled raycast target of an active, enabled canvas);
//  - when the touch begins on the screen, presses the selectable that owns
//    the hit graphic (on the graphic's object or an ancestor, up to its
//    canvas), if it is interactable. A touch that begins beyond the
//    screen's edges presses nothing: what lies there is not seen, and no
//    mask covers it; a slider pressed this way follows the touch
//    while it moves, wherever it goes;
//  - when the touch ends over the element it pressed, and that element is
//    still interactable, clicks it. A release elsewhere, a cancelled touch,
//    a change of finger or an element that was disabled, deactivated or
//    made non-interactable meanwhile ends the press without a click;
//  - records whether the touch is over the UI, which the game asks through
//    IsPointerOverGameObject() during the frame's updates.
//
// Listeners run inside Process(), on the main thread. They may destroy or
// deactivate any UI, the pressed element included: the event system holds
// only checked references and touches nothing after a listener returns.
class EventSystem final : public Behaviour {
public:
    EventSystem() = default;

    // The active, enabled event system of Scene::Current() (the most
    // recently enabled one if there are several), or nullptr.
    static EventSystem* Current();

    void Process();

    // Whether pointer 0 (the first touch) was over a UI element at this
    // frame's Process(): true from the frame a touch begins over the UI.
    bool IsPointerOverGameObject() const { return pointerOverUI; }
    // The graphic under pointer 0 at this frame's Process(), if it still
    // exists.
    Graphic* PointerOverGraphic() const { return pointerOver.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Selectable* SelectableFor(const Graphic& graphic);
    void EndPress();

    GraphicRaycaster raycaster;
    std::vector<Selectable*> selectables; // scratch for SelectableFor
    Ref<Graphic> pointerOver;
    bool pointerOverUI = false;
    Ref<Selectable> pressed;
    int pressedFingerId = 0;
};

} // namespace Engine
