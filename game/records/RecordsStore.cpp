#include "game/records/RecordsStore.h"

#include "engine/core/Log.h"
#include "game/records/RecordsFormat.h"
#include "game/records/SettingsFormat.h"

#include <string>

namespace Glimmet {

namespace {

// The value under key read by Format, or the default one when there is none
// or it cannot be used; an unusable one is set aside and logged.
template <class Format, class Value>
Value Load(Engine::DeviceStorage& storage, std::string_view key, std::optional<Value> Format::ReadResult::*read)
{
    const Engine::StoredValue stored = storage.Read(key);
    std::string problem;
    if (stored.status == Engine::StoredStatus::Found) {
        typename Format::ReadResult result = Format::Read(stored.text);
        if ((result.*read).has_value()) {
            return std::move(*(result.*read));
        }
        problem = std::move(result.problem);
    } else if (stored.status == Engine::StoredStatus::Unreadable) {
        problem = stored.problem;
    } else {
        return Value{};
    }
    const std::string name(key);
    const std::string kept = storage.SetAside(key) ? "the old one is kept as '" + name + ".bad'"
                                                   : "the old one could not be kept";
    Engine::Logger::Default().LogError("records: the stored '" + name + "' cannot be used (" + problem +
                                       "); starting afresh, " + kept);
    return Value{};
}

} // namespace

RecordsStore::RecordsStore(Engine::DeviceStorage& storage) : storage(storage) {}

Records RecordsStore::LoadRecords()
{
    return Load<RecordsFormat, Records>(storage, RecordsKey, &RecordsFormat::ReadResult::records);
}

RememberedSettings RecordsStore::LoadSettings()
{
    return Load<SettingsFormat, RememberedSettings>(storage, SettingsKey, &SettingsFormat::ReadResult::settings);
}

bool RecordsStore::Save(const Records& records)
{
    return storage.Write(RecordsKey, RecordsFormat::Write(records));
}

bool RecordsStore::Save(const RememberedSettings& settings)
{
    return storage.Write(SettingsKey, SettingsFormat::Write(settings));
}

} // namespace Glimmet
