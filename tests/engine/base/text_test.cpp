/*
 * Pins down the edge cases of the text helpers: splitting, number parsing, float printing, UTF-8
 * and type names, and the enums whose names are known at run time. The strict parsers return an
 * empty optional for bad text, LeadingInt falls back to 0, and a malformed enumerator list throws.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/named_enum.h"

namespace muster {

namespace {

// Right continues from Left and is 2; the values 3 to 6 have no name, which the test of nameless
// values uses.
NAMED_ENUM(Side, Left = 1, Right, Back = 7);

struct Marker {};

TEST(Text, SplitKeepsEmptyItems) {
  EXPECT_THAT(Split("a;", ';'), testing::ElementsAre("a", ""));
  // Empty text is one empty item, not an empty list.
  EXPECT_THAT(Split("", ';'), testing::ElementsAre(""));
  EXPECT_THAT(Split("a;;b", ';'), testing::ElementsAre("a", "", "b"));
  EXPECT_EQ(Join(Split("x,y,z", ','), " + "), "x + y + z");
  EXPECT_EQ(Trim(" \t a b \n"), "a b");
  EXPECT_EQ(ReplaceAll("a-b-c", "-", "--"), "a--b--c");
  // An empty pattern changes nothing; it would otherwise match at every position.
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" 42 "), 42);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt("-7"), -7);
  EXPECT_EQ(ParseInt("4x"), std::nullopt);
  EXPECT_EQ(ParseInt(""), std::nullopt);
  // Too large for 32 bits gives no value instead of a clamped or wrapped one; the same digits fit
  // in 64 bits.
  EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
  EXPECT_EQ(ParseInt64("99999999999"), 99999999999);
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(ParseFloat("1.5.0"), std::nullopt);
  EXPECT_EQ(ParseDouble("-2e3"), -2000.0);
}

TEST(Text, LeadingNumberReadsAsFarAsItsDigitsGo) {
  // Unlike ParseInt, this accepts trailing text but neither a plus sign nor a leading space, and
  // overflow gives 0.
  const std::pair<const char*, int> cases[] = {{"1203", 1203}, {"12a", 12},       {"-3", -3},
                                               {"+3", 0},      {" 4", 0},         {"", 0},
                                               {"abc", 0},     {"99999999999", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(LeadingInt(text), number) << text;
}

TEST(Text, FloatTextIsTheShortestThatReadsBack) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},    {2.0f, "2"},   {1.0f / 3, "0.33333334"}, {100.0f, "100"},
      {1e20f, "1e+20"}, {-0.0f, "-0"}, {123.456f, "123.456"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ToText(value), text);
    EXPECT_EQ(ParseFloat(ToText(value)), value);
  }
  EXPECT_EQ(ToText(0.1), "0.1");
  // Widening keeps the float's rounding error, so the double nearest to 0.1 is a different number
  // and more digits are needed to read this one back.
  EXPECT_EQ(ToText(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(Text, Utf8DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a金😀"), U"a金😀");
  EXPECT_EQ(EncodeUtf8(U"a金😀"), "a金😀");
  EXPECT_EQ(DecodeUtf8("\xff"), U"\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD");      // overlong
  EXPECT_EQ(DecodeUtf8("x\xe4\xb8"), U"x\uFFFD");    // cut short
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\uFFFD");  // a surrogate
  // The byte that breaks a sequence is not swallowed: one replacement stands for the cut
  // character, and decoding resumes at the z.
  EXPECT_EQ(DecodeUtf8("\xe4\xb8z"), U"\uFFFDz");
  // A lone surrogate cannot be encoded either; these bytes are U+FFFD in UTF-8.
  EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0xD800})), "\xef\xbf\xbd");
}

TEST(Text, TypeNameDropsNamespaces) {
  EXPECT_EQ(TypeName(typeid(Marker)), "Marker");
  EXPECT_EQ(TypeName(typeid(std::optional<Marker>)), "optional<Marker>");
}

TEST(NamedEnum, KnowsItsNamesAndValues) {
  EXPECT_EQ(NameOf(Side::Right), "Right");
  EXPECT_EQ(ToInt(Side::Right), 2);
  EXPECT_EQ(NameOf(static_cast<Side>(3)), "3");
  EXPECT_EQ(ParseEnum<Side>("Back"), Side::Back);
  EXPECT_EQ(ParseEnum<Side>("Front"), std::nullopt);
  EXPECT_THAT(AllOf<Side>(), testing::ElementsAre(Side::Left, Side::Right, Side::Back));
  // The trailing comma adds no fourth entry.
  EXPECT_THAT(ParseEnumerators("A = -2, B, C,"), testing::SizeIs(3));
  // Counting goes on from a negative value too: -2 is followed by -1.
  EXPECT_EQ(ParseEnumerators("A = -2, B")[1].value, -1);
  EXPECT_THROW(ParseEnumerators("A = 0x10"), Error);
}

}  // namespace
}  // namespace muster
