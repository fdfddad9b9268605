#include "engine/platform/FrameSteps.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/TouchLog.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void FrameSteps::AddTo(FrameLoop& loop)
{
    loop.AddStep(FrameLoop::Phase::Input, [](float) {
        Input::BeginFrame();
        TouchLog::Record(Time::FrameCount());
    });
    loop.AddStep(FrameLoop::Phase::UIEvents, [](float) {
        if (EventSystem* events = EventSystem::Current()) {
            events->Process();
        }
    });
    loop.AddStep(FrameLoop::Phase::Late, [](float deltaSeconds) {
        Tweens::Advance(deltaSeconds);
        AudioOutput::Default().Update(deltaSeconds);
    });
}

} // namespace Engine
