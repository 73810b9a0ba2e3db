/*
 * Plays the reveal of card chests. OpenThisLayer reduces the drawn roles to a list without repeats
 * and a count for each, resets the page and prepares the summary cells. IconChageCard and
 * OpenCardNext fill in a single role's card, and OnCarBg moves on to the next card or, after the
 * last, starts CardSummary. These steps share `_rewardIdList`, `cardNumber` and `localOpenNumber`,
 * which counts cards from 1, so OpenThisLayer has to run first. Two further routines animate the
 * materials of the progress bar and the summary cells.
 */
#include <fmt/format.h>
#include <algorithm>

#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/chest/chest_rules.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/roles_data_manage.h"

// The card chest: one card a role, each counting its fragments up, then all of them at once.
namespace muster {

namespace {

constexpr float kBarHeight = 28;
constexpr float kCardBarWidth = 123;
constexpr float kCountSeconds = 0.5f;
constexpr float kTextColourSeconds = 0.1f;
constexpr float kStreamerStep = 0.016f;
constexpr float kStreamerStart = 0.975f;
constexpr float kStreamerFall = 0.025f;
constexpr float kStreamerEnd = -1;
constexpr float kDissolveStart = 0.98f;
constexpr float kDissolveFall = 0.02f;
constexpr float kSummaryPause = 0.5f;
constexpr float kCellPause = 0.04f;
constexpr float kRewardModeFade = 0.2f;
constexpr int kCardIconStyle = 2;
constexpr Color kQuietColour = Color::Bytes(232, 236, 224);
constexpr Color kReadyColour = Color::Bytes(86, 217, 17);

void SetBarWidth(const Ref<Image>& bar, float width) {
  if (!bar) return;
  if (const Ref<RectTransform> rect = bar->GetComponent<RectTransform>())
    rect->SetSize({width, kBarHeight});
}

std::string RoleName(int role) {
  return ReadTextConfig::Instance().GetText("角色名", fmt::format("角色{}名称", role));
}

// This and SecondChildText rely on the child order of the cell template: the face image first, the
// count text second. A cell with too few children gives an empty handle, which callers must allow
// for.
Ref<Image> FirstChildImage(const Ref<Image>& cell) {
  if (!cell || cell->object().child_count() < 1) return {};
  return cell->object().child(0)->GetComponent<Image>();
}

Ref<Text> SecondChildText(const Ref<Image>& cell) {
  if (!cell || cell->object().child_count() < 2) return {};
  return cell->object().child(1)->GetComponentInChildren<Text>(true);
}

}  // namespace

// `_rewardId` has one entry for each fragment won, so a role may appear several times. The page is
// shared with the equipment chest, so whatever that one changes has to be set back here.
void OpenChestLayer::OpenThisLayer(const std::vector<int>& _rewardId, int chestId) {
  HideAtOpening();
  SetShown(noHeadNode, false);
  SetShown(headNode, true);
  isEquipBox = false;
  oneClick_ = false;
  // Takes off the tint that the equipment page gives this image; its outline is switched off
  // further down for the same reason.
  if (goldDimondIma) goldDimondIma->SetColor(Color(1, 1, 1, 1));
  SetShown(grayfloor, false);
  chestID = chestId;
  chestType = ChestType::CHEST_PIECE;
  if (chestIcon) chestIcon->SetSprite(TryLoad<Sprite>(fmt::format("UI/公用/宝箱/{}", chestId)));
  if (icon) icon->SetSprite(TryLoad<Sprite>("UI/RoleIcon/1"));
  SetText(youGotText, UiText("YouGot"));
  SetShown(goldDimondNumber, true);
  // Starts transparent; StyleCard later fades the text in with the colour of the card's state.
  if (describText) describText->SetColor(Color(0, 0, 0, 0));
  if (goldDimondIma)
    if (const Ref<Outline> outline = goldDimondIma->GetComponent<Outline>())
      outline->SetEnabled(false);
  if (const std::optional<Color> colour = chest_rules::CardChestColour(chestId); colour && BgButton)
    if (const Ref<Image> background = BgButton->GetComponent<Image>())
      background->SetColor(*colour);
  SetShown(roleCardText, false);
  SetShown(goldText, false);
  SetShown(goldDimondIma, false);
  SetShown(roleLevel, true);
  SetShown(progress, true);
  SetBarWidth(progress, 0);
  SetBackgroundInteractable(false);
  if (rewardMode) {
    rewardMode->SetAlpha(1);
    rewardMode->object().SetActive(true);
  }
  // Both containers still hold the previous opening and must be emptied, or its fragments would be
  // added to this one.
  _rewardIdList.clear();
  cardNumber.clear();
  localOpenNumber = 0;
  // Roles keep the order of their first appearance: {5, 7, 5} gives the list {5, 7} with counts of
  // 2 and 1, so two cards are shown.
  for (const int role : _rewardId) {
    if (std::find(_rewardIdList.begin(), _rewardIdList.end(), role) == _rewardIdList.end())
      _rewardIdList.push_back(role);
    ++cardNumber[role];
  }
  // Must be set before SetCarListLenth, which makes cells up to this number.
  needOpenNumber = static_cast<int>(_rewardIdList.size());
  if (BgButton) {
    if (const Ref<CanvasGroup> group = BgButton->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    BgButton->object().SetActive(true);
  }
  SetShown(cardRewardNode, false);
  SetBackground(Background::NextCard);
  for (const Ref<Image>& cell : fourRewardList) SetShown(cell, false);
  SetCarListLenth();
  PlayMain("OpenChestBox");
  localOpenNumber = 1;
}

// Cells are hidden and reused from one opening to the next; the list only grows. Without a
// template it may stay shorter than needed, which CardSummary allows for.
void OpenChestLayer::SetCarListLenth() {
  for (const Ref<Image>& cell : fourRewardList) SetShown(cell, false);
  while (static_cast<int>(fourRewardList.size()) < needOpenNumber && cardCellTemplate) {
    const Ref<Object> copy = Instantiate(cardCellTemplate, cardScrollList);
    copy->SetName(fmt::format("Card{}", fourRewardList.size()));
    copy->SetActive(false);
    copy->SetLocalScale(1);
    fourRewardList.push_back(copy->GetComponent<Image>());
  }
}

// The outputs are set in every case: level 1 with nothing held and nothing needed stands in when
// the profile is absent or its answer has fewer than three entries.
void OpenChestLayer::ReadRoleProgress(int roleType, int& level, int& held, int& needed) const {
  level = 1;
  held = 0;
  needed = 0;
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return;
  const std::vector<int> progress = roles->GetNeedFragment(static_cast<RoleType>(roleType));
  if (progress.size() < 3) return;
  level = progress[0];
  held = progress[1];
  needed = progress[2];
}

// A role without saved data, or below level 1, counts as locked, and so does every role while
// there is no profile.
bool OpenChestLayer::IsLocked(int roleType) const {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return true;
  const RolesDataSave* role = roles->GetRoleDataByType(static_cast<RoleType>(roleType));
  return !role || role->_role_level < 1;
}

// Picks one of three looks: locked, still short of fragments, or ready to level up. Only the ready
// look gets the green bar, the moving material and the running streamer.
void OpenChestLayer::StyleCard(int roleType) {
  int level = 0, held = 0, needed = 0;
  ReadRoleProgress(roleType, level, held, needed);
  std::string key;
  Color colour = kQuietColour;
  if (IsLocked(roleType)) {
    if (bgProgress) bgProgress->SetSprite(bgLock);
    SetShown(progress, false);
    SetShown(roleLevel, false);
    key = "Locked";
  } else if (held < needed) {
    if (bgProgress) bgProgress->SetSprite(bgBlue);
    if (progress) {
      progress->SetSprite(proBlue);
      progress->SetMaterial({});
    }
    SetShown(progress, false);
    SetShown(roleLevel, true);
    key = "YourGrade";
    StopStreamer();
  } else {
    // Also reached when nothing is needed, as `held` is then not below `needed`.
    if (bgProgress) bgProgress->SetSprite(bgGree);
    if (progress) {
      progress->SetSprite(proGree);
      progress->SetMaterial(liuguangMa);
    }
    SetShown(progress, true);
    SetShown(roleLevel, true);
    colour = kReadyColour;
    key = "CanUp";
    StartStreamer();
  }
  if (describText) {
    SetText(describText, UiText(key));
    TweenColor(*describText, colour, kTextColourSeconds);
  }
}

// Shows the card as it stood before this opening, ready for OpenCardNext to count up. The range
// check matters because `localOpenNumber` is 0 during set-up and passes the list's end after the
// last card.
void OpenChestLayer::IconChageCard() {
  if (localOpenNumber < 1 || localOpenNumber > static_cast<int>(_rewardIdList.size())) return;
  const int role = _rewardIdList[localOpenNumber - 1];
  if (icon) icon->SetSprite(dimondSprit);
  SetText(roleCardText, fmt::format("X{}", cardNumber[role]));
  SetShown(roleCardText, true);
  SetText(nameText, RoleName(role));
  if (headIcon)
    headIcon->SetSprite(UIDatamManager::GetRoleIcon(static_cast<RoleType>(role), kCardIconStyle));
  int level = 0, held = 0, needed = 0;
  ReadRoleProgress(role, level, held, needed);
  SetText(roleLevel, fmt::format("Lv.{}", level));
  // The profile's figure already includes the fragments just won, so they are taken off again: 12
  // held with 5 won starts the count at 7.
  localNumber = held - cardNumber[role];
  SetText(goldDimondNumber,
          IsLocked(role) ? std::string("0") : fmt::format("{}/{}", localNumber, needed));
  SetBarWidth(progress, 0);
}

void OpenChestLayer::NumberChngeZeroCardBox() {
  RewardSoundOne();
  SetBarWidth(progress, 0);
  SetText(goldDimondNumber, "0");
  ShowParticle(openBoxPartic);
}

// `index` counts from 0, unlike `localOpenNumber`. An index outside the list is logged and changes
// nothing.
void OpenChestLayer::OpenCardNext(int index) {
  if (index < 0 || index >= static_cast<int>(_rewardIdList.size())) {
    LogError("列表长度{};下标，当前打开第几个{}", _rewardIdList.size(), index);
    return;
  }
  const int role = _rewardIdList[index];
  int level = 0, held = 0, needed = 0;
  ReadRoleProgress(role, level, held, needed);
  SetText(roleLevel, fmt::format("Lv.{}", level));
  localNumber = held - cardNumber[role];
  StyleCard(role);
  // The bar stops at full when more is held than needed, and needing nothing also counts as full,
  // which avoids a division by zero.
  const float share = needed <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(held) / needed);
  if (progress) TweenSize(*progress, Vec2(kCardBarWidth * share, kBarHeight), kCountSeconds);
  const bool locked = IsLocked(role);
  // `locked` and `needed` are captured by value, so the running count keeps this card's figures. A
  // locked role shows the bare number, since it has no level to fill.
  TweenInt(this, static_cast<int>(localNumber), held, kCountSeconds,
           [this, locked, needed](int value) {
             SetText(goldDimondNumber,
                     locked ? std::to_string(value) : fmt::format("{}/{}", value, needed));
           })
      .OnComplete(this, [] { StopSustainedSound(EffectSoundType::计数_卡片); });
}

// With three roles, the taps at 1 and 2 bring the next card and the tap at 3 starts the summary.
// The number goes up on both paths.
void OpenChestLayer::OnCarBg() {
  if (localOpenNumber < needOpenNumber) {
    PlayMain("CarBoxClick");
    if (describText) TweenProperty(*describText, "color.a", Vec4(0), kTextColourSeconds);
  } else {
    StopStreamer();
    PlayMain("OpenCard");
    // Blocked before the summary starts, so a second tap cannot start another one beside it.
    SetBackgroundInteractable(false);
    Run(&OpenChestLayer::CardSummary);
    if (rewardMode) {
      // A local handle for the two callbacks, so they keep to this group and test it before use.
      const Ref<CanvasGroup> group = rewardMode;
      TweenFloat(this, 1, 0, kRewardModeFade, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
      }).OnComplete(this, [group] {
        if (group) group->object().SetActive(false);
      });
    }
  }
  SetShown(roleCardText, false);
  ++localOpenNumber;
}

Routine OpenChestLayer::CardSummary() {
  SetBackgroundInteractable(false);
  SetBackground(Background::Nothing);
  PlaySound(EffectSoundType::开箱物品飘出汇总);
  // The cell list can be shorter than the number of roles, so the smaller one bounds both loops.
  const int count = std::min(needOpenNumber, static_cast<int>(fourRewardList.size()));
  for (int i = 0; i < count; ++i) {
    const Ref<Image>& cell = fourRewardList[i];
    if (!cell) continue;
    // Scale 0 keeps the active cells out of sight until their turn after the pause.
    cell->object().SetLocalScale(0);
    // The cell and its face share one cloned material, so a single value dissolves both, while
    // other cells keep their own pace. A cell that still wears a material gets no second copy.
    if (cardMeterail && !cell->material()) {
      const Asset<Material> copy = cardMeterail->Clone();
      cell->SetMaterial(copy);
      if (const Ref<Image> face = FirstChildImage(cell)) face->SetMaterial(copy);
    }
    cell->object().SetActive(true);
  }
  co_await Seconds(kSummaryPause);
  for (int i = 0; i < count; ++i) {
    const Ref<Image>& cell = fourRewardList[i];
    if (!cell) continue;
    const int role = _rewardIdList[i];
    if (const Ref<Image> face = FirstChildImage(cell))
      face->SetSprite(UIDatamManager::GetRoleIcon(static_cast<RoleType>(role), kCardIconStyle));
    SetText(SecondChildText(cell), fmt::format("X{}", cardNumber[role]));
    // Later cells start larger and settle more slowly: the first shrinks from 1.2 in 0.1 seconds,
    // the fourth from 1.5 in 0.25.
    cell->object().SetLocalScale(1.2f + 0.1f * static_cast<float>(i));
    TweenScale(*cell, 1.0f, 0.1f + 0.05f * static_cast<float>(i));
    Run(&OpenChestLayer::Dissolve, cell);
    co_await Seconds(kCellPause);
  }
  // Closing becomes possible only now, once the last cell has been started.
  SetBackground(Background::Close);
  SetBackgroundInteractable(true);
}

Routine OpenChestLayer::Dissolve(Ref<Image> cell) {
  float value = kDissolveStart;
  while (cell && cell->material()) {
    value -= kDissolveFall;
    if (value <= 0) value = 0;
    // The material the card wears now: a close in between takes it off and ends the dissolve.
    cell->material()->SetFloat("_Value", value);
    if (value <= 0) co_return;
    co_await Seconds(kStreamerStep);
  }
}

// Besides ending running dissolves, this lets the next CardSummary clone fresh materials, as it
// does so only for cells without one.
void OpenChestLayer::TakeCardMaterials() {
  for (const Ref<Image>& cell : fourRewardList) {
    if (!cell) continue;
    cell->SetMaterial({});
    if (const Ref<Image> face = FirstChildImage(cell)) face->SetMaterial({});
  }
}

// Stops a running streamer first, so two routines never move the same bar.
void OpenChestLayer::StartStreamer() {
  StopStreamer();
  liuguangIE = Run(&OpenChestLayer::Streamer);
}

void OpenChestLayer::StopStreamer() {
  if (liuguangIE) Stop(liuguangIE);
  // The emptied handle makes a repeated stop do nothing.
  liuguangIE = {};
}

// Has no end of its own and runs until StopStreamer. One sweep from 0.975 down to -1 takes 79
// steps, about 1.3 seconds, and then starts over.
Routine OpenChestLayer::Streamer() {
  float value = kStreamerStart;
  while (true) {
    // Writes to the material that `progress` gives as its own; the bar is tested on every step
    // because it may be absent.
    if (progress) progress->OwnMaterial().SetFloat("_X", value);
    value -= kStreamerFall;
    if (value <= kStreamerEnd) value = kStreamerStart;
    co_await Seconds(kStreamerStep);
  }
}

}  // namespace muster
