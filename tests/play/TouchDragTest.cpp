// Drags on the real scene, injected as touches at the screen points where
// the camera shows the stickers: which layer turns, which direction the
// detector reads, and drags that turn nothing.

#include "tests/play/TouchPlayFixture.h"

#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/play/CubeBlock.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace PlayTest;
using Glimmet::CubeType;
using Glimmet::DragDirection;
using Glimmet::Face;
using Glimmet::RotationVector;
using Kind = TestSupport::EventKind;
using Mode = Glimmet::RotateController::Mode;
using TestSupport::TOUCH_CONTROLLER_EVENTS;

// Presses and drags stickers of a running game and judges the result by the recorded events and by
// the names of the blocks in the grid. The fixture starts a scrambled game, the TouchDriver
// supplies the finger, and comparing the grid before and after shows which blocks moved. Turns are
// checked in two ways: a table of hand-worked cases names the expected axis and layer, and a sweep
// over faces and directions follows the touched sticker itself. The remaining tests cover what
// happens before a turn: a tap, a cancelled drag, a finger that travels far and the reading of the
// direction.
TEST_F(TouchPlayTest, ATapTurnsNothingAndNeverLocks)
{
    const auto grid = GridNames();
    touch.Face(Face::Front);
    touch.PressSticker(Face::Front, 1, 1);
    EXPECT_TRUE(touch.DetectorShown());
    EXPECT_FALSE(touch.FaceCollidersOn());
    EXPECT_FALSE(touch.BandShown()) << "no band before a direction";
    driver.Step(5);
    touch.Lift();
    bool locked = false;
    // Steps a fixed number of frames and looks at the mode after each one. StepUntilIdle would
    // hide a short lock, because it returns only once the mode is Idle again.
    for (int i = 0; i < 30; ++i) {
        driver.Step();
        locked = locked || touch.Controller().RotateMode() == Mode::Lock;
    }
    EXPECT_FALSE(locked);
    EXPECT_EQ(log->Kinds(TOUCH_CONTROLLER_EVENTS), (std::vector<Kind>{Kind::BlockTouch, Kind::BlockFinishDrag}));
    // A tap still finishes as a drag, but one with direction None, and that must not start a
    // rotation.
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 0);
    EXPECT_EQ(GridNames(), grid);
    EXPECT_EQ(touch.Controller().RotateMode(), Mode::Idle);
    ExpectWidgetsAtRest("after the tap");
}

// Hand-worked drags: the column or row under the finger, about the axis that
// carries the sticker the way of the drag.
struct DragCase {
    CubeType type;
    Face face;
    // Column and row of the touched sticker on its face, not grid coordinates: on Back, x runs
    // against the grid's x.
    int x;
    int y;
    DragDirection direction;
    // The sign matters for the comparison with the rotation event; finding the layer uses only
    // which axis it is.
    RotationVector axis;
    int layer; // the grid coordinate along the axis of the turned layer
};

class TouchDragTableTest : public TouchPlayTest, public testing::WithParamInterface<DragCase> {
protected:
    // The base constructor starts the game, so the size has to be passed on here and cannot be set
    // later in the test body.
    TouchDragTableTest() : TouchPlayTest(GetParam().type) {}
};

TEST_P(TouchDragTableTest, TurnsTheLayerUnderTheFingerAboutTheAxisOfTheDrag)
{
    const DragCase& c = GetParam();
    const int n = Size();
    const auto before = GridNames();
    touch.Face(c.face);
    touch.Drag(c.face, c.x, c.y, c.direction);
    // An assertion, because the first such event is dereferenced on the next line. A second start
    // would mean that one drag turned two layers.
    ASSERT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1);
    EXPECT_EQ(driver.Events().First(Kind::BlockRotationStart)->axis, c.axis);

    // Exactly the blocks of that layer changed places among themselves.
    const glm::vec3 axis = Glimmet::RotationVectorUtility::ConvertToVector3(c.axis);
    // Dropping the sign leaves a 1 on the turning axis and 0 elsewhere, so the sum in the loop
    // picks out one grid coordinate. For Left (1, 1) dragged Up the axis is Back, the coordinate
    // is z, and the layer is z = 1.
    const glm::ivec3 along(glm::abs(axis));
    const auto after = GridNames();
    // Names are gathered without their positions, so a turned layer compares equal as long as it
    // holds the same blocks. A multiset keeps repeats, so a block that appeared twice would be
    // noticed.
    std::multiset<std::string> layerBefore;
    std::multiset<std::string> layerAfter;
    int index = 0;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            // The index advances with the innermost loop and so follows the order in which
            // GridNames lists the blocks, x then y then z. Changing either order alone would
            // compare the wrong cells.
            for (int z = 0; z < n; ++z, ++index) {
                const int coordinate = along.x * x + along.y * y + along.z * z;
                if (coordinate == c.layer) {
                    layerBefore.insert(before[static_cast<std::size_t>(index)]);
                    layerAfter.insert(after[static_cast<std::size_t>(index)]);
                } else {
                    EXPECT_EQ(after[static_cast<std::size_t>(index)], before[static_cast<std::size_t>(index)])
                        << "outside the layer at " << x << y << z;
                }
            }
        }
    }
    EXPECT_EQ(layerAfter, layerBefore);
    // The layer comparison above would also hold if nothing had moved; this line rules that out.
    EXPECT_NE(after, before);
    EXPECT_TRUE(BlocksMatchBuffer(Selected()));
}

// Each row can be checked by hand. Bottom (0, 2) dragged Up, for instance, turns about Right, so
// its layer is an x coordinate, here 0. The generated names are just the row's index, as in Case3
// for that row.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchDragTableTest,
    testing::Values(
        // The right column of Front up onto Top: the layer x = 2.
        DragCase{CubeType::Cube3X3X3, Face::Front, 2, 1, DragDirection::Up, RotationVector::Right, 2},
        // The front edge row of Top leftward: the front layer z = 0.
        DragCase{CubeType::Cube3X3X3, Face::Top, 1, 0, DragDirection::Left, RotationVector::Forward, 0},
        DragCase{CubeType::Cube3X3X3, Face::Left, 1, 1, DragDirection::Up, RotationVector::Back, 1},
        DragCase{CubeType::Cube3X3X3, Face::Bottom, 0, 2, DragDirection::Up, RotationVector::Right, 0},
        DragCase{CubeType::Cube2X2X2, Face::Right, 0, 1, DragDirection::Down, RotationVector::Back, 0},
        DragCase{CubeType::Cube2X2X2, Face::Top, 1, 1, DragDirection::Up, RotationVector::Right, 1},
        DragCase{CubeType::Cube2X2X2, Face::Back, 0, 0, DragDirection::Right, RotationVector::Down, 0},
        // Back's sticker x grows toward -X: x = 0 is the layer x = 3.
        DragCase{CubeType::Cube4X4X4, Face::Back, 0, 3, DragDirection::Down, RotationVector::Right, 3},
        DragCase{CubeType::Cube4X4X4, Face::Left, 3, 0, DragDirection::Right, RotationVector::Down, 0},
        DragCase{CubeType::Cube4X4X4, Face::Front, 1, 2, DragDirection::Left, RotationVector::Up, 2}),
    [](const testing::TestParamInfo<DragCase>& info) { return "Case" + std::to_string(info.index); });

// Every face of every size, a corner and (for odd sizes) the middle, every
// direction: the touched sticker goes the way of the drag.
class TouchDragSweepTest : public TouchPlayTest, public testing::WithParamInterface<CubeType> {
protected:
    TouchDragSweepTest() : TouchPlayTest(GetParam()) {}

    // Finds the active sticker nearest to a world point by measuring the stickers of every block
    // under the root. The result is a reference to the object itself, so the caller can follow it
    // through a turn. At least one sticker must be active, because the nearest one is dereferenced
    // without a check.
    const Engine::SceneObject& ShownStickerAt(const glm::vec3& point) const
    {
        const Engine::SceneObject* nearest = nullptr;
        float best = 1e9f;
        const Engine::Transform& root =
            Selected().GetSceneObject().GetComponent<Glimmet::CubeBlocks>()->blockRoot->GetTransform();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            for (const auto& sticker : root.GetChild(i).GetSceneObject().GetComponent<Glimmet::CubeBlock>()->faces) {
                const float distance = glm::length(sticker->GetTransform().Position() - point);
                // Inactive stickers are passed over, so a hidden face of a block cannot be taken
                // for the one the player sees.
                if (sticker->ActiveSelf() && distance < best) {
                    best = distance;
                    nearest = sticker.Get();
                }
            }
        }
        return *nearest;
    }
};

TEST_P(TouchDragSweepTest, EveryDragTakesTheTouchedStickerTheWayOfTheDrag)
{
    const int n = Size();
    // For size 3 the last entry is (1, 1), the middle. For size 4 it is (2, 2), and for size 2 it
    // is (1, 1), the same as the corner before it, which is then simply dragged again.
    const std::vector<glm::ivec2> stickers = {{0, 0}, {n - 1, n - 1}, {n / 2, n / 2}};
    for (Face face : {Face::Front, Face::Left, Face::Back, Face::Right, Face::Top, Face::Bottom}) {
        touch.Face(face);
        for (const glm::ivec2& s : stickers) {
            for (DragDirection direction :
                 {DragDirection::Up, DragDirection::Down, DragDirection::Left, DragDirection::Right}) {
                const Engine::Transform& collider = touch.Sticker(face, s.x, s.y);
                const std::string where = collider.GetSceneObject().Name() + " dragged " +
                                          std::to_string(static_cast<int>(direction));
                // Looked up anew for each drag, because the previous turn has put another sticker
                // in front of this collider.
                const Engine::SceneObject& sticker = ShownStickerAt(collider.Position());
                const glm::vec3 before = sticker.GetTransform().Position();
                // Events of earlier drags would otherwise add to the count and supply the wrong
                // first event.
                driver.Events().Clear();
                touch.Drag(face, s.x, s.y, direction);
                ASSERT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1) << where;
                EXPECT_EQ(driver.Events().First(Kind::BlockRotationStart)->axis,
                          Glimmet::RotationVectorUtility::GetAxis(face, direction))
                    << where;
                const glm::vec3 moved = sticker.GetTransform().Position() - before;
                // Projects the sticker's movement onto the drag direction. Even a sticker in the
                // row next to the edge it is dragged over advances by about half a block, from 1
                // to 1.5 widths off the centre on a size 3 cube, so a tenth of a block is passed
                // clearly by a right turn and missed by a reversed one.
                EXPECT_GT(glm::dot(moved, TouchDriver::DragVector(collider, direction)),
                          0.1f * Selected().BlockSpace())
                    << where;
                ExpectWidgetsAtRest(where);
            }
        }
        // Stops before the next face if the blocks and the buffer disagree, since later drags
        // would build on that state.
        ASSERT_TRUE(BlocksMatchBuffer(Selected()));
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, TouchDragSweepTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

// A long press on each face, at 60 frames a second with a 2-second threshold.
TEST_F(TouchPlayTest, MovingOntoUpThenBackOntoTheCentreCancelsTheDrag)
{
    const auto grid = GridNames();
    touch.Face(Face::Front);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 1, 1);
    const float width = Selected().BlockSpace();
    touch.PressSticker(Face::Front, 1, 1);
    // One full sticker width is well past the half at which a direction starts to be read, so the
    // band appears.
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + sticker.Up() * width), 2);
    EXPECT_TRUE(touch.BandShown());
    touch.MoveTo(touch.ScreenPoint(sticker.Position()), 2);
    EXPECT_FALSE(touch.BandShown());
    driver.Step(200); // held past the threshold: the timing ended at the first change
    touch.Lift();
    touch.StepUntilIdle();

    // The exact list shows that the finger's return was reported as a change to None, and that the
    // long hold afterwards caused no further change.
    std::vector<DragDirection> changes;
    for (const TestSupport::RecordedEvent& change : log->Of(Kind::DragDirectionChange)) {
        changes.push_back(change.direction);
    }
    EXPECT_EQ(changes, (std::vector<DragDirection>{DragDirection::Up, DragDirection::None}));
    // Holding the finger still for 200 frames must not count as a long press once a direction has
    // been read.
    EXPECT_EQ(log->Count(Kind::CubeRotate), 0);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::None);
    EXPECT_EQ(GridNames(), grid);
    ExpectWidgetsAtRest("after the cancelled drag");
}

TEST_F(TouchPlayTest, TheFingerMayTravelFarBeyondTheStickerWithoutLosingTheDrag)
{
    touch.Face(Face::Front);
    const Engine::Transform& sticker = touch.Sticker(Face::Front, 0, 1);
    // Starts in the left column, so three sticker widths to the right already lead past the right
    // edge of the face.
    touch.PressSticker(Face::Front, 0, 1);
    // Three stickers to the right, then off the screen's side altogether.
    touch.MoveTo(touch.ScreenPoint(sticker.Position() + sticker.Right() * (3.0f * Selected().BlockSpace())), 4);
    touch.MoveTo({static_cast<float>(Engine::Screen::Width()) - 2.0f, touch.ScreenPoint(sticker.Position()).y}, 4);
    touch.Lift();
    touch.StepUntilIdle();
    ASSERT_EQ(log->Count(Kind::BlockFinishDrag), 1);
    EXPECT_EQ(log->First(Kind::BlockFinishDrag)->direction, DragDirection::Right);
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 1);
}

// Where the finger is, in sticker widths from the touched sticker's centre
// along its face (x right, y up), and the direction that reads.
struct DetectorCase {
    glm::vec2 offset;
    DragDirection direction;
};

TEST_F(TouchPlayTest, AboutHalfAStickerFromTheMiddlePicksTheDirectionTheFingerWentFurthest)
{
    // The axes are judged one by one and not by distance: (0.5, 0.5) lies about 0.71 from the
    // centre and reads None, while (0.7, 0) is nearer and reads Right. When both axes are far
    // enough the larger wins, so (0.9, 0.7) is Right and (0.7, 0.9) is Up.
    const DetectorCase cases[] = {
        {{0.4f, 0.0f}, DragDirection::None},  {{0.5f, 0.5f}, DragDirection::None},
        {{0.7f, 0.0f}, DragDirection::Right}, {{0.0f, -0.7f}, DragDirection::Down},
        {{0.9f, 0.7f}, DragDirection::Right}, {{0.7f, 0.9f}, DragDirection::Up},
        {{-2.5f, 0.3f}, DragDirection::Left}, {{-0.2f, 4.0f}, DragDirection::Up},
    };
    // Seen from about 30 degrees off square, and Top from the home view, low
    // over it.
    const std::pair<Face, bool> views[] = {{Face::Front, false}, {Face::Top, false}, {Face::Right, false},
                                           {Face::Top, true}};
    for (const auto& [face, home] : views) {
        touch.Face(face);
        // Replaces the pose that Face has just set: the home yaw goes to the rig and the home
        // pitch to the pitch object, the same split that Face uses.
        if (home) {
            const glm::vec3 rig = touch.Orbit().HomePosition();
            driver.Objects().cameraRig->GetTransform().SetLocalEulerAngles({0.0f, rig.y, 0.0f});
            driver.Objects().cameraPitch->GetTransform().SetLocalEulerAngles({rig.x, 0.0f, 0.0f});
        }
        for (const DetectorCase& c : cases) {
            const Engine::Transform& sticker = touch.Sticker(face, 1, 1);
            // Built from the sticker's own axes in world space and only then projected, so an
            // offset means the same distance on the face from whichever view it is seen.
            const glm::vec3 offset = (sticker.Right() * c.offset.x + sticker.Up() * c.offset.y) * Selected().BlockSpace();
            touch.PressSticker(face, 1, 1);
            touch.MoveTo(touch.ScreenPoint(sticker.Position() + offset), 1);
            // Read while the finger is still down, before the move back to the middle cancels the
            // direction.
            EXPECT_EQ(touch.Controller().GetDragDirection(), c.direction)
                << "face " << static_cast<int>(face) << (home ? " from home" : "") << " offset " << c.offset.x << ", " << c.offset.y;
            // Back to the middle cancels, so nothing turns.
            touch.MoveTo(touch.ScreenPoint(sticker.Position()), 1);
            touch.Lift();
            touch.StepUntilIdle();
        }
    }
    // Covers the whole test: four views with eight offsets each make 32 presses, and none may
    // start a turn.
    EXPECT_EQ(driver.Events().Count(Kind::BlockRotationStart), 0);
}

} // namespace
