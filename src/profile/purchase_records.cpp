#include "profile/purchase_records.h"

#include <algorithm>

#include "core/text/text_table.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

namespace {

constexpr std::string_view kResetFile = "AchievementManagerAdjust.json";
constexpr std::string_view kOrderFile = "PurchaseOrder.json";
constexpr std::string_view kLine = "\n\r";
constexpr int kBaseScore = 100;
constexpr int kVipScore = 160;
constexpr int kNoAdsDiamonds = 50;
constexpr int kShortScoreDiamonds = 400;
constexpr float kDiamondsPerScore = 20;
constexpr float kShare = 0.95f;

struct GivenBackRole {
  RoleType type;
  float ResetPlayerData::*mark;
  std::string_view nameKey;
  int scoreCost;
  int extraDiamonds;
};

constexpr GivenBackRole kRoles[] = {
    {RoleType::Role_Sniper, &ResetPlayerData::Sniper, "角色3名称", 30, 150},
    {RoleType::Role_Ninja, &ResetPlayerData::Ninja, "角色11名称", 150, 0},
    {RoleType::Role_Signalman, &ResetPlayerData::Signalman, "角色10名称", 300, 1000},
};

std::string Ui(std::string_view key) { return ReadTextConfig::Instance().GetText("UI", key); }

}  // namespace

void PurchaseOrder::Fields(FieldList& field) { field("_now_buy_gift_data", _now_buy_gift_data); }

void ResetPlayerData::Fields(FieldList& field) {
  field("bGet", bGet)("VIP", VIP)("RemoveAD", RemoveAD)("Sniper", Sniper)("Ninja", Ninja)(
      "Signalman", Signalman)("Diamond", Diamond)("DeviceID", DeviceID);
}

void PlayerDataManage::Set_now_buy_gift_data(const LimitedGiftPackData_Back& p) {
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

const LimitedGiftPackData_Back* PlayerDataManage::Get_now_buy_gift_data(
    const std::string& _orderID, const std::string& _priceID) const {
  const auto& list = _save_data._now_buy_gift_data;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
    return _priceID.empty() ? entry._orderID == _orderID : entry._priceID == _priceID;
  });
  return found == list.end() ? nullptr : &*found;
}

void PlayerDataManage::Remove_now_buy_gift_data(const std::string& _gOrderID,
                                                const std::string& _onceID) {
  auto& list = _save_data._now_buy_gift_data;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
    return _onceID.empty() ? entry._orderID == _gOrderID : entry._onceID == _onceID;
  });
  if (found == list.end()) return;
  list.erase(found);
  SaveData(false);
}

void PlayerDataManage::Clear_now_buy_gift_data() {
  _save_data._now_buy_gift_data.clear();
  SaveData(false);
}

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

std::string PlayerDataManage::ResetFindPurchaseData(bool bSaved) {
  std::string text = Ui("textRestDesc") + std::string(kLine);
  int n = 0;
  ResetPlayerData record;
  int extra = 0;
  const Ref<ScoreManager> score = ScoreManager::Find();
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
      if (!saved || (saved->_role_level <= 0 && saved->_role_rank < 1)) continue;
      record.*role.mark = ResetPlayerData::kMark;
      line(ReadTextConfig::Instance().GetText("角色名", role.nameKey) + Ui("ResetGift"));
      s -= role.scoreCost;
      extra += role.extraDiamonds;
    }
  }
  if (s < 0) {
    line(fmt::format("{}{}", extra + kShortScoreDiamonds, Ui("Gems")));
    record.Diamond = kShortScoreDiamonds;
  } else {
    const auto d = static_cast<int>(static_cast<float>(s) * kDiamondsPerScore * kShare);
    if (extra + d > 0) line(fmt::format("{}{}", extra + d, Ui("Gems")));
    record.Diamond = static_cast<float>(d);
  }
  record.bGet = ResetPlayerData::kMark;
  if (!bSaved) return text;
  ResetPlayerData_G = record;
  WriteReadDJsonData::ForceSaveJson(ToJson(ResetPlayerData_G).Dump(), kResetFile, true);
  return {};
}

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
