/*
 * Keeps pending gift purchases, counts spending for analytics events and carries a player's
 * purchases over a full data reset. Pending purchases live in GPurchaseOrder, with a file of its
 * own, when SdkFuc::IsChiese() is true, and in _save_data otherwise, so the methods that add,
 * find, remove or clear them branch on that first. A reset takes three steps:
 * ResetFindPurchaseData(true) writes a record, ReadResetFindPurchaseData(false) loads it into
 * ResetPlayerData_G, and GetBackResetData grants what is marked and empties the record.
 */
#include "profile/purchase_records.h"

#include <algorithm>

#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

namespace {

constexpr std::string_view kResetFile = "AchievementManagerAdjust.json";
constexpr std::string_view kOrderFile = "PurchaseOrder.json";
constexpr std::string_view kLine = "\n\r";
constexpr int kBaseScore = 100;
constexpr int kVipScore = 160;
constexpr int kNoAdsDiamonds = 50;
constexpr int kShortScoreDiamonds = 400;
// Together with kShare this makes 19 diamonds for each point of score left over.
constexpr float kDiamondsPerScore = 20;
constexpr float kShare = 0.95f;

// Ties a role to its mark in ResetPlayerData. The member pointer lets one loop set the marks
// before the reset and another read them afterwards, so a new role needs a row here and a field
// there.
struct GivenBackRole {
  RoleType type;
  float ResetPlayerData::*mark;
  std::string_view nameKey;
  // Taken off the score before the rest is turned into diamonds, since the role itself is given
  // back.
  int scoreCost;
  int extraDiamonds;
};

constexpr GivenBackRole kRoles[] = {
    {RoleType::Role_Sniper, &ResetPlayerData::Sniper, "角色3名称", 30, 150},
    {RoleType::Role_Ninja, &ResetPlayerData::Ninja, "角色11名称", 150, 0},
    {RoleType::Role_Signalman, &ResetPlayerData::Signalman, "角色10名称", 300, 1000},
};

std::string Ui(std::string_view key) { return ReadTextConfig::Instance().GetText("UI", key); }

/// Two words of a line, with a space between them where the language writes one.
std::string Joined(const std::string& first, const std::string& second) {
  const bool together = WritesWithoutSpaces(ReadTextConfig::Instance().language());
  return first + (together ? "" : " ") + second;
}

/// An amount of diamonds as the language says it: some put the number after the word, and
/// Russian must not inflect the word by the number, so each language has the whole phrase.
std::string DiamondsLine(int amount) {
  return ReplaceAll(Ui("GemsCount"), "{n}", std::to_string(amount));
}

}  // namespace

void PurchaseOrder::Fields(FieldList& field) { field("_now_buy_gift_data", _now_buy_gift_data); }

// The quoted names are the keys in the stored JSON. Renaming one breaks the match with records
// written before the change, and such a record may be waiting between the reset and the next
// start.
void ResetPlayerData::Fields(FieldList& field) {
  field("bGet", bGet)("VIP", VIP)("RemoveAD", RemoveAD)("Sniper", Sniper)("Ninja", Ninja)(
      "Signalman", Signalman)("Diamond", Diamond)("DeviceID", DeviceID);
}

// The China edition keeps its pending purchases in a file of their own, outside the cloud bundle.
void PlayerDataManage::Set_now_buy_gift_data(const LimitedGiftPackData_Back& p) {
  if (SdkFuc::IsChiese()) {
    auto& orders = GPurchaseOrder._now_buy_gift_data;
    const bool known = std::any_of(orders.begin(), orders.end(),
                                   [&](const auto& entry) { return entry._orderID == p._orderID; });
    if (known) return;
    orders.push_back(p);
    return SaveGPurchaseOrder();
  }
  // An entry with an order id is dropped if that id is already listed. One without an order id
  // replaces the entry with the same _onceID, so repeated attempts at one offer leave a single
  // pending entry.
  for (LimitedGiftPackData_Back& entry : _save_data._now_buy_gift_data) {
    if (!p._orderID.empty() && entry._orderID == p._orderID) return;
    if (p._orderID.empty() && entry._onceID == p._onceID) {
      entry = p;
      SaveData(false);
      return;
    }
  }
  _save_data._now_buy_gift_data.push_back(p);
  SaveData(false);
}

// The result points into the vector and stays valid only until the list next changes; it is null
// when nothing matches. The first branch looks at the order id alone. In the second a non-empty
// _priceID decides and _orderID is then ignored.
const LimitedGiftPackData_Back* PlayerDataManage::Get_now_buy_gift_data(
    const std::string& _orderID, const std::string& _priceID) const {
  if (SdkFuc::IsChiese()) {
    const auto& orders = GPurchaseOrder._now_buy_gift_data;
    const auto found = std::find_if(orders.begin(), orders.end(),
                                    [&](const auto& entry) { return entry._orderID == _orderID; });
    return found == orders.end() ? nullptr : &*found;
  }
  const auto& list = _save_data._now_buy_gift_data;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
    return _priceID.empty() ? entry._orderID == _orderID : entry._priceID == _priceID;
  });
  return found == list.end() ? nullptr : &*found;
}

void PlayerDataManage::Remove_now_buy_gift_data(const std::string& _gOrderID,
                                                const std::string& _onceID) {
  if (SdkFuc::IsChiese()) {
    // An empty id would match an entry stored without an order id, so it removes nothing.
    if (_gOrderID.empty()) return;
    auto& orders = GPurchaseOrder._now_buy_gift_data;
    const auto found = std::find_if(orders.begin(), orders.end(),
                                    [&](const auto& entry) { return entry._orderID == _gOrderID; });
    if (found == orders.end()) return;
    orders.erase(found);
    return SaveGPurchaseOrder();
  }
  auto& list = _save_data._now_buy_gift_data;
  // A non-empty _onceID takes precedence over the order id. Only the first match is erased, and
  // nothing is saved when there is none.
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
    return _onceID.empty() ? entry._orderID == _gOrderID : entry._onceID == _onceID;
  });
  if (found == list.end()) return;
  list.erase(found);
  SaveData(false);
}

bool PlayerDataManage::IsGet_buy_gift_data() const {
  return SdkFuc::IsChiese() && GPurchaseOrder._now_buy_gift_data.size() > 1;
}

void PlayerDataManage::UpdateFBAny(float price_in) {
  Update_FBAddPaymentInfo(price_in);
  Update_FBAddtoCart(price_in);
  Update_FBAddtoWishList(price_in);
  Update_FBSearch(price_in);
  Update_FBContentView(price_in);
  Update_FBInitiatedCheckout(price_in);
  Update_FBTutorialCompletion(price_in);
}

void PlayerDataManage::Update_FBAddPaymentInfo(float price_in) {
  // The stored price doubles as the flag that the events were sent, so they go out for the first
  // positive payment only.
  if (price_in <= 0 || _save_data.FBAddPaymentInfo != 0) return;
  _save_data.FBAddPaymentInfo = price_in;
  SdkFuc::EventAna("fb_mobile_add_payment_info");
  SdkFuc::EventAna("generate_lead");
}

// Adds the price to a running total and sends both events when the total passes a new multiple of
// step. With step 2.99, payments of 2 and 2 give totals 2 and 4, so the second one sends them. A
// further 10 makes 14, which is 4 whole steps: count jumps from 1 to 4, yet the events go out
// once.
void PlayerDataManage::SpendingStep(float price_in, float& sum, int& count, float step,
                                    std::string_view first, std::string_view second) {
  if (price_in <= 0) return;
  sum += price_in;
  const int steps = static_cast<int>(sum / step);
  if (count >= steps) return;
  count = steps;
  SdkFuc::EventAna(first);
  SdkFuc::EventAna(second);
}

void PlayerDataManage::Update_FBAddtoCart(float price_in) {
  SpendingStep(price_in, _save_data.FBAddtoCart, _save_data.FBAddtoCart_num, 2.99f,
               "fb_mobile_add_to_cart", "add_payment_info");
}

void PlayerDataManage::Update_FBAddtoWishList(float price_in) {
  SpendingStep(price_in, _save_data.FBAddtoWishList, _save_data.FBAddtoWishList_num, 5.99f,
               "fb_mobile_add_to_wishlist", "add_to_cart");
}

void PlayerDataManage::Update_FBSearch(float price_in) {
  SpendingStep(price_in, _save_data.FBSearch, _save_data.FBSearch_num, 11.99f, "fb_search_string",
               "add_to_wishlist");
}

void PlayerDataManage::Update_FBContentView(float price_in) {
  SpendingStep(price_in, _save_data.FBContentView, _save_data.FBContentView_num, 24.99f,
               "fb_content", "view_item");
}

void PlayerDataManage::Update_FBInitiatedCheckout(float price_in) {
  SpendingStep(price_in, _save_data.FBInitiatedCheckout, _save_data.FBInitiatedCheckout_num, 49.99f,
               "fb_mobile_initiated_checkout", "view_item_list");
}

void PlayerDataManage::Update_FBTutorialCompletion(float price_in) {
  SpendingStep(price_in, _save_data.FBTutorialCompletion, _save_data.FBTutorialCompletion_num,
               99.99f, "fb_mobile_tutorial_completion", "view_search_results");
}

void PlayerDataManage::Clear_now_buy_gift_data() {
  if (SdkFuc::IsChiese()) {
    GPurchaseOrder._now_buy_gift_data.clear();
    return SaveGPurchaseOrder();
  }
  _save_data._now_buy_gift_data.clear();
  SaveData(false);
}

// With no file the list in memory stays as it is. Text that does not parse, is not an object or
// fails in FromJson ends at SetAsideUnreadable, and GPurchaseOrder is assigned only after a full
// read.
void PlayerDataManage::LoadGPurchaseOrder() {
  const std::optional<std::string> text = WriteReadDJsonData::LoadJsonFromFile(kOrderFile);
  if (!text) return;
  if (const std::optional<Json> json = Json::TryParse(*text); json && json->is_object()) {
    try {
      GPurchaseOrder = FromJson<PurchaseOrder>(*json);
      return;
    } catch (const Error&) {
    }
  }
  WriteReadDJsonData::SetAsideUnreadable(kOrderFile, "it is not a list of orders");
}

// Writes the whole list, so LoadGPurchaseOrder has to run before the first change; otherwise this
// save would replace the stored orders with the new ones alone.
void PlayerDataManage::SaveGPurchaseOrder() {
  WriteReadDJsonData::ForceSaveJson(ToJson(GPurchaseOrder).Dump(), kOrderFile, true);
}

void PlayerDataManage::SetPurchaseIAPIDList(const std::string& id) {
  auto& list = _save_data._PurchaseIAPIDList;
  if (std::find(list.begin(), list.end(), id) != list.end()) return;
  list.push_back(id);
  SaveData(false);
}

bool PlayerDataManage::CheckHasPurchaseIAPIDList(const std::string& id) const {
  const auto& list = _save_data._PurchaseIAPIDList;
  return std::find(list.begin(), list.end(), id) != list.end();
}

// With bSaved false this only returns the numbered list to show the player. With true it builds
// the same record, stores it in memory and on disk, and returns an empty string. It must run while
// the old data is still loaded, because the marks come from the current managers.
std::string PlayerDataManage::ResetFindPurchaseData(bool bSaved) {
  std::string text = Ui("textRestDesc") + std::string(kLine);
  int n = 0;
  ResetPlayerData record;
  int extra = 0;
  const Ref<ScoreManager> score = ScoreManager::Find();
  // Only score above the base counts. Without a ScoreManager it starts at 0, so any VIP or role
  // cost then takes it below zero.
  int s = score ? score->GetMaxScore() - kBaseScore : 0;
  const auto line = [&](const std::string& what) {
    text += fmt::format("{}.{} {}{}", ++n, Ui("GetBack"), what, kLine);
  };
  if (IsVIP()) {
    record.VIP = ResetPlayerData::kMark;
    line("VIP");
    s -= kVipScore;
  }
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  if (adGift && adGift->IsBuyAdGift()) {
    record.RemoveAD = ResetPlayerData::kMark;
    line(Ui("ThisGiftTitleText"));
    extra = kNoAdsDiamonds;
  }
  if (const Ref<RolesDataManage> roles = RolesDataManage::Find()) {
    for (const GivenBackRole& role : kRoles) {
      const RolesDataSave* saved = roles->GetRoleDataByType(role.type);
      // A role counts as owned once it has a level or a rank.
      if (!saved || (saved->_role_level <= 0 && saved->_role_rank < 1)) continue;
      record.*role.mark = ResetPlayerData::kMark;
      line(Joined(ReadTextConfig::Instance().GetText("角色名", role.nameKey), Ui("ResetGift")));
      s -= role.scoreCost;
      extra += role.extraDiamonds;
    }
  }
  // The costs exceed the score, or the score was under the base, so a fixed amount is given
  // instead.
  if (s < 0) {
    line(DiamondsLine(extra + kShortScoreDiamonds));
    record.Diamond = kShortScoreDiamonds;
  } else {
    // A maximum score of 500 with VIP and the Sniper leaves 500 - 100 - 160 - 30 = 210, which
    // gives 210 * 20 * 0.95 = 3990. The line shown adds extra to this, while the record holds the
    // score part alone.
    const auto d = static_cast<int>(static_cast<float>(s) * kDiamondsPerScore * kShare);
    if (extra + d > 0) line(DiamondsLine(extra + d));
    record.Diamond = static_cast<float>(d);
  }
  record.bGet = ResetPlayerData::kMark;
  if (!bSaved) return text;
  ResetPlayerData_G = record;
  WriteReadDJsonData::ForceSaveJson(ToJson(ResetPlayerData_G).Dump(), kResetFile, true);
  return {};
}

// With bCheck true this only tells whether the file holds a waiting record and leaves
// ResetPlayerData_G alone. With false it also loads the record there for GetBackResetData, or
// falls back on the one in memory if the file gave none. An unreadable file is set aside in both
// cases.
bool PlayerDataManage::ReadResetFindPurchaseData(bool bCheck) {
  ResetPlayerData record;
  bool fromFile = false;
  if (const std::optional<std::string> text = WriteReadDJsonData::LoadJsonFromFile(kResetFile)) {
    if (const std::optional<Json> json = Json::TryParse(*text); json && json->is_object()) {
      try {
        record = FromJson<ResetPlayerData>(*json);
        fromFile = true;
      } catch (const Error&) {
      }
    }
    if (!fromFile) WriteReadDJsonData::SetAsideUnreadable(kResetFile, "it is not a reset record");
  }
  if (!bCheck) {
    if (fromFile) {
      ResetPlayerData_G = record;
    } else {
      record = ResetPlayerData_G;
    }
  }
  return record.bGet != 0;
}

// Works on ResetPlayerData_G alone, so the record must be loaded first. The managers and the role
// entries must exist by then too: one that is not found is skipped, and its mark is still cleared
// at the end.
void PlayerDataManage::GetBackResetData() {
  ResetPlayerData& record = ResetPlayerData_G;
  if (record.bGet == 0) return;
  // Everything is granted once, then the record is cleared and written, so that a second
  // start after the reset gives nothing twice.
  if (record.VIP != 0) {
    if (const Ref<PlayerConfig> config = PlayerConfig::Find()) config->ActivationVIP();
  }
  if (record.RemoveAD != 0) {
    if (const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find()) {
      adGift->SetIsBuyAdGift(true);
    }
  }
  if (const Ref<RolesDataManage> roles = RolesDataManage::Find()) {
    for (const GivenBackRole& role : kRoles) {
      if (record.*role.mark != 0) roles->UnlockRoleByType(role.type);
    }
  }
  if (record.Diamond > 0) ChangeDiamond(static_cast<int64_t>(record.Diamond), true, true);
  record = ResetPlayerData{};
  WriteReadDJsonData::ForceSaveJson(ToJson(record).Dump(), kResetFile, true);
}

}  // namespace muster
