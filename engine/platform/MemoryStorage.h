#pragma once

#include "engine/platform/DeviceStorage.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Keeps its values in memory for as long as it lives: a headless run's
// storage when a test wants one. Values() is the store itself, so a test
// can put in what no Write would (a huge or damaged value) and see what
// was written or set aside.
class MemoryStorage : public DeviceStorage {
public:
    std::map<std::string, std::string, std::less<>>& Values() { return values; }

protected:
    StoredValue ReadValue(std::string_view key) override;
    std::string WriteValue(std::string_view key, std::string_view text) override;
    std::string SetValueAside(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace Engine
