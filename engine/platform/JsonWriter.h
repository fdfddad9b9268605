#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Writes one JSON value into a single text, piece by piece: the answers of
// the inspection hook. Commas come by themselves; the caller keeps objects
// and arrays balanced and gives every value in an object a Key first.
//
//   JsonWriter json;
//   json.BeginObject().Key("x").Number(1.5).Key("shown").Boolean(true).EndObject();
//   json.Text() == R"({"x":1.5,"shown":true})"
//
// noexcept: running out of memory is its only failure, and it ends the
// program rather than put exception paths into every answer of the page.
class JsonWriter {
public:
    JsonWriter& BeginObject() noexcept;
    JsonWriter& EndObject() noexcept;
    JsonWriter& BeginArray() noexcept;
    JsonWriter& EndArray() noexcept;
    JsonWriter& Key(std::string_view name) noexcept;

    // Six significant digits, as printf's "%.6g"; null for NaN and the
    // infinities, which JSON has no numbers for.
    JsonWriter& Number(double value) noexcept;
    JsonWriter& Boolean(bool value) noexcept;
    // Quotes and control characters escaped.
    JsonWriter& String(std::string_view text) noexcept;
    JsonWriter& Null() noexcept;

    const std::string& Text() const { return out; }

private:
    // The comma before a value that follows another in its object or array.
    void BeforeValue() noexcept;
    // An object or array begins, or ends, with its bracket.
    void Open(char bracket) noexcept;
    void Close(char bracket) noexcept;

    std::string out;
    bool afterValue = false;
};

} // namespace Engine
