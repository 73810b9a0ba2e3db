/*
 * Pins down how Json parses, reads, edits and writes text, mostly by passing literals through
 * Json::Parse and comparing the Dump output. Bad input shows in two ways: Parse, At and the typed
 * readers throw Error, while TryParse gives an empty optional and operator[] gives a null value.
 * Each test builds its own values, so the tests share no state.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace muster {
namespace {

using testing::HasSubstr;

TEST(Json, KeepsKeyOrderAndRoundTrips) {
  const std::string text = R"({"b":1,"a":[true,null,"x"],"c":{"z":-2,"y":1.5}})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(json.members()[0].first, "b");
  EXPECT_EQ(Json::Parse(json.Dump()), json);
}

TEST(Json, KeepsInt64Exactly) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a parser that went
  // through double would give ...992.
  const Json json = Json::Parse(R"([9007199254740993,-9223372036854775808,9223372036854775807])");
  EXPECT_EQ(json.At(0).AsInt64(), 9007199254740993);
  EXPECT_EQ(json.At(1).AsInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(json.At(2).AsInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(json.Dump(), "[9007199254740993,-9223372036854775808,9223372036854775807]");
  EXPECT_EQ(Json(int64_t{1} << 62).Dump(), "4611686018427387904");
  // This is 2^64 - 1, above the top of int64_t, so it is kept as a non-integer number and AsInt64
  // throws instead of wrapping to -1.
  const Json beyond = Json::Parse("18446744073709551615");
  EXPECT_FALSE(beyond.is_integer());
  EXPECT_THROW(beyond.AsInt64(), Error);
  EXPECT_EQ(Json(std::numeric_limits<uint64_t>::max()), beyond);
  EXPECT_EQ(Json(uint64_t{7}).AsInt64(), 7);
}

TEST(Json, WritesTheShortestNumberText) {
  // The float's own shortest digits are written; widened to double first, 0.1f would come out as
  // 0.10000000149011612.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_EQ(Json(1.0f / 3).Dump(), "0.33333334");
  EXPECT_EQ(Json(0.1).Dump(), "0.1");
  // The ".0" keeps the number a non-integer when it is read back, as the last check here confirms.
  EXPECT_EQ(Json(2.0).Dump(), "2.0");
  EXPECT_EQ(Json(1e20).Dump(), "1e+20");
  EXPECT_EQ(Json(std::nan("")).Dump(), "null");
  EXPECT_EQ(Json::Parse("0.1").AsFloat(), 0.1f);
  EXPECT_TRUE(Json::Parse(Json(2.0).Dump()).is_number());
  EXPECT_FALSE(Json::Parse(Json(2.0).Dump()).is_integer());
}

TEST(Json, ReadsNumbersOnlyAsWholeWhenTheyAre) {
  EXPECT_EQ(Json(3.0).AsInt(), 3);
  EXPECT_THROW(Json(3.5).AsInt(), Error);
  // 2^40 is whole but too large for an int, so AsInt checks range as well as fraction.
  EXPECT_THROW(Json(int64_t{1} << 40).AsInt(), Error);
  EXPECT_EQ(Json(7).AsFloat(), 7.0f);
  EXPECT_THROW(Json("7").AsInt(), Error);
  EXPECT_THROW(Json(7).AsString(), Error);
  EXPECT_EQ(Json(7).AsText(), "7");
  EXPECT_EQ(Json("seven").AsText(), "seven");
  EXPECT_EQ(Json(2), Json(2.0));
  EXPECT_NE(Json(2), Json("2"));
}

TEST(Json, MissingKeysReadAsNull) {
  const Json json = Json::Parse(R"({"a":1})");
  EXPECT_TRUE(json["missing"].is_null());
  // json["a"] is the number 1, and a key looked up in it still gives null, so lookups can be
  // chained unchecked.
  EXPECT_TRUE(json["a"]["deeper"].is_null());
  EXPECT_EQ(json.Find("missing"), nullptr);
  EXPECT_TRUE(Json().items().empty());
  EXPECT_TRUE(Json().members().empty());
  EXPECT_EQ(Json().size(), 0u);
  EXPECT_THAT([&] { json.At("missing"); },
              testing::ThrowsMessage<Error>(HasSubstr("missing key \"missing\"")));
  EXPECT_THROW(Json::MakeArray().At(0), Error);
  EXPECT_THROW(Json(5).items(), Error);
}

TEST(Json, EditsInPlace) {
  Json json;
  json.Set("a", 1);
  json.Set("b", 2);
  json.Set("a", 3);
  EXPECT_EQ(json.Dump(), R"({"a":3,"b":2})");
  json.Erase("a");
  json.Erase("never");
  EXPECT_EQ(json.Dump(), R"({"b":2})");
  // A null value turns into an array at its first Append, as it turned into an object at its first
  // Set above; after that the other kind of edit throws.
  Json list;
  list.Append("x");
  list.Append(Json::MakeObject());
  EXPECT_EQ(list.Dump(), R"(["x",{}])");
  EXPECT_THROW(list.Set("k", 1), Error);
}

TEST(Json, LaterDuplicateKeysReplaceTheFirst) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(Json, EscapesTextAndCanWriteAsciiOnly) {
  const Json json("é😀\"\\\n\x01");
  EXPECT_EQ(json.Dump(), "\"é😀\\\"\\\\\\n\\u0001\"");
  // The emoji is U+1F600, beyond 16 bits, so ASCII output needs the surrogate pair d83d, de00.
  EXPECT_EQ(json.Dump(true), R"("\u00e9\ud83d\ude00\"\\\n\u0001")");
  EXPECT_EQ(Json::Parse(json.Dump(true)), json);
  // The byte ff cannot occur in UTF-8; it is written as ef bf bd, the replacement character
  // U+FFFD.
  EXPECT_EQ(Json("bad \xff byte").Dump(), "\"bad \xef\xbf\xbd byte\"");
}

TEST(Json, MalformedTextSaysWhere) {
  EXPECT_THAT([] { Json::Parse(R"({"a": tru})"); },
              testing::ThrowsMessage<Error>(HasSubstr("column")));
  EXPECT_THROW(Json::Parse(""), Error);
  EXPECT_THROW(Json::Parse("[1,]"), Error);
  EXPECT_THROW(Json::Parse("{} extra"), Error);
  EXPECT_EQ(Json::TryParse("[1"), std::nullopt);
  EXPECT_EQ(Json::TryParse("[1]")->size(), 1u);
}

}  // namespace
}  // namespace muster
