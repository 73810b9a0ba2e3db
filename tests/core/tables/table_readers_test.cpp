/*
 * Feeds the table readers small JSON tables and checks how they unpack lists, answer lookups and
 * report rows they cannot read. Each test registers its table text first and only then asks for
 * the reader, because the reader takes whatever text is in place when it loads. To try a second
 * text, a test replaces the table and then calls Restart(), or Init() again for the guard tables.
 * Load errors are logged rather than thrown, so they are checked with ExpectEngineError, while a
 * lookup that has nothing to answer with may throw.
 */
#include <gtest/gtest.h>

#include "core/tables/tables.h"
#include "engine/data/files.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Readers against small tables of their own.
class TableReadersTest : public EngineTest {
 protected:
  // Wraps the rows in an object whose one key is the table's name: the row {"ID": 1} for "role" is
  // stored as {"role": [{"ID": 1}]}. Several rows must arrive already joined by commas and without
  // the outer brackets.
  void AddTable(std::string_view name, std::string_view rows) {
    AddResource(fmt::format("Json/{}.json", name), fmt::format(R"({{"{}": [{}]}})", name, rows));
  }
};

/// A stage row with every packed key, as the reader needs them.
std::string StageRow(int id, std::string_view time, std::string_view monsters = "1001") {
  // Doubled braces are literal braces to fmt. The texts go in unescaped, so they must not hold
  // quotes. The empty Move_Time and the two-number RewardList are malformed on purpose: the first
  // test relies on both.
  return fmt::format(
      R"({{"ID": {}, "Position": "1|2", "Play_Type": 1, "Play_Scene": 11, "Degrees": 90,
      "Time": "{}", "Monster_Type": "{}", "Elite_Type": "0", "BOSS_Type": "0",
      "Normal_Point": "0", "Move_Point": "0", "Jump_Point": "0", "Move_Time": "",
      "Jump_Time": "1|0|0|0", "LandingPoint": "0", "RewardPoint": "0", "RewardList": "1|2"}})",
      id, time, monsters);
}

TEST_F(TableReadersTest, PackedListsKeepOrZeroOrSkipTheirMalformedItems) {
  // The two semicolons in a row make an empty wave between two good ones.
  AddTable("stageData", StageRow(1001, "5|0|0|1;;3|1|0|0", "1001|1002;1003"));
  // The middle reward, "2", has one number instead of two.
  AddTable("ChapterData", R"({"ID": 1001, "Stage_List": "1001", "Reward": "1|100;2;3|7"})");
  const StageStaticStruct& stage = ReadStageStaticData::Instance().GetDataByID(1001);
  EXPECT_EQ(stage._position, (std::vector<int>{1, 2}));
  // A wave of the wrong size keeps its place as zeros; an empty text is one zero wave.
  EXPECT_EQ(stage._time_list, (std::vector<StageTime>{{5, 0, 0, 1}, {0, 0, 0, 0}, {3, 1, 0, 0}}));
  // The inner braces are one zeroed StageTime, so the expected list has one element and is not
  // empty.
  EXPECT_EQ(stage._move_time_list, (std::vector<StageTime>{{}}));
  // Semicolons part the waves and bars part the monsters within a wave.
  EXPECT_EQ(stage._monster_list, (std::vector<std::vector<int>>{{1001, 1002}, {1003}}));
  ASSERT_EQ(stage._reward_list.size(), 1u);
  // The entry stays in the list with its type at 0, unlike a chapter's malformed reward, which
  // leaves no entry.
  EXPECT_EQ(stage._reward_list[0]._type, 0) << "a reward of two numbers is zeroed";
  // A reward of the wrong size is skipped.
  EXPECT_EQ(ReadChapterData::Instance().GetDataByID(1001)._reward_list,
            (std::vector<RewardData>{{1, 100}, {3, 7}}));
}

TEST_F(TableReadersTest, ABadRowEndsTheLoadAndKeepsTheRowsBefore) {
  struct Case {
    const char* name;
    std::string rows;
    // A part of the logged message is enough, so just the first case spells out the table's name.
    const char* error;
  };
  // Row 1 is good and row 2 bad in every case, so row 1001 must survive. With the repeated id, it
  // is the first of the two rows that stays.
  const Case cases[] = {
      {"a field that is no number",
       StageRow(1001, "5|0|0|1") + "," + StageRow(1002, "5|0|0|1;x|0|0|1"),
       "Json/stageData, row 2 (ID 1002): Time: \"x\" is not a whole number"},
      {"an id given twice", StageRow(1001, "1|0|0|0") + "," + StageRow(1001, "2|0|0|0"),
       "row 2 (ID 1001): the id is used twice"},
      {"an empty plain list",
       StageRow(1001, "1|0|0|0") + "," + std::string(R"({"ID": 1002, "Position": ""})"),
       "row 2 (ID 1002): Position: \"\" is not a whole number"},
      // Only the role and guard tables let a null stand for the default.
      {"a null number", StageRow(1001, "1|0|0|0") + "," + R"({"ID": 1002, "HP_Multiple": null})",
       "row 2 (ID 1002): HP_Multiple"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Row 1003 is good in itself. It can be missing only because the load stopped at the row
    // before it.
    AddTable("stageData", test.rows + "," + StageRow(1003, "1|0|0|0"));
    // Each pass stores its rows under the same table name, so the reader has to start afresh
    // before it is asked for, or it could still hold the rows of the case before.
    Restart();
    const auto& stages = ReadStageStaticData::Instance();
    ExpectEngineError(test.error);
    EXPECT_TRUE(stages.IsHaveByID(1001));
    EXPECT_FALSE(stages.IsHaveByID(1003)) << "the rows after a bad one are dropped";
    EXPECT_THROW(stages.GetDataByID(1003), Error);
  }
}

TEST_F(TableReadersTest, AMissingMonsterIsLoggedAndAnsweredWithTheFallback) {
  // Both monsters share these fields. The second drop, "602|1|9", has three numbers where two are
  // expected, so one drop should remain.
  const std::string packed = R"("Reward": "601|300;602|1|9", "Skin": 0)";
  AddTable("monster",
           fmt::format(R"({{"ID": 1001, "Key": 1, "Type": 1, "HP": 100, "Skill_Type": "0",
                       "Skill_ID": "0", {}}}, {{"ID": 20101, "Key": 3001, "Type": 3,
                       "Skill_Type": "3|0|5", "Skill_ID": "2001|0|2003", {}}})",
                       packed, packed));
  const std::filesystem::path logFile = scratch_ / "log.txt";
  // The log file must be open before the failing lookup, and closed again before it is read back.
  log::OpenFile(logFile);
  const auto& monsters = ReadMonsterTable::Instance();
  // No row has the id 999999, so the lookup answers with row 1001 instead of throwing.
  EXPECT_EQ(monsters.GetDataByID(999999).ID, 1001);
  log::CloseFile();
  // If the file cannot be read, the empty text makes the search fail as a normal test failure.
  EXPECT_NE(ReadFile(logFile).value_or("").find("怪物ID错误999999"), std::string::npos);

  const MosterBaseAttribute& boss = monsters.GetDataByID(20101);
  // Zeros are left out of both lists: "2001|0|2003" gives 2001 and 2003, and "3|0|5" gives 3 and
  // 5. As the zeros stand at the same place in both texts, skills and types still pair up by
  // index.
  EXPECT_EQ(boss.AllowLoadSkillID, (std::vector<int>{2001, 2003}));
  EXPECT_EQ(boss._skill_type_list, (std::vector<int>{3, 5}));
  ASSERT_EQ(boss._reward_list.size(), 1u) << "a drop of three numbers is skipped";
  EXPECT_EQ(boss._reward_list[0]._drop_id, 601);

  // "0" is the way to write no skill; an empty text is an error of the table.
  AddTable("monster", R"({"ID": 1001, "Skill_Type": "", "Skill_ID": "0", "Reward": ""})");
  Restart();
  // The only row is the bad one, so the table stays empty. Without even the fallback row, the
  // lookup throws.
  EXPECT_THROW(ReadMonsterTable::Instance().GetDataByID(5), Error);
  ExpectEngineError("Json/monster, row 1 (ID 1001): Skill_Type");
}

TEST_F(TableReadersTest, SurvivalRangesAndCavernLevelsAnswerTheFirstMatch) {
  const std::string lists = R"("Time": "10|1", "Monster_Type": "1001|1", "Elite_Type": "0|0",
                                "BOSS_Type": "0|0")";
  // Level 11 lies in the second range of row 1 and in the first range of row 2, which tells
  // whether later ranges are looked at.
  AddTable("SurviveStageData", fmt::format(R"({{"ID": 1, "Chapter": 2, "Level": "1|10;11|20", {}}},
                       {{"ID": 2, "Chapter": 2, "Level": "11|30", {}}})",
                                           lists, lists));
  const auto& survival = ReadSurviveStageData::Instance();
  EXPECT_EQ(survival.GetDataByLevel(2, 10).ID, 1);
  EXPECT_EQ(survival.GetDataByLevel(2, 11).ID, 2) << "only the first range counts";
  // Level 31 is beyond both rows. The answer is a blank row with ID 0 and empty lists, not an
  // exception.
  EXPECT_EQ(survival.GetDataByLevel(2, 31).ID, 0);
  EXPECT_TRUE(survival.GetDataByLevel(2, 31)._survive_time.empty());

  const std::string cavern = R"("Time": "1|0|0|0", "Monster_Type": "1001|1", "Elite_Type": "",
                                 "BOSS_Type": "")";
  // Both rows have the same difficulty and level, so a lookup by those two finds row 7, the
  // earlier one, and row 8 is reached by its id.
  AddTable("CavernStageData", fmt::format(R"({{"ID": 7, "Difficulty": 1, "Level": 1, {}}},
                       {{"ID": 8, "Difficulty": 1, "Level": 1, {}}})",
                                          cavern, cavern));
  const auto& caverns = ReadCavernStageData::Instance();
  EXPECT_EQ(caverns.GetDataByLevel(1, 1).ID, 7);
  EXPECT_EQ(caverns.GetDataByLevelId(8).ID, 8);
  EXPECT_EQ(caverns.GetDataByLevelId(9).ID, 0);
  EXPECT_EQ(caverns.GetDataByLevel(1, 1)._elite_list.size(), 1u) << "an empty list is a zero";
}

TEST_F(TableReadersTest, RoleStepsSkipNullsAndSumTheFragmentsStillNeeded) {
  // Row 1 has a null HP, which this table accepts, so all five rows load. Row 3 is of another kind
  // and must stay out of the sniper's sums.
  AddTable("role", R"(
    {"ID": 1, "Type": 3, "Rank": 0, "Level": 1, "PieceNumber": 10, "Common_Eq": "1|2", "HP": null},
    {"ID": 2, "Type": 3, "Rank": 0, "Level": 2, "PieceNumber": 20, "Common_Eq": "1|2"},
    {"ID": 3, "Type": 1, "Rank": 0, "Level": 1, "PieceNumber": 5, "Common_Eq": "1"},
    {"ID": 4, "Type": 3, "Rank": 0, "Level": 3, "PieceNumber": 30, "Common_Eq": "1|2"},
    {"ID": 5, "Type": 3, "Rank": 1, "Level": 1, "PieceNumber": 40, "Common_Eq": "1|2",
     "Skill_Eq": 303})");
  const auto& roles = ReadRolesData::Instance();
  EXPECT_EQ(roles.RolesDataList.size(), 5u);
  // The sum starts with the given level's own row and runs on through the higher ranks: 20 + 30 +
  // 40 = 90. The 10 of level 1 is left out.
  EXPECT_EQ(roles.GetNeedFragmentByMax(RoleType::Role_Sniper, 2, 0), 90);
  EXPECT_EQ(roles.GetNeedFragmentByMax(RoleType::Role_Sniper, 1, 1), 40);
  // No row has level 0; the lookup answers with the row of level 1.
  EXPECT_EQ(roles.GetRoleDataByLevel(RoleType::Role_Sniper, 0, 0).ID, 1);
  // The kinds come in the order in which the table first names them, each once, not sorted by
  // number.
  EXPECT_EQ(roles.GetAllTypeRole(),
            (std::vector<RoleType>{RoleType::Role_Sniper, RoleType::Role_MachineGun}));
  // Row 5 alone names 303, as its Skill_Eq.
  EXPECT_TRUE(roles.GetIsSkillEq(303));
  // The table has no medic, so the answer is a blank row with ID 0.
  EXPECT_EQ(roles.GetRoleDataByLevel(RoleType::Role_Medic, 1, 0).ID, 0);
}

TEST_F(TableReadersTest, TheGuardBaseRowNeedsItsLists) {
  // The range lists are shared by both versions of the base row, so the second one differs in its
  // price and unlock lists and not in these.
  const std::string others = R"("HPRange": "0;5", "ValueAttackRange": "0;5",
      "SpeedAttackRange": "0;5", "ScopeRange": "0;5", "NumberRange": "0;5")";
  AddTable("DefenseBaseProp", fmt::format(R"({{"InitDifficulty": 1011, "ArrayCostDiamond":
      "40;100;160", "ArrayUnLockRole": "5|3;10|8|1", {}}})",
                                          others));
  AddTable("DefenseStrengthData", R"({"ID": 100102, "SpeedAttack": 0.1})");
  AddTable("MilitaryRankData", R"({"ID": 1001, "Layers": 5, "RewardWeek": "2|0|20",
      "RewardLayer": "1|0|500"})");
  AddTable("NumberOfDrop", R"({"DropType": 1, "Roleid": "1;2", "DropGrade": "1|5",
      "IncreaseTime": "1|0;2|30;3|60"})");
  auto& guard = ReadDefenseRelateData::Instance();
  // Init() does the loading here, so all four tables must be registered before it.
  guard.Init();
  EXPECT_EQ(guard.defenseBaseProp.listDiamond, (std::vector<int>{40, 100, 160}));
  ASSERT_EQ(guard.defenseBaseProp.listUnLockRole.size(), 2u);
  // The second item is "10|8|1": its second field is 8 and the trailing 1 is dropped.
  EXPECT_EQ(guard.defenseBaseProp.listUnLockRole[1].twoValue, 8) << "further fields are ignored";
  ASSERT_EQ(guard.numberOfDropClass.NumberOfDrop.size(), 1u);
  EXPECT_EQ(guard.numberOfDropClass.NumberOfDrop[0].listTotalScoreAndTimes[2].twoValue, 60);

  // An empty price list is an error of the table: an empty field is no number.
  AddTable("DefenseBaseProp", fmt::format(R"({{"ArrayCostDiamond": "", "ArrayUnLockRole": "1|1",
      {}}})",
                                          others));
  // A second Init() reads the replaced table without a Restart().
  guard.Init();
  ExpectEngineError("ArrayCostDiamond");
}

}  // namespace
}  // namespace muster
