/*
 * Records game events in a fixed ring. Each handler calls Add, which claims a slot, clears it and
 * stamps the frame and kind, then fills in just the fields its kind uses. Readers go through At,
 * which turns an age into a slot.
 */
#include "game/app/GameEventLog.h"

#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <string>

namespace Glimmet {

void GameEventLog::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationStartHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationFinishHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeRotateHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeCompleteHandler>(self);
}

void GameEventLog::OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    Entry& entry = Add(Kind::Drag);
    if (touchedFaceCollider != nullptr) {
        const std::string& name = touchedFaceCollider->GetSceneObject().Name();
        // Copy writes no terminator; the slot was zeroed by Add and has one byte more than the
        // limit, so the text still ends in NUL.
        name.copy(entry.collider.data(), COLLIDER_NAME_LENGTH);
    }
    entry.direction = dragDirection;
}

void GameEventLog::OnBlockRotationStart(RotationVector axis) { Add(Kind::TurnStart).axis = axis; }

void GameEventLog::OnBlockRotationFinish() { Add(Kind::TurnEnd); }

void GameEventLog::OnCubeRotate(Face touchedFace) { Add(Kind::CubeTurn).face = touchedFace; }

void GameEventLog::OnCubeComplete() { Add(Kind::Complete); }

GameEventLog::Entry& GameEventLog::Add(Kind kind)
{
    Entry& entry = ring[next];
    next = (next + 1) % CAPACITY;
    count = count < CAPACITY ? count + 1 : CAPACITY;
    // Wipes the overwritten event, so fields the new kind doesn't set hold defaults.
    entry = Entry{};
    entry.frame = Engine::Time::FrameCount();
    entry.kind = kind;
    return entry;
}

const GameEventLog::Entry& GameEventLog::At(std::size_t index) const
{
    // With 64 entries kept and next at 5, the oldest is slot 5; with 10 kept and next at 10, it is
    // slot 0. Adding CAPACITY first keeps the unsigned difference from dropping below zero.
    const std::size_t oldest = (next + CAPACITY - count) % CAPACITY;
    return ring[(oldest + index) % CAPACITY];
}

} // namespace Glimmet
