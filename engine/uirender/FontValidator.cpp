/*
 * Walks a font file's bytes ahead of stb_truetype and confirms that the offsets, counts and
 * lengths it would follow stay inside their tables. Check comes first: it records the directory
 * size, glyph count, location format and outline tables in members, and the later steps and
 * GlyphIsSound read them from there. The steps run from the table directory through metrics,
 * character map and kerning to the outlines, and the first problem found ends the run with its
 * text. TrueType outlines are walked one glyph at a time on request, while a CFF table is checked
 * whole. Offsets are absolute file positions unless a local length is passed to Fits as the end.
 */
#include "engine/uirender/FontValidator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace Engine {

namespace {

// Composite glyphs nest no deeper than this (stb_truetype recurses once per
// level); it also breaks loops of glyphs made of each other.
constexpr int MaxCompositeDepth = 8;
// Components visited for one glyph, nested ones included: stops a small
// file from making a glyph of millions of copies.
constexpr int MaxComponentVisits = 1000;
// A charstring this long could move the pen beyond what stb_truetype's
// coordinates hold.
constexpr std::size_t MaxCharstringLength = 65535;

// Whether `length` bytes from `at` lie before `end`.
bool Fits(std::size_t at, std::size_t length, std::size_t end) { return at <= end && length <= end - at; }

// Packs four characters big-endian, so the result compares directly with a U32 read from the file:
// "cmap" gives 0x636D6170. Exactly four bytes are read, zeros included. The step through uint8_t
// keeps a character with its top bit set from sign-extending over the others.
std::uint32_t Tag(const char* text)
{
    return (std::uint32_t(std::uint8_t(text[0])) << 24) | (std::uint32_t(std::uint8_t(text[1])) << 16) |
           (std::uint32_t(std::uint8_t(text[2])) << 8) | std::uint32_t(std::uint8_t(text[3]));
}

// Big-endian reads that give 0 past the end (every read is bounds-checked
// before, this only keeps a mistake here from becoming a wild read).
class Bytes {
public:
    // Holds a view, not a copy: the font's bytes must outlive this reader.
    explicit Bytes(std::span<const std::uint8_t> bytes) : data(bytes) {}
    std::uint32_t U8(std::size_t at) const { return at < data.size() ? data[at] : 0u; }
    std::uint32_t U16(std::size_t at) const { return (U8(at) << 8) | U8(at + 1); }
    // The cast to 16 bits restores the sign: FF FF reads as -1, the form in which a composite
    // glyph states its contour count.
    std::int32_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return (U16(at) << 16) | U16(at + 2); }
    // Reads a number of `size` bytes, at most 4 to fit the result: 01 02 with size 2 gives 258.
    std::uint32_t UN(std::size_t at, std::size_t size) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value = (value << 8) | U8(at + i);
        }
        return value;
    }

private:
    std::span<const std::uint8_t> data;
};

// A CFF INDEX: its elements' ranges (absolute offsets in the file) and
// where it ends.
struct CffIndex {
    std::vector<std::pair<std::size_t, std::size_t>> elements; // offset, length
    // One past the last byte. CheckCff starts the next INDEX here.
    std::size_t end = 0;
};

// Reads an INDEX at `at`, everything inside [.., end); false if any part
// lies outside or the offsets run backwards.
bool ReadIndex(const Bytes& bytes, std::size_t at, std::size_t end, CffIndex& index)
{
    if (!Fits(at, 2, end)) {
        return false;
    }
    const std::size_t count = bytes.U16(at);
    index.elements.clear();
    // An empty INDEX is the two count bytes alone, with no offset size or offsets after them.
    if (count == 0) {
        index.end = at + 2;
        return true;
    }
    if (!Fits(at, 3, end)) {
        return false;
    }
    const std::size_t offSize = bytes.U8(at + 2);
    // There is one more offset than elements, as the last one marks where the data ends. The count
    // is at most 65535, so the product cannot overflow.
    if (offSize < 1 || offSize > 4 || !Fits(at + 3, (count + 1) * offSize, end)) {
        return false;
    }
    // With at = 100, two elements and one-byte offsets, the offsets fill 103 to 105 and the base
    // is 105, so offset 1 lands on the first data byte, 106.
    const std::size_t base = at + 3 + (count + 1) * offSize - 1; // offsets count from 1
    std::size_t previous = bytes.UN(at + 3, offSize);
    if (previous != 1) {
        return false;
    }
    index.elements.reserve(count);
    // Each element runs from one offset to the next: offsets 1, 4, 9 give lengths 3 and 5, and
    // equal neighbours give an empty element.
    for (std::size_t i = 1; i <= count; ++i) {
        const std::size_t next = bytes.UN(at + 3 + i * offSize, offSize);
        // The order test comes first, since the unsigned subtraction after it would wrap on a
        // backward offset.
        if (next < previous || !Fits(base + previous, next - previous, end)) {
            return false;
        }
        index.elements.emplace_back(base + previous, next - previous);
        previous = next;
    }
    index.end = base + previous;
    return true;
}

// The integer operands of each operator of a CFF DICT, read the way
// stb_truetype reads them (its first operands; reals are skipped). False
// when the DICT is malformed.
struct CffDict {
    struct Entry {
        int op = 0;
        // Only the first two operands are kept, enough for the size and offset of the private
        // dictionary; `count` still counts the rest.
        std::array<std::int64_t, 2> operands{};
        int count = 0;
        // stb_truetype reads a real as a 0 and then its digits as further
        // integers: its operands would not be the ones read here.
        bool hasReal = false;
    };
    std::vector<Entry> entries;

    // The first entry of the operator, as stb_truetype takes it.
    const Entry* Find(int op) const
    {
        for (const Entry& entry : entries) {
            if (entry.op == op) {
                return &entry;
            }
        }
        return nullptr;
    }

    // Whether an operator that locates data has a real among its operands.
    bool LocatesWithReals(std::initializer_list<int> ops) const
    {
        for (int op : ops) {
            if (const Entry* entry = Find(op); entry != nullptr && entry->hasReal) {
                return true;
            }
        }
        return false;
    }
};

// Operands precede their operator, so they gather in `entry` until an operator byte files it: 28 1
// 0 17 gives operator 17 with the operand 256. The caller must have checked that the `length`
// bytes lie in the file.
bool ReadDict(const Bytes& bytes, std::size_t at, std::size_t length, CffDict& dict)
{
    const std::size_t end = at + length;
    CffDict::Entry entry;
    std::size_t i = at;
    while (i < end) {
        const std::uint32_t b0 = bytes.U8(i);
        std::int64_t value = 0;
        std::size_t size = 1;
        // One-byte integers: 139 is 0, 32 is -107 and 246 is 107.
        if (b0 >= 32 && b0 <= 246) {
            value = std::int64_t(b0) - 139;
        } else if (b0 >= 247 && b0 <= 250) {
            size = 2;
            // Continues where the one-byte form stops: 247 0 is 108 and 250 255 is 1131.
            value = (std::int64_t(b0) - 247) * 256 + bytes.U8(i + 1) + 108;
        } else if (b0 >= 251 && b0 <= 254) {
            size = 2;
            // The negative mirror: 251 0 is -108 and 254 255 is -1131.
            value = -(std::int64_t(b0) - 251) * 256 - bytes.U8(i + 1) - 108;
        } else if (b0 == 28) {
            size = 3;
            // Kept unsigned, as is the four-byte form below: FF FF counts as 65535, not -1.
            value = bytes.U16(i + 1);
        } else if (b0 == 29) {
            size = 5;
            value = bytes.U32(i + 1);
        } else if (b0 == 30) {
            // A real: nibbles up to an end nibble. Not an integer operand.
            size = 1;
            // Either half of a byte may hold the end nibble 0xF. A real without one stops at the
            // end of the DICT.
            while (i + size < end) {
                const std::uint32_t v = bytes.U8(i + size++);
                if ((v & 0xF) == 0xF || (v >> 4) == 0xF) {
                    break;
                }
            }
            value = 0;
            entry.hasReal = true;
        } else if (b0 <= 21) {
            entry.op = static_cast<int>(b0);
            // Operator 12 is an escape to a second byte. Setting 0x100 keeps the two kinds apart:
            // 12 6 is stored as 0x106 and cannot be mistaken for operator 6.
            if (b0 == 12) {
                if (i + 1 >= end) {
                    return false;
                }
                entry.op = 0x100 | static_cast<int>(bytes.U8(i + 1));
                ++i;
            }
            ++i;
            dict.entries.push_back(entry);
            entry = CffDict::Entry{};
            continue;
        } else {
            return false; // reserved byte: stb_truetype would stop on it
        }
        // An operand must end inside the DICT, even where the file has more bytes after it.
        if (i + size > end) {
            return false;
        }
        if (entry.count < 2) {
            entry.operands[static_cast<std::size_t>(entry.count)] = value;
        }
        ++entry.count;
        // 48 is the most operands the CFF format allows before an operator.
        if (entry.count > 48) {
            return false;
        }
        i += size;
    }
    return entry.count == 0; // operands without an operator
}

} // namespace

FontValidator::Table FontValidator::Find(const char* tag) const
{
    // The first record with the tag, as stb_truetype takes it.
    const Bytes bytes(data);
    const std::uint32_t wanted = Tag(tag);
    // Needs directoryCount, which CheckStructure sets before its first lookup. A missing table
    // comes back as a default Table, so callers ask Found() or test the length.
    for (std::size_t i = 0; i < directoryCount; ++i) {
        const std::size_t record = 12 + i * 16;
        // A 16-byte record holds tag, checksum, offset and length; the checksum at +4 is not
        // looked at.
        if (bytes.U32(record) == wanted) {
            return Table{bytes.U32(record + 8), bytes.U32(record + 12)};
        }
    }
    return Table{};
}

// Turns the result into a string that is empty when no problem was found.
std::string FontValidator::Check()
{
    const char* problem = CheckStructure();
    return problem != nullptr ? problem : std::string();
}

// The order matters. Once the directory loop has passed, any table that Find returns lies within
// the file, and the later steps build on that. CheckMetrics must precede CheckOutlines, which
// needs the glyph count and the location format.
const char* FontValidator::CheckStructure()
{
    const Bytes bytes(data);
    if (data.size() < 12) {
        return "too short to be a font";
    }
    const std::uint32_t version = bytes.U32(0);
    // A collection begins with a list of fonts instead of a table directory, so it is turned away
    // before the fields below are read.
    if (version == Tag("ttcf")) {
        return "font collections are not supported";
    }
    if (version != 0x00010000u && version != Tag("true") && version != Tag("OTTO") && version != Tag("typ1") &&
        version != Tag("1\0\0\0")) {
        return "not a TrueType or OpenType font";
    }
    directoryCount = bytes.U16(4);
    if (!Fits(12, directoryCount * 16, data.size())) {
        return "the table directory is cut off";
    }
    // Covers every record, including tables that nothing here reads later.
    for (std::size_t i = 0; i < directoryCount; ++i) {
        const std::size_t record = 12 + i * 16;
        if (!Fits(bytes.U32(record + 8), bytes.U32(record + 12), data.size())) {
            return "a table lies outside the file (truncated?)";
        }
    }
    static constexpr const char* required[][2] = {
        {"cmap", "the font has no cmap table"}, {"head", "the font has no head table"},
        {"hhea", "the font has no hhea table"}, {"hmtx", "the font has no hmtx table"},
        {"maxp", "the font has no maxp table"},
    };
    // Outline tables are not in this list because either glyf with loca or CFF will do;
    // CheckOutlines decides between them.
    for (const auto& [tag, missing] : required) {
        if (!Find(tag).Found()) {
            return missing;
        }
    }
    if (const char* problem = CheckMetrics(); problem != nullptr) {
        return problem;
    }
    if (const char* problem = CheckCmap(); problem != nullptr) {
        return problem;
    }
    if (const char* problem = CheckKerning(); problem != nullptr) {
        return problem;
    }
    return CheckOutlines();
}

const char* FontValidator::CheckOutlines()
{
    // glyf wins when a font has both kinds of outlines; the CFF table is then not examined.
    glyf = Find("glyf");
    if (glyf.Found()) {
        loca = Find("loca");
        return loca.Found() ? CheckLoca() : "the font has glyf but no loca table";
    }
    cff = Find("CFF ");
    if (!cff.Found() || cff.length == 0) {
        cff = Table{};
        return "the font has no outlines (glyf or CFF table)";
    }
    // CheckCff reads the table through the `cff` member, so that is set beforehand and cleared
    // again on failure, leaving no refused table recorded.
    const char* problem = CheckCff();
    if (problem != nullptr) {
        cff = Table{};
    }
    return problem;
}

// Besides checking, this stores longLoca and glyphCount, on which the loca, glyph and CFF checks
// depend.
const char* FontValidator::CheckMetrics()
{
    const Bytes bytes(data);
    const Table head = Find("head");
    // 54 bytes is the full table, so the em size at 18 and the location format at 50 can both be
    // read.
    if (head.length < 54) {
        return "the head table is too short";
    }
    const std::uint32_t unitsPerEm = bytes.U16(head.offset + 18);
    // These are the format's own limits. They also rule out an em size of zero, which no scale
    // could be derived from.
    if (unitsPerEm < 16 || unitsPerEm > 16384) {
        return "the em size is out of range";
    }
    const std::uint32_t locaFormat = bytes.U16(head.offset + 50);
    if (locaFormat > 1) {
        return "unknown glyph location format";
    }
    longLoca = locaFormat == 1;

    const Table maxp = Find("maxp");
    if (maxp.length < 6) {
        return "the maxp table is too short";
    }
    glyphCount = static_cast<int>(bytes.U16(maxp.offset + 4));
    if (glyphCount == 0) {
        return "the font has no glyphs";
    }

    const Table hhea = Find("hhea");
    if (hhea.length < 36) {
        return "the hhea table is too short";
    }
    const std::size_t longMetrics = bytes.U16(hhea.offset + 34);
    if (longMetrics == 0) {
        return "the font has no horizontal metrics";
    }
    // Glyphs past the last long metric share its advance and store only a two-byte side bearing.
    // With 100 glyphs and 40 long metrics the table needs 4 * 40 + 2 * 60 = 280 bytes.
    const std::size_t shortMetrics =
        static_cast<std::size_t>(glyphCount) > longMetrics ? static_cast<std::size_t>(glyphCount) - longMetrics : 0;
    if (Find("hmtx").length < 4 * longMetrics + 2 * shortMetrics) {
        return "the hmtx table is too short for its glyphs";
    }
    return nullptr;
}

const char* FontValidator::CheckCmap() const
{
    // stb_truetype takes the last Unicode subtable it understands; each
    // it might take is checked.
    const Bytes bytes(data);
    const Table cmap = Find("cmap");
    const std::size_t end = cmap.offset + cmap.length;
    if (cmap.length < 4) {
        return "the cmap table is too short";
    }
    const std::size_t count = bytes.U16(cmap.offset + 2);
    if (!Fits(cmap.offset + 4, count * 8, end)) {
        return "the cmap table's subtable list is cut off";
    }
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = cmap.offset + 4 + i * 8;
        const std::uint32_t platform = bytes.U16(record);
        const std::uint32_t encoding = bytes.U16(record + 2);
        // Platform 0 is Unicode in any encoding; platform 3 is Windows, where 1 is the basic plane
        // and 10 full Unicode. Other subtables are passed over unchecked, and a font with nothing
        // else is refused below.
        if (platform != 0 && !(platform == 3 && (encoding == 1 || encoding == 10))) {
            continue;
        }
        // Subtable offsets count from the start of the cmap table, not of the file.
        const std::size_t subtable = cmap.offset + bytes.U32(record + 4);
        if (!Fits(subtable, 2, end)) {
            return "a cmap subtable lies outside the cmap table";
        }
        if (const char* problem = CheckCmapSubtable(subtable, end); problem != nullptr) {
            return problem;
        }
        any = true;
    }
    return any ? nullptr : "the font maps no Unicode characters";
}

const char* FontValidator::CheckCmapSubtable(std::size_t at, std::size_t end) const
{
    const Bytes bytes(data);
    const std::uint32_t format = bytes.U16(at);
    // Only formats 0, 4, 6, 12 and 13 get here, so the default case can name 13. The texts are
    // literals and stay valid after the return.
    const auto cut = [format] {
        switch (format) {
        case 0: return "the cmap format 0 subtable is cut off";
        case 4: return "the cmap format 4 subtable is cut off";
        case 6: return "the cmap format 6 subtable is cut off";
        case 12: return "the cmap format 12 subtable is cut off";
        default: return "the cmap format 13 subtable is cut off";
        }
    };
    if (format == 0 || format == 4 || format == 6) {
        if (!Fits(at, 4, end)) {
            return cut();
        }
        const std::size_t length = bytes.U16(at + 2);
        if (!Fits(at, length, end)) {
            return cut();
        }
        // From here on the subtable's own length is the limit, tighter than the end of the cmap
        // table.
        const std::size_t tableEnd = at + length;
        if (format == 0) {
            return length >= 6 ? nullptr : cut(); // stb_truetype reads bytes 6..length-1
        }
        if (format == 6) {
            // A ten-byte header with the entry count at 8, then two bytes per entry.
            return length >= 10 && Fits(at + 10, 2 * std::size_t{bytes.U16(at + 8)}, tableEnd) ? nullptr : cut();
        }
        if (length < 14) {
            return cut();
        }
        // The file stores twice the segment count.
        const std::size_t segments = bytes.U16(at + 6) >> 1;
        // Four arrays of two bytes per segment follow the 14-byte header, with a two-byte pad
        // between the first and second: 8 * segments + 2.
        if (segments == 0 || !Fits(at + 14, 8 * segments + 2, tableEnd)) {
            return cut();
        }
        // stb_truetype's binary search trusts the search hints: they must be
        // the ones the segment count gives.
        std::size_t power = 1;
        std::uint32_t selector = 0;
        // Finds the largest power of two not above the segment count. For 39 segments that is 32
        // with selector 5, leaving a remainder of 7; the file must then hold 64, 5 and 14, as the
        // first and last are stored doubled.
        while (power * 2 <= segments) {
            power *= 2;
            ++selector;
        }
        if ((bytes.U16(at + 8) >> 1) != power || bytes.U16(at + 10) != selector ||
            (bytes.U16(at + 12) >> 1) != segments - power) {
            return "the cmap format 4 search hints do not match its segments";
        }
        const std::size_t ends = at + 14;
        // The extra 2 skips the pad after the segment ends.
        const std::size_t starts = ends + 2 * segments + 2;
        // Skips the segment starts and the deltas, two bytes each per segment.
        const std::size_t rangeOffsets = starts + 4 * segments;
        for (std::size_t i = 0; i < segments; ++i) {
            const std::size_t first = bytes.U16(starts + 2 * i);
            const std::size_t last = bytes.U16(ends + 2 * i);
            const std::size_t rangeOffset = bytes.U16(rangeOffsets + 2 * i);
            // A range offset counts from its own position in the array. Zero means the glyph comes
            // from the delta alone, with nothing further to read. A segment for 65 to 90 needs 26
            // entries, 52 bytes.
            if (rangeOffset != 0 && first <= last &&
                !Fits(rangeOffsets + 2 * i + rangeOffset, 2 * (last - first + 1), tableEnd)) {
                return "a cmap format 4 segment points outside its subtable";
            }
        }
        return nullptr;
    }
    if (format == 12 || format == 13) {
        if (!Fits(at, 16, end)) {
            return cut();
        }
        // These formats have 32-bit lengths and a 16-byte header, followed by groups of 12 bytes.
        // The length is tested first, as it is the limit for the groups.
        const std::size_t length = bytes.U32(at + 4);
        if (!Fits(at, length, end) || !Fits(at + 16, 12 * std::size_t{bytes.U32(at + 12)}, at + length)) {
            return cut();
        }
        return nullptr;
    }
    return nullptr; // stb_truetype reads only the format of the others, and finds nothing
}

const char* FontValidator::CheckKerning() const
{
    // stb_truetype reads GPOS pair adjustments when the font has GPOS, and
    // otherwise the first kern subtable.
    const Bytes bytes(data);
    const Table gpos = Find("GPOS");
    // Once a GPOS table is found the kern table is not looked at, whatever the outcome.
    if (gpos.Found()) {
        const std::size_t end = gpos.offset + gpos.length;
        if (gpos.length < 4) {
            return "the GPOS table is too short";
        }
        if (bytes.U16(gpos.offset) != 1 || bytes.U16(gpos.offset + 2) != 0) {
            return nullptr; // a version stb_truetype ignores
        }
        if (gpos.length < 10) {
            return "the GPOS table is too short";
        }
        // Offsets nest: the lookup list counts from the GPOS table, a lookup from the list, and a
        // subtable from its lookup.
        const std::size_t lookups = gpos.offset + bytes.U16(gpos.offset + 8);
        if (!Fits(lookups, 2, end) || !Fits(lookups + 2, 2 * std::size_t{bytes.U16(lookups)}, end)) {
            return "the GPOS lookup list lies outside the table";
        }
        for (std::size_t i = 0; i < bytes.U16(lookups); ++i) {
            const std::size_t lookup = lookups + bytes.U16(lookups + 2 + 2 * i);
            if (!Fits(lookup, 6, end)) {
                return "a GPOS lookup lies outside the table";
            }
            // Type 2 is pair adjustment; other lookups do not take part in kerning and need only
            // their header in bounds.
            if (bytes.U16(lookup) != 2) {
                continue;
            }
            const std::size_t subtables = bytes.U16(lookup + 4);
            if (!Fits(lookup + 6, 2 * subtables, end)) {
                return "a GPOS lookup lies outside the table";
            }
            for (std::size_t s = 0; s < subtables; ++s) {
                if (const char* problem = CheckPairPositioning(lookup + bytes.U16(lookup + 6 + 2 * s), end);
                    problem != nullptr) {
                    return problem;
                }
            }
        }
        return nullptr;
    }
    const Table kern = Find("kern");
    if (!kern.Found()) {
        return nullptr;
    }
    if (kern.length < 4) {
        return "the kern table is too short";
    }
    if (bytes.U16(kern.offset + 2) == 0) {
        return nullptr;
    }
    // A coverage word of 1 means horizontal kerning in format 0, whose pairs begin at 18 and take
    // 6 bytes each: two pairs need a table of 30 bytes. Subtables of other kinds pass without
    // their size being measured.
    if (kern.length < 12 ||
        (bytes.U16(kern.offset + 8) == 1 && !Fits(kern.offset + 18, 6 * std::size_t{bytes.U16(kern.offset + 10)},
                                                  kern.offset + kern.length))) {
        return "the kern table is cut off";
    }
    return nullptr;
}

// Gives nullptr both for a sound subtable and for one stb_truetype would not use. Inner offsets
// count from `table`, while `end` is the end of the whole GPOS table.
const char* FontValidator::CheckPairPositioning(std::size_t table, std::size_t end) const
{
    const Bytes bytes(data);
    const char* const outside = "a GPOS pair adjustment lies outside the table";
    if (!Fits(table, 8, end)) {
        return outside;
    }
    const std::uint32_t format = bytes.U16(table);
    const std::size_t coverage = table + bytes.U16(table + 2);
    if (!Fits(coverage, 4, end)) {
        return outside;
    }
    // The largest coverage index the coverage table can give (+1).
    std::size_t covered = 0;
    const std::uint32_t coverageFormat = bytes.U16(coverage);
    const std::size_t coverageCount = bytes.U16(coverage + 2);
    if (coverageFormat == 1) {
        if (!Fits(coverage + 4, 2 * coverageCount, end)) {
            return outside;
        }
        covered = coverageCount;
    } else if (coverageFormat == 2) {
        if (!Fits(coverage + 4, 6 * coverageCount, end)) {
            return outside;
        }
        for (std::size_t r = 0; r < coverageCount; ++r) {
            const std::size_t record = coverage + 4 + 6 * r;
            const std::size_t first = bytes.U16(record);
            const std::size_t last = bytes.U16(record + 2);
            if (first <= last) {
                // A range over glyphs 10 to 14 with start index 3 hands out indices 3 to 7, so
                // `covered` becomes 8. Ranges that run backwards match no glyph and are left out.
                covered = std::max(covered, bytes.U16(record + 4) + (last - first) + 1);
            }
        }
    } else {
        return nullptr; // never matches
    }
    // Value format 4 is a horizontal advance for the first glyph, and 0 is nothing for the second.
    // The sizes below rely on this: a pair is then 4 bytes, and a class entry 2.
    if (bytes.U16(table + 4) != 4 || bytes.U16(table + 6) != 0) {
        return nullptr; // value formats stb_truetype skips
    }
    if (format == 1) {
        // stb_truetype follows a covered glyph's pair set offset before it
        // checks the glyph has one: every covered glyph must.
        const std::size_t pairSets = bytes.U16(table + 8);
        if (covered > pairSets || !Fits(table + 10, 2 * pairSets, end)) {
            return outside;
        }
        for (std::size_t p = 0; p < pairSets; ++p) {
            // Each pair set starts with its pair count, then holds the second glyph and the
            // adjustment for each pair.
            const std::size_t set = table + bytes.U16(table + 10 + 2 * p);
            if (!Fits(set, 2, end) || !Fits(set + 2, 4 * std::size_t{bytes.U16(set)}, end)) {
                return outside;
            }
        }
        return nullptr;
    }
    if (format == 2) {
        if (!Fits(table, 16, end)) {
            return outside;
        }
        // One class table sorts the left glyph, the other the right.
        for (std::size_t classDefAt : {table + 8, table + 10}) {
            const std::size_t classDef = table + bytes.U16(classDefAt);
            if (!Fits(classDef, 4, end)) {
                return outside;
            }
            const std::uint32_t classFormat = bytes.U16(classDef);
            // Format 1 lists a class per glyph after a six-byte header; format 2 lists six-byte
            // glyph ranges after four bytes.
            if ((classFormat == 1 && !(Fits(classDef, 6, end) &&
                                       Fits(classDef + 6, 2 * std::size_t{bytes.U16(classDef + 4)}, end))) ||
                (classFormat == 2 && !Fits(classDef + 4, 6 * std::size_t{bytes.U16(classDef + 2)}, end))) {
                return outside;
            }
        }
        // One two-byte adjustment for each pair of classes: 3 left and 4 right classes take 24
        // bytes.
        const std::size_t classes = std::size_t{bytes.U16(table + 12)} * bytes.U16(table + 14);
        if (!Fits(table + 16, 2 * classes, end)) {
            return outside;
        }
    }
    return nullptr;
}

// Offset of a glyph within glyf. The short format stores half the offset, so 300 means 600. The
// index may equal glyphCount: that extra entry marks the end of the last glyph.
std::size_t FontValidator::GlyphStart(int index) const
{
    const Bytes bytes(data);
    const std::size_t at = static_cast<std::size_t>(index);
    return longLoca ? bytes.U32(loca.offset + 4 * at) : 2 * std::size_t{bytes.U16(loca.offset + 2 * at)};
}

const char* FontValidator::CheckLoca() const
{
    if (loca.length < (static_cast<std::size_t>(glyphCount) + 1) * (longLoca ? 4 : 2)) {
        return "the loca table is too short for its glyphs";
    }
    // As the offsets never decrease, comparing the last one with the table's length places every
    // glyph inside glyf. CountGlyph relies on this order when it subtracts neighbouring offsets.
    std::size_t previous = GlyphStart(0);
    for (int i = 1; i <= glyphCount; ++i) {
        const std::size_t next = GlyphStart(i);
        if (next < previous) {
            return "the glyph locations run backwards";
        }
        previous = next;
    }
    if (previous > glyf.length) {
        return "glyph locations point past the glyf table";
    }
    return nullptr;
}

// Meant for use after Check has accepted the file. Each call starts with fresh counters, so the
// limits on points and components hold per glyph, not for the font.
bool FontValidator::GlyphIsSound(int index) const
{
    if (index < 0 || index >= glyphCount) {
        return false;
    }
    if (IsCff()) {
        return true; // the charstrings' bounds were checked with the table
    }
    int points = 0;
    int visits = 0;
    return CountGlyph(index, 0, points, visits);
}

// Walks a glyph and, for a composite, its components recursively. `points` and `visits` are shared
// by the whole tree, while `depth` belongs to one branch: a composite that uses a 400-point glyph
// twice counts 800 points.
bool FontValidator::CountGlyph(int index, int depth, int& points, int& visits) const
{
    // The glyph asked for has depth 0, so depth 8 still passes and 9 does not. Component numbers
    // come straight from the file, and their range is tested here, before GlyphStart uses them.
    if (index < 0 || index >= glyphCount || depth > MaxCompositeDepth || ++visits > MaxComponentVisits) {
        return false;
    }
    const Bytes bytes(data);
    const std::size_t start = GlyphStart(index);
    const std::size_t length = GlyphStart(index + 1) - start;
    if (length == 0) {
        return true; // a blank
    }
    const std::size_t at = glyf.offset + start;
    // Ten bytes hold the contour count and the bounding box.
    if (length < 10) {
        return false;
    }
    const std::int32_t contours = bytes.S16(at);
    if (contours == 0) {
        return true;
    }
    if (contours > 0) {
        const std::size_t counts = static_cast<std::size_t>(contours);
        // The extra 2 is the instruction length after the contour ends, which is read below
        // without another test.
        if (!Fits(10, 2 * counts + 2, length)) {
            return false;
        }
        // Contour ends strictly increase: stb_truetype's vertex count
        // relies on it.
        std::int64_t last = -1;
        for (std::size_t c = 0; c < counts; ++c) {
            const std::int64_t end = bytes.U16(at + 10 + 2 * c);
            if (end <= last) {
                return false;
            }
            last = end;
        }
        // The last contour end is the index of the last point: ends 3 and 7 mean 8 points.
        const std::size_t pointCount = static_cast<std::size_t>(last) + 1;
        points += static_cast<int>(pointCount);
        if (points > MaxGlyphPoints) {
            return false;
        }
        std::size_t cursor = 10 + 2 * counts;
        // This may carry the cursor past the glyph. There is at least one point, so the loop below
        // tests the cursor before it reads the first flag.
        cursor += 2 + bytes.U16(at + cursor); // instructions
        // The flags as stb_truetype reads them, then the coordinates' sizes.
        std::size_t coordinateBytes = 0;
        std::uint32_t flags = 0;
        std::uint32_t repeat = 0;
        for (std::size_t i = 0; i < pointCount; ++i) {
            if (repeat == 0) {
                if (cursor >= length) {
                    return false;
                }
                flags = bytes.U8(at + cursor++);
                // Bit 8 says a repeat count follows: a flag with repeat 3 serves four points in
                // all.
                if ((flags & 8) != 0) {
                    if (cursor >= length) {
                        return false;
                    }
                    repeat = bytes.U8(at + cursor++);
                }
            } else {
                --repeat;
            }
            // Bit 2 means x takes one byte. Without it, bit 16 means x is unchanged and takes
            // none; otherwise it takes two. Bits 4 and 32 say the same for y, so a point costs 0
            // to 4 bytes.
            coordinateBytes += (flags & 2) != 0 ? 1 : ((flags & 16) != 0 ? 0 : 2);
            coordinateBytes += (flags & 4) != 0 ? 1 : ((flags & 32) != 0 ? 0 : 2);
        }
        return Fits(cursor, coordinateBytes, length);
    }
    // A composite: components, each placed by an offset (stb_truetype
    // cannot place one by matching points) and perhaps scaled.
    std::size_t cursor = 10;
    bool more = true;
    // Ends even on a damaged glyph, because each turn moves the cursor at least 6 bytes on and it
    // must stay within the glyph.
    while (more) {
        if (!Fits(cursor, 4, length)) {
            return false;
        }
        const std::uint32_t flags = bytes.U16(at + cursor);
        const int component = static_cast<int>(bytes.U16(at + cursor + 2));
        // Bit 2 says the two arguments are an offset; without it they are point numbers to match.
        if ((flags & 2) == 0) {
            return false;
        }
        // Four bytes of flags and glyph number, then the offset as two words (bit 1) or two bytes.
        cursor += 4 + ((flags & 1) != 0 ? 4 : 2);
        // Optional scaling: one factor (bit 8), separate x and y factors (bit 64) or a 2 by 2
        // matrix (bit 128), at two bytes a number.
        cursor += (flags & 8) != 0 ? 2 : ((flags & 64) != 0 ? 4 : ((flags & 128) != 0 ? 8 : 0));
        if (cursor > length || !CountGlyph(component, depth + 1, points, visits)) {
            return false;
        }
        more = (flags & 32) != 0;
    }
    return true;
}

// The header is followed by four INDEXes back to back: names, top dictionaries, strings and global
// subroutines. The first top dictionary then gives the places of the private dictionary and the
// charstrings, as offsets from the start of the CFF table.
const char* FontValidator::CheckCff() const
{
    const Bytes bytes(data);
    const std::size_t base = cff.offset;
    const std::size_t end = cff.offset + cff.length;
    if (cff.length < 4) {
        return "the CFF table is too short";
    }
    const std::size_t headerSize = bytes.U8(base + 2);
    if (headerSize < 4 || headerSize > cff.length) {
        return "the CFF header is malformed";
    }
    CffIndex names;
    CffIndex topDicts;
    CffIndex strings;
    CffIndex globalSubrs;
    // Each INDEX begins where the one before ended. The || stops at the first failure, so no `end`
    // is used before it has been set.
    if (!ReadIndex(bytes, base + headerSize, end, names) || !ReadIndex(bytes, names.end, end, topDicts) ||
        !ReadIndex(bytes, topDicts.end, end, strings) || !ReadIndex(bytes, strings.end, end, globalSubrs)) {
        return "a CFF index lies outside the table";
    }
    if (topDicts.elements.empty()) {
        return "the CFF table has no font";
    }
    // Without subroutines a charstring contains all of its own code, so the length limit at the
    // end bounds the work of a glyph.
    if (!globalSubrs.elements.empty()) {
        return "CFF subroutines are not supported";
    }
    CffDict top;
    // Operator 17 locates the charstrings and 18 the private dictionary.
    if (!ReadDict(bytes, topDicts.elements[0].first, topDicts.elements[0].second, top) ||
        top.LocatesWithReals({17, 18})) {
        return "the CFF top dictionary is malformed";
    }
    // Operator 12 6 gives the charstring type; when it is absent the format's default is 2, so
    // that is accepted.
    if (const CffDict::Entry* type = top.Find(0x100 | 6); type != nullptr && type->count > 0 && type->operands[0] != 2) {
        return "only Type 2 charstrings are supported";
    }
    // 12 36 locates the font dictionary array and 12 30 marks a CID-keyed font; either one is
    // enough to refuse.
    if (top.Find(0x100 | 36) != nullptr || top.Find(0x100 | 30) != nullptr) {
        return "CID-keyed CFF fonts are not supported";
    }
    if (const CffDict::Entry* privateDict = top.Find(18); privateDict != nullptr && privateDict->count >= 2) {
        const std::int64_t size = privateDict->operands[0];
        const std::int64_t offset = privateDict->operands[1];
        if (size != 0 && offset != 0) {
            // The sign tests come before the casts, which would turn a negative number into a huge
            // one.
            if (size < 0 || offset < 0 || !Fits(base + std::size_t(offset), std::size_t(size), end)) {
                return "the CFF private dictionary lies outside the table";
            }
            CffDict privateEntries;
            // Operator 19 locates the local subroutines; an offset of zero counts as having none.
            if (!ReadDict(bytes, base + std::size_t(offset), std::size_t(size), privateEntries) ||
                privateEntries.LocatesWithReals({19})) {
                return "the CFF private dictionary is malformed";
            }
            if (const CffDict::Entry* subrs = privateEntries.Find(19);
                subrs != nullptr && subrs->count > 0 && subrs->operands[0] != 0) {
                return "CFF subroutines are not supported";
            }
        }
    }
    const CffDict::Entry* charstrings = top.Find(17);
    // Zero would point back at the table's own header.
    if (charstrings == nullptr || charstrings->count == 0 || charstrings->operands[0] <= 0 ||
        charstrings->operands[0] >= static_cast<std::int64_t>(cff.length)) {
        return "the CFF charstrings are missing";
    }
    CffIndex glyphs;
    if (!ReadIndex(bytes, base + std::size_t(charstrings->operands[0]), end, glyphs)) {
        return "the CFF charstrings lie outside the table";
    }
    // Glyph numbers run up to the maxp count, so each must have a charstring. Extra ones are
    // allowed, and the length limit below applies to them too.
    if (glyphs.elements.size() < static_cast<std::size_t>(glyphCount)) {
        return "the CFF table has fewer glyphs than the font";
    }
    for (const auto& [offset, length] : glyphs.elements) {
        if (length > MaxCharstringLength) {
            return "a CFF charstring is too long";
        }
    }
    return nullptr;
}

} // namespace Engine
