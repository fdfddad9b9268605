#include "UiFixture.h"

#include <vector>

namespace {

using CanvasTest = UiFixture;

// Canvases draw in the order their objects were made, however often they
// were switched off and on, and only while active and enabled.
TEST_F(CanvasTest, CanvasesAreCollectedInCreationOrderWhileActiveAndEnabled)
{
    Engine::SceneObject& middleObject = scene.CreateObject("Middle");
    Engine::Canvas& middle = middleObject.AddComponent<Engine::Canvas>();
    Engine::SceneObject& holder = scene.CreateObject("Holder");
    Engine::Canvas& last = scene.CreateObject("Last", &holder).AddComponent<Engine::Canvas>();
    const auto collected = [this] {
        std::vector<Engine::Canvas*> canvases;
        Engine::Canvas::CollectCanvases(scene, canvases);
        return canvases;
    };
    EXPECT_EQ(collected(), (std::vector<Engine::Canvas*>{&canvas, &middle, &last}));

    canvas.SetEnabled(false);
    middleObject.SetActive(false);
    EXPECT_EQ(collected(), (std::vector<Engine::Canvas*>{&last}));
    holder.SetActive(false);
    EXPECT_TRUE(collected().empty());

    holder.SetActive(true);
    middleObject.SetActive(true);
    canvas.SetEnabled(true);
    EXPECT_EQ(collected(), (std::vector<Engine::Canvas*>{&canvas, &middle, &last}));
    scene.Destroy(middleObject);
    EXPECT_EQ(collected(), (std::vector<Engine::Canvas*>{&canvas, &last}));
}

} // namespace
