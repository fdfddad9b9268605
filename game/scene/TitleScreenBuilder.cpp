#include "game/scene/TitleScreenBuilder.h"

#include "game/flow/CounterText.h"
#include "game/flow/CubeRadioButton.h"
#include "game/flow/CubeRadioGroup.h"
#include "game/flow/DataManager.h"
#include "game/scene/CubeValues.h"
#include "game/scene/RequiredPart.h"
#include "game/scene/ScreenValues.h"
#include "game/scene/UiParts.h"

#include "engine/ui/Slider.h"

#include <cstddef>

namespace Glimmet {

using namespace ScreenValues;
using Engine::SpriteStyle;

std::string TitleScreenBuilder::SizeButtonName(CubeType type)
{
    return "SizeButton" + std::to_string(static_cast<int>(type) + 2);
}

TitleScreenBuilder::Built TitleScreenBuilder::Build(Engine::Scene& scene, const GameSceneObjects& built)
{
    Engine::SceneObject& uiRoot = RequiredPart(built.uiRoot, "TitleScreenBuilder", "uiRoot");
    Engine::SceneObject& root = UiParts::Stretched(scene, uiRoot, ROOT_NAME);
    BuildHeader(scene, root);
    SoundToggleButton& soundToggle = UiParts::SoundToggle(scene, root, UiParts::TOP_RIGHT, SOUND_TOGGLE_POSITION);
    BuildSizeButtons(scene, root);
    ShuffleCountSelector& shuffle = BuildShuffle(scene, root);
    Engine::Button& start = BuildStartButton(scene, root);
    return {&root, &soundToggle, &shuffle, &start};
}

void TitleScreenBuilder::BuildHeader(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject& name =
        UiParts::Element(scene, root, "GameName", UiParts::TOP, GAME_NAME_POSITION, GAME_NAME_SIZE);
    UiParts::AddLabel(name, GAME_NAME, GAME_NAME_FONT_SIZE, TEXT_COLOR);

    // The six sticker colours in a row, centred under the name.
    const auto count = static_cast<float>(CubeValues::STICKER_COLORS.size());
    const float step = NAME_TILE_SIZE + NAME_TILE_GAP;
    Engine::SceneObject& tiles = UiParts::Element(scene, root, "NameTiles", UiParts::TOP, {0.0f, NAME_TILES_Y},
                                                  {count * step - NAME_TILE_GAP, NAME_TILE_SIZE});
    for (std::size_t i = 0; i < CubeValues::STICKER_COLORS.size(); ++i) {
        const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * step;
        Engine::SceneObject& tile =
            UiParts::Element(scene, tiles, "Tile", UiParts::CENTER, {x, 0.0f}, glm::vec2(NAME_TILE_SIZE));
        UiParts::AddImage(tile, CubeValues::STICKER_COLORS[i], SpriteStyle::RoundedRect(NAME_TILE_CORNER_RADIUS),
                          false);
    }
}

void TitleScreenBuilder::BuildSizeButtons(Engine::Scene& scene, Engine::SceneObject& root)
{
    const float step = SIZE_BUTTON_SIZE.x + SIZE_BUTTON_GAP;
    Engine::SceneObject& row = UiParts::Element(scene, root, "SizeButtons", UiParts::TOP, {0.0f, SIZE_BUTTONS_Y},
                                                {3.0f * step - SIZE_BUTTON_GAP, SIZE_BUTTON_SIZE.y});
    auto& group = row.AddComponent<CubeRadioGroup>();
    for (std::size_t i = 0; i < group.cubeRadioButtons.size(); ++i) {
        const auto type = static_cast<CubeType>(i);
        const float x = (static_cast<float>(i) - 1.0f) * step;
        Engine::SceneObject& object =
            UiParts::Element(scene, row, SizeButtonName(type), UiParts::CENTER, {x, 0.0f}, SIZE_BUTTON_SIZE);
        UiParts::AddButton(object, CHIP_COLOR, SpriteStyle::RoundedRect(BUTTON_CORNER_RADIUS));
        Engine::SceneObject& mark = UiParts::Stretched(scene, object, "Selected");
        SpriteStyle ring = SpriteStyle::RoundedRect(BUTTON_CORNER_RADIUS);
        ring.ringThickness = SELECTED_RING_THICKNESS;
        auto& markImage = UiParts::AddImage(mark, ACCENT_COLOR, ring, false);
        UiParts::AddLabel(UiParts::Stretched(scene, object, "Label"), CUBE_SIZE_TEXTS[i], SIZE_BUTTON_FONT_SIZE,
                          TEXT_COLOR);
        auto& radio = object.AddComponent<CubeRadioButton>();
        radio.imageOn = &markImage;
        group.cubeRadioButtons[i] = &radio;
    }
}

ShuffleCountSelector& TitleScreenBuilder::BuildShuffle(Engine::Scene& scene, Engine::SceneObject& root)
{
    const float width = 2.0f * SHUFFLE_ROW_HALF_WIDTH;
    Engine::SceneObject& shuffle = UiParts::Element(scene, root, "Shuffle", UiParts::BOTTOM,
                                                    {0.0f, (SHUFFLE_ROW_Y + SHUFFLE_HEADER_Y) * 0.5f},
                                                    {width, SHUFFLE_HEADER_Y - SHUFFLE_ROW_Y + STEP_BUTTON_SIZE});
    const float headerY = (SHUFFLE_HEADER_Y - SHUFFLE_ROW_Y) * 0.5f;
    const float rowY = -headerY;
    auto& selector = shuffle.AddComponent<ShuffleCountSelector>();

    UiParts::AddLabel(UiParts::Element(scene, shuffle, "ShuffleCaption", UiParts::CENTER, {0.0f, headerY},
                                       {width, SHUFFLE_LABEL_HEIGHT}),
                      SHUFFLE_CAPTION, SHUFFLE_CAPTION_FONT_SIZE, MUTED_TEXT_COLOR, Engine::TextAlignment::MiddleLeft);
    selector.labelShuffleCount = &UiParts::AddLabel(
        UiParts::Element(scene, shuffle, "ShuffleCount", UiParts::CENTER, {0.0f, headerY},
                         {width, SHUFFLE_LABEL_HEIGHT}),
        CounterText::ShuffleCount(DataManager::SHUFFLE_COUNT_INIT), SHUFFLE_VALUE_FONT_SIZE, TEXT_COLOR,
        Engine::TextAlignment::MiddleRight);

    const float buttonX = SHUFFLE_ROW_HALF_WIDTH - STEP_BUTTON_SIZE * 0.5f;
    const auto stepButton = [&](const char* name, float x, char32_t icon) -> Engine::Button& {
        Engine::SceneObject& object =
            UiParts::Element(scene, shuffle, name, UiParts::CENTER, {x, rowY}, glm::vec2(STEP_BUTTON_SIZE));
        auto& button = UiParts::AddButton(object, CHIP_COLOR, SpriteStyle::Disc());
        UiParts::AddIcon(UiParts::Element(scene, object, "Icon", UiParts::CENTER, {0.0f, 0.0f},
                                          glm::vec2(ROUND_BUTTON_ICON_SIZE)),
                         icon, TEXT_COLOR);
        return button;
    };
    selector.decShuffleCountButton = &stepButton("ShuffleDecrement", -buttonX, ICON_REMOVE);

    // The slider: its rectangle is the track's length and takes the touch
    // (an invisible image); the fill and the handle follow the value.
    Engine::SceneObject& sliderObject = UiParts::Element(scene, shuffle, "ShuffleSlider", UiParts::CENTER,
                                                         {0.0f, rowY}, {SLIDER_WIDTH, SLIDER_HEIGHT});
    UiParts::AddImage(sliderObject, {0.0f, 0.0f, 0.0f, 0.0f}, {}, true);
    UiParts::AddImage(UiParts::Element(scene, sliderObject, "Track", UiParts::CENTER, {0.0f, 0.0f},
                                       {SLIDER_WIDTH, SLIDER_TRACK_HEIGHT}),
                      SLIDER_TRACK_COLOR, SpriteStyle::Disc(), false);
    Engine::SceneObject& fill = scene.CreateObject("Fill", &sliderObject);
    auto& fillRect = fill.AddComponent<Engine::RectTransform>();
    fillRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    fillRect.SetSizeDelta({0.0f, SLIDER_TRACK_HEIGHT});
    UiParts::AddImage(fill, ACCENT_COLOR, SpriteStyle::Disc(), false);
    Engine::SceneObject& handle = UiParts::Element(scene, sliderObject, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f},
                                                   glm::vec2(SLIDER_HANDLE_SIZE));
    UiParts::Shadow(scene, handle, UiParts::CENTER, {0.0f, 0.0f}, glm::vec2(SLIDER_HANDLE_SIZE),
                    SLIDER_HANDLE_SIZE * 0.5f);
    UiParts::AddImage(UiParts::Element(scene, handle, "Knob", UiParts::CENTER, {0.0f, 0.0f},
                                       glm::vec2(SLIDER_HANDLE_SIZE)),
                      TEXT_COLOR, SpriteStyle::Disc(), true);
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    slider.SetMinValue(SLIDER_MIN);
    slider.SetMaxValue(SLIDER_MAX);
    slider.SetWholeNumbers(false);
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(handle.GetComponent<Engine::RectTransform>());
    slider.SetValue(static_cast<float>(DataManager::SHUFFLE_COUNT_INIT));
    selector.sliderShuffleCount = &slider;

    selector.incShuffleCountButton = &stepButton("ShuffleIncrement", buttonX, ICON_ADD);
    return selector;
}

Engine::Button& TitleScreenBuilder::BuildStartButton(Engine::Scene& scene, Engine::SceneObject& root)
{
    UiParts::Shadow(scene, root, UiParts::BOTTOM, START_BUTTON_POSITION, START_BUTTON_SIZE, START_BUTTON_SIZE.y * 0.5f);
    Engine::SceneObject& object =
        UiParts::Element(scene, root, "StartButton", UiParts::BOTTOM, START_BUTTON_POSITION, START_BUTTON_SIZE);
    auto& button = UiParts::AddButton(object, ACCENT_COLOR, SpriteStyle::Disc());
    UiParts::AddIcon(UiParts::Element(scene, object, "Icon", UiParts::CENTER, {-112.0f, 0.0f},
                                      glm::vec2(START_ICON_SIZE)),
                     ICON_PLAY, ON_ACCENT_COLOR);
    UiParts::AddLabel(UiParts::Element(scene, object, "Label", UiParts::CENTER, {36.0f, 0.0f},
                                       {320.0f, START_BUTTON_SIZE.y}),
                      START_TEXT, START_FONT_SIZE, ON_ACCENT_COLOR);
    return button;
}

} // namespace Glimmet
