// The screens' layout on phone-shaped screens: large touch targets, the
// banner strip kept free, the cube left free for the finger in play, the
// title's controls clear of the spinning cube, everything on the screen,
// and texts that fit their labels in the real UI font.

#include "tests/play/FlowDriver.h"

#include "game/flow/CounterText.h"
#include "game/framework/IPhoneXDetector.h"
#include "game/scene/ScreenValues.h"
#include "game/ui/PanelPager.h"
#include "game/ui/ResultText.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/uirender/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
namespace Values = Glimmet::ScreenValues;

// The full-screen images that take every touch on purpose.
const std::set<std::string> SCREEN_COVERS = {"StateMask", "CompleteMask", "PauseMask", "HintMask", "HelpMask",
                                             "DialogMask"};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: for spans 0
// to 10 and 10 to 20 the test 10 < 10 fails. Both rectangles must be in the same unit.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// Runs each layout check on one screen size, given in pixels. Limits from ScreenValues and the
// insets are in canvas units, so rectangles are converted before they are compared with those.
class ScreenLayoutTest : public testing::TestWithParam<glm::ivec2> {
protected:
    // The body runs before the members are destroyed, so the driver's log can still be read. The
    // screen size is global and outlives the fixture, hence the reset for whichever test comes
    // next.
    ~ScreenLayoutTest() override
    {
        EXPECT_EQ(driver.LoggedExceptions(), "");
        Engine::Screen::SetSize(1080, 1920);
    }

    // Screen pixels per canvas unit.
    static float Scale()
    {
        return Engine::Scene::Current()->FindRoot("UICanvas")->GetComponent<Engine::Canvas>()->ScaleFactor();
    }
    // At a scale of 2, a button 200 pixels wide measures 100 units, so one limit serves every
    // screen size.
    static Engine::Rect InCanvasUnits(const Engine::Rect& pixels) { return pixels.Scaled(1.0f / Scale()); }
    // Collected afresh on each call, because the set of shown graphics changes with every panel
    // that opens or closes.
    static std::vector<Engine::Graphic*> ShownGraphics()
    {
        std::vector<Engine::Graphic*> graphics;
        std::vector<Engine::Canvas*> canvases;
        Engine::Canvas::CollectCanvases(*Engine::Scene::Current(), canvases);
        for (const Engine::Canvas* canvas : canvases) {
            canvas->CollectGraphics(graphics);
        }
        return graphics;
    }

    // Makes two passes over different sets: graphics that take touches must stay above the banner
    // strip, and selectable controls must be large enough.
    void ExpectTouchTargetsLargeAndOffTheBannerStrip(const std::string& screen) const
    {
        for (Engine::Graphic* graphic : ShownGraphics()) {
            const std::string& name = graphic->GetSceneObject().Name();
            // The covers span the whole screen, banner strip included, so they would fail the
            // check by design.
            if (!graphic->RaycastTarget() || SCREEN_COVERS.count(name) != 0) {
                continue;
            }
            const Engine::Rect rect = InCanvasUnits(graphic->ScreenRect());
            EXPECT_GE(rect.min.y, Values::BANNER_STRIP_HEIGHT) << screen << ": " << name << " in the banner strip";
        }
        std::vector<Engine::Selectable*> selectables;
        for (Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
            // Controls of closed panels are left out; only what the player can reach at this
            // moment is measured.
            if (object->IsActiveInHierarchy()) {
                object->GetComponents(selectables);
            }
        }
        for (const Engine::Selectable* selectable : selectables) {
            const Engine::Rect rect = InCanvasUnits(selectable->GetRectTransform()->ScreenRect());
            // The smaller side decides: a control of 200 by 80 units counts as 80.
            EXPECT_GE(std::min(rect.size.x, rect.size.y), Values::MIN_TOUCH_TARGET)
                << screen << ": " << selectable->GetSceneObject().Name();
        }
    }

    void ExpectEverythingOnTheScreen(const std::string& screen) const
    {
        // This first check stays in pixels, the unit of both GetParam and ScreenRect.
        const Engine::Rect whole{{0.0f, 0.0f}, {static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)}};
        for (const Engine::Graphic* graphic : ShownGraphics()) {
            if (SCREEN_COVERS.count(graphic->GetSceneObject().Name()) != 0) {
                continue; // they reach past the inset root's edges on purpose
            }
            const Engine::Rect rect = graphic->ScreenRect();
            // Half a pixel of slack on each side absorbs rounding from the canvas scale.
            EXPECT_TRUE(rect.min.x >= whole.min.x - 0.5f && rect.min.y >= whole.min.y - 0.5f &&
                        rect.Max().x <= whole.Max().x + 0.5f && rect.Max().y <= whole.Max().y + 0.5f)
                << screen << ": " << graphic->GetSceneObject().Name() << " leaves the screen";
        }
        // On screens taller than 16:9 the UI keeps clear of the top and the
        // bottom edge (notches, rounded corners, the home indicator).
        if (!Orvane::IPhoneXDetector::IsTall(GetParam())) {
            return;
        }
        // The second check works in canvas units like the insets, so the screen's height is
        // converted as well.
        const float height = static_cast<float>(GetParam().y) / Scale();
        for (const Engine::Graphic* graphic : ShownGraphics()) {
            const std::string& name = graphic->GetSceneObject().Name();
            if (SCREEN_COVERS.count(name) != 0) {
                continue;
            }
            const Engine::Rect rect = InCanvasUnits(graphic->ScreenRect());
            // BOTTOM_INSET.y is the lower limit itself, whereas TOP_INSET.y is added to the height
            // and so has to be negative to keep a strip free at the top.
            EXPECT_TRUE(rect.min.y >= Orvane::IPhoneXDetector::BOTTOM_INSET.y - 0.01f &&
                        rect.Max().y <= height + Orvane::IPhoneXDetector::TOP_INSET.y + 0.01f)
                << screen << ": " << name << " (y " << rect.min.y << " to " << rect.Max().y << " of " << height
                << ") in the top or bottom inset";
        }
    }

    // The box around the cube's eight corners on the screen, over a whole
    // turn of the title's spin.
    Engine::Rect CubeOutlineOverASpin() const
    {
        Engine::Transform& rig = driver.Objects().cameraRig->GetTransform();
        // Saved so the rig can be put back after the sweep; the spin is played by turning the
        // camera rig, not the cube.
        const glm::vec3 home = rig.LocalEulerAngles();
        // The bounds start inside out, so the first projected point replaces both.
        glm::vec2 low(1e9f);
        glm::vec2 high(-1e9f);
        // 72 steps of 5 degrees end at 355; 360 would only repeat the first.
        for (int step = 0; step < 72; ++step) {
            rig.SetLocalEulerAngles({home.x, home.y + static_cast<float>(step) * 5.0f, home.z});
            for (int corner = 0; corner < 8; ++corner) {
                // The three low bits of corner choose the sign on x, y and z. Corner 5 is binary
                // 101, which gives (1.5, -1.5, 1.5).
                const glm::vec3 world((corner & 1) ? 1.5f : -1.5f, (corner & 2) ? 1.5f : -1.5f,
                                      (corner & 4) ? 1.5f : -1.5f);
                // The conversion to vec2 drops the depth and keeps the pixel position.
                const glm::vec2 point(Engine::Camera::Main()->WorldToScreenPoint(world));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        rig.SetLocalEulerAngles(home);
        return Engine::Rect{low, high - low};
    }

    // The phone's size before the scene loads, as every platform sets it,
    // so what the scene adapts when it loads sees the real screen.
    bool screenSized = [] {
        // Members initialise in declaration order, so this has to stay declared above driver,
        // whose construction already needs the right size.
        Engine::Screen::SetSize(GetParam().x, GetParam().y);
        return true;
    }();
    PlayDriver driver{{CubeType::Cube4X4X4, false}};
    FlowDriver flow{driver};
};

TEST_P(ScreenLayoutTest, TheTitleHasLargeTouchTargetsAndLeavesTheBannerStripFree)
{
    ExpectTouchTargetsLargeAndOffTheBannerStrip("title");
    ExpectEverythingOnTheScreen("title");
}

TEST_P(ScreenLayoutTest, TheTitlesMaskCoversTheWholeScreenAndTheRootIsInsetOnlyOnTallScreens)
{
    EXPECT_TRUE(flow.CoversTheScreen("StateMask"));
    // On a tall screen the root begins at the bottom inset, on others at zero. Only the height is
    // inset: the width, turned back into pixels, must still be the full screen's.
    const float inset = Orvane::IPhoneXDetector::IsTall(GetParam()) ? Orvane::IPhoneXDetector::BOTTOM_INSET.y : 0.0f;
    const Engine::Rect root = InCanvasUnits(flow.ScreenRectOf("UIRoot"));
    EXPECT_NEAR(root.min.y, inset, 0.01f);
    EXPECT_NEAR(root.size.x * Scale(), static_cast<float>(GetParam().x), 0.5f);
}

TEST_P(ScreenLayoutTest, TheTitlesControlsStandClearOfTheSpinningCube)
{
    // The largest cube on the screen is the 4×4×4's, whose camera is nearest.
    driver.Step();
    // Both the outline and the control rectangles are in pixels, so they compare directly. The
    // outline is one box around all the angles, which makes the check stricter than the cube's
    // shape at any single moment.
    const Engine::Rect cube = CubeOutlineOverASpin();
    for (const char* name : {"GameName", "NameTiles", "SizeButtons", "ShuffleCaption", "ShuffleCount",
                             "ShuffleSlider", "ShuffleDecrement", "ShuffleIncrement", "StartButton", "SoundToggle"}) {
        const Engine::Rect rect = flow.ScreenRectOf(name);
        EXPECT_FALSE(Overlap(rect, cube)) << name << " (y " << rect.min.y << " to " << rect.Max().y
                                          << ") over the cube (y " << cube.min.y << " to " << cube.Max().y << ")";
    }
}

TEST_P(ScreenLayoutTest, InPlayOnlyTheTopButtonsTakeTouchesNothingOnOrBesideTheCube)
{
    flow.Tap("StartButton");
    driver.Step();
    ExpectEverythingOnTheScreen("game");
    ExpectTouchTargetsLargeAndOffTheBannerStrip("game");
    // The pause, hint and help buttons in the top strip, above the hint
    // bar's place and the long-press gauge; nothing else. The strip is
    // measured from the top of the UI's root (inset on tall screens).
    const std::set<std::string> topButtons = {"PauseButton", "HintButton", "HelpButton"};
    // Canvas y grows upwards, so the root's Max().y is its top edge.
    const float screenTop = InCanvasUnits(flow.ScreenRectOf("UIRoot")).Max().y;
    for (const Engine::Graphic* graphic : ShownGraphics()) {
        const std::string& name = graphic->GetSceneObject().Name();
        if (!graphic->RaycastTarget()) {
            continue;
        }
        EXPECT_EQ(topButtons.count(name), 1u) << name << " takes touches in play";
        // The button's lower edge is tested, so the whole button lies in the strip: with the
        // root's top at 1920 it may reach down to 1740.
        EXPECT_GE(InCanvasUnits(graphic->ScreenRect()).min.y, screenTop - 180.0f) << name << " below the top strip";
    }
    Engine::GraphicRaycaster raycaster;
    // Asks the raycaster itself as well, since a touch beside the cube has to get past the UI to
    // turn it.
    EXPECT_EQ(raycaster.Raycast(*Engine::Scene::Current(), TouchDriver::BesideTheCube()), nullptr);
}

TEST_P(ScreenLayoutTest, EveryPanelAndPageKeepsItsButtonsLargeOnTheScreenAndOffTheBannerStrip)
{
    flow.StartGame(CubeType::Cube3X3X3, 2);
    const auto& objects = driver.Objects();
    // Shared by all the panels below; it measures whatever is open when it is called, so each tap
    // sequence must already have brought up the panel named in what.
    const auto check = [&](const std::string& what) {
        driver.Step(2);
        ExpectTouchTargetsLargeAndOffTheBannerStrip(what);
        ExpectEverythingOnTheScreen(what);
        // The panel's mask takes a touch at the very edges too, past the
        // inset root of a tall screen.
        Engine::GraphicRaycaster raycaster;
        const glm::vec2 size(GetParam());
        // Tests the lower left and upper right corners, half a pixel inside the edge: on 1170 by
        // 2532 these are (0.5, 0.5) and (1169.5, 2531.5).
        for (const glm::vec2 corner : {glm::vec2(0.5f), size - glm::vec2(0.5f)}) {
            const Engine::Graphic* hit = raycaster.Raycast(*Engine::Scene::Current(), corner);
            // The pinned bar is checked after its panel has closed, so no mask is required at the
            // corners then.
            if (what != "the pinned bar") {
                // Inside a lambda a failed assertion returns only from the lambda. That protects
                // the dereference below, but the test goes on with the next panel.
                ASSERT_NE(hit, nullptr) << what;
                EXPECT_EQ(SCREEN_COVERS.count(hit->GetSceneObject().Name()), 1u)
                    << what << ": " << hit->GetSceneObject().Name() << " at a corner";
            }
        }
    };
    flow.Tap("PauseButton");
    check("pause");
    flow.Tap("TitleButton");
    check("dialog");
    // The dialog was opened from the pause panel, so both are closed, innermost first, before the
    // help button is tapped.
    flow.Tap("DialogCancelButton");
    flow.Tap("PauseCloseButton");
    flow.Tap("HelpButton");
    check("help");
    flow.Tap("HelpCloseButton");
    flow.Tap("HintButton");
    const auto& pages = objects.panelHint->GetSceneObject().GetComponent<Glimmet::PanelPager>()->pages;
    // Each page is checked before the tap that leaves it, so the first page is covered too.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        check("hint page " + std::to_string(page));
        flow.Tap("NextButton");
    }
    // Picks a page by its own button, so the pinning does not depend on where the last tap on
    // NextButton ended.
    flow.Tap("PageButton1");
    flow.Tap("PinButton");
    flow.Tap("HintCloseButton");
    ASSERT_TRUE(flow.IsActive("Hint0"));
    check("the pinned bar");
}

TEST_P(ScreenLayoutTest, TheCompletionPanelKeepsItsButtonLargeAndOffTheBannerStrip)
{
    flow.StartGame(CubeType::Cube2X2X2, 1);
    // The scramble is a single move, so undoing it solves the cube and leads to the completion
    // panel.
    flow.UndoLastScrambleMove();
    flow.StepUntilCompletePanel();
    // Gives the panel time to come to rest; positions measured while it still moves would say
    // nothing about the final layout.
    driver.Step(160);
    ExpectTouchTargetsLargeAndOffTheBannerStrip("completion");
    ExpectEverythingOnTheScreen("completion");
    // At rest the panel's parts overlap neither each other nor the game
    // screen's clock and counters, which show dimmed beneath.
    const Engine::Rect heading = flow.ScreenRectOf("Congratulations");
    const Engine::Rect card = flow.ScreenRectOf("ResultCard");
    const Engine::Rect ok = flow.ScreenRectOf("OkButton");
    const Engine::Rect clock = flow.ScreenRectOf("Clock");
    const Engine::Rect counters = flow.ScreenRectOf("Counters");
    // Checks the neighbours from top to bottom. Parts may touch, since Overlap ignores a shared
    // edge.
    EXPECT_FALSE(Overlap(heading, card));
    EXPECT_FALSE(Overlap(card, ok));
    EXPECT_FALSE(Overlap(heading, clock));
    EXPECT_FALSE(Overlap(ok, counters));
}

// The first size is exactly 16:9 and the other two are taller, at about 2.16 and 2.22, so both
// outcomes of IsTall are meant to be exercised.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayoutTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1170, 2532), glm::ivec2(720, 1600)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Gives names such as 1170x2532; GoogleTest accepts only letters,
                             // digits and underscores here, so the separator cannot be a
                             // punctuation mark.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// The longest texts each label shows, measured in the UI font the page
// draws with; each must fit its label's width.
TEST(ScreenTextTest, TheLongestTextsFitTheirLabelsInTheUiFont)
{
    const std::string fontPath = std::string(GLIMMET_TEST_FONT_DIR) + "/Inter.otf";
    // Without the font file the widths would mean nothing, so the test is skipped rather than
    // failed.
    if (!std::ifstream(fontPath).good()) {
        GTEST_SKIP() << "the UI font was not built: " << fontPath;
    }
    const std::shared_ptr<const Engine::Font> font = Engine::FontAtlas::Load(fontPath).atlas;
    ASSERT_NE(font, nullptr);
    PlayDriver driver{{CubeType::Cube3X3X3, false}};
    // Keyed by object name. Strings of eights are included because digits can differ in width, so
    // the largest number need not be the widest text.
    const std::map<std::string, std::vector<std::string>> longest = {
        {"GameName", {Values::GAME_NAME}},
        {"ShuffleCount", {"200", "888"}},
        {"ShuffleCaption", {Values::SHUFFLE_CAPTION}},
        {"ShuffleCounter", {Glimmet::CounterText::Shuffle(200), Glimmet::CounterText::Shuffle(188)}},
        {"RotationCounter", {Glimmet::CounterText::Move(99999)}},
        {"TimeCounter", {"00:00:00", "23:59:59", "08:48:08"}},
        {"ResultCounts", {Glimmet::ResultText::Counts(200, 12345)}},
        {"ResultClearTime", {Glimmet::ResultText::ClearTime(360000.0f), "88:88:88"}},
        {"Congratulations", {Values::CONGRATULATIONS_TEXT}},
    };
    int measured = 0;
    // There is no check for active objects here, so labels on closed panels are measured too.
    for (Engine::SceneObject* object : Engine::Scene::Current()->Objects()) {
        Engine::Text* label = object->GetComponent<Engine::Text>();
        const auto texts = longest.find(object->Name());
        if (label == nullptr) {
            continue;
        }
        // Set before any measuring, because the widths depend on the font.
        label->SetFont(font);
        const float width = object->GetComponent<Engine::RectTransform>()->RectInCanvas().size.x;
        // Copied before SetText overwrites it. A label missing from the map is measured with the
        // text it already shows; as both lists are const vectors, the loop below can use either
        // without copying.
        const std::vector<std::string> own{label->GetText()};
        const float height = object->GetComponent<Engine::RectTransform>()->RectInCanvas().size.y;
        for (const std::string& text : texts != longest.end() ? texts->second : own) {
            label->SetText(text);
            // A label that wraps is limited by its height, one on a single line by its width.
            if (label->Wrap()) {
                // A paragraph: its lines, wrapped at the label's width, fit its height.
                EXPECT_LE(label->WrappedHeight(width), height) << object->Name() << ": \"" << text << "\"";
            } else {
                EXPECT_LE(label->PreferredWidth(), width) << object->Name() << ": \"" << text << "\"";
            }
        }
        ++measured;
    }
    // Without this the test would pass on a scene where no label was found. Labels measured with
    // their own text count as well, so the total may exceed the map's nine entries.
    EXPECT_GE(measured, static_cast<int>(longest.size()));
}

} // namespace
