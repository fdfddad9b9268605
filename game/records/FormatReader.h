#pragma once

#include "game/cube/model/CubeTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet {

// Reads the records' text formats: a heading line "<kind> <version>", then
// one entry a line, words separated by single spaces, and a last line
// "end" (so that a file cut short anywhere shows as cut). Printable ASCII
// only, every line ended by '\n' (the last one may lack it). The first
// fault stops the reading and is kept in Problem, with its line number.
class FormatReader {
public:
    FormatReader(std::string_view text, std::string_view kind, std::string_view version);

    // The next entry's words; false at the end line or after a fault.
    bool Next(std::vector<std::string_view>& words);
    // Records a fault on the line Next last gave (only the first is kept).
    void Fail(std::string_view what);

    // The whole text was read: heading, entries and the end line, no fault.
    bool Complete() const { return complete && problem.empty(); }
    const std::string& Problem() const { return problem; }

    // The decimal whole number a word is, if it lies in min..max.
    static std::optional<std::int32_t> Number(std::string_view word, std::int32_t min, std::int32_t max);
    // "on" or "off".
    static std::optional<bool> Switch(std::string_view word);
    static std::string_view SwitchText(bool on) { return on ? "on" : "off"; }
    // A cube size as it is written: its edge, "2", "3" or "4".
    static std::optional<CubeType> Size(std::string_view word);
    static std::string SizeText(CubeType size);

private:
    bool NextLine(std::string_view& line);

    std::string_view rest;
    std::size_t lineNumber = 0;
    bool complete = false;
    std::string problem;
};

} // namespace Glimmet
