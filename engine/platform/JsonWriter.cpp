#include "engine/platform/JsonWriter.h"

#include "engine/core/NumberText.h"

#include <cmath>

namespace Engine {

void JsonWriter::BeforeValue() noexcept
{
    if (afterValue) {
        out += ',';
    }
    afterValue = true;
}

void JsonWriter::Open(char bracket) noexcept
{
    BeforeValue();
    out += bracket;
    afterValue = false;
}

void JsonWriter::Close(char bracket) noexcept
{
    out += bracket;
    afterValue = true;
}

JsonWriter& JsonWriter::BeginObject() noexcept
{
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() noexcept
{
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() noexcept
{
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() noexcept
{
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) noexcept
{
    String(name);
    out += ':';
    afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::Number(double value) noexcept
{
    if (!std::isfinite(value)) {
        return Null();
    }
    BeforeValue();
    out += FormatNumber(value);
    return *this;
}

JsonWriter& JsonWriter::Boolean(bool value) noexcept
{
    BeforeValue();
    out += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) noexcept
{
    BeforeValue();
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char HEX[] = "0123456789abcdef";
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
    return *this;
}

JsonWriter& JsonWriter::Null() noexcept
{
    BeforeValue();
    out += "null";
    return *this;
}

} // namespace Engine
