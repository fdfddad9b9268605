#pragma once

namespace Glimmet {

// What an automated player asks of the running game, added to the
// inspection hook (Engine::Probe, window.glimmet.query in the page).
// Every answer is JSON, read from the current scene at the moment of
// asking; null where the scene has no such thing.
//
//   state        "title" or "game": the scene controller's current state
//   label NAME   the text of the label on the first object named NAME
//                (one active in the hierarchy if there is one)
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
class GameQueries {
public:
    GameQueries() = delete;

    // Adds the queries (again is harmless: each replaces its earlier self).
    static void Register();
};

} // namespace Glimmet
