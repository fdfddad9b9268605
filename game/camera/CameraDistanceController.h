#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/ICubeChangeHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/ITitleSceneEntryHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Glimmet {

// Sets how far the camera stands from the cube: the title distance of the
// selected size on title-scene entry and on every size change, the in-game
// distance on game-scene entry (DataManager::CameraDistance() and
// CameraDistanceInGame(), indexed by DataManager::CubeType(), read when the
// event comes). The camera jumps to (0, 0, -distance) in its parent's frame,
// onto the rig's local Z axis behind the rig's origin, without animation. A
// distance that is not finite leaves the camera where it is.
//
// Registers, at creation and in this order: ITitleSceneEntryHandler,
// ICubeChangeHandler, IGameSceneEntryHandler.
class CameraDistanceController : public Engine::Behaviour,
                                 public Orvane::ITitleSceneEntryHandler,
                                 public Orvane::ICubeChangeHandler,
                                 public Orvane::IGameSceneEntryHandler {
public:
    // The camera on the rig; set by the scene description before it loads.
    Engine::Ref<Engine::Camera> targetCamera;

    void OnTitleSceneEntry() override;
    // The argument is not used: the size is read from DataManager, which the
    // sender updates first.
    void OnCubeChange(CubeType cubeType) override;
    void OnGameSceneEntry() override;

    void SetCameraDistanceInTitle();

protected:
    void Awake() override;

private:
    void SetDistance(float distance);
};

} // namespace Glimmet
