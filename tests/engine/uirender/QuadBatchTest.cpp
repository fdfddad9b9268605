// How QuadBatch cuts a frame's quads into draws: one a kind and page where
// the order of drawing cannot matter, and never a quad moved past another
// it may overlap.
#include "engine/uirender/AtlasPage.h"
#include "engine/uirender/QuadBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::QuadBatch;
using Engine::Rect;
using Kind = Engine::UiQuad::Kind;

struct Quad {
    Kind kind;
    int page; // index into the case's pages, -1 for none
    Rect area;
};

struct Case {
    std::string name;
    std::vector<Quad> quads;
    // The quads (by their place in `quads`) of each draw, in drawing order.
    std::vector<std::vector<int>> draws;
};

Rect At(float x, float y, float size = 10) { return Rect{{x, y}, {size, size}}; }

const std::vector<Case> Cases = {
    {"kinds taking turns apart from each other draw one draw a kind",
     {{Kind::Shape, -1, At(0, 0)}, {Kind::Glyph, 0, At(20, 0)}, {Kind::Shape, -1, At(40, 0)},
      {Kind::Glyph, 0, At(60, 0)}, {Kind::Picture, 1, At(80, 0)}, {Kind::Shape, -1, At(100, 0)}},
     {{0, 2, 5}, {1, 3}, {4}}},
    {"a quad over a quad of another draw comes after it",
     {{Kind::Shape, -1, At(0, 0)}, {Kind::Glyph, 0, At(2, 2, 4)}, {Kind::Shape, -1, At(1, 1, 8)}},
     {{0}, {1}, {2}}},
    {"quads that only touch are kept in order too",
     {{Kind::Shape, -1, At(0, 0)}, {Kind::Glyph, 0, At(10, 0)}, {Kind::Shape, -1, At(20, 0)}},
     {{0}, {1}, {2}}},
    {"glyphs of another page draw apart",
     {{Kind::Glyph, 0, At(0, 0)}, {Kind::Glyph, 1, At(20, 0)}, {Kind::Glyph, 0, At(40, 0)}},
     {{0, 2}, {1}}},
    {"a shape's page is not its draw's",
     {{Kind::Shape, 0, At(0, 0)}, {Kind::Shape, -1, At(20, 0)}, {Kind::Shape, 1, At(40, 0)}},
     {{0, 1, 2}}},
    {"a quad between two labels, inside their joint bounds, joins its kind",
     {{Kind::Shape, -1, At(0, 0)}, {Kind::Glyph, 0, At(0, 0)}, {Kind::Shape, -1, At(40, 40)},
      {Kind::Glyph, 0, At(40, 40)}, {Kind::Shape, -1, At(20, 20)}},
     {{0, 2, 4}, {1, 3}}},
    {"a quad may move back past several draws it does not overlap",
     {{Kind::Shape, -1, At(0, 0)}, {Kind::Glyph, 0, At(20, 0)}, {Kind::Glyph, 1, At(40, 0)},
      {Kind::Picture, 0, At(60, 0)}, {Kind::Shape, -1, At(80, 0)}, {Kind::Glyph, 1, At(82, 2, 4)}},
     {{0, 4}, {1}, {2, 5}, {3}}},
};

TEST(QuadBatch, CutsQuadsIntoDrawsWithoutChangingWhatCoversWhat)
{
    const std::vector<Engine::AtlasPage> pages = {Engine::AtlasPage(1, 1, 1), Engine::AtlasPage(1, 1, 4)};
    QuadBatch batch;
    for (int pass = 0; pass < 2; ++pass) { // the second time in a batch that was used before
        for (const Case& c : Cases) {
            SCOPED_TRACE(c.name);
            batch.Clear();
            for (const Quad& q : c.quads) {
                Engine::UiQuad quad;
                quad.kind = q.kind;
                quad.page = q.page >= 0 ? &pages[static_cast<std::size_t>(q.page)] : nullptr;
                quad.area = q.area;
                batch.Add(quad);
            }
            batch.Finish();
            ASSERT_EQ(batch.QuadCount(), c.quads.size());
            ASSERT_EQ(batch.Draws().size(), c.draws.size());
            std::size_t next = 0;
            for (std::size_t d = 0; d < c.draws.size(); ++d) {
                const QuadBatch::Draw& draw = batch.Draws()[d];
                EXPECT_EQ(draw.firstQuad, next) << "draw " << d;
                ASSERT_EQ(draw.quadCount, c.draws[d].size()) << "draw " << d;
                const Quad& first = c.quads[static_cast<std::size_t>(c.draws[d][0])];
                EXPECT_EQ(draw.kind, first.kind) << "draw " << d;
                EXPECT_EQ(draw.page, first.kind != Kind::Shape ? &pages[static_cast<std::size_t>(first.page)] : nullptr)
                    << "draw " << d;
                for (std::size_t i = 0; i < c.draws[d].size(); ++i) {
                    const Rect& area = c.quads[static_cast<std::size_t>(c.draws[d][i])].area;
                    const std::size_t vertex = (draw.firstQuad + i) * 4;
                    EXPECT_EQ(batch.Vertices()[vertex].position, area.min) << "draw " << d << ", quad " << i;
                    EXPECT_EQ(batch.Vertices()[vertex + 2].position, area.Max()) << "draw " << d << ", quad " << i;
                }
                next += draw.quadCount;
            }
            EXPECT_EQ(batch.Vertices().size(), c.quads.size() * 4);
        }
    }
}

} // namespace
