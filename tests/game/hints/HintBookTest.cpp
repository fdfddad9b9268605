// The hint book's data: what the panels can rely on when they draw it, and
// that its diagrams show the cube its sequences are meant for.
#include "game/hints/HintBook.h"

#include "HeldCube.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Glimmet {
namespace {

using namespace HintTests;

// The characters the UI font has: printable ASCII and these.
const std::vector<std::string> FONT_EXTRAS = {"\u00D7", "\u2013", "\u2014", "\u2018", "\u2019",
                                              "\u201C", "\u201D", "\u2022", "\u2026"};

// The characters of a UTF-8 text the font lacks.
std::string Unprintable(std::string_view text)
{
    std::string missing;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            ++at;
            continue;
        }
        bool known = false;
        for (const std::string& extra : FONT_EXTRAS) {
            if (text.substr(at).starts_with(extra)) {
                known = true;
                at += extra.size();
                break;
            }
        }
        if (!known) {
            missing += text.substr(at, 1);
            ++at;
        }
    }
    return missing;
}

// Every text of the book, with where it is.
std::vector<std::pair<std::string, std::string_view>> AllTexts()
{
    std::vector<std::pair<std::string, std::string_view>> texts;
    const HintContents& contents = HintBook::Contents();
    texts.push_back({"contents title", contents.title});
    for (std::string_view line : contents.notation) {
        texts.push_back({"notation", line});
    }
    for (const CubeNote& note : contents.otherCubes) {
        texts.push_back({"note title", note.title});
        for (std::string_view line : note.lines) {
            texts.push_back({std::string(note.title), line});
        }
        for (const HintSequence& sequence : note.sequences) {
            texts.push_back({std::string(note.title), sequence.use});
            texts.push_back({std::string(note.title), sequence.moves});
        }
    }
    for (const HintStep& step : HintBook::Steps()) {
        texts.push_back({"step title", step.title});
        for (std::string_view line : step.lines) {
            texts.push_back({std::string(step.title), line});
        }
        for (const HintSequence& sequence : step.sequences) {
            texts.push_back({std::string(step.title), sequence.use});
            texts.push_back({std::string(step.title), sequence.moves});
        }
    }
    return texts;
}

TEST(HintBook, TextsUseOnlyTheFontsCharactersAndAreNeverEmpty)
{
    for (const auto& [where, text] : AllTexts()) {
        EXPECT_FALSE(text.empty()) << where;
        EXPECT_EQ(Unprintable(text), "") << where << ": " << text;
    }
}

TEST(HintBook, SevenStepsWithButtonSizedTitlesAndTwoOrThreeLines)
{
    ASSERT_EQ(HintBook::Steps().size(), static_cast<std::size_t>(HintBook::NumberOfSteps));
    std::set<std::string_view> titles;
    for (int page = 1; page <= HintBook::NumberOfSteps; ++page) {
        const HintStep& step = HintBook::Step(page);
        EXPECT_EQ(&step, &HintBook::Steps()[static_cast<std::size_t>(page - 1)]);
        EXPECT_LE(step.title.size(), 16u) << step.title;
        titles.insert(step.title);
        EXPECT_GE(step.lines.size(), 2u) << step.title;
        EXPECT_LE(step.lines.size(), 3u) << step.title;
        EXPECT_FALSE(step.sequences.empty()) << step.title;
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(HintBook::NumberOfSteps));
    EXPECT_THROW(HintBook::Step(0), std::out_of_range);
    EXPECT_THROW(HintBook::Step(HintBook::NumberOfSteps + 1), std::out_of_range);
}

TEST(HintBook, ContentsExplainTheNotationAndTheOtherTwoSizes)
{
    const HintContents& contents = HintBook::Contents();
    EXPECT_FALSE(contents.notation.empty());
    std::set<CubeType> sizes;
    for (const CubeNote& note : contents.otherCubes) {
        sizes.insert(note.cube);
        EXPECT_FALSE(note.lines.empty());
    }
    EXPECT_EQ(sizes, (std::set<CubeType>{CubeType::Cube2X2X2, CubeType::Cube4X4X4}));
}

// Every printed sequence reads as notation and fits the cube it is for.
TEST(HintBook, EverySequenceParsesAndFitsItsCube)
{
    for (const HintStep& step : HintBook::Steps()) {
        for (const HintSequence& sequence : step.sequences) {
            ColorBuffer buffer(3);
            EXPECT_NO_THROW(MoveSequence::Parse(sequence.moves).Apply(buffer)) << sequence.moves;
        }
    }
    for (const CubeNote& note : HintBook::Contents().otherCubes) {
        for (const HintSequence& sequence : note.sequences) {
            ColorBuffer buffer(static_cast<int>(note.cube) + 2);
            EXPECT_NO_THROW(MoveSequence::Parse(sequence.moves).Apply(buffer)) << sequence.moves;
        }
    }
}

// The 2x2x2 note says steps 2, 6 and 7 serve with the same sequences: it
// prints theirs, in that order.
TEST(HintBook, TheSmallCubeNotePrintsTheSequencesOfStepsTwoSixAndSeven)
{
    const CubeNote* small = nullptr;
    for (const CubeNote& note : HintBook::Contents().otherCubes) {
        small = note.cube == CubeType::Cube2X2X2 ? &note : small;
    }
    ASSERT_NE(small, nullptr);
    std::vector<std::string_view> printed;
    for (const HintSequence& sequence : small->sequences) {
        printed.push_back(sequence.moves);
    }
    const std::vector<std::string_view> steps = {HintBook::Step(2).sequences[0].moves,
                                                 HintBook::Step(6).sequences[0].moves,
                                                 HintBook::Step(7).sequences[0].moves};
    EXPECT_EQ(printed, steps);
}

TEST(HintBook, ThePinnedLineShowsAStepsSequencesInOrder)
{
    EXPECT_EQ(HintBook::PinnedLine(HintBook::Step(1)), "F2 \u2022 U' R' F R");
    EXPECT_EQ(HintBook::PinnedLine(HintBook::Step(5)), "R U R' U R U2 R' U");
}

// The book's colours are the game's reset cube turned by x'.
TEST(HintBook, HeldColoursAreTheResetCubeTurnedSoWhiteIsDown)
{
    const ColorBuffer held = HeldCube(3);
    for (int face = 0; face < 6; ++face) {
        EXPECT_EQ(held(face, 1, 1), int(HintBook::HeldColors()[static_cast<std::size_t>(face)])) << "face " << face;
    }
    EXPECT_EQ(HintBook::HeldColors()[int(Face::Bottom)], FaceColor::White);
    EXPECT_EQ(HintBook::HeldColors()[int(Face::Top)], FaceColor::Yellow);
    // The 4x4x4 note: seen from yellow, blue, red, green and orange follow
    // counter-clockwise. Each y brings the next of them to the front; y',
    // counter-clockwise seen from the top, carries blue onto red's side.
    const FaceColor order[] = {FaceColor::Blue, FaceColor::Red, FaceColor::Green, FaceColor::Orange};
    ColorBuffer turned = HeldCube(3);
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_EQ(turned(int(Face::Front), 1, 1), int(order[quarter]));
        Apply(turned, "y");
    }
    Apply(turned, "y'");
    EXPECT_EQ(turned(int(Face::Right), 1, 1), int(FaceColor::Blue));
}

TEST(HintBook, DiagramCellsReadRowsFromTheTopOfThePicture)
{
    const DiagramFace face{Face::Front, "W.Y......"};
    EXPECT_EQ(face.Size(), 3);
    EXPECT_EQ(face.ColorAt(0, 2), FaceColor::White);
    EXPECT_EQ(face.ColorAt(1, 2), std::nullopt);
    EXPECT_EQ(face.ColorAt(2, 2), FaceColor::Yellow);
    EXPECT_EQ(face.ColorAt(0, 0), std::nullopt);
    EXPECT_EQ(face.ColorAt(3, 0), std::nullopt);
}

// Each page's diagram shows the held cube just before its first sequence
// (repeated as the page says) solves what the page is about: every coloured
// cell has that colour, and every arrow joins the piece the sequence moves
// to where it lands.
TEST(HintBook, DiagramsShowTheCubeBeforeTheSequenceAndWhereItsPiecesGo)
{
    const struct {
        int page;
        int repeat;
    } cases[] = {{1, 1}, {2, 5}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 4}};
    for (const auto& c : cases) {
        const HintStep& step = HintBook::Step(c.page);
        SCOPED_TRACE(std::string(step.title));
        const MoveSequence sequence = MoveSequence::Parse(step.sequences[0].moves);
        ColorBuffer state = HeldCube(3);
        for (int i = 0; i < c.repeat; ++i) {
            sequence.Inverse().Apply(state);
        }
        ASSERT_FALSE(step.diagram.faces.empty());
        std::set<Face> drawn;
        for (const DiagramFace& face : step.diagram.faces) {
            ASSERT_EQ(face.Size(), 3);
            ASSERT_EQ(face.cells.size(), 9u);
            drawn.insert(face.face);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x) {
                    const auto color = face.ColorAt(x, y);
                    const char cell = face.cells[static_cast<std::size_t>((2 - y) * 3 + x)];
                    EXPECT_TRUE(color.has_value() || cell == '.') << "cell " << cell;
                    if (color) {
                        EXPECT_EQ(state(int(face.face), x, y), int(*color))
                            << "face " << int(face.face) << " at " << x << ", " << y;
                    }
                }
            }
        }
        ColorBuffer labels(3);
        Label(labels);
        for (int i = 0; i < c.repeat; ++i) {
            sequence.Apply(labels);
        }
        for (const DiagramArrow& arrow : step.diagram.arrows) {
            EXPECT_TRUE(drawn.count(arrow.fromFace) && drawn.count(arrow.toFace)) << "an arrow off the drawn faces";
            const StickerAt from{arrow.fromFace, arrow.fromX, arrow.fromY};
            const StickerAt to{arrow.toFace, arrow.toX, arrow.toY};
            const StickerAt landed = FindLabel(labels, LabelOf(3, from));
            EXPECT_EQ(BlockOfSticker(3, landed), BlockOfSticker(3, to))
                << "arrow from " << arrow.fromX << ", " << arrow.fromY << " to " << arrow.toX << ", " << arrow.toY;
        }
    }
}

} // namespace
} // namespace Glimmet
