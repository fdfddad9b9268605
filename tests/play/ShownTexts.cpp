/*
 * Collects the game's strings and icon code points from two sources: the live scene, and the
 * functions that format changing values. OfTheGame reads the scene as built and again once a short
 * game has reached the leave dialog, then calls the formatters with chosen numbers. Characters
 * boils the collected texts down to their distinct code points.
 */
#include "tests/play/ShownTexts.h"

#include "tests/play/FlowDriver.h"
#include "tests/play/PlayDriver.h"

#include "game/cube/model/CubeTypes.h"
#include "game/flow/CounterText.h"
#include "game/input/Indicators.h"
#include "game/input/RotateController.h"
#include "game/ui/ResultText.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "engine/uirender/Icon.h"

#include <algorithm>
#include <set>

namespace PlayTest {

namespace {

// Reads the current scene, so a PlayDriver must be alive when this is called. Repeats are kept
// here; Characters drops those among the texts, while the icons keep theirs.
void AddSceneTexts(ShownTexts& shown)
{
    for (Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        if (const auto* label = object->GetComponent<Engine::Text>()) {
            shown.texts.push_back(label->GetText());
        }
        if (const auto* icon = object->GetComponent<Engine::Icon>()) {
            shown.icons.push_back(icon->CodePoint());
        }
    }
}

} // namespace

ShownTexts ShownTexts::OfTheGame()
{
    ShownTexts shown;
    {
        PlayDriver driver{{Glimmet::CubeType::Cube3X3X3, false}};
        AddSceneTexts(shown);
        FlowDriver flow{driver};
        flow.StartGame(Glimmet::CubeType::Cube2X2X2, 3);
        flow.Tap("PauseButton");
        flow.Tap("TitleButton"); // the dialog asks before leaving
        AddSceneTexts(shown);
    }
    using Glimmet::CounterText;
    using Glimmet::ResultText;
    for (int digit = 0; digit <= 9; ++digit) {
        // Repeats the digit in five places: 7 gives 77777.
        const int repeated = digit * 11111;
        shown.texts.push_back(CounterText::ShuffleCount(digit));
        shown.texts.push_back(CounterText::Shuffle(digit));
        shown.texts.push_back(CounterText::Move(repeated));
        // Puts the digit in hours, minutes and seconds alike: 7 gives 25627 s, which is 7 h 7 min
        // 7 s.
        shown.texts.push_back(CounterText::Clock(digit * 3600.0 + digit * 60.0 + digit));
        shown.texts.push_back(ResultText::Counts(digit, repeated));
        shown.texts.push_back(ResultText::ClearTime(static_cast<float>(digit * 3600 + digit * 60 + digit)));
    }
    using Mode = Glimmet::RotateController::Mode;
    // The modes are listed by hand, as are the directions below, so a new enum value has to be
    // added here to be collected.
    for (const Mode mode : {Mode::None, Mode::Idle, Mode::SelectDirection, Mode::RotateBlock, Mode::Lock}) {
        shown.texts.emplace_back(Glimmet::RotateController::ModeName(mode));
    }
    using Glimmet::DragDirection;
    for (const DragDirection direction :
         {DragDirection::None, DragDirection::Up, DragDirection::Down, DragDirection::Left, DragDirection::Right}) {
        shown.texts.emplace_back(Glimmet::Indicators::DirectionName(direction));
    }
    return shown;
}

std::u32string ShownTexts::Characters() const
{
    // The set both removes repeats and keeps the code points in ascending order.
    std::set<char32_t> characters;
    for (const std::string& text : texts) {
        // Decoded first, so that a character of several UTF-8 bytes counts as one.
        for (const char32_t codePoint : Engine::DecodeUtf8(text)) {
            if (codePoint != U'\n') {
                characters.insert(codePoint);
            }
        }
    }
    return {characters.begin(), characters.end()};
}

} // namespace PlayTest
