#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using Engine::Scene;
using Engine::Transform;

constexpr float Tolerance = 1e-5f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = Tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The quarter-turn rule of the left-handed world: +90 degrees about each
// unit axis, applied to the point (1, 2, 3).
struct QuarterTurnCase {
    glm::vec3 axis;
    glm::vec3 expected;
};

class QuarterTurnTest : public ::testing::TestWithParam<QuarterTurnCase> {};

TEST_P(QuarterTurnTest, RotateAroundTheOriginFollowsTheRule)
{
    Scene scene;
    Transform& transform = scene.CreateObject("Point").GetTransform();
    transform.SetPosition({1, 2, 3});
    transform.RotateAround({0, 0, 0}, GetParam().axis, 90.0f);
    ExpectNear(transform.Position(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Axes, QuarterTurnTest,
                         ::testing::Values(QuarterTurnCase{{0, 1, 0}, {3, 2, -1}},   // (z, y, -x)
                                           QuarterTurnCase{{0, -1, 0}, {-3, 2, 1}},  // (-z, y, x)
                                           QuarterTurnCase{{-1, 0, 0}, {1, 3, -2}},  // (x, z, -y)
                                           QuarterTurnCase{{1, 0, 0}, {1, -3, 2}},   // (x, -z, y)
                                           QuarterTurnCase{{0, 0, 1}, {-2, 1, 3}},   // (-y, x, z)
                                           QuarterTurnCase{{0, 0, -1}, {2, -1, 3}}));  // (y, -x, z)

TEST(TransformTest, RotateAroundAPointTurnsPositionAndOrientation)
{
    Scene scene;
    Transform& transform = scene.CreateObject("Block").GetTransform();
    transform.SetPosition({2, 0, 0});
    transform.RotateAround({1, 0, 0}, {0, 1, 0}, 90.0f);
    ExpectNear(transform.Position(), {1, 0, -1});
    ExpectNear(transform.Right(), {0, 0, -1});
}

struct EulerCase {
    glm::vec3 set;
    glm::vec3 readBack;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, LocalEulerAnglesReadBackInZeroTo360)
{
    Scene scene;
    Transform& transform = scene.CreateObject("Object").GetTransform();
    transform.SetLocalEulerAngles(GetParam().set);
    ExpectNear(transform.LocalEulerAngles(), GetParam().readBack, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 0, 0}, {30, 0, 0}},
                                           EulerCase{{-30, 0, 0}, {330, 0, 0}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{20, 45, 10}, {20, 45, 10}},
                                           EulerCase{{-55, 400, -5}, {305, 40, 355}},
                                           EulerCase{{0, 0, 180}, {0, 0, 180}}));

TEST(TransformTest, EulerAnglesApplyRollThenPitchThenYaw)
{
    Scene scene;
    Transform& transform = scene.CreateObject("Object").GetTransform();
    transform.SetLocalEulerAngles({90, 90, 0});
    // Pitch 90 tilts forward (+Z) down to -Y; yaw then leaves it pointing down.
    ExpectNear(transform.Forward(), {0, -1, 0});
    // Yaw 90 turns +X to -Z.
    ExpectNear(transform.Right(), {0, 0, -1});
}

TEST(TransformTest, RotateTurnsAboutTheObjectsOwnAxes)
{
    Scene scene;
    Transform& transform = scene.CreateObject("Object").GetTransform();
    transform.SetLocalEulerAngles({0, 90, 0});
    transform.Rotate({30, 0, 0}); // pitch about the turned X axis, which now points along -Z
    ExpectNear(transform.LocalEulerAngles(), {30, 90, 0}, 1e-3f);
    ExpectNear(transform.Right(), {0, 0, -1});
}

TEST(TransformTest, WorldPlacementComposesThroughParents)
{
    Scene scene;
    Transform& parent = scene.CreateObject("Parent").GetTransform();
    Transform& child = scene.CreateObject("Child", &parent.GetSceneObject()).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(glm::vec3(2.0f));
    child.SetLocalPosition({1, 0, 0});

    ExpectNear(child.Position(), {10, 0, -2});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

TEST(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne)
{
    Scene scene;
    Transform& pivot = scene.CreateObject("Pivot").GetTransform();
    pivot.SetPosition({0, 1, 0});
    pivot.SetLocalEulerAngles({0, 0, 90});
    Transform& block = scene.CreateObject("Block").GetTransform();
    block.SetPosition({1, 1, 0});

    block.SetParent(&pivot, true);
    ExpectNear(block.Position(), {1, 1, 0});
    ExpectNear(block.Right(), {1, 0, 0});
    ExpectNear(block.LocalPosition(), {0, -1, 0});

    pivot.RotateAround(pivot.Position(), {0, 1, 0}, 90.0f);
    block.SetParent(nullptr, true);
    ExpectNear(block.Position(), {0, 1, -1});

    Transform& other = scene.CreateObject("Other").GetTransform();
    other.SetLocalPosition({1, 0, 0});
    other.SetParent(&pivot, false);
    EXPECT_EQ(other.LocalPosition(), glm::vec3(1, 0, 0));
}

// World placement is kept between reads; each kind of change to an
// ancestor, made after a descendant's world placement was read, must show
// in the descendant's next read exactly as if nothing had been kept: the
// same chain built afresh, changed before any read, is the reference.
struct ChainChange {
    const char* name;
    void (*apply)(Transform& root, Transform& middle, Transform& other);
};

class StaleWorldTest : public ::testing::TestWithParam<ChainChange> {
protected:
    struct Chain {
        Transform& root;
        Transform& middle;
        Transform& leaf;
        Transform& other;
    };

    static Chain Build(Scene& scene)
    {
        Transform& root = scene.CreateObject("Root").GetTransform();
        root.SetLocalPosition({1, 2, 3});
        root.SetLocalEulerAngles({10, 20, 30});
        Transform& middle = scene.CreateObject("Middle", &root.GetSceneObject()).GetTransform();
        middle.SetLocalPosition({0, 1, 0});
        middle.SetLocalScale({2, 2, 2});
        Transform& leaf = scene.CreateObject("Leaf", &middle.GetSceneObject()).GetTransform();
        leaf.SetLocalPosition({1, 0, 0});
        leaf.SetLocalEulerAngles({0, 45, 0});
        Transform& other = scene.CreateObject("Other").GetTransform();
        other.SetLocalPosition({-5, 0, 0});
        other.SetLocalEulerAngles({0, 0, 90});
        return {root, middle, leaf, other};
    }


    // Reads the leaf after the change in both chains; `readBefore` reads
    // the kept chain before it.
    void Compare(void (*readBefore)(const Transform& leaf))
    {
        Scene kept;
        const Chain read = Build(kept);
        readBefore(read.leaf);
        GetParam().apply(read.root, read.middle, read.other);

        Scene fresh;
        const Chain reference = Build(fresh);
        GetParam().apply(reference.root, reference.middle, reference.other);

        EXPECT_EQ(read.leaf.LocalToWorldMatrix(), reference.leaf.LocalToWorldMatrix()) << GetParam().name;
        EXPECT_EQ(read.leaf.Rotation(), reference.leaf.Rotation()) << GetParam().name;
        EXPECT_EQ(read.leaf.Position(), reference.leaf.Position()) << GetParam().name;
        EXPECT_EQ(read.leaf.Forward(), reference.leaf.Forward()) << GetParam().name;
        EXPECT_EQ(read.middle.LocalToWorldMatrix(), reference.middle.LocalToWorldMatrix()) << GetParam().name;
    }
};

TEST_P(StaleWorldTest, AChangeAboveShowsInTheNextReadBelow)
{
    Compare([](const Transform& leaf) {
        (void)leaf.LocalToWorldMatrix();
        (void)leaf.Rotation();
    });
}

// Only the rotations kept, the matrices not: the change must still reach both.
TEST_P(StaleWorldTest, AChangeAboveShowsBelowWhenOnlyTheRotationWasRead)
{
    Compare([](const Transform& leaf) { (void)leaf.Rotation(); });
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleWorldTest,
    ::testing::Values(
        ChainChange{"root local position", [](Transform& root, Transform&, Transform&) { root.SetLocalPosition({4, 0, 0}); }},
        ChainChange{"root local rotation",
                    [](Transform& root, Transform&, Transform&) { root.SetLocalRotation(glm::quat(0.5f, 0.5f, 0.5f, 0.5f)); }},
        ChainChange{"middle local scale", [](Transform&, Transform& middle, Transform&) { middle.SetLocalScale({1, 3, 1}); }},
        ChainChange{"middle euler angles",
                    [](Transform&, Transform& middle, Transform&) { middle.SetLocalEulerAngles({0, 90, 0}); }},
        ChainChange{"middle world position", [](Transform&, Transform& middle, Transform&) { middle.SetPosition({0, 0, 7}); }},
        ChainChange{"middle world rotation",
                    [](Transform&, Transform& middle, Transform&) { middle.SetRotation(glm::quat(0.0f, 1.0f, 0.0f, 0.0f)); }},
        ChainChange{"root turned", [](Transform& root, Transform&, Transform&) { root.Rotate({0, 30, 0}); }},
        ChainChange{"middle turned about a point",
                    [](Transform&, Transform& middle, Transform&) { middle.RotateAround({1, 1, 1}, {0, 0, 1}, 60.0f); }},
        ChainChange{"middle moved under another root",
                    [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        ChainChange{"middle moved keeping its world placement",
                    [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, true); }},
        ChainChange{"middle made a root", [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
        ChainChange{"middle destroyed, leaving its parent",
                    [](Transform&, Transform& middle, Transform&) { middle.GetScene().Destroy(middle.GetSceneObject()); }}),
    [](const ::testing::TestParamInfo<ChainChange>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

} // namespace
