/*
 * Keeps the progress of the survival chapters and what their quick clears pay. SaveLevel records a
 * finished battle and, when a higher block of ten is reached, has PassAward roll the pending
 * rewards through MonsterAward; GetLevelReward later pays them out and rolls the next batch. These
 * work on the chapter entries that GetDataByChapter hands out by reference, creating missing ones.
 * Rolling and creating do not save; SaveLevel and GetLevelReward do so once their changes are
 * made.
 */
#include "modes/survival/survive_stage_data_manage.h"

#include <cmath>

#include "core/tables/monster_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/math/random.h"
#include "menu/map/item_library_manage.h"
#include "profile/player_data_manage.h"
#include "shop/chest_data_manage.h"

namespace muster {

REGISTER_COMPONENT(SurviveStageDataManage);

namespace {

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kShovel = 3;
constexpr int kChest = 4;
constexpr int kMedals = 5;
constexpr int kBlock = 10;
constexpr int kChapterLevels = 30;
constexpr int kLastShortChapter = 13;
constexpr int kNormalRollsPerLevel = 7;
constexpr int kLevelsPerEliteRoll = 5;
constexpr int kLevelsPerBossRoll = 10;
constexpr float kFirstPrice = 10;
constexpr float kDropScale = 1000;

/// An empty list in the table reads as one item of zeros: that is no monster.
std::vector<int> IdsOf(const std::vector<SurviveMonster>& monsters) {
  std::vector<int> ids;
  for (const SurviveMonster& monster : monsters) {
    if (monster._monster_id != 0) ids.push_back(monster._monster_id);
  }
  return ids;
}

}  // namespace

void ChapterSave::Fields(FieldList& field) {
  field("_save_level", _save_level)("_max_level", _max_level)("_diamond_time", _diamond_time)(
      "_level_reward", _level_reward)("_play_time", _play_time);
}

void SurviveSave::Fields(FieldList& field) { field("_data", _data)("_update_day", _update_day); }

ChapterSave& SurviveStageDataManage::GetDataByChapter(int chapter) {
  // References into a std::map stay valid when other entries are added, so PassAward can hold one
  // while MonsterAward calls this again. A new entry starts at block 0, not at the struct's
  // default of 1.
  const auto [entry, added] = _save_data._data.try_emplace(chapter);
  if (added) entry->second._save_level = 0;
  return entry->second;
}

// Raises the same counter as AddDiamondNumber but leaves the saving to a later call.
void SurviveStageDataManage::StartPlay(int chapter) { ++GetDataByChapter(chapter)._diamond_time; }

void SurviveStageDataManage::AddDiamondNumber(int chapter) {
  ++GetDataByChapter(chapter)._diamond_time;
  SaveData(false);
}

float SurviveStageDataManage::GetDiamondNumber(int chapter) {
  const int played = GetDataByChapter(chapter)._diamond_time;
  if (played < 1) return 0;
  // With three battles counted this is 10 * 2^2 = 40. Zero is handled above, as the power would
  // give 5.
  return kFirstPrice * std::pow(2.0f, static_cast<float>(played - 1));
}

void SurviveStageDataManage::UpdateByDay() {
  const int day = PlayerDataManage::DayNumberNow();
  // A clock set back gives a difference below 1, so nothing is reset until the saved day has
  // passed.
  if (day - _save_data._update_day < 1) return;
  _save_data._update_day = day;
  for (auto& [chapter, entry] : _save_data._data) {
    entry._diamond_time = 0;
    entry._play_time = 1;
  }
  SaveData(false);
}

void SurviveStageDataManage::SaveLevel(int chapter, int level) {
  ChapterSave& entry = GetDataByChapter(chapter);
  const int done = level - 1;
  // Must precede PassAward, which takes its number of rolls from _max_level.
  if (done >= entry._max_level) entry._max_level = done;
  const int block = done / kBlock * kBlock;
  if (block < entry._save_level) return;
  // Only a higher block rolls new rewards: level 11 means 10 completed and block 10, while a later
  // level 14 stays in block 10 and just saves the progress.
  if (block > entry._save_level) PassAward(chapter, block);
  entry._save_level = block;
  SaveData(false);
}

void SurviveStageDataManage::PassAward(int chapter, int level) {
  ChapterSave& entry = GetDataByChapter(chapter);
  entry._level_reward.clear();
  const SurviveStageStruct& row = ReadSurviveStageData::Instance().GetDataByLevel(chapter, level);
  // The level chooses the monsters, the best level the number of rolls: 14 gives 98 normal, 2
  // elite and 1 boss roll.
  const int m = entry._max_level;
  for (int roll = 0; roll < kNormalRollsPerLevel * m; ++roll) {
    MonsterAward(IdsOf(row._monster_list), chapter);
  }
  if (m >= kLevelsPerEliteRoll) {
    for (int roll = 0; roll < m / kLevelsPerEliteRoll; ++roll) {
      MonsterAward(IdsOf(row._elite_list), chapter);
    }
  }
  if (m >= kLevelsPerBossRoll) {
    for (int roll = 0; roll < m / kLevelsPerBossRoll; ++roll) {
      MonsterAward(IdsOf(row._boss_list), chapter);
    }
  }
}

void SurviveStageDataManage::MonsterAward(const std::vector<int>& monsterIds, int chapter) {
  // A level without monsters of that rank has nothing to roll.
  if (monsterIds.empty()) return;
  const int id = monsterIds[RandomInt(0, static_cast<int>(monsterIds.size()))];
  const Ref<ItemLibraryManage> library = ItemLibraryManage::Find();
  for (const MonsterDrop& drop : ReadMonsterTable::Instance().GetDataByID(id)._reward_list) {
    // Drop weights count in thousandths, so 250 passes about a quarter of the time. Each drop is
    // rolled on its own, so one monster may give several items or none.
    if (RandomFloat(0, 1) > static_cast<float>(drop._drop_weight) / kDropScale) continue;
    if (library)
      GetDataByChapter(chapter)._level_reward.push_back(library->GetItemIDByID(drop._drop_id));
  }
}

std::vector<RewardData> SurviveStageDataManage::GetLevelRewardData(int chapter) {
  std::vector<RewardData> merged;
  for (const RewardData& item : GetDataByChapter(chapter)._level_reward) {
    // For a chest _number holds its id, which GetLevelReward passes to AddChestByID, so it must
    // not be summed: gold items of 100 and 50 merge to 150, two chests to 2.
    const int count = item._type == kChest ? 1 : item._number;
    const auto same = std::find_if(merged.begin(), merged.end(),
                                   [&](const RewardData& r) { return r._type == item._type; });
    if (same == merged.end()) {
      merged.push_back({item._type, count});
    } else {
      same->_number += count;
    }
  }
  return merged;
}

void SurviveStageDataManage::GetLevelReward(int chapter) {
  ChapterSave& entry = GetDataByChapter(chapter);
  entry._play_time = std::max(entry._play_time - 1, 0);
  PlayerDataManage& profile = PlayerDataManage::Instance();
  for (const RewardData& item : entry._level_reward) {
    switch (item._type) {
      case kGold:
        profile.ChangeGold(item._number, false, false);
        break;
      case kDiamond:
        profile.ChangeDiamond(item._number, false, false);
        break;
      case kShovel:
        profile.ChangeShovel(item._number, true, false);
        break;
      case kChest:
        if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
          chests->AddChestByID(item._number);
        }
        break;
      case kMedals:
        profile.ChangeMilitaryExploits(item._number, false);
        break;
      default:
        break;
    }
  }
  // Comes after the payout, because PassAward clears the list the loop reads.
  PassAward(chapter, entry._max_level);
  profile.SaveData(false);
  SaveData(false);
}

bool SurviveStageDataManage::IsOpenQuick(int chapter) const {
  const auto entry = _save_data._data.find(chapter);
  return entry != _save_data._data.end() && entry->second._max_level >= kBlock;
}

bool SurviveStageDataManage::IsPass(int chapter) const {
  const auto entry = _save_data._data.find(chapter);
  if (entry == _save_data._data.end()) return false;
  // Chapters up to 13 count as passed from level 10, later ones from level 30.
  const int needed = chapter <= kLastShortChapter ? kBlock - 1 : kChapterLevels - 1;
  return entry->second._max_level > needed;
}

int SurviveStageDataManage::GetPassLevel() const {
  int sum = 0;
  for (const auto& [chapter, entry] : _save_data._data) {
    // A best of 1 stands for no level and is left out: bests of 30, 14 and 1 add up to 44.
    if (entry._max_level > 1) sum += entry._max_level;
  }
  return sum;
}

int SurviveStageDataManage::GetStartLevel(int chapter) {
  const int best = GetDataByChapter(chapter)._max_level;
  if (best >= kChapterLevels) return 1;
  // Best 14 gives 14 - 4 + 1 = 11, and best 10 also gives 11, the same first level as
  // SurviveMonsterManage::BlockAfter.
  return best - best % kBlock + 1;
}

}  // namespace muster
