#pragma once

#include "engine/platform/DeviceStorage.h"

#include <string>
#include <string_view>

namespace Engine {

// The browser's storage: the page's localStorage, each key prefixed with
// "<name>:" so that other scripts of the same site keep their own names.
// Values are kept as strings. When localStorage is missing or throws (a
// private window, storage switched off, the quota full) a read is
// Unavailable and a write is not stored, each with one logged line; the
// game goes on without. SetAside copies the value to "<key>.bad" and removes
// it, in the page, without taking it into the program's memory.
// Web build only.
class WebStorage : public DeviceStorage {
public:
    explicit WebStorage(std::string_view name);

protected:
    StoredValue ReadValue(std::string_view key) override;
    std::string WriteValue(std::string_view key, std::string_view text) override;
    std::string SetValueAside(std::string_view key) override;

private:
    std::string prefix;
};

} // namespace Engine
