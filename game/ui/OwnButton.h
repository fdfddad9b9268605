#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmet {

// The Button on a component's own object, for the buttons whose component
// only turns a click into something else (an event, mostly).
class OwnButton {
public:
    OwnButton() = delete;

    // Fetches the Button on owner's object and adds onClick to its click,
    // tied to owner. Throws std::logic_error, naming the object, when the
    // object has no Button.
    static Engine::Ref<Engine::Button> Listen(Engine::Behaviour& owner, Engine::Callback<void()> onClick);
};

} // namespace Glimmet
