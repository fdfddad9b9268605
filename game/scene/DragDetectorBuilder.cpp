#include "game/scene/DragDetectorBuilder.h"

#include "game/scene/NamedObject.h"
#include "game/scene/TouchValues.h"

#include "engine/physics/BoxCollider.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>

namespace Glimmet {

namespace {

struct Piece {
    const char* name;
    glm::vec2 direction; // in the sticker's plane: x right, y up
};

constexpr std::array<Piece, 4> DIRECTION_PIECES = {{
    {"U", {0.0f, 1.0f}},
    {"D", {0.0f, -1.0f}},
    {"L", {-1.0f, 0.0f}},
    {"R", {1.0f, 0.0f}},
}};

} // namespace

Engine::SceneObject& DragDetectorBuilder::Build(Engine::Scene& scene, Engine::SceneObject& parent, float blockSpace)
{
    using namespace TouchValues;
    Engine::SceneObject& detector = NamedObject(scene, "DragDirectionDetector", &parent);
    detector.GetTransform().SetLocalScale(glm::vec3(blockSpace));

    // In front: toward local -Z, the outside of the face.
    Engine::SceneObject& center = NamedObject(scene, CENTER_NAME, &detector);
    center.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f, 0.0f, -DETECTOR_DEPTH * 0.5f),
                                             glm::vec3(2.0f * DETECTOR_CENTER_HALF_SIZE,
                                                       2.0f * DETECTOR_CENTER_HALF_SIZE, DETECTOR_DEPTH));

    // A square turned by 45 degrees with corners at the centre and at
    // DETECTOR_REACH along its direction: its centre lies half way out and
    // its side is that half way times sqrt(2).
    const float halfReach = DETECTOR_REACH * 0.5f;
    const float side = halfReach * std::sqrt(2.0f);
    const glm::quat diagonal = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
    for (const Piece& piece : DIRECTION_PIECES) {
        Engine::SceneObject& object = NamedObject(scene, piece.name, &detector);
        object.GetTransform().SetLocalPosition(glm::vec3(piece.direction * halfReach, DETECTOR_DEPTH * 0.5f));
        object.GetTransform().SetLocalRotation(diagonal);
        object.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(side, side, DETECTOR_DEPTH));
    }
    return detector;
}

} // namespace Glimmet
