#include "menu/guard/guard_mode_control.h"

#include "battle/flow/hud/guard_property_text.h"
#include "battle/flow/stores/cavern_stage_data_manage.h"
#include "core/scenes/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/platform/host.h"
#include "engine/render/material.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guard/guard_mode_pop_up.h"
#include "menu/layer_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/map_generation.h"
#include "menu/settings/reset_data.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/save_time.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"
#include "sdk/screens/h5_mask.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(GuardModeControl);
REGISTER_COMPONENT(UIDefenseEnter);

namespace {

constexpr int kTrusted = 1;
constexpr int kNoNetworkMessage = 1;
constexpr int kHellLockedMessage = 6;
constexpr int kGuardLockedMessage = 7;
constexpr float kRaisedOnTallScreens = -50;
constexpr float kToastSeconds = 0.2f;
constexpr float kTipSeconds = 0.2f;
constexpr int kSceneDraws = 3;

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

Text* ChildText(const Ref<Object>& parent, std::string_view name) {
  if (!parent) return nullptr;
  const Ref<Object> child = parent->Find(name);
  return child ? child->GetComponent<Text>().get() : nullptr;
}

bool HellUnlocked() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return false;
  const std::vector<int>& passed = profile->_save_data._past_stage_list;
  return std::find(passed.begin(), passed.end(), GuardModeControl::kHellStage) != passed.end();
}

}  // namespace

int GuardModeControl::PriceOfPaidEntry(int paidPerDay, int paidLeft) {
  constexpr int kFirst = 40;
  constexpr int kStep = 60;
  return (paidPerDay - paidLeft) * kStep + kFirst;
}

int GuardModeControl::FightStateOf(int freeLeft, bool vip, int vipLeft, int paidLeft) {
  if (freeLeft > 0) return kFree;
  if (vip && vipLeft > 0) return kVip;
  if (paidLeft <= 0) return kNone;
  return kPaid;
}

AllResouresIcon GuardModeControl::KindOfRankReward(int code) {
  constexpr int kDiamondCode = 2;
  return code == kDiamondCode ? AllResouresIcon::Diamond : static_cast<AllResouresIcon>(code);
}

bool GuardModeControl::ClaimedToday(const std::string& lastRewardedTime) {
  // The whole date counts: the same day of another year is another day.
  const std::optional<DateTime> last = DateTime::Parse(
      lastRewardedTime.empty() ? SaveTimeText(DateTime(1970, 1, 1)) : lastRewardedTime);
  return last && last->date() == DateTime::Now().date();
}

void GuardModeControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("guardmode_into_button", guardmode_into_button)("IconEnter", IconEnter);
  field("MatIconEnterGray", MatIconEnterGray)("textOpenToast", textOpenToast);
  field("guardmode_into_button_text", guardmode_into_button_text);
  field("guardmode_anim_root", guardmode_anim_root)("guardmodel_title", guardmodel_title);
  field("guardmodel_des", guardmodel_des)("receive_button", receive_button);
  field("receive_text", receive_text)("turn_level_button", turn_level_button);
  field("fight_button", fight_button)("fight_button_freeroot", fight_button_freeroot);
  field("fight_button_freeroot_text", fight_button_freeroot_text);
  field("fight_button_viproot", fight_button_viproot);
  field("fight_button_viproot_text", fight_button_viproot_text);
  field("fight_button_payroot", fight_button_payroot);
  field("fight_button_payroot_text", fight_button_payroot_text)("help_button", help_button);
  field("rank_button", rank_button)("close_guardplane_button", close_guardplane_button);
  field("receive_tip", receive_tip)("fight_tip", fight_tip)("now_level_text", now_level_text);
  field("now_level_icon", now_level_icon)("now_reward_root", now_reward_root);
  field("now_reward_tip_text", now_reward_tip_text)("now_reward_item", now_reward_item);
  field("next_reward_root", next_reward_root)("next_reward_tip_text", next_reward_tip_text);
  field("next_reward_tip_text1", next_reward_tip_text1)("next_reward_item", next_reward_item);
  field("IconHell", IconHell)("HellObject", HellObject)("HellCha_into_button", HellCha_into_button);
  field("HellModeText", HellModeText)("is_open", is_open)("is_begin_fight", is_begin_fight);
  field("_now_level_pos", _now_level_pos)("isIconEnterLight", isIconEnterLight);
  field("pay_dam_number_one", pay_dam_number_one);
}

void GuardModeControl::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("GuardModeButtonOnclick", &GuardModeControl::GuardModeButtonOnclick);
  action("HellChaButtonOnclick", &GuardModeControl::HellChaButtonOnclick);
  action("OnFightButtonOnclick", &GuardModeControl::OnFightButtonOnclick);
  action("TurnShowLevelOnClick", &GuardModeControl::TurnShowLevelOnClick);
  action("CloseButtonOnclick", &GuardModeControl::CloseButtonOnclick);
  action("GuardModeHelpOnclick", &GuardModeControl::GuardModeHelpOnclick);
  action("GuardModeRankOnclick", &GuardModeControl::GuardModeRankOnclick);
  action("ReceiveOnClick", &GuardModeControl::ReceiveOnClick);
}

void GuardModeControl::Awake() {
  layerType = LayerType::Move;
  thisLayer = guardmode_anim_root;
  constexpr float kAway = 3000;
  SetMovePositon({0, kAway}, {0, 0});
  if (textOpenToast) textOpenToast->object().SetActive(false);
  if (receive_tip) receiveTipRest_ = receive_tip->local_position().y;
  if (fight_tip) fightTipRest_ = fight_tip->local_position().y;
  if (ToolControler::IsFullScreen()) {
    for (const Ref<Button>& button : {guardmode_into_button, HellCha_into_button}) {
      if (button) ToolControler::FullScreenMove(button->object(), kRaisedOnTallScreens);
    }
  }
  for (const Ref<Button>& button : {guardmode_into_button, HellCha_into_button}) {
    if (!button) continue;
    button->SetInteractable(true);
    ToolControler::AddTriggersListener(button->object(), false, true);
  }

  for (const Ref<Button>& button : {help_button, rank_button, turn_level_button, receive_button}) {
    if (button) ToolControler::AddTriggersListener(button->object(), true, true);
  }
}

void GuardModeControl::Start() {
  // The hell switch is the chapter panel's button, which switches the mode itself once it is
  // open; the lobby answers it while it is locked.
  if (const Ref<ChapterControl> chapters = ChapterControl::Find();
      chapters && chapters->SwitchButton) {
    if (!HellCha_into_button) HellCha_into_button = chapters->SwitchButton->GetComponent<Button>();
    if (!IconHell) IconHell = chapters->SwitchButton->GetComponent<Image>();
  }
  if (HellCha_into_button) {
    HellCha_into_button->on_click.Add(this, &GuardModeControl::HellChaButtonOnclick);
  }
  DisplayGuardModeButton();
  OpenSeasonReturn();
  ReceiveStepReward();
  GetText();
  HellIcon = Load<Sprite>("UI/Hard/主页小地图");
  CommonIcon = Load<Sprite>("UI/Hard/地图按钮");
  DisplayHelloChaModeButton();
  OnOffHellChapterBtn();
}

void GuardModeControl::Update() {
  // The entry stands beside the map, so it shows on the map tab alone.
  if (guardmode_into_button) {
    guardmode_into_button->object().SetActive(LayerControler::Find() &&
                                              LayerControler::ShowsMapButtons());
  }
}

void GuardModeControl::DisplayGuardModeButton() {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  isIconEnterLight = chapters && chapters->GetChapterState(kUnlockChapter) >= 1;
  if (IconEnter) IconEnter->SetMaterial(isIconEnterLight ? Asset<Material>() : MatIconEnterGray);
}

void GuardModeControl::OpenSeasonReturn() {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  const Ref<GeneralRewardPopUp> popup = GeneralRewardPopUp::Find();
  if (!store || !popup || store->lastLayer <= 0) return;
  popup->OpenPlane(
      UiText("赛季奖励"), store->LayerReturnReward(),
      [] { DefenseStaticHelper::Instance().SetLastReceiveReward(); }, true);
}

void GuardModeControl::OnOffHellChapterBtn() { SetShown(HellObject, true); }

void GuardModeControl::GuardModeButtonOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (isIconEnterLight) {
    OpenPlane();
    return;
  }
  if (const Ref<ICloudPop> message = ICloudPop::Find())
    message->OpenLayer_New_KVT(kGuardLockedMessage);
}

void GuardModeControl::OpenPlane() {
  if (is_open) return;
  is_open = true;
  TurnAnim(0);
  SetData();
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::关卡_史诗挑战首页, false);
}

void GuardModeControl::ClosePlane() {
  if (!is_open) return;
  is_open = false;
  TurnAnim(1);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::大厅);
}

void GuardModeControl::CloseButtonOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  ClosePlane();
}

void GuardModeControl::TurnAnim(int type) {
  if (!close_guardplane_button) {
    type == 0 ? UIBase::OpenLayer() : UIBase::CloseLayer();
    return;
  }
  const Ref<Object> close(&close_guardplane_button->object());
  const Ref<RectTransform> rect = close->GetComponent<RectTransform>();
  if (rect) rect->SetAnchoredPosition({0, 0});
  const float y0 = close->local_position().y;
  constexpr float kDrop = 100;
  constexpr float kSlide = 0.25f;
  constexpr float kPanelDelay = 0.3f;
  const Ref<LayerControler> menu = LayerControler::Find();
  if (type == 0) {
    if (rect) rect->SetAnchoredPosition({0, -kDrop});
    if (menu) menu->InChallengeLayer();
    Invoke(&GuardModeControl::OpenPanelLayer, kPanelDelay);
    Sequence(close).AppendInterval(0.6f).Append(TweenLocalY(close, y0, kSlide));
  } else {
    if (rect) rect->SetAnchoredPosition({0, 0});
    // A close before the panel came in keeps it out.
    CancelInvoke(&GuardModeControl::OpenPanelLayer);
    if (menu) menu->OutChanllengeLayer();
    Sequence(close)
        .Append(TweenLocalY(close, y0 - kDrop, kSlide))
        .AppendCallback([self = Ref<GuardModeControl>(this)] {
          if (self) self->UIBase::CloseLayer();
        });
  }
}

void GuardModeControl::OpenPanelLayer() { UIBase::OpenLayer(); }

void GuardModeControl::SetData() {
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  const int current = rules.GetCurrCanRewardId();
  const auto& ranks = ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData;
  now_mili_rank_data.reset();
  next_mili_rank_data.reset();
  for (size_t i = 0; i < ranks.size(); ++i) {
    if (ranks[i].ID != current) continue;
    now_mili_rank_data = ranks[i];
    if (i + 1 < ranks.size()) next_mili_rank_data = ranks[i + 1];
    break;
  }
  const DefenseStaticHelper::FightTimes times = DefenseStaticHelper::GetGuardModeFightTimes();
  today_into_paytimes = times.today_into_paytimes;
  all_today_into_paytimes = times.all_today_into_paytimes;
  today_into_viptimes = times.today_into_viptimes;
  today_into_freetimes = times.today_into_freetimes;
  is_begin_fight = false;
  pay_dam_number_one = PriceOfPaidEntry(all_today_into_paytimes, today_into_paytimes);
  UpMilitaryRank();
  UpFightButton();
  GetText();
  TurnLevelAnim(0);
  const bool claimable =
      DefenseStaticHelper::GetWeeklyReward() == DefenseStaticHelper::StateWeekReward::CanReward;
  SetText(receive_text, UiText(claimable ? "Receive" : "Text_DefendDes2"));
}

int GuardModeControl::GetFightState() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  return FightStateOf(today_into_freetimes, config && config->GetVIPState(), today_into_viptimes,
                      today_into_paytimes);
}

void GuardModeControl::UpFightButton() {
  const int state = GetFightState();
  SetShown(fight_button_payroot, state == kPaid);
  SetShown(fight_button_viproot, state == kVip);
  SetShown(fight_button_freeroot, state == kFree || state == kNone);
  if (state == kPaid) {
    if (Text* price = ChildText(fight_button_payroot, "付费数量")) {
      price->SetText(fmt::format("{}", pay_dam_number_one));
    }
  }
}

void GuardModeControl::UpMilitaryRank() {
  if (!now_mili_rank_data) return;
  const MilitaryRankData& row = *now_mili_rank_data;
  std::string name = UiText(row.NameMilitaryRand);
  if (row.level > 0) name += UiText("Text_DefendTitleLv") + fmt::format("{}", row.level);
  SetText(now_level_text, name);
  if (now_level_icon) now_level_icon->LoadSprite(fmt::format("UI/MilitaryRank/{}", row.ID));
  UpRewardItem(now_reward_item, row);
  if (next_mili_rank_data) UpRewardItem(next_reward_item, *next_mili_rank_data);
}

void GuardModeControl::UpRewardItem(const Ref<Object>& item, const MilitaryRankData& row) {
  if (!item || row.listRewardWeek.empty()) return;
  const ThreeIntValueClass& reward = row.listRewardWeek.front();
  const AllResouresIcon kind = KindOfRankReward(reward.oneValue);
  if (const Ref<Object> icon = item->Find("图标")) {
    icon->SetActive(true);
    Image& image = icon->Require<Image>();
    image.SetSprite(ViewOfIcon(kind, reward.twoValue, reward.threeValue).sprite);
    SetUIW(image, kind);
  }
  if (Text* amount = ChildText(item, "文本")) {
    amount->SetText(ToolControler::UnitConversion(static_cast<float>(reward.threeValue)));
  }
}

void GuardModeControl::TurnLevelAnim(int type) {
  if (next_mili_rank_data) _now_level_pos = type;
  const bool next = next_mili_rank_data && _now_level_pos == 1;
  SetShown(now_reward_root, !next);
  SetShown(next_reward_root, next);
  if (!turn_level_button) return;
  const Ref<Object> toggle(&turn_level_button->object());
  if (Text* label = ChildText(toggle, "文本")) {
    label->SetText(UiText(next ? "Text_DefendCur" : "Text_DefendNext"));
  }
  if (const Ref<Object> arrow = toggle->Find("icon")) {
    arrow->SetLocalEulerAngles({0, 0, next ? 180.0f : 0.0f});
  }
}

void GuardModeControl::TurnShowLevelOnClick() {
  PlaySound(EffectSoundType::按钮_大);
  TurnLevelAnim(_now_level_pos != 1 ? 1 : 0);
}

void GuardModeControl::GetText() {
  const std::string title = UiText("Text_DefendTitle");
  SetText(guardmode_into_button_text, title);
  SetText(guardmodel_title, title);
  SetText(guardmodel_des, UiText("Text_DefendDesAll"));
  SetText(now_reward_tip_text, title + UiText("Text_DefendGetDes"));
  SetText(next_reward_tip_text1, title + UiText("Text_DefendGetDes"));
  SetText(next_reward_tip_text, UiText("Text_DefendGetTitle"));
  for (const Ref<Text>& face :
       {fight_button_freeroot_text, fight_button_viproot_text, fight_button_payroot_text}) {
    SetText(face, UiText("Fight"));
  }
  if (close_guardplane_button) {
    if (Text* label = ChildText(Ref<Object>(&close_guardplane_button->object()), "关闭文本")) {
      label->SetText(UiText("TapToClose"));
    }
  }
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const bool hard = profile && profile->_save_data.IsHard == 1;
  SetText(HellModeText, UiText(hard ? "普通模式" : "地狱模式"));
}

// --- The weekly claim ---------------------------------------------------------------------------

void GuardModeControl::ReceiveOnClick() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<NetworkCheck> gate = NetworkCheck::Find();
  if (!gate) return;
  gate->CheckTime(WhileAlive([this](int code, const std::string&) { ClaimWeekly(code); }));
}

void GuardModeControl::ClaimWeekly(int code) {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  if (code != kTrusted) {
    if (const Ref<ICloudPop> message = ICloudPop::Find())
      message->OpenLayer_New_KVT(kNoNetworkMessage);
    return;
  }
  if (DefenseStaticHelper::GetWeeklyReward() != DefenseStaticHelper::StateWeekReward::CanReward) {
    InadequateAnimal(0);
    return;
  }
  if (const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find()) {
    if (ClaimedToday(store->_save_data.lastRewardedTime)) {
      InadequateAnimal(0);
      return;
    }
  }
  const std::optional<MilitaryRankData> row = now_mili_rank_data;
  DefenseStaticHelper::SetWeeklyReward();
  SetData();
  if (!row || row->listRewardWeek.empty()) return;
  const ThreeIntValueClass& reward = row->listRewardWeek.front();
  Image* from = nullptr;
  if (now_reward_item) {
    if (const Ref<Object> icon = now_reward_item->Find("图标"))
      from = icon->GetComponent<Image>().get();
  }
  if (from) {
    UIDatamManager::RewardAnimMove(*from, KindOfRankReward(reward.oneValue), reward.twoValue,
                                   reward.threeValue, false);
  } else {
    UIDatamManager::GetRewardInter(KindOfRankReward(reward.oneValue), reward.twoValue,
                                   reward.threeValue, false);
  }
}

// --- Rank steps ---------------------------------------------------------------------------------

void GuardModeControl::ReceiveStepReward() {
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  const int received = rules.GetLastReceiveReward();
  const int reached = rules.GetCurrCanRewardId();
  if (received == reached) return;
  std::vector<GeneralRewardStruct> rows;
  for (const MilitaryRankData& rank :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    if (rank.ID <= received || rank.ID > reached) continue;
    for (const ThreeIntValueClass& reward : rank.listRewardLayer) {
      GeneralRewardStruct row;
      row._type = KindOfRankReward(reward.oneValue);
      row.ID = reward.twoValue;
      row.numer = reward.threeValue;
      rows.push_back(row);
    }
  }
  const Ref<GeneralRewardPopUp> popup = GeneralRewardPopUp::Find();
  if (!popup || popup->is_open) return;
  popup->OpenPlane(
      UiText("Text_DefendRoleLevelUP"), rows,
      [] { DefenseStaticHelper::Instance().SetLastReceiveReward(); }, false);
}

// --- The fight ----------------------------------------------------------------------------------

void GuardModeControl::OnFightButtonOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<NetworkCheck> gate = NetworkCheck::Find();
  if (!gate) return;
  gate->CheckTime(WhileAlive([this](int code, const std::string&) { StartFight(code); }));
}

void GuardModeControl::StartFight(int code) {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  if (code != kTrusted) {
    if (const Ref<ICloudPop> message = ICloudPop::Find())
      message->OpenLayer_New_KVT(kNoNetworkMessage);
    return;
  }
  // A second confirmation while the first start is under way spends nothing.
  if (is_begin_fight) return;
  const int state = GetFightState();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (state == kPaid) {
    if (!profile || profile->GetDiamondNumber() < pay_dam_number_one) {
      InadequateAnimal(2);
      return;
    }
    profile->ChangeDiamond(-pay_dam_number_one, true, true);
  } else if (state == kNone) {
    InadequateAnimal(3);
    return;
  }
  DefenseStaticHelper::Instance().SetGuardModeFightTimes(state);
  is_begin_fight = true;
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<GuardPropertyText> badges = GuardPropertyText::Find()) badges->ClearBuff();
  LoadGuardArena();
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
  if (!profile) return;
  ++profile->_save_data.Play_DEFENSE;
  profile->SaveData(false);
  SdkFuc::LogEvent(SdkEventName::Play_DEFENSE,
                   {{"DEFENSE", fmt::format("{}", profile->_save_data.Play_DEFENSE)}});
}

void LoadGuardArena() {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    profile->_play_mode = PlayType::DEFENSE;
  }
  const std::string scene = UIDatamManager::GetDefenseScenesName(RandomInt(1, kSceneDraws + 1));
  if (const Ref<UIDatamManager> loader = UIDatamManager::Find()) loader->OpenLoad(scene);
}

// --- Help, ranking, hell mode, hints
// --------------------------------------------------------------

void GuardModeControl::GuardModeHelpOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<GuardModePopUp> help = GuardModePopUp::Find()) help->OpenPlane();
}

void GuardModeControl::GuardModeRankOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (SdkFuc::IsChiese() && SdkFuc::GetPlatform() == Platform::Android) {
    if (const Ref<H5Mask> mask = H5Mask::Find()) mask->Open();
  }
  SdkFuc::ShowLeaderboard(SdkLeaderboard::GuardMode3);
}

void GuardModeControl::HellChaButtonOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (HellUnlocked()) return;
  if (const Ref<ICloudPop> message = ICloudPop::Find())
    message->OpenLayer_New_KVT(kHellLockedMessage);
}

void GuardModeControl::DisplayHelloChaModeButton() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  SwitchIcon(profile ? profile->_save_data.IsHard : 0);
  if (IconHell) IconHell->SetMaterial(HellUnlocked() ? Asset<Material>() : MatIconEnterGray);
}

void GuardModeControl::SwitchIcon(int index) {
  if (IconHell) {
    IconHell->SetSprite(index == 1 ? CommonIcon : HellIcon);
    IconHell->SetNativeSize();
  }
  SetText(HellModeText, UiText(index == 1 ? "普通模式" : "地狱模式"));
}

void GuardModeControl::InadequateAnimal(int type) {
  static constexpr std::string_view kKeys[] = {"Text_DefendDes2", "Text_DefendGetedButton",
                                               "GemInadequate", "Text_DefendNoCount"};
  const bool receive = type == 0 || type == 1;
  const Ref<Object> bubble = receive ? receive_tip : fight_tip;
  if (!bubble) return;
  if (Text* text = bubble->GetComponentsInChildren<Text>().empty()
                       ? nullptr
                       : bubble->GetComponentsInChildren<Text>().front().get()) {
    text->SetText(UiText(kKeys[type >= 0 && type <= 2 ? type : 3]));
  }
  // Each bubble rises by the height it slides out by, from where it rests.
  const float rest = receive ? receiveTipRest_ : fightTipRest_;
  const float shown = rest + (receive ? 52.0f : 46.0f);
  const Ref<CanvasGroup> look = bubble->GetComponent<CanvasGroup>();
  if (look) look->SetAlpha(1);
  Sequence(bubble)
      .Append(TweenLocalY(bubble, shown, kTipSeconds))
      .AppendInterval(0.5f)
      .Append(TweenLocalY(bubble, rest, kTipSeconds))
      .AppendCallback([look] {
        if (look) look->SetAlpha(0);
      });
}

void GuardModeControl::OpenToast(const Ref<Button>& button, std::string_view key) {
  if (!textOpenToast) return;
  if (button) button->SetInteractable(false);
  Object& label = textOpenToast->object();
  label.SetActive(true);
  textOpenToast->SetText("<color=#E62B3F>" + UiText(key) + "</color>");
  const Ref<Object> toast(&label);
  constexpr float kRise = 300;
  label.SetLocalScale(2);
  Sequence(toast)
      .Append(TweenScale(toast, 1.0f, kToastSeconds))
      .AppendInterval(1.5f)
      .Append(TweenLocalY(toast, kRise, 0.3f))
      .AppendCallback([toast, button] {
        if (toast) {
          toast->SetActive(false);
          toast->SetLocalScale(1);
          toast->SetLocalPosition(Vec3(0));
        }
        if (button) button->SetInteractable(true);
      });
}

void SetUIW(Image& icon, AllResouresIcon kind) {
  Object& object = icon.object();
  icon.SetNativeSize();
  object.SetLocalScale(0.6f);
  const auto place = [&](Vec3 at, std::optional<float> scale) {
    object.SetLocalPosition(at);
    if (scale) object.SetLocalScale(*scale);
  };
  switch (kind) {
    case AllResouresIcon::Diamond:
    case AllResouresIcon::Gold:
      place({0, 14, 0}, 0.7f);
      break;
    case AllResouresIcon::Mattock:
    case AllResouresIcon::TacGuide:
      place({-4, 14.5f, 0}, 0.7f);
      break;
    case AllResouresIcon::Box:
      place({8, 15, 0}, 0.3f);
      break;
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag:
      place({0, 8, 0}, std::nullopt);
      break;
    case AllResouresIcon::RoleEq:
      place({0, 14, 0}, std::nullopt);
      break;
    case AllResouresIcon::Vip:
      place({0, 0, 0}, 0.35f);
      break;
    case AllResouresIcon::GiftPack1:
      place({0, 0, 0}, std::nullopt);
      break;
  }
}

// --- A direct entry -----------------------------------------------------------------------------

void UIDefenseEnter::Fields(FieldList& field) {
  Component::Fields(field);
  field("buttonDefense", buttonDefense);
}

void UIDefenseEnter::Awake() {
  if (buttonDefense) {
    buttonDefense->on_click.Clear();
    buttonDefense->on_click.Add(this, &UIDefenseEnter::OnButtonDefenseClick);
  }
  const Ref<Object> host = scenes::FindObject("LoadJsonData");
  if (host && !host->GetComponent<DefenseStageDataManage>())
    host->AddComponent<DefenseStageDataManage>();
}

void UIDefenseEnter::OnButtonDefenseClick() {
  if (const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find()) cavern->StartPlay();
  LoadGuardArena();
}

}  // namespace muster
