/*
 * Walks a text line by line, cutting each line off the front of rest. The constructor takes the
 * heading, then Next hands out one entry's words per call until the end line sets complete. A
 * fault found here or reported by the caller through Fail fills problem, and from then on Next
 * returns false, so a caller can loop on Next and ask Complete afterwards. The words are views
 * into the text given to the constructor, which must outlive them.
 */
#include "game/records/FormatReader.h"

#include <algorithm>
#include <charconv>

namespace Glimmet {

namespace {

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    while (true) {
        const std::size_t space = line.find(' ');
        // With no space left, substr up to npos takes the whole remainder as the last word, so the
        // result holds at least one word.
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) {
            return words;
        }
        line.remove_prefix(space + 1);
    }
}

} // namespace

FormatReader::FormatReader(std::string_view text, std::string_view kind, std::string_view version) : rest(text)
{
    if (text.empty()) {
        problem = "it is empty";
        return;
    }
    std::string_view line;
    if (!NextLine(line)) {
        return;
    }
    const std::vector<std::string_view> words = Words(line);
    if (words.size() != 2 || words[0] != kind) {
        Fail("it is not a " + std::string(kind) + " file");
    } else if (words[1] != version) {
        Fail("version '" + std::string(words[1]) + "' is not known");
    }
}

bool FormatReader::NextLine(std::string_view& line)
{
    if (rest.empty()) {
        Fail("it ends before its end line");
        return false;
    }
    ++lineNumber;
    const std::size_t newline = rest.find('\n');
    line = rest.substr(0, newline);
    // npos + 1 would wrap to 0 and remove nothing, so a last line without '\n' needs its own case.
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    // This also refuses tabs and the '\r' of Windows line ends.
    const bool printable = std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (line.empty() || !printable || line.front() == ' ' || line.back() == ' ' ||
        line.find("  ") != std::string_view::npos) {
        Fail("it is not one entry of plain words");
        return false;
    }
    return true;
}

bool FormatReader::Next(std::vector<std::string_view>& words)
{
    std::string_view line;
    if (!problem.empty() || complete || !NextLine(line)) {
        return false;
    }
    if (line == "end") {
        complete = true;
        // "end\n" leaves rest empty, but even one blank line after it is a fault.
        if (!rest.empty()) {
            Fail("there is more after its end line");
        }
        return false;
    }
    words = Words(line);
    return true;
}

void FormatReader::Fail(std::string_view what)
{
    if (problem.empty()) {
        problem = "line " + std::to_string(lineNumber) + ": " + std::string(what);
    }
}

std::optional<std::int32_t> FormatReader::Number(std::string_view word, std::int32_t min, std::int32_t max)
{
    std::int32_t value = 0;
    // from_chars stops at the first character that doesn't fit, so "12x" is caught by comparing
    // end, and a number too big for 32 bits by error.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> FormatReader::Switch(std::string_view word)
{
    if (word == "on") {
        return true;
    }
    if (word == "off") {
        return false;
    }
    return std::nullopt;
}

std::optional<CubeType> FormatReader::Size(std::string_view word)
{
    // The edge less 2 is the enum's value: "4" becomes 2.
    const std::optional<std::int32_t> edge = Number(word, 2, 2 + static_cast<std::int32_t>(CubeType::NumberOfTypes) - 1);
    if (!edge.has_value()) {
        return std::nullopt;
    }
    return static_cast<CubeType>(*edge - 2);
}

std::string FormatReader::SizeText(CubeType size)
{
    return std::to_string(static_cast<std::int32_t>(size) + 2);
}

} // namespace Glimmet
