/*
 * Turns short descriptions of screen elements into scene objects with their components attached.
 * The calls build on one another: Element and Stretched make a child with a RectTransform,
 * AddImage, AddLabel and AddIcon put something visible on an existing object, and the button,
 * toggle and panel functions combine these. The overloads that take records unpack them into the
 * same calls, so both routes give the same result. No state is kept here; the scene holds
 * everything, and creation order matters because later siblings draw over earlier ones.
 */
#include "game/scene/UiParts.h"

#include "game/audio/ButtonClickSound.h"
#include "game/framework/IPhoneXDetector.h"
#include "game/scene/NamedObject.h"
#include "game/scene/ScreenValues.h"
#include "game/ui/BackButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/uirender/SpriteAtlas.h"

#include <utility>

namespace Glimmet {

// Sizes passed to the other functions are in units of this reference resolution, not in screen
// pixels, because the scaler set up here converts them.
Engine::SceneObject& UiParts::CanvasRoot(Engine::Scene& scene, const char* name)
{
    Engine::SceneObject& root = NamedObject(scene, name);
    root.AddComponent<Engine::Canvas>();
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetReferenceResolution(ScreenValues::REFERENCE_RESOLUTION);
    scaler.SetMatchWidthOrHeight(ScreenValues::MATCH_WIDTH_OR_HEIGHT);
    return root;
}

Engine::SceneObject& UiParts::Element(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                      const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size)
{
    // Packs the arguments into a Place so that the layout rules live in one overload.
    return Element(scene, parent, Place{name, anchor, position, size});
}

Engine::SceneObject& UiParts::Element(Engine::Scene& scene, Engine::SceneObject& parent, const Place& place)
{
    Engine::SceneObject& object = NamedObject(scene, place.name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // With both anchors on one point the parent's size has no influence, so the size delta is the
    // element's full size; the centre pivot makes the position that of its middle. A size of 100
    // by 40 at position (0, -50) from TOP spans 30 to 70 units below the parent's top edge.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(CENTER);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
    return object;
}

Engine::Image& UiParts::ImageElement(Engine::Scene& scene, Engine::SceneObject& parent, const ImagePart& part)
{
    // The element is created first, since AddImage expects an object that already has its place;
    // labels and icons follow the same pattern.
    return AddImage(Element(scene, parent, part.place), part.color, part.style, part.raycastTarget);
}

Engine::Text& UiParts::LabelElement(Engine::Scene& scene, Engine::SceneObject& parent, const LabelPart& part)
{
    return AddLabel(Element(scene, parent, part.place), part.text, part.fontSize, part.color, part.alignment);
}

Engine::Icon& UiParts::IconElement(Engine::Scene& scene, Engine::SceneObject& parent, const IconPart& part)
{
    return AddIcon(Element(scene, parent, part.place), part.codePoint, part.color);
}

Engine::SceneObject& UiParts::Stretched(Engine::Scene& scene, Engine::SceneObject& parent, const char* name)
{
    Engine::SceneObject& object = NamedObject(scene, name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero keeps the child equal to the parent even when the parent is resized later.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

Engine::SceneObject& UiParts::ScreenCover(Engine::Scene& scene, Engine::SceneObject& parent, const char* name)
{
    Engine::SceneObject& object = Stretched(scene, parent, name);
    auto* rect = object.GetComponent<Engine::RectTransform>();
    // The insets are negated to push the lower and upper corners outward by as much as
    // IPhoneXDetector pulls the root inward. Stretched has set both offsets to zero, so these
    // values replace nothing else.
    rect->SetOffsetMin(-Orvane::IPhoneXDetector::BOTTOM_INSET);
    rect->SetOffsetMax(-Orvane::IPhoneXDetector::TOP_INSET);
    return object;
}

Engine::Image& UiParts::AddImage(Engine::SceneObject& object, const glm::vec4& color, const Engine::SpriteStyle& style,
                                 bool raycastTarget)
{
    auto& image = object.AddComponent<Engine::Image>();
    // The sprite comes from the shared atlas by its style, while the colour is set on the image,
    // so one shape can appear in different colours.
    image.SetSprite(Engine::SpriteAtlas::Shared()->Add(style));
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Engine::Text& UiParts::AddLabel(Engine::SceneObject& object, std::string_view text, float fontSize,
                                const glm::vec4& color, Engine::TextAlignment alignment)
{
    auto& label = object.AddComponent<Engine::Text>();
    // The view is copied into a string, so the caller's text need not outlive this call.
    label.SetText(std::string(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Without wrapping, a text wider than its element stays on one line, so the element's size
    // must be chosen with the longest text in mind.
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

Engine::Icon& UiParts::AddIcon(Engine::SceneObject& object, char32_t codePoint, const glm::vec4& color)
{
    auto& icon = object.AddComponent<Engine::Icon>();
    icon.SetCodePoint(codePoint);
    icon.SetColor(color);
    icon.SetRaycastTarget(false);
    return icon;
}

Engine::Image& UiParts::Shadow(Engine::Scene& scene, Engine::SceneObject& parent, const glm::vec2& anchor,
                               const glm::vec2& position, const glm::vec2& size, float cornerRadius)
{
    using ScreenValues::SHADOW_BLUR;
    // Grown by half the blur on each side: half dark at the shape's edge.
    Engine::SceneObject& object = Element(scene, parent, "Shadow", anchor, position + glm::vec2(0.0f, -10.0f),
                                          size + glm::vec2(SHADOW_BLUR));
    // The corner radius grows by the same half blur as each side, which keeps the corners
    // concentric with the shape's. With a blur of 20, for example, a 100 by 50 shape of radius 8
    // would get a 120 by 70 shadow of radius 18, its centre 10 units lower.
    return AddImage(object, ScreenValues::SHADOW_COLOR,
                    Engine::SpriteStyle::Shadow(cornerRadius + SHADOW_BLUR * 0.5f, SHADOW_BLUR), false);
}

Engine::Button& UiParts::AddButton(Engine::SceneObject& object, const glm::vec4& color,
                                   const Engine::SpriteStyle& style,
                                   std::optional<Orvane::UIElementTouchType> clickSound)
{
    // The image must take touches, unlike the decorative ones, because it is the area that makes
    // the button clickable.
    AddImage(object, color, style, true);
    auto& button = object.AddComponent<Engine::Button>();
    // An empty option adds no sound component at all, so a button whose own component requests a
    // sound does not request two.
    if (clickSound.has_value()) {
        object.AddComponent<ButtonClickSound>().type = *clickSound;
    }
    return button;
}

void UiParts::AnswerBack(Engine::Button& button, int updateOrder)
{
    // BackButton goes on the button's own object. Call this once per button, since each call adds
    // a component.
    button.GetSceneObject().AddComponent<BackButton>().SetExecutionOrder(updateOrder);
}

Engine::SceneObject& UiParts::RoundButton(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                          const glm::vec2& anchor, const glm::vec2& position,
                                          std::optional<Orvane::UIElementTouchType> clickSound)
{
    // One size serves as both width and height, so the disc stays a circle.
    Engine::SceneObject& object =
        Element(scene, parent, name, anchor, position, glm::vec2(ScreenValues::ROUND_BUTTON_SIZE));
    AddButton(object, ScreenValues::CHIP_COLOR, Engine::SpriteStyle::Disc(), clickSound);
    return object;
}

Engine::Icon& UiParts::CenteredIcon(Engine::Scene& scene, Engine::SceneObject& button, const char* name,
                                    char32_t codePoint, const glm::vec4& color)
{
    // The icon is a child of the button rather than a component on it, so it has its own size and
    // draws over the disc.
    Engine::SceneObject& object = Element(scene, button, name, CENTER, {0.0f, 0.0f},
                                          glm::vec2(ScreenValues::ROUND_BUTTON_ICON_SIZE));
    return AddIcon(object, codePoint, color);
}

Engine::SceneObject& UiParts::RoundIconButton(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                              const glm::vec2& anchor, const glm::vec2& position, char32_t codePoint,
                                              std::optional<Orvane::UIElementTouchType> clickSound)
{
    Engine::SceneObject& object = RoundButton(scene, parent, name, anchor, position, clickSound);
    CenteredIcon(scene, object, "Icon", codePoint, ScreenValues::TEXT_COLOR);
    return object;
}

Engine::Button& UiParts::RoundIconButton(Engine::Scene& scene, Engine::SceneObject& parent,
                                         const RoundIconButtonPart& part)
{
    Engine::SceneObject& object =
        RoundIconButton(scene, parent, part.name, part.anchor, part.position, part.codePoint, part.clickSound);
    // The dereference relies on RoundButton going through AddButton, which puts a Button on the
    // object whatever the click sound.
    return *object.GetComponent<Engine::Button>();
}

SoundToggleButton& UiParts::SoundToggle(Engine::Scene& scene, Engine::SceneObject& parent, const glm::vec2& anchor,
                                        const glm::vec2& position, std::optional<Orvane::UIElementTouchType> clickSound)
{
    using namespace ScreenValues;
    Engine::SceneObject& object = RoundButton(scene, parent, "SoundToggle", anchor, position, clickSound);
    auto& toggle = object.AddComponent<SoundToggleButton>();
    // Both icons sit on the same spot and neither is hidden here; the toggle receives pointers to
    // them and needs both.
    toggle.imageOn = &CenteredIcon(scene, object, "SoundOn", ICON_VOLUME_UP, TEXT_COLOR);
    toggle.imageOff = &CenteredIcon(scene, object, "SoundOff", ICON_VOLUME_OFF, MUTED_TEXT_COLOR);
    return toggle;
}

// Nests mask in content and content in holder. The panel component sits on the holder, outside the
// content, so hiding the content does not deactivate the component that has to show it again.
UiParts::PanelParts UiParts::Panel(Engine::Scene& scene, Engine::SceneObject& parent, const char* kind,
                                   OutsideTap outsideTap)
{
    Engine::SceneObject& holder = Stretched(scene, parent, ComposedName("Panel", kind));
    Engine::SceneObject& content = Stretched(scene, holder, ComposedName(kind, "Panel"));
    // Created before the caller adds anything to content, so it stays beneath the panel's
    // elements, and as a child of content it appears and disappears with them.
    Engine::SceneObject& mask = ScreenCover(scene, content, ComposedName(kind, "Mask"));
    Engine::Button* coveredButton = nullptr;
    // Both branches give the mask the same colour and make it take touches; they differ in whether
    // a tap can also click it.
    if (outsideTap == OutsideTap::Closes) {
        coveredButton = &AddButton(mask, ScreenValues::PANEL_MASK_COLOR, {}, Orvane::UIElementTouchType::Cancel);
    } else {
        AddImage(mask, ScreenValues::PANEL_MASK_COLOR, {}, true);
    }
    // The image is present in either case, because AddButton adds one too. PanelParts holds
    // references, so it is valid only while these objects exist.
    return {holder, content, *mask.GetComponent<Engine::Image>(), coveredButton};
}

} // namespace Glimmet
