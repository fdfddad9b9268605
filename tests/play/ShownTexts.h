#pragma once

#include <string>
#include <vector>

namespace PlayTest {

// Every text and icon the game can show, from the real scene: what its
// labels and icons hold as built (the title, the panels, every page of the
// hint book and the help), what the counters, the clock and the result
// panel come to show (every digit), the pause panel's dialog, and every
// mode and direction of the debug overlay. Plays a short game on a scene of
// its own to open the dialog.
struct ShownTexts {
    std::vector<std::string> texts;
    std::vector<char32_t> icons;

    static ShownTexts OfTheGame();
    // The characters of all the texts, each once, in code point order;
    // line breaks, which are never drawn, left out.
    std::u32string Characters() const;
};

} // namespace PlayTest
