#include "engine/platform/DeviceStorage.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

namespace {

NullStorage keepsNothing;
DeviceStorage* currentStorage = &keepsNothing;

// A key as it can appear in a log line: a refused one may hold anything.
std::string Quoted(std::string_view key)
{
    std::string text = "'";
    for (const char c : key.substr(0, DeviceStorage::MaxKeyLength)) {
        text += (c >= ' ' && c <= '~') ? c : '?';
    }
    if (key.size() > DeviceStorage::MaxKeyLength) {
        text += "...";
    }
    return text + "'";
}

void LogRefusedKey(std::string_view key)
{
    Logger::Default().LogError("storage: refused the key " + Quoted(key) + " (a key is 1 to " +
                               std::to_string(DeviceStorage::MaxKeyLength) + " of a-z, 0-9, '-')");
}

} // namespace

DeviceStorage& DeviceStorage::Current()
{
    return *currentStorage;
}

DeviceStorage* DeviceStorage::SetCurrent(DeviceStorage* storage)
{
    DeviceStorage* previous = currentStorage;
    currentStorage = storage != nullptr ? storage : &keepsNothing;
    return previous;
}

bool DeviceStorage::IsValidKey(std::string_view key)
{
    return !key.empty() && key.size() <= MaxKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

StoredValue DeviceStorage::Read(std::string_view key)
{
    if (!IsValidKey(key)) {
        LogRefusedKey(key);
        return {StoredStatus::Unavailable, {}, "the key is refused"};
    }
    StoredValue value = ReadValue(key);
    if (value.status == StoredStatus::Found && value.text.size() > MaxValueBytes) {
        value = {StoredStatus::Unreadable, {}, "larger than " + std::to_string(MaxValueBytes) + " bytes"};
    }
    if (value.status == StoredStatus::Unavailable) {
        Logger::Default().LogError("storage: cannot read " + Quoted(key) + ": " + value.problem);
    }
    return value;
}

bool DeviceStorage::Write(std::string_view key, std::string_view text)
{
    if (!IsValidKey(key)) {
        LogRefusedKey(key);
        return false;
    }
    if (!Keeps()) {
        return false;
    }
    std::string problem;
    if (text.size() > MaxValueBytes) {
        problem = "the value is larger than " + std::to_string(MaxValueBytes) + " bytes";
    } else if (text.find('\0') != std::string_view::npos) {
        problem = "the value holds a NUL byte";
    } else {
        problem = WriteValue(key, text);
    }
    if (!problem.empty()) {
        Logger::Default().LogError("storage: " + Quoted(key) + " not stored: " + problem);
        return false;
    }
    return true;
}

bool DeviceStorage::SetAside(std::string_view key)
{
    if (!IsValidKey(key)) {
        LogRefusedKey(key);
        return false;
    }
    const std::string problem = SetValueAside(key);
    if (!problem.empty()) {
        Logger::Default().LogError("storage: cannot set " + Quoted(key) + " aside: " + problem);
        return false;
    }
    return true;
}

} // namespace Engine
