#include "engine/uirender/BuiltInGlyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace Engine {

namespace {

// Each glyph is a string on a grid of tenths of an em: its advance, then
// strokes separated by spaces, each a run of points drawn as a line of
// round-capped pen (a single point is a dot); a run that starts with '!'
// is a filled polygon instead. A coordinate is one character: '0'..'9',
// 'A' for 10, 'y' for -1, 'z' for -2. Capitals are 4 wide and 6 high.
struct Entry {
    char32_t codePoint;
    std::string_view shape;
};

constexpr Entry Glyphs[] = {
    {U' ', "4"},
    {U'!', "31612 10"},
    {U'"', "51614 3634"},
    {U'#', "61016 3036 0242 0444"},
    {U'$', "6453616050413334241301001 2y27"},
    {U'%', "60046 05 41"},
    {U'&', "64014152635340201102042"},
    {U'\'', "31614"},
    {U'(', "426151120"},
    {U')', "416252110"},
    {U'*', "62125 0442 0244"},
    {U'+', "60343 2125"},
    {U',', "3100y"},
    {U'-', "51333"},
    {U'.', "310"},
    {U'/', "60046"},
    {U'0', "6100105163645413010 1135"},
    {U'1', "6152620 1030"},
    {U'2', "605163645440040"},
    {U'3', "60516364544334241301001 1333"},
    {U'4', "630360242"},
    {U'5', "64606033342413000"},
    {U'6', "636160501103041423303"},
    {U'7', "6064610"},
    {U'8', "613040516364544331302011030414233"},
    {U'9', "643130405163645413010"},
    {U':', "311 15"},
    {U';', "315 100y"},
    {U'<', "6450341"},
    {U'=', "60242 0444"},
    {U'>', "6054301"},
    {U'?', "605163645442322 20"},
    {U'@', "632121434314145361605011040"},
    {U'A', "60004264440 0343"},
    {U'B', "600063645443303 3342413000"},
    {U'C', "64536160501103041"},
    {U'D', "600062644422000"},
    {U'E', "646060040 0333"},
    {U'F', "6460600 0333"},
    {U'G', "645361605011030414323"},
    {U'H', "60006 4640 0343"},
    {U'I', "61636 2620 1030"},
    {U'J', "62646 3631201001"},
    {U'K', "60006 4602 1340"},
    {U'L', "6060040"},
    {U'M', "60006244640"},
    {U'N', "600064046"},
    {U'O', "6100105163645413010"},
    {U'P', "600063645443303"},
    {U'Q', "6100105163645413010 2240"},
    {U'R', "600063645443303 2340"},
    {U'S', "6453616050413334241301001"},
    {U'T', "60646 2620"},
    {U'U', "6060110304146"},
    {U'V', "60602204246"},
    {U'W', "60600224046"},
    {U'X', "60046 0640"},
    {U'Y', "6062346 2320"},
    {U'Z', "606460040"},
    {U'[', "426161020"},
    {U'\\', "60640"},
    {U']', "416262010"},
    {U'^', "5142634"},
    {U'_', "60y4y"},
    {U'`', "41625"},
    {U'{', "536252413222130"},
    {U'|', "42y27"},
    {U'}', "516252433222110"},
    {U'~', "603143243"},
    {U'\u00A0', "4"},
    {U'\u00D7', "61234 1432"},
    {U'\u2013', "50343"},
    {U'\u2014', "80373"},
    {U'\u2018', "32614"},
    {U'\u2019', "31624"},
    {U'\u201C', "52614 4634"},
    {U'\u201D', "51624 3644"},
    {U'\u2022', "4!12143432"},
    {U'\u2026', "710 30 50"},
    // Icons, one em square: x 0..10, y -2..8.
    {U'\uE034', "A!2y27474y !6y67878y"},        // pause
    {U'\uE037', "A!2y2793"},                    // play
    {U'\uE042', "A578693805y2013 684766"},    // replay
    {U'\uE04F', "A!111535686z31 71A5 75A1"},   // volume off
    {U'\uE050', "A!111535686z31 758371 87A38y"}, // volume up
    {U'\uE0F0', "A!413325375877857361 4y6y 4060"}, // lightbulb
    {U'\uE145', "A1393 5y57"},                  // add
    {U'\uE15B', "A1393"},                       // remove
    {U'\uE166', "A2575938160 472543"},          // undo
    {U'\uE425', "A5685928y5z2y122556 5254 4868"}, // timer
    {U'\uE5C4', "A1393 57135y"},                // arrow back
    {U'\uE5C8', "A1393 57935y"},                // arrow forward
    {U'\uE5CA', "A134096"},                     // check
    {U'\uE5CB', "A67236y"},                     // chevron left
    {U'\uE5CC', "A47834y"},                     // chevron right
    {U'\uE5CD', "A1y97 179y"},                  // close
    {U'\uE5D2', "A1696 1393 1090"},             // menu
    {U'\uE5D5', "A86572613205y8093 668688"},  // refresh
    {U'\uE5D8', "A5y57 135793"},                // arrow upward
    {U'\uE5DB', "A5y57 135y93"},                // arrow downward
    {U'\uE838', "A!586595728z502z321545"},      // star
    {U'\uE84D', "A1y15757y1y 15379775 97917y"}, // 3d rotation: a cube
    {U'\uE879', "A67171y6y 43A3 85A381"},       // exit to app
    {U'\uE887', "A5896A3905z10031658 3556755352 50"}, // help
    {U'\uE88A', "A135793 242y8y84"},            // home
    {U'\uE88E', "A5896A3905z10031658 5053 55"}, // info
    {U'\uE8B8', "A5573513355 5y51 5557 1333 7393 2635 8675 2031 8071"}, // settings
    {U'\uE913', "A4741 !42828y4y21"},           // touch
    {U'\uEA23', "A!2787735233 5250 3y7y"},      // trophy
    {U'\uF10D', "A!377765733345 535z"},         // push pin
};

constexpr float Unit = 0.1f;          // em per grid step
constexpr float TextPen = 0.55f;      // pen radius in grid steps
constexpr float IconPen = 0.7f;

float Coordinate(char c)
{
    if (c >= '0' && c <= '9') {
        return static_cast<float>(c - '0');
    }
    return c == 'A' ? 10.0f : (c == 'y' ? -1.0f : -2.0f);
}

const Entry* Lookup(char32_t codePoint)
{
    if (codePoint >= U'a' && codePoint <= U'z') {
        codePoint -= U'a' - U'A';
    }
    const auto found = std::find_if(std::begin(Glyphs), std::end(Glyphs),
                                    [codePoint](const Entry& entry) { return entry.codePoint == codePoint; });
    return found != std::end(Glyphs) ? found : nullptr;
}

struct Run {
    bool filled = false;
    std::vector<glm::vec2> points; // grid steps
};

std::vector<Run> Parse(std::string_view shape)
{
    std::vector<Run> runs;
    for (std::size_t i = 1; i < shape.size();) {
        if (shape[i] == ' ') {
            ++i;
            continue;
        }
        Run run;
        if (shape[i] == '!') {
            run.filled = true;
            ++i;
        }
        for (; i + 1 < shape.size() && shape[i] != ' '; i += 2) {
            run.points.emplace_back(Coordinate(shape[i]), Coordinate(shape[i + 1]));
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * along));
}

// Signed distance (grid steps, negative inside) from the shape's ink.
float SignedDistance(const std::vector<Run>& runs, float pen, glm::vec2 p)
{
    float nearest = std::numeric_limits<float>::max();
    for (const Run& run : runs) {
        const std::size_t n = run.points.size();
        if (!run.filled) {
            for (std::size_t i = 0; i < n; ++i) {
                const glm::vec2 to = run.points[i + 1 < n ? i + 1 : i];
                nearest = std::min(nearest, DistanceToSegment(p, run.points[i], to) - pen);
            }
            continue;
        }
        float edge = std::numeric_limits<float>::max();
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec2 a = run.points[j];
            const glm::vec2 b = run.points[i];
            edge = std::min(edge, DistanceToSegment(p, a, b));
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
                inside = !inside;
            }
        }
        nearest = std::min(nearest, inside ? -edge : edge);
    }
    return nearest;
}

} // namespace

bool BuiltInGlyphs::Has(char32_t codePoint) { return Lookup(codePoint) != nullptr; }

std::vector<char32_t> BuiltInGlyphs::CodePoints()
{
    std::vector<char32_t> codePoints;
    for (const Entry& entry : Glyphs) {
        codePoints.push_back(entry.codePoint);
        if (entry.codePoint >= U'A' && entry.codePoint <= U'Z') {
            codePoints.push_back(entry.codePoint + (U'a' - U'A'));
        }
    }
    return codePoints;
}

std::optional<BuiltInGlyphs::Picture> BuiltInGlyphs::Draw(char32_t codePoint, float bakeSize, int spread,
                                                          float edgeValue, float valuePerPixel)
{
    const Entry* entry = Lookup(codePoint);
    if (entry == nullptr) {
        return std::nullopt;
    }
    Picture picture;
    picture.advance = Coordinate(entry->shape[0]) * Unit;
    const std::vector<Run> runs = Parse(entry->shape);
    if (runs.empty()) {
        return picture;
    }
    const bool icon = codePoint >= 0xE000;
    const float pen = icon ? IconPen : TextPen;
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const Run& run : runs) {
        for (glm::vec2 point : run.points) {
            low = glm::min(low, point - pen);
            high = glm::max(high, point + pen);
        }
    }
    // Pixels: x right from the box's left edge, y down from its top, with
    // `spread` pixels of margin.
    const float pixelsPerStep = Unit * bakeSize;
    const float left = std::floor(low.x * pixelsPerStep) - static_cast<float>(spread);
    const float top = std::ceil(high.y * pixelsPerStep) + static_cast<float>(spread);
    const float bottom = std::floor(low.y * pixelsPerStep) - static_cast<float>(spread);
    const float right = std::ceil(high.x * pixelsPerStep) + static_cast<float>(spread);
    picture.pixelSize = glm::ivec2(static_cast<int>(right - left), static_cast<int>(top - bottom));
    picture.drawable = true;
    picture.boxMin = glm::vec2(left, bottom) / bakeSize;
    picture.boxSize = glm::vec2(picture.pixelSize) / bakeSize;
    picture.pixels.resize(static_cast<std::size_t>(picture.pixelSize.x) * static_cast<std::size_t>(picture.pixelSize.y));
    for (int y = 0; y < picture.pixelSize.y; ++y) {
        for (int x = 0; x < picture.pixelSize.x; ++x) {
            const glm::vec2 p((left + static_cast<float>(x) + 0.5f) / pixelsPerStep,
                              (top - static_cast<float>(y) - 0.5f) / pixelsPerStep);
            const float inside = -SignedDistance(runs, pen, p) * pixelsPerStep;
            picture.pixels[static_cast<std::size_t>(y * picture.pixelSize.x + x)] =
                static_cast<std::uint8_t>(std::clamp(edgeValue + inside * valuePerPixel + 0.5f, 0.0f, 255.0f));
        }
    }
    return picture;
}

} // namespace Engine
