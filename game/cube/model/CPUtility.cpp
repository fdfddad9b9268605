#include "game/cube/model/CPUtility.h"

#include "engine/core/Throw.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Glimmet {

namespace {

constexpr std::size_t FACE_INDEX = 4; // the fifth character
constexpr std::size_t X_INDEX = 5;    // the sixth
constexpr std::size_t Y_INDEX = 6;    // the seventh

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What is wrong with the name under the naming scheme, "" when nothing.
std::string Problem(std::string_view name)
{
    if (name.size() <= Y_INDEX) {
        return "needs at least 7 characters, has " + std::to_string(name.size());
    }
    for (std::size_t i = FACE_INDEX; i <= Y_INDEX; ++i) {
        if (!IsDigit(name[i])) {
            return "character " + std::to_string(i + 1) + " is not a decimal digit";
        }
    }
    if (name[FACE_INDEX] > '5') {
        return "character 5 names no face (0 to 5)";
    }
    return "";
}

// Checks the naming scheme, then returns the digit at index.
int ReadDigit(std::string_view name, std::size_t index)
{
    if (const std::string problem = Problem(name); !problem.empty()) {
        Engine::Throw(
            std::invalid_argument("CPUtility: bad face collider name \"" + std::string(name) + "\": " + problem));
    }
    return name[index] - '0';
}

} // namespace

bool CPUtility::IsFaceColliderName(std::string_view name) { return Problem(name).empty(); }

Face CPUtility::GetFace(std::string_view faceColliderName)
{
    return static_cast<Face>(ReadDigit(faceColliderName, FACE_INDEX));
}

int CPUtility::GetPositionX(std::string_view faceColliderName) { return ReadDigit(faceColliderName, X_INDEX); }

int CPUtility::GetPositionY(std::string_view faceColliderName) { return ReadDigit(faceColliderName, Y_INDEX); }

} // namespace Glimmet
