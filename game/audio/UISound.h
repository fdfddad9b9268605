#pragma once

#include "game/framework/events/IUIElementTouchHandler.h"
#include "game/framework/events/UIElementTouchType.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>

namespace Glimmet {

// The UI sounds: when a UI element is pressed (IUIElementTouchHandler, sent
// by every ButtonClickSound and by the title's start, size and step
// buttons), plays the clip of the touch's kind on the AudioSource of its own
// object, while sound is on.
//
// Creation step: registers its object for IUIElementTouchHandler, then
// fetches the AudioSource (required).
class UISound : public Engine::Behaviour, public Orvane::IUIElementTouchHandler {
public:
    // Indexed by UIElementTouchType (Ok 0, Cancel 1); set by the scene
    // before it loads, empty slots play nothing.
    std::array<std::shared_ptr<const Engine::AudioClip>, 2> audioClips{};

    void OnUIElementTouch(Orvane::UIElementTouchType type) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace Glimmet
