#pragma once

#include "tests/play/CubeReader.h"
#include "tests/play/PlayDriver.h"

#include "game/cube/model/CubeTypes.h"
#include "game/cube/play/Cube.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace PlayTest {

inline constexpr std::array<Glimmet::CubeType, 3> CUBE_TYPES = {
    Glimmet::CubeType::Cube2X2X2, Glimmet::CubeType::Cube3X3X3, Glimmet::CubeType::Cube4X4X4};

inline std::string CubeTypeName(const testing::TestParamInfo<Glimmet::CubeType>& info)
{
    return "Cube" + std::to_string(static_cast<int>(info.param) + 2);
}

// The blocks show exactly what the sticker buffer holds.
inline testing::AssertionResult BlocksMatchBuffer(const Glimmet::Cube& cube)
{
#if __cpp_exceptions
    try {
#endif
        // Without exceptions, blocks that cannot be read stop the program.
        if (CubeReader::ShownColors(cube) == CubeReader::BufferColors(cube.GetColorBuffer())) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the blocks and the sticker buffer differ";
#if __cpp_exceptions
    } catch (const std::exception& error) {
        return testing::AssertionFailure() << error.what();
    }
#endif
}

// A sticker and a drag direction that turn the given layer.
struct Drag {
    Glimmet::Face face;
    int x;
    int y;
    Glimmet::DragDirection direction;
};
// The first drag, in face, x, y, direction order, whose turn is axis at
// position on a cube of size n; none if no drag turns that layer.
std::optional<Drag> FindDrag(int n, Glimmet::RotationVector axis, int position);

} // namespace PlayTest
