#pragma once

#include "game/cube/model/CubeTypes.h"

#include <string_view>

namespace Glimmet {

// Reads face and sticker position out of a face collider's name:
// the fifth character is the Face value, the sixth the sticker x, the
// seventh the sticker y (counting from one); the rest is not read.
//
// A malformed name is a scene error. Every getter checks the whole
// scheme (at least seven characters, decimal digits at characters five to
// seven, a face digit from 0 to 5) and throws std::invalid_argument naming
// the bad name, so it never reads out of bounds or yields a face that does
// not exist. Names from outside the scene (the page's queries) are asked
// about with IsFaceColliderName first.
class CPUtility {
public:
    CPUtility() = delete;

    // Whether the name follows the scheme, so that the getters accept it.
    static bool IsFaceColliderName(std::string_view faceColliderName);
    static Face GetFace(std::string_view faceColliderName);
    static int GetPositionX(std::string_view faceColliderName);
    static int GetPositionY(std::string_view faceColliderName);
};

} // namespace Glimmet
