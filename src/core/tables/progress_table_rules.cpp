/*
 * Cross-checks the loaded role, loot, progress and guard tables against each other and against the
 * ranges that the game's rules rest on. The four checks are independent: each fetches its tables
 * through their services and adds every broken rule to the caller's Faults, then carries on, so
 * one run can report many faults. The first three share the role limits below. Inside a check, a
 * first pass often gathers ids or kinds into a set, and a later one looks for what is absent from
 * it.
 */
#include <map>
#include <set>
#include <tuple>

#include "core/tables/table_rule_checks.h"
#include "core/tables/tables.h"
#include "engine/time/clock.h"

namespace muster::table_rules {
namespace {

/// The last rank of each role kind, by kind.
constexpr int kLastRank[] = {0, 4, 4, 3, 2, 4, 3, 3, 3, 2, 1, 2, 3, 3};
// Kinds run from 1 to this number and index kLastRank directly, so a further kind also needs a
// further entry there; entry 0 only fills the place before kind 1.
constexpr int kRoleKinds = 13;
// Levels start again at 1 in each rank. CheckProgress multiplies by this number too, to find a
// role's highest step.
constexpr int kRoleLevels = 50;
constexpr int kSkillLevels = 20;

}  // namespace

// Works in two passes: the first asks whether every kind has all its ranks, levels and skill
// levels, the second checks the values of each row. Gaps are reported against the table because
// there is no row to name.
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
    // Only level 1 of the next rank is probed. For kind 4, whose last rank is 2, a row for rank 3
    // level 1 shows that the table and kLastRank disagree.
    if (steps.contains({kind, kLastRank[kind] + 1, 1})) {
      faults.AddTable(kTable, "kind {} goes beyond rank {}", kind, kLastRank[kind]);
    }
    const auto& skills = ReadRoleSkillData::Instance();
    for (int level = 1; level <= kSkillLevels; ++level) {
      // GetDataByType answers a row with the id -1 when it finds nothing, so the id tells a miss
      // from a real row.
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
      // Leaving the row here keeps an unknown kind from indexing kLastRank out of its bounds
      // below.
      continue;
    }
    const bool last = row.Level == kRoleLevels;
    // 1 is an ordinary level, 2 the top level of a rank that has another above it, 3 the very end.
    // For kind 4, rank 1 level 50 needs 2, rank 2 level 50 needs 3, and rank 2 level 49 needs 1.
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
    // One matching row of kind 1 is enough, so the flag gathers over the whole table and is judged
    // after the loop.
    gunnerStarts |= kind == 1 && row.Unlook_Type == 0 && row.Unlook_Level == 0;
  }
  if (!gunnerStarts) faults.AddTable(kTable, "the machine gunner must be a starting role");
}

// Checks the chain from airdrops to chests to the things that chests hold, and the item libraries
// that refer to chests as well. The fixed ids and types listed here must be present whatever the
// other rows say.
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
    // The first number of a chest airdrop is the chest's id. The test for an empty list must come
    // first, or the index would read past its end.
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
    // Made anew for each chest: two chests may share an item, but one chest may not list it twice.
    std::set<int> seen;
    for (const ChestReward& item : chest._reward_list) {
      if (item._weight <= 0) faults.Add("chestData", chest.ID, "weights must be above 0");
      // The chest's type decides how an item's id is read: as equipment for ROLE_EQ, and as a role
      // kind for every other type.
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
      // Only items of type 4 carry a chest id in `_number`; the numbers of other types are not
      // looked up.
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

// Checks gift packs first, then tasks and achievements, then the user level track. The order
// matters only where a set is filled before it is searched, as with the roles that packs give and
// the levels at which roles unlock.
void CheckProgress(Faults& faults) {
  const auto& gifts = ReadGiftPackage::Instance();
  for (const int id : {1, 2, 3, 4, 5, 1001, 1002, 2001, 2002, 3001, 3002, 4001}) {
    if (gifts.GetStaticDataByID(id).ID != id) faults.AddTable("GiftData", "pack {} is missing", id);
  }
  for (const GiftStrct& gift : gifts.giftStaticStruct) {
    // Each pack may hold a reward kind once, even if the two items would have different ids.
    std::set<int> kinds;
    for (const rewardStruct& item : gift.RewardList) {
      if (!kinds.insert(item.type).second) {
        faults.Add("GiftData", gift.ID, "reward kind {} is in the pack twice", item.type);
      }
    }
  }
  // A hidden hero is never drawn from a chest before it is owned: some pack must give it.
  std::set<int> packedRoles;
  for (const GiftStrct& gift : gifts.giftStaticStruct) {
    for (const rewardStruct& item : gift.RewardList) {
      if (item.type == ToInt(GiftType::Role)) packedRoles.insert(item.id);
    }
  }
  // A role has many rows, and a single one with Unlook_Type 1 marks its kind as hidden; the set
  // then reports each kind once.
  std::set<int> hiddenRoles;
  for (const RolesStruct& row : ReadRolesData::Instance().RolesDataList) {
    if (row.Unlook_Type == 1) hiddenRoles.insert(ToInt(row.Type));
  }
  for (const int kind : hiddenRoles) {
    if (!packedRoles.contains(kind)) {
      faults.AddTable("GiftData", "hidden role {} is given by no pack", kind);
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
    // The range test guards the index into kLastRank in the next branch. There, kind 10 has last
    // rank 1 and so ends at step (1 + 1) x 50 = 100: a Number of 100 passes and 101 is a fault.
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
    // Roles with Unlook_Level 0 stay out, since they are there from the start and need no grant.
    // Where rows of one kind differ, the last row's level stands.
    if (row.Unlook_Type == 0 && row.Unlook_Level > 0)
      unlockLevels[ToInt(row.Type)] = row.Unlook_Level;
  }
  // Filled while the track is read and compared afterwards, so the check runs both ways: a grant
  // at the wrong level is caught in the loop, a grant that never comes after it.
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
        // A role without an unlock level, such as a hidden one, may be granted at any level.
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
  // Counts distinct levels, so repeated rows do not help to reach 50.
  if (levels.size() < 50) faults.AddTable("userData", "the levels must reach 50 at least");
  for (const auto& [kind, level] : unlockLevels) {
    if (!grantedKinds.contains(kind)) {
      faults.AddTable("userData", "role {} unlocks at level {}, whose track does not grant it",
                      kind, level);
    }
  }
}

// Checks the guard mode's base settings, strength options, military ranks and item drops. Init is
// called before any of them is read.
void CheckGuard(Faults& faults) {
  auto& guard = ReadDefenseRelateData::Instance();
  guard.Init();
  const DefenseBaseProp& base = guard.defenseBaseProp;
  // An ID of 0 is taken to mean that no row has this level id.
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
  // These starting values let the first rank have Layers 0 but ask for an ID of at least 1.
  int lastId = 0, lastLayers = -1;
  for (const MilitaryRankData& rank : guard.militaryRankDataClass.MilitaryRankData) {
    if (rank.ID <= lastId || rank.Layers <= lastLayers) {
      faults.Add("MilitaryRankData", rank.ID, "ids and Layers must rise");
    }
    if (rank.listRewardWeek.empty()) faults.Add("MilitaryRankData", rank.ID, "no weekly reward");
    // Stored even after a fault, so each row is compared with the one right before it. With the
    // ids 5, 3, 4 only the 3 is reported.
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

}  // namespace muster::table_rules
