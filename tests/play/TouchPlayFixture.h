#pragma once

// The fixture of the touch tests on the real scene: a game of the given size
// under way, a TouchDriver for the finger, and a log of what the touch
// controller broadcasts.

#include "tests/play/PlaySupport.h"
#include "tests/play/TouchDriver.h"
#include "tests/support/CatalogueRecorder.h"

#include "game/cube/play/CubeBlocks.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace PlayTest {

// The frame, counted from the one in which the touch began as 1, in which the
// time the controller adds up, one frame time at a time in float, first
// lies strictly above the threshold.
inline int LongPressFrame(float frameSeconds, float threshold)
{
    float sum = 0.0f;
    int frames = 0;
    while (!(sum > threshold)) {
        sum += frameSeconds;
        ++frames;
    }
    return frames;
}

// A game of the given size, scrambled, the rig at home.
class TouchPlayTest : public testing::Test {
protected:
    explicit TouchPlayTest(Glimmet::CubeType type = Glimmet::CubeType::Cube3X3X3) : driver({type, false}), touch(driver)
    {
        Engine::Random::Seed(11);
        driver.EnterTitle();
        driver.EnterGame();
        driver.Step();
        log = &Engine::Scene::Current()->CreateObject("TouchLog").AddComponent<TestSupport::CatalogueRecorder>();
    }
    ~TouchPlayTest() override { EXPECT_EQ(driver.LoggedExceptions(), ""); }

    Glimmet::Cube& Selected() const { return driver.SelectedCube(); }
    int Size() const { return Selected().CubeSize(); }
    const Glimmet::BlockBuffer& Grid() const
    {
        return Selected().GetSceneObject().GetComponent<Glimmet::CubeBlocks>()->GetBlockBuffer();
    }
    // The block names by grid position, x then y then z.
    std::vector<std::string> GridNames() const
    {
        std::vector<std::string> names;
        const int n = Size();
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                for (int z = 0; z < n; ++z) {
                    names.push_back(Grid()(x, y, z)->Name());
                }
            }
        }
        return names;
    }
    float Yaw() const { return driver.Objects().cameraRig->GetTransform().LocalEulerAngles().y; }
    // The angle from a to b in degrees, the short way round.
    static float Turned(float a, float b)
    {
        float difference = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
        return difference == -180.0f ? 180.0f : difference;
    }
    // Where a drag of the usual length from the sticker at (x, y) of the
    // face ends on the screen.
    glm::vec2 DragEnd(Glimmet::Face face, int x, int y, Glimmet::DragDirection direction) const
    {
        const Engine::Transform& sticker = touch.Sticker(face, x, y);
        return touch.ScreenPoint(sticker.Position() + TouchDriver::DragVector(sticker, direction) *
                                                          (TouchDriver::DRAG_LENGTH * Selected().BlockSpace()));
    }
    // Between drags every touch widget is at rest.
    void ExpectWidgetsAtRest(const std::string& when) const { EXPECT_TRUE(touch.WidgetsAtRest()) << when; }

    PlayDriver driver;
    TouchDriver touch;
    // Made once the game is under way: it holds only what came after.
    TestSupport::CatalogueRecorder* log = nullptr;
};

} // namespace PlayTest
