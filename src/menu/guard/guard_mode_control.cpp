/*
 * Runs the guard lobby: the entry button on the map, the sliding panel, the rank with its weekly
 * reward, and the fight button's free, VIP or paid face. A tap on a lit entry leads through
 * OpenPlane to TurnAnim, which moves the panel, and to SetData, which reads the rank and the
 * entries left and redraws the views. Claiming, fighting and the display methods all work from the
 * rows, counts and price that SetData stores, so it has to run before them. InadequateAnimal and
 * OpenToast show short hints.
 */
#include "menu/guard/guard_mode_control.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guard/guard_lobby_parts.h"
#include "menu/guard/guard_mode_pop_up.h"
#include "menu/layer_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/settings/reset_data.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/screens/h5_mask.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(GuardModeControl);

namespace {

constexpr int kGuardLockedMessage = 7;
constexpr float kRaisedOnTallScreens = -50;
constexpr float kToastSeconds = 0.2f;
constexpr float kTipSeconds = 0.2f;

// Gives null when the parent, the child or its Text is missing, so callers have a single pointer
// to test.
Text* ChildText(const Ref<Object>& parent, std::string_view name) {
  if (!parent) return nullptr;
  const Ref<Object> child = parent->Find(name);
  return child ? child->GetComponent<Text>().get() : nullptr;
}

}  // namespace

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
  // The resting heights are read once, before a hint has moved either bubble. InadequateAnimal
  // measures from them, so a hint begun while another is still moving does not push the bubble
  // higher each time.
  if (receive_tip) receiveTipRest_ = receive_tip->local_position().y;
  if (fight_tip) fightTipRest_ = fight_tip->local_position().y;
  if (ToolControler::IsFullScreen()) {
    for (const Ref<Button>& button : {guardmode_into_button, HellCha_into_button}) {
      if (button) ToolControler::FullScreenMove(button->object(), kRaisedOnTallScreens);
    }
  }
  // A hell button not assigned in the scene is still null here, since Start looks it up later; the
  // loop then passes over it.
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
    // Fills gaps only: a button or icon assigned in the scene is kept.
    if (!HellCha_into_button) HellCha_into_button = chapters->SwitchButton->GetComponent<Button>();
    if (!IconHell) IconHell = chapters->SwitchButton->GetComponent<Image>();
  }
  if (HellCha_into_button) {
    // Added beside the panel's own handlers, so a tap reaches both; HellChaButtonOnclick returns
    // early once the mode is unlocked.
    HellCha_into_button->on_click.Add(this, &GuardModeControl::HellChaButtonOnclick);
  }
  DisplayGuardModeButton();
  OpenSeasonReturn();
  ReceiveStepReward();
  GetText();
  // Both sprites must be loaded before DisplayHelloChaModeButton, which puts one of them on the
  // icon through SwitchIcon.
  HellIcon = Load<Sprite>("UI/Hard/主页小地图");
  CommonIcon = Load<Sprite>("UI/Hard/地图按钮");
  DisplayHelloChaModeButton();
  OnOffHellChapterBtn();
}

void GuardModeControl::Update() {
  // The entry stands beside the map, so it shows on the map tab alone.
  if (guardmode_into_button) {
    // Set on each update, so the button follows a change of tab without being told. With no
    // LayerControler it is hidden.
    guardmode_into_button->object().SetActive(LayerControler::Find() &&
                                              LayerControler::ShowsMapButtons());
  }
}

void GuardModeControl::DisplayGuardModeButton() {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  // GuardModeButtonOnclick goes by this stored answer and does not ask for the chapter again, so a
  // chapter opened later counts only after this method has run once more. A missing chapter
  // manager counts as locked.
  isIconEnterLight = chapters && chapters->GetChapterState(kUnlockChapter) >= 1;
  if (IconEnter) IconEnter->SetMaterial(isIconEnterLight ? Asset<Material>() : MatIconEnterGray);
}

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
  // A second tap on the entry while the panel is open must not restart the slide and the music.
  if (is_open) return;
  is_open = true;
  TurnAnim(0);
  // Runs at once, while the panel normally comes in 0.3 seconds later, so it appears with its
  // values already fresh.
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
  // With no close button there is nothing to slide, so the panel opens or closes straight away and
  // the menu is not told.
  if (!close_guardplane_button) {
    type == 0 ? UIBase::OpenLayer() : UIBase::CloseLayer();
    return;
  }
  const Ref<Object> close(&close_guardplane_button->object());
  const Ref<RectTransform> rect = close->GetComponent<RectTransform>();
  // Brought to its anchored zero first, so that y0 is the same height on each call, even when an
  // earlier slide was cut short.
  if (rect) rect->SetAnchoredPosition({0, 0});
  const float y0 = close->local_position().y;
  constexpr float kDrop = 100;
  constexpr float kSlide = 0.25f;
  constexpr float kPanelDelay = 0.3f;
  const Ref<LayerControler> menu = LayerControler::Find();
  if (type == 0) {
    // The button starts 100 lower, waits 0.6 seconds and takes 0.25 to slide up to y0. The panel
    // is opened after 0.3, so the button arrives after it.
    if (rect) rect->SetAnchoredPosition({0, -kDrop});
    if (menu) menu->InChallengeLayer();
    Invoke(&GuardModeControl::OpenPanelLayer, kPanelDelay);
    Sequence(close).AppendInterval(0.6f).Append(TweenLocalY(close, y0, kSlide));
  } else {
    if (rect) rect->SetAnchoredPosition({0, 0});
    // A close before the panel came in keeps it out.
    CancelInvoke(&GuardModeControl::OpenPanelLayer);
    if (menu) menu->OutChanllengeLayer();
    // Closing runs the other way round: the button drops by 100 first, and the panel leaves only
    // when that is done.
    Sequence(close)
        .Append(TweenLocalY(close, y0 - kDrop, kSlide))
        .AppendCallback([self = Ref<GuardModeControl>(this)] {
          // Tested because the lobby may be gone by the time the slide ends.
          if (self) self->UIBase::CloseLayer();
        });
  }
}

// A method of its own, so that Invoke and CancelInvoke can name the delayed opening by the same
// pointer.
void GuardModeControl::OpenPanelLayer() { UIBase::OpenLayer(); }

void GuardModeControl::SetData() {
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  const int current = rules.GetCurrCanRewardId();
  const auto& ranks = ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData;
  // Emptied first, so a rank missing from the table leaves no row of an earlier refresh behind.
  now_mili_rank_data.reset();
  next_mili_rank_data.reset();
  for (size_t i = 0; i < ranks.size(); ++i) {
    if (ranks[i].ID != current) continue;
    now_mili_rank_data = ranks[i];
    // The next rank is the following row of the table, not the one whose ID is one higher. On the
    // last row it stays empty, which the views take as the sign that there is no next rank.
    if (i + 1 < ranks.size()) next_mili_rank_data = ranks[i + 1];
    break;
  }
  const DefenseStaticHelper::FightTimes times = DefenseStaticHelper::GetGuardModeFightTimes();
  today_into_paytimes = times.today_into_paytimes;
  all_today_into_paytimes = times.all_today_into_paytimes;
  today_into_viptimes = times.today_into_viptimes;
  today_into_freetimes = times.today_into_freetimes;
  // A refresh also ends the start under way, so StartFight accepts a confirmation again.
  is_begin_fight = false;
  // The first paid entry of a day costs 40 and each one already used adds 60: with 3 a day and 2
  // left, (3 - 2) * 60 + 40 = 100. It must be known before UpFightButton writes it on the button.
  pay_dam_number_one = PriceOfPaidEntry(all_today_into_paytimes, today_into_paytimes);
  UpMilitaryRank();
  UpFightButton();
  GetText();
  // Each refresh goes back to the current rank's reward, whichever side was on show.
  TurnLevelAnim(0);
  const bool claimable =
      DefenseStaticHelper::GetWeeklyReward() == DefenseStaticHelper::StateWeekReward::CanReward;
  SetText(receive_text, UiText(claimable ? "Receive" : "Text_DefendDes2"));
}

// Free entries go first, then VIP ones, then paid ones. With 0 free, 1 VIP and 2 paid left, a VIP
// player gets kVip and anyone else kPaid. A missing config counts as not VIP.
int GuardModeControl::GetFightState() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  return FightStateOf(today_into_freetimes, config && config->GetVIPState(), today_into_viptimes,
                      today_into_paytimes);
}

void GuardModeControl::UpFightButton() {
  const int state = GetFightState();
  SetShown(fight_button_payroot, state == kPaid);
  SetShown(fight_button_viproot, state == kVip);
  // With no entries left the free face stays up, so the button can still be tapped and StartFight
  // can answer with its hint.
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
  // The level is written only above zero; a rank with level 0 shows its bare name.
  if (row.level > 0) name += UiText("Text_DefendTitleLv") + fmt::format("{}", row.level);
  SetText(now_level_text, name);
  if (now_level_icon) now_level_icon->LoadSprite(fmt::format("UI/MilitaryRank/{}", row.ID));
  UpRewardItem(now_reward_item, row);
  // On the last rank the next item keeps its old content, which does no harm because TurnLevelAnim
  // hides it then.
  if (next_mili_rank_data) UpRewardItem(next_reward_item, *next_mili_rank_data);
}

void GuardModeControl::UpRewardItem(const Ref<Object>& item, const MilitaryRankData& row) {
  if (!item || row.listRewardWeek.empty()) return;
  // Only the first weekly reward is shown, the same one ClaimWeekly pays out.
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
  // Without a next rank the request is dropped and the stored side stays as it was; the test below
  // then shows the current reward whatever that side is.
  if (next_mili_rank_data) _now_level_pos = type;
  const bool next = next_mili_rank_data && _now_level_pos == 1;
  SetShown(now_reward_root, !next);
  SetShown(next_reward_root, next);
  if (!turn_level_button) return;
  const Ref<Object> toggle(&turn_level_button->object());
  if (Text* label = ChildText(toggle, "文本")) {
    // The label names the side a tap leads to, not the one on show.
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
  // Has to agree with SwitchIcon, which writes the same label: both offer the normal mode while
  // hard is on.
  const bool hard = profile && profile->_save_data.IsHard == 1;
  SetText(HellModeText, UiText(hard ? "普通模式" : "地狱模式"));
}

// --- Help, ranking, hints ----------------------------------------------------------------------

void GuardModeControl::GuardModeHelpOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<GuardModePopUp> help = GuardModePopUp::Find()) help->OpenPlane();
}

void GuardModeControl::GuardModeRankOnclick() {
  PlaySound(EffectSoundType::按钮_大);
  if (SdkFuc::IsChiese() && SdkFuc::GetPlatform() == Platform::Android) {
    // The mask goes up before the leaderboard is asked for; in the other cases the leaderboard
    // opens without it.
    if (const Ref<H5Mask> mask = H5Mask::Find()) mask->Open();
  }
  SdkFuc::ShowLeaderboard(SdkLeaderboard::GuardMode3);
}

void GuardModeControl::InadequateAnimal(int type) {
  static constexpr std::string_view kKeys[] = {"Text_DefendDes2", "Text_DefendGetedButton",
                                               "GemInadequate", "Text_DefendNoCount"};
  // Types 0 and 1 belong to the claim bubble, the others to the fight bubble. ClaimWeekly sends 0,
  // while StartFight sends 2 for too few diamonds and 3 for no entries left.
  const bool receive = type == 0 || type == 1;
  const Ref<Object> bubble = receive ? receive_tip : fight_tip;
  if (!bubble) return;
  if (Text* text = bubble->GetComponentsInChildren<Text>().empty()
                       ? nullptr
                       : bubble->GetComponentsInChildren<Text>().front().get()) {
    // A type outside 0 to 2 takes the last text, so the index cannot leave the four keys.
    text->SetText(UiText(kKeys[type >= 0 && type <= 2 ? type : 3]));
  }
  // Each bubble rises by the height it slides out by, from where it rests.
  const float rest = receive ? receiveTipRest_ : fightTipRest_;
  const float shown = rest + (receive ? 52.0f : 46.0f);
  const Ref<CanvasGroup> look = bubble->GetComponent<CanvasGroup>();
  if (look) look->SetAlpha(1);
  // Up in 0.2 seconds, still for 0.5, down in 0.2, then invisible. The bubble is hidden by its
  // alpha and stays active; without a CanvasGroup it moves but does not vanish.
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
  // Locked until the last callback, 0.2 + 1.5 + 0.3 = 2 seconds later, so taps on the same button
  // cannot start a second toast over the first.
  if (button) button->SetInteractable(false);
  Object& label = textOpenToast->object();
  label.SetActive(true);
  textOpenToast->SetText("<color=#E62B3F>" + UiText(key) + "</color>");
  const Ref<Object> toast(&label);
  constexpr float kRise = 300;
  // Starts at double size, so the first tween lets it shrink into place.
  label.SetLocalScale(2);
  Sequence(toast)
      .Append(TweenScale(toast, 1.0f, kToastSeconds))
      .AppendInterval(1.5f)
      .Append(TweenLocalY(toast, kRise, 0.3f))
      .AppendCallback([toast, button] {
        // The label goes back to scale 1 and the origin, so the next toast rises from the same
        // spot. The button is released separately, so it comes back even if the toast is gone.
        if (toast) {
          toast->SetActive(false);
          toast->SetLocalScale(1);
          toast->SetLocalPosition(Vec3(0));
        }
        if (button) button->SetInteractable(true);
      });
}

}  // namespace muster
