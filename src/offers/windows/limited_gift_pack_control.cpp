#include "offers/windows/limited_gift_pack_control.h"

#include "core/ui/ui_data.h"
#include "engine/base/text.h"
#include "engine/ui/graphics/image.h"
#include "profile/player_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/screens/system_message.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(LimitedGiftPackControl);

namespace {

constexpr int kRestoredPacksMessage = 10;

}  // namespace

void LimitedGiftPackControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("flyIcon", flyIcon);
}

void LimitedGiftPackControl::Start() {
  if (const Ref<SdkFuc> facade = SdkFuc::Find())
    facade->limited_pack_orders_restored.Add(
        this, [this](const std::vector<std::string>& ids) { GetbackSignedGift(ids, {}); });
}

void LimitedGiftPackControl::GetbackSignedGift(const std::vector<std::string>& orderIds,
                                               const std::vector<std::string>& priceIds) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  for (const std::string& id : orderIds)
    if (!id.empty()) Grant(id, "");
  for (const std::string& id : priceIds)
    if (!id.empty()) Grant("", id);
  profile->Clear_now_buy_gift_data();
}

// The record goes before its rewards are paid, so that a second answer finds nothing to give.
void LimitedGiftPackControl::Grant(const std::string& orderId, const std::string& priceId) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const LimitedGiftPackData_Back* found = profile.Get_now_buy_gift_data(orderId, priceId);
  if (!found) return;
  const LimitedGiftPackData_Back pack = *found;
  profile.Remove_now_buy_gift_data(pack._orderID, priceId.empty() ? "" : pack._onceID);
  for (const UIRewardStruct& reward : pack._reward_list) {
    const int id = ParseInt(reward._reward_id).value_or(0);
    if (flyIcon)
      UIDatamManager::RewardAnimMove(*flyIcon, reward._reward_type, id, reward._reward_number,
                                     true);
    else
      UIDatamManager::GetRewardInter(reward._reward_type, id, reward._reward_number, true);
  }
  if (const Ref<ChangeTimePop> message = ChangeTimePop::Find())
    message->OpenLayer_New(kRestoredPacksMessage);
  SdkFuc::LogEvent(SdkEventName::PurchaseBack);
  NetworkCheck::PushCloudSave();
}

}  // namespace muster
