// Baking the fonts at start-up: checking a font file and rendering every
// glyph it has into the distance-field atlas, once for the UI font and once
// for the icon font, before the first frame is drawn.
#include "engine/uirender/FontAtlas.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Read(const std::string& name)
{
    std::ifstream file(std::string(GLIMMET_BENCH_FONT_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void BakeFont(benchmark::State& state, const char* name)
{
    const std::vector<unsigned char> bytes = Read(name);
    std::size_t glyphs = 0;
    for (auto _ : state) {
        const Engine::FontAtlas::LoadResult loaded = Engine::FontAtlas::FromBytes(bytes);
        if (loaded.atlas == nullptr) {
            state.SkipWithError(("cannot bake " + std::string(name) + ": " + loaded.error).c_str());
            return;
        }
        glyphs = loaded.atlas->GlyphCount();
        benchmark::DoNotOptimize(loaded.atlas);
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
}

void BM_BakeUiFont(benchmark::State& state) { BakeFont(state, "Inter.otf"); }
BENCHMARK(BM_BakeUiFont)->Unit(benchmark::kMillisecond);

void BM_BakeIconFont(benchmark::State& state) { BakeFont(state, "MaterialIcons.ttf"); }
BENCHMARK(BM_BakeIconFont)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
