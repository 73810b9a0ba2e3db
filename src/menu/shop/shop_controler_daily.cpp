// The shop's four free daily gifts: each waits out its time, which a watched video cuts short.

#include "menu/shop/shop_controler.h"

#include <string>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "menu/shop/daily_unit.h"
#include "menu/shop/shop_rules.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"
#include "shop/shop_data_manage.h"

namespace muster {

namespace {

constexpr int kLastGift = ShopDataManage::kGifts - 1;
constexpr float kRefreshSeconds = 1;
constexpr float kAdMinutes = 30;
constexpr std::string_view kAdSlot = "Daily Gift";

}  // namespace

// The count of claimed gifts doubles as the index of the current cell, since gifts are taken in
// order. Once it passes kLastGift no cell is current, and the video button hides.
void ShopControler::SetDailyData() {
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store) return;
  const int claimed = store->_day_gift._receive_number;
  if (ADButton) {
    const bool ready = claimed <= kLastGift && claimed < static_cast<int>(dailyUnitList.size()) &&
                       dailyUnitList[claimed] && dailyUnitList[claimed]->is_payerAnim;
    ADButton->object().SetActive(!SdkFuc::IsChannel() && claimed <= kLastGift && !ready);
  }
  const std::vector<RewardData>& gifts = store->_day_gift._reward_list;
  // The loop stops at the shorter of the two lists, so spare cells keep their look and spare gifts
  // go unseen.
  for (size_t i = 0; i < dailyUnitList.size() && i < gifts.size(); ++i)
    if (dailyUnitList[i]) dailyUnitList[i]->SetData(gifts[i], static_cast<int>(i));
}

// Only the current cell's clock is refreshed here; the other looks change through SetDailyData.
// The store is looked up anew on each pass, so a pass without one changes nothing.
Routine ShopControler::RefrushLayer() {
  while (true) {
    if (const Ref<ShopDataManage> store = ShopDataManage::Find()) {
      if (dailyDes)
        dailyDes->SetText(
            UiText("DailyGiftsDes") +
            ToolControler::TextColor(
                "E1D77C", shop_rules::HoursAndMinutes(store->GetDayBySurplus()), dailyDes));
      const int current = store->_day_gift._receive_number;
      if (current <= kLastGift && current < static_cast<int>(dailyUnitList.size()) &&
          dailyUnitList[current])
        dailyUnitList[current]->RefreshTime();
    }
    // The wait stands outside the store check: without it, a missing store would leave the loop
    // spinning and never yielding.
    co_await Seconds(kRefreshSeconds);
  }
}

void ShopControler::ADShow() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store || watchingAd_) return;
  // The cell is fixed at the press, so the reward goes to this one even if the claimed count moves
  // while the video runs.
  recevelNumber = store->_day_gift._receive_number;
  if (recevelNumber > kLastGift || recevelNumber >= static_cast<int>(dailyUnitList.size())) return;
  if (dailyUnitList[recevelNumber] && dailyUnitList[recevelNumber]->is_payerAnim) return;
  // Set before the video is asked for, so a second press returns early until OnAdWatched clears
  // it.
  watchingAd_ = true;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kAd);
  SdkFuc::ClickAd(std::string(kAdSlot),
                  WhileAlive([this](int code, const std::string&) { OnAdWatched(code); }));
}

void ShopControler::OnAdWatched(int code) {
  // Cleared before the result is looked at, so a failed video can be tried again.
  watchingAd_ = false;
  SdkFuc::LogEvent(std::string_view("adv_action"), {{"scene", "10"}});
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kResultOk) {
    // The notice stays until the player dismisses it.
    if (cover) cover->OpenADLoadFailed(ADLoading::kAd);
    return;
  }
  Fun_dailyUnitList();
  // The save comes after the wait is cut, so it follows any change that cut makes.
  if (const Ref<ShopDataManage> store = ShopDataManage::Find()) store->SaveData(false);
  if (cover) cover->CloseADLoading();
}

void ShopControler::Fun_dailyUnitList() {
  if (recevelNumber >= 0 && recevelNumber < static_cast<int>(dailyUnitList.size()) &&
      dailyUnitList[recevelNumber])
    dailyUnitList[recevelNumber]->Expedite(kAdMinutes);
}

}  // namespace muster
