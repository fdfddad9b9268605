#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Scene.h"

#include <vector>

namespace Engine {

// One frame, in a fixed order:
//   1. Time        the frame time is measured and clamped (Time::BeginFrame)
//   2. Input       touch and pointer state for this frame
//   3. UIEvents    the UI event system (hit tests, clicks, slider drags)
//   4. Start       Scene::RunStartSteps
//   5. Update      Scene::RunUpdates, in the scene's execution order
//   6. Late        tweens and delayed calls
//   7. Destroy     delayed destructions that are due, then freeing
//   8. Render      drawing, where a renderer exists
// Services add their work to phases 2, 3, 6 and 8; the loop knows none of them.
class FrameLoop {
public:
    enum class Phase { Input, UIEvents, Late, Render };
    using Step = Callback<void(float deltaSeconds)>;

    explicit FrameLoop(Scene& scene) : scene(scene) {}

    // Steps of one phase run in the order they were added.
    void AddStep(Phase phase, Step step);

    // Runs one frame with the measured time since the previous one.
    void RunFrame(float measuredDeltaSeconds);

    Scene& GetScene() const { return scene; }

private:
    void RunPhase(Phase phase, float deltaSeconds);

    struct PhaseStep {
        Phase phase;
        Step step;
    };

    Scene& scene;
    std::vector<PhaseStep> steps;
};

} // namespace Engine
