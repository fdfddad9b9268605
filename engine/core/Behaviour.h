#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A component that can be enabled and disabled and that takes part in the
// frame loop. "Active and enabled" (the object active in the hierarchy and
// the behaviour enabled) is what updates and event delivery test.
//
// OnEnable and OnDisable always come in pairs: OnEnable when the behaviour
// becomes active and enabled, OnDisable when it stops being so (disabled,
// its object deactivated, or destroyed). Start runs once, in the frame's
// start phase, before the first Update.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    bool IsActiveAndEnabled() const override;

    // Lower values update earlier; equal values update in the order the
    // components were added.
    int ExecutionOrder() const { return executionOrder; }
    void SetExecutionOrder(int order);

protected:
    Behaviour() = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Does nothing, and tells the scene so: a behaviour that does not
    // override it is not called again. Overrides do not call it.
    virtual void Update();

private:
    friend class Scene;

    bool enabled = true;
    bool hasOwnUpdate = true;
    bool enableNotified = false; // OnEnable ran without a matching OnDisable yet
    bool started = false;
    bool waitingToStart = false; // on the scene's list of those that may start
    int executionOrder = 0;
};

} // namespace Engine
