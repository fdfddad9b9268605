#pragma once

#include "game/cube/model/ColorBuffer.h"
#include "game/cube/model/CubeTypes.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/framework/events/IBlockFinishDragHandler.h"
#include "game/framework/events/IBlockRotationFinishHandler.h"
#include "game/framework/events/ICubeRotateHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"
#include "game/framework/events/IGameSceneExitHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Glimmet {

// The controller of one cube of the scene (one per size). It scrambles the
// cube on game-scene entry, turns the layer under the finger when a drag on
// a sticker ends, turns the whole cube on a long press so that the pressed
// face ends on top, keeps its sticker buffer in step with the blocks
// (CubeBlocks on the same object), announces completion after the turn that
// solves the cube, and resets the cube on game-scene exit.
//
// Only the selected cube's object is active, and the bus reaches active
// objects only, so only that cube reacts. Registers, at creation and in this
// order: IGameSceneExitHandler, IGameSceneEntryHandler,
// IBlockRotationFinishHandler, ICubeRotateHandler, IBlockFinishDragHandler.
// Sends ICubeCompleteHandler::OnCubeComplete.
//
// A turn that ends while this cube is inactive (the hint panel hides the
// cube root) is not tested when it ends; it is tested when the cube becomes
// active again, so a solving turn is never left unannounced.
//
// A scramble never meets a turn in progress: one still animating when the
// scramble starts is abandoned first, blocks and stickers alike, so the
// scramble starts from the cube as it was before that turn.
// A scramble never leaves the cube solved: when its turns cancel out, it
// scrambles on, and ShuffleList() holds the last scramble's turns.
class Cube : public Engine::Behaviour,
             public Orvane::IGameSceneExitHandler,
             public Orvane::IGameSceneEntryHandler,
             public Orvane::IBlockRotationFinishHandler,
             public Orvane::ICubeRotateHandler,
             public Orvane::IBlockFinishDragHandler {
public:
    // Every player turn (a finished drag, a quarter turn of the whole cube)
    // lasts this long; a half turn lasts twice as long.
    static constexpr float ROTATION_DURATION = 0.3f;

    // The scene's values: the cube size n (2, 3 or 4) and the distance
    // between neighbouring block centres in scene units.
    Cube(int cubeSize, float blockSpace);

    int CubeSize() const { return cubeSize; }
    float BlockSpace() const { return blockSpace; }

    // Activates or deactivates the cube's scene object.
    void ShowCube();
    void HideCube();

    // Animated quarter turn of one layer; the sticker buffer turns at once if
    // the blocks accepted the turn, and not at all if they refused it.
    void RotateBlocks(RotationVector rotationVector, int position, float duration);
    // Animated quarter turn (half turn when isTwice) of the whole cube; the
    // sticker buffer turns every layer, twice over for a half turn.
    void RotateCube(RotationVector rotationVector, float duration, bool isTwice);

    void OnGameSceneExit() override;
    void OnGameSceneEntry() override;
    void OnBlockRotationFinish() override;
    void OnCubeRotate(Face touchedFace) override;
    void OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection) override;

    // The sticker model; made at creation.
    const ColorBuffer& GetColorBuffer() const { return *colorBuffer; }
    // The moves of the last scramble: axis value then layer position, "31"
    // for Right at position 1.
    const std::vector<std::string>& ShuffleList() const { return shuffleList; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // An animated turn as the stickers take it: quarterTurns quarter turns
    // of the layers firstLayer up to (not including) endLayer about axis.
    struct LayerTurn {
        RotationVector axis = RotationVector::Up;
        int firstLayer = 0;
        int endLayer = 0;
        int quarterTurns = 0;
    };

    void ResetCube();
    void BlockShuffle();
    // Draws ShuffleCount() random turns by the scramble rule (ScrambleRule:
    // no turn undoes the one before) into shuffleList and applies them at
    // once to the blocks and the stickers.
    void ShuffleOnce();
    // Turns the stickers of the turn's layers by that many quarter turns.
    void TurnStickers(const LayerTurn& turn, int quarterTurns);
    // Abandons an animated turn still running: the blocks go back to where
    // it started and the stickers are turned on to the full turn, which
    // brings them back too.
    void AbandonRunningTurn();
    bool IsCubeComplete() const;
    // Tests completion after a finished turn and announces it.
    void TestCompletion();

    int cubeSize;
    float blockSpace;
    Engine::Ref<CubeBlocks> cubeBlocks;
    std::optional<ColorBuffer> colorBuffer;
    std::vector<std::string> shuffleList;
    // An animated turn was started and its end has not been tested yet.
    bool isFinishUntested = false;
    // The last animated turn started: the running one while blocks animate.
    LayerTurn animatedTurn;
};

} // namespace Glimmet
