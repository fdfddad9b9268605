#pragma once

#include "game/scene/GameSceneObjects.h"

#include "engine/core/Scene.h"

namespace Glimmet {

// The title screen, under built.uiRoot (layout in ScreenValues):
//
//   TitleScreen            the title state's root
//     GameName             "Glimmet Cube"
//     NameTiles            under the name, a Tile in each sticker colour
//     SoundToggle          round button, SoundToggleButton with the icons
//                          SoundOn and SoundOff (UiParts::SoundToggle)
//     SizeButtons          CubeRadioGroup over SizeButton2, SizeButton3 and
//                          SizeButton4: each a Button with CubeRadioButton,
//                          its Label and its mark Selected (an accent ring)
//     Shuffle              ShuffleCountSelector over ShuffleCaption, the
//                          label ShuffleCount, ShuffleDecrement,
//                          ShuffleSlider (Track, Fill, Handle) and
//                          ShuffleIncrement
//     Shadow, StartButton  the accent pill with its Icon and Label, over
//                          its shadow
//
// Returns what the title state is given.
class TitleScreenBuilder {
public:
    static constexpr const char* ROOT_NAME = "TitleScreen";

    struct Built {
        Engine::SceneObject* titleScreen;
        SoundToggleButton* soundToggle;
        ShuffleCountSelector* shuffleCountSelector;
        Engine::Button* startButton;
    };

    TitleScreenBuilder() = delete;

    // Needs uiRoot of built.
    static Built Build(Engine::Scene& scene, const GameSceneObjects& built);

    // "SizeButton2" for the 2×2×2 and so on.
    static std::string SizeButtonName(CubeType type);

private:
    static void BuildHeader(Engine::Scene& scene, Engine::SceneObject& root);
    static void BuildSizeButtons(Engine::Scene& scene, Engine::SceneObject& root);
    static ShuffleCountSelector& BuildShuffle(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Button& BuildStartButton(Engine::Scene& scene, Engine::SceneObject& root);
};

} // namespace Glimmet
