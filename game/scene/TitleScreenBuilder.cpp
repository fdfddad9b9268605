#include "game/scene/TitleScreenBuilder.h"

#include "game/flow/CounterText.h"
#include "game/flow/CubeRadioButton.h"
#include "game/flow/CubeRadioGroup.h"
#include "game/flow/DataManager.h"
#include "game/scene/CubeValues.h"
#include "game/scene/NamedObject.h"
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

namespace {

constexpr glm::vec2 CENTER = UiParts::CENTER;

constexpr UiParts::LabelPart GAME_NAME_LABEL{
    {"GameName", UiParts::TOP, GAME_NAME_POSITION, GAME_NAME_SIZE}, GAME_NAME, GAME_NAME_FONT_SIZE, TEXT_COLOR};

// A size button's ring round it while selected.
constexpr SpriteStyle SELECTED_RING{BUTTON_CORNER_RADIUS, SELECTED_RING_THICKNESS};

// The shuffle row: its caption and count above, the step buttons at its
// ends and the slider between them.
constexpr float SHUFFLE_WIDTH = 2.0f * SHUFFLE_ROW_HALF_WIDTH;
constexpr float SHUFFLE_HEADER = (SHUFFLE_HEADER_Y - SHUFFLE_ROW_Y) * 0.5f; // from the row's middle
constexpr float SHUFFLE_ROW = -SHUFFLE_HEADER;
constexpr float STEP_BUTTON_X = SHUFFLE_ROW_HALF_WIDTH - STEP_BUTTON_SIZE * 0.5f;
constexpr UiParts::Place SHUFFLE{"Shuffle", UiParts::BOTTOM, {0.0f, (SHUFFLE_ROW_Y + SHUFFLE_HEADER_Y) * 0.5f},
                                 {SHUFFLE_WIDTH, SHUFFLE_HEADER_Y - SHUFFLE_ROW_Y + STEP_BUTTON_SIZE}};
constexpr UiParts::LabelPart SHUFFLE_CAPTION_LABEL{
    {"ShuffleCaption", CENTER, {0.0f, SHUFFLE_HEADER}, {SHUFFLE_WIDTH, SHUFFLE_LABEL_HEIGHT}},
    ScreenValues::SHUFFLE_CAPTION, SHUFFLE_CAPTION_FONT_SIZE, MUTED_TEXT_COLOR, Engine::TextAlignment::MiddleLeft};
constexpr UiParts::Place SHUFFLE_COUNT{
    "ShuffleCount", CENTER, {0.0f, SHUFFLE_HEADER}, {SHUFFLE_WIDTH, SHUFFLE_LABEL_HEIGHT}};
struct StepButton {
    UiParts::Place place;
    char32_t icon;
};
constexpr StepButton SHUFFLE_DECREMENT{
    {"ShuffleDecrement", CENTER, {-STEP_BUTTON_X, SHUFFLE_ROW}, glm::vec2(STEP_BUTTON_SIZE)}, ICON_REMOVE};
constexpr StepButton SHUFFLE_INCREMENT{
    {"ShuffleIncrement", CENTER, {STEP_BUTTON_X, SHUFFLE_ROW}, glm::vec2(STEP_BUTTON_SIZE)}, ICON_ADD};
constexpr UiParts::Place STEP_ICON{"Icon", CENTER, {0.0f, 0.0f}, glm::vec2(ROUND_BUTTON_ICON_SIZE)};
// The slider: its rectangle is the track's length and takes the touch
// (an invisible image); the fill and the handle follow the value.
constexpr UiParts::ImagePart SLIDER{
    {"ShuffleSlider", CENTER, {0.0f, SHUFFLE_ROW}, {SLIDER_WIDTH, SLIDER_HEIGHT}}, {0.0f, 0.0f, 0.0f, 0.0f}, {}, true};
constexpr UiParts::ImagePart SLIDER_TRACK{
    {"Track", CENTER, {0.0f, 0.0f}, {SLIDER_WIDTH, SLIDER_TRACK_HEIGHT}}, SLIDER_TRACK_COLOR, UiParts::DISC};
constexpr UiParts::Place SLIDER_HANDLE{"Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, glm::vec2(SLIDER_HANDLE_SIZE)};
constexpr UiParts::ImagePart SLIDER_KNOB{
    {"Knob", CENTER, {0.0f, 0.0f}, glm::vec2(SLIDER_HANDLE_SIZE)}, TEXT_COLOR, UiParts::DISC, true};

// The start button: the icon at its left, the label beside it.
constexpr UiParts::Place START_BUTTON{"StartButton", UiParts::BOTTOM, START_BUTTON_POSITION, START_BUTTON_SIZE};
constexpr UiParts::IconPart START_ICON{
    {"Icon", CENTER, {-112.0f, 0.0f}, glm::vec2(START_ICON_SIZE)}, ICON_PLAY, ON_ACCENT_COLOR};
constexpr UiParts::LabelPart START_LABEL{
    {"Label", CENTER, {36.0f, 0.0f}, {320.0f, START_BUTTON_SIZE.y}}, START_TEXT, START_FONT_SIZE, ON_ACCENT_COLOR};

Engine::Button& BuildStepButton(Engine::Scene& scene, Engine::SceneObject& shuffle, const StepButton& part)
{
    Engine::SceneObject& object = UiParts::Element(scene, shuffle, part.place);
    auto& button = UiParts::AddButton(object, CHIP_COLOR, UiParts::DISC);
    UiParts::AddIcon(UiParts::Element(scene, object, STEP_ICON), part.icon, TEXT_COLOR);
    return button;
}

} // namespace

void TitleScreenBuilder::BuildHeader(Engine::Scene& scene, Engine::SceneObject& root)
{
    UiParts::LabelElement(scene, root, GAME_NAME_LABEL);

    // The six sticker colours in a row, centred under the name.
    const auto count = static_cast<float>(CubeValues::STICKER_COLORS.size());
    const float step = NAME_TILE_SIZE + NAME_TILE_GAP;
    Engine::SceneObject& tiles = UiParts::Element(scene, root, "NameTiles", UiParts::TOP, {0.0f, NAME_TILES_Y},
                                                  {count * step - NAME_TILE_GAP, NAME_TILE_SIZE});
    for (std::size_t i = 0; i < CubeValues::STICKER_COLORS.size(); ++i) {
        const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * step;
        Engine::SceneObject& tile =
            UiParts::Element(scene, tiles, "Tile", CENTER, {x, 0.0f}, glm::vec2(NAME_TILE_SIZE));
        UiParts::AddImage(tile, CubeValues::STICKER_COLORS[i], UiParts::Rounded(NAME_TILE_CORNER_RADIUS), false);
    }
}

void TitleScreenBuilder::BuildSizeButtons(Engine::Scene& scene, Engine::SceneObject& root)
{
    const float step = SIZE_BUTTON_SIZE.x + SIZE_BUTTON_GAP;
    Engine::SceneObject& row = UiParts::Element(scene, root, "SizeButtons", UiParts::TOP, {0.0f, SIZE_BUTTONS_Y},
                                                {3.0f * step - SIZE_BUTTON_GAP, SIZE_BUTTON_SIZE.y});
    auto& group = row.AddComponent<CubeRadioGroup>();
    for (std::size_t i = 0; i < group.cubeRadioButtons.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * step;
        Engine::SceneObject& object = UiParts::Element(
            scene, row, SizeButtonName(static_cast<CubeType>(i)).c_str(), CENTER, {x, 0.0f}, SIZE_BUTTON_SIZE);
        UiParts::AddButton(object, CHIP_COLOR, UiParts::Rounded(BUTTON_CORNER_RADIUS));
        auto& markImage = UiParts::AddImage(UiParts::Stretched(scene, object, "Selected"), ACCENT_COLOR,
                                            SELECTED_RING, false);
        UiParts::AddLabel(UiParts::Stretched(scene, object, "Label"), CUBE_SIZE_TEXTS[i], SIZE_BUTTON_FONT_SIZE,
                          TEXT_COLOR);
        auto& radio = object.AddComponent<CubeRadioButton>();
        radio.imageOn = &markImage;
        group.cubeRadioButtons[i] = &radio;
    }
}

ShuffleCountSelector& TitleScreenBuilder::BuildShuffle(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject& shuffle = UiParts::Element(scene, root, SHUFFLE);
    auto& selector = shuffle.AddComponent<ShuffleCountSelector>();

    UiParts::LabelElement(scene, shuffle, SHUFFLE_CAPTION_LABEL);
    selector.labelShuffleCount = &UiParts::AddLabel(UiParts::Element(scene, shuffle, SHUFFLE_COUNT),
                                                    CounterText::ShuffleCount(DataManager::SHUFFLE_COUNT_INIT),
                                                    SHUFFLE_VALUE_FONT_SIZE, TEXT_COLOR,
                                                    Engine::TextAlignment::MiddleRight);
    selector.decShuffleCountButton = &BuildStepButton(scene, shuffle, SHUFFLE_DECREMENT);

    Engine::SceneObject& sliderObject = UiParts::ImageElement(scene, shuffle, SLIDER).GetSceneObject();
    UiParts::ImageElement(scene, sliderObject, SLIDER_TRACK);
    Engine::SceneObject& fill = NamedObject(scene, "Fill", &sliderObject);
    auto& fillRect = fill.AddComponent<Engine::RectTransform>();
    fillRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    fillRect.SetSizeDelta({0.0f, SLIDER_TRACK_HEIGHT});
    UiParts::AddImage(fill, ACCENT_COLOR, UiParts::DISC, false);
    Engine::SceneObject& handle = UiParts::Element(scene, sliderObject, SLIDER_HANDLE);
    UiParts::Shadow(scene, handle, CENTER, {0.0f, 0.0f}, glm::vec2(SLIDER_HANDLE_SIZE), SLIDER_HANDLE_SIZE * 0.5f);
    UiParts::ImageElement(scene, handle, SLIDER_KNOB);
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    slider.SetMinValue(SLIDER_MIN);
    slider.SetMaxValue(SLIDER_MAX);
    slider.SetWholeNumbers(false);
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(handle.GetComponent<Engine::RectTransform>());
    slider.SetValue(static_cast<float>(DataManager::SHUFFLE_COUNT_INIT));
    selector.sliderShuffleCount = &slider;

    selector.incShuffleCountButton = &BuildStepButton(scene, shuffle, SHUFFLE_INCREMENT);
    return selector;
}

Engine::Button& TitleScreenBuilder::BuildStartButton(Engine::Scene& scene, Engine::SceneObject& root)
{
    UiParts::Shadow(scene, root, UiParts::BOTTOM, START_BUTTON_POSITION, START_BUTTON_SIZE, START_BUTTON_SIZE.y * 0.5f);
    Engine::SceneObject& object = UiParts::Element(scene, root, START_BUTTON);
    auto& button = UiParts::AddButton(object, ACCENT_COLOR, UiParts::DISC);
    UiParts::IconElement(scene, object, START_ICON);
    UiParts::LabelElement(scene, object, START_LABEL);
    return button;
}

} // namespace Glimmet
