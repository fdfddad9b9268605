// A steady UI frame allocates nothing in the canvas renderer once warm.
// A program of its own: it replaces the global operator new to count calls.
#include "CanvasScene.h"

#include "engine/uirender/SpriteStyle.h"

#include "tests/support/CountingNew.h"

#include <gtest/gtest.h>

#include <cstdlib>


namespace {

using CanvasAllocationTest = CanvasScene;

long AllocationsDuring(const std::function<void()>& work)
{
    const long before = TestSupport::AllocationCount();
    work();
    return TestSupport::AllocationCount() - before;
}

TEST_F(CanvasAllocationTest, AWarmFrameAllocatesNothing)
{
    UseRealFonts();
    if (IsSkipped()) {
        return;
    }
    const Engine::SpriteId rounded = sprites->Add(Engine::SpriteStyle::RoundedRect(12));
    const Engine::SpriteId ring = sprites->Add(Engine::SpriteStyle::Ring(6));
    for (int i = 0; i < 40; ++i) {
        const Engine::Rect rect{{static_cast<float>(i % 8) * 50, static_cast<float>(i / 8) * 50}, {46, 46}};
        Engine::Image& image = AddImage(rect, glm::vec4(0.2f, 0.3f, 0.4f, 1), i % 2 == 0 ? rounded : ring);
        if (i % 4 == 0) {
            image.SetFillMethod(Engine::ImageFillMethod::Radial360);
            image.SetFillAmount(0.3f);
            AddLabel(rect, "MOVE:" + std::to_string(i), 14, glm::vec4(1), &image.GetSceneObject());
        }
    }
    AddIcon(Engine::Rect{{0, 260}, {40, 40}}, 0xE037, glm::vec4(1));
    Engine::Image& fading = AddImage(Engine::Rect{{100, 260}, {40, 40}}, glm::vec4(1));
    for (int frame = 0; frame < 3; ++frame) {
        Render();
    }
    ASSERT_GT(canvasRenderer->LastQuadCount(), 60u);

    // Everything a frame needs, the canvases found and the graphics turned
    // into quads, reuses what earlier frames made.
    target->Bind();
    const long frame = AllocationsDuring([&] {
        fading.SetColor(glm::vec4(1, 1, 1, 0.5f)); // colours change without a new layout
        renderer->Render(&scene, target->Size());
    });
    EXPECT_EQ(frame, 0);
}

} // namespace
