// A small UI scene at the reference resolution, saved as PNG files in the
// build tree to be looked at: the whole screen, and details of it enlarged.
#include "CanvasScene.h"

#include "engine/ui/Button.h"
#include "engine/uirender/SpriteStyle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Engine::Rect;
using Engine::SpriteStyle;

const glm::vec4 Panel{0.16f, 0.18f, 0.24f, 1};
const glm::vec4 Accent{0.2f, 0.75f, 0.62f, 1};
const glm::vec4 Text{0.95f, 0.96f, 0.98f, 1};
const glm::vec4 Muted{0.62f, 0.66f, 0.74f, 1};

// A part of a picture, each pixel repeated `zoom` times across and up.
Engine::Bitmap Detail(const Engine::Bitmap& picture, Rect area, int zoom)
{
    const int width = static_cast<int>(area.size.x) * zoom;
    const int height = static_cast<int>(area.size.y) * zoom;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::u8vec4 pixel =
                picture.Pixel(static_cast<int>(area.min.x) + x / zoom, static_cast<int>(area.min.y) + y / zoom);
            rgba.insert(rgba.end(), {pixel.x, pixel.y, pixel.z, pixel.w});
        }
    }
    return Engine::Bitmap(width, height, std::move(rgba));
}

std::string OutputPath(const std::string& name) { return std::string(GLIMMET_TEST_OUTPUT_DIR) + "/" + name; }

using ScreenshotTest = CanvasScene;

TEST_F(ScreenshotTest, APanelAButtonIconsAndAGaugeAt1080By1920)
{
    UseRealFonts();
    if (IsSkipped()) {
        return;
    }
    Engine::RenderSettings::SetBackgroundColor(glm::vec4(0.075f, 0.085f, 0.11f, 1));
    const auto rounded = [&](float radius) { return sprites->Add(SpriteStyle::RoundedRect(radius)); };
    const Engine::SpriteId disc = sprites->Add(SpriteStyle::Disc());

    // Top bar: counters and a pause button.
    AddLabel(Rect{{60, 1760}, {400, 80}}, "SHUFFLE: 0123", 40, Muted).SetAlignment(Engine::TextAlignment::MiddleLeft);
    AddLabel(Rect{{60, 1690}, {400, 80}}, "MOVE: 0042", 40, Text).SetAlignment(Engine::TextAlignment::MiddleLeft);
    Engine::Image& pause = AddImage(Rect{{900, 1700}, {130, 130}}, glm::vec4(1, 1, 1, 0.08f), disc);
    AddIcon(Rect{{930, 1730}, {70, 70}}, 0xE034, Text, &pause.GetSceneObject());

    AddLabel(Rect{{0, 1480}, {1080, 160}}, "Glimmet Cube", 120, Text);
    // The middle dot is not in the subset font: a gap, as wide as the
    // font's fallback glyph, and nothing drawn.
    AddLabel(Rect{{0, 1400}, {1080, 80}}, "3×3×3 · Hold to show a hint", 34, Muted);

    // The panel over its shadow.
    AddImage(Rect{{80, 440}, {920, 900}}, glm::vec4(0, 0, 0, 0.55f), sprites->Add(SpriteStyle::Shadow(80, 64)));
    Engine::Image& panel = AddImage(Rect{{112, 480}, {856, 830}}, Panel, rounded(48));
    AddLabel(Rect{{112, 1160}, {856, 110}}, "Well done!", 72, Text, &panel.GetSceneObject());
    Engine::Text& body = AddLabel(Rect{{172, 980}, {736, 170}},
                                  "You solved the cube in 42 moves. Shuffle again, or try the 4×4×4?", 38, Muted,
                                  &panel.GetSceneObject());
    body.SetAlignment(Engine::TextAlignment::UpperCenter);

    // The gauge: a faint ring with a radial fill over it, a bulb inside.
    AddImage(Rect{{410, 700}, {260, 260}}, glm::vec4(1, 1, 1, 0.12f), sprites->Add(SpriteStyle::Ring(22)));
    Engine::Image& gauge = AddImage(Rect{{410, 700}, {260, 260}}, Accent, sprites->Add(SpriteStyle::Ring(22)));
    gauge.SetFillMethod(Engine::ImageFillMethod::Radial360);
    gauge.SetFillOrigin(Engine::ImageFillOrigin::Top);
    gauge.SetFillAmount(0.65f);
    AddIcon(Rect{{480, 770}, {120, 120}}, 0xE0F0, Text);

    // The button: a capsule with an icon and a label.
    Engine::Image& button = AddImage(Rect{{260, 520}, {560, 150}}, Accent, rounded(SpriteStyle::Full));
    button.GetSceneObject().AddComponent<Engine::Button>();
    AddIcon(Rect{{330, 555}, {80, 80}}, 0xE037, glm::vec4(0.05f, 0.1f, 0.1f, 1), &button.GetSceneObject());
    AddLabel(Rect{{400, 520}, {340, 150}}, "PLAY", 56, glm::vec4(0.05f, 0.1f, 0.1f, 1), &button.GetSceneObject());

    // A row of round icon buttons.
    const char32_t icons[] = {0xE887, 0xE050, 0xE04F, 0xE88A, 0xE5CD};
    for (int i = 0; i < 5; ++i) {
        const float x = 120.0f + static_cast<float>(i) * 180.0f;
        Engine::Image& round = AddImage(Rect{{x, 200}, {140, 140}}, glm::vec4(1, 1, 1, 0.1f), disc);
        AddIcon(Rect{{x + 35, 235}, {70, 70}}, icons[i], Text, &round.GetSceneObject());
    }
    AddLabel(Rect{{0, 100}, {1080, 60}}, "Small print at 24: 0123456789 ×", 24, Muted);

    const Engine::Bitmap picture = Render({1080, 1920}, 4);
    picture.WritePng(OutputPath("uirender-screen.png"));
    Detail(picture, Rect{{240, 500}, {600, 200}}, 2).WritePng(OutputPath("uirender-button-x2.png"));
    Detail(picture, Rect{{40, 1680}, {360, 180}}, 3).WritePng(OutputPath("uirender-counters-x3.png"));
    Detail(picture, Rect{{330, 90}, {420, 80}}, 4).WritePng(OutputPath("uirender-small-text-x4.png"));
    Detail(picture, Rect{{60, 420}, {200, 200}}, 4).WritePng(OutputPath("uirender-corner-x4.png"));

    // The same on a smaller phone screen (two thirds of the pixels across).
    const Engine::Bitmap small = Render({720, 1280}, 4, glm::vec2(1080, 1920));
    small.WritePng(OutputPath("uirender-screen-720.png"));
    Detail(small, Rect{{200, 50}, {320, 70}}, 4).WritePng(OutputPath("uirender-small-text-720-x4.png"));

    EXPECT_TRUE(Near(At(picture, {200, 900}), Panel));
    EXPECT_TRUE(Near(At(picture, {300, 595}), Accent));
    EXPECT_TRUE(Near(At(picture, {5, 5}), glm::vec4(0.075f, 0.085f, 0.11f, 1)));
    // The shapes in one draw, the icons in one; the text in two, since the
    // top bar's labels come before the panel and the panel's labels over it.
    EXPECT_EQ(canvasRenderer->LastDrawCalls(), 4u);
}

} // namespace
