#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <set>

#include "battle/monsters/attribute_scaling.h"
#include "core/tables/table_rules.h"
#include "core/tables/tables.h"
#include "core/text/text_columns.h"
#include "engine/base/text.h"
#include "engine/data/resources.h"
#include "profile/roles_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The game's own tables and texts, copied to a folder of the test's where one can be broken.
class TableRulesTest : public EngineTest {
 protected:
  void SetUp() override {
    for (const std::string& path : resources::List(".json")) {
      if (path.starts_with("Json/"))
        tables_[path] = resources::ReadBytes(path, ".json").value_or("");
    }
    texts_ = resources::ReadBytes(kTextTablePath, ".xml").value_or("");
  }

  /// Replaces the first match of `pattern` in a table or the text table, then puts all in place.
  void Break(const std::string& path, const std::string& pattern, const std::string& by) {
    std::string& text = path == kTextTablePath ? texts_ : tables_.at(path);
    const std::string broken =
        std::regex_replace(text, std::regex(pattern), by, std::regex_constants::format_first_only);
    ASSERT_NE(broken, text) << "nothing matches " << pattern;
    text = broken;
  }

  void Install() {
    for (const auto& [path, bytes] : tables_) AddResource(path + ".json", bytes);
    AddResource(std::string(kTextTablePath) + ".xml", texts_);
  }

  static bool HasFault(const std::vector<std::string>& faults, std::string_view part) {
    return std::ranges::any_of(faults, [&](const std::string& f) { return Contains(f, part); });
  }

  std::map<std::string, std::string> tables_;
  std::string texts_;
};

TEST_F(TableRulesTest, TheGameTablesAndTextsKeepEveryRule) {
  EXPECT_EQ(FindTableFaults(), std::vector<std::string>{});
  EXPECT_EQ(FindTextTableFaults(), std::vector<std::string>{});
  // The counts the design fixes.
  EXPECT_EQ(ReadRolesData::Instance().RolesDataList.size(), 2500u);
  EXPECT_EQ(ReadChapterData::Instance().ChapterDataList.size(), 28u);
  // Three hundred cavern levels, the endless one and the guard mode's waves.
  EXPECT_EQ(ReadCavernStageData::Instance().StageDataList.size(), 302u);
}

TEST_F(TableRulesTest, ANewPlayersGunnerFindsTheFirstStageEasy) {
  const RolesStruct& gunner =
      ReadRolesData::Instance().GetRoleDataByLevel(RoleType::Role_MachineGun, 1, 0);
  const float power = RolesDataManage::AttackComputing(RoleType::Role_MachineGun, gunner);
  const auto& stages = ReadStageStaticData::Instance();
  EXPECT_GT(power / static_cast<float>(stages.GetDataByID(1001).Difficulty_Number), 1.0f);
  // The end of the first chapter asks for levels that a new player's 1000 gold and what the
  // chapter's streets, tasks and level track pay (some 2000) buy, and for no more fragments than
  // the guide's hero chest holds. The shotgunner
  // beside the gunner adds three quarters of the gunner's power.
  int64_t gold = 0;
  int fragments = 0;
  int level = 1;
  const int64_t needed = stages.GetDataByID(1014).Difficulty_Number;
  while (RolesDataManage::AttackComputing(
             RoleType::Role_MachineGun,
             ReadRolesData::Instance().GetRoleDataByLevel(RoleType::Role_MachineGun, level, 0)) *
             1.75f <
         static_cast<float>(needed)) {
    const RolesStruct& row =
        ReadRolesData::Instance().GetRoleDataByLevel(RoleType::Role_MachineGun, level, 0);
    gold += row.GoldNumber;
    fragments += row.PieceNumber;
    ++level;
  }
  constexpr int kGuideHeroChest = 3002;
  EXPECT_LE(gold, 3000) << "the gunner, with the shotgunner beside him, reaches " << needed
                        << " at level " << level;
  EXPECT_LE(fragments, ReadChestData::Instance().GetDataByID(kGuideHeroChest).min_number);
}

TEST_F(TableRulesTest, TheLevelTrackPaysTheSquadsPromotionsAsTheChaptersAskForThem) {
  // A player who clears the main stages and takes the first two rewards of each chapter (the
  // last asks for the survival camp too) reaches a player level; its track's diamonds, guides and
  // the fewest fragments its card chests can hold must pay the promotions of a squad of five by
  // the chapter whose stages ask for that rank.
  struct Checkpoint {
    int chapter;
    int rank;
  };
  constexpr std::array<Checkpoint, 4> kCheckpoints = {{{1003, 1}, {1005, 2}, {1008, 3}, {1012, 4}}};
  constexpr int kSquad = 5;
  constexpr int kDiamonds = 2;
  constexpr int kChest = 4;
  constexpr int kGuides = 7;
  const auto& chapters = ReadChapterData::Instance();
  const auto& users = ReadUserData::Instance();
  const auto& roles = ReadRolesData::Instance();
  int64_t experience = 0;
  int level = 1;
  int64_t diamonds = 0;
  int64_t guides = 0;
  int64_t fragments = 0;
  int chapter = 1001;
  for (const Checkpoint& checkpoint : kCheckpoints) {
    for (; chapter <= checkpoint.chapter; ++chapter) {
      const std::vector<RewardData>& rewards = chapters.GetDataByID(chapter)._reward_list;
      for (size_t i = 0; i + 1 < rewards.size(); ++i) experience += rewards[i]._number;
    }
    // A reward at the start of its level is counted once the level is reached, any other once it
    // is left.
    const auto take = [&](int at, bool reached) {
      for (const UserRewardData& reward : users.GetDataByLevel(at)._reward_list) {
        if ((reward._exp_pro == 0) != reached) continue;
        if (reward._data._type == kDiamonds) diamonds += reward._data._number;
        if (reward._data._type == kGuides) guides += reward._data._number;
        if (reward._data._type == kChest) {
          const ChestStruct& chest = ReadChestData::Instance().GetDataByID(reward._data._number);
          if (chest.Type == ChestType::CHEST_PIECE) fragments += chest.min_number;
        }
      }
    };
    for (; experience >= users.GetDataByLevel(level).Exp; ++level) {
      experience -= users.GetDataByLevel(level).Exp;
      take(level, false);
      take(level + 1, true);
    }
    int64_t diamondsAsked = 0;
    int64_t guidesAsked = 0;
    int64_t fragmentsAsked = 0;
    for (int rank = 0; rank < checkpoint.rank; ++rank) {
      for (int step = 1; step <= 50; ++step) {
        const RolesStruct& row = roles.GetRoleDataByLevel(RoleType::Role_MachineGun, step, rank);
        diamondsAsked += kSquad * row.DiamondNumber;
        guidesAsked += kSquad * row.TacticalGuide;
        fragmentsAsked += kSquad * row.PieceNumber;
      }
    }
    EXPECT_GE(diamonds, diamondsAsked) << "rank " << checkpoint.rank << " by chapter "
                                       << checkpoint.chapter << " at player level " << level;
    EXPECT_GE(guides, guidesAsked) << "rank " << checkpoint.rank << " by chapter "
                                   << checkpoint.chapter << " at player level " << level;
    EXPECT_GE(fragments, fragmentsAsked) << "rank " << checkpoint.rank << " by chapter "
                                         << checkpoint.chapter << " at player level " << level;
  }
}

// The strength of a crowd of these walkers, HP and attack together: the geometric mean of
// sqrt(HP x attack) over the distinct kinds.
double CrowdStrength(const std::set<int>& walkers) {
  const RowsById<MosterBaseAttribute>& table = ReadMonsterTable::Instance().AllMonsterDataDic;
  double logs = 0;
  for (const int id : walkers) {
    const MosterBaseAttribute& row = table.at(id);
    logs += 0.5 * std::log(double(row.HP) * double(row.Attack));
  }
  return std::exp(logs / double(walkers.size()));
}

// The battle's fixed survival factors set the pace: each chapter, hard ones counted on from the
// fourteenth, ends where its survival camp begins, its crowds counted as strong as survival's
// walkers are (a hard chapter's big crowds without a boss at their share of it); and the heroes'
// last step outgrows the last camp.
TEST_F(TableRulesTest, StagesAndHeroesGrowWithTheSurvivalFactors) {
  const auto& stages = ReadStageStaticData::Instance();
  const auto& chapters = ReadChapterData::Instance();
  std::set<int> survivalWalkers;
  for (const SurviveStageStruct& row : ReadSurviveStageData::Instance().StageDataList) {
    for (const WeightedMonster& monster : row._monster_list)
      survivalWalkers.insert(monster._monster_id);
  }
  const double survivalCrowd = CrowdStrength(survivalWalkers);
  constexpr int kFirstSpecial = 1022;
  constexpr int kLastSpecial = 1032;
  // `HardCrowdShare` of the stage table.
  constexpr double kHardCrowdShare = 0.8;
  double campBefore = 1;
  for (int k = 1; k <= 28; ++k) {
    const ChapterStruct& chapter = chapters.GetDataByID(1000 + k);
    SCOPED_TRACE(chapter.ID);
    const auto camp = static_cast<double>(SurvivalFactor(PlayType(100 + k), 1));
    const int first = chapter._stage_list.front();
    // Main stages run from the first to the one that passes the chapter, its boss's. The
    // zombies with tricks of their own come and go; the walkers make the crowd.
    std::set<int> walkers;
    for (int id = first; id < chapter.Pass_Stage; ++id) {
      for (const std::vector<int>& wave : stages.GetDataByID(id)._monster_list) {
        for (const int monster : wave) {
          if (monster < kFirstSpecial || monster > kLastSpecial) walkers.insert(monster);
        }
      }
    }
    const double place = CrowdStrength(walkers) / survivalCrowd;
    for (int id = first; id < chapter.Pass_Stage; ++id) {
      const double strength = stages.GetDataByID(id).HP_Multiple * place;
      EXPECT_GE(strength, campBefore * 0.9 * (k > 14 ? kHardCrowdShare : 1)) << "stage " << id;
      EXPECT_LE(strength, camp * 1.1) << "stage " << id;
    }
    campBefore = camp;
  }
  // Five of the strongest heroes, bare, hold the last camp at its thirtieth level.
  const auto& roles = ReadRolesData::Instance();
  const RolesStruct& top = roles.GetRoleDataByLevel(RoleType::Role_MachineGun, 50, 4);
  EXPECT_GT(5 * RolesDataManage::AttackComputing(RoleType::Role_MachineGun, top),
            static_cast<float>(stages.GetDataByID(20114).Difficulty_Number));
  // Every kind's track ends at the same strength, however many ranks it has.
  for (const RoleType kind :
       {RoleType::Role_Sniper, RoleType::Role_Rocketeer, RoleType::Role_Signalman}) {
    const RolesStruct* last = nullptr;
    for (const RolesStruct& row : roles.RolesDataList) {
      if (row.Type == kind &&
          (!last || std::pair(row.Rank, row.Level) > std::pair(last->Rank, last->Level)))
        last = &row;
    }
    ASSERT_NE(last, nullptr);
    const int64_t kindBase = roles.GetRoleDataByLevel(kind, 1, 0).HP;
    const int64_t gunnerBase = roles.GetRoleDataByLevel(RoleType::Role_MachineGun, 1, 0).HP;
    EXPECT_NEAR(double(last->HP) / double(kindBase), double(top.HP) / double(gunnerBase),
                double(top.HP) / double(gunnerBase) * 0.01)
        << NameOf(kind);
  }
}

// The rating counts the chapter, not its boss: every chapter's own boss stage meets the squad
// with a boss about as strong, against the stage's reference strength, whatever its row and tier.
TEST_F(TableRulesTest, EachChaptersBossMeetsTheSquadAsStrongAsTheFirst) {
  const auto& stages = ReadStageStaticData::Instance();
  const RowsById<MosterBaseAttribute>& monsters = ReadMonsterTable::Instance().AllMonsterDataDic;
  std::vector<std::pair<double, double>> strengths;
  for (int k = 2; k <= 14; ++k) {
    const StageStaticStruct& stage =
        stages.GetDataByID(ReadChapterData::Instance().GetDataByID(1000 + k).Pass_Stage);
    SCOPED_TRACE(stage.ID);
    ASSERT_GT(stage.BOSS_Point, 0);
    const MosterBaseAttribute& boss = monsters.at(stage._boss_list.at(0).at(0));
    const auto asked = static_cast<double>(stage.Difficulty_Number);
    strengths.emplace_back(double(boss.HP) * stage.HP_Multiple / asked,
                           double(boss.Attack) * stage.Attack_Multiple / asked);
  }
  const auto [fewestHp, mostHp] =
      std::ranges::minmax(strengths, {}, &std::pair<double, double>::first);
  const auto [fewestAttack, mostAttack] =
      std::ranges::minmax(strengths, {}, &std::pair<double, double>::second);
  EXPECT_LT(mostHp.first, 2 * fewestHp.first);
  EXPECT_LT(mostAttack.second, 2 * fewestAttack.second);
}

TEST_F(TableRulesTest, ADanglingIdIsNamedWithItsRow) {
  struct Case {
    const char* table;
    const char* pattern;
    const char* by;
    const char* fault;
  };
  const Case cases[] = {
      {"Json/stageData", R"("Monster_Type":"1004\|1005;)", R"("Monster_Type":"1004|4242;)",
       "Json/stageData row 1001: Monster_Type names monster 4242, which does not exist"},
      {"Json/ChapterData", R"("Stage_List":"1001\|)", R"("Stage_List":"999|1001|)",
       "Json/ChapterData row 1001: Stage_List names stage 999, which does not exist"},
      {"Json/monster", R"("Reward":"601\|300)", R"("Reward":"777|300)",
       "Json/monster row 1001: Reward names item library 777, which does not exist"},
      {"Json/monster", R"("Skill_ID":"3011\|)", R"("Skill_ID":"3999|)",
       "Json/monster row 20101: Skill_ID names skill row 3999, which does not exist"},
      {"Json/taskLibrary", R"("Tasks":"11\|)", R"("Tasks":"19|)",
       "Json/taskLibrary row 1: task 19 does not exist"},
      {"Json/DefenseBaseProp", R"("InitDifficulty":9998)", R"("InitDifficulty":5)",
       "InitDifficulty 5 is no cavern row"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    SetUp();
    Break(test.table, test.pattern, test.by);
    Install();
    Restart();
    EXPECT_TRUE(HasFault(FindTableFaults(), test.fault));
  }
}

TEST_F(TableRulesTest, ValuesTheGameCannotUseAreFaults) {
  struct Case {
    const char* table;
    const char* pattern;
    const char* by;
    const char* fault;
    /// What the reader itself logs as it loads, if anything.
    const char* loadError = nullptr;
  };
  const Case cases[] = {
      {"Json/userData", R"("Exp":100,)", R"("Exp":0,)", "Json/userData row 1: Exp must be above 0"},
      {"Json/stageData", R"("Degrees":0,)", R"("Degrees":45,)",
       "Json/stageData row 1001: Degrees 45 is not 0, 90, 180 or 270"},
      {"Json/stageData", R"("Position":"4\|2")", R"("Position":"9|9")",
       "stage 1002 at 9|9 cannot be reached on the map"},
      {"Json/role", R"("Boom":2.5,)", R"("Boom":1.5,)", "Boom must be above 1.5 for kind 4"},
      // Duke unlocks at level 2: granted nowhere, then at level 3 instead. Breaks add up.
      {"Json/userData", R"("Reward":"5\|5\|0;)", R"("Reward":"3|2|0;)",
       "role 5 unlocks at level 2, whose track does not grant it"},
      {"Json/userData", R"("Exp":300,"Reward":"3\|2\|0;)", R"("Exp":300,"Reward":"5|5|0;)",
       "Json/userData row 3: role 5 unlocks at level 2, not at 3"},
      {"Json/taskData", R"("TaskNumber":100,"TaskTarget":1,)",
       R"("TaskNumber":100,"TaskTarget":0,)", "Json/taskData row 81: TaskTarget 0 is no role kind"},
      {"Json/AchievementData", R"("ID":2105,"Type":10,"Level":5,"Number":100,)",
       R"("ID":2105,"Type":10,"Level":5,"Number":150,)",
       "Json/AchievementData row 2105: kind 10 never reaches step 150"},
      // The freezer comes only with pack 5: a chest never gives a hidden hero.
      {"Json/GiftData", R"(;4\|1\|13;)", ";", "Json/GiftData: hidden role 13 is given by no pack"},
      {"Json/GiftData", R"("Reward":"0\|5000\|0;1\|100\|0")", R"("Reward":"0|5000|0;0|100|0")",
       "Json/GiftData row 1: reward kind 0 is in the pack twice",
       "Json/GiftData (ID 1): reward kind 0 is listed twice"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    SetUp();
    Break(test.table, test.pattern, test.by);
    Install();
    Restart();
    EXPECT_TRUE(HasFault(FindTableFaults(), test.fault));
    if (test.loadError) ExpectEngineError(test.loadError);
  }
}

TEST_F(TableRulesTest, ABrokenRowIsLoggedWithItsPlace) {
  Break("Json/stageData", R"("Time":"8\|0\|0\|0;)", R"("Time":"8|0|0|x;)");
  Install();
  FindTableFaults();
  ExpectEngineError("Json/stageData, row 1 (ID 1001): Time: \"x\" is not a whole number");
}

TEST_F(TableRulesTest, AMissingTranslationOrKeyIsNamed) {
  Break(std::string(kTextTablePath), R"( Fre="Chargement...")", "");
  Break(std::string(kTextTablePath), R"(KEY="角色7名称")", R"(KEY="角色7")");
  Install();
  const std::vector<std::string> faults = FindTextTableFaults();
  EXPECT_TRUE(HasFault(faults, "UI:LOADING: the column Fre is empty"));
  EXPECT_TRUE(HasFault(faults, "role kind 7 needs the text 角色名:角色7名称"));
}

}  // namespace
}  // namespace muster
