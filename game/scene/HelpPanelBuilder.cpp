/*
 * Builds the panel that explains how to play, as a card with one row per entry of HELP_LINES.
 * Build makes the card, gives each row a picture and a paragraph, and then connects the close
 * button and the panel component. The first two rows get small looping animations from the private
 * steps, a finger sliding over stickers and a ring filling up; the others get a plain icon. The
 * animations run on components that are given their pictures, positions and times here.
 */
#include "game/scene/HelpPanelBuilder.h"

#include "game/scene/CardParts.h"
#include "game/scene/CubeValues.h"
#include "game/scene/FurnitureValues.h"
#include "game/scene/NamedObject.h"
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

#include <array>
#include <cstddef>

namespace Glimmet {

using namespace PanelValues;
using ScreenValues::ACCENT_COLOR;
using ScreenValues::CHIP_COLOR;
using ScreenValues::TEXT_COLOR;
constexpr glm::vec2 CENTER = UiParts::CENTER;

namespace {

// A row: the picture at its left, the text beside it.
constexpr UiParts::ImagePart ROW_PICTURE{
    {"Picture", CENTER, {HELP_PICTURE_X, 0.0f}, glm::vec2(HELP_PICTURE_SIZE)}, CHIP_COLOR, UiParts::Rounded(36.0f)};
// The rows after the two gestures show an icon, by row.
constexpr std::array<char32_t, HELP_LINES.size()> ROW_ICONS = {0, 0, ICON_ORBIT, ScreenValues::ICON_TIMER, ICON_HINT};
// A little over half the picture's size, which leaves a margin of the chip colour around the icon.
constexpr UiParts::Place ROW_ICON{"Icon", CENTER, {0.0f, 0.0f}, glm::vec2(HELP_PICTURE_SIZE * 0.55f)};

// The drag: a layer's row of three stickers, the middle one lit like the
// band over it, and a finger sliding across them.
constexpr float DRAG_STEP = HELP_TILE_SIZE + HELP_TILE_GAP;
// The finger travels between the centres of the outer stickers. With stickers of 50 and a gap of
// 10 the step is 60, so it goes from -60 to 60, 36 units below the sticker centres at y 14.
constexpr glm::vec2 FINGER_FROM{-DRAG_STEP, -22.0f};
constexpr glm::vec2 FINGER_TO{DRAG_STEP, -22.0f};
constexpr UiParts::IconPart DRAG_FINGER{
    {"Finger", CENTER, FINGER_FROM, glm::vec2(HELP_FINGER_SIZE)}, ICON_TOUCH, ACCENT_COLOR};

// The long press: the gauge round a finger, its resting ring and over it
// the ring filling up in the two seconds a long press takes.
constexpr float RING_SIZE = HELP_PICTURE_SIZE * 0.72f;
// The real gauge's thickness scaled down for the small picture. Both rings use this value, so the
// filling ring covers the resting one exactly.
constexpr float RING_THICKNESS = TouchValues::GAUGE_RING_THICKNESS * 0.7f;
constexpr UiParts::ImagePart RING_REST{{"RingRest", CENTER, {0.0f, 0.0f}, glm::vec2(RING_SIZE)},
                                       TouchValues::GAUGE_REST_COLOR,
                                       {Engine::SpriteStyle::Full, RING_THICKNESS}};
// The style is left at its default because KomaAnimation supplies the pictures for this image.
constexpr UiParts::ImagePart RING_FILL{
    {"Ring", CENTER, {0.0f, 0.0f}, glm::vec2(RING_SIZE)}, TouchValues::GAUGE_FILL_COLOR, {}};
constexpr UiParts::IconPart HOLD_FINGER{
    {"Finger", CENTER, {0.0f, 0.0f}, glm::vec2(HELP_FINGER_SIZE)}, ICON_TOUCH, TEXT_COLOR};

} // namespace

PanelHelp& HelpPanelBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& gameScreen = RequiredPart(built.gameScreen, "HelpPanelBuilder", "gameScreen");
    const CardParts::CardPanel help = CardParts::Panel(scene, gameScreen, "Help", HELP_CARD_Y, HELP_CARD_SIZE);
    CardParts::Heading(scene, help.card, HELP_CARD_SIZE, HELP_TITLE);

    for (std::size_t row = 0; row < HELP_LINES.size(); ++row) {
        // Rows go downwards, so y falls by one step per row: row 0 is at HELP_FIRST_ROW_Y and row
        // 3 is three steps below it.
        const float y = HELP_FIRST_ROW_Y - static_cast<float>(row) * HELP_ROW_STEP;
        Engine::SceneObject& rowObject =
            UiParts::Element(scene, help.card, ComposedName("HelpRow", static_cast<int>(row)), CENTER,
                             {0.0f, y}, {HELP_CARD_SIZE.x, HELP_ROW_STEP});
        Engine::SceneObject& picture = UiParts::ImageElement(scene, rowObject, ROW_PICTURE).GetSceneObject();
        // Rows are matched to their pictures by index alone, so reordering HELP_LINES means
        // changing these cases and ROW_ICONS too.
        if (row == 0) {
            BuildDragPicture(scene, picture);
        } else if (row == 1) {
            BuildHoldPicture(scene, picture);
        } else {
            // The zeros in ROW_ICONS for rows 0 and 1 never get here. A sixth help line would
            // still compile but find a zero icon, since the array takes its size from HELP_LINES
            // and fills missing entries with 0.
            UiParts::AddIcon(UiParts::Element(scene, picture, ROW_ICON), ROW_ICONS[row], TEXT_COLOR);
        }
        CardParts::Paragraph(scene, rowObject, "Text", {HELP_TEXT_X, 0.0f}, HELP_TEXT_SIZE, HELP_LINES[row],
                             CARD_SMALL_FONT_SIZE, TEXT_COLOR);
    }

    // Ties the back request to the close button, at this panel's own place in the back order,
    // apart from the game screen's pause button.
    UiParts::AnswerBack(help.close, UpdateOrder::BACK_HELP_PANEL);

    auto& panel = help.parts.AddPanel<PanelHelp>();
    // Goes on the holder, which stays active, and not on the content, which is hidden until help
    // is opened.
    help.parts.holder.AddComponent<HideOnCubeComplete>();
    panel.closeButton = &help.close;
    return panel;
}

void HelpPanelBuilder::BuildDragPicture(Engine::Scene& scene, Engine::SceneObject& picture)
{
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the row: i = 0, 1, 2 gives x = -DRAG_STEP, 0 and DRAG_STEP.
        Engine::SceneObject& tile = UiParts::Element(scene, picture, "Tile", CENTER,
                                                     {static_cast<float>(i - 1) * DRAG_STEP, 14.0f},
                                                     glm::vec2(HELP_TILE_SIZE));
        // The middle sticker takes colour 0 and its two neighbours colour 4, so the middle one
        // stands out.
        UiParts::AddImage(tile, CubeValues::STICKER_COLORS[static_cast<std::size_t>(i == 1 ? 0 : 4)],
                          UiParts::Rounded(10.0f), false);
    }
    // Created after the stickers so that it is drawn over them. It starts at FINGER_FROM, the same
    // point the slide starts from, so there is no jump at the beginning.
    Engine::SceneObject& finger = UiParts::IconElement(scene, picture, DRAG_FINGER).GetSceneObject();
    auto& slide = finger.AddComponent<SlideLoop>();
    slide.from = FINGER_FROM;
    slide.to = FINGER_TO;
    slide.seconds = HELP_DRAG_SECONDS;
}

void HelpPanelBuilder::BuildHoldPicture(Engine::Scene& scene, Engine::SceneObject& picture)
{
    UiParts::ImageElement(scene, picture, RING_REST);
    Engine::Image& image = UiParts::ImageElement(scene, picture, RING_FILL);
    auto& fill = image.GetSceneObject().AddComponent<KomaAnimation>();
    fill.imageScreen = &image;
    // The thickness is passed as a share of the ring's size because the pictures are drawn in
    // their own pixel size. A ring of 100 with a thickness of 7 gives 0.07, which keeps the
    // proportion at any resolution.
    fill.sprites = RingFillPictures::Add(*Engine::SpriteAtlas::Shared(), FurnitureValues::HOLD_RING_STEPS,
                                         FurnitureValues::HOLD_RING_PICTURE_PIXELS, RING_THICKNESS / RING_SIZE);
    // One time per picture, with the last then replaced so that the full ring has its own
    // duration: four pictures get step, step, step, full. There must be at least one picture,
    // since back() needs a non-empty list.
    fill.displayTime.assign(fill.sprites.size(), FurnitureValues::HOLD_RING_STEP_SECONDS);
    fill.displayTime.back() = FurnitureValues::HOLD_RING_FULL_SECONDS;
    UiParts::IconElement(scene, picture, HOLD_FINGER);
}

} // namespace Glimmet
