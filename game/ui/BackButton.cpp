#include "game/ui/BackButton.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace Glimmet {

void BackButton::Awake() { button = GetSceneObject().GetComponent<Engine::Button>(); }

void BackButton::Update()
{
    Engine::Button* target = button.Get();
    if (target != nullptr && target->IsInteractable() && Engine::Input::BackRequested() &&
        Engine::Input::TakeBack()) {
        target->OnClick().Invoke();
    }
}

} // namespace Glimmet
