/*
 * Offers to triple a gold or diamond reward for a watched video and pays the difference.
 * DecideOffer places the buttons, the clip's steps reveal the offer and start CountDownTime, and
 * when that runs out the receive button joins it. DoubleRewardButton halts the countdown, plays
 * the video and, on success, pays, counts both labels up and starts DoubleShine. The flags
 * adPending_ and tripled_ keep this to one video at a time and one payment an opening.
 */
#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/material.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/chest/open_chest_layer.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

// The triple reward by ad: an offer that stands alone for five seconds, then beside the receive
// button; a watched video pays twice the amount once more.
namespace muster {

namespace {

constexpr Vec2 kTripleHidden{1000, -44};
constexpr Vec2 kReceiveHidden{707, -20.4f};
constexpr Vec2 kReceiveAlone{0, -20.4f};
// The label shows 5 before the countdown runs, and the loop's first value, 4, appears one second
// later.
constexpr int kCountdownFirst = 5;
constexpr int kCountdownNext = 4;
// Compared after the decrement, so the clip starts when the label has just changed to 3.
constexpr int kShakeAt = 2;
constexpr float kCountSeconds = 0.5f;
constexpr float kShowDelay = 0.05f;
constexpr float kShineDelay = 0.5f;
constexpr float kShineStep = 0.016f;
constexpr float kShineStart = 0.46f;
constexpr float kShineFall = 0.04f;
constexpr float kShineEnd = -0.5f;
constexpr int kAdLayer = 2;
constexpr Color kSpentColour = Color::Bytes(76, 74, 76);

// Without the manager the gift counts as not owned, and the offer behaves as for any other player.
bool OwnsNoAds() {
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  return adGift && adGift->IsBuyAdGift();
}

void PlaceAt(const Ref<Button>& button, Vec2 at) {
  if (!button) return;
  if (const Ref<RectTransform> rect = button->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(at);
}

std::string Short(int64_t number) {
  return ToolControler::UnitConversion(static_cast<float>(number));
}

}  // namespace

// Opening by one click skips the offer without asking the SDK. Otherwise the SDK decides from the
// player's score, with 0 standing in when there is no score manager.
void OpenChestLayer::DecideOffer(bool isOneClickOpen) {
  is_adButton = false;
  if (!isOneClickOpen) {
    const Ref<ScoreManager> score = ScoreManager::Find();
    is_adButton = SdkFuc::ShowAdButton(score ? score->GetScore() : 0);
  }
  if (is_adButton) {
    SetShown(getRewardButtonByAD, false);
    // With an offer the receive button is hidden as well; it returns when the countdown ends or
    // the video was watched.
    SetShown(getRewardButton, false);
    PlaceAt(getRewardButtonByAD, kTripleHidden);
    PlaceAt(getRewardButton, kReceiveHidden);
    if (CountDownText) CountDownText->SetText(std::to_string(kCountdownFirst));
  } else {
    SetShown(getRewardButtonByAD, false);
    SetShown(getRewardButton, true);
    PlaceAt(getRewardButton, kReceiveAlone);
  }
}

void OpenChestLayer::SetDoubleButtonTrue() {
  if (getRewardButton) getRewardButton->SetInteractable(true);
  // A reward already tripled keeps its button disabled, even if the clip calls this step
  // afterwards.
  if (getRewardButtonByAD) getRewardButtonByAD->SetInteractable(!tripled_);
  if (CountDownText)
    CountDownText->SetText(OwnsNoAds() ? std::string() : std::to_string(kCountdownFirst));
}

void OpenChestLayer::BeginAdButtonShow() {
  if (!is_adButton) return;
  if (anim) anim->Play("ShowAd", kAdLayer, 0.0f);
  Invoke(&OpenChestLayer::InvokeShowRewardButtonByAD, kShowDelay);
}

void OpenChestLayer::InvokeShowRewardButtonByAD() {
  // The delayed call may come after the layer was hidden or the reward tripled, so both are
  // checked again here.
  if (!is_showing() || tripled_) return;
  SetShown(getRewardButtonByAD, true);
  PlaySound(EffectSoundType::广告按钮弹出);
}

void OpenChestLayer::StartOverTime() {
  // Two countdowns at once would both lower countdown_ and halve the time, so the old one goes
  // first.
  StopCountdown();
  countdownTask_ = Run(&OpenChestLayer::CountDownTime);
  if (anim) anim->Play("TimeFiveScale", kAdLayer, 0.0f);
}

void OpenChestLayer::StopCountdown() {
  if (countdownTask_) Stop(countdownTask_);
  countdownTask_ = {};
  // A stopped routine cannot clear this itself, and countdown_value() would keep reporting a stale
  // number.
  countdownRunning_ = false;
}

// Waits, shows the value, then lowers it: the label reads 4, 3, 2, 1, 0 after seconds 1 to 5, and
// at the fifth countdown_ drops to -1 and the loop ends.
Routine OpenChestLayer::CountDownTime() {
  if (!is_adButton) co_return;
  countdown_ = kCountdownNext;
  countdownRunning_ = true;
  while (true) {
    co_await Seconds(1);
    if (CountDownText)
      CountDownText->SetText(OwnsNoAds() ? std::string() : std::to_string(countdown_));
    --countdown_;
    if (countdown_ < 0) {
      countdownRunning_ = false;
      if (!OwnsNoAds()) AdButtonCloseTimeOver();
      co_return;
    }
    if (countdown_ == kShakeAt && anim) anim->Play("TimeThreeShark", kAdLayer, 0.0f);
  }
}

void OpenChestLayer::AdButtonCloseTimeOver() {
  if (anim) anim->Play("TimeOver", kAdLayer, 0.0f);
  SetShown(getRewardButtonByAD, true);
  SetShown(getRewardButton, true);
}

void OpenChestLayer::AdButtonCloseByWatch() {
  SetShown(getRewardButtonByAD, false);
  SetShown(getRewardButton, true);
}

void OpenChestLayer::DoubleRewardButton() {
  // One video at a time, and one triple reward an opening, however often the button is hit.
  if (adPending_ || tripled_ || !is_showing() || closing_) return;
  adPending_ = true;
  PlaySound(EffectSoundType::按钮_小);
  const Ref<ADLoading> cover = ADLoading::Find();
  if (cover) cover->OpenADLoading(ADLoading::kAd);
  // The offer must not run out while the video plays.
  StopCountdown();
  SdkFuc::ClickAd("TripleRewardButton", [self = Ref<OpenChestLayer>(this)](int code,
                                                                           const std::string&) {
    // The answer arrives later, when the layer may be gone.
    if (!self) return;
    // Cleared for success and failure alike, so a failed video can be tried again.
    self->adPending_ = false;
    const Ref<ADLoading> waiting = ADLoading::Find();
    if (code != 1) {
      if (waiting) waiting->OpenADLoadFailed(ADLoading::kAd);
      self->StopCountdown();
      // Code 1 alone means a watched video; after anything else the player gets a fresh countdown.
      self->countdownTask_ = self->Run(&OpenChestLayer::CountDownTime);
      return;
    }
    if (self->tripled_ || !self->is_showing()) {
      if (waiting) waiting->CloseADLoading();
      return;
    }
    // Set before anything is paid, so a repeated callback stops at the check above.
    self->tripled_ = true;
    if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
      tasks->CompleteTask(TaskType::Look_Ads, 1, 0, true);
    if (const Ref<AchievementManager> achievements = AchievementManager::Find())
      achievements->CompleteAchievementByType(AchievementType::Look_AD, 1, 0, true);
    if (waiting) waiting->CloseADLoading();
    self->AdButtonCloseByWatch();
    // Just two cases are told apart, so another chest kind given this button would be paid in
    // diamonds.
    const bool gold = self->chestType == ChestType::CHEST_GOlD;
    if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
      sound->PlaySingleSustainMusic(gold ? EffectSoundType::计数_金币 : EffectSoundType::计数_钻石);
    const std::string label = gold ? "金币宝箱三倍" : "钻石宝箱三倍";
    SdkFuc::LogEvent(SdkEventName::Ad_Button_Click, {{"Ad_Button_Click", label}});
    SdkFuc::LogEvent(gold ? SdkEventName::Ad_GetBoxTripleGold_Finish
                          : SdkEventName::Ad_GetBoxTripleDimond_Finish);
    // Must be read before rewardNumber grows. With 100 before and 50 won, rewardNumber is 150 and
    // amount 50; the payment adds 100, since the first 50 is already granted, and the balance
    // label runs from 150 to 250.
    const int64_t amount = self->rewardNumber - self->localNumber;
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
      if (gold) {
        profile->ChangeGold(2 * amount, true, true);
      } else {
        profile->ChangeDiamond(2 * amount, true, true);
      }
    }
    const int64_t from = self->rewardNumber;
    self->rewardNumber += 2 * amount;
    TweenInt64(self, from, self->rewardNumber, kCountSeconds, [layer = self](int64_t value) {
      if (layer && layer->goldDimondNumber) layer->goldDimondNumber->SetText(Short(value));
    }).OnComplete(self, [layer = self] {
      if (layer) layer->StopCountSounds();
    });
    // The amount label counts to the whole tripled sum, from x50 to x150 in the same example.
    TweenInt64(self, amount, 3 * amount, kCountSeconds, [layer = self](int64_t value) {
      if (layer && layer->goldText) layer->goldText->SetText("x" + Short(value));
    });
    self->Run(&OpenChestLayer::DoubleShine);
    self->PlayMain("DoubleReward");
    if (self->adImage) self->adImage->SetActive(false);
    if (self->getRewardButtonByAD) self->getRewardButtonByAD->SetInteractable(false);
    if (self->betterRewardText) self->betterRewardText->SetColor(kSpentColour);
    if (self->recoverText) self->recoverText->SetColor(kSpentColour);
    if (self->doubuleText) {
      self->doubuleText->SetText(UiText("Triple"));
      self->doubuleText->object().SetActive(true);
    }
  });
}

// Sweeps a shine over the icon and its backing by moving "_X" from 0.46 down to about -0.5 in
// steps of 0.04, some 25 steps or roughly 0.4 seconds.
Routine OpenChestLayer::DoubleShine() {
  co_await Seconds(kShineDelay);
  if (!liuguangDoubleReward) co_return;
  for (const Ref<Image>& image : {icon, rewardIconBg})
    if (image) image->SetMaterial(liuguangDoubleReward);
  for (float value = kShineStart; value >= kShineEnd; value -= kShineFall) {
    for (const Ref<Image>& image : {icon, rewardIconBg})
      if (image) image->OwnMaterial().SetFloat("_X", value);
    co_await Seconds(kShineStep);
  }
  // Drops the shine material again, so later rewards are drawn without it.
  for (const Ref<Image>& image : {icon, rewardIconBg})
    if (image) image->SetMaterial({});
}

}  // namespace muster
