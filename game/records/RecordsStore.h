#pragma once

#include "engine/platform/DeviceStorage.h"
#include "game/records/Records.h"
#include "game/records/RememberedSettings.h"

#include <string_view>

namespace Glimmet {

// Loads and saves the records and the remembered settings, each under a
// key of its own in the device storage (RecordsFormat, SettingsFormat), so
// that a damaged one never costs the other.
//
// Loading is never fatal. Nothing stored (or a storage that cannot be
// asked) gives the empty records or the default settings, silently. A
// stored value that cannot be used (too large, unreadable, or not a text of
// its format) gives them too, is kept aside under "<key>.bad" for a person
// to look at, and is reported in one logged line.
class RecordsStore {
public:
    static constexpr std::string_view RecordsKey = "records";
    static constexpr std::string_view SettingsKey = "settings";

    explicit RecordsStore(Engine::DeviceStorage& storage);

    Records LoadRecords();
    RememberedSettings LoadSettings();
    // Whether it is stored now (a failure is logged by the storage).
    bool Save(const Records& records);
    bool Save(const RememberedSettings& settings);

private:
    Engine::DeviceStorage& storage;
};

} // namespace Glimmet
