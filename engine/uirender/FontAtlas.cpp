#include "engine/uirender/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/uirender/BuiltInGlyphs.h"
#include "engine/uirender/DistanceField.h"
#include "engine/uirender/FontValidator.h"
#include "engine/uirender/GlyphOutline.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <optional>
#include <span>

namespace Engine {

namespace {

// The page value on an outline, out of 255.
constexpr unsigned char OnEdge = 128;
constexpr int LargestPage = 4096;

// The most ems a glyph's box may span: real glyphs stay within about one.
constexpr float MaxGlyphEms = 4.0f;
// Pixel visits (FieldCost) one font's bake may take at a bake size of 64
// (more for larger sizes): about thirty times what the shipped UI font takes.
constexpr double MaxBakeWork = 5e7;

bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

// The work of a glyph's distance field: the pixels near each segment, and
// each row's crossings of every segment.
double FieldCost(const std::vector<GlyphOutline::Segment>& segments, glm::ivec2 size, float reach)
{
    double cost = static_cast<double>(segments.size()) * size.y;
    for (const GlyphOutline::Segment& segment : segments) {
        const glm::vec2 low = glm::max(glm::min(segment.from, segment.to) - reach, glm::vec2(0.0f));
        const glm::vec2 high = glm::min(glm::max(segment.from, segment.to) + reach, glm::vec2(size));
        if (high.x > low.x && high.y > low.y) {
            cost += static_cast<double>(high.x - low.x + 1.0f) * static_cast<double>(high.y - low.y + 1.0f);
        }
    }
    return cost;
}

std::string CodePointName(char32_t codePoint)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string name = "U+";
    const auto value = static_cast<std::uint32_t>(codePoint);
    bool leading = true;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const std::uint32_t digit = (value >> shift) & 0xf;
        leading = leading && digit == 0 && shift >= 16;
        if (!leading) {
            name += HEX[digit];
        }
    }
    return name;
}

// Places the rectangles on the smallest page (doubling from 64 x 64, width
// first) that holds them all; nothing when even the largest does not. No
// rectangles need no page.
std::optional<glm::ivec2> Pack(std::vector<stbrp_rect>& rects)
{
    if (rects.empty()) {
        return glm::ivec2(0);
    }
    std::vector<stbrp_node> nodes;
    for (glm::ivec2 size(64, 64); size.x <= LargestPage && size.y <= LargestPage;
         (size.x <= size.y ? size.x : size.y) *= 2) {
        nodes.assign(static_cast<std::size_t>(size.x), stbrp_node{});
        stbrp_context context;
        stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1) {
            return size;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<FontAtlasOptions::Range> FontAtlasOptions::DefaultRanges()
{
    return {
        {U'\u0020', U'\u007E'}, // ASCII
        {U'\u00A0', U'\u00FF'}, // Latin-1, with the multiplication sign
        {U'\u2010', U'\u2027'}, // dashes, quotes, bullet, ellipsis
        {U'\uE000', U'\uF8FF'}, // private use: icon fonts
    };
}

FontAtlas::FontAtlas() : info(std::make_unique<stbtt_fontinfo>()), page(0, 0, 1) {}

FontAtlas::~FontAtlas() = default;

FontAtlas::LoadResult FontAtlas::Load(const std::string& path, const FontAtlasOptions& options)
{
    // C stdio rather than iostreams: on the web, iostreams alone would add
    // tens of kilobytes to the download.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (file == nullptr) {
        return LoadResult{nullptr, "cannot open font file '" + path + "'"};
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[16384];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    if (std::ferror(file.get()) != 0) {
        return LoadResult{nullptr, "cannot read font file '" + path + "'"};
    }
    LoadResult result = FromBytes(std::move(bytes), options);
    if (!result.error.empty()) {
        result.error = "font file '" + path + "': " + result.error;
    }
    return result;
}

FontAtlas::LoadResult FontAtlas::FromBytes(std::vector<unsigned char> bytes, const FontAtlasOptions& options)
{
    if (!(options.bakeSize >= 4.0f && options.bakeSize <= 512.0f) || options.spread < 1 || options.spread > 64) {
        return LoadResult{nullptr, "bake size or spread out of range"};
    }
    std::shared_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->bytes = std::move(bytes);
    FontValidator validator(std::span<const std::uint8_t>(atlas->bytes.data(), atlas->bytes.size()));
    if (std::string problem = validator.Check(); !problem.empty()) {
        return LoadResult{nullptr, problem};
    }
    if (stbtt_InitFont(atlas->info.get(), atlas->bytes.data(), 0) == 0) {
        return LoadResult{nullptr, "the font lacks tables it needs (cmap, head, hhea, hmtx and outlines)"};
    }
    if (validator.IsCff()) {
        // stb_truetype bounds its CFF reads by a size of its own choosing,
        // far past the file's end; the table's real length holds them in.
        atlas->info->cff.size = static_cast<int>(validator.CffLength());
    }
    if (std::string problem = atlas->Bake(options, validator); !problem.empty()) {
        return LoadResult{nullptr, problem};
    }
    return LoadResult{std::move(atlas), {}};
}

std::shared_ptr<const Font> FontAtlas::LoadOrFallback(const std::string& path, const FontAtlasOptions& options)
{
    LoadResult result = Load(path, options);
    if (result.atlas != nullptr) {
        return result.atlas;
    }
    Logger::Default().LogError("FontAtlas: " + result.error + "; using the built-in glyphs");
    return BuiltIn();
}

std::shared_ptr<const FontAtlas> FontAtlas::BuiltIn()
{
    static const std::shared_ptr<const FontAtlas> shared = [] {
        const FontAtlasOptions options;
        std::shared_ptr<FontAtlas> atlas(new FontAtlas());
        atlas->emScale = 1.0f;
        atlas->ascent = BuiltInGlyphs::Ascent;
        atlas->descent = BuiltInGlyphs::Descent;
        atlas->lineHeight = BuiltInGlyphs::LineHeight;
        atlas->fallbackAdvance = BuiltInGlyphs::MissingAdvance;
        atlas->bakeSize = options.bakeSize;
        atlas->valuePerPixel = static_cast<float>(OnEdge) / static_cast<float>(options.spread);
        std::vector<Baked> baked;
        const auto lowerCase = [](char32_t c) { return c >= U'a' && c <= U'z'; };
        for (char32_t codePoint : BuiltInGlyphs::CodePoints()) {
            if (lowerCase(codePoint)) {
                continue; // drawn as the capital, which shares its picture
            }
            std::optional<BuiltInGlyphs::Picture> picture = BuiltInGlyphs::Draw(
                codePoint, options.bakeSize, options.spread, static_cast<float>(OnEdge), atlas->valuePerPixel);
            Glyph glyph;
            glyph.advance = picture->advance;
            glyph.drawable = picture->drawable;
            glyph.boxMin = picture->boxMin;
            glyph.boxSize = picture->boxSize;
            glyph.pixelSize = picture->pixelSize;
            atlas->glyphs.emplace(codePoint, glyph);
            if (glyph.drawable) {
                baked.push_back(Baked{codePoint, std::move(picture->pixels)});
            }
        }
        atlas->tabularDigits = true; // the built-in digits share one advance already
        atlas->PackPage(baked);
        for (char32_t codePoint = U'a'; codePoint <= U'z'; ++codePoint) {
            atlas->glyphs.emplace(codePoint, atlas->glyphs.at(codePoint - (U'a' - U'A')));
        }
        return atlas;
    }();
    return shared;
}

std::string FontAtlas::Bake(const FontAtlasOptions& options, const FontValidator& validator)
{
    emScale = stbtt_ScaleForMappingEmToPixels(info.get(), 1.0f);
    if (!(emScale > 0.0f)) {
        return "the font has no em size";
    }
    int fontAscent = 0;
    int fontDescent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(info.get(), &fontAscent, &fontDescent, &lineGap);
    ascent = static_cast<float>(fontAscent) * emScale;
    descent = static_cast<float>(fontDescent) * emScale;
    lineHeight = static_cast<float>(fontAscent - fontDescent + lineGap) * emScale;
    if (!(lineHeight > 0.0f)) {
        lineHeight = 1.2f; // a font without vertical metrics still gets lines apart
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(info.get(), 0, &advance, &bearing);
    fallbackAdvance = static_cast<float>(advance) * emScale;

    bakeSize = options.bakeSize;
    valuePerPixel = static_cast<float>(OnEdge) / static_cast<float>(options.spread);
    const float scale = emScale * bakeSize;

    // Damaged outlines can be valid yet absurdly dense: the bake has a
    // budget of work, many times what a full Latin font needs.
    double work = MaxBakeWork * std::max(1.0, std::pow(static_cast<double>(bakeSize) / 64.0, 2.0));
    std::vector<Baked> baked;
    for (const auto& [first, last] : options.ranges) {
        for (char32_t codePoint = first; codePoint <= last && codePoint <= 0x10FFFF; ++codePoint) {
            if (IsSurrogate(codePoint) || glyphs.contains(codePoint)) {
                continue;
            }
            const int index = stbtt_FindGlyphIndex(info.get(), static_cast<int>(codePoint));
            if (index == 0) {
                continue;
            }
            // One damaged glyph means a damaged file: the whole font is
            // refused rather than drawn with holes in its text.
            if (!validator.GlyphIsSound(index)) {
                return "the glyph for " + CodePointName(codePoint) + " is malformed";
            }
            Glyph glyph;
            glyph.index = index;
            stbtt_GetGlyphHMetrics(info.get(), index, &advance, &bearing);
            glyph.advance = static_cast<float>(advance) * emScale;
            std::optional<std::vector<std::uint8_t>> pixels = DistanceFieldOf(index, scale, options.spread, glyph, work);
            if (!pixels.has_value()) {
                return "the glyph for " + CodePointName(codePoint) + " is too large or too complex";
            }
            if (!pixels->empty()) {
                baked.push_back(Baked{codePoint, std::move(*pixels)});
            }
            glyphs.emplace(codePoint, glyph);
        }
    }

    if (options.tabularDigits) {
        MakeDigitsTabular();
    }
    return PackPage(baked) ? std::string() : "the glyphs do not fit the largest atlas page";
}

bool FontAtlas::PackPage(const std::vector<Baked>& baked)
{
    std::vector<stbrp_rect> rects;
    for (const Baked& source : baked) {
        const Glyph& glyph = glyphs.at(source.codePoint);
        stbrp_rect rect{};
        rect.id = static_cast<int>(rects.size());
        rect.w = glyph.pixelSize.x + 1; // a blank pixel between neighbours
        rect.h = glyph.pixelSize.y + 1;
        rects.push_back(rect);
    }
    const std::optional<glm::ivec2> size = Pack(rects);
    if (!size.has_value()) {
        return false;
    }
    page.Grow(size->x, size->y);
    for (const stbrp_rect& rect : rects) {
        const Baked& source = baked[static_cast<std::size_t>(rect.id)];
        Glyph& glyph = glyphs.at(source.codePoint);
        glyph.pixelMin = glm::ivec2(rect.x, rect.y);
        for (int y = 0; y < glyph.pixelSize.y; ++y) {
            std::memcpy(page.Row(rect.y + y) + rect.x,
                        source.pixels.data() + static_cast<std::size_t>(y * glyph.pixelSize.x),
                        static_cast<std::size_t>(glyph.pixelSize.x));
        }
    }
    page.Touch();
    return true;
}

void FontAtlas::MakeDigitsTabular()
{
    float widest = 0.0f;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        if (const Glyph* glyph = Find(digit)) {
            widest = std::max(widest, glyph->advance);
        }
    }
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        if (auto found = glyphs.find(digit); found != glyphs.end()) {
            found->second.boxMin.x += 0.5f * (widest - found->second.advance);
            found->second.advance = widest;
        }
    }
    tabularDigits = true;
}

std::optional<std::vector<std::uint8_t>> FontAtlas::DistanceFieldOf(int index, float scale, int spread, Glyph& glyph,
                                                                    double& work) const
{
    // stb_truetype's own distance fields skip cubic curves, which is all
    // that CFF fonts (such as Inter's .otf) are made of, so the field is
    // computed here from the flattened outline.
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    if (stbtt_IsGlyphEmpty(info.get(), index) != 0 || stbtt_GetGlyphBox(info.get(), index, &x0, &y0, &x1, &y1) == 0) {
        return std::vector<std::uint8_t>();
    }
    // A glyph box of a few ems at most: a damaged box must not ask for a
    // field of millions of pixels.
    const float largest = MaxGlyphEms * bakeSize;
    if (x1 < x0 || y1 < y0 || static_cast<float>(x1 - x0) * scale > largest ||
        static_cast<float>(y1 - y0) * scale > largest || std::abs(static_cast<float>(x0) * scale) > largest ||
        std::abs(static_cast<float>(y0) * scale) > largest) {
        return std::nullopt;
    }
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(info.get(), index, &vertices);
    if (count > 2 * FontValidator::MaxGlyphPoints) {
        stbtt_FreeShape(info.get(), vertices);
        return std::nullopt;
    }
    // The field's pixels: x right from its left edge, y down from its top,
    // with `spread` pixels of margin around the glyph's box.
    const float left = std::floor(static_cast<float>(x0) * scale) - static_cast<float>(spread);
    const float top = std::ceil(static_cast<float>(y1) * scale) + static_cast<float>(spread);
    const glm::ivec2 size(static_cast<int>(std::ceil(static_cast<float>(x1) * scale) - left) + spread,
                          static_cast<int>(top - std::floor(static_cast<float>(y0) * scale)) + spread);
    const auto at = [&](float x, float y) { return glm::vec2(x * scale - left, top - y * scale); };
    GlyphOutline outline;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& v = vertices[i];
        const glm::vec2 point = at(v.x, v.y);
        switch (v.type) {
        case STBTT_vmove: outline.MoveTo(point); break;
        case STBTT_vline: outline.LineTo(point); break;
        case STBTT_vcurve: outline.QuadraticTo(at(v.cx, v.cy), point); break;
        case STBTT_vcubic: outline.CubicTo(at(v.cx, v.cy), at(v.cx1, v.cy1), point); break;
        default: break;
        }
    }
    stbtt_FreeShape(info.get(), vertices);
    if (count <= 0 || size.x <= 0 || size.y <= 0) {
        return std::vector<std::uint8_t>();
    }
    glyph.drawable = true;
    glyph.pixelSize = size;
    glyph.boxSize = glm::vec2(size) / bakeSize;
    glyph.boxMin = glm::vec2(left, top - static_cast<float>(size.y)) / bakeSize;
    work -= FieldCost(outline.Segments(), size, static_cast<float>(spread));
    if (work < 0.0) {
        return std::nullopt;
    }
    return DistanceField::Compute(outline.Segments(), size, static_cast<float>(spread), OnEdge, valuePerPixel);
}

float FontAtlas::Advance(char32_t codePoint, float fontSize) const
{
    const Glyph* glyph = Find(codePoint);
    return (glyph != nullptr ? glyph->advance : fallbackAdvance) * fontSize;
}

float FontAtlas::Kerning(char32_t left, char32_t right, float fontSize) const
{
    const Glyph* a = Find(left);
    const Glyph* b = Find(right);
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    if (a == nullptr || b == nullptr || bytes.empty() || (tabularDigits && (isDigit(left) || isDigit(right)))) {
        return 0.0f;
    }
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info.get(), a->index, b->index)) * emScale * fontSize;
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t codePoint) const
{
    const auto found = glyphs.find(codePoint);
    return found != glyphs.end() ? &found->second : nullptr;
}

float FontAtlas::EdgeValue() const { return static_cast<float>(OnEdge) / 255.0f; }

float FontAtlas::PixelsPerValue(float fontPixels) const { return 255.0f / valuePerPixel * fontPixels / bakeSize; }

} // namespace Engine
