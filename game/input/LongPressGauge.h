#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockTouchHandler.h"
#include "game/framework/events/IDragDirectionChangeHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Glimmet {

// Fills a gauge while a long press is being timed: from a block touch until
// the drag's first direction change or its end. The fill is the time so far
// over DataManager::LongPressThreshold(), clamped to [0, 1]; the foreground
// image shows the fill and the background image the remainder. Between
// drags the gauge shows empty; it never hides itself. Every game starts
// with it empty: it sits on the game screen, which is hidden before the
// game-scene exit is sent (so it never hears the drag's finish then), and a
// gauge that is hidden stops timing and empties at once; game-scene entry
// stops it too.
//
// It keeps its own time, adding the frame time once per frame like the
// touch controller; updating after the controller keeps the two in step.
//
// Registers, at creation and in this order: IBlockTouchHandler,
// IDragDirectionChangeHandler, IBlockFinishDragHandler,
// IGameSceneEntryHandler.
class LongPressGauge : public Engine::Behaviour,
                       public Orvane::IBlockTouchHandler,
                       public Orvane::IDragDirectionChangeHandler,
                       public Orvane::IBlockFinishDragHandler,
                       public Orvane::IGameSceneEntryHandler {
public:
    // Set by the scene description before it loads: images with a fill.
    Engine::Ref<Engine::Image> imageForeground;
    Engine::Ref<Engine::Image> imageBackground;

    void OnBlockTouch(Engine::Transform* touchCollider) override;
    void OnDragDirectionChange(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;
    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;
    void OnGameSceneEntry() override;

    // Timing from 0, without a redraw.
    void StartMeasuring();
    // Timing off, time 0, gauge redrawn empty.
    void StopMeasuring();
    // Redraws the gauge from the time so far.
    void RefreshIndicator();

    bool IsMeasuringPressTime() const { return isMeasuringPressTime; }
    float PressTime() const { return pressTime; }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    bool isMeasuringPressTime = false;
    float pressTime = 0.0f;
};

} // namespace Glimmet
