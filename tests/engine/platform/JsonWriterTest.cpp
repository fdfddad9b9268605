#include "engine/platform/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::JsonWriter;

TEST(JsonWriterTest, SeparatesValuesInNestedObjectsAndArrays)
{
    JsonWriter json;
    json.BeginArray();
    json.BeginObject().Key("frame").Number(12).Key("shown").Boolean(false).Key("next").Null().EndObject();
    json.BeginObject().EndObject();
    json.BeginArray().Number(-0.5).Number(1e9).Number(1.0 / 3.0).EndArray();
    json.String("last");
    json.EndArray();
    EXPECT_EQ(json.Text(), R"([{"frame":12,"shown":false,"next":null},{},[-0.5,1e+09,0.333333],"last"])");
}

TEST(JsonWriterTest, WritesNullForNumbersJsonHasNot)
{
    const double infinity = std::numeric_limits<double>::infinity();
    JsonWriter json;
    json.BeginArray().Number(std::nan("")).Number(infinity).Number(-infinity).Number(2.5).EndArray();
    EXPECT_EQ(json.Text(), "[null,null,null,2.5]");
}

TEST(JsonWriterTest, EscapesQuotesBackslashesAndControlCharactersInStringsAndKeys)
{
    JsonWriter json;
    json.BeginObject().Key("a\"b").String("back\\slash\nline\ttab").EndObject();
    EXPECT_EQ(json.Text(), R"({"a\"b":"back\\slash\u000aline\u0009tab"})");
    EXPECT_EQ(JsonWriter().String("Glimmet Cube").Text(), "\"Glimmet Cube\"") << "plain text as it is";
}

} // namespace
