#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockRotationFinishHandler.h"
#include "game/framework/events/IBlockRotationStartHandler.h"
#include "game/framework/events/ICubeCompleteHandler.h"
#include "game/framework/events/ICubeRotateHandler.h"

#include "engine/core/Behaviour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Glimmet {

// The last CAPACITY events of play, each with the frame it came in, for the
// inspection hook: finished drags, layer turns starting and ending,
// whole-cube turns asked for by a long press, completion. It only listens;
// recording costs one entry per event and nothing in frames without one.
//
// Made after the rest of the scene, so it hears each event after the
// scene's own receivers; an event that a receiver sends while another is
// being delivered is therefore recorded first: a drag's turn start comes
// before the drag, a solve's completion before the end of its turn.
//
// Registers, at creation and in this order: IBlockFinishDragHandler,
// IBlockRotationStartHandler, IBlockRotationFinishHandler,
// ICubeRotateHandler, ICubeCompleteHandler.
class GameEventLog : public Engine::Behaviour,
                     public Orvane::IBlockFinishDragHandler,
                     public Orvane::IBlockRotationStartHandler,
                     public Orvane::IBlockRotationFinishHandler,
                     public Orvane::ICubeRotateHandler,
                     public Orvane::ICubeCompleteHandler {
public:
    static constexpr std::size_t CAPACITY = 64;

    enum class Kind : std::uint8_t { Drag, TurnStart, TurnEnd, CubeTurn, Complete };

    // The longest collider name kept whole; longer ones are cut.
    static constexpr std::size_t COLLIDER_NAME_LENGTH = 15;

    // Plain data, so that recording allocates nothing.
    struct Entry {
        std::uint64_t frame = 0; // Engine::Time::FrameCount() when it came
        Kind kind = Kind::Drag;
        DragDirection direction = DragDirection::None; // Drag
        RotationVector axis = RotationVector::Up;      // TurnStart
        Face face = Face::Front;                       // CubeTurn: the pressed face
        // Drag: the face collider's name, NUL-terminated.
        std::array<char, COLLIDER_NAME_LENGTH + 1> collider{};

        std::string_view Collider() const { return collider.data(); }
    };

    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;
    void OnBlockRotationStart(RotationVector axis) override;
    void OnBlockRotationFinish() override;
    void OnCubeRotate(Face touchedFace) override;
    void OnCubeComplete() override;

    // How many entries are kept (at most CAPACITY), and each of them by
    // age, index below Count(): 0 is the oldest.
    std::size_t Count() const { return count; }
    const Entry& At(std::size_t index) const;

protected:
    void Awake() override;

private:
    // The next free slot, overwriting the oldest entry once the ring is full.
    Entry& Add(Kind kind);

    std::array<Entry, CAPACITY> ring;
    std::size_t next = 0;
    std::size_t count = 0;
};

} // namespace Glimmet
