/*
 * Stores the no-ads purchase and pays its daily gift: GetRewardDayGift writes the claim's time,
 * and IsShowDayGift compares that time with today's date.
 */
#include "offers/ad_gift_data_manager.h"

#include "profile/player_data_manage.h"
#include "profile/save_time.h"

namespace muster {

REGISTER_COMPONENT(AdGiftDataManager);

namespace {

/// Whole dates: the same day of the month in another month is another day.
bool IsToday(const DateTime& time) { return time.date() == DateTime::Now().date(); }

}  // namespace

void AdGiftSaveData::Fields(FieldList& field) {
  field("isBuyAdGift", isBuyAdGift)("isRecive", isRecive)("lastTime", lastTime);
}

void AdGiftDataManager::SetIsBuyAdGift(bool bought) {
  _save_data.isBuyAdGift = bought;
  SaveData(false);
}

bool AdGiftDataManager::IsShowDayGift() const {
  if (!_save_data.isBuyAdGift) return false;
  // An older date makes the gift wait whatever isRecive says, so the flag needs no daily reset.
  return !TakenToday() || !_save_data.isRecive;
}

bool AdGiftDataManager::TakenToday() const {
  return !_save_data.lastTime.empty() && IsToday(ReadSaveTime(_save_data.lastTime));
}

void AdGiftDataManager::GetRewardDayGift(bool isBack) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  profile.ChangeGold(kGiftGold, false, true);
  profile.ChangeDiamond(kGiftDiamonds, false, true);
  profile.ChangeShovel(kGiftShovels, false, true);
  // OpenLayerTime must be set before the call. An ordinary claim opened at 23:59 and paid at 00:01
  // keeps the old date, so the new day's gift still waits.
  _save_data.lastTime = SaveTimeText(OpenLayerTime);
  _save_data.isRecive = IsToday(OpenLayerTime) || isBack;
  SaveData(false);
}

}  // namespace muster
