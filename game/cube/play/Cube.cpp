#include "game/cube/play/Cube.h"

#include "engine/core/Throw.h"
#include "game/cube/model/CPUtility.h"
#include "game/cube/model/RotationArgument.h"
#include "game/cube/model/RotationVectorUtility.h"
#include "game/cube/model/ScrambleRule.h"
#include "game/cube/play/CubeBlocks.h"
#include "game/flow/DataManager.h"
#include "game/framework/Broadcast.h"
#include "game/framework/BroadcastReceivers.h"
#include "game/framework/events/ICubeCompleteHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Glimmet {

namespace {

constexpr int QUARTER_TURNS_IN_FULL_TURN = 4;

constexpr std::array<std::string_view, ScrambleRule::NUMBER_OF_AXES> AXIS_NAMES = {"Up",    "Down",    "Left",
                                                                                   "Right", "Forward", "Back"};

// The settings clamp the shuffle count to the range the scramble rule takes.
static_assert(DataManager::SHUFFLE_COUNT_MIN == ScrambleRule::FEWEST_TURNS &&
              DataManager::SHUFFLE_COUNT_MAX == ScrambleRule::MOST_TURNS);

struct CubeTurn {
    bool turns;
    RotationVector axis;
    bool isTwice;
};

// The whole-cube turn that brings a touched face to the top.
CubeTurn TurnBringingToTop(Face face)
{
    switch (face) {
    case Face::Front:
        return {true, RotationVector::Right, false};
    case Face::Left:
        return {true, RotationVector::Back, false};
    case Face::Back:
        return {true, RotationVector::Left, false};
    case Face::Right:
        return {true, RotationVector::Forward, false};
    case Face::Top:
        return {false, RotationVector::Up, false};
    case Face::Bottom:
        return {true, RotationVector::Right, true};
    }
    return {false, RotationVector::Up, false};
}

// The shuffle count; none without the settings (their lookup has logged
// that).
int ShuffleCount()
{
    const DataManager* data = DataManager::Instance();
    return data != nullptr ? data->ShuffleCount() : 0;
}

} // namespace

Cube::Cube(int cubeSize, float blockSpace) : cubeSize(cubeSize), blockSpace(blockSpace) {}

void Cube::Awake()
{
    Engine::SceneObject& self = GetSceneObject();
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneExitHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneEntryHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockRotationFinishHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::ICubeRotateHandler>(self);
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IBlockFinishDragHandler>(self);
    cubeBlocks = self.GetComponent<CubeBlocks>();
    if (!cubeBlocks) {
        Engine::Throw(std::logic_error("Cube on " + self.Name() + " needs CubeBlocks on the same object"));
    }
    colorBuffer.emplace(cubeSize);
}

void Cube::OnEnable()
{
    // A turn that ended while this cube was inactive sent its finish event to
    // nobody here: test it now that the cube is back, unless it still runs
    // (then its finish event will come).
    if (isFinishUntested && !cubeBlocks->InBlockRotationAnimation()) {
        TestCompletion();
    }
}

void Cube::ShowCube() { GetSceneObject().SetActive(true); }

void Cube::HideCube() { GetSceneObject().SetActive(false); }

void Cube::RotateBlocks(RotationVector rotationVector, int position, float duration)
{
    if (!cubeBlocks->RotateWithAnimation(rotationVector, position, duration)) {
        return;
    }
    isFinishUntested = true;
    animatedTurn = {rotationVector, position, position + 1, 1};
    TurnStickers(animatedTurn, animatedTurn.quarterTurns);
}

void Cube::RotateCube(RotationVector rotationVector, float duration, bool isTwice)
{
    if (!cubeBlocks->RotateAllWithAnimation(rotationVector, duration, isTwice)) {
        return;
    }
    isFinishUntested = true;
    animatedTurn = {rotationVector, 0, cubeSize, isTwice ? 2 : 1};
    TurnStickers(animatedTurn, animatedTurn.quarterTurns);
}

void Cube::TurnStickers(const LayerTurn& turn, int quarterTurns)
{
    for (int quarter = 0; quarter < quarterTurns; ++quarter) {
        for (int position = turn.firstLayer; position < turn.endLayer; ++position) {
            colorBuffer->RotateColorBuffer(turn.axis, position);
        }
    }
}

void Cube::AbandonRunningTurn()
{
    if (cubeBlocks->AbandonTurn()) {
        TurnStickers(animatedTurn, QUARTER_TURNS_IN_FULL_TURN - animatedTurn.quarterTurns);
    }
    isFinishUntested = false;
}

void Cube::OnGameSceneExit() { ResetCube(); }

void Cube::OnGameSceneEntry() { BlockShuffle(); }

void Cube::OnBlockRotationFinish() { TestCompletion(); }

void Cube::TestCompletion()
{
    isFinishUntested = false;
    if (IsCubeComplete()) {
        Orvane::Broadcast(&Orvane::ICubeCompleteHandler::OnCubeComplete);
    }
}

void Cube::OnCubeRotate(Face touchedFace)
{
    const CubeTurn turn = TurnBringingToTop(touchedFace);
    if (turn.turns) {
        RotateCube(turn.axis, ROTATION_DURATION, turn.isTwice);
    }
}

void Cube::OnBlockFinishDrag(Engine::Transform* touchedFaceCollider, DragDirection dragDirection)
{
    if (dragDirection == DragDirection::None) {
        return;
    }
    const std::string& name = touchedFaceCollider->GetSceneObject().Name();
    const Face face = CPUtility::GetFace(name);
    const int x = CPUtility::GetPositionX(name);
    const int y = CPUtility::GetPositionY(name);
    const RotationVector axis = RotationVectorUtility::GetAxis(face, dragDirection);
    const int position =
        RotationArgument::SelectParameter(face, dragDirection, x, y, cubeSize - 1 - x, cubeSize - 1 - y);
    RotateBlocks(axis, position, ROTATION_DURATION);
}

void Cube::ResetCube()
{
    cubeBlocks->ResetAll();
    colorBuffer->Reset();
    isFinishUntested = false;
}

void Cube::BlockShuffle()
{
    AbandonRunningTurn();
    // Turns that cancel out (four of the same quarter turn, or two parallel
    // layers turned and turned back) would start the game solved, with no
    // turn to notice it: scramble on from there until the cube is not.
    constexpr int MOST_SCRAMBLES = 16;
    ShuffleOnce();
    for (int again = 1; again < MOST_SCRAMBLES && ShuffleCount() > 0 && IsCubeComplete(); ++again) {
        ShuffleOnce();
    }
    isFinishUntested = false;
}

void Cube::ShuffleOnce()
{
    Engine::Logger& logger = Engine::Logger::Default();
    const auto drawAxis = [&logger] {
        const int axis = Engine::Random::Range(0, ScrambleRule::NUMBER_OF_AXES);
        logger.Log(AXIS_NAMES[static_cast<std::size_t>(axis)]);
        return axis;
    };
    const auto drawPosition = [](int positions) { return Engine::Random::Range(0, positions); };
    const Scramble scramble = ScrambleRule::Draw(cubeSize, ShuffleCount(), drawAxis, drawPosition);
    shuffleList.clear();
    for (const ScrambleTurn& turn : scramble.turns) {
        std::string entry;
        entry += static_cast<char>('0' + static_cast<int>(turn.axis));
        entry += static_cast<char>('0' + turn.position);
        shuffleList.push_back(std::move(entry));
    }
    for (const ScrambleTurn& turn : scramble.turns) {
        cubeBlocks->RotateWithoutAnimation(turn.axis, turn.position);
        colorBuffer->RotateColorBuffer(turn.axis, turn.position);
    }
}

bool Cube::IsCubeComplete() const { return colorBuffer->CheckComplete(); }

} // namespace Glimmet
