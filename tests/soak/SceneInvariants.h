#pragma once

#include "tests/play/PlayDriver.h"

#include "game/cube/play/Cube.h"

#include <cstddef>
#include <string>

namespace Glimmet {
class CameraRotate;
class TimeCounter;
} // namespace Glimmet

namespace Soak {

// What must hold after every frame of the real scene, whatever the player
// did: the blocks show the sticker buffer (read at rest after every event
// and turn, and every 30 frames besides), the move counter equals the layer turns since the game began,
// a solved cube in a game has opened the completion panel, the camera rig,
// the camera and the clocks hold finite numbers, and nothing has thrown.
//
// It counts the layer turns and hears game entries through the driver's
// event recorder (taking its watcher), and reads the log as it grows.
class SceneInvariants {
public:
    // Frames a solved cube may wait at rest for its completion panel.
    static constexpr int COMPLETION_GRACE_FRAMES = 2;
    // At rest the blocks are read after every event and at least this often.
    static constexpr int READ_BLOCKS_AT_LEAST_EVERY = 30;

    explicit SceneInvariants(PlayTest::PlayDriver& play);
    ~SceneInvariants();
    SceneInvariants(const SceneInvariants&) = delete;
    SceneInvariants& operator=(const SceneInvariants&) = delete;

    // Call after each frame: what fails first, described, or empty while
    // everything holds. Also drops the recorded events and log entries it
    // has read, so that long runs stay small.
    std::string Check();

    int LayerTurnsThisGame() const { return layerTurnsThisGame; }
    long long LayerTurns() const { return layerTurns; }
    long long Completions() const { return completions; }

private:
    std::string CheckCamera() const;
    std::string CheckClock() const;
    std::string CheckCube();
    std::string CheckLog();

    PlayTest::PlayDriver& play;
    const Glimmet::CameraRotate* orbit;
    const Glimmet::TimeCounter* clock;
    int layerTurnsThisGame = 0;
    long long layerTurns = 0;
    long long completions = 0;
    bool completionShownThisGame = false;
    int solvedFramesWithoutPanel = 0;
    std::size_t logRead = 0;
    // The blocks as last read.
    bool blocksUnread = true;
    const Glimmet::Cube* lastCubeRead = nullptr;
    int framesSinceRead = 0;
    bool solvedShown = false;
};

} // namespace Soak
