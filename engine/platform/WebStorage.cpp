#include "engine/platform/WebStorage.h"

#include <emscripten.h>

// Each call reaches localStorage inside a try: merely naming it throws in
// some browsers when the site may not store anything.

// The value's length in UTF-8 bytes, kept in the page for
// glimmet_storage_take; -1 when there is none, -2 when localStorage cannot
// be asked, -3 when the value is longer than limit.
EM_JS(int, glimmet_storage_measure, (const char* name, int limit), {
    try {
        var value = localStorage.getItem(UTF8ToString(name));
        if (value === null) {
            return -1;
        }
        var length = lengthBytesUTF8(value);
        if (length > limit) {
            return -3;
        }
        Module["glimmetStoredValue"] = value;
        return length;
    } catch (error) {
        return -2;
    }
});

// Copies the value glimmet_storage_measure kept into size + 1 bytes at to.
EM_JS(void, glimmet_storage_take, (char* to, int size), {
    stringToUTF8(Module["glimmetStoredValue"], to, size + 1);
    delete Module["glimmetStoredValue"];
});

// 1 when stored, 0 when localStorage is missing or throws.
EM_JS(int, glimmet_storage_write, (const char* name, const char* text, int size), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(text, size));
        return 1;
    } catch (error) {
        return 0;
    }
});

// 1 when nothing is left under the name, 0 when localStorage fails.
EM_JS(int, glimmet_storage_set_aside, (const char* name), {
    try {
        var key = UTF8ToString(name);
        var value = localStorage.getItem(key);
        if (value !== null) {
            localStorage.setItem(key + ".bad", value);
            localStorage.removeItem(key);
        }
        return 1;
    } catch (error) {
        return 0;
    }
});

namespace Engine {

namespace {

constexpr const char* unavailable = "the page's localStorage is unavailable";

} // namespace

WebStorage::WebStorage(std::string_view name) : prefix(std::string(name) + ":") {}

StoredValue WebStorage::ReadValue(std::string_view key)
{
    const std::string name = prefix + std::string(key);
    const int length = glimmet_storage_measure(name.c_str(), static_cast<int>(MaxValueBytes));
    switch (length) {
    case -1:
        return {};
    case -2:
        return {StoredStatus::Unavailable, {}, unavailable};
    case -3:
        return {StoredStatus::Unreadable, {}, "larger than " + std::to_string(MaxValueBytes) + " bytes"};
    default:
        break;
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    // The terminating NUL goes to the string's own terminator.
    glimmet_storage_take(text.data(), length);
    return {StoredStatus::Found, std::move(text), {}};
}

std::string WebStorage::WriteValue(std::string_view key, std::string_view text)
{
    const std::string name = prefix + std::string(key);
    if (glimmet_storage_write(name.c_str(), text.data(), static_cast<int>(text.size())) == 0) {
        return std::string(unavailable) + " or full";
    }
    return {};
}

std::string WebStorage::SetValueAside(std::string_view key)
{
    const std::string name = prefix + std::string(key);
    if (glimmet_storage_set_aside(name.c_str()) == 0) {
        return unavailable;
    }
    return {};
}

} // namespace Engine
