#include "game/ui/OwnButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Throw.h"

#include <stdexcept>
#include <utility>

namespace Glimmet {

Engine::Ref<Engine::Button> OwnButton::Listen(Engine::Behaviour& owner, Engine::Callback<void()> onClick)
{
    Engine::Button* button = owner.GetSceneObject().GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Throw(std::logic_error("\"" + owner.GetSceneObject().Name() + "\" needs a Button on its own object"));
    }
    button->OnClick().AddListener(owner, std::move(onClick));
    return button;
}

} // namespace Glimmet
