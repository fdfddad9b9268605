#include "game/cube/model/ScrambleCode.h"

#include "game/cube/model/ScrambleRule.h"

#include <cstdint>
#include <vector>

namespace Glimmet {

namespace {

constexpr std::string_view ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int SYMBOL_BITS = 5;
constexpr int SYMBOL_VALUES = 1 << SYMBOL_BITS;
// Twice(h) in GF(32): the low bits of x^5 + x^2 + 1.
constexpr int REDUCTION = 0b100101;
// Version, size and two count symbols come before the turns.
constexpr std::size_t HEADER_SYMBOLS = 4;
constexpr int AXIS_BITS = 3;
constexpr std::size_t GROUP = 4;

// The symbol value of a character as Decode reads it; -1 for none.
int SymbolValue(char c)
{
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == 'O') {
        return 0;
    }
    if (c == 'I' || c == 'L') {
        return 1;
    }
    const std::size_t at = ALPHABET.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsSeparator(char c) { return c == '-' || c == ' '; }

int Twice(int h)
{
    h <<= 1;
    return h >= SYMBOL_VALUES ? h ^ REDUCTION : h;
}

// h after the check step over every value.
int Remainder(const std::vector<int>& values)
{
    int h = 0;
    for (const int v : values) {
        h = Twice(h) ^ v;
    }
    return h;
}

// Bits of a layer position: enough for 0..n-2.
int PositionBits(int cubeSize)
{
    int bits = 0;
    while ((1 << bits) < ScrambleRule::LayerPositions(cubeSize)) {
        ++bits;
    }
    return bits;
}

std::size_t TurnSymbols(int count, int cubeSize)
{
    const int bits = count * (AXIS_BITS + PositionBits(cubeSize));
    return static_cast<std::size_t>((bits + SYMBOL_BITS - 1) / SYMBOL_BITS);
}

std::string CubeName(int cubeSize)
{
    const std::string n = std::to_string(cubeSize);
    return n + "×" + n + "×" + n;
}

ScrambleCode::Result Refuse(ScrambleCode::Refusal refusal, std::string message)
{
    return {std::nullopt, refusal, std::move(message)};
}

ScrambleCode::Result RefuseByRule(const ScrambleRule::Refusal& refusal)
{
    using Fault = ScrambleRule::Fault;
    using R = ScrambleCode::Refusal;
    const std::string turn = std::to_string(refusal.turn + 1);
    switch (refusal.fault) {
    case Fault::NotATurn:
        return Refuse(R::NotATurn, "Turn " + turn + " of this code is not a turn the cube can make.");
    case Fault::UndoesPrevious:
        return Refuse(R::UndoesPrevious,
                      "Turn " + turn + " of this code undoes the turn before it, which a scramble never does.");
    case Fault::LeavesSolved:
        return Refuse(R::LeavesSolved, "This code leaves the cube solved: there is nothing to solve.");
    case Fault::NoSuchCube:
    case Fault::TooFewTurns:
    case Fault::TooManyTurns:
        break; // read and refused before the turns
    }
    return Refuse(R::Damaged, "This code is damaged and cannot be read.");
}

} // namespace

std::string ScrambleCode::Encode(const Scramble& scramble)
{
    if (ScrambleRule::Check(scramble)) {
        return {};
    }
    const auto count = static_cast<int>(scramble.turns.size());
    std::vector<int> values{VERSION, scramble.cubeSize, count / SYMBOL_VALUES, count % SYMBOL_VALUES};
    const int positionBits = PositionBits(scramble.cubeSize);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const ScrambleTurn& turn : scramble.turns) {
        bits = (bits << AXIS_BITS) | static_cast<std::uint32_t>(turn.axis);
        bits = (bits << positionBits) | static_cast<std::uint32_t>(turn.position);
        bitCount += AXIS_BITS + positionBits;
        while (bitCount >= SYMBOL_BITS) {
            bitCount -= SYMBOL_BITS;
            values.push_back(static_cast<int>(bits >> bitCount) & (SYMBOL_VALUES - 1));
        }
        bits &= (1u << bitCount) - 1u;
    }
    if (bitCount > 0) {
        values.push_back(static_cast<int>(bits << (SYMBOL_BITS - bitCount)) & (SYMBOL_VALUES - 1));
    }
    values.push_back(Twice(Remainder(values)));

    std::string code;
    code.reserve(values.size() + values.size() / GROUP);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % GROUP == 0) {
            code += '-';
        }
        code += ALPHABET[static_cast<std::size_t>(values[i])];
    }
    return code;
}

ScrambleCode::Result ScrambleCode::Decode(std::string_view text)
{
    if (text.size() > LONGEST_TEXT) {
        return Refuse(Refusal::TooLong, "This is too long to be a scramble code.");
    }
    std::vector<int> values;
    values.reserve(text.size());
    for (const char c : text) {
        if (IsSeparator(c)) {
            continue;
        }
        const int value = SymbolValue(c);
        if (value < 0) {
            const bool shown = c > ' ' && c < 127;
            return Refuse(Refusal::BadCharacter,
                          shown ? std::string("A scramble code has no \"") + c + "\": only digits and letters."
                                : std::string("A scramble code has only digits and letters."));
        }
        values.push_back(value);
    }
    if (values.empty()) {
        return Refuse(Refusal::Empty, "Enter a scramble code.");
    }
    if (values[0] != VERSION) {
        return Refuse(Refusal::UnknownVersion,
                      "This code is from another version of the game and cannot be read here.");
    }
    const std::string incomplete = "This code is incomplete or has extra characters: check that you have all of it.";
    if (values.size() < HEADER_SYMBOLS + 1) {
        return Refuse(Refusal::WrongLength, incomplete);
    }
    if (Remainder(values) != 0) {
        return Refuse(Refusal::Typo, "This code has a typo: check it character by character.");
    }
    Scramble scramble;
    scramble.cubeSize = values[1];
    if (!ScrambleRule::HasCube(scramble.cubeSize)) {
        return Refuse(Refusal::NoSuchCube, "This code is for a " + CubeName(scramble.cubeSize) +
                                               " cube; the game has 2×2×2, 3×3×3 and 4×4×4.");
    }
    const int count = values[2] * SYMBOL_VALUES + values[3];
    if (count < ScrambleRule::FEWEST_TURNS || count > ScrambleRule::MOST_TURNS) {
        return Refuse(Refusal::TurnCount, "This code has " + std::to_string(count) + " turns; a scramble has " +
                                              std::to_string(ScrambleRule::FEWEST_TURNS) + " to " +
                                              std::to_string(ScrambleRule::MOST_TURNS) + ".");
    }
    if (values.size() != HEADER_SYMBOLS + TurnSymbols(count, scramble.cubeSize) + 1) {
        return Refuse(Refusal::WrongLength, incomplete);
    }

    const int positionBits = PositionBits(scramble.cubeSize);
    const int turnBits = AXIS_BITS + positionBits;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t next = HEADER_SYMBOLS;
    scramble.turns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        while (bitCount < turnBits) {
            bits = (bits << SYMBOL_BITS) | static_cast<std::uint32_t>(values[next++]);
            bitCount += SYMBOL_BITS;
        }
        bitCount -= turnBits;
        const std::uint32_t turn = bits >> bitCount;
        bits &= (1u << bitCount) - 1u;
        scramble.turns.push_back({static_cast<RotationVector>(turn >> positionBits),
                                  static_cast<int>(turn & ((1u << positionBits) - 1u))});
    }
    if (bits != 0) {
        return Refuse(Refusal::Damaged, "This code is damaged and cannot be read.");
    }
    if (const auto refusal = ScrambleRule::Check(scramble)) {
        return RefuseByRule(*refusal);
    }
    return {std::move(scramble), Refusal::None, {}};
}

char ScrambleCode::CheckCharacter(std::string_view symbols)
{
    std::vector<int> values;
    for (const char c : symbols) {
        if (IsSeparator(c)) {
            continue;
        }
        const int value = SymbolValue(c);
        if (value < 0) {
            return '\0';
        }
        values.push_back(value);
    }
    return ALPHABET[static_cast<std::size_t>(Twice(Remainder(values)))];
}

} // namespace Glimmet
