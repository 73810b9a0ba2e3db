#include "core/tables/table_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/tables/tables.h"
#include "engine/time/clock.h"

namespace muster {
namespace {

class Faults {
 public:
  template <class... Args>
  void Add(std::string_view table, int id, fmt::format_string<Args...> format, Args&&... args) {
    lines_.push_back(fmt::format("Json/{} row {}: {}", table, id,
                                 fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
  void AddTable(std::string_view table, fmt::format_string<Args...> format, Args&&... args) {
    lines_.push_back(
        fmt::format("Json/{}: {}", table, fmt::format(format, std::forward<Args>(args)...)));
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

constexpr std::string_view kStages = "stageData";
constexpr std::string_view kChapters = "ChapterData";
constexpr std::string_view kMonsters = "monster";

bool IsPlayScene(int value) {
  return (value >= 11 && value <= 14) || (value >= 21 && value <= 24) ||
         (value >= 31 && value <= 34) || (value >= 101 && value <= 103);
}

bool IsSurvivalType(int type) { return type >= 101 && type <= 128; }

bool IsDegrees(int degrees) {
  return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
}

/// Tens the time of day (1-3), units the weather (0-3).
bool IsBrightness(int code) { return code / 10 >= 1 && code / 10 <= 3 && code % 10 <= 3; }

/// The last rank of each role kind, by kind.
constexpr int kLastRank[] = {0, 4, 4, 3, 2, 4, 3, 3, 3, 2, 1, 2, 3, 3};
constexpr int kRoleKinds = 13;
constexpr int kRoleLevels = 50;
constexpr int kSkillLevels = 20;

struct Point {
  int x, y;
  auto operator<=>(const Point&) const = default;
};

/// The six points that a passed stage opens on the staggered map grid.
std::vector<Point> NeighboursOf(Point p) {
  if (p.y % 2 != 0) {
    return {{p.x, p.y + 1}, {p.x, p.y - 1},     {p.x, p.y - 2},
            {p.x, p.y + 2}, {p.x - 1, p.y - 1}, {p.x - 1, p.y + 1}};
  }
  return {{p.x + 1, p.y + 1}, {p.x, p.y + 2}, {p.x, p.y + 1},
          {p.x + 1, p.y - 1}, {p.x, p.y - 2}, {p.x, p.y - 1}};
}

void CheckMonsters(Faults& faults) {
  const auto& monsters = ReadMonsterTable::Instance().AllMonsterDataDic;
  const auto& skills = ReadBossSkillTable::Instance().AllBossSkillDataDic;
  const auto& libraries = ReadItemLibraryData::Instance().ItemLibraryList;
  if (!monsters.contains(ReadMonsterTable::kFallbackId)) {
    faults.AddTable(kMonsters, "there is no monster {}, which stands in for a missing id",
                    ReadMonsterTable::kFallbackId);
  }
  for (const MosterBaseAttribute& monster : monsters) {
    const int type = ToInt(monster.Type);
    if (type < 1 || type > 3) faults.Add(kMonsters, monster.ID, "Type {} is not 1-3", type);
    if (monster.HP <= 0) faults.Add(kMonsters, monster.ID, "HP must be above 0");
    for (const MonsterDrop& drop : monster._reward_list) {
      if (!libraries.contains(drop._drop_id)) {
        faults.Add(kMonsters, monster.ID, "Reward names item library {}, which does not exist",
                   drop._drop_id);
      }
    }
    if (type != 1 && monster.Attack_Range > monster.Hit_Range) {
      faults.Add(kMonsters, monster.ID, "Attack_Range {} is beyond Hit_Range {}",
                 monster.Attack_Range, monster.Hit_Range);
    }
    // An elite's list holds the monsters it calls in; a boss's, its skill rows.
    for (const int id : monster.AllowLoadSkillID) {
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
  if (const auto* shielded = monsters.Find(1024); shielded && shielded->Key != 1024) {
    faults.Add(kMonsters, 1024, "the shielded zombie's Key must be 1024");
  }
  for (const BossSkillAttribute& skill : skills) {
    if (skill.Attack_Dis <= 0) faults.Add("monster_skill", skill.ID, "Attack_Dis must be above 0");
    if (skill.HP_Pro <= 0 || skill.HP_Pro > 1) {
      faults.Add("monster_skill", skill.ID, "HP_Pro {} is not in (0, 1]", skill.HP_Pro);
    }
  }
}

/// Each group's ids must be monsters of the kind; `allowNone` lets "0" stand for no monster.
void CheckGroups(Faults& faults, std::string_view table, int id, std::string_view field,
                 const std::vector<std::vector<int>>& groups, MonsterType kind, bool allowNone) {
  const auto& monsters = ReadMonsterTable::Instance().AllMonsterDataDic;
  for (const std::vector<int>& group : groups) {
    if (group.size() == 1 && group[0] == 1024) {
      faults.Add(table, id, "{} holds the shielded zombie alone in a group", field);
    }
    for (const int monster : group) {
      if (monster == 0 && allowNone) continue;
      const MosterBaseAttribute* row = monsters.Find(monster);
      if (!row) {
        faults.Add(table, id, "{} names monster {}, which does not exist", field, monster);
      } else if (row->Type != kind) {
        faults.Add(table, id, "{} names monster {}, which is not of Type {}", field, monster,
                   ToInt(kind));
      }
    }
  }
}

void CheckWeighted(Faults& faults, std::string_view table, int id, std::string_view field,
                   const std::vector<WeightedMonster>& list, MonsterType kind) {
  std::vector<std::vector<int>> groups;
  for (const WeightedMonster& entry : list) groups.push_back({entry._monster_id});
  if (groups.empty()) faults.Add(table, id, "{} is empty", field);
  CheckGroups(faults, table, id, field, groups, kind, false);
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
    if (IsSurvivalType(play)) continue;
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
    if (stage.BOSS_Point > 0 &&
        (stage._boss_list.empty() || stage._boss_list[0].empty() || stage._boss_list[0][0] == 0)) {
      faults.Add(kStages, stage.ID, "a boss stage needs a boss in its first BOSS_Type group");
    }
    if (play == 2) {
      for (const auto& [name, list] : {std::pair{"Normal_Point", &stage._normal_point_list},
                                       std::pair{"Move_Point", &stage._move_point_list},
                                       std::pair{"Jump_Point", &stage._jump_point_list},
                                       std::pair{"LandingPoint", &stage._landing_point_list},
                                       std::pair{"RewardPoint", &stage._reward_point_list}}) {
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
      if (!placed.insert(id).second) {
        faults.Add(kChapters, chapter.ID, "stage {} is in two chapters", id);
      }
      if (IsSurvivalType(ToInt(stage->Play_Type))) survivalTypes.insert(ToInt(stage->Play_Type));
      if (stage->_position.size() == 2) rows.push_back(stage);
    }
    if (rows.empty()) continue;
    open.insert({rows[0]->_position[0], rows[0]->_position[1]});
    for (bool grew = true; grew;) {
      grew = false;
      for (const StageStaticStruct* stage : rows) {
        const Point at{stage->_position[0], stage->_position[1]};
        const int play = ToInt(stage->Play_Type);
        if (!open.contains(at) || stage->Next != 0 || (play != 1 && play != 2)) continue;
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
  if (const ChapterStruct* last = chapters.Find(1014); !last || last->Pass_Stage != 11331) {
    faults.AddTable(kChapters, "chapter 1014 must end with stage 11331, which opens hard mode");
  }
  for (int type = 101; type <= 128; ++type) {
    if (!survivalTypes.contains(type)) {
      faults.AddTable(kChapters, "no chapter holds the survival tile of Play_Type {}", type);
    }
  }
  for (const StageStaticStruct& stage : stages) {
    if (!placed.contains(stage.ID)) faults.Add(kStages, stage.ID, "no chapter lists the stage");
  }
}

void CheckSurvivalAndCavern(Faults& faults) {
  const auto& survival = ReadSurviveStageData::Instance();
  for (int chapter = 1; chapter <= 28; ++chapter) {
    for (int level = 1; level <= 30; ++level) {
      if (survival.GetDataByLevel(chapter, level).ID == 0) {
        faults.AddTable("SurviveStageData", "no row covers chapter {} level {}", chapter, level);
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
      if (cavern.GetDataByLevel(difficulty, level).ID == 0) {
        faults.AddTable("CavernStageData", "difficulty {} level {} is missing", difficulty, level);
      }
    }
  }
  // A run takes its kinds from the first level's row alone: any class that a later level counts
  // must be listed there.
  for (int difficulty = 1; difficulty <= 60; ++difficulty) {
    const CavernStageStruct& first = cavern.GetDataByLevel(difficulty, 1);
    for (int level = 1; level <= 5 && first.ID != 0; ++level) {
      const CavernStageStruct& row = cavern.GetDataByLevel(difficulty, level);
      if (row._time_list.empty()) {
        faults.Add("CavernStageData", row.ID, "Time needs a level's counts");
        continue;
      }
      const StageTime& counts = row._time_list.front();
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
  if (cavern.GetDataByLevel(2020, 666).ID == 0) {
    faults.AddTable("CavernStageData", "the endless row (difficulty 2020, level 666) is missing");
  }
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

void CheckRoles(Faults& faults) {
  constexpr std::string_view kTable = "role";
  const auto& roles = ReadRolesData::Instance();
  const auto& equipment = ReadRoleEqData::Instance().RoleEqDataList;
  std::set<std::tuple<int, int, int>> steps;
  for (const RolesStruct& row : roles.RolesDataList)
    steps.emplace(ToInt(row.Type), row.Rank, row.Level);
  for (int kind = 1; kind <= kRoleKinds; ++kind) {
    const auto type = static_cast<RoleType>(kind);
    for (int rank = 0; rank <= kLastRank[kind]; ++rank) {
      for (int level = 1; level <= kRoleLevels; ++level) {
        if (!steps.contains({kind, rank, level})) {
          faults.AddTable(kTable, "kind {} has no row for rank {} level {}", kind, rank, level);
        }
      }
    }
    if (steps.contains({kind, kLastRank[kind] + 1, 1})) {
      faults.AddTable(kTable, "kind {} goes beyond rank {}", kind, kLastRank[kind]);
    }
    const auto& skills = ReadRoleSkillData::Instance();
    for (int level = 1; level <= kSkillLevels; ++level) {
      if (skills.GetDataByType(type, level).ID == -1) {
        faults.AddTable("role_skill", "kind {} has no skill level {}", kind, level);
      }
    }
  }
  bool gunnerStarts = false;
  for (const RolesStruct& row : roles.RolesDataList) {
    const int kind = ToInt(row.Type);
    if (kind < 1 || kind > kRoleKinds) {
      faults.Add(kTable, row.ID, "Type {} is no role kind", kind);
      continue;
    }
    const bool last = row.Level == kRoleLevels;
    const int state = last ? (row.Rank < kLastRank[kind] ? 2 : 3) : 1;
    if (ToInt(row.LevelState) != state) {
      faults.Add(kTable, row.ID, "LevelState must be {} at rank {} level {}", state, row.Rank,
                 row.Level);
    }
    if (row.Attack_Rate <= 0) faults.Add(kTable, row.ID, "Attack_Rate must be above 0");
    if (row.Shot < 1 || row.Penetrated < 1) {
      faults.Add(kTable, row.ID, "Shot and Penetrated must be 1 or more");
    }
    // Combat power raises the blast to a power of its excess over 1.5.
    if ((kind == 4 || kind == 6 || kind == 10 || kind == 13) && row.Boom <= 1.5) {
      faults.Add(kTable, row.ID, "Boom must be above 1.5 for kind {}", kind);
    }
    if (kind == 5 && row.Shot_Angle <= 0) faults.Add(kTable, row.ID, "Shot_Angle must be above 0");
    if (row.Weapon_Level < 1 || row.Weapon_Level > 10) {
      faults.Add(kTable, row.ID, "Weapon_Level {} is not 1-10", row.Weapon_Level);
    }
    for (const int id : row._common_eq_list) {
      if (!equipment.contains(id)) faults.Add(kTable, row.ID, "Common_Eq {} does not exist", id);
    }
    if (!equipment.contains(row.Skill_Eq)) {
      faults.Add(kTable, row.ID, "Skill_Eq {} does not exist", row.Skill_Eq);
    }
    gunnerStarts |= kind == 1 && row.Unlook_Type == 0 && row.Unlook_Level == 0;
  }
  if (!gunnerStarts) faults.AddTable(kTable, "the machine gunner must be a starting role");
}

void CheckLoot(Faults& faults) {
  const auto& airdrops = ReadAirdropData::Instance().AirdropDataList;
  const auto& chests = ReadChestData::Instance().ChestDataList;
  const auto& libraries = ReadItemLibraryData::Instance().ItemLibraryList;
  const auto& equipment = ReadRoleEqData::Instance().RoleEqDataList;
  for (const int id : {1001, 4001}) {
    if (!airdrops.contains(id)) faults.AddTable("AirdropData", "airdrop {} is missing", id);
  }
  std::set<int> scenes, kinds;
  for (const AirdropStruct& drop : airdrops) {
    scenes.insert(ToInt(drop.Type));
    kinds.insert(ToInt(drop.Open_Type));
    if (drop.Open_Type == AirdropType::Chest &&
        (drop._number_list.empty() || !chests.contains(drop._number_list[0]))) {
      faults.Add("AirdropData", drop.ID, "the chest it holds does not exist");
    }
  }
  for (const int scene : {1, 2, 3}) {
    if (!scenes.contains(scene))
      faults.AddTable("AirdropData", "no row drops in battles {}", scene);
  }
  for (const int kind : {8, 9, 10, 11}) {
    if (!kinds.contains(kind)) faults.AddTable("AirdropData", "no row of Open_Type {}", kind);
  }
  if (!chests.contains(1001)) faults.AddTable("chestData", "chest 1001 is missing");
  for (const ChestStruct& chest : chests) {
    if (chest.UP_ID != 0 && !chests.contains(chest.UP_ID)) {
      faults.Add("chestData", chest.ID, "UP_ID {} does not exist", chest.UP_ID);
    }
    // Opening charges the time left on a chest, and the chest screen shows no timer but on card
    // chests, whose countdown has no room for days.
    if (chest.Type != ChestType::CHEST_PIECE && chest.Time != 0) {
      faults.Add("chestData", chest.ID, "only card chests have a Time");
    }
    if (chest.Type == ChestType::CHEST_PIECE && (chest.Time < 0 || chest.Time >= kSecondsPerDay)) {
      faults.Add("chestData", chest.ID, "a card chest's Time must be under a day");
    }
    if (chest.Type == ChestType::CHEST_PIECE && chest.min_number < 1) {
      faults.Add("chestData", chest.ID, "a card chest gives at least one fragment");
    }
    std::set<int> seen;
    for (const ChestReward& item : chest._reward_list) {
      if (item._weight <= 0) faults.Add("chestData", chest.ID, "weights must be above 0");
      if (chest.Type == ChestType::ROLE_EQ) {
        if (!equipment.contains(item._id)) {
          faults.Add("chestData", chest.ID, "equipment {} does not exist", item._id);
        }
      } else if (item._id < 1 || item._id > kRoleKinds) {
        faults.Add("chestData", chest.ID, "{} is no role kind", item._id);
      }
      if (!seen.insert(item._id).second) {
        faults.Add("chestData", chest.ID, "{} is listed twice", item._id);
      }
    }
  }
  std::set<int> libraryTypes;
  for (const ItemLibraryStruct& library : libraries) {
    libraryTypes.insert(ToInt(library.Type));
    for (const ItemLibrData& item : library._items_list) {
      if (item._type == 4 && !chests.contains(item._number)) {
        faults.Add("itemLibrary", library.ID, "chest {} does not exist", item._number);
      }
      if (item._weight <= 0) faults.Add("itemLibrary", library.ID, "weights must be above 0");
    }
  }
  for (int type = 1; type <= 6; ++type) {
    if (!libraryTypes.contains(type)) faults.AddTable("itemLibrary", "no library of Type {}", type);
  }
}

void CheckProgress(Faults& faults) {
  const auto& gifts = ReadGiftPackage::Instance();
  for (const int id : {1, 2, 3, 4, 5, 1001, 1002, 2001, 2002, 3001, 3002, 4001}) {
    if (gifts.GetStaticDataByID(id).ID != id) faults.AddTable("GiftData", "pack {} is missing", id);
  }
  for (const GiftStrct& gift : gifts.giftStaticStruct) {
    std::set<int> kinds;
    for (const rewardStruct& item : gift.RewardList) {
      if (!kinds.insert(item.type).second) {
        faults.Add("GiftData", gift.ID, "reward kind {} is in the pack twice", item.type);
      }
    }
  }
  const auto& tasks = ReadTaskData::Instance().TaskDataList;
  // Kills are reported per hero, never with target 0, so such a task must name its hero.
  for (const TaskStaticStruct& task : tasks) {
    if (task.Type == TaskType::Role_Kill_Monster &&
        (task.TaskTarget < 1 || task.TaskTarget > kRoleKinds)) {
      faults.Add("taskData", task.ID, "TaskTarget {} is no role kind", task.TaskTarget);
    }
  }
  // A hero's step is rank x 50 + level, so a line asking beyond the last rank never ends.
  for (const AchievementStruct& line : ReadAchievementData::Instance().AchievementDataList) {
    if (line.Type != AchievementType::Role_level) continue;
    if (line.Target < 1 || line.Target > kRoleKinds) {
      faults.Add("AchievementData", line.ID, "Target {} is no role kind", line.Target);
    } else if (line.Number > (kLastRank[line.Target] + 1) * kRoleLevels) {
      faults.Add("AchievementData", line.ID, "kind {} never reaches step {}", line.Target,
                 line.Number);
    }
  }
  for (const TaskLibraryStruct& library : ReadTaskLibraryData::Instance().TaskDataList) {
    for (const TaskWeight& task : library._task_list) {
      if (!tasks.contains(task._task_id)) {
        faults.Add("taskLibrary", library.ID, "task {} does not exist", task._task_id);
      }
    }
  }
  const auto& users = ReadUserData::Instance().UserDataList;
  // The level track is how a player gets the heroes that unlock by level: each must come at the
  // level that the roster says it unlocks at.
  std::map<int, int> unlockLevels;
  for (const RolesStruct& row : ReadRolesData::Instance().RolesDataList) {
    if (row.Unlook_Type == 0 && row.Unlook_Level > 0)
      unlockLevels[ToInt(row.Type)] = row.Unlook_Level;
  }
  std::set<int> grantedKinds;
  std::set<int> levels;
  for (const UserStruct& user : users) {
    // The level loop spends experience row by row; a row that needs none never ends it.
    if (user.Exp <= 0) faults.Add("userData", user.ID, "Exp must be above 0");
    if (!levels.insert(user.Level).second) {
      faults.Add("userData", user.ID, "level {} is there twice", user.Level);
    }
    for (const UserRewardData& reward : user._reward_list) {
      if (reward._data._type == 5 && (reward._data._number < 1 || reward._data._number > 13)) {
        faults.Add("userData", user.ID, "{} is no role kind", reward._data._number);
      } else if (reward._data._type == 5) {
        const int kind = reward._data._number;
        grantedKinds.insert(kind);
        const auto unlock = unlockLevels.find(kind);
        if (unlock != unlockLevels.end() && unlock->second != user.Level) {
          faults.Add("userData", user.ID, "role {} unlocks at level {}, not at {}", kind,
                     unlock->second, user.Level);
        }
      }
      if (reward._data._type == 4 &&
          !ReadChestData::Instance().ChestDataList.contains(reward._data._number)) {
        faults.Add("userData", user.ID, "chest {} does not exist", reward._data._number);
      }
    }
  }
  if (levels.size() < 50) faults.AddTable("userData", "the levels must reach 50 at least");
  for (const auto& [kind, level] : unlockLevels) {
    if (!grantedKinds.contains(kind)) {
      faults.AddTable("userData", "role {} unlocks at level {}, whose track does not grant it",
                      kind, level);
    }
  }
}

void CheckGuard(Faults& faults) {
  auto& guard = ReadDefenseRelateData::Instance();
  guard.Init();
  const DefenseBaseProp& base = guard.defenseBaseProp;
  if (ReadCavernStageData::Instance().GetDataByLevelId(base.InitDifficulty).ID == 0) {
    faults.AddTable("DefenseBaseProp", "InitDifficulty {} is no cavern row", base.InitDifficulty);
  }
  if (base.LayersSave <= 0 || base.TimesUIStrengthShow <= 0 || base.LayerScrollAdShow <= 0 ||
      base.LayerScrollNoAdShow <= 0) {
    faults.AddTable("DefenseBaseProp", "the layer intervals must be above 0");
  }
  if (base.listUnLockRole.empty()) faults.AddTable("DefenseBaseProp", "ArrayUnLockRole is empty");
  std::set<int> strengths;
  for (const DefenseStrengthData& option : guard.defenseStrengthDataClass.DefenseStrengthData) {
    strengths.insert(option.ID);
  }
  for (const int id : {100102, 100202, 100302, 100402, 100502}) {
    if (!strengths.contains(id)) faults.AddTable("DefenseStrengthData", "option {} is missing", id);
  }
  int lastId = 0, lastLayers = -1;
  for (const MilitaryRankData& rank : guard.militaryRankDataClass.MilitaryRankData) {
    if (rank.ID <= lastId || rank.Layers <= lastLayers) {
      faults.Add("MilitaryRankData", rank.ID, "ids and Layers must rise");
    }
    if (rank.listRewardWeek.empty()) faults.Add("MilitaryRankData", rank.ID, "no weekly reward");
    lastId = rank.ID;
    lastLayers = rank.Layers;
  }
  std::set<int> drops;
  for (const NumberOfDrop& drop : guard.numberOfDropClass.NumberOfDrop) {
    drops.insert(drop.DropType);
    if (drop.listTotalScoreAndTimes.empty()) {
      faults.AddTable("NumberOfDrop", "item {} has no IncreaseTime", drop.DropType);
    }
  }
  for (int type = 1; type <= 4; ++type) {
    if (!drops.contains(type)) faults.AddTable("NumberOfDrop", "item {} has no row", type);
  }
}

}  // namespace

std::vector<std::string> FindTableFaults() {
  Faults faults;
  LoadAllTables();
  CheckMonsters(faults);
  CheckStages(faults);
  CheckChapters(faults);
  CheckSurvivalAndCavern(faults);
  CheckRoles(faults);
  CheckLoot(faults);
  CheckProgress(faults);
  CheckGuard(faults);
  return faults.Take();
}

}  // namespace muster
