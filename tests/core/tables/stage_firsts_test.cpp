#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/tables.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The chapters through which a new player should keep meeting new zombies.
constexpr int kLastChapter = 1005;
/// The most stages in a row that may bring no new walker, special zombie, elite, boss, kind of
/// battle or hero. Six happen only where a survival camp comes before the boss line it would
/// otherwise leave its new elite to.
constexpr int kMostPlainStages = 6;

/// What a stage can bring: its walkers, its elites and its bosses, or a survival camp's at the
/// level that a first visit starts from.
struct Brought {
  std::vector<int> walkers;
  std::vector<int> elites;
  std::vector<int> bosses;
};

Brought BroughtBy(const StageStaticStruct& stage) {
  Brought brought;
  const auto add = [](std::vector<int>& to, int id) {
    if (id > 0) to.push_back(id);
  };
  if (IsSurvival(stage.Play_Type)) {
    const SurviveStageStruct row =
        ReadSurviveStageData::Instance().GetDataByLevel(SurvivalChapterOf(stage.Play_Type), 1);
    for (const WeightedMonster& monster : row._monster_list)
      add(brought.walkers, monster._monster_id);
    for (const WeightedMonster& monster : row._elite_list) add(brought.elites, monster._monster_id);
    for (const WeightedMonster& monster : row._boss_list) add(brought.bosses, monster._monster_id);
    return brought;
  }
  for (const std::vector<int>& wave : stage._monster_list) {
    for (const int id : wave) add(brought.walkers, id);
  }
  for (const std::vector<int>& wave : stage._elite_list) {
    for (const int id : wave) add(brought.elites, id);
  }
  for (const std::vector<int>& wave : stage._boss_list) {
    for (const int id : wave) add(brought.bosses, id);
  }
  add(brought.walkers, stage.Pursuit_ID);
  return brought;
}

class StageFirstsTest : public EngineTest {};

/// The heroes that unlock by player level, as a new player gets them from the experience of the
/// chapters' first two rewards alone: the third asks for the survival camp's ten levels, and
/// tasks and achievements pay more besides, so a real player is a little ahead.
class LevelHeroes {
 public:
  LevelHeroes() {
    for (const RolesStruct& row : ReadRolesData::Instance().RolesDataList) {
      if (row.Unlook_Type == 0 && row.Unlook_Level > 0) unlocks_[row.Unlook_Level] = row.Type;
    }
  }

  /// Counts a passed stage of the chapter; answers whether a hero has come with its rewards.
  bool Pass(const ChapterStruct& chapter) {
    const int passed = ++passed_[chapter.ID];
    const auto all = static_cast<int>(chapter._stage_list.size());
    const auto rewards = static_cast<int>(chapter._reward_list.size());
    bool hero = false;
    for (int index = 1; index < rewards; ++index) {
      // A reward is reached once the share of stages passed reaches its place among them.
      if ((passed - 1) * rewards >= index * all || passed * rewards < index * all) continue;
      const RewardData& reward = chapter._reward_list[static_cast<size_t>(index - 1)];
      if (reward._type == 1) hero = Gain(reward._number) || hero;
    }
    return hero;
  }

 private:
  bool Gain(int64_t experience) {
    bool hero = false;
    experience_ += experience;
    while (experience_ >= ReadUserData::Instance().GetDataByLevel(level_).Exp) {
      experience_ -= ReadUserData::Instance().GetDataByLevel(level_).Exp;
      hero = unlocks_.contains(++level_) || hero;
    }
    return hero;
  }

  std::map<int, RoleType> unlocks_;
  std::map<int, int> passed_;
  int level_ = 1;
  int64_t experience_ = 0;
};

const ChapterStruct& ChapterOf(int stage) {
  for (const ChapterStruct& chapter : ReadChapterData::Instance().ChapterDataList) {
    if (std::ranges::find(chapter._stage_list, stage) != chapter._stage_list.end()) return chapter;
  }
  throw std::out_of_range("no chapter holds stage " + std::to_string(stage));
}

/// The kind of battle a stage is, as a player tells them apart.
std::string KindOf(const StageStaticStruct& stage) {
  if (IsSurvival(stage.Play_Type)) return "survival";
  if (stage.Play_Type == PlayType::ESCAPE) return "escape";
  return stage.ID >= 10000 && stage.BOSS_Point > 0 ? "boss line" : "street";
}

/// The stages of the first chapters as a new player who pays nothing takes them: each chapter's
/// main line to its boss, the side stages beside its first steps, then its escape, its boss line
/// and its survival camp in the order that `sides` names them ('e', 'l', 'c'), the camp left out
/// unless `camp`. The first chapter's boss line is left out: it keeps the whole city's crowd that
/// its boss's fight was tuned against, so a player who takes it meets the later walkers there.
std::vector<int> PlayOrder(std::string_view sides, bool camp) {
  const auto& stages = ReadStageStaticData::Instance();
  std::vector<int> order;
  for (int id = 1001; id <= kLastChapter; ++id) {
    const ChapterStruct& chapter = ReadChapterData::Instance().GetDataByID(id);
    std::map<char, std::vector<int>> later;
    for (const int stage : chapter._stage_list) {
      const StageStaticStruct& row = stages.GetDataByID(stage);
      const std::string kind = KindOf(row);
      if (kind == "survival") {
        if (camp) later['c'].push_back(stage);
      } else if (kind == "escape") {
        later['e'].push_back(stage);
      } else if (kind == "boss line") {
        if (id != 1001) later['l'].push_back(stage);
      } else {
        order.push_back(stage);
      }
    }
    for (const char side : sides) order.insert(order.end(), later[side].begin(), later[side].end());
  }
  return order;
}

// Through the fifth chapter a new player keeps meeting something new: walkers of the city that
// join chapter by chapter, zombies with a trick of their own, elites, bosses, kinds of battle and
// heroes, never more than a few stages apart, in whatever order the escape, the boss line and the
// survival camp come after the main line, and whether the camp is played or not.
TEST_F(StageFirstsTest, SomethingNewComesEveryFewStagesThroughTheFifthChapter) {
  for (const std::string_view sides : {"elc", "ecl", "lec", "lce", "cel", "cle"}) {
    for (const bool camp : {true, false}) {
      SCOPED_TRACE(fmt::format("sides {}, camp {}", sides, camp));
      std::set<std::string> met;
      std::vector<int> plain;
      std::vector<int> longest;
      LevelHeroes heroes;
      bool heroWaits = false;
      for (const int id : PlayOrder(sides, camp)) {
        const StageStaticStruct& stage = ReadStageStaticData::Instance().GetDataByID(id);
        const Brought brought = BroughtBy(stage);
        // A hero that a reward brought fights from the next battle on.
        bool fresh = met.insert(KindOf(stage)).second || heroWaits;
        heroWaits = heroes.Pass(ChapterOf(id));
        for (const auto* list : {&brought.walkers, &brought.elites, &brought.bosses}) {
          for (const int monster : *list)
            fresh = met.insert(std::to_string(monster)).second || fresh;
        }
        if (fresh) {
          plain.clear();
          continue;
        }
        plain.push_back(id);
        if (plain.size() > longest.size()) longest = plain;
      }
      EXPECT_LE(longest.size(), size_t(kMostPlainStages))
          << "nothing new from stage " << longest.front() << " to " << longest.back();
      // The city's eleven walkers and its seven special zombies have all come by then.
      for (const int walker : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                               1024, 1025, 1028, 1029, 1030, 1031, 1032}) {
        EXPECT_TRUE(met.contains(std::to_string(walker))) << walker;
      }
    }
  }
}

// An elite of a kind that a main stage brings for the first time comes alone there: among
// kinds met before, the stage's few elites could all be drawn from the old ones.
TEST_F(StageFirstsTest, ANewEliteKindComesAloneOnItsFirstStage) {
  const auto& stages = ReadStageStaticData::Instance();
  std::set<int> met;
  int newKinds = 0;
  for (const int id : PlayOrder("elc", true)) {
    const StageStaticStruct& stage = stages.GetDataByID(id);
    const Brought brought = BroughtBy(stage);
    if (KindOf(stage) == "street") {
      for (const std::vector<int>& wave : stage._elite_list) {
        std::vector<int> kinds;
        std::ranges::copy_if(wave, std::back_inserter(kinds), [](int k) { return k > 0; });
        if (std::ranges::any_of(kinds, [&](int k) { return !met.contains(k); })) {
          ++newKinds;
          EXPECT_EQ(kinds.size(), 1u) << "stage " << id << " brings a new elite among others";
        }
      }
    }
    for (const auto* list : {&brought.walkers, &brought.elites, &brought.bosses})
      met.insert(list->begin(), list->end());
  }
  EXPECT_GE(newKinds, 3) << "the main stages bring new elites";
}

}  // namespace
}  // namespace muster
