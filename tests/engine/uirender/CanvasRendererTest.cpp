#include "CanvasScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/uirender/SpriteStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Engine::ImageFillMethod;
using Engine::ImageFillOrigin;
using Engine::Rect;
using Engine::SpriteStyle;

const glm::vec4 Black{0, 0, 0, 1};
const glm::vec4 White{1, 1, 1, 1};
const glm::vec4 Orange{1, 0.5f, 0, 1};
const glm::vec4 Teal{0, 0.6f, 0.6f, 1};

using CanvasRendererTest = CanvasScene;

TEST_F(CanvasRendererTest, SolidImagesCoverExactlyTheirRectangle)
{
    AddImage(Rect{{20, 30}, {100, 60}}, Orange);
    AddImage(Rect{{200, 30}, {100, 60}}, glm::vec4(1, 1, 1, 0.5f)); // half white over black
    const Engine::Bitmap picture = Render();

    EXPECT_TRUE(Near(At(picture, {70, 60}), Orange));
    EXPECT_TRUE(Near(At(picture, {20, 30}), Orange)) << "first pixel inside";
    EXPECT_TRUE(Near(At(picture, {119, 89}), Orange)) << "last pixel inside";
    EXPECT_TRUE(Near(At(picture, {19, 60}), Black)) << "the edge is crisp";
    EXPECT_TRUE(Near(At(picture, {120, 60}), Black));
    EXPECT_TRUE(Near(At(picture, {70, 90}), Black));
    EXPECT_TRUE(Near(At(picture, {250, 60}), glm::vec4(0.5f, 0.5f, 0.5f, 1)));
}

TEST_F(CanvasRendererTest, LaterGraphicsAndLaterCanvasesDrawOnTop)
{
    Engine::Image& below = AddImage(Rect{{50, 50}, {200, 200}}, Orange);
    AddImage(Rect{{100, 100}, {50, 50}}, Teal, {}, &below.GetSceneObject());
    Engine::SceneObject& overlayObject = scene.CreateObject("Overlay");
    overlayObject.AddComponent<Engine::RectTransform>();
    overlayObject.AddComponent<Engine::Canvas>();
    Engine::SceneObject& cover = scene.CreateObject("Cover", &overlayObject);
    auto& coverRect = cover.AddComponent<Engine::RectTransform>();
    coverRect.SetAnchors(glm::vec2(0), glm::vec2(0));
    coverRect.SetPivot(glm::vec2(0));
    coverRect.SetAnchoredPosition(glm::vec2(200, 200));
    coverRect.SetSizeDelta(glm::vec2(80, 80));
    cover.AddComponent<Engine::Image>().SetColor(White);

    Engine::Bitmap picture = Render();
    EXPECT_TRUE(Near(At(picture, {120, 120}), Teal));
    EXPECT_TRUE(Near(At(picture, {70, 70}), Orange));
    EXPECT_TRUE(Near(At(picture, {220, 220}), White));

    // A disabled canvas and an inactive element draw nothing.
    overlayObject.GetComponent<Engine::Canvas>()->SetEnabled(false);
    below.GetSceneObject().GetTransform().GetChild(0).GetSceneObject().SetActive(false);
    picture = Render();
    EXPECT_TRUE(Near(At(picture, {120, 120}), Orange));
    EXPECT_TRUE(Near(At(picture, {220, 220}), Orange));
}

TEST_F(CanvasRendererTest, RoundedRectanglesKeepTheirCornersAtAnySize)
{
    const Engine::SpriteId rounded = sprites->Add(SpriteStyle::RoundedRect(40));
    const Rect small{{10, 10}, {120, 100}};
    const Rect large{{150, 10}, {240, 280}};
    AddImage(small, White, rounded);
    AddImage(large, White, rounded);
    const Engine::Bitmap picture = Render();

    for (const Rect& rect : {small, large}) {
        const glm::vec2 min = rect.min;
        const glm::vec2 max = rect.Max() - 1.0f;
        EXPECT_TRUE(Near(At(picture, min + glm::vec2(2, 2)), Black)) << "corner cut away";
        EXPECT_TRUE(Near(At(picture, max - glm::vec2(2, 2)), Black));
        EXPECT_TRUE(Near(At(picture, rect.Center()), White)) << "centre filled";
        EXPECT_TRUE(Near(At(picture, {rect.Center().x, min.y}), White)) << "straight edge reaches the rectangle";
        EXPECT_TRUE(Near(At(picture, {min.x + 40, min.y}), White)) << "the corner is 40 pixels whatever the size";
        EXPECT_TRUE(Near(At(picture, {min.x + 10, min.y}), Black));

        // Along the diagonal the arc passes between pixels: some are part
        // covered (anti-aliased), and coverage only grows inwards.
        float previous = 0.0f;
        bool partial = false;
        for (int i = 0; i < 30; ++i) {
            const float value = At(picture, min + glm::vec2(static_cast<float>(i))).x;
            EXPECT_GE(value + 0.01f, previous) << i;
            partial = partial || (value > 0.1f && value < 0.9f);
            previous = value;
        }
        EXPECT_TRUE(partial) << "the arc is anti-aliased";
        EXPECT_GT(previous, 0.99f);
    }
}

TEST_F(CanvasRendererTest, DiscsRingsShadowsAndGradients)
{
    const Rect disc{{10, 10}, {120, 120}};
    const Rect ring{{140, 10}, {120, 120}};
    const Rect shadow{{270, 10}, {120, 120}};
    const Rect gradient{{10, 150}, {120, 140}};
    AddImage(disc, White, sprites->Add(SpriteStyle::Disc()));
    AddImage(ring, White, sprites->Add(SpriteStyle::Ring(10)));
    AddImage(shadow, White, sprites->Add(SpriteStyle::Shadow(0, 40)));
    AddImage(gradient, White, sprites->Add(SpriteStyle::VerticalGradient(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1))));
    const Engine::Bitmap picture = Render();

    // Disc: round, not square.
    EXPECT_TRUE(Near(At(picture, disc.Center()), White));
    EXPECT_TRUE(Near(At(picture, disc.min + glm::vec2(15, 15)), Black));
    EXPECT_TRUE(Near(At(picture, {disc.Center().x, disc.min.y + 1}), White));
    // Ring: a band 10 wide inside the circle, hollow in the middle.
    EXPECT_TRUE(Near(At(picture, ring.Center()), Black));
    EXPECT_TRUE(Near(At(picture, {ring.Center().x, ring.min.y + 5}), White));
    EXPECT_TRUE(Near(At(picture, {ring.Center().x, ring.min.y + 15}), Black));
    // Shadow: opaque 40 inside its edge, fading out towards the edge.
    EXPECT_TRUE(Near(At(picture, shadow.Center()), White));
    const float halfway = At(picture, {shadow.Center().x, shadow.min.y + 20}).x;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    EXPECT_LT(At(picture, {shadow.Center().x, shadow.min.y + 2}).x, 0.05f);
    // Gradient: blue at the bottom, red at the top.
    EXPECT_TRUE(Near(At(picture, {gradient.Center().x, gradient.min.y + 1}), glm::vec4(0, 0, 1, 1), 0.03f));
    EXPECT_TRUE(Near(At(picture, {gradient.Center().x, gradient.Max().y - 2}), glm::vec4(1, 0, 0, 1), 0.03f));
    EXPECT_TRUE(Near(At(picture, gradient.Center()), glm::vec4(0.5f, 0, 0.5f, 1), 0.03f));
}

struct RadialCase {
    ImageFillOrigin origin;
    bool clockwise;
    float amount;
    // Lower left, lower right, upper right, upper left.
    std::array<bool, 4> filled;
};

TEST_F(CanvasRendererTest, RadialFillsDrawTheirSliceFromTheOrigin)
{
    const std::vector<RadialCase> cases = {
        {ImageFillOrigin::Bottom, true, 0.25f, {true, false, false, false}},
        {ImageFillOrigin::Bottom, false, 0.25f, {false, true, false, false}},
        {ImageFillOrigin::Top, true, 0.25f, {false, false, true, false}},
        {ImageFillOrigin::Left, true, 0.25f, {false, false, false, true}},
        {ImageFillOrigin::Right, false, 0.25f, {false, false, true, false}},
        {ImageFillOrigin::Top, true, 0.75f, {true, true, true, false}},
        {ImageFillOrigin::Top, true, 1.0f, {true, true, true, true}},
        {ImageFillOrigin::Top, true, 0.0f, {false, false, false, false}},
    };
    const Rect rect{{100, 50}, {200, 200}};
    Engine::Image& gauge = AddImage(rect, White, sprites->Add(SpriteStyle::Disc()));
    gauge.SetFillMethod(ImageFillMethod::Radial360);
    const glm::vec2 c = rect.Center();
    const std::array<glm::vec2, 4> quadrants = {c + glm::vec2(-40, -40), c + glm::vec2(40, -40),
                                                c + glm::vec2(40, 40), c + glm::vec2(-40, 40)};
    for (const RadialCase& test : cases) {
        gauge.SetFillOrigin(test.origin);
        gauge.SetFillClockwise(test.clockwise);
        gauge.SetFillAmount(test.amount);
        const Engine::Bitmap picture = Render();
        for (std::size_t q = 0; q < 4; ++q) {
            EXPECT_TRUE(Near(At(picture, quadrants[q]), test.filled[q] ? White : Black))
                << "origin " << static_cast<int>(test.origin) << (test.clockwise ? " clockwise " : " ccw ")
                << test.amount << ", quadrant " << q;
        }
    }
}

TEST_F(CanvasRendererTest, StripFillsCutTheSpriteWhereTheFillEnds)
{
    struct StripCase {
        ImageFillMethod method;
        ImageFillOrigin origin;
        glm::vec2 filledPoint;
        glm::vec2 emptyPoint;
    };
    const Rect rect{{100, 50}, {200, 200}};
    const std::vector<StripCase> cases = {
        {ImageFillMethod::Horizontal, ImageFillOrigin::Left, {198, 150}, {202, 150}},
        {ImageFillMethod::Horizontal, ImageFillOrigin::Right, {202, 150}, {198, 150}},
        {ImageFillMethod::Vertical, ImageFillOrigin::Bottom, {200, 148}, {200, 152}},
        {ImageFillMethod::Vertical, ImageFillOrigin::Top, {200, 152}, {200, 148}},
    };
    Engine::Image& bar = AddImage(rect, White, sprites->Add(SpriteStyle::RoundedRect(60)));
    bar.SetFillAmount(0.5f);
    for (const StripCase& test : cases) {
        bar.SetFillMethod(test.method);
        bar.SetFillOrigin(test.origin);
        const Engine::Bitmap picture = Render();
        EXPECT_TRUE(Near(At(picture, test.filledPoint), White)) << static_cast<int>(test.origin);
        EXPECT_TRUE(Near(At(picture, test.emptyPoint), Black)) << static_cast<int>(test.origin);
        EXPECT_TRUE(Near(At(picture, rect.min + glm::vec2(3, 3)), Black)) << "the rounded corners stay";
    }
}

TEST_F(CanvasRendererTest, PicturesAppearUprightAndTinted)
{
    // Two by two: red and green on the top row, blue and white below.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Engine::SpriteId checker = sprites->AddPicture("checker", 2, 2, rgba);
    const Rect rect{{100, 50}, {200, 200}};
    AddImage(rect, White, checker);
    AddImage(Rect{{320, 50}, {60, 60}}, glm::vec4(1, 1, 1, 0.5f), checker);
    const Engine::Bitmap picture = Render();

    const glm::vec2 c = rect.Center();
    EXPECT_TRUE(Near(At(picture, c + glm::vec2(-60, 60)), glm::vec4(1, 0, 0, 1)));
    EXPECT_TRUE(Near(At(picture, c + glm::vec2(60, 60)), glm::vec4(0, 1, 0, 1)));
    EXPECT_TRUE(Near(At(picture, c + glm::vec2(-60, -60)), glm::vec4(0, 0, 1, 1)));
    EXPECT_TRUE(Near(At(picture, c + glm::vec2(60, -60)), White));
    // The image's alpha fades the picture.
    EXPECT_TRUE(Near(At(picture, {365, 60}), glm::vec4(0.5f, 0.5f, 0.5f, 1)));
}

TEST_F(CanvasRendererTest, ALabelledButtonShowsItsTextOverTheButtonColour)
{
    UseRealFonts();
    if (IsSkipped()) {
        return;
    }
    const Rect buttonRect{{60, 100}, {280, 100}};
    Engine::Image& button = AddImage(buttonRect, Teal, sprites->Add(SpriteStyle::RoundedRect(24)));
    button.GetSceneObject().AddComponent<Engine::Button>();
    const Rect labelRect{{80, 120}, {240, 60}};
    Engine::Text& label = AddLabel(labelRect, "PLAY", 44, White, &button.GetSceneObject());
    const Engine::Bitmap picture = Render();

    EXPECT_EQ(&label.GetFont(), resources.textFont.get()) << "the label was given the text font";
    // Around the label: the button's colour.
    for (glm::vec2 point : {glm::vec2(70, 150), glm::vec2(330, 150), glm::vec2(200, 110), glm::vec2(200, 190)}) {
        EXPECT_TRUE(Near(At(picture, point), Teal)) << point.x << ", " << point.y;
    }
    // Inside: text pixels, white at the heart of the strokes, and button
    // colour between the letters.
    int white = 0;
    int teal = 0;
    for (int y = 120; y < 180; ++y) {
        for (int x = 80; x < 320; ++x) {
            const glm::vec4 seen = At(picture, {x, y});
            white += Near(seen, White, 0.08f) ? 1 : 0;
            teal += Near(seen, Teal, 0.02f) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 400);
    EXPECT_GT(teal, 4000);
    // The text sits in the middle: nothing white near the label's ends.
    for (int y = 120; y < 180; ++y) {
        EXPECT_TRUE(Near(At(picture, {84, y}), Teal)) << y;
        EXPECT_TRUE(Near(At(picture, {315, y}), Teal)) << y;
    }
}

TEST_F(CanvasRendererTest, LabelsFollowChangesToTheirTextAndRectangle)
{
    UseRealFonts();
    if (IsSkipped()) {
        return;
    }
    Engine::Text& label = AddLabel(Rect{{0, 100}, {200, 100}}, "I", 80, White);
    label.SetFont(resources.textFont);
    const auto whiteIn = [](const Engine::Bitmap& picture, int x0, int x1) {
        int count = 0;
        for (int y = 100; y < 200; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += At(picture, {x, y}).x > 0.9f ? 1 : 0;
            }
        }
        return count;
    };
    const int narrow = whiteIn(Render(), 0, 200);
    EXPECT_GT(narrow, 100);

    label.SetText("WWW");
    const int wide = whiteIn(Render(), 0, 200);
    EXPECT_GT(wide, 3 * narrow);

    label.GetSceneObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition(glm::vec2(200, 100));
    const Engine::Bitmap moved = Render();
    EXPECT_EQ(whiteIn(moved, 0, 200), 0);
    EXPECT_EQ(whiteIn(moved, 200, 400), wide);
}

TEST_F(CanvasRendererTest, IconsDrawTheirGlyphCentredInTheirRectangle)
{
    UseRealFonts();
    if (IsSkipped()) {
        return;
    }
    const Rect rect{{100, 50}, {200, 200}};
    AddIcon(rect, 0xE037, Orange); // play: a triangle pointing right
    AddIcon(Rect{{320, 50}, {60, 60}}, U'A', White); // not in the icon font: nothing
    const Engine::Bitmap picture = Render();

    EXPECT_TRUE(Near(At(picture, rect.Center()), Orange));
    EXPECT_TRUE(Near(At(picture, rect.Center() + glm::vec2(-25, 0)), Orange)) << "the triangle's broad side";
    EXPECT_TRUE(Near(At(picture, rect.Center() + glm::vec2(-25, 70)), Black)) << "the triangle narrows";
    EXPECT_TRUE(Near(At(picture, rect.min + glm::vec2(10, 10)), Black));
    EXPECT_TRUE(Near(At(picture, {350, 80}), Black));
}

TEST_F(CanvasRendererTest, WithoutUsableFontFilesTheBuiltInGlyphsStillDrawTextAndIcons)
{
    Engine::LogCapture log;
    const Engine::CanvasRenderer::Resources loaded =
        Engine::CanvasRenderer::LoadResources("no/such/text.otf", "no/such/icons.ttf");
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 2u) << "one line for each font file";
    resources.textFont = loaded.textFont;
    resources.iconFont = loaded.iconFont;
    const Rect labelRect{{20, 40}, {360, 60}};
    AddLabel(labelRect, "PLAY 12:34", 40, White);
    const Rect iconRect{{140, 140}, {120, 120}};
    AddIcon(iconRect, 0xE037, Orange); // play: a filled triangle pointing right
    const Engine::Bitmap picture = Render();

    int white = 0;
    for (int y = 40; y < 100; ++y) {
        for (int x = 20; x < 380; ++x) {
            white += Near(At(picture, {x, y}), White, 0.08f) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 300) << "the label's letters are inked";
    EXPECT_TRUE(Near(At(picture, {22, 130}), Black)) << "and stay inside the label";
    EXPECT_TRUE(Near(At(picture, iconRect.Center()), Orange));
    EXPECT_TRUE(Near(At(picture, iconRect.Center() + glm::vec2(-20, 0)), Orange)) << "the triangle's broad side";
    EXPECT_TRUE(Near(At(picture, iconRect.min + glm::vec2(6, 6)), Black));
}

TEST_F(CanvasRendererTest, APressedButtonIsDrawnDarker)
{
    Engine::Image& image = AddImage(Rect{{100, 100}, {200, 100}}, White);
    image.GetSceneObject().AddComponent<Engine::Button>();
    auto& events = scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    EXPECT_TRUE(Near(At(Render(), {200, 150}), White));

    Engine::Input::PointerDown(0, glm::vec2(200, 150));
    Engine::Input::BeginFrame();
    events.Process();
    const float shade = Engine::CanvasQuads::PressedShade;
    EXPECT_TRUE(Near(At(Render(), {200, 150}), glm::vec4(shade, shade, shade, 1)));
}

TEST_F(CanvasRendererTest, AScreenOfGraphicsIsOneDrawAKindAndPageAndOverlapsKeepTheirOrder)
{
    UseRealFonts();
    if (IsSkipped()) {
        return;
    }
    // A grid of buttons, every fifth labelled, and an icon: the images, the
    // labels and the icon one draw each, whatever order they come in.
    const Engine::SpriteId rounded = sprites->Add(SpriteStyle::RoundedRect(8));
    for (int i = 0; i < 50; ++i) {
        AddImage(Rect{{static_cast<float>(i % 10) * 40, static_cast<float>(i / 10) * 40}, {36, 36}}, Teal, rounded);
        if (i % 5 == 0) {
            AddLabel(Rect{{static_cast<float>(i % 10) * 40, static_cast<float>(i / 10) * 40}, {36, 36}},
                     std::to_string(i), 20, White);
        }
    }
    AddIcon(Rect{{0, 200}, {40, 40}}, 0xE037, White);
    Render();
    EXPECT_EQ(canvasRenderer->LastDrawCalls(), 3u);

    // Four more fonts of their own, each on its own page, under a last
    // image: a draw for each font's page, and the image after them, drawn
    // over the digits rather than with the other images.
    for (int f = 0; f < 4; ++f) {
        Engine::FontAtlasOptions digits;
        digits.ranges = {{U'0', U'9'}};
        Engine::Text& label = AddLabel(Rect{{static_cast<float>(f) * 100, 240}, {100, 60}}, "8", 50, White);
        label.SetFont(Engine::FontAtlas::Load(FontFiles::Text(), digits).atlas);
    }
    AddImage(Rect{{0, 240}, {400, 60}}, Orange);
    const Engine::Bitmap picture = Render();
    EXPECT_EQ(canvasRenderer->LastDrawCalls(), 8u);
    for (int f = 0; f < 4; ++f) {
        EXPECT_TRUE(Near(At(picture, {static_cast<float>(f) * 100 + 50, 270}), Orange)) << "drawn over the digits";
    }
    EXPECT_TRUE(Near(At(picture, {58, 18}), Teal)) << "a button between labels";
}

} // namespace
