// Share codes: every scramble the rule allows comes back from its code, and
// every damaged, foreign or rule-breaking code is refused whole, with its
// message.
#include "game/cube/model/ScrambleCode.h"

#include "game/cube/model/ScrambleRule.h"
#include "game/cube/model/SplitMix64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Glimmet {
namespace {

using Refusal = ScrambleCode::Refusal;

constexpr std::string_view SYMBOLS = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// A scramble the rule allows, drawn from a fixed seed.
Scramble Drawn(int n, int count, std::uint64_t seed)
{
    SplitMix64 draws(seed);
    for (;;) {
        Scramble scramble = ScrambleRule::Draw(
            n, count, [&] { return draws.Below(6); }, [&](int positions) { return draws.Below(positions); });
        if (!ScrambleRule::Check(scramble)) {
            return scramble;
        }
    }
}

// The symbols of a code: what is left without its dashes.
std::string Symbols(const std::string& code)
{
    std::string symbols;
    for (const char c : code) {
        if (c != '-') {
            symbols += c;
        }
    }
    return symbols;
}

std::string WithCheck(const std::string& symbols) { return symbols + ScrambleCode::CheckCharacter(symbols); }

TEST(ScrambleCode, EveryScrambleComesBackFromItsCode)
{
    // Symbols a turn takes: 3 bits of axis and 0, 1 or 2 of position.
    const int turnBits[] = {0, 0, 3, 4, 5};
    for (int n = 2; n <= 4; ++n) {
        for (int count : {1, 20, 200}) {
            SCOPED_TRACE("n " + std::to_string(n) + ", " + std::to_string(count) + " turns");
            const Scramble scramble = Drawn(n, count, static_cast<std::uint64_t>(n * 1000 + count));
            const std::string code = ScrambleCode::Encode(scramble);
            const ScrambleCode::Result read = ScrambleCode::Decode(code);
            ASSERT_TRUE(read.scramble.has_value()) << code << ": " << read.message;
            EXPECT_EQ(*read.scramble, scramble);
            EXPECT_EQ(read.refusal, Refusal::None);
            EXPECT_EQ(read.message, "");
            const std::string symbols = Symbols(code);
            EXPECT_EQ(symbols.size(), 4u + static_cast<std::size_t>((count * turnBits[n] + 4) / 5) + 1u) << code;
            EXPECT_EQ(symbols.find_first_not_of(SYMBOLS), std::string::npos) << code;
            for (std::size_t i = 4; i < code.size(); i += 5) {
                EXPECT_EQ(code[i], '-') << "groups of four: " << code;
            }
            EXPECT_LE(code.size(), ScrambleCode::LONGEST_TEXT);
        }
    }
}

// One code worked out by hand from the format: version 1, size 3, count
// "01", Right (3) at position 1 as bits 011 1, filled to 01110 = E; the
// check runs h over 1, 3, 0, 1, 14 to 4, and K = Twice(4) = 8.
TEST(ScrambleCode, AHandWorkedCode)
{
    const Scramble rightOne{3, {{RotationVector::Right, 1}}};
    EXPECT_EQ(ScrambleCode::Encode(rightOne), "1301-E8");
    EXPECT_EQ(ScrambleCode::CheckCharacter("1301E"), '8');
}

// Typed by a person: any case, no dashes or blanks between groups, and the
// letters that look like digits read as those digits.
TEST(ScrambleCode, ReadsCodesAsPeopleTypeThem)
{
    const Scramble scramble = Drawn(3, 20, 7);
    const std::string code = ScrambleCode::Encode(scramble);
    std::string lower;
    for (const char c : code) {
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    std::string lookalikes;
    for (const char c : Symbols(code)) {
        lookalikes += c == '0' ? 'O' : c == '1' ? 'l' : c;
        lookalikes += ' ';
    }
    for (const std::string& typed : {lower, Symbols(code), lookalikes, "  " + code + " "}) {
        const ScrambleCode::Result read = ScrambleCode::Decode(typed);
        ASSERT_TRUE(read.scramble.has_value()) << typed << ": " << read.message;
        EXPECT_EQ(*read.scramble, scramble) << typed;
    }
}

TEST(ScrambleCode, RefusesWhatIsNotAPlayableCodeWithAMessage)
{
    const struct {
        const char* what;
        std::string text;
        Refusal refusal;
        std::string message;
    } cases[] = {
        {"empty", "", Refusal::Empty, "Enter a scramble code."},
        {"only dashes", " - -", Refusal::Empty, "Enter a scramble code."},
        {"too long", std::string(321, '0'), Refusal::TooLong, "This is too long to be a scramble code."},
        {"a bad character", "1301-E8!", Refusal::BadCharacter,
         "A scramble code has no \"!\": only digits and letters."},
        {"U", "1301-U8", Refusal::BadCharacter, "A scramble code has no \"U\": only digits and letters."},
        {"a control character", "1301\nE8", Refusal::BadCharacter, "A scramble code has only digits and letters."},
        {"not ASCII", "1301-E8\xC3\x97", Refusal::BadCharacter, "A scramble code has only digits and letters."},
        {"the check", "1301-E9", Refusal::Typo, "This code has a typo: check it character by character."},
        {"a symbol changed", "1301-F8", Refusal::Typo, "This code has a typo: check it character by character."},
        {"two swapped", "1310-E8", Refusal::Typo, "This code has a typo: check it character by character."},
        {"version 2", "2301-E8", Refusal::UnknownVersion,
         "This code is from another version of the game and cannot be read here."},
        {"version 0", WithCheck("0301E"), Refusal::UnknownVersion,
         "This code is from another version of the game and cannot be read here."},
        {"no turns at all", "1301", Refusal::WrongLength,
         "This code is incomplete or has extra characters: check that you have all of it."},
        {"a turn short", WithCheck("1302E"), Refusal::WrongLength,
         "This code is incomplete or has extra characters: check that you have all of it."},
        {"a symbol over", WithCheck("1301E0"), Refusal::WrongLength,
         "This code is incomplete or has extra characters: check that you have all of it."},
        {"size 5", WithCheck("1501E"), Refusal::NoSuchCube,
         "This code is for a 5×5×5 cube; the game has 2×2×2, 3×3×3 and 4×4×4."},
        {"size 1", WithCheck("1101E"), Refusal::NoSuchCube,
         "This code is for a 1×1×1 cube; the game has 2×2×2, 3×3×3 and 4×4×4."},
        {"no turn", WithCheck("1300"), Refusal::TurnCount, "This code has 0 turns; a scramble has 1 to 200."},
        // 6 * 32 + 9
        {"201 turns", WithCheck("1369"), Refusal::TurnCount, "This code has 201 turns; a scramble has 1 to 200."},
        // 0111 then a filling bit of 1
        {"a filling bit", WithCheck("1301F"), Refusal::Damaged, "This code is damaged and cannot be read."},
        // axis 6 (110) at position 0, filled: 11000
        {"axis 6", WithCheck("1301R"), Refusal::NotATurn, "Turn 1 of this code is not a turn the cube can make."},
        // Up 0 (00000), then Up at position 3 (00011) of a 4x4x4
        {"position n-1", WithCheck("140203"), Refusal::NotATurn,
         "Turn 2 of this code is not a turn the cube can make."},
        // Up 0 (0000), then Down 0 (0010): 00000 01000
        {"an undo", WithCheck("130208"), Refusal::UndoesPrevious,
         "Turn 2 of this code undoes the turn before it, which a scramble never does."},
        // Up 0 four times
        {"solved", WithCheck("13040000"), Refusal::LeavesSolved,
         "This code leaves the cube solved: there is nothing to solve."},
    };
    for (const auto& c : cases) {
        const ScrambleCode::Result read = ScrambleCode::Decode(c.text);
        EXPECT_EQ(read.refusal, c.refusal) << c.what;
        EXPECT_EQ(read.message, c.message) << c.what;
        EXPECT_FALSE(read.scramble.has_value()) << c.what << ": a refusal gives no part of a scramble";
    }
}

// The check catches the two commonest typos wherever they are: any one
// symbol changed, any two neighbours swapped.
TEST(ScrambleCode, EveryOneSymbolTypoAndEverySwapIsCaught)
{
    const std::string code = Symbols(ScrambleCode::Encode(Drawn(4, 40, 99)));
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (const char other : SYMBOLS) {
            if (other == code[i]) {
                continue;
            }
            std::string typo = code;
            typo[i] = other;
            EXPECT_FALSE(ScrambleCode::Decode(typo).scramble.has_value()) << typo;
        }
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_EQ(ScrambleCode::Decode(swapped).refusal, i == 0 ? Refusal::UnknownVersion : Refusal::Typo)
                << swapped;
        }
    }
}

TEST(ScrambleCode, EncodesNothingTheRuleRefuses)
{
    EXPECT_EQ(ScrambleCode::Encode({5, {{RotationVector::Up, 0}}}), "");
    EXPECT_EQ(ScrambleCode::Encode({3, {}}), "");
    EXPECT_EQ(ScrambleCode::Encode({3, {{RotationVector::Up, 0}, {RotationVector::Down, 0}}}), "");
}

} // namespace
} // namespace Glimmet
