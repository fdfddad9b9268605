#include "game/scene/CardParts.h"

#include "game/scene/NamedObject.h"
#include "game/scene/PanelValues.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"

#include <utility>

namespace Glimmet {

using namespace PanelValues;
using Engine::SpriteStyle;

CardParts::CardPanel CardParts::Panel(Engine::Scene& scene, Engine::SceneObject& parent, const char* kind,
                                     float cardY, const glm::vec2& cardSize)
{
    UiParts::PanelParts parts = UiParts::Panel(scene, parent, kind, UiParts::OutsideTap::Closes);
    Engine::SceneObject& card =
        Card(scene, parts.content, ComposedName(kind, "Card"), UiParts::CENTER, {0.0f, cardY}, cardSize);
    Engine::Button& close = CloseButton(scene, card, cardSize, ComposedName(kind, "CloseButton"));
    return {parts, card, close, cardSize * 0.5f - glm::vec2(CLOSE_BUTTON_INSET)};
}

Engine::SceneObject& CardParts::Card(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                     const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size)
{
    UiParts::Shadow(scene, parent, anchor, position, size, ScreenValues::CARD_CORNER_RADIUS);
    Engine::SceneObject& card = UiParts::Element(scene, parent, name, anchor, position, size);
    UiParts::AddImage(card, PanelValues::CARD_COLOR, SpriteStyle::RoundedRect(ScreenValues::CARD_CORNER_RADIUS),
                      true);
    return card;
}

Engine::Button& CardParts::CloseButton(Engine::Scene& scene, Engine::SceneObject& card, const glm::vec2& cardSize,
                                       const char* name)
{
    const glm::vec2 corner = cardSize * 0.5f - glm::vec2(CLOSE_BUTTON_INSET);
    Engine::SceneObject& object = UiParts::RoundIconButton(scene, card, name, UiParts::CENTER, corner,
                                                           ICON_CLOSE, Orvane::UIElementTouchType::Cancel);
    return *object.GetComponent<Engine::Button>();
}

Engine::Text& CardParts::Heading(Engine::Scene& scene, Engine::SceneObject& card, const glm::vec2& cardSize,
                                 std::string_view text)
{
    // Between the corner buttons, level with them.
    const float y = cardSize.y * 0.5f - CLOSE_BUTTON_INSET;
    const float width = cardSize.x - 4.0f * CLOSE_BUTTON_INSET;
    return UiParts::AddLabel(
        UiParts::Element(scene, card, "Heading", UiParts::CENTER, {0.0f, y}, {width, CARD_TITLE_HEIGHT}), text,
        CARD_TITLE_FONT_SIZE, ScreenValues::TEXT_COLOR);
}

Engine::Button& CardParts::WideButton(Engine::Scene& scene, Engine::SceneObject& card, const char* name,
                                      const glm::vec2& position, const glm::vec2& size, std::string_view text,
                                      char32_t icon, bool accent,
                                      std::optional<Orvane::UIElementTouchType> clickSound)
{
    using namespace ScreenValues;
    Engine::SceneObject& object = UiParts::Element(scene, card, name, UiParts::CENTER, position, size);
    auto& button = UiParts::AddButton(object, accent ? ACCENT_COLOR : CHIP_COLOR, SpriteStyle::Disc(), clickSound);
    const glm::vec4 ink = accent ? ON_ACCENT_COLOR : TEXT_COLOR;
    // The icon at the left, the label centred in the rest.
    const float iconX = -size.x * 0.5f + size.y * 0.5f + 10.0f;
    UiParts::AddIcon(UiParts::Element(scene, object, "Icon", UiParts::CENTER, {iconX, 0.0f},
                                      glm::vec2(WIDE_BUTTON_ICON_SIZE)),
                     icon, ink);
    const float textLeft = iconX + WIDE_BUTTON_ICON_SIZE * 0.5f;
    const float textWidth = size.x * 0.5f - size.y * 0.5f - textLeft;
    UiParts::AddLabel(UiParts::Element(scene, object, "Label", UiParts::CENTER, {textLeft + textWidth * 0.5f, 0.0f},
                                       {textWidth, size.y}),
                      text, WIDE_BUTTON_FONT_SIZE, ink);
    return button;
}

Engine::Button& CardParts::WideButton(Engine::Scene& scene, Engine::SceneObject& card, const WideButtonPart& part)
{
    return WideButton(scene, card, part.name, part.position, part.size, part.text, part.icon, part.accent,
                      part.clickSound);
}

Engine::Text& CardParts::Paragraph(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                   const glm::vec2& position, const glm::vec2& size, std::string_view text,
                                   float fontSize, const glm::vec4& color)
{
    Engine::Text& label =
        UiParts::AddLabel(UiParts::Element(scene, parent, name, UiParts::CENTER, position, size), text,
                          fontSize, color, Engine::TextAlignment::UpperLeft);
    label.SetWrap(true);
    return label;
}

} // namespace Glimmet
