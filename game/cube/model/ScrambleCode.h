#pragma once

#include "game/cube/model/Scramble.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

// A scramble as a short text code to share: safe in a URL query, easy to
// read aloud and to type, with a check symbol that catches typos.
//
// The code is a string of symbols of Crockford's base 32, value v written
// as "0123456789ABCDEFGHJKMNPQRSTVWXYZ"[v] (no I, L, O or U):
//
//   V S C C P... K
//   V     the format version, 1
//   S     the cube size, 2, 3 or 4
//   C C   the number of turns, 32 * first + second, 1..200
//   P...  the turns, packed into a string of bits, most significant first:
//         each turn its axis (RotationVector value, 3 bits) then its
//         layer position (0 bits for 2x2x2, 1 for 3x3x3, 2 for 4x4x4);
//         zero bits fill the last symbol, and the bits are cut into
//         symbols of 5 from the front. ceil(count * turnBits / 5) symbols.
//   K     the check: h = 0; for each symbol value v from V to the last P,
//         h = Twice(h) XOR v; then K = Twice(h). Twice(h) is h << 1, XOR
//         0b100101 when that reaches 32 (times x in GF(32) modulo
//         x^5 + x^2 + 1). Running the same step over the whole code, K
//         included, ends at 0. Any one symbol changed, and any two
//         neighbours swapped, change the check.
//
// Encode writes the symbols in groups of four joined by '-'
// ("130M-5QWA-..."). Decode takes any case, 'O' as 0 and 'I' and 'L' as 1,
// and skips '-' and ' ' anywhere.
//
// Decode never throws for the text it is given, and gives either the whole
// scramble or a refusal with a message for the player, never a part: a text
// longer than LONGEST_TEXT characters is refused before anything else is
// read; then, in this order, a character that is not a symbol, an empty
// code, an unknown version, a code too short for its frame, a check that
// does not match, a size the game does not have, a count outside 1..200, a
// length that does not fit the count, filling bits that are not zero, and
// what ScrambleRule::Check refuses (a turn the cube cannot make, a turn
// undoing the one before, a scramble that leaves the cube solved).
class ScrambleCode {
public:
    ScrambleCode() = delete;

    static constexpr int VERSION = 1;
    // The longest text Decode reads: a 4x4x4 scramble of 200 turns is 205
    // symbols, 256 characters with the dashes; some room for blanks.
    static constexpr std::size_t LONGEST_TEXT = 320;

    enum class Refusal {
        None,
        TooLong,
        BadCharacter,
        Empty,
        UnknownVersion,
        WrongLength,
        Typo,
        NoSuchCube,
        TurnCount,
        Damaged,
        NotATurn,
        UndoesPrevious,
        LeavesSolved,
    };

    struct Result {
        std::optional<Scramble> scramble; // the scramble read; none when refused
        Refusal refusal = Refusal::None;
        std::string message; // why, for the player; empty when read
    };

    // The scramble's code; empty for a scramble ScrambleRule::Check refuses.
    static std::string Encode(const Scramble& scramble);

    static Result Decode(std::string_view text);

    // The check symbol K for the code's symbols before it (separators and
    // lower case as Decode takes them); '\0' when the text has a character
    // that is not a symbol.
    static char CheckCharacter(std::string_view symbols);
};

} // namespace Glimmet
