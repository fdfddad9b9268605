// The touch controls' scene assets: the rotation band of each cube.

#include "tests/play/PlaySupport.h"

#include "game/meshes/BandMeshes.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace PlayTest;

TEST(RotationBandTest, TheChevronsPointTheWayATurnAboutTheBandsMinusYAxisMoves)
{
    const auto marks = Glimmet::BandMeshes::TurnMarks(Glimmet::BandShape{}, 0.9f);
    const auto& vertices = marks->Vertices();
    // Each stroke is a quad of corners tip+, end+, end-, tip-, stored once per
    // side (eight vertices).
    ASSERT_EQ(vertices.size() % 8, 0u);
    ASSERT_GT(vertices.size(), 0u);
    for (std::size_t stroke = 0; stroke < vertices.size(); stroke += 8) {
        const glm::vec3 tip = (vertices[stroke].position + vertices[stroke + 3].position) * 0.5f;
        const glm::vec3 end = (vertices[stroke + 1].position + vertices[stroke + 2].position) * 0.5f;
        // A turn about -Y by the quarter-turn rule takes (x, y, z) to (-z, y, x).
        const glm::vec3 moves(-tip.z, 0.0f, tip.x);
        const glm::vec3 points(tip.x - end.x, 0.0f, tip.z - end.z);
        EXPECT_GT(glm::dot(glm::normalize(points), glm::normalize(moves)), 0.5f) << "stroke " << stroke / 8;
    }
}

class RotationBandSceneTest : public testing::TestWithParam<Glimmet::CubeType> {};

TEST_P(RotationBandSceneTest, TheBandsSidesLieJustOutsideTheStickersOfOneLayer)
{
    PlayDriver driver({GetParam(), false});
    const Glimmet::Cube& cube = driver.SelectedCube();
    const Engine::Transform* band = cube.GetTransform().Find("TouchWidgets")->Find("RotationBand");
    ASSERT_NE(band, nullptr);
    const auto& mesh = *band->GetSceneObject().GetComponent<Engine::MeshRenderer>()->GetMesh();
    const float halfEdge = cube.BlockSpace() * static_cast<float>(cube.CubeSize()) * 0.5f;
    for (const Engine::Vertex& vertex : mesh.Vertices()) {
        const float out = std::max(std::fabs(vertex.position.x), std::fabs(vertex.position.z));
        const float along = std::min(std::fabs(vertex.position.x), std::fabs(vertex.position.z));
        if (along < halfEdge - 0.5f) { // along a side, away from the rounded corners
            EXPECT_GT(out, halfEdge);
        }
        EXPECT_LT(out, halfEdge + 0.1f);
        EXPECT_LT(std::fabs(vertex.position.y), cube.BlockSpace() * 0.5f) << "within one layer";
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, RotationBandSceneTest, testing::ValuesIn(CUBE_TYPES), CubeTypeName);

} // namespace
