#include "engine/platform/MemoryStorage.h"

namespace Engine {

StoredValue MemoryStorage::ReadValue(std::string_view key)
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return {};
    }
    return {StoredStatus::Found, found->second, {}};
}

std::string MemoryStorage::WriteValue(std::string_view key, std::string_view text)
{
    values.insert_or_assign(std::string(key), std::string(text));
    return {};
}

std::string MemoryStorage::SetValueAside(std::string_view key)
{
    const auto found = values.find(key);
    if (found != values.end()) {
        values.insert_or_assign(std::string(key) + ".bad", std::move(found->second));
        values.erase(found);
    }
    return {};
}

} // namespace Engine
