#include "offers/ad_gift_data_manager.h"

#include "profile/player_data_manage.h"
#include "profile/save_time.h"

namespace muster {

REGISTER_COMPONENT(AdGiftDataManager);

void AdGiftSaveData::Fields(FieldList& field) {
  field("isBuyAdGift", isBuyAdGift)("isRecive", isRecive)("lastTime", lastTime);
}

void AdGiftDataManager::SetIsBuyAdGift(bool bought) {
  _save_data.isBuyAdGift = bought;
  SaveData(false);
}

bool AdGiftDataManager::IsShowDayGift() const {
  if (!_save_data.isBuyAdGift) return false;
  if (_save_data.lastTime.empty()) return true;
  return ReadSaveTime(_save_data.lastTime).day() != DateTime::Now().day() || !_save_data.isRecive;
}

void AdGiftDataManager::GetRewardDayGift(bool isBack) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  profile.ChangeGold(kGiftGold, false, true);
  profile.ChangeDiamond(kGiftDiamonds, false, true);
  profile.ChangeShovel(kGiftShovels, false, true);
  _save_data.lastTime = SaveTimeText(OpenLayerTime);
  _save_data.isRecive = OpenLayerTime.day() == DateTime::Now().day() || isBack;
  SaveData(false);
}

}  // namespace muster
