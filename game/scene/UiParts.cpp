#include "game/scene/UiParts.h"

#include "game/audio/ButtonClickSound.h"
#include "game/framework/IPhoneXDetector.h"
#include "game/scene/ScreenValues.h"
#include "game/ui/BackButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/uirender/SpriteAtlas.h"

#include <utility>

namespace Glimmet {

Engine::SceneObject& UiParts::CanvasRoot(Engine::Scene& scene, std::string name)
{
    Engine::SceneObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<Engine::Canvas>();
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetReferenceResolution(ScreenValues::REFERENCE_RESOLUTION);
    scaler.SetMatchWidthOrHeight(ScreenValues::MATCH_WIDTH_OR_HEIGHT);
    return root;
}

Engine::SceneObject& UiParts::Element(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size)
{
    Engine::SceneObject& object = scene.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(CENTER);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::SceneObject& UiParts::Stretched(Engine::Scene& scene, Engine::SceneObject& parent, std::string name)
{
    Engine::SceneObject& object = scene.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

Engine::SceneObject& UiParts::ScreenCover(Engine::Scene& scene, Engine::SceneObject& parent, std::string name)
{
    Engine::SceneObject& object = Stretched(scene, parent, std::move(name));
    auto* rect = object.GetComponent<Engine::RectTransform>();
    rect->SetOffsetMin(-Orvane::IPhoneXDetector::BOTTOM_INSET);
    rect->SetOffsetMax(-Orvane::IPhoneXDetector::TOP_INSET);
    return object;
}

Engine::Image& UiParts::AddImage(Engine::SceneObject& object, glm::vec4 color, const Engine::SpriteStyle& style,
                                 bool raycastTarget)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(Engine::SpriteAtlas::Shared()->Add(style));
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Engine::Text& UiParts::AddLabel(Engine::SceneObject& object, const std::string& text, float fontSize, glm::vec4 color,
                                Engine::TextAlignment alignment)
{
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

Engine::Icon& UiParts::AddIcon(Engine::SceneObject& object, char32_t codePoint, glm::vec4 color)
{
    auto& icon = object.AddComponent<Engine::Icon>();
    icon.SetCodePoint(codePoint);
    icon.SetColor(color);
    icon.SetRaycastTarget(false);
    return icon;
}

Engine::Image& UiParts::Shadow(Engine::Scene& scene, Engine::SceneObject& parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size, float cornerRadius)
{
    using ScreenValues::SHADOW_BLUR;
    // Grown by half the blur on each side: half dark at the shape's edge.
    Engine::SceneObject& object = Element(scene, parent, "Shadow", anchor, position + glm::vec2(0.0f, -10.0f),
                                          size + glm::vec2(SHADOW_BLUR));
    return AddImage(object, ScreenValues::SHADOW_COLOR,
                    Engine::SpriteStyle::Shadow(cornerRadius + SHADOW_BLUR * 0.5f, SHADOW_BLUR), false);
}

Engine::Button& UiParts::AddButton(Engine::SceneObject& object, glm::vec4 color, const Engine::SpriteStyle& style,
                                   std::optional<Orvane::UIElementTouchType> clickSound)
{
    AddImage(object, color, style, true);
    auto& button = object.AddComponent<Engine::Button>();
    if (clickSound.has_value()) {
        object.AddComponent<ButtonClickSound>().type = *clickSound;
    }
    return button;
}

void UiParts::AnswerBack(Engine::Button& button, int updateOrder)
{
    button.GetSceneObject().AddComponent<BackButton>().SetExecutionOrder(updateOrder);
}

Engine::SceneObject& UiParts::RoundButton(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                                          glm::vec2 anchor, glm::vec2 position,
                                          std::optional<Orvane::UIElementTouchType> clickSound)
{
    Engine::SceneObject& object =
        Element(scene, parent, std::move(name), anchor, position, glm::vec2(ScreenValues::ROUND_BUTTON_SIZE));
    AddButton(object, ScreenValues::CHIP_COLOR, Engine::SpriteStyle::Disc(), clickSound);
    return object;
}

Engine::Icon& UiParts::CenteredIcon(Engine::Scene& scene, Engine::SceneObject& button, std::string name,
                                    char32_t codePoint, glm::vec4 color)
{
    Engine::SceneObject& object = Element(scene, button, std::move(name), CENTER, {0.0f, 0.0f},
                                          glm::vec2(ScreenValues::ROUND_BUTTON_ICON_SIZE));
    return AddIcon(object, codePoint, color);
}

Engine::SceneObject& UiParts::RoundIconButton(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                                              glm::vec2 anchor, glm::vec2 position, char32_t codePoint,
                                              std::optional<Orvane::UIElementTouchType> clickSound)
{
    Engine::SceneObject& object = RoundButton(scene, parent, std::move(name), anchor, position, clickSound);
    CenteredIcon(scene, object, "Icon", codePoint, ScreenValues::TEXT_COLOR);
    return object;
}

SoundToggleButton& UiParts::SoundToggle(Engine::Scene& scene, Engine::SceneObject& parent, glm::vec2 anchor,
                                        glm::vec2 position, std::optional<Orvane::UIElementTouchType> clickSound)
{
    using namespace ScreenValues;
    Engine::SceneObject& object = RoundButton(scene, parent, "SoundToggle", anchor, position, clickSound);
    auto& toggle = object.AddComponent<SoundToggleButton>();
    toggle.imageOn = &CenteredIcon(scene, object, "SoundOn", ICON_VOLUME_UP, TEXT_COLOR);
    toggle.imageOff = &CenteredIcon(scene, object, "SoundOff", ICON_VOLUME_OFF, MUTED_TEXT_COLOR);
    return toggle;
}

UiParts::PanelParts UiParts::Panel(Engine::Scene& scene, Engine::SceneObject& parent, std::string_view kind,
                                   OutsideTap outsideTap)
{
    const std::string name(kind);
    Engine::SceneObject& holder = Stretched(scene, parent, "Panel" + name);
    Engine::SceneObject& content = Stretched(scene, holder, name + "Panel");
    Engine::SceneObject& mask = ScreenCover(scene, content, name + "Mask");
    Engine::Button* coveredButton = nullptr;
    if (outsideTap == OutsideTap::Closes) {
        coveredButton = &AddButton(mask, ScreenValues::PANEL_MASK_COLOR, {}, Orvane::UIElementTouchType::Cancel);
    } else {
        AddImage(mask, ScreenValues::PANEL_MASK_COLOR, {}, true);
    }
    return {holder, content, *mask.GetComponent<Engine::Image>(), coveredButton};
}

} // namespace Glimmet
