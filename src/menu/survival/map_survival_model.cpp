/*
 * Fills and runs the survival chapter window. Opening it calls SetData, which shows the locked or
 * the unlocked variant, looks up that variant's parts by name and lets the Fill methods write into
 * them. The fight button checks and charges the price before launching, while the sweep button
 * pays the pending rewards and refills the window. Update watches for midnight even while the
 * window is closed, and moves the shine while is_Can_Sweep, set by FillButtons, holds.
 */
#include "menu/survival/map_survival_model.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/map_control.h"
#include "menu/map/map_item.h"
#include "menu/survival/survival_rules.h"
#include "menu/survival/sweep_away_reward.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(MapSurvivalModel);

namespace {

constexpr int kChestKind = 4;
constexpr int kShownChest = 1001;
// Name of the child that holds the unlock text under both grey buttons. FillButtons writes through
// it and ApplyLanguageSizes sizes it.
constexpr std::string_view kUnlockTip = "跳转关闭提示文本1";

// The shine sweeps the sweep button, pulses it, rests and sweeps again.
constexpr float kFrameStep = 0.016f;
// Shine takes kFrameStep off this once per call, so the rest lasts about 0.4 / 0.016 = 25 updates
// whatever the real frame time is.
constexpr float kShineRest = 0.4f;
// Added to the step size on each update, so the shine accelerates. Going from 1 to -1 takes about
// 114 updates.
constexpr float kShineGrowth = 0.02f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseUp = 0.25f;
constexpr float kPulseDown = 0.15f;

// The shortage hint rises from behind its button, holds, and sinks back.
constexpr float kHintMove = 0.2f;
constexpr float kHintHold = 0.5f;

SystemLanguage ProfileLanguage() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? profile->_save_data.systemLanguage : SystemLanguage::English;
}

// An empty path means the object itself. A missing object, child or component gives an empty
// reference.
Ref<Text> TextOf(const Ref<Object>& object, std::string_view path = {}) {
  if (!object) return {};
  const Ref<Object> holder = path.empty() ? object : object->Find(path);
  return holder ? holder->GetComponent<Text>() : Ref<Text>{};
}

void SetShown(const Ref<Object>& object, std::string_view path, bool shown) {
  if (!object) return;
  if (const Ref<Object> child = object->Find(path)) child->SetActive(shown);
}

void SetSize(const Ref<Text>& text, float size) {
  if (text) text->SetFontSize(size);
}

Ref<MapItem> ChosenTile() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || !ui->Now_Select_Map._select_obj) return {};
  return ui->Now_Select_Map._select_obj->GetComponent<MapItem>();
}

// Chests are absent because FillRewards takes their sprite by chest id. For a type without a
// picture the empty result tells it to leave the slot's sprite alone.
std::string_view RewardPicture(int type) {
  switch (type) {
    case 1:
      return "UI/公用/icon-gold";
    case 2:
      return "UI/公用/icon-dimond";
    case 3:
      return "UI/公用/icon-shovel";
    case 5:
      return "UI/公用/货币勋章icon";
    default:
      return "";
  }
}

}  // namespace

// Only the parts that both variants share and the state flags are listed. The texts and buttons
// inside a variant are left out, since FindParts looks them up again on each fill.
void MapSurvivalModel::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("gray_mask", gray_mask)("survivalmodel_palne", survivalmodel_palne);
  field("survivalmodel_lock_palne", survivalmodel_lock_palne);
  field("survivalmodel_unlock_palne", survivalmodel_unlock_palne);
  field("liuguang_material", liuguang_material)("reward_list", reward_list);
  field("is_open_survivalplane", is_open_survivalplane)("_diamondnumber", _diamondnumber);
  field("is_Unlock_Sweep", is_Unlock_Sweep)("is_Can_Sweep", is_Can_Sweep);
  field("is_Unlock_Fight", is_Unlock_Fight)("is_begin", is_begin);
}

void MapSurvivalModel::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseSurvivalModelPalne", &MapSurvivalModel::CloseSurvivalModelPalne);
  action("BeginSurvivalModel", &MapSurvivalModel::BeginSurvivalModel);
  action("SweepAway", &MapSurvivalModel::SweepAway);
}

void MapSurvivalModel::Awake() {
  layerType = LayerType::Scale;
  Layermask = gray_mask;
  thisLayer = survivalmodel_palne;
}

// Both variants are prepared up front because a later SetData can switch from one to the other. A
// button that a variant lacks is passed over.
void MapSurvivalModel::Start() {
  for (const Ref<Object>& variant : {survivalmodel_lock_palne, survivalmodel_unlock_palne}) {
    if (!variant) continue;
    for (const std::string_view name : {"排行版按钮", "开始战斗按钮", "扫荡按钮"})
      if (const Ref<Object> button = variant->FindDescendant(name))
        ToolControler::AddTriggersListener(*button, true, true);
  }
}

int MapSurvivalModel::Chapter() const {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  return ui ? SurvivalChapterOf(ui->Now_Select_Map.scence_pattern) : 1;
}

bool MapSurvivalModel::ISOpenSweep(int temp_chapter) const {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  return store && store->IsOpenQuick(temp_chapter);
}

bool MapSurvivalModel::ISOpenFight(int temp_chapter) const {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  return store && survival_rules::IsFightOpen(temp_chapter, store->GetPassLevel());
}

// The level replaces the quoted part of the localized pattern, as FillQuoted describes. The second
// argument has no effect.
std::string MapSurvivalModel::GetText(int level, int /*_str_type*/) {
  return survival_rules::FillQuoted(UiText("SurvivalUnlockTip"), {level});
}

// _chapter selects the wording and is not a real chapter number: FillSweep passes 1 for a range
// that has only an end, and 2 for one with both bounds.
std::string MapSurvivalModel::GetSweepStr(int begin_number, int end_number, int _chapter) {
  if (_chapter == 1) return survival_rules::FillQuoted(UiText("SurvivalPayTip"), {end_number});
  return survival_rules::FillQuoted(UiText("SurvivalPayTip2"), {begin_number, end_number});
}

// --- Opening and closing ------------------------------------------------------------------------

void MapSurvivalModel::OpenSurvivalModelPalne() {
  if (is_open_survivalplane) return;
  PlaySound(EffectSoundType::按钮_小);
  is_open_survivalplane = true;
  // The window is filled before OpenLayer, so it does not open on the texts of the tile chosen
  // before.
  SetData();
  OpenLayer();
}

void MapSurvivalModel::CloseSurvivalModelPalne() {
  if (!is_open_survivalplane) return;
  PlaySound(EffectSoundType::按钮_小);
  is_open_survivalplane = false;
  CloseLayer();
}

// --- Filling ------------------------------------------------------------------------------------

void MapSurvivalModel::SetData() {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // FillFight, FillSweep, FillRewards and FillButtons use the store without testing it and rely on
  // this check, so they must be reached only through here.
  if (!store || !ui) return;
  const int chapter = Chapter();
  // Two numberings run side by side: chapter addresses the store's records, while mapChapter is
  // the map's own number, from which kMapChapterBase is subtracted to work out sweep levels.
  const int mapChapter = ui->Now_Select_Map._chapter_id;
  store->GetDataByChapter(chapter);
  // Needed before the variant is chosen below, and read again by FillButtons.
  is_Unlock_Sweep = ISOpenSweep(chapter);
  is_Unlock_Fight = ISOpenFight(chapter);
  _diamondnumber = static_cast<int64_t>(store->GetDiamondNumber(chapter));
  // Both variants are hidden first, because a refill after a sweep or at midnight may pick the
  // other one than last time.
  SetShown(survivalmodel_lock_palne, false);
  SetShown(survivalmodel_unlock_palne, false);
  const Ref<Object> variant =
      is_Unlock_Sweep ? survivalmodel_unlock_palne : survivalmodel_lock_palne;
  if (!variant) return;
  variant->SetActive(true);
  // The variants hold parts of the same names, so the references must be renewed before anything
  // is written, or the texts would land in the hidden variant.
  FindParts(*variant);
  const bool chinese = IsChineseLanguage(ProfileLanguage());
  SetSize(pay_sweepbutton_tip2_text, chinese ? 22 : 24);
  SetSize(pay_sweepbutton_tip3_text, chinese ? 22 : 24);
  SetShown(rank_button, false);
  const int progress = store->GetPassLevel();
  FillFight(chapter);
  FillSweep(chapter, mapChapter, progress);
  SetText(
      bestrecord_text,
      fmt::format("<color=#ffbc42>{}</color><color=#64dc4d> {} </color><color=#ffbc42>{}</color>",
                  UiText("BestRecord"), progress, UiText("Stages")));
  FillRewards(chapter);
  FillScene();
  FillButtons(chapter, mapChapter);
  ApplyLanguageSizes();
}

// Every reference is overwritten, even with an empty one, so a part that this variant lacks never
// keeps pointing into the other variant.
void MapSurvivalModel::FindParts(const Object& variant) {
  const auto text = [&](std::string_view name) {
    const Ref<Object> found = variant.FindDescendant(name);
    return found ? found->GetComponent<Text>() : Ref<Text>{};
  };
  typetip_text = text("场景类型提示");
  survivalmodel_describe_text = text("提示2");
  bestrecord_text = text("最高记录文本提示");
  free_beginbutton1_text = text("免费按钮提示文本1");
  free_beginbutton2_text = text("免费按钮提示文本2");
  pay_sweepbutton_tip1_text = text("付费按钮提示文本1");
  pay_sweepbutton_tip2_text = text("付费按钮提示文本2");
  pay_sweepbutton_tip3_text = text("付费按钮提示文本3");
  rank_button = variant.FindDescendant("排行版按钮");
  survivalmodel_button = variant.FindDescendant("开始战斗按钮");
  survivalmodel_lockpay_button = variant.FindDescendant("开始按钮灰色");
  sweep_pay_button = variant.FindDescendant("扫荡按钮");
  sweep_lockpay_button = variant.FindDescendant("扫荡按钮灰色");
  sweepInadequate_plane = variant.FindDescendant("扫荡不足提示");
  gemInadequate_plane = variant.FindDescendant("开始不足提示");
}

void MapSurvivalModel::FillFight(int chapter) {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  // The store's start level counts within the chapter, so the levels of the earlier chapters are
  // added: chapter 1 adds none, chapter 3 adds two chapters' worth.
  const int from =
      store->GetStartLevel(chapter) + survival_rules::kLevelsPerChapter * (chapter - 1);
  SetText(free_beginbutton1_text, UiText("FIGHTFROM") + "<color=#56BF2E> " + std::to_string(from) +
                                      " </color>" + UiText("STAGE_ST"));
  SetText(free_beginbutton2_text, UiText("EveryDayFreeTip"));
  SetText(TextOf(survivalmodel_button, "文本"), UiText("Fight"));
  // A price of 0 means the free play is still there: the "[1/1]" counter shows and the diamond
  // icon and amount are hidden. A price of 50 reverses all three.
  const bool paid = _diamondnumber > 0;
  SetShown(survivalmodel_button, "免费次数", !paid);
  SetShown(survivalmodel_button, "钻石图标", paid);
  SetShown(survivalmodel_button, "钻石数量", paid);
  if (paid) {
    SetText(TextOf(survivalmodel_button, "钻石数量"),
            ToolControler::UnitConversion(static_cast<float>(_diamondnumber)));
  } else {
    SetText(TextOf(survivalmodel_button, "免费次数"), survival_rules::FreeCountText(1));
  }
}

void MapSurvivalModel::FillSweep(int chapter, int mapChapter, int progress) {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  const ChapterSave& save = store->GetDataByChapter(chapter);
  SetText(pay_sweepbutton_tip1_text, UiText("CLEANINGLEVEL"));
  // The range follows the map's chapter number and the best level reached, while the play count
  // below comes from the store's record for chapter.
  const survival_rules::SweepRange range = survival_rules::SweepRangeOf(mapChapter, progress);
  SetText(pay_sweepbutton_tip2_text, GetSweepStr(range.begin, range.end, range.single ? 1 : 2));
  // A negative stored count is shown as "[0/1]".
  SetText(TextOf(sweep_pay_button, "次数"),
          survival_rules::FreeCountText(std::max(save._play_time, 0)));
  SetText(TextOf(sweep_pay_button, "文本"), UiText("SWEEPING"));
}

void MapSurvivalModel::FillRewards(int chapter) {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  const std::vector<RewardData> pending = store->GetLevelRewardData(chapter);
  // An unexpected count is logged but does not stop the fill: rewards beyond the last slot are not
  // shown, and with none pending each slot is hidden.
  if (pending.empty() || pending.size() > reward_list.size()) LogError("跳关奖励异常");
  for (size_t i = 0; i < reward_list.size(); ++i) {
    const Ref<Object>& slot = reward_list[i];
    if (!slot) continue;
    // With three slots and two rewards, slots 0 and 1 are switched on and slot 2 off. Switching
    // off matters because an earlier fill may have used that slot.
    slot->SetActive(i < pending.size());
    if (i >= pending.size()) continue;
    const RewardData& reward = pending[i];
    if (const Ref<Object> icon = slot->Find("奖励1/奖励图片"))
      if (const Ref<Image> image = icon->GetComponent<Image>()) {
        // Any chest gets the same fixed picture here, whichever chest is pending.
        if (reward._type == kChestKind) {
          image->SetSprite(UIDatamManager::GetSpriteByChestID(kShownChest));
        } else if (!RewardPicture(reward._type).empty()) {
          image->LoadSprite(RewardPicture(reward._type));
        }
      }
    // Chests count one each in the merged list: the slot shows how many.
    SetText(TextOf(slot, "奖励1/数量"),
            ToolControler::UnitConversion(static_cast<float>(reward._number)));
  }
}

void MapSurvivalModel::FillScene() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  const int id = ui ? ui->Now_Select_Map._id : 0;
  // An id missing from the stage table gives play type 0, for which SceneNameKey returns an empty
  // key, and the title is then cleared instead of keeping the last scene's name.
  const int playType = stages.IsHaveByID(id) ? ToInt(stages.GetDataByID(id).Play_Type) : 0;
  const std::string_view key = survival_rules::SceneNameKey(playType);
  SetText(typetip_text, key.empty() ? std::string() : UiText(key));
  const SystemLanguage language = ProfileLanguage();
  // Chinese gets 65, English and Korean 69; in other languages the text keeps the size it has.
  if (IsChineseLanguage(language)) SetSize(typetip_text, 65);
  if (language == SystemLanguage::English || language == SystemLanguage::Korean)
    SetSize(typetip_text, 69);
  SetText(survivalmodel_describe_text, UiText("SurvivalDescribe"));
}

// Shows exactly one of each pair, the live button or its grey twin, and gives the grey one the
// level that opens it. It then decides whether a sweep can be taken now, which drives the tile's
// coin display and the shine.
void MapSurvivalModel::FillButtons(int chapter, int mapChapter) {
  SetShown(sweep_pay_button, is_Unlock_Sweep);
  SetShown(sweep_lockpay_button, !is_Unlock_Sweep);
  // The quoted level is 20 short of the chapter end that SweepRangeOf computes from the same
  // mapChapter.
  if (!is_Unlock_Sweep)
    SetText(
        TextOf(sweep_lockpay_button, kUnlockTip),
        GetText(
            survival_rules::kLevelsPerChapter * (mapChapter - survival_rules::kMapChapterBase) - 20,
            2));
  SetShown(survivalmodel_button, is_Unlock_Fight);
  SetShown(survivalmodel_lockpay_button, !is_Unlock_Fight);
  // This is the very threshold that IsFightOpen tests, so the two must change together.
  if (!is_Unlock_Fight)
    SetText(TextOf(survivalmodel_lockpay_button, kUnlockTip),
            GetText(survival_rules::kLevelsPerChapter * (chapter - 1), 2));
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  is_Can_Sweep = store->GetDataByChapter(chapter)._play_time > 0 && is_Unlock_Sweep;
  if (const Ref<MapItem> tile = ChosenTile()) tile->SurperMapCoinDisplay(is_Can_Sweep);
  // Looked up on each fill, since sweep_pay_button belongs to whichever variant is showing.
  streamer_effect = sweep_pay_button ? sweep_pay_button->GetComponent<Image>() : Ref<Image>{};
  if (streamer_effect) {
    if (is_Can_Sweep && liuguang_material) {
      streamer_effect->SetMaterial(liuguang_material);
      streamer_effect->OwnMaterial();
    } else {
      // Update stops calling Shine once no sweep is left, so a material kept here would stay
      // frozen at its last position.
      streamer_effect->SetMaterial({});
    }
  }
}

void MapSurvivalModel::ApplyLanguageSizes() {
  const SystemLanguage language = ProfileLanguage();
  const bool japanese = language == SystemLanguage::Japanese;
  const bool korean = language == SystemLanguage::Korean;
  // Korean keeps the size these labels already have; Japanese gets 25 and other languages 40.
  for (const Ref<Object>& button : {survivalmodel_lockpay_button, sweep_lockpay_button}) {
    if (korean) continue;
    SetSize(TextOf(button, kUnlockTip), japanese ? 25 : 40);
  }
  // This runs at the end of SetData, after the earlier sizing of the same text, so this size is
  // the one that stays.
  SetSize(pay_sweepbutton_tip2_text, japanese || korean ? 18 : 24);
}

// --- Buttons ------------------------------------------------------------------------------------

void MapSurvivalModel::BeginSurvivalModel() {
  // is_begin is set at launch, so a second press neither charges again nor launches again.
  if (!is_Unlock_Fight || is_begin) return;
  PlaySound(EffectSoundType::按钮_大);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (_diamondnumber > 0) {
    // A price of 50 with 30 diamonds held only raises the hint. Nothing has changed by then and
    // is_begin is still false, so the player can press again later. Exactly 50 is enough.
    if (!profile || profile->GetDiamondNumber() < _diamondnumber) {
      InadequateAnimal(kGemShortage);
      return;
    }
    profile->ChangeDiamond(-_diamondnumber, true, true);
  }
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find())
    ui->Now_Select_Map._is_pay_supermap = false;
  is_begin = true;
  if (const Ref<MapControl> map = MapControl::Find()) map->BeginGame();
  CloseSurvivalModelPalne();
}

void MapSurvivalModel::SweepAway() {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  if (!store) return;
  const int chapter = Chapter();
  // A reference into the store, not a copy.
  ChapterSave& save = store->GetDataByChapter(chapter);
  if (save._play_time < 1) {
    InadequateAnimal(kSweepShortage);
    return;
  }
  // The first chest still pending gives the chest row its picture and its flight.
  int firstChest = 0;
  // A chest entry's _number in the stored list identifies the chest, while the merged list holds a
  // count there. That is why this walks save._level_reward. Without a chest the value stays 0.
  for (const RewardData& item : save._level_reward) {
    if (item._type == kChestKind) {
      firstChest = item._number;
      break;
    }
  }
  std::vector<SweepAwayRewardStruct> rows;
  // The rows must be gathered before GetLevelReward pays out, as they describe what is still
  // pending.
  for (const RewardData& reward : store->GetLevelRewardData(chapter))
    rows.push_back({reward._type, reward._number, reward._type == kChestKind ? firstChest : 0, {}});
  if (const Ref<SweepAwayReward> popup = SweepAwayReward::Find()) popup->OpenRewardPlane(rows);
  store->GetLevelReward(chapter);
  // Refilling after the payout brings the play count, the reward slots and is_Can_Sweep up to
  // date, which also ends the shine if no play is left.
  SetData();
}

void MapSurvivalModel::InadequateAnimal(int _type) {
  // Any value other than kGemShortage is treated as a sweep shortage.
  const bool gems = _type == kGemShortage;
  const Ref<Object> plane = gems ? gemInadequate_plane : sweepInadequate_plane;
  if (!plane) return;
  const Ref<Object> icon = plane->Find("图标");
  if (!icon) return;
  SetText(TextOf(icon, "文本"), UiText(gems ? "GemInadequate" : "TimeInadequate"));
  // The targets are absolute local heights, so each run ends at the same resting height wherever
  // the icon started. Rise, hold and return take 0.2 + 0.5 + 0.2 = 0.9 seconds.
  Sequence(this)
      .Append(TweenLocalY(*icon, gems ? 53.0f : 79.0f, kHintMove))
      .AppendInterval(kHintHold)
      .Append(TweenLocalY(*icon, gems ? -13.0f : 13.0f, kHintMove));
}

// --- Every frame --------------------------------------------------------------------------------

void MapSurvivalModel::Update() {
  WatchMidnight();
  if (is_Can_Sweep) Shine();
}

void MapSurvivalModel::WatchMidnight() {
  _new_time = DateTime::Now();
  if (!is_init) {
    // The target is the start of the next day: first called at 23:10, it leaves 3000 seconds to
    // count down.
    _target_time = _new_time.date().AddDays(1);
    is_init = true;
  }
  const double remaining = _target_time.SecondsSince(_new_time);
  if (remaining <= 0) {
    // Clearing this makes the next update aim at the following midnight. Otherwise the remainder
    // would stay at or below zero and the daily reset would run on every frame.
    is_init = false;
    // The store is reset first, because the map and the window then read their figures again.
    if (const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find())
      store->UpdateByDay();
    if (const Ref<MapControl> map = MapControl::Find()) map->UpdateBeginGameData();
    if (is_open_survivalplane) SetData();
  }
  // On the frame of the reset the remainder can be slightly negative, hence the clamp to zero.
  if (is_open_survivalplane)
    SetText(pay_sweepbutton_tip3_text,
            "<color=#3E8AD3>" + UiText("SweepUpdataTip") + "</color> <color=#3DAFCE>" +
                UIDatamManager::ToDate(std::max(remaining, 0.0), 0) + "</color>");
}

void MapSurvivalModel::Shine() {
  // While the rest lasts, the shine stands still at the start of its path.
  if (scale_timer >= 0) {
    scale_timer -= kFrameStep;
    return;
  }
  // The sweep runs from 1 down to -1. At the end it jumps back, starts the rest and pulses the
  // button; the step below still runs once in this call.
  if (temp <= -1) {
    difference = 0;
    temp = 1;
    scale_timer = kShineRest;
    if (sweep_pay_button)
      Sequence(this)
          .Append(TweenScale(*sweep_pay_button, kPulseScale, kPulseUp))
          .Append(TweenScale(*sweep_pay_button, 1.0f, kPulseDown));
  }
  // The step is the square of a tenth of difference: the first one is 0.002 squared, or 0.000004,
  // and the tenth is 0.0004.
  difference += kShineGrowth;
  temp -= (difference / 10) * (difference / 10);
  if (streamer_effect && streamer_effect->material())
    streamer_effect->OwnMaterial().SetFloat("_X", temp);
}

}  // namespace muster
