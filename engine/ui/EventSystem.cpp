#include "engine/ui/EventSystem.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {
Ref<EventSystem> current;

bool IsOnScreen(glm::vec2 point)
{
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(Screen::Width()) &&
           point.y <= static_cast<float>(Screen::Height());
}
} // namespace

EventSystem* EventSystem::Current()
{
    const Scene* scene = Scene::Current();
    if (scene == nullptr) {
        return nullptr;
    }
    EventSystem* cached = current.Get();
    if (cached != nullptr && cached->IsActiveAndEnabled() && &cached->GetScene() == scene) {
        return cached;
    }
    for (SceneObject* object : scene->Objects()) {
        auto* candidate = object->GetComponent<EventSystem>();
        if (candidate != nullptr && candidate->IsActiveAndEnabled()) {
            current = candidate;
            return candidate;
        }
    }
    current = nullptr;
    return nullptr;
}

void EventSystem::OnEnable() { current = this; }

void EventSystem::OnDisable()
{
    EndPress();
    pointerOver = nullptr;
    pointerOverUI = false;
    if (current == this) {
        current = nullptr;
    }
}

void EventSystem::Process()
{
    pointerOver = nullptr;
    pointerOverUI = false;
    if (!IsActiveAndEnabled() || Input::TouchCount() == 0) {
        EndPress();
        return;
    }
    const Touch touch = Input::GetTouch(0);
    if (pressed.IsAlive() && touch.fingerId != pressedFingerId) {
        EndPress(); // the pressing finger is gone; another one is first now
    }

    Graphic* hit = raycaster.Raycast(GetScene(), touch.position);
    pointerOver = hit;
    pointerOverUI = hit != nullptr;
    Selectable* under = hit != nullptr ? SelectableFor(*hit) : nullptr;

    if (touch.phase == TouchPhase::Began) {
        EndPress();
        if (under != nullptr && under->IsInteractable() && IsOnScreen(touch.position)) {
            pressed = under;
            pressedFingerId = touch.fingerId;
            under->SetPressed(true);
            under->OnPointerPress(touch.position);
        }
        return;
    }

    Selectable* target = pressed.Get();
    if (target == nullptr) {
        return;
    }
    if (!target->IsInteractable()) {
        EndPress();
        return;
    }
    switch (touch.phase) {
    case TouchPhase::Moved:
        target->SetPressed(under == target);
        target->OnPointerDrag(touch.position);
        break;
    case TouchPhase::Stationary:
        target->SetPressed(under == target);
        break;
    case TouchPhase::Ended:
        EndPress();
        if (under == target) {
            target->OnPointerClick();
        }
        break;
    case TouchPhase::Began:
    case TouchPhase::Canceled:
        EndPress();
        break;
    }
}

Selectable* EventSystem::SelectableFor(const Graphic& graphic)
{
    for (const Transform* node = &graphic.GetTransform(); node != nullptr; node = node->Parent()) {
        const SceneObject& object = node->GetSceneObject();
        selectables.clear();
        object.GetComponents(selectables);
        for (Selectable* selectable : selectables) {
            if (selectable->IsActiveAndEnabled()) {
                return selectable;
            }
        }
        if (object.GetComponent<Canvas>() != nullptr) {
            break; // the element's canvas ends the search
        }
    }
    return nullptr;
}

void EventSystem::EndPress()
{
    if (Selectable* target = pressed.Get()) {
        target->SetPressed(false);
    }
    pressed = nullptr;
}

} // namespace Engine
