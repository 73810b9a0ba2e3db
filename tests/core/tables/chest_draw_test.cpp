/*
 * Checks which rewards a chest can draw, given which roles are unlocked and which still need
 * fragments. The fixture writes small role and equipment tables as resources, then creates the
 * components that read them and hold the player's profile. GetRoleFragment() answers with one
 * equipment id, while GetRoleIDFragment() answers with a list that has one role kind per fragment.
 * Draws are random, so the tests repeat them and check the set of results, or set the chest up so
 * that a single result is possible.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/tables/loot_tables.h"
#include "engine/data/storage.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_cipher.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Kind 1 starts unlocked and needs 30 fragments to its last step; kind 2 unlocks by level and
/// kind 3 is hidden, both locked; kind 4 is at its last step.
class ChestDrawTest : public EngineTest {
 protected:
  ChestDrawTest() {
    // The doubled braces are how fmt writes a literal brace; the single pairs are filled from the
    // arguments in order.
    const auto row = [](int id, int kind, int level, int unlockType, int unlock, int pieces,
                        int state) {
      return fmt::format(
          R"({{"ID":{},"Type":{},"Rank":0,"Level":{},"Common_Eq":"0","Unlook_Type":{},)"
          R"("Unlook_Level":{},"PieceNumber":{},"LevelState":{},"Attack_Rate":1}})",
          id, kind, level, unlockType, unlock, pieces, state);
    };
    // Kind 1 has two steps, of 10 and 20 fragments, which make up its 30. A LevelState of 3 marks
    // a kind's last step, so kind 4 with its single row has nothing left to collect.
    AddResource("Json/role.json", fmt::format(R"({{"role":[{},{},{},{},{},{}]}})",
                                              row(1, 1, 1, 0, 0, 10, 1), row(2, 1, 2, 0, 0, 20, 3),
                                              row(3, 2, 1, 0, 5, 10, 1), row(4, 3, 1, 1, 0, 10, 3),
                                              row(5, 4, 1, 0, 0, 0, 3), row(6, 5, 1, 0, 0, 10, 3)));
    AddResource("Json/role_eq.json", R"({"role_eq":[
      {"ID":101,"Role_Type":1,"Type":1,"Add_Type":1,"Number":5},
      {"ID":201,"Role_Type":2,"Type":1,"Add_Type":1,"Number":5},
      {"ID":301,"Role_Type":3,"Type":1,"Add_Type":1,"Number":5}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    AddResource("Json/userData.json", R"({"userData":[]})");
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<RolesDataManage>();
    StepFrames();
  }

  static ChestStruct Chest(ChestType type, int low, int high, int people,
                           std::vector<ChestReward> items) {
    ChestStruct chest;
    chest.ID = 1;
    chest.Type = type;
    chest.min_number = low;
    chest.max_number = high;
    chest.PeopleNumber = people;
    chest._reward_list = std::move(items);
    return chest;
  }
};

TEST_F(ChestDrawTest, AnEquipmentChestGivesOnlyWhatAnUnlockedRoleCanUse) {
  EXPECT_EQ(Chest(ChestType::ROLE_EQ, 1, 1, 1, {{201, 50}, {301, 50}}).GetRoleFragment(),
            ChestStruct::kNothing);
  // If the locked role's item stayed in the draw, its weight of 50 against 1 would let 101 come up
  // about once in 51 draws, so twenty draws in a row would expose it.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(Chest(ChestType::ROLE_EQ, 1, 1, 1, {{201, 50}, {101, 1}}).GetRoleFragment(), 101);
  }
  EXPECT_THROW(Chest(ChestType::ROLE_EQ, 1, 1, 1, {{999, 1}}).GetRoleFragment(), Error);
}

TEST_F(ChestDrawTest, ACardChestSharesItsFragmentsAmongRolesThatNeedThem) {
  // Kind 2 (locked by level) and kind 1 need fragments; hidden kind 3 and finished kind 4 do not.
  const ChestStruct card =
      Chest(ChestType::CHEST_PIECE, 3, 3, 3, {{1, 10}, {3, 10}, {4, 10}, {2, 10}});
  std::set<int> seen;
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<int> fragments = card.GetRoleIDFragment();
    ASSERT_EQ(fragments.size(), 3u);
    for (const int kind : fragments) EXPECT_TRUE(kind == 1 || kind == 2) << kind;
    seen.insert(fragments.begin(), fragments.end());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2})) << "three people, but two candidates";
  std::set<size_t> counts;
  for (int draw = 0; draw < 50; ++draw) {
    // With bounds 3 and 5 the count is 3 or 4. Fifty draws make it very unlikely that one of the
    // two fails to appear.
    counts.insert(Chest(ChestType::CHEST_PIECE, 3, 5, 1, {{1, 1}}).GetRoleIDFragment().size());
  }
  EXPECT_EQ(counts, (std::set<size_t>{3, 4})) << "the upper bound is left out";
  // Two different empty results: with no candidate the list holds the single entry kNothing, while
  // a fragment count of 0 gives a list with no entries. Code that walks the result has to handle
  // both.
  EXPECT_EQ(Chest(ChestType::CHEST_PIECE, 3, 3, 2, {{3, 10}, {4, 10}}).GetRoleIDFragment(),
            std::vector<int>{ChestStruct::kNothing});
  EXPECT_TRUE(Chest(ChestType::CHEST_PIECE, 0, 0, 1, {{1, 10}}).GetRoleIDFragment().empty());
  // A gold chest gives to every role it lists, even one that is finished.
  EXPECT_EQ(Chest(ChestType::CHEST_GOlD, 2, 2, 1, {{4, 5}}).GetRoleIDFragment(),
            (std::vector<int>{4, 4}));
}

TEST_F(ChestDrawTest, ARoleListedTwiceOrUnknownFailsTheDraw) {
  // Both mistakes in the table raise an error instead of being skipped: a kind listed twice, and a
  // kind that has no row among the roles.
  EXPECT_THROW(Chest(ChestType::CHEST_PIECE, 1, 1, 1, {{1, 5}, {1, 5}}).GetRoleIDFragment(), Error);
  EXPECT_THROW(Chest(ChestType::CHEST_PIECE, 1, 1, 1, {{9, 5}}).GetRoleIDFragment(), Error);
  // Roles of weight 0 are never drawn: the draw ends with the others.
  EXPECT_EQ(Chest(ChestType::CHEST_PIECE, 2, 2, 2, {{1, 0}, {2, 7}}).GetRoleIDFragment(),
            (std::vector<int>{2, 2}));
}

}  // namespace
}  // namespace muster
