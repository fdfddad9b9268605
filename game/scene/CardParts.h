#pragma once

#include "game/framework/events/UIElementTouchType.h"
#include "game/scene/UiParts.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

// The pieces the overlay panels and the dialog build their cards from, on
// top of UiParts: a raised card with its shadow, a close button in its
// corner, a heading, wide buttons and wrapped paragraphs. Positions within
// a card are from its middle.
class CardParts {
public:
    // A panel that closes on a tap beside it, made of one card: the panel's
    // parts (UiParts::Panel), the card in the middle of its content and the
    // close button in the card's top right corner.
    struct CardPanel {
        UiParts::PanelParts parts;
        Engine::SceneObject& card;
        Engine::Button& close;
        // The card's corner positions, for buttons in its top corners.
        glm::vec2 corner;
    };

    CardParts() = delete;

    // The card panel of that kind ("Pause": PanelPause, PausePanel,
    // PauseMask, PauseCard, PauseCloseButton) on parent, the card centred
    // cardY above the screen's middle.
    static CardPanel Panel(Engine::Scene& scene, Engine::SceneObject& parent, const char* kind, float cardY,
                           const glm::vec2& cardSize);

    // A card (CARD_COLOR, rounded, with a soft shadow beneath) centred at
    // position from the anchor point of parent. It takes the touches on it,
    // so a tap on the card never reaches a panel's covered button.
    static Engine::SceneObject& Card(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                     const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);

    // A round button with the close icon in the card's top right corner.
    static Engine::Button& CloseButton(Engine::Scene& scene, Engine::SceneObject& card, const glm::vec2& cardSize,
                                       const char* name);
    // The card's heading, centred at its top.
    static Engine::Text& Heading(Engine::Scene& scene, Engine::SceneObject& card, const glm::vec2& cardSize,
                                 std::string_view text);

    // A wide pill button with an icon and a label, centred at position in
    // the card: the accent colour for the way forward, the chip colour for
    // the others. The label object is "Label".
    struct WideButtonPart {
        const char* name;
        glm::vec2 position;
        glm::vec2 size;
        const char* text;
        char32_t icon;
        bool accent;
        std::optional<Orvane::UIElementTouchType> clickSound;
    };
    static Engine::Button& WideButton(Engine::Scene& scene, Engine::SceneObject& card, const WideButtonPart& part);
    static Engine::Button& WideButton(Engine::Scene& scene, Engine::SceneObject& card, const char* name,
                                      const glm::vec2& position, const glm::vec2& size, std::string_view text,
                                      char32_t icon, bool accent,
                                      std::optional<Orvane::UIElementTouchType> clickSound);

    // Text wrapped to the given width, from its top left corner, centred at
    // position in parent.
    static Engine::Text& Paragraph(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                   const glm::vec2& position, const glm::vec2& size, std::string_view text,
                                   float fontSize, const glm::vec4& color);
};

} // namespace Glimmet
