#pragma once

#include "game/flow/SoundToggleButton.h"
#include "game/framework/events/UIElementTouchType.h"
#include "game/ui/PanelBase.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/uirender/Icon.h"
#include "engine/uirender/SpriteStyle.h"

#include <glm/glm.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

// The building blocks the screen builders share: canvases, UI elements
// placed by an anchor point of their parent, the images, labels, icons and
// buttons on them, drawn with the shared sprite atlas, and the parts every
// overlay panel is made of. Labels and icons never take touches; images
// take them only where asked, so a screen blocks the finger only where it
// means to.
class UiParts {
public:
    // Anchor points of a parent rectangle.
    static constexpr glm::vec2 TOP{0.5f, 1.0f};
    static constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
    static constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
    static constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
    static constexpr glm::vec2 CENTER{0.5f, 0.5f};

    UiParts() = delete;

    // UI elements described as data, so a builder lays out its fixed
    // elements in a table of constant records and one call builds each.
    // Where an element sits: its centre at position from the anchor point
    // of its parent, at that size.
    struct Place {
        const char* name;
        glm::vec2 anchor;
        glm::vec2 position;
        glm::vec2 size;
    };
    // An element showing an image (AddImage).
    struct ImagePart {
        Place place;
        glm::vec4 color;
        Engine::SpriteStyle style;
        bool raycastTarget = false;
    };
    // An element showing a label (AddLabel).
    struct LabelPart {
        Place place;
        const char* text;
        float fontSize;
        glm::vec4 color;
        Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter;
    };
    // An element showing an icon (AddIcon).
    struct IconPart {
        Place place;
        char32_t codePoint;
        glm::vec4 color;
    };
    // A round button with an icon in the middle (RoundIconButton).
    struct RoundIconButtonPart {
        const char* name;
        glm::vec2 anchor;
        glm::vec2 position;
        char32_t codePoint;
        std::optional<Orvane::UIElementTouchType> clickSound;
    };
    // The sprite styles of the records, as constants (SpriteStyle's own
    // factories are not constant expressions).
    static constexpr Engine::SpriteStyle Rounded(float radius) { return {radius}; }
    static constexpr Engine::SpriteStyle DISC{Engine::SpriteStyle::Full};

    // A root object with a Canvas and its CanvasScaler: laid out for
    // ScreenValues::REFERENCE_RESOLUTION, matched as
    // ScreenValues::MATCH_WIDTH_OR_HEIGHT. Every canvas of the scene is one.
    static Engine::SceneObject& CanvasRoot(Engine::Scene& scene, const char* name);

    // A child of parent whose centre sits at position from the anchor point.
    static Engine::SceneObject& Element(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                        const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
    static Engine::SceneObject& Element(Engine::Scene& scene, Engine::SceneObject& parent, const Place& place);
    // The element of a record with its image, label or icon; each returns
    // that component (its object is the element).
    static Engine::Image& ImageElement(Engine::Scene& scene, Engine::SceneObject& parent, const ImagePart& part);
    static Engine::Text& LabelElement(Engine::Scene& scene, Engine::SceneObject& parent, const LabelPart& part);
    static Engine::Icon& IconElement(Engine::Scene& scene, Engine::SceneObject& parent, const IconPart& part);
    // A child of parent stretched over it.
    static Engine::SceneObject& Stretched(Engine::Scene& scene, Engine::SceneObject& parent, const char* name);
    // A child of parent stretched over it and past its top and bottom by
    // the UI root's inset on tall screens (IPhoneXDetector), so a mask under
    // the root still covers the whole screen there; elsewhere the extra
    // lies off the screen.
    static Engine::SceneObject& ScreenCover(Engine::Scene& scene, Engine::SceneObject& parent, const char* name);

    static Engine::Image& AddImage(Engine::SceneObject& object, const glm::vec4& color,
                                   const Engine::SpriteStyle& style, bool raycastTarget);
    static Engine::Text& AddLabel(Engine::SceneObject& object, std::string_view text, float fontSize,
                                  const glm::vec4& color,
                                  Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);
    static Engine::Icon& AddIcon(Engine::SceneObject& object, char32_t codePoint, const glm::vec4& color);

    // A soft shadow for a shape of that size and corner radius at that
    // place, made a little larger and lower; built before the shape, so it
    // draws beneath it.
    static Engine::Image& Shadow(Engine::Scene& scene, Engine::SceneObject& parent, const glm::vec2& anchor,
                                 const glm::vec2& position, const glm::vec2& size, float cornerRadius);

    // A button: a shape that takes touches, carrying the Button (so the
    // renderer darkens it while pressed). Given a touch type, it also
    // carries a ButtonClickSound of that type, so each click requests the
    // UI sound; leave it out where the button's own component requests one.
    static Engine::Button& AddButton(Engine::SceneObject& object, const glm::vec4& color,
                                     const Engine::SpriteStyle& style,
                                     std::optional<Orvane::UIElementTouchType> clickSound = std::nullopt);
    // Makes the back request press this button while it is shown, in that
    // update order (UpdateOrder's BACK_ values: the topmost first).
    static void AnswerBack(Engine::Button& button, int updateOrder);
    // A round button with an icon in the middle; returns its object.
    static Engine::SceneObject& RoundIconButton(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                                const glm::vec2& anchor, const glm::vec2& position, char32_t codePoint,
                                                std::optional<Orvane::UIElementTouchType> clickSound = std::nullopt);
    // The same from a record; returns its Button.
    static Engine::Button& RoundIconButton(Engine::Scene& scene, Engine::SceneObject& parent,
                                           const RoundIconButtonPart& part);
    // The sound toggle, a round button named "SoundToggle" carrying
    // SoundToggleButton with its icons SoundOn and SoundOff; the title
    // screen and the pause panel each have one.
    static SoundToggleButton& SoundToggle(Engine::Scene& scene, Engine::SceneObject& parent, const glm::vec2& anchor,
                                          const glm::vec2& position,
                                          std::optional<Orvane::UIElementTouchType> clickSound = std::nullopt);

    // What a tap on a panel's mask, beside the panel, does.
    enum class OutsideTap {
        // Nothing: the mask only takes the touch.
        Blocked,
        // The mask is also the covered button (PanelBase::coveredButton),
        // which the panel wires to its close action; its click requests
        // the Cancel sound.
        Closes,
    };

    // The parts of an overlay panel, as Panel builds them. The builder adds
    // the panel's own elements to content, after the mask, so they draw
    // over it and take the touches on them first, and then the panel
    // component with AddPanel.
    struct PanelParts {
        // Stretched, stays active: carries the panel component.
        Engine::SceneObject& holder;
        // The panel's content (PanelBase::target), stretched over holder.
        Engine::SceneObject& content;
        // Full screen, the first child of content: dims what lies beneath
        // (ScreenValues::PANEL_MASK_COLOR) and takes every touch.
        Engine::Image& mask;
        // On the mask's object, for OutsideTap::Closes; nullptr otherwise.
        Engine::Button* coveredButton;

        // Adds the panel component to holder, given its content and its
        // covered button (empty without one).
        template <std::derived_from<PanelBase> Panel>
        Panel& AddPanel() const
        {
            auto& panel = holder.AddComponent<Panel>();
            panel.target = &content;
            panel.coveredButton = coveredButton;
            return panel;
        }
    };

    // An overlay panel's parts under parent, named after the panel's kind:
    // for "Complete", the holder "PanelComplete", the content
    // "CompletePanel" and the mask "CompleteMask".
    static PanelParts Panel(Engine::Scene& scene, Engine::SceneObject& parent, const char* kind,
                            OutsideTap outsideTap);

private:
    // A round chip-coloured button without its icon.
    static Engine::SceneObject& RoundButton(Engine::Scene& scene, Engine::SceneObject& parent, const char* name,
                                            const glm::vec2& anchor, const glm::vec2& position,
                                            std::optional<Orvane::UIElementTouchType> clickSound);
    static Engine::Icon& CenteredIcon(Engine::Scene& scene, Engine::SceneObject& button, const char* name,
                                      char32_t codePoint, const glm::vec4& color);
};

} // namespace Glimmet
