#include "engine/platform/pointer_ids.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

TEST(PointerIds, TheFirstDownIsPrimaryAndOthersTakeTheLowestFreeId) {
  PointerIds ids;
  EXPECT_EQ(ids.Press(PointerIds::kMouse), 0);
  EXPECT_EQ(ids.Press(PointerIds::kMouse), std::nullopt);  // already down
  EXPECT_EQ(ids.Press(7), 1);
  EXPECT_EQ(ids.Press(8), 2);
  EXPECT_EQ(ids.Release(7), 1);
  EXPECT_EQ(ids.Release(7), std::nullopt);
  EXPECT_EQ(ids.Press(9), 1);
  // The primary finger lifted while others are down: a new one is not primary.
  EXPECT_EQ(ids.Release(PointerIds::kMouse), 0);
  EXPECT_EQ(ids.Press(10), 3);
  EXPECT_EQ(ids.Find(8), 2);
  ids.Clear();
  EXPECT_EQ(ids.Find(8), std::nullopt);
  EXPECT_EQ(ids.Press(8), 0);
}

}  // namespace
}  // namespace muster
