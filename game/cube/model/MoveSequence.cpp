#include "game/cube/model/MoveSequence.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <stdexcept>

namespace Glimmet {

namespace {

struct FaceTurn {
    RotationVector axis; // points out of the face: its turn is clockwise seen from there
    bool countsDown;     // layer d from the face lies at position n - d (else d - 1)
};

// The axis of each face (Face order) and how its layers map to positions:
// y = n-1 is the Top layer, x = n-1 the Right one, and position n-1 of
// Forward/Back is z = 0, the Front layer.
constexpr FaceTurn FACE_TURNS[] = {
    {RotationVector::Back, true},     // Front
    {RotationVector::Left, false},    // Left
    {RotationVector::Forward, false}, // Back
    {RotationVector::Right, true},    // Right
    {RotationVector::Up, true},       // Top
    {RotationVector::Down, false},    // Bottom
};

constexpr std::string_view FACE_LETTERS = "FLBRUD"; // in Face order
constexpr std::string_view PRIME = "'";
constexpr std::string_view TYPOGRAPHIC_PRIME = "\u2019";

const FaceTurn& TurnOf(Face face) { return FACE_TURNS[static_cast<int>(face)]; }

// The face a (lower-case) letter names, or -1.
int FaceOfLetter(char letter)
{
    const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    const auto at = FACE_LETTERS.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

[[noreturn]] void Refuse(std::string_view token, const char* why)
{
    Engine::Throw(std::invalid_argument("MoveSequence: \"" + std::string(token) + "\" is not a move (" + why + ")"));
}

// One token, or a refusal naming it.
Move ParseToken(std::string_view token)
{
    std::string_view rest = token;
    int depth = 0;
    if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
        depth = rest.front() - '0';
        rest.remove_prefix(1);
        if (depth == 0) {
            Refuse(token, "layers are counted from 1");
        }
    }
    if (rest.empty()) {
        Refuse(token, "no face letter");
    }
    const char letter = rest.front();
    rest.remove_prefix(1);
    Move move;
    if (letter == 'x' || letter == 'y' || letter == 'z') {
        if (depth != 0) {
            Refuse(token, "a whole-cube turn takes no layer count");
        }
        move.face = letter == 'x' ? Face::Right : letter == 'y' ? Face::Top : Face::Front;
        move.innermostLayer = Move::WholeCube;
    } else {
        const int face = FaceOfLetter(letter);
        if (face < 0) {
            Refuse(token, "the letters are U D L R F B, x y z");
        }
        move.face = static_cast<Face>(face);
        bool wide = letter >= 'a' && letter <= 'z';
        if (!wide && !rest.empty() && rest.front() == 'w') {
            wide = true;
            rest.remove_prefix(1);
        }
        if (wide) {
            move.innermostLayer = depth == 0 ? 2 : depth;
        } else {
            move.outermostLayer = move.innermostLayer = depth == 0 ? 1 : depth;
        }
    }
    if (!rest.empty() && rest.front() == '2') {
        move.quarterTurns = 2;
        rest.remove_prefix(1);
    }
    if (rest.starts_with(PRIME)) {
        rest.remove_prefix(PRIME.size());
        move.quarterTurns = 4 - move.quarterTurns;
    } else if (rest.starts_with(TYPOGRAPHIC_PRIME)) {
        rest.remove_prefix(TYPOGRAPHIC_PRIME.size());
        move.quarterTurns = 4 - move.quarterTurns;
    }
    if (!rest.empty()) {
        Refuse(token, "unexpected characters after the move");
    }
    return move;
}

// Calls visit(token) for each whitespace-separated token.
template <class Visit>
void ForEachToken(std::string_view notation, Visit&& visit)
{
    std::size_t at = 0;
    while (at < notation.size()) {
        while (at < notation.size() && IsBlank(notation[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < notation.size() && !IsBlank(notation[end])) {
            ++end;
        }
        if (end > at) {
            visit(notation.substr(at, end - at));
        }
        at = end;
    }
}

} // namespace

std::string Move::Text() const
{
    std::string text;
    const char letter = FACE_LETTERS[static_cast<std::size_t>(face)];
    if (innermostLayer == WholeCube) {
        text += face == Face::Right ? 'x' : face == Face::Top ? 'y' : face == Face::Front ? 'z' : '?';
    } else if (outermostLayer == innermostLayer) {
        if (outermostLayer > 1) {
            text += static_cast<char>('0' + outermostLayer);
        }
        text += letter;
    } else {
        if (innermostLayer > 2) {
            text += static_cast<char>('0' + innermostLayer);
        }
        text += letter;
        text += 'w';
    }
    if (quarterTurns == 2) {
        text += '2';
    } else if (quarterTurns == 3) {
        text += PRIME;
    }
    return text;
}

MoveSequence MoveSequence::Parse(std::string_view notation)
{
    std::size_t count = 0;
    ForEachToken(notation, [&](std::string_view) { ++count; });
    MoveSequence sequence;
    sequence.moves.reserve(count);
    ForEachToken(notation, [&](std::string_view token) { sequence.moves.push_back(ParseToken(token)); });
    return sequence;
}

void MoveSequence::Apply(ColorBuffer& buffer) const
{
    const int n = buffer.CubeSize();
    for (const Move& move : moves) {
        if (move.innermostLayer > n) {
            Engine::Throw(std::out_of_range("MoveSequence: \"" + move.Text() + "\" needs " +
                                            std::to_string(move.innermostLayer) + " layers; the cube has " +
                                            std::to_string(n)));
        }
    }
    for (const Move& move : moves) {
        const FaceTurn& turn = TurnOf(move.face);
        const int outermost = move.innermostLayer == Move::WholeCube ? 1 : move.outermostLayer;
        const int innermost = move.innermostLayer == Move::WholeCube ? n : move.innermostLayer;
        for (int layer = outermost; layer <= innermost; ++layer) {
            const int position = turn.countsDown ? n - layer : layer - 1;
            for (int quarter = 0; quarter < move.quarterTurns; ++quarter) {
                buffer.RotateColorBuffer(turn.axis, position);
            }
        }
    }
}

MoveSequence MoveSequence::Inverse() const
{
    MoveSequence inverse;
    inverse.moves.assign(moves.rbegin(), moves.rend());
    for (Move& move : inverse.moves) {
        move.quarterTurns = 4 - move.quarterTurns;
    }
    return inverse;
}

std::string MoveSequence::Text() const
{
    std::string text;
    for (const Move& move : moves) {
        if (!text.empty()) {
            text += ' ';
        }
        text += move.Text();
    }
    return text;
}

} // namespace Glimmet
