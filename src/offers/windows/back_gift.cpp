/*
 * Holds goods that still have to be handed over in a comma-separated preference and pays them when
 * the popup closes. ShowThisLayer() turns product numbers into gift ids and adds them to that
 * list, Show() draws whatever the list holds, and CloseLayer() empties it and grants the packs.
 * The preference is the only list of what is owed, so it has to be written before Show() runs. The
 * VIP product takes another way, through its own preference.
 */
#include "offers/windows/back_gift.h"

#include <fmt/format.h>

#include "core/tables/gift_table.h"
#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/data/storage.h"
#include "engine/ui/graphics/text.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/daily/vip_controlor.h"
#include "menu/shop/gift_package.h"
#include "offers/ad_gift_data_manager.h"
#include "sdk/network_check.h"
#include "sdk/screens/system_message.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(BackGift);

namespace {

constexpr int kLateVipMessage = 9;

struct ProductGift {
  int firstProduct;
  int lastProduct;
  int firstGift;
};

/// Product numbers and the gift packs that restore them; a range maps one to one.
constexpr ProductGift kProductGifts[] = {
    {1, 6, 10001},  {9, 13, 1},     {14, 14, 1001}, {15, 15, 2001},  {16, 16, 3001}, {17, 17, 1002},
    {18, 18, 2002}, {19, 19, 3002}, {21, 21, 4001}, {22, 22, 20001}, {23, 23, 5001},
};

}  // namespace

void BackGift::Fields(FieldList& field) {
  RewardListPopup::Fields(field);
  field("des_text", des_text);
}

// The offset within a range carries over to the gift: product 10 lies one past 9 and gives gift 2,
// product 4 gives 10004. Numbers in no range, such as 7 or the VIP product 20, give 0.
int BackGift::GiftOfProduct(int product) {
  for (const ProductGift& range : kProductGifts)
    if (product >= range.firstProduct && product <= range.lastProduct)
      return range.firstGift + product - range.firstProduct;
  return 0;
}

bool BackGift::GetVipBack() {
  // A preference that is missing or not a number counts as no waiting pack.
  const std::optional<int> id = ParseInt(preferences::GetString(kVipKey));
  return id && *id == kVipProduct;
}

void BackGift::SetVipBack(int id) { preferences::SetString(kVipKey, std::to_string(id)); }

std::vector<int> BackGift::PendingGifts() {
  std::vector<int> gifts;
  // Entries that are not positive numbers are skipped. An id may stand in the list several times,
  // once for each time it is to be paid.
  for (const std::string& item : Split(preferences::GetString(kPendingKey), ','))
    if (const std::optional<int> id = ParseInt(item); id && *id > 0) gifts.push_back(*id);
  return gifts;
}

void BackGift::SetPendingGifts(const std::vector<int>& gifts) {
  // An empty list removes the key, so nothing is left to reopen the popup at the next start.
  if (gifts.empty()) return preferences::Remove(kPendingKey);
  preferences::SetString(kPendingKey, fmt::format("{}", fmt::join(gifts, ",")));
}

// Goods that a restart interrupted before they were received come back at once.
void BackGift::Start() {
  if (!PendingGifts().empty()) Show();
  if (const Ref<SdkFuc> facade = SdkFuc::Find())
    facade->products_restored.Add(
        this, [this](const std::vector<int>& products) { ShowThisLayer(products, false, 0); });
}

void BackGift::ShowThisLayer(const std::vector<int>& products, bool isExchangeGift,
                             int doubleReward) {
  // Starts from the packs already waiting, so a second delivery before the button is pressed adds
  // to the first instead of replacing it.
  std::vector<int> gifts = PendingGifts();
  const int times = doubleReward == 1 ? 2 : 1;
  bool vip = false;
  for (const int product : products) {
    if (product == kVipProduct) {
      vip = true;
      continue;
    }
    const int gift = GiftOfProduct(product);
    if (gift == 0 || !ReadGiftPackage::Instance().GetStructByID(gift)) continue;
    // Doubling is stored as a repeated id: product 9 with doubleReward 1 adds "1,1". It therefore
    // survives a restart without a flag of its own.
    for (int n = 0; n < times; ++n) gifts.push_back(gift);
  }
  // Handled before the check for an empty list, since a delivery may consist of the VIP pack
  // alone.
  if (vip) {
    SetVipBack(kVipProduct);
    if (const Ref<VipControlor> window = VipControlor::Find()) window->SetInformButtonData();
    if (const Ref<ChangeTimePop> message = ChangeTimePop::Find())
      message->OpenLayer_New(kLateVipMessage);
  }
  if (gifts.empty()) return;
  isExchangeGift_ = isExchangeGift;
  // Show() and CloseLayer() both read the preference, not this local list.
  SetPendingGifts(gifts);
  Show();
}

void BackGift::Show() {
  std::vector<RewardItemView> items;
  for (const int gift : PendingGifts()) {
    const GiftDataStruct* pack = ReadGiftPackage::Instance().GetStructByID(gift);
    if (!pack) continue;
    for (size_t i = 0; i < pack->GiftList.size(); ++i) {
      const auto [type, amount] = pack->GiftList[i];
      // The chest list may be shorter than the gift list; entries beyond its end get id 0.
      items.push_back(ViewOfGift(type, amount, i < pack->chestID.size() ? pack->chestID[i] : 0));
    }
  }
  Fill(UiText(isExchangeGift_ ? "ExchangeGiftTitle" : "BackGiftTitle"), items);
  if (button_text) button_text->SetText(UiText("Get"));
  if (des_text) des_text->SetText(UiText(isExchangeGift_ ? "ExchangeGiftDes" : "BackGiftDes"));
  // When the popup is open already, only its contents are refreshed.
  if (!is_open()) OpenLayer();
}

// The packs leave the waiting list before they are paid, so that a second tap or a restart in
// between never pays them twice.
void BackGift::CloseLayer() {
  // Closing is what pays, so a call while the popup is closed must not reach the waiting list.
  if (!is_open()) return;
  const std::vector<int> gifts = PendingGifts();
  SetPendingGifts({});
  for (const int gift : gifts) {
    // This pack changes the ad store's state, so it does not go through GrantContents like the
    // others.
    if (gift == kNoAdsGift)
      ReceiveNoAdsPack();
    else if (const GiftDataStruct* pack = ReadGiftPackage::Instance().GetStructByID(gift))
      GiftPackage::GrantContents(*pack);
  }
  RewardListPopup::CloseLayer();
  // The cloud copy is sent after the grants, so it holds the goods as well as the emptied list.
  if (!gifts.empty()) NetworkCheck::PushCloudSave();
}

// The no-ads pack is the pack itself and that day's gift, taken at hand-over.
void BackGift::ReceiveNoAdsPack() {
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  if (!adGift) return;
  adGift->SetIsBuyAdGift(true);
  adGift->OpenLayerTime = DateTime::Now();
  adGift->GetRewardDayGift(true);
  if (const Ref<NoAdDayGift> popup = NoAdDayGift::Find()) popup->SetaDataMainButton();
}

}  // namespace muster
