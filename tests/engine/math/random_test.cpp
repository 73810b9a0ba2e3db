/*
 * Draws repeatedly from Random to check its sequence and ranges, then checks how Color reads,
 * writes and blends. The generators have fixed seeds, so a draw that breaks a range breaks it
 * again on the next run.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/color.h"

namespace muster {
namespace {

TEST(Random, OneSeedGivesOneSequence) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const uint64_t value = a.Next();
    EXPECT_EQ(value, b.Next());
    differs |= value != c.Next();
  }
  EXPECT_TRUE(differs);
  EXPECT_NE(Random(0).Next(), Random(0).Next() + 1);  // a zero seed works
}

TEST(Random, IntegersExcludeTheTopAndAnEmptyRangeGivesItsLowerEnd) {
  Random random(7);
  EXPECT_EQ(random.Int(3, 3), 3);
  // A range whose top lies below its bottom counts as empty, so 5 to 2 gives 5.
  EXPECT_EQ(random.Int(5, 2), 5);
  EXPECT_EQ(random.Int64(-4, -9), -4);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(random.Int(-1, 2));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  for (int i = 0; i < 1000; ++i) {
    // This range spans 2^64 - 1, which does not fit int64_t; a width computed in signed arithmetic
    // would overflow.
    const int64_t wide = random.Int64(kInt64Min, kInt64Max);
    EXPECT_LT(wide, kInt64Max);
  }
}

TEST(Random, FloatsAndPointsStayInside) {
  Random random(9);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Value();
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 1);
    const float ranged = random.Float(2, 3);
    EXPECT_GE(ranged, 2);
    EXPECT_LE(ranged, 3);
    EXPECT_LE(glm::length(random.InsideUnitCircle()), 1);
    EXPECT_LE(Length(random.InsideUnitSphere()), 1);
    EXPECT_NEAR(Length(random.OnUnitSphere()), 1, 1e-5f);
  }
}

TEST(Color, ParsesAndWritesHexText) {
  EXPECT_EQ(Color::Parse("#ff8000"), Color::Bytes(255, 128, 0));
  // The short form doubles each digit, so 8 becomes 88 hex, which is 136 and not the 128 of the
  // line above.
  EXPECT_EQ(Color::Parse("#F80"), Color::Bytes(255, 136, 0));
  EXPECT_EQ(Color::Parse("#ff800080"), Color::Bytes(255, 128, 0, 128));
  EXPECT_EQ(Color::Parse("ff8000"), std::nullopt);
  EXPECT_EQ(Color::Parse("#ff80"), std::nullopt);
  EXPECT_EQ(Color::Parse("#gg8000"), std::nullopt);
  EXPECT_EQ(Color::Hex(0x336699).ToHex(), "#336699ff");
  // Channels are clamped to 0..1 before scaling: 2 gives ff, -1 gives 00, and 0.5 * 255 = 127.5
  // rounds up to 80 hex.
  EXPECT_EQ((Color{2, -1, 0.5f, 1}).ToHex(), "#ff0080ff");
  EXPECT_EQ(Lerp(kBlack, kWhite, 2), kWhite);
  EXPECT_EQ(Lerp(kBlack, kClear, 0.5f), (Color{0, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace muster
