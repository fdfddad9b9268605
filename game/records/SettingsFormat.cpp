#include "game/records/SettingsFormat.h"

#include "game/records/FormatReader.h"

#include <vector>

namespace Glimmet {

std::string SettingsFormat::Write(const RememberedSettings& settings)
{
    return std::string(Kind) + " " + std::string(Version) + "\n" + "sound " +
           std::string(FormatReader::SwitchText(settings.SoundOn())) + "\n" + "size " +
           FormatReader::SizeText(settings.LastSize()) + "\n" + "shuffle " +
           std::to_string(settings.LastShuffleCount()) + "\n" + "symbols " +
           std::string(FormatReader::SwitchText(settings.SymbolsOn())) + "\n" + "end\n";
}

SettingsFormat::ReadResult SettingsFormat::Read(std::string_view text)
{
    FormatReader reader(text, Kind, Version);
    std::optional<bool> sound;
    std::optional<CubeType> size;
    std::optional<std::int32_t> shuffle;
    std::optional<bool> symbols;
    // Sets a value that must not be set yet from what the word reads as.
    auto once = [&reader](auto& value, auto read) {
        if (value.has_value()) {
            reader.Fail("the entry is repeated");
            return;
        }
        value = read;
        if (!value.has_value()) {
            reader.Fail("the value is not one the game uses");
        }
    };
    std::vector<std::string_view> words;
    while (reader.Next(words)) {
        if (words.size() != 2) {
            reader.Fail("a setting is one name and one value");
        } else if (words[0] == "sound") {
            once(sound, FormatReader::Switch(words[1]));
        } else if (words[0] == "size") {
            once(size, FormatReader::Size(words[1]));
        } else if (words[0] == "shuffle") {
            once(shuffle, FormatReader::Number(words[1], RememberedSettings::ShuffleCountMin,
                                               RememberedSettings::ShuffleCountMax));
        } else if (words[0] == "symbols") {
            once(symbols, FormatReader::Switch(words[1]));
        } else {
            reader.Fail("'" + std::string(words[0]) + "' is not a setting");
        }
    }
    if (!reader.Complete()) {
        return {std::nullopt, reader.Problem()};
    }
    if (!sound.has_value() || !size.has_value() || !shuffle.has_value() || !symbols.has_value()) {
        return {std::nullopt, "a setting is missing"};
    }
    RememberedSettings settings;
    settings.SetSoundOn(*sound);
    settings.SetLastSize(*size);
    settings.SetLastShuffleCount(*shuffle);
    settings.SetSymbolsOn(*symbols);
    return {settings, {}};
}

} // namespace Glimmet
