#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Moves a number from one value to another over the tween's duration and
// hands every new value to a setter (a UI rectangle's anchored Y, an image's
// alpha, ...). Nothing is set during the start delay; the last value set is
// exactly `to`. The setter may only touch objects that live at least as long
// as the owner: the tween stops when the owner goes, not when they do.
class FloatTween final : public Tween {
public:
    using Setter = Callback<void(float value)>;

    FloatTween(Object& owner, float from, float to, float durationSeconds, Setter setter);

protected:
    void Apply(float easedFraction) override;
    void ApplyEnd() override;

private:
    float from;
    float to;
    Setter setter;
};

} // namespace Engine
