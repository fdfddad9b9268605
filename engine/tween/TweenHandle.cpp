#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"

namespace Engine {

std::shared_ptr<Tween> TweenHandle::Live() const
{
    std::shared_ptr<Tween> live = tween.lock();
    if (live == nullptr || live->IsFinished() || !live->IsOwnerAlive()) {
        return nullptr;
    }
    return live;
}

TweenHandle TweenHandle::SetEase(Ease ease) const
{
    if (auto live = Live()) {
        live->SetEase(ease);
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const
{
    if (auto live = Live()) {
        live->SetDelay(seconds);
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(Callback<void()> callback) const
{
    if (auto live = Live()) {
        live->SetOnComplete(std::move(callback));
    }
    return *this;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

void TweenHandle::Kill(bool complete) const
{
    std::shared_ptr<Tween> live = tween.lock();
    if (live == nullptr || live->IsFinished()) {
        return;
    }
    if (complete && live->IsOwnerAlive()) {
#if __cpp_exceptions
        try {
            live->JumpToEnd();
        } catch (...) {
            live->Stop(); // a failing setter must not leave it running
            throw;
        }
#else
        live->JumpToEnd(); // without exceptions a failing setter has stopped the program
#endif
        live->Complete();
    } else {
        live->Stop();
    }
}

} // namespace Engine
