/*
 * Runs the seven-step sign-in cycle and pays its rewards. `signTime` is both the number of claims
 * made and the index of the next reward, so a missed day delays the cycle without losing a step.
 * `DayIsSign` has to be asked before `Sign`: it tells whether today is taken and starts a new
 * cycle after a finished one, while `Sign` does not look at the date itself.
 */
#include "shop/seven_day_sign_manager.h"

#include "profile/player_data_manage.h"
#include "profile/save_time.h"
#include "shop/chest_data_manage.h"

namespace muster {

REGISTER_COMPONENT(SevenDaySignManager);

namespace {

constexpr int64_t kDayOneGold = 10000;
constexpr int64_t kDayTwoDiamonds = 50;
constexpr int64_t kDayThreeExperience = 600;
constexpr int kDayFourChest = 3031;
constexpr int64_t kDayFiveShovels = 5;
constexpr int kDaySixChest = 4003;
constexpr int64_t kDaySevenGuides = 5;

void AddChest(int id) {
  if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) chests->AddChestByID(id);
}

}  // namespace

void SevenDaySignSaveData::Fields(FieldList& field) {
  field("lastSignTime", lastSignTime)("signDic", signDic)("signTime", signTime);
}

SevenDaySignSaveData SevenDaySignManager::NewRecord() const {
  SevenDaySignSaveData record;
  for (int day = 1; day <= kDays; ++day) record.signDic[day] = false;
  return record;
}

void SevenDaySignManager::Init() { SaveData(true); }

bool SevenDaySignManager::DayIsSign() {
  if (_save_data.lastSignTime.empty()) return false;
  // The whole date counts: the same day and month a year later is another day. An unreadable
  // time counts as empty, the earliest day there is: not today.
  if (ReadSaveTime(_save_data.lastSignTime).date() == DateTime::Now().date()) return true;
  // Reached only when the last claim was on another day, so a finished cycle keeps its seven marks
  // until the day of the seventh claim is over.
  if (_save_data.signTime >= kDays) Init();
  return false;
}

void SevenDaySignManager::Sign() {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // The cases count from zero: case 3 pays day four.
  switch (_save_data.signTime) {
    case 0:
      profile.ChangeGold(kDayOneGold, false, true);
      break;
    case 1:
      profile.ChangeDiamond(kDayTwoDiamonds, false, true);
      break;
    case 2:
      profile.ChangeUserExp(kDayThreeExperience, false);
      break;
    case 3:
      AddChest(kDayFourChest);
      break;
    case 4:
      profile.ChangeShovel(kDayFiveShovels, true, true);
      break;
    case 5:
      AddChest(kDaySixChest);
      break;
    case 6:
      profile.ChangeTacticalGuide(kDaySevenGuides, true);
      break;
    default:
      break;
  }
  _save_data.lastSignTime = SaveTimeText(DateTime::Now());
  ++_save_data.signTime;
  // Uses the count just raised, because the map's days start at 1: the first claim takes
  // `signTime` from 0 to 1 and marks day 1.
  _save_data.signDic[_save_data.signTime] = true;
  SaveData(false);
}

}  // namespace muster
