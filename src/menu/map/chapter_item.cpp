/*
 * Draws one chapter card from a progress record and its table row, and answers taps on the card
 * and its rewards. SetData is the single way to refresh a card: it keeps copies of both inputs,
 * reads the chapter's state, then redraws picture, texts, rewards and lock from that state.
 * Claiming a reward and the unlock show both end in SetData with the kept copies. A tap on another
 * chapter's card hands the switch to ChapterControl, whose now_chapter_ID and
 * is_open_updatamapitem are shared by the whole list.
 */
#include "menu/map/chapter_item.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/layer_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/map_generation.h"
#include "profile/player_data_manage.h"
#include "progress/fly_ins.h"

namespace muster {

REGISTER_COMPONENT(ChapterItem);

namespace {

constexpr int kGuideRewardClaimed = 82;
constexpr int kFirstChapterNumber = 1000;
constexpr int kExperience = 1;
constexpr int kMostRewards = 3;
constexpr float kLargeNameSize = 40;
constexpr float kJapaneseNameSize = 25;
constexpr float kDarkPower = 1.15f;
constexpr float kCloseAfterSameCard = 0.1f;
// Must stay below kCloseAfterSwitch, so that the map is rebuilt at 0.2 s while the list still
// covers it, and the list closes at 0.3 s.
constexpr float kRebuildAfter = 0.2f;
constexpr float kCloseAfterSwitch = 0.3f;
constexpr float kMarkerHides = 0.3f;
constexpr Vec3 kParticleScale{5, 5, 5};
constexpr Vec3 kClaimPulse{1.1f, 1.1f, 1};
constexpr float kClaimGrow = 0.2f;
constexpr float kClaimShrink = 0.15f;
// The unlock routine's beats.
constexpr float kUnlockDark = 1;
constexpr float kUnlockCrack = 0.1f;
constexpr float kUnlockBreak = 0.3f;
constexpr float kUnlockColour = 0.1f;
constexpr Color kBackdropRed{183 / 255.0f, 0, 0, 1};

Ref<Object> ChildOf(const Ref<Object>& parent, std::string_view name) {
  return parent ? parent->Find(name) : Ref<Object>{};
}

}  // namespace

void ChapterItem::Fields(FieldList& field) {
  field("chapter_bg", chapter_bg)("boss_icon", boss_icon)("chapter_outframe", chapter_outframe);
  field("location_icon", location_icon)("chapter_text", chapter_text);
  field("complete_text", complete_text)("progress_root", progress_root);
  field("progress_text", progress_text)("progress_image", progress_image);
  field("reward_list", reward_list)("lock_obj", lock_obj)("lock_text", lock_text);
  field("lock_effect", lock_effect)("black_material", black_material);
  field("chapter_ID", chapter_ID)("is_unlock", is_unlock)("is_complete", is_complete);
  field("is_new", is_new)("is_now", is_now);
}

void ChapterItem::Actions(ActionList& action) {
  action("Click", &ChapterItem::Click)("ReceiveReward", &ChapterItem::ReceiveReward);
  action("ChangeChapterColor", &ChapterItem::ChangeChapterColor);
}

void ChapterItem::Start() {
  // The crack effect stays hidden until LockAnimal shows it.
  SetShown(lock_effect, false);
  for (const Ref<Object>& slot : reward_list) {
    if (slot) ToolControler::AddTriggersListener(*slot, false, true);
  }
  if (chapter_bg)
    if (const Ref<Button> button = chapter_bg->GetComponent<Button>())
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::Scale, kPressedScale, 1);
}

// The order matters. Receive_list and is_complete come first because the reward slots and the
// complete label read them, and SetChapterState must set is_unlock before the background, rewards
// and lock are drawn from it.
void ChapterItem::SetData(const ChapterData& _save_data, const ChapterStruct& _static_data) {
  save_data = _save_data;
  static_data = _static_data;
  chapter_ID = save_data._id;
  chapter_index = GetIndexByID(chapter_ID);
  if (const Ref<ChapterDataManager> chapters = ChapterDataManager::Find()) {
    Receive_list = chapters->GetChapterRewardByID(chapter_ID);
    is_complete = chapters->IsReceiveAll(chapter_ID);
  }
  SetChapterState(save_data);
  SetBGState();
  SetChapterText();
  SetRewardData(save_data, static_data);
  SetLockState();
}

// Without a chapter store the card counts as locked, and without a panel it is neither new nor
// current. is_now is a copy taken here; it does not follow the panel's now_chapter_ID until the
// next SetData, and Click relies on that.
void ChapterItem::SetChapterState(const ChapterData& record) {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const int state = chapters ? chapters->GetChapterState(record._id) : 0;
  is_unlock = state == 1 || state == 2;
  const Ref<ChapterControl> panel = ChapterControl::Find();
  is_new = panel && chapter_ID == panel->new_chapter_ID;
  is_now = panel && chapter_ID == panel->now_chapter_ID;
}

// Hands out a fresh clone on each call, so setting the values for one picture does not change the
// shared black_material or another picture. Locked cards and unreached rewards use a grey of 1.
// With no black_material the result is empty.
Asset<Material> ChapterItem::GreyMaterial(float grey) const {
  if (!black_material) return {};
  Asset<Material> material = black_material->Clone();
  material->SetFloat("_BlackOrWhite", grey);
  material->SetFloat("_White", 0);
  material->SetFloat("_Power", kDarkPower);
  material->SetFloat("_Translucent", 1);
  return material;
}

void ChapterItem::GreyPictures(float grey) {
  for (const Ref<Image>& picture : {chapter_bg, boss_icon}) {
    if (picture) picture->SetMaterial(GreyMaterial(grey));
  }
}

void ChapterItem::SetBGState() {
  if (chapter_bg) chapter_bg->SetSprite(GetChapterBG(static_data.Icon));
  if (boss_icon) {
    const Asset<Sprite> boss = GetChapterBoss(static_data.Icon);
    boss_icon->SetSprite(boss);
    // A chapter whose boss has no picture shows none.
    boss_icon->SetEnabled(static_cast<bool>(boss));
  }
  // An empty material takes off the grey one that an earlier locked state or the unlock show put
  // on.
  if (is_unlock) {
    for (const Ref<Image>& picture : {chapter_bg, boss_icon}) {
      if (picture) picture->SetMaterial({});
    }
    if (chapter_outframe)
      chapter_outframe->SetColor(UIDatamManager::TurnColor(GetColorStrByIndex(chapter_index)));
    return;
  }
  if (chapter_outframe) chapter_outframe->SetColor(UIDatamManager::TurnColor(outframe_gray_color));
  GreyPictures(1);
}

void ChapterItem::SetChapterText() {
  if (chapter_text) {
    chapter_text->SetText(GetChapterStr(chapter_ID));
    // Other languages keep the size the text already has.
    const SystemLanguage language = ReadTextConfig::Instance().language();
    if (IsChineseLanguage(language) || language == SystemLanguage::English ||
        language == SystemLanguage::Korean)
      chapter_text->SetFontSize(kLargeNameSize);
    else if (language == SystemLanguage::Japanese)
      chapter_text->SetFontSize(kJapaneseNameSize);
  }
  if (!complete_text) return;
  complete_text->object().SetActive(is_complete);
  if (is_complete) complete_text->SetText(ReadTextConfig::Instance().GetText("UI", "COMPLETE"));
}

void ChapterItem::SetLockState() {
  SetShown(lock_obj, !is_unlock);
  if (!is_unlock && lock_text)
    lock_text->SetText(ReadTextConfig::Instance().GetText("UI", "UnlockFactor"));
}

// Relies on is_unlock, chapter_index and Receive_list from the same SetData pass. A locked card
// hides the whole progress block and leaves its contents untouched.
void ChapterItem::SetRewardData(const ChapterData& record, const ChapterStruct& row) {
  if (!is_unlock) {
    SetShown(progress_root, false);
    return;
  }
  SetShown(progress_root, true);
  const Color frame = UIDatamManager::TurnColor(GetColorStrByIndex(chapter_index));
  if (progress_text) {
    // Two digits at least, so 3 of 10 reads 03/10.
    progress_text->SetText(fmt::format("{:02d}/{:02d}", record._pass_number, record._all_number));
    progress_text->SetOutlineColor(frame);
  }
  // The zero check avoids a division by zero for a chapter with no stages, and the cap keeps the
  // bar within its full width if the passed count exceeds the total.
  const float share = record._all_number > 0
                          ? std::min(1.0f, static_cast<float>(record._pass_number) /
                                               static_cast<float>(record._all_number))
                          : 0.0f;
  if (progress_image)
    if (const Ref<RectTransform> bar = progress_image->GetComponent<RectTransform>())
      bar->SetWidth(share * kFullBarWidth);
  const int count = static_cast<int>(row._reward_list.size());
  // The card handles one to three rewards; with another count the error is logged and the progress
  // block is hidden.
  if (count < 1 || count > kMostRewards) {
    LogError("章节奖励数据异常");
    SetShown(progress_root, false);
    return;
  }
  for (int k = 0; k < static_cast<int>(reward_list.size()); ++k) {
    const Ref<Object>& slot = reward_list[static_cast<size_t>(k)];
    if (!slot) continue;
    // With two rewards in the row, the third slot is switched off.
    if (k >= count) {
      slot->SetActive(false);
      continue;
    }
    slot->SetActive(true);
    // Undoes a scale that a claim pulse may have left on the slot.
    slot->SetLocalScale(Vec3(1));
    const Ref<Image> image = slot->GetComponent<Image>();
    if (image) image->SetSprite(GetRewardIcon(row._reward_list[static_cast<size_t>(k)]));
    const Ref<Animator> pulse = slot->GetComponent<Animator>();
    // Reward k + 1 falls due at an equal share of the stages. With 10 stages and 3 rewards, the
    // second needs 0.667: 6 passes give 0.6 and leave it grey, 7 give 0.7 and open it.
    const bool reached = share >= static_cast<float>(k + 1) / static_cast<float>(count);
    if (!reached) {
      if (image) {
        image->SetMaterial(GreyMaterial(1));
        image->SetCatchesTouches(false);
      }
      if (pulse) pulse->SetEnabled(false);
      continue;
    }
    const bool taken = ISReceiveReward(k + 1);
    if (image) {
      image->SetMaterial({});
      image->SetColor(taken ? UIDatamManager::TurnColor(exp_gray_color) : Color(1, 1, 1, 1));
      // A slot takes touches just while its reward is reached and not yet taken; the pulse
      // animation follows the same rule.
      image->SetCatchesTouches(!taken);
    }
    // The child is found by its literal name, so renaming it in the scene breaks the link.
    SetShown(ChildOf(slot, "勾勾"), taken);
    SetShown(ChildOf(slot, "Effect"), !taken);
    if (pulse) pulse->SetEnabled(!taken);
  }
}

// Chapter 1001 gives 1 and 1015 gives 15. The absolute value keeps the index from going negative,
// which the remainder in GetColorStrByIndex depends on.
int ChapterItem::GetIndexByID(int chapter_id) { return std::abs(chapter_id - kFirstChapterNumber); }

std::string ChapterItem::GetColorStrByIndex(int index) const {
  // The four frame colours repeat: chapter 4 has remainder 0 and takes the fourth, chapter 5
  // starts again with the first, and chapter 15 has remainder 3 and takes the third.
  switch (index % 4) {
    case 1:
      return outframe_1_color;
    case 2:
      return outframe_2_color;
    case 3:
      return outframe_3_color;
    case 0:
      return outframe_4_color;
    default:
      return "";
  }
}

std::string ChapterItem::GetChapterStr(int _icon_id) {
  return ReadTextConfig::Instance().GetText("章节名", fmt::format("章节{}名称", _icon_id));
}

Asset<Sprite> ChapterItem::GetChapterBG(int _icon_id) {
  return TryLoad<Sprite>(fmt::format("UI/ChapterBG/{}", _icon_id));
}

Asset<Sprite> ChapterItem::GetChapterBoss(int _icon_id) {
  return TryLoad<Sprite>(fmt::format("UI/ChapterBG/Boss_{}", _icon_id));
}

Asset<Sprite> ChapterItem::GetRewardIcon(const RewardData& _data) {
  // The amount is part of the picture's name, so a reward of 50 experience needs a picture named
  // Exp_50. Another type logs an error and shows the Exp_20 picture.
  if (_data._type == kExperience)
    return TryLoad<Sprite>(fmt::format("UI/ChapterReward/Exp_{}", _data._number));
  LogError("章节奖励图片读取错误");
  return TryLoad<Sprite>("UI/ChapterReward/Exp_20");
}

// Looks in the card's own copy of the claims, with numbers from 1, so a new claim shows up here
// after the next SetData.
bool ChapterItem::ISReceiveReward(int _index) const {
  return std::ranges::find(Receive_list, _index) != Receive_list.end();
}

// Takes the reward's number counted from 1. The claim is stored first, then the card and the
// panel's red mark are refreshed, and last come the flying particles and the pulse.
void ChapterItem::ReceiveReward(int _index) {
  if (notouch_reward || ISReceiveReward(_index)) return;
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    guide->StartGuideStep(kGuideRewardClaimed);
  PlaySound(EffectSoundType::按钮_小);
  PlaySound(EffectSoundType::奖励小弹窗);
  // Reward 1 sits in slot 0. A number outside the list leaves the slot empty, which skips the
  // particles and the pulse below.
  const Ref<Object> slot = _index >= 1 && _index <= static_cast<int>(reward_list.size())
                               ? reward_list[static_cast<size_t>(_index - 1)]
                               : Ref<Object>{};
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Level and experience must be read before the claim changes them; the level bar later animates
  // from these old values to the new ones.
  const int oldLevel = profile ? profile->_save_data._user_level : 0;
  const float oldExp = profile ? static_cast<float>(profile->_save_data._user_exp) : 0;
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  if (!chapters) return;
  chapters->ReceiveChapterReward(chapter_ID, _index);
  // Reloads Receive_list, so the slot turns to its taken look and a second tap is refused at the
  // top.
  SetData(save_data, static_data);
  const Ref<ChapterControl> panel = ChapterControl::Find();
  if (panel) panel->IsDisplayRed();
  const Ref<ExpParticControler> particles = ExpParticControler::Find();
  if (slot && panel && panel->exp_Icon && particles) {
    // The callback captures two numbers and not the card, and looks up profile and menu when it
    // runs, so it does not depend on this card still being there.
    const Ref<Object> spark =
        particles->ShowExpParticByPos(*slot, *panel->exp_Icon, [oldLevel, oldExp] {
          const Ref<PlayerDataManage> owner = PlayerDataManage::Find();
          const Ref<LayerControler> menu = LayerControler::Find();
          if (owner && menu)
            menu->SetLevelAndProByAnim(oldLevel, owner->_save_data._user_level, oldExp,
                                       static_cast<float>(owner->_save_data._user_exp));
        });
    if (spark) spark->SetLocalScale(kParticleScale);
  }
  // Grows to 1.1 in 0.2 s and returns to 1 in 0.15 s. It starts after SetData, which resets the
  // slot's scale.
  if (slot)
    Sequence(this)
        .Append(TweenScale(slot, kClaimPulse, kClaimGrow))
        .Append(TweenScale(slot, Vec3(1), kClaimShrink));
}

void ChapterItem::Click() {
  if (notouch_click || !is_unlock) return;
  const Ref<ChapterControl> panel = ChapterControl::Find();
  if (!panel) return;
  // A switch under way ends with its own rebuild: a second press would build twice, or close
  // the list and take the pending rebuild with it.
  if (panel->is_open_updatamapitem) return;
  // The chapter is already on the map, so the list just closes and nothing is rebuilt.
  if (chapter_ID == panel->now_chapter_ID) {
    panel->Invoke(&ChapterControl::CloseChapterPlane, kCloseAfterSameCard);
    return;
  }
  panel->now_chapter_ID = chapter_ID;
  // The old selection belongs to the chapter being left, so it is cleared before the map items are
  // recovered and built again.
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) {
    ui->Now_Select_Map._select_obj = {};
    ui->Now_Select_Map._chapter_id = chapter_ID;
  }
  panel->is_open_updatamapitem = true;
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
  // The panel outlives its cards: a tab tapped at once closes the list and destroys this card,
  // and the map must still be built again.
  panel->Invoke(&ChapterControl::UpDataMapItem, kRebuildAfter);
  // now_chapter_ID has already moved on, but each card's is_now still holds the value from its
  // last SetData. That is how the card being left is found and its marker closed.
  for (const Ref<Object>& card : panel->chapter_obj_list) {
    if (!card) continue;
    if (const Ref<ChapterItem> item = card->GetComponent<ChapterItem>(); item && item->is_now)
      item->LocationAniam(false);
  }
  panel->Invoke(&ChapterControl::CloseChapterPlane, kCloseAfterSwitch);
}

void ChapterItem::PlayState(std::string_view state, int layer) {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play(state, layer, 0.0f);
}

void ChapterItem::LocationAniam(bool is_open) {
  if (is_open) {
    LocationState();
    PlayState("OpenLocationIcon", 1);
    return;
  }
  PlayState("CloseLocationIcon", 1);
  // The delay lets the closing animation play before the marker's visibility is settled.
  // LocationState reads is_now when it runs, so a SetData in between counts.
  Invoke(&ChapterItem::LocationState, kMarkerHides);
}

void ChapterItem::LocationState() { SetShown(location_icon, is_now); }

// Draws the locked look whatever is_unlock says, then breaks it open: the effect appears at 1.0 s,
// the shattering sounds at 1.1 s, and the colour starts to return at 1.4 s.
Routine ChapterItem::LockAnimal() {
  if (chapter_outframe) chapter_outframe->SetColor(UIDatamManager::TurnColor(outframe_gray_color));
  GreyPictures(1);
  if (complete_text) complete_text->object().SetActive(false);
  SetShown(progress_root, false);
  SetShown(lock_obj, false);
  co_await Seconds(kUnlockDark);
  SetShown(lock_effect, true);
  co_await Seconds(kUnlockCrack);
  PlaySound(EffectSoundType::解锁新章节破碎);
  co_await Seconds(kUnlockBreak);
  if (chapter_outframe)
    TweenColor(chapter_outframe, UIDatamManager::TurnColor(GetColorStrByIndex(chapter_index)),
               kUnlockColour);
  GreyPictures(0);
  // Reads the chapter's state again and brings back the texts, progress and rewards hidden at the
  // start, as far as that state allows.
  SetData(save_data, static_data);
}

void ChapterItem::ChangeChapterColor() {
  const Ref<ChapterControl> panel = ChapterControl::Find();
  if (!panel || !panel->BG_Mask) return;
  // The backdrop is looked up by its literal name under BG_Mask; if it is not found, the colour
  // stays as it was.
  if (const Ref<Object> backdrop = panel->BG_Mask->Find("背景底图"))
    if (const Ref<Image> image = backdrop->GetComponent<Image>()) image->SetColor(kBackdropRed);
}

}  // namespace muster
