// The enumeration values, the axis vectors, the conventions the
// tables pin down, and the collider-name reader.
#include "game/cube/model/CPUtility.h"
#include "game/cube/model/CubeTypes.h"
#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorTable.h"
#include "game/cube/model/RotationVectorUtility.h"

#include "CubeGeometry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Glimmet {
namespace {

template <class E>
constexpr bool IsSigned32 = sizeof(E) == 4 && std::is_signed_v<std::underlying_type_t<E>>;
static_assert(IsSigned32<Face> && IsSigned32<FaceColor> && IsSigned32<RotationVector> && IsSigned32<DragDirection> &&
              IsSigned32<CubeType>);

TEST(CubeTypes, ValuesAreTheContract)
{
    struct Case {
        int actual;
        int expected;
    };
    const Case cases[] = {
        {int(Face::Front), 0},           {int(Face::Left), 1},             {int(Face::Back), 2},
        {int(Face::Right), 3},           {int(Face::Top), 4},              {int(Face::Bottom), 5},
        {int(FaceColor::White), 0},      {int(FaceColor::Orange), 1},      {int(FaceColor::Yellow), 2},
        {int(FaceColor::Red), 3},        {int(FaceColor::Blue), 4},        {int(FaceColor::Green), 5},
        {int(RotationVector::Up), 0},    {int(RotationVector::Down), 1},   {int(RotationVector::Left), 2},
        {int(RotationVector::Right), 3}, {int(RotationVector::Forward), 4}, {int(RotationVector::Back), 5},
        {int(DragDirection::None), -1},  {int(DragDirection::Up), 0},      {int(DragDirection::Down), 1},
        {int(DragDirection::Left), 2},   {int(DragDirection::Right), 3},   {int(CubeType::Cube2X2X2), 0},
        {int(CubeType::Cube3X3X3), 1},   {int(CubeType::Cube4X4X4), 2},    {int(CubeType::NumberOfTypes), 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(RotationVectorUtility, ConvertToVector3GivesTheUnitVectorOrZero)
{
    struct Case {
        int value;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {0, {0, 1, 0}},  {1, {0, -1, 0}}, {2, {-1, 0, 0}}, {3, {1, 0, 0}},
        {4, {0, 0, 1}},  {5, {0, 0, -1}}, {6, {0, 0, 0}},  {-1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RotationVectorUtility::ConvertToVector3(static_cast<RotationVector>(c.value)), c.expected)
            << "value " << c.value;
    }
}

// Each vector is the one the quarter-turn rule turns about: it stays fixed.
TEST(RotationVectorUtility, VectorsAreTheAxesOfTheQuarterTurnRule)
{
    for (RotationVector axis : CubeGeometry::AXES) {
        const glm::ivec3 v(RotationVectorUtility::ConvertToVector3(axis));
        EXPECT_EQ(CubeGeometry::Turn(axis, v), v);
    }
}

// The cases that pin the conventions down: size, face, sticker
// and drag give axis and layer position, and the face the sticker turns onto.
TEST(AxisTables, ConventionPinningCases)
{
    struct Case {
        int n;
        Face face;
        int x, y;
        DragDirection drag;
        RotationVector axis;
        int position;
        Face stickerMovesOnto;
    };
    const Case cases[] = {
        // Top (1, 0), next to Front, dragged left: the front layer (z = 0).
        {3, Face::Top, 1, 0, DragDirection::Left, RotationVector::Forward, 2, Face::Left},
        // Front (2, 1) dragged up: the layer x = 2 about Right, onto Top.
        {3, Face::Front, 2, 1, DragDirection::Up, RotationVector::Right, 2, Face::Top},
        // Back (0, 3) dragged down: "RX" gives 3, the layer x = 3, onto Bottom.
        {4, Face::Back, 0, 3, DragDirection::Down, RotationVector::Right, 3, Face::Bottom},
        // Front dragged left carries the row onto Left.
        {3, Face::Front, 0, 0, DragDirection::Left, RotationVector::Up, 0, Face::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " face " + std::to_string(int(c.face)) + " (" +
                     std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        const RotationVector axis = RotationVectorUtility::GetAxis(c.face, c.drag);
        const int position =
            RotationArgument::SelectParameter(c.face, c.drag, c.x, c.y, c.n - 1 - c.x, c.n - 1 - c.y);
        EXPECT_EQ(axis, c.axis);
        EXPECT_EQ(position, c.position);
        const glm::ivec3 normal = CubeGeometry::Frame(c.face).normal;
        const glm::ivec3 point = CubeGeometry::StickerPoint(c.n, c.face, c.x, c.y);
        EXPECT_TRUE(CubeGeometry::InLayer(c.n, axis, position, CubeGeometry::BlockOfSticker(c.n, point, normal)));
        EXPECT_EQ(CubeGeometry::FaceWithNormal(CubeGeometry::Turn(axis, normal)), c.stickerMovesOnto);
    }
    // Position 2 of Forward on a 3x3x3 is the front layer, z = 0.
    EXPECT_TRUE(CubeGeometry::InLayer(3, RotationVector::Forward, 2, {1, 2, 0}));
    EXPECT_FALSE(CubeGeometry::InLayer(3, RotationVector::Forward, 2, {1, 2, 2}));
}

TEST(AxisTables, SelectParameterReturnsTheArgumentItsFormulaNames)
{
    struct Case {
        Face face;
        DragDirection drag;
        int expected; // x = 10, y = 11, rx = 12, ry = 13
    };
    const Case cases[] = {
        {Face::Front, DragDirection::Up, 10},  {Face::Front, DragDirection::Right, 11},
        {Face::Back, DragDirection::Down, 12}, {Face::Top, DragDirection::Left, 13},
        {Face::Top, DragDirection::Right, 13}, {Face::Bottom, DragDirection::Left, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RotationArgument::SelectParameter(c.face, c.drag, 10, 11, 12, 13), c.expected);
    }
}

TEST(AxisTables, ConstructorsFillUpDownLeftRightInOrder)
{
    const RotationArgument::FormuraTable formulas("X", "Y", "RX", "RY");
    EXPECT_EQ(formulas.GetFormula(DragDirection::Up), "X");
    EXPECT_EQ(formulas.GetFormula(DragDirection::Down), "Y");
    EXPECT_EQ(formulas.GetFormula(DragDirection::Left), "RX");
    EXPECT_EQ(formulas.GetFormula(DragDirection::Right), "RY");

    const RotationVectorTable vectors(RotationVector::Back, RotationVector::Forward, RotationVector::Left,
                                      RotationVector::Right);
    EXPECT_EQ(vectors.GetVector(DragDirection::Up), RotationVector::Back);
    EXPECT_EQ(vectors.GetVector(DragDirection::Down), RotationVector::Forward);
    EXPECT_EQ(vectors.GetVector(DragDirection::Left), RotationVector::Left);
    EXPECT_EQ(vectors.GetVector(DragDirection::Right), RotationVector::Right);
}

TEST(AxisTables, NoEntryForNoneOrAFaceOutsideTheCube)
{
    EXPECT_THROW(RotationVectorUtility::GetAxis(Face::Front, DragDirection::None), std::out_of_range);
    EXPECT_THROW(RotationVectorUtility::GetAxis(static_cast<Face>(6), DragDirection::Up), std::out_of_range);
    EXPECT_THROW(RotationArgument::SelectParameter(Face::Top, DragDirection::None, 0, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(RotationArgument::SelectParameter(static_cast<Face>(-1), DragDirection::Up, 0, 0, 0, 0),
                 std::out_of_range);
}

TEST(CPUtility, ReadsFaceAndStickerFromCharactersFiveToSeven)
{
    struct Case {
        const char* name;
        Face face;
        int x, y;
    };
    const Case cases[] = {
        {"xxxx312", Face::Right, 1, 2},
        {"Face312 and more", Face::Right, 1, 2},
        {"0000000", Face::Front, 0, 0},
        {"CP__533", Face::Bottom, 3, 3},
        {"9999409", Face::Top, 0, 9},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(CPUtility::IsFaceColliderName(c.name)) << c.name;
        EXPECT_EQ(CPUtility::GetFace(c.name), c.face) << c.name;
        EXPECT_EQ(CPUtility::GetPositionX(c.name), c.x) << c.name;
        EXPECT_EQ(CPUtility::GetPositionY(c.name), c.y) << c.name;
    }
}

TEST(CPUtility, BadNamesAreRefusedAndThrowNamingTheName)
{
    const char* badNames[] = {"", "xxxx", "xxxx31", "xxxx3a2", "xxxxa12", "xxxx31-", "xxxx 12", "xxxx612", "xxxx912"};
    for (const char* name : badNames) {
        EXPECT_FALSE(CPUtility::IsFaceColliderName(name)) << name;
    }
#if __cpp_exceptions // the web build has none
    using Getter = int (*)(std::string_view);
    const Getter getters[] = {
        [](std::string_view name) { return static_cast<int>(CPUtility::GetFace(name)); },
        &CPUtility::GetPositionX,
        &CPUtility::GetPositionY,
    };
    for (const char* name : badNames) {
        for (Getter get : getters) {
            try {
                get(name);
                ADD_FAILURE() << "no exception for \"" << name << "\"";
            } catch (const std::invalid_argument& error) {
                EXPECT_NE(std::string(error.what()).find("\"" + std::string(name) + "\""), std::string::npos)
                    << error.what();
            }
        }
    }
#endif
}

} // namespace
} // namespace Glimmet
