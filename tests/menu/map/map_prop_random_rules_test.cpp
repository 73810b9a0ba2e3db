/*
 * Checks how variant numbers are dealt to map props, and where the map's grid points land. The
 * fixture builds a rules component with one look set and chosen counts of own and shared props.
 * The tests then draw from it by look type, by upper or lower and by own or shared. The component
 * keeps its bags between draws, so a result can depend on the draws made before it.
 */
#include "menu/map/map_prop_random_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "menu/map/map_generation.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class MapPropRandomRulesTest : public EngineTest {
 protected:
  // A look set of type 1 with `own` upper props and `own` lower props.
  Ref<MapPropRandomRules> Rules(int own, int sharedUpper, int sharedLower) {
    const Ref<Object> holder = Object::Create("Map");
    const Ref<MapPropRandomRules> rules = holder->AddComponent<MapPropRandomRules>();
    MapPreferStruct look;
    look._type = 1;
    // The entries stay default-made: a draw gives back an index, so just the length of each list
    // counts here.
    look._up.resize(own);
    look._down.resize(own);
    rules->InitRandomValue({look}, sharedUpper, sharedLower);
    return rules;
  }
};

TEST_F(MapPropRandomRulesTest, SmallListsDealWhatTheyCan) {
  // One or no variant always gives 0; two give either, each bag holding one value.
  const Ref<MapPropRandomRules> one = Rules(1, 0, 2);
  std::set<int> lowerShared;
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(one->GetRandomValue(1, MapPropRandomRules::kUpper, MapPropRandomRules::kOwn), 0);
    EXPECT_EQ(one->GetRandomValue(1, MapPropRandomRules::kUpper, MapPropRandomRules::kShared), 0);
    lowerShared.insert(
        one->GetRandomValue(1, MapPropRandomRules::kLower, MapPropRandomRules::kShared));
  }
  EXPECT_EQ(lowerShared, (std::set<int>{0, 1}));
}

TEST_F(MapPropRandomRulesTest, ThreeVariantsGiveTwoDifferentEachRound) {
  const Ref<MapPropRandomRules> rules = Rules(3, 0, 0);
  std::set<int> seen;
  // The draws go in pairs because a bag of three variants holds two. A single extra draw before
  // this loop would split each pair over two bags, and its two values could then be equal.
  for (int round = 0; round < 30; ++round) {
    const int first =
        rules->GetRandomValue(1, MapPropRandomRules::kUpper, MapPropRandomRules::kOwn);
    const int second =
        rules->GetRandomValue(1, MapPropRandomRules::kUpper, MapPropRandomRules::kOwn);
    EXPECT_NE(first, second) << "round " << round;
    EXPECT_LT(std::max(first, second), 3);
    seen.insert(first);
    seen.insert(second);
  }
  EXPECT_EQ(seen.size(), 3u) << "the one that sits out changes between rounds";
}

TEST_F(MapPropRandomRulesTest, UnknownKindsGiveZeroAndAgainKeepsTheBags) {
  const Ref<MapPropRandomRules> rules = Rules(5, 5, 5);
  EXPECT_EQ(rules->GetRandomValue(2, MapPropRandomRules::kUpper, MapPropRandomRules::kOwn), 0);
  EXPECT_EQ(rules->GetRandomValue(1, 2, MapPropRandomRules::kOwn), 0);
  EXPECT_EQ(rules->GetRandomValue(1, MapPropRandomRules::kUpper, 2), 0);
  // One draw comes before the size is noted, so the second InitRandomValue meets a bag already in
  // use.
  rules->GetRandomValue(1, MapPropRandomRules::kUpper, MapPropRandomRules::kOwn);
  ASSERT_TRUE(rules->_randomdata[0]._up_private_.has_value());
  const size_t left = rules->_randomdata[0]._up_private_.value_or(PropBag{}).size();
  MapPreferStruct look;
  look._type = 1;
  // Type 1 is named again, now with empty lists and shared counts of 0. The old count of 5 and the
  // bag must both survive that.
  rules->InitRandomValue({look}, 0, 0);
  ASSERT_EQ(rules->_randomdata.size(), 1u);
  EXPECT_EQ(rules->_randomdata[0]._up_private_.value_or(PropBag{}).size(), left);
  EXPECT_EQ(rules->_randomdata[0]._up_private_num_, 5);
}

TEST_F(MapPropRandomRulesTest, MapRowsAreStaggeredByHalfAColumn) {
  const Ref<MapGeneration> map = Object::Create("Map")->AddComponent<MapGeneration>();
  // Columns are 60 apart towards negative x, rows 17 apart in z, and odd rows shift by 30: -3 * 60
  // + 30 = -150 and 7 * 17 = 119.
  EXPECT_EQ(map->RelativePosition({3, 7}), Vec3(-150, 0, 119));
  EXPECT_EQ(map->RelativePosition({3, 6}), Vec3(-180, 0, 102));
  EXPECT_EQ(map->RelativePosition({0, 0}), Vec3(0, 0, 0));
  EXPECT_EQ(MapGeneration::PointKey(3, 7), "3_7");
}

}  // namespace
}  // namespace muster
