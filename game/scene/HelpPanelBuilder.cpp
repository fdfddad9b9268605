#include "game/scene/HelpPanelBuilder.h"

#include "game/scene/CardParts.h"
#include "game/scene/CubeValues.h"
#include "game/scene/FurnitureValues.h"
#include "game/scene/PanelValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/RingFillPictures.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/TouchValues.h"
#include "game/scene/UiParts.h"
#include "game/scene/UpdateOrder.h"
#include "game/ui/HideOnCubeComplete.h"
#include "game/ui/KomaAnimation.h"
#include "game/ui/SlideLoop.h"

#include <cstddef>
#include <string>

namespace Glimmet {

using namespace PanelValues;
using Engine::SpriteStyle;

PanelHelp& HelpPanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "HelpPanelBuilder", "gameScreen");
    const CardParts::CardPanel help = CardParts::Panel(scene, gameScreen, "Help", HELP_CARD_Y, HELP_CARD_SIZE);
    CardParts::Heading(scene, help.card, HELP_CARD_SIZE, HELP_TITLE);

    const std::array<char32_t, HELP_LINES.size()> icons = {0, 0, ICON_ORBIT, ScreenValues::ICON_TIMER, ICON_HINT};
    for (std::size_t row = 0; row < HELP_LINES.size(); ++row) {
        const float y = HELP_FIRST_ROW_Y - static_cast<float>(row) * HELP_ROW_STEP;
        Engine::SceneObject& rowObject = UiParts::Element(scene, help.card, "HelpRow" + std::to_string(row),
                                                          UiParts::CENTER, {0.0f, y},
                                                          {HELP_CARD_SIZE.x, HELP_ROW_STEP});
        Engine::SceneObject& picture = UiParts::Element(scene, rowObject, "Picture", UiParts::CENTER,
                                                        {HELP_PICTURE_X, 0.0f}, glm::vec2(HELP_PICTURE_SIZE));
        UiParts::AddImage(picture, ScreenValues::CHIP_COLOR, SpriteStyle::RoundedRect(36.0f), false);
        if (row == 0) {
            BuildDragPicture(scene, picture);
        } else if (row == 1) {
            BuildHoldPicture(scene, picture);
        } else {
            UiParts::AddIcon(UiParts::Element(scene, picture, "Icon", UiParts::CENTER, {0.0f, 0.0f},
                                              glm::vec2(HELP_PICTURE_SIZE * 0.55f)),
                             icons[row], ScreenValues::TEXT_COLOR);
        }
        CardParts::Paragraph(scene, rowObject, "Text", {HELP_TEXT_X, 0.0f}, HELP_TEXT_SIZE, HELP_LINES[row],
                             CARD_SMALL_FONT_SIZE, ScreenValues::TEXT_COLOR);
    }

    UiParts::AnswerBack(help.close, UpdateOrder::BACK_HELP_PANEL);

    auto& panel = help.parts.AddPanel<PanelHelp>();
    help.parts.holder.AddComponent<HideOnCubeComplete>();
    panel.closeButton = &help.close;
    return panel;
}

void HelpPanelBuilder::BuildDragPicture(Engine::Scene& scene, Engine::SceneObject& picture)
{
    const float step = HELP_TILE_SIZE + HELP_TILE_GAP;
    // A layer's row of stickers, the middle one lit like the band over it.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& tile =
            UiParts::Element(scene, picture, "Tile", UiParts::CENTER, {static_cast<float>(i - 1) * step, 14.0f},
                             glm::vec2(HELP_TILE_SIZE));
        UiParts::AddImage(tile, CubeValues::STICKER_COLORS[static_cast<std::size_t>(i == 1 ? 0 : 4)],
                          SpriteStyle::RoundedRect(10.0f), false);
    }
    Engine::SceneObject& finger = UiParts::Element(scene, picture, "Finger", UiParts::CENTER, {-step, -22.0f},
                                                   glm::vec2(HELP_FINGER_SIZE));
    UiParts::AddIcon(finger, ICON_TOUCH, ScreenValues::ACCENT_COLOR);
    auto& slide = finger.AddComponent<SlideLoop>();
    slide.from = {-step, -22.0f};
    slide.to = {step, -22.0f};
    slide.seconds = HELP_DRAG_SECONDS;
}

void HelpPanelBuilder::BuildHoldPicture(Engine::Scene& scene, Engine::SceneObject& picture)
{
    // The long-press gauge round a finger: its resting ring, and over it the
    // ring filling up in the two seconds a long press takes.
    const float ringSize = HELP_PICTURE_SIZE * 0.72f;
    const float thickness = TouchValues::GAUGE_RING_THICKNESS * 0.7f;
    UiParts::AddImage(UiParts::Element(scene, picture, "RingRest", UiParts::CENTER, {0.0f, 0.0f}, glm::vec2(ringSize)),
                      TouchValues::GAUGE_REST_COLOR, SpriteStyle::Ring(thickness), false);
    Engine::SceneObject& ring =
        UiParts::Element(scene, picture, "Ring", UiParts::CENTER, {0.0f, 0.0f}, glm::vec2(ringSize));
    Engine::Image& image = UiParts::AddImage(ring, TouchValues::GAUGE_FILL_COLOR, {}, false);
    auto& fill = ring.AddComponent<KomaAnimation>();
    fill.imageScreen = &image;
    fill.sprites = RingFillPictures::Add(*Engine::SpriteAtlas::Shared(), FurnitureValues::HOLD_RING_STEPS,
                                         FurnitureValues::HOLD_RING_PICTURE_PIXELS, thickness / ringSize);
    fill.displayTime.assign(fill.sprites.size(), FurnitureValues::HOLD_RING_STEP_SECONDS);
    fill.displayTime.back() = FurnitureValues::HOLD_RING_FULL_SECONDS;
    UiParts::AddIcon(UiParts::Element(scene, picture, "Finger", UiParts::CENTER, {0.0f, 0.0f},
                                      glm::vec2(HELP_FINGER_SIZE)),
                     ICON_TOUCH, ScreenValues::TEXT_COLOR);
}

} // namespace Glimmet
