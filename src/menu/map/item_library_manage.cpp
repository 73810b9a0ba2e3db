/*
 * Draws rewards in two weighted steps, first a library of the wanted kind and then an item from
 * it. Shovel draws differ from the rest: a library's weight grows with each draw that misses it, a
 * daily gift offer may replace the item, and the result is granted and counted here. The library
 * is drawn first, then the gift is tried, then the item is drawn and granted. Misses and the gift
 * flag live in the saved record.
 */
#include "menu/map/item_library_manage.h"

#include "core/tables/loot_tables.h"
#include "engine/math/random.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "offers/shovel_gift_manager.h"
#include "profile/player_data_manage.h"
#include "profile/save_time.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "shop/chest_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ItemLibraryManage);

namespace {

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kChest = 4;
constexpr int kMedals = 5;

}  // namespace

void lItemLibrarySave::Fields(FieldList& field) {
  field("_shovel_library", _shovel_library)("_shovel_eq_number", _shovel_eq_number)(
      "_shovel_Gift_time", _shovel_Gift_time)("_is_shovel_Gift", _is_shovel_Gift);
}

// The gift flag starts unset, so a new player can get the gift at once, and the time set to now
// makes the next re-arming wait for another calendar day.
lItemLibrarySave ItemLibraryManage::NewRecord() const {
  lItemLibrarySave record;
  record._shovel_Gift_time = SaveTimeText(DateTime::Now());
  return record;
}

int ItemLibraryManage::PickAt(const std::vector<int>& weights, int roll) {
  // A weight equal to the roll still takes it: the first entry wins one roll more than its
  // weight, and an entry of weight 0 wins the roll 0.
  for (size_t place = 0; place < weights.size(); ++place) {
    if (weights[place] >= roll) return static_cast<int>(place);
    roll -= weights[place];
  }
  return -1;
}

int ItemLibraryManage::Pick(const std::vector<int>& weights) {
  int sum = 0;
  for (const int weight : weights) sum += weight;
  // With weights 3 and 5 the roll runs from 0 to 7: 0 to 3 take the first entry, while 4 to 7 drop
  // by 3 to 1 to 4 and take the second.
  return PickAt(weights, RandomInt(0, sum));
}

RewardData ItemLibraryManage::GetItemIDByID(int _library_id) const {
  const ItemLibraryStruct& row = ReadItemLibraryData::Instance().GetDataByID(_library_id);
  std::vector<int> weights;
  // Weights keep the order of _items_list, so the place that Pick returns indexes the list
  // directly.
  for (const ItemLibrData& item : row._items_list) weights.push_back(item._weight);
  const int taken = Pick(weights);
  if (taken < 0) return {};
  const ItemLibrData& item = row._items_list[static_cast<size_t>(taken)];
  return {item._type, item._number};
}

int ItemLibraryManage::GetItemLibraryIDByType(ItemLibraryType _type) {
  const bool shovel = _type == ItemLibraryType::Shovel;
  std::vector<int> ids;
  std::vector<int> weights;
  for (const auto& row : ReadItemLibraryData::Instance().ItemLibraryList) {
    if (row.Type != _type) continue;
    int weight = row.Weight;
    if (shovel) {
      const auto [misses, added] = _save_data._shovel_library.try_emplace(row.ID, 0);
      // A library seen for the first time is entered with no misses and keeps its plain weight.
      // Later, a Weight of 10 with an ADD of 2 and 3 misses draws with 16.
      if (!added) weight += misses->second * row.ADD;
    }
    ids.push_back(row.ID);
    weights.push_back(weight);
  }
  const int taken = Pick(weights);
  if (taken < 0) return 0;
  const int id = ids[static_cast<size_t>(taken)];
  if (shovel) {
    // Every library in the record ages by one draw except the one taken, which starts again from
    // 0. The save keeps the raised odds over a restart.
    for (auto& [library, misses] : _save_data._shovel_library) {
      misses = library == id ? 0 : misses + 1;
    }
    SaveData(false);
  }
  return id;
}

RewardData ItemLibraryManage::GetItemIDByType(ItemLibraryType _type) {
  // The library is drawn before the gift is tried, so a shovel that ends in the gift still moves
  // the miss counts.
  const int library = GetItemLibraryIDByType(_type);
  if (_type == ItemLibraryType::Shovel) {
    if (const std::optional<RewardData> gift = TryShovelGift()) return *gift;
  }
  const RewardData found = GetItemIDByID(library);
  if (_type != ItemLibraryType::Shovel) return found;
  return GrantShovelFind(found);
}

std::optional<RewardData> ItemLibraryManage::TryShovelGift() {
  constexpr size_t kStagesForGift = 4;
  constexpr float kGiftChance = 0.6f;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // A set flag means that the day's gift is already given. The chance is rolled last, so no random
  // number is used up while another condition fails; the gift needs at least five past stages.
  if (_save_data._is_shovel_Gift || !profile ||
      profile->_save_data._past_stage_list.size() <= kStagesForGift ||
      RandomFloat(0, 1) >= kGiftChance) {
    return std::nullopt;
  }
  const Ref<ShovolGiftManager> offers = ShovolGiftManager::Find();
  const int offer = offers ? offers->AddShovolGift() : 0;
  // No offer opened: the shovel is not spent on a gift that does not exist, but digs as any.
  if (offer == 0) return std::nullopt;
  _save_data._is_shovel_Gift = true;
  SaveData(false);
  // A gift returns before GrantShovelFind is reached, so the used shovel has to be counted here as
  // well.
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find()) {
    tasks->CompleteTask(TaskType::Use_Pick_Number, 1, 0, true);
  }
  if (const Ref<AchievementManager> achievements = AchievementManager::Find()) {
    achievements->CompleteAchievementByType(AchievementType::Used_shovel, 1, 0, true);
  }
  return RewardData{kShovelGift, offer};
}

RewardData ItemLibraryManage::GrantShovelFind(RewardData found) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  const auto count = [&](TaskType kind) {
    if (tasks) tasks->CompleteTask(kind, 1, 0, true);
  };
  count(TaskType::Use_Pick_Number);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find()) {
    achievements->CompleteAchievementByType(AchievementType::Used_shovel, 1, 0, true);
  }
  // Far enough on the map, a shovel finds the cavern challenge instead of its item.
  constexpr size_t kStagesForCavern = 15;
  const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find();
  if (cavern && !cavern->IsChallengeStage() &&
      profile._save_data._past_stage_list.size() >= kStagesForCavern) {
    // Only the type is replaced: _number still holds the drawn item's number, and the early return
    // means that item is not granted.
    found._type = kCavernOpened;
    cavern->OpenCavernStage();
    return found;
  }
  switch (found._type) {
    case kGold:
      profile.ChangeGold(found._number, false, true);
      count(TaskType::Excavation_Gold);
      break;
    case kDiamond:
      profile.ChangeDiamond(found._number, false, true);
      count(TaskType::Excavation_Diamond);
      break;
    case kChest:
      if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
        chests->AddChestByID(found._number);
        count(TaskType::Excavation_Chest);
        // An equipment chest counts twice, as a chest and as equipment; both counts need the chest
        // store to be present.
        if (chests->IsEqChest(found._number)) {
          ++_save_data._shovel_eq_number;
          count(TaskType::Excavation_Role_Eq);
        }
      }
      break;
    case kMedals:
      profile.ChangeMilitaryExploits(found._number, true);
      break;
    default:
      break;
  }
  return found;
}

void ItemLibraryManage::UpdateByDay() {
  const DateTime now = DateTime::Now();
  // Calendar days are compared, not hours, so 23:50 to 00:10 re-arms the gift. A clock set back
  // gives no positive difference and changes nothing.
  if (now.CalendarDaysSince(ReadSaveTime(_save_data._shovel_Gift_time)) > 0) {
    _save_data._shovel_Gift_time = SaveTimeText(now);
    _save_data._is_shovel_Gift = false;
  }
  SaveData(false);
}

}  // namespace muster
