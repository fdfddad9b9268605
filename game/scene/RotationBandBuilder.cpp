#include "game/scene/RotationBandBuilder.h"

#include "game/meshes/BandMeshes.h"
#include "game/scene/CubeValues.h"
#include "game/scene/NamedObject.h"
#include "game/scene/TouchValues.h"

#include "engine/render/MeshRenderer.h"

namespace Glimmet {

namespace {

Engine::Material Unlit(const glm::vec4& color, int order)
{
    Engine::Material material;
    material.color = color;
    material.specular = 0.0f;
    material.lit = false;
    material.order = order;
    return material;
}

BandShape ShapeOfTheBand()
{
    using namespace TouchValues;
    BandShape shape;
    shape.halfWidth = BAND_HALF_WIDTH;
    shape.cornerRadius = BAND_CORNER_RADIUS;
    shape.cornerSegments = BAND_CORNER_SEGMENTS;
    shape.markSpacing = TURN_MARK_SPACING;
    shape.markLength = TURN_MARK_LENGTH;
    shape.markHeightShare = TURN_MARK_HEIGHT_SHARE;
    shape.markStroke = TURN_MARK_STROKE;
    return shape;
}

} // namespace

Engine::SceneObject& RotationBandBuilder::Build(Engine::Scene& scene, Engine::SceneObject& parent, float blockSpace)
{
    using namespace TouchValues;
    const float height = BAND_HEIGHT_SHARE * blockSpace;
    Engine::SceneObject& band = NamedObject(scene, "RotationBand", &parent);
    band.AddComponent<Engine::MeshRenderer>(BandMeshes::Ribbon(ShapeOfTheBand(), height), Unlit(BAND_COLOR, 0));
    Engine::SceneObject& marks = NamedObject(scene, "TurnMarks", &band);
    marks.AddComponent<Engine::MeshRenderer>(BandMeshes::TurnMarks(ShapeOfTheBand(), height),
                                             Unlit(TURN_MARK_COLOR, CubeValues::STICKER_DRAW_ORDER));
    return band;
}

} // namespace Glimmet
