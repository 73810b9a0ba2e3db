// What the chest page opens: the equipment chest bought with diamonds, and the one-key openings
// of every gold, diamond or running card chest that VIP players have, with their explanations
// and the window that says the diamonds are short.

#include "menu/chest/chest_controler.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/loot_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/ui/controls/button.h"
#include "menu/chest/chest_cells.h"
#include "menu/chest/chest_rules.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "progress/task_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

namespace {

// The two click counts are kept in preferences: 0 means the explanation for that chest type has
// not been shown yet, and 1 is written once it has.
constexpr std::string_view kGoldClickCount = "GoldClickCount";
constexpr std::string_view kGemClickCount = "GemClickCount";
constexpr std::string_view kSpeedUpPreference = "isdiamond";
constexpr float kNoEquipDelay = 1.2f;

// Reads as 0 without a profile, so a positive price then counts as out of reach.
int64_t Diamonds() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? profile->GetDiamondNumber() : 0;
}

int64_t Gold() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? profile->GetGoldNumber() : 0;
}

}  // namespace

// Everything that can refuse the purchase is checked before the price is taken, so a refusal
// leaves both the diamonds and the chest as they were. The chest opened is the front one of the
// list read just now.
void ChestControler::OnPropButton() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  propDataList = HeldOfType(ChestType::ROLE_EQ);
  // Only a chest that is still held is paid for: the section may outlive its last chest while it
  // folds away.
  if (!chests || !profile || propDataList.empty()) return;
  if (profile->GetDiamondNumber() < chest_rules::kEquipmentChestPrice) {
    EquipBoxNoDimonds();
    return;
  }
  profile->ChangeDiamond(-chest_rules::kEquipmentChestPrice, true, true);
  const std::vector<int> drawn = chests->ReceiveAwards(propDataList.front().once_id);
  const Ref<OpenChestLayer> layer = OpenChestLayer::Find();
  // The fallback is credited only after the layer has been given the balance. From 120 diamonds
  // the price leaves 70, the layer opens with 70 as its balance, and the credit below then makes
  // 140.
  if (!drawn.empty() && drawn[0] == ChestStruct::kNothing) {
    if (layer)
      layer->OpenthisLayer(ChestType::CHEST_DIAMOND, chest_rules::kEquipmentFallbackDiamonds,
                           profile->GetDiamondNumber(), 0, true, true);
    profile->ChangeDiamond(chest_rules::kEquipmentFallbackDiamonds, true, true);
  } else if (!drawn.empty() && layer) {
    layer->OpenthisLayer(ChestType::ROLE_EQ, drawn[0], 0, 0, false, false);
  }
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Open_Chest_Number, 1, 0, true);
  // The page is refreshed here only when there is no layer to show the reveal.
  if (!layer) SetData();
}

// While equipment chests remain, the page is rebuilt at once; when the last one is gone, the
// "NoEquip" animation gets its time first.
void ChestControler::OpenEquipChestQuit() {
  if (!HeldOfType(ChestType::ROLE_EQ).empty()) {
    SetData();
    return;
  }
  RefreshAfterEquipment();
}

// The rebuild waits 1.2 seconds so that it does not cut into the animation. The delay runs even
// when there is no animator to play it.
void ChestControler::RefreshAfterEquipment() {
  if (propBG)
    if (const Ref<Animator> animator = propBG->GetComponent<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("NoEquip", 0, 0.0f);
    }
  Invoke(&ChestControler::SetData, kNoEquipDelay);
}

// Not a silent query: each call for a player without VIP, or without a config, also logs and
// raises the VIP notice. Call it only in answer to a tap.
bool ChestControler::IsVIP() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  if (config && config->GetVIPState()) return true;
  LogInfo("这是vip特权！");
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoadFailed(ADLoading::kVipOnly);
  return false;
}

void ChestControler::OpenAllGoldChaet() { OpenAllOfType(ChestType::CHEST_GOlD); }

void ChestControler::OpenAllGemChaet() { OpenAllOfType(ChestType::CHEST_DIAMOND); }

// The first tap for each chest type only explains the button and returns; chests are opened from
// the second tap on.
void ChestControler::OpenAllOfType(ChestType type) {
  if (!IsVIP()) return;
  const bool gold = type == ChestType::CHEST_GOlD;
  const std::string_view key = gold ? kGoldClickCount : kGemClickCount;
  // A reference to the member, so reading the preference also refreshes the controller's own copy.
  int& count = gold ? GoldClickCount : GemClickCount;
  count = preferences::GetInt(key);
  if (count == 0) {
    ShowTipWindow(gold ? "Gold" : "Gem");
    preferences::SetInt(key, 1);
    GetPlayerfabCount();
    return;
  }
  // A copy of the list, so the loop keeps its cells even if the member list changes while they
  // open.
  const std::vector<Ref<GoldGemChestUnit>> cells = gold ? goldUnitList : gemUnitList;
  if (cells.empty()) return;
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  int64_t total = 0;
  for (const Ref<GoldGemChestUnit>& cell : cells) {
    // A cell whose chest is no longer held is neither opened nor added to the total.
    if (!cell || !chests || !chests->GetChestByData(cell->data.once_id)) continue;
    total += cell->goldDimonsNumber;
    cell->OpenAll(0);
  }
  // The balance passed is the one read after the openings less the total: with 900 gold now and
  // 300 won, the layer gets 300 and 600.
  if (const Ref<OpenChestLayer> layer = OpenChestLayer::Find(); layer && total > 0)
    layer->OpenthisLayer(type, total, (gold ? Gold() : Diamonds()) - total, 0, false, true);
  if (gold) {
    SetGoldData();
  } else {
    SetGemData();
  }
}

// Works in two passes over at most the first eight cells. The first only adds up the cost, leaving
// out cells whose time is over, so that too few diamonds stop the whole opening before a single
// chest is drawn.
void ChestControler::Open8CarChast() {
  if (!IsVIP() || carUnitList.empty()) return;
  const size_t taken = std::min<size_t>(chest_rules::kRunningCardsVip, carUnitList.size());
  int64_t cost = 0;
  for (size_t i = 0; i < taken; ++i)
    if (carUnitList[i] && !carUnitList[i]->is_OverTime)
      cost += carUnitList[i]->GetConsumedDiamonds();
  if (Diamonds() < cost) {
    OpenNoDimonsTipWindow();
    return;
  }
  LogInfo("扣除{}钻石", cost);
  std::vector<int> rewards;
  int opened = 0;
  for (size_t i = 0; i < taken; ++i) {
    const Ref<CarChestUnit>& cell = carUnitList[i];
    // Empty cells are passed over and not counted; with none opened, no layer appears.
    if (!cell || !cell->has_chest()) continue;
    const std::vector<int> drawn = cell->GetReward();
    rewards.insert(rewards.end(), drawn.begin(), drawn.end());
    cell->Open8();
    ++opened;
  }
  const chest_rules::MultiOpenShow show = chest_rules::ShowOfMultiOpen(rewards);
  if (const Ref<OpenChestLayer> layer = OpenChestLayer::Find(); layer && opened > 0) {
    if (!show.cards.empty()) {
      layer->OpenThisLayer(show.cards, chest_rules::kMultiOpenChest);
    } else if (show.gold > 0) {
      layer->OpenthisLayer(ChestType::CHEST_GOlD, show.gold, Gold() - show.gold, 0, false, true);
    }
  }
  SetCarData();
}

// Writes the click count too, so an explanation opened through BtnLisener also uses up the first
// tap of OpenAllOfType. A string other than the two leaves the old text but still shows the
// window.
void ChestControler::ShowTipWindow(const std::string& goldORgem) {
  if (goldORgem == "Gold") {
    SetText(tipText, UiText("Text_TipTextGold"));
    preferences::SetInt(kGoldClickCount, 1);
  } else if (goldORgem == "Gem") {
    SetText(tipText, UiText("Text_TipTextGem"));
    preferences::SetInt(kGemClickCount, 1);
  }
  SetShown(tipWindow, true);
}

void ChestControler::BtnLisener(const std::string& goldORgem) { ShowTipWindow(goldORgem); }

void ChestControler::CloseTipWindow() { SetShown(tipWindow, false); }

void ChestControler::OpenNoDimonsTipWindow() { SetShown(noDimonsTipWindow, true); }

void ChestControler::CloseNoDimonsTipWindow() { SetShown(noDimonsTipWindow, false); }

// Flips the preference between 0 and 1 before the cells are told, and tells only those within the
// running count. Without card cells nothing flips.
void ChestControler::CutADButton() {
  if (carUnitList.empty()) return;
  preferences::SetInt(kSpeedUpPreference, preferences::GetInt(kSpeedUpPreference) == 0 ? 1 : 0);
  PlaySound(EffectSoundType::按钮_大);
  const int running = running_count();
  for (int i = 0; i < static_cast<int>(carUnitList.size()) && i < running; ++i)
    if (carUnitList[i]) carUnitList[i]->CutButton();
}

// One answer from the SDK decides for all three buttons and is kept in `oneKeyOffered_`.
void ChestControler::OnOffOpenButton() {
  oneKeyOffered_ = SdkFuc::OpenChestBtn();
  for (const Ref<Button>& button : {GoldBtn, GemBtn, CarBtn}) SetShown(button, oneKeyOffered_);
}

void ChestControler::GetPlayerfabCount() {
  GoldClickCount = preferences::GetInt(kGoldClickCount);
  GemClickCount = preferences::GetInt(kGemClickCount);
}

}  // namespace muster
