#include "engine/core/FrameLoop.h"

#include "engine/core/LoggedCall.h"
#include "engine/core/Time.h"

namespace Engine {

void FrameLoop::AddStep(Phase phase, Step step) { steps.push_back({phase, std::move(step)}); }

void FrameLoop::RunFrame(float measuredDeltaSeconds)
{
    Time::BeginFrame(measuredDeltaSeconds);
    const float deltaSeconds = Time::DeltaTime();
    RunPhase(Phase::Input, deltaSeconds);
    RunPhase(Phase::UIEvents, deltaSeconds);
    scene.RunStartSteps();
    scene.RunUpdates();
    RunPhase(Phase::Late, deltaSeconds);
    scene.AdvanceTime(deltaSeconds);
    scene.FlushDestroyed();
    RunPhase(Phase::Render, deltaSeconds);
}

void FrameLoop::RunPhase(Phase phase, float deltaSeconds)
{
    // Indexed, and the step copied: a step may add further steps.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].phase != phase) {
            continue;
        }
        const Step step = steps[i].step;
        LoggedCall([&step, deltaSeconds] { step(deltaSeconds); }, "unknown exception in a frame step");
    }
}

} // namespace Engine
