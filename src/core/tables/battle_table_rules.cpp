/*
 * Checks the monster, stage, chapter, survival and cavern tables against fixed ranges and against
 * one another, and adds a line to the fault list for what it finds; no table is changed. The four
 * check functions read the table singletons, so those must be filled beforehand, but they share no
 * state and can run in any order. A fault does not end a check: later rules still run, guarded
 * where a bad row would break them. The helpers at the top hold the ranges, the map geometry and
 * the lookup of monster groups.
 */
#include <algorithm>
#include <set>

#include "core/tables/table_rule_checks.h"
#include "core/tables/tables.h"

namespace muster::table_rules {
namespace {

constexpr std::string_view kStages = "stageData";
constexpr std::string_view kChapters = "ChapterData";
constexpr std::string_view kMonsters = "monster";

// The ranges have gaps: 14 and 21 pass, 15 and 20 do not. Stage, survival and cavern rows are all
// tested with this one function.
bool IsPlayScene(int value) {
  return (value >= 11 && value <= 14) || (value >= 21 && value <= 24) ||
         (value >= 31 && value <= 34) || (value >= 101 && value <= 103);
}

// CheckChapters walks the same range, 101 to 128, with its own literals, and a message in
// CheckStages repeats it, so a change here has to be made there too.
bool IsSurvivalType(int type) { return type >= 101 && type <= 128; }

// Angles are not normalised: 360 and -90 are refused although they describe the same turns as 0
// and 270.
bool IsDegrees(int degrees) {
  return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
}

/// Tens the time of day (1-3), units the weather (0-3).
bool IsBrightness(int code) { return code / 10 >= 1 && code / 10 <= 3 && code % 10 <= 3; }

// The defaulted comparison orders by x and then y, which is what lets std::set hold points and
// recognise one it already has.
struct Point {
  int x, y;
  auto operator<=>(const Point&) const = default;
};

/// The six points that a passed stage opens on the staggered map grid.
std::vector<Point> NeighboursOf(Point p) {
  // Odd rows reach towards x - 1: from (2, 3) the diagonal steps lead to (1, 2) and (1, 4).
  // Comparing with 0 rather than 1 also counts negative odd rows as odd, since -1 % 2 is -1 in
  // C++.
  if (p.y % 2 != 0) {
    return {{p.x, p.y + 1}, {p.x, p.y - 1},     {p.x, p.y - 2},
            {p.x, p.y + 2}, {p.x - 1, p.y - 1}, {p.x - 1, p.y + 1}};
  }
  // Even rows reach towards x + 1 instead: from (2, 4) to (3, 5) and (3, 3). The two lists mirror
  // each other, so if one point opens another, the reverse holds as well.
  return {{p.x + 1, p.y + 1}, {p.x, p.y + 2}, {p.x, p.y + 1},
          {p.x + 1, p.y - 1}, {p.x, p.y - 2}, {p.x, p.y - 1}};
}

/// Each group's ids must be monsters of the kind; `allowNone` lets "0" stand for no monster.
void CheckGroups(Faults& faults, std::string_view table, int id, std::string_view field,
                 const std::vector<std::vector<int>>& groups, MonsterType kind, bool allowNone) {
  const auto& monsters = ReadMonsterTable::Instance().AllMonsterDataDic;
  for (const std::vector<int>& group : groups) {
    // Only a group of exactly one member is caught: {1024} is reported, {1024, 5} is not. The ids
    // are still looked up below in either case.
    if (group.size() == 1 && group[0] == 1024) {
      faults.Add(table, id, "{} holds the shielded zombie alone in a group", field);
    }
    for (const int monster : group) {
      // Without allowNone a 0 is looked up like any other id.
      if (monster == 0 && allowNone) continue;
      const MosterBaseAttribute* row = monsters.Find(monster);
      // The existence test comes first because Find gives null for an unknown id, and the kind can
      // be read only from a real row.
      if (!row) {
        faults.Add(table, id, "{} names monster {}, which does not exist", field, monster);
      } else if (row->Type != kind) {
        faults.Add(table, id, "{} names monster {}, which is not of Type {}", field, monster,
                   ToInt(kind));
      }
    }
  }
}

// Puts each entry into a group of its own so that CheckGroups can do the lookup. As a result
// monster 1024 is reported wherever it stands in a weighted list, even beside others. An empty
// list is a fault here, while CheckGroups alone would pass over it.
void CheckWeighted(Faults& faults, std::string_view table, int id, std::string_view field,
                   const std::vector<WeightedMonster>& list, MonsterType kind) {
  std::vector<std::vector<int>> groups;
  for (const WeightedMonster& entry : list) groups.push_back({entry._monster_id});
  if (groups.empty()) faults.Add(table, id, "{} is empty", field);
  CheckGroups(faults, table, id, field, groups, kind, false);
}

}  // namespace

void CheckMonsters(Faults& faults) {
  const auto& monsters = ReadMonsterTable::Instance().AllMonsterDataDic;
  const auto& skills = ReadBossSkillTable::Instance().AllBossSkillDataDic;
  const auto& libraries = ReadItemLibraryData::Instance().ItemLibraryList;
  if (!monsters.contains(ReadMonsterTable::kFallbackId)) {
    faults.AddTable(kMonsters, "there is no monster {}, which stands in for a missing id",
                    ReadMonsterTable::kFallbackId);
  }
  for (const MosterBaseAttribute& monster : monsters) {
    // Held as a number because a row can carry a value outside the enum; the rules below compare
    // with 1, 2 and 3 directly.
    const int type = ToInt(monster.Type);
    if (type < 1 || type > 3) faults.Add(kMonsters, monster.ID, "Type {} is not 1-3", type);
    if (monster.HP <= 0) faults.Add(kMonsters, monster.ID, "HP must be above 0");
    for (const MonsterDrop& drop : monster._reward_list) {
      if (!libraries.contains(drop._drop_id)) {
        faults.Add(kMonsters, monster.ID, "Reward names item library {}, which does not exist",
                   drop._drop_id);
      }
    }
    // Type 1 is exempt. For the others equal ranges pass, while an attack range of 5 with a hit
    // range of 4 is reported.
    if (type != 1 && monster.Attack_Range > monster.Hit_Range) {
      faults.Add(kMonsters, monster.ID, "Attack_Range {} is beyond Hit_Range {}",
                 monster.Attack_Range, monster.Hit_Range);
    }
    // An elite's list holds the monsters it calls in; a boss's, its skill rows.
    for (const int id : monster.AllowLoadSkillID) {
      // The row's type decides which table its ids are looked up in. For a row that is neither
      // type 2 nor type 3 the ids are not checked at all.
      if (type == 2 && !monsters.contains(id)) {
        faults.Add(kMonsters, monster.ID, "Skill_ID names monster {}, which does not exist", id);
      } else if (type == 3 && !skills.contains(id)) {
        faults.Add(kMonsters, monster.ID, "Skill_ID names skill row {}, which does not exist", id);
      }
    }
    if (type == 3 && monster.AllowLoadSkillID.size() > 3) {
      faults.Add(kMonsters, monster.ID, "a boss has at most 3 skills");
    }
  }
  // Applies only if row 1024 exists; its absence is no fault here.
  if (const auto* shielded = monsters.Find(1024); shielded && shielded->Key != 1024) {
    faults.Add(kMonsters, 1024, "the shielded zombie's Key must be 1024");
  }
  for (const BossSkillAttribute& skill : skills) {
    if (skill.Attack_Dis <= 0) faults.Add("monster_skill", skill.ID, "Attack_Dis must be above 0");
    // The upper end is included and the lower is not: 1 passes, 0 and 1.5 are reported.
    if (skill.HP_Pro <= 0 || skill.HP_Pro > 1) {
      faults.Add("monster_skill", skill.ID, "HP_Pro {} is not in (0, 1]", skill.HP_Pro);
    }
  }
}

void CheckStages(Faults& faults) {
  const auto& stages = ReadStageStaticData::Instance().StageDataList;
  for (const StageStaticStruct& stage : stages) {
    const int play = ToInt(stage.Play_Type);
    if (play != 1 && play != 2 && !IsSurvivalType(play)) {
      faults.Add(kStages, stage.ID, "Play_Type {} is not 1, 2 or 101-128", play);
    }
    if (!IsPlayScene(ToInt(stage.Play_Scene))) {
      faults.Add(kStages, stage.ID, "Play_Scene {} is no battle scene", ToInt(stage.Play_Scene));
    }
    if (!IsDegrees(stage.Degrees)) {
      faults.Add(kStages, stage.ID, "Degrees {} is not 0, 90, 180 or 270", stage.Degrees);
    }
    if (!IsBrightness(stage.Brightness)) {
      faults.Add(kStages, stage.ID, "Brightness {} is not 10-13, 20-23 or 30-33", stage.Brightness);
    }
    if (stage._position.size() != 2) faults.Add(kStages, stage.ID, "Position needs x|y");
    // A Next of 0 names no stage, so it is not looked up.
    if (stage.Next != 0 && !stages.contains(stage.Next)) {
      faults.Add(kStages, stage.ID, "Next names stage {}, which does not exist", stage.Next);
    }
    if (stage.Difficulty_Number <= 0) faults.Add(kStages, stage.ID, "Difficulty_Number is 0");
    if (stage.HP_Multiple <= 0 || stage.Attack_Multiple <= 0) {
      faults.Add(kStages, stage.ID, "HP_Multiple and Attack_Multiple must be above 0");
    }
    if (stage.Choice_Number < 0 || stage.Choice_Number > 5) {
      faults.Add(kStages, stage.ID, "Choice_Number {} is not 0-5", stage.Choice_Number);
    }
    // The wave and monster rules below do not apply to survival stages, whose waves
    // CheckSurvivalAndCavern examines in their own table. A row with an unknown Play_Type goes on
    // and is tested like an ordinary stage.
    if (IsSurvivalType(play)) continue;
    // Spare groups are allowed: three waves with four groups pass, three waves with two do not.
    if (stage._time_list.empty() || stage._monster_list.size() < stage._time_list.size()) {
      faults.Add(kStages, stage.ID, "every wave of Time needs a group in Monster_Type");
    }
    for (const std::vector<int>& group : stage._monster_list) {
      if (std::ranges::find(group, 0) != group.end()) {
        faults.Add(kStages, stage.ID, "Monster_Type holds 0");
      }
    }
    CheckGroups(faults, kStages, stage.ID, "Monster_Type", stage._monster_list, MonsterType::Normal,
                false);
    CheckGroups(faults, kStages, stage.ID, "Elite_Type", stage._elite_list, MonsterType::Elite,
                true);
    CheckGroups(faults, kStages, stage.ID, "BOSS_Type", stage._boss_list, MonsterType::Boss, true);
    // The tests run from left to right, so the first group and its first id are read only when
    // they exist. A leading 0, which CheckGroups accepts as no monster, is a fault once BOSS_Point
    // is above 0.
    if (stage.BOSS_Point > 0 &&
        (stage._boss_list.empty() || stage._boss_list[0].empty() || stage._boss_list[0][0] == 0)) {
      faults.Add(kStages, stage.ID, "a boss stage needs a boss in its first BOSS_Type group");
    }
    if (play == 2) {
      // The lists are paired by address, which avoids copying five vectors for each stage and
      // gives every pair the same type, as the braced list requires.
      for (const auto& [name, list] : {std::pair{"Normal_Point", &stage._normal_point_list},
                                       std::pair{"Move_Point", &stage._move_point_list},
                                       std::pair{"Jump_Point", &stage._jump_point_list},
                                       std::pair{"LandingPoint", &stage._landing_point_list},
                                       std::pair{"RewardPoint", &stage._reward_point_list}}) {
        // all_of is true for an empty list, so one test catches both a missing list and one
        // without a usable point: {} and {0, 0} are reported, {0, 3} passes.
        if (std::ranges::all_of(*list, [](int point) { return point < 1; })) {
          faults.Add(kStages, stage.ID, "an escape's {} needs a point, counted from 1", name);
        }
      }
    }
  }
  // Stages the game names by id.
  for (const int id : {1001, 1002, 1106, 1201, 10001, 10002, 10011, 11331, 20094}) {
    if (!stages.contains(id)) faults.AddTable(kStages, "stage {} is missing", id);
  }
  // If the stage is absent, the loop above has already reported it. Only the waves' _normal_number
  // counts towards the sum: waves of 60 and 40 give 100 and are reported, 60 and 41 just pass.
  if (const StageStaticStruct* first = stages.Find(1106)) {
    int zombies = 0;
    for (const StageTime& wave : first->_time_list) zombies += wave._normal_number;
    if (zombies < 101) {
      faults.Add(kStages, 1106, "the first airdrop needs 101 zombies, the waves hold {}", zombies);
    }
  }
}

void CheckChapters(Faults& faults) {
  const auto& stages = ReadStageStaticData::Instance().StageDataList;
  const auto& chapters = ReadChapterData::Instance().ChapterDataList;
  std::set<int> survivalTypes;
  // Gathers stage ids over all chapters, both to find repeats and to find, at the end, stages that
  // no chapter lists.
  std::set<int> placed;
  for (const ChapterStruct& chapter : chapters) {
    if (chapter.type != 0 && chapter.type != 1) faults.Add(kChapters, chapter.ID, "type is 0 or 1");
    if (std::ranges::find(chapter._stage_list, chapter.Pass_Stage) == chapter._stage_list.end()) {
      faults.Add(kChapters, chapter.ID, "Pass_Stage {} is not in Stage_List", chapter.Pass_Stage);
    }
    for (const RewardData& reward : chapter._reward_list) {
      if (reward._type != 1) faults.Add(kChapters, chapter.ID, "rewards are experience, kind 1");
    }
    if (chapter._reward_list.empty() || chapter._reward_list.size() > 3) {
      faults.Add(kChapters, chapter.ID, "a chapter has 1-3 rewards");
    }
    // Open the map as players would, passing every stage that opens neighbours, and see that
    // every stage's point is reached.
    std::set<Point> open;
    std::vector<const StageStaticStruct*> rows;
    for (const int id : chapter._stage_list) {
      const StageStaticStruct* stage = stages.Find(id);
      if (!stage) {
        faults.Add(kChapters, chapter.ID, "Stage_List names stage {}, which does not exist", id);
        continue;
      }
      // insert reports false for an id seen before, whether in an earlier chapter or earlier in
      // this same list.
      if (!placed.insert(id).second) {
        faults.Add(kChapters, chapter.ID, "stage {} is in two chapters", id);
      }
      if (IsSurvivalType(ToInt(stage->Play_Type))) survivalTypes.insert(ToInt(stage->Play_Type));
      // Only rows with both coordinates go on, since the map walk reads elements 0 and 1
      // unchecked. CheckStages reports the others.
      if (stage->_position.size() == 2) rows.push_back(stage);
    }
    if (rows.empty()) continue;
    // The first listed stage that has a usable position is open from the start; every other point
    // has to be reached from it.
    open.insert({rows[0]->_position[0], rows[0]->_position[1]});
    // Repeats until a pass adds no point, because the list order need not follow the map. With
    // stages at (0, 0), (0, 4) and (0, 2), the first pass opens (0, 4) only after its row has been
    // visited, so a second pass is needed to open what lies around it. It ends because only the
    // neighbours of a finite list can be added.
    for (bool grew = true; grew;) {
      grew = false;
      for (const StageStaticStruct* stage : rows) {
        const Point at{stage->_position[0], stage->_position[1]};
        const int play = ToInt(stage->Play_Type);
        // A stage with a Next, or of a type other than 1 and 2, opens nothing around it, though it
        // must itself be reachable.
        if (!open.contains(at) || stage->Next != 0 || (play != 1 && play != 2)) continue;
        // The insert runs for all six points even when grew is already true; joining the two with
        // || would skip inserts after the first new point.
        for (const Point next : NeighboursOf(at)) grew |= open.insert(next).second;
      }
    }
    for (const StageStaticStruct* stage : rows) {
      if (!open.contains({stage->_position[0], stage->_position[1]})) {
        faults.Add(kChapters, chapter.ID, "stage {} at {}|{} cannot be reached on the map",
                   stage->ID, stage->_position[0], stage->_position[1]);
      }
    }
  }
  if (!chapters.empty() && chapters.begin()->ID != 1001) {
    faults.AddTable(kChapters, "the first chapter must be 1001");
  }
  // The null test has to come first, so that a missing chapter 1014 is reported rather than read.
  if (const ChapterStruct* last = chapters.Find(1014); !last || last->Pass_Stage != 11331) {
    faults.AddTable(kChapters, "chapter 1014 must end with stage 11331, which opens hard mode");
  }
  for (int type = 101; type <= 128; ++type) {
    if (!survivalTypes.contains(type)) {
      faults.AddTable(kChapters, "no chapter holds the survival tile of Play_Type {}", type);
    }
  }
  // Has to follow the chapter loop, as placed is complete only then.
  for (const StageStaticStruct& stage : stages) {
    if (!placed.contains(stage.ID)) faults.Add(kStages, stage.ID, "no chapter lists the stage");
  }
}

void CheckSurvivalAndCavern(Faults& faults) {
  const auto& survival = ReadSurviveStageData::Instance();
  for (int chapter = 1; chapter <= 28; ++chapter) {
    for (int level = 1; level <= 30; ++level) {
      // A row with ID 0 is how the lookup's result is recognised as no match.
      if (survival.GetDataByLevel(chapter, level).ID == 0) {
        faults.AddTable("SurviveStageData", "no row covers chapter {} level {}", chapter, level);
        // Stops at a chapter's first gap, so a wholly absent chapter gives one line instead of 30.
        break;
      }
    }
  }
  for (const SurviveStageStruct& row : survival.StageDataList) {
    constexpr std::string_view kTable = "SurviveStageData";
    if (row._survive_time.empty()) faults.Add(kTable, row.ID, "Time needs a wave");
    for (const SurviveTime& wave : row._survive_time) {
      if (wave._down_number < 1) faults.Add(kTable, row.ID, "every wave's second number is >= 1");
    }
    if (!IsDegrees(row.Degrees)) faults.Add(kTable, row.ID, "Degrees {} is wrong", row.Degrees);
    // The battle loads the scene of the chapter's level-1 row.
    if (!IsPlayScene(row.Type)) faults.Add(kTable, row.ID, "Type {} is no battle scene", row.Type);
    CheckWeighted(faults, kTable, row.ID, "Monster_Type", row._monster_list, MonsterType::Normal);
    CheckWeighted(faults, kTable, row.ID, "Elite_Type", row._elite_list, MonsterType::Elite);
    CheckWeighted(faults, kTable, row.ID, "BOSS_Type", row._boss_list, MonsterType::Boss);
  }
  const auto& cavern = ReadCavernStageData::Instance();
  for (int difficulty = 1; difficulty <= 60; ++difficulty) {
    for (int level = 1; level <= 5; ++level) {
      // Here each gap is reported, up to 300 lines for 60 difficulties of 5 levels.
      if (cavern.GetDataByLevel(difficulty, level).ID == 0) {
        faults.AddTable("CavernStageData", "difficulty {} level {} is missing", difficulty, level);
      }
    }
  }
  // A run takes its kinds from the first level's row alone: any class that a later level counts
  // must be listed there.
  for (int difficulty = 1; difficulty <= 60; ++difficulty) {
    const CavernStageStruct& first = cavern.GetDataByLevel(difficulty, 1);
    // A difficulty without a first level is skipped, since there are no kinds to compare with and
    // the loop above has reported the gap.
    for (int level = 1; level <= 5 && first.ID != 0; ++level) {
      const CavernStageStruct& row = cavern.GetDataByLevel(difficulty, level);
      if (row._time_list.empty()) {
        faults.Add("CavernStageData", row.ID, "Time needs a level's counts");
        continue;
      }
      const StageTime& counts = row._time_list.front();
      // True when a class is counted but has no kind with a nonzero id. A count of 5 with an empty
      // list, or with only id 0, is missing; a count of 0 never is.
      const auto missing = [&](int count, const std::vector<CavernMonster>& kinds) {
        return count > 0 && std::none_of(kinds.begin(), kinds.end(), [](const CavernMonster& kind) {
                 return kind._monster_id != 0;
               });
      };
      if (missing(counts._normal_number, first._monster_list) ||
          missing(counts._elite_number, first._elite_list) ||
          missing(counts._boss_number, first._boss_list)) {
        faults.Add("CavernStageData", row.ID,
                   "counts a class that level 1 of difficulty {} lists no kind of", difficulty);
      }
    }
  }
  // This row lies outside the 60 by 5 grid walked above, so it needs a lookup of its own.
  if (cavern.GetDataByLevel(2020, 666).ID == 0) {
    faults.AddTable("CavernStageData", "the endless row (difficulty 2020, level 666) is missing");
  }
  // Goes over the rows themselves rather than the grid, so the endless row is held to the same
  // rules. Each row must fill all three monster lists, later levels included, because
  // CheckWeighted reports an empty one.
  for (const CavernStageStruct& row : cavern.StageDataList) {
    constexpr std::string_view kTable = "CavernStageData";
    if (!IsPlayScene(row.Type)) faults.Add(kTable, row.ID, "Type {} is no battle scene", row.Type);
    if (row.Attack_Multiple <= 0 || row.Hp_Multiple <= 0) {
      faults.Add(kTable, row.ID, "the multipliers must be above 0");
    }
    CheckWeighted(faults, kTable, row.ID, "Monster_Type", row._monster_list, MonsterType::Normal);
    CheckWeighted(faults, kTable, row.ID, "Elite_Type", row._elite_list, MonsterType::Elite);
    CheckWeighted(faults, kTable, row.ID, "BOSS_Type", row._boss_list, MonsterType::Boss);
  }
}

}  // namespace muster::table_rules
