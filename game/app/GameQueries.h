#pragma once

namespace Glimmet {

// What an automated player asks of the running game, added to the
// inspection hook (Engine::Probe, window.glimmet.query in the page).
// Every answer is JSON, read from the current scene at the moment of
// asking; null where the scene has no such thing.
//
//   state        "title" or "game": the scene controller's current state
//   stickers     the selected cube's 6n² sticker colours, one letter of
//                "WOYRBG" each, face by face, each face row by row from
//                the bottom and each row from the left (DumpBuffer's order)
//   scramble     the moves of the selected cube's last scramble, axis value
//                then layer position: ["31", "05", ...]
//   hit X,Y      the name of the collider the main camera's ray through
//                screen pixel (X, Y) hits first (y up, as the engine's
//                touches are)
//   dragTurn NAME DIRECTION
//                the turn a drag on the selected cube's face collider NAME
//                in direction U, D, L or R makes: axis value and layer
//                position, as in scramble
//   turning      whether the selected cube animates a turn (a layer or the
//                whole cube)
//   touchMode    the touch controller's mode and the mode it has pending
//                for its next update, by their names (RotateController::
//                ModeName): {"mode": "SelectDirection", "pending": null}
//   camera       the camera rig: {"yaw", "pitch"} in degrees (yaw 0 to
//                360, pitch signed, positive looking down), "distance" of
//                the camera from the cube centre, "settled" (the orbit has
//                no smoothing motion left to apply), "spinning" (the slow
//                spin of the title and the solved cube is on)
//   settings     the settings and the game's record as numbers:
//                {"cubeSize": 2|3|4, "shuffleCount", "soundOn",
//                "moves", "clearTime" in seconds}
//   events [FRAME]
//                the entries of the game's event log (GameEventLog) in the
//                order it heard them, only those after frame FRAME when
//                given: [{"frame", "event", ...}] with event "drag"
//                ("collider", "direction" U, D, L, R or null), "turnStart"
//                ("axis" value), "turnEnd", "cubeTurn" ("face": "Front",
//                ...) or "complete"; null without a log
// The engine answers label and labelShown (Engine::Probe).
class GameQueries {
public:
    GameQueries() = delete;

    // Adds the queries (again is harmless: each replaces its earlier self).
    static void Register();
};

} // namespace Glimmet
