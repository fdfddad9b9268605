#pragma once

#include "game/records/RememberedSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

// The remembered settings as text, version 1, each entry once:
//
//   glimmet-settings 1
//   sound on          on or off
//   size 3            the last cube size: 2, 3 or 4
//   shuffle 100       the last shuffle count: 1 to 200
//   symbols off       the colour symbols on the stickers: on or off
//   end
//
// Anything else (a value out of range among them: the game never writes
// one) makes the whole text unreadable, as RecordsFormat.
class SettingsFormat {
public:
    static constexpr std::string_view Kind = "glimmet-settings";
    static constexpr std::string_view Version = "1";

    struct ReadResult {
        std::optional<RememberedSettings> settings;
        std::string problem; // why not, when settings is empty
    };

    static std::string Write(const RememberedSettings& settings);
    static ReadResult Read(std::string_view text);
};

} // namespace Glimmet
