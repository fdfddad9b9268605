#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/ISceneState.h"
#include "game/framework/events/IChangeStateHandler.h"

namespace Orvane::Scenes {

// Drives the scene state machine and holds the game's log switch.
//
// Creation step: registers its object for IChangeStateHandler. Start step:
// sets the engine's log switch to debugLog (so with debugLog off nothing is
// logged from then on, errors included), then enters the state titleState
// yields. Afterwards states change only through a broadcast of
// OnChangeState: the current state's Exit runs, the new state is stored,
// then its Entry runs, all inside that delivery. Changing to the current
// state exits and enters it again.
class SceneController : public Engine::Behaviour, public IChangeStateHandler {
public:
    // Set by the scene description before it loads.
    bool debugLog = false;
    // Returns the title state (its Instance()); called at the start step.
    // The title state belongs to the game flow, which builds on this layer.
    Engine::Callback<ISceneState*()> titleState;

    void OnChangeState(ISceneState* newState) override;

    // The state entered last; nullptr until the controller has started, and
    // once that state's object has been destroyed.
    ISceneState* CurrentState() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // A null newState (a state singleton missing from the scene, already
    // reported by its lookup) changes nothing: the current state stays.
    void ChangeState(ISceneState* newState);

    static inline Engine::Logger& logger = Engine::Logger::Default();

    ISceneState* state = nullptr;
    // The states are components: the controller follows its state only while
    // that component lives, so a destroyed state is never called.
    Engine::Ref<Engine::Object> stateObject;
    bool stateIsObject = false;
};

} // namespace Orvane::Scenes
