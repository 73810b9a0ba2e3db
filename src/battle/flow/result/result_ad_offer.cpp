// The result screen's offer of a video for a second helping, its countdown, and the animations
// of the reward rows: their entry, the count-up of a doubled reward and the streak of light.
#include <cmath>

#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

namespace {

constexpr int kOfferLayer = 12;
constexpr int kRowDoubleLayer = 0;
constexpr int kRowTextLayer = 1;
constexpr int kRowLineLayer = 2;
constexpr float kOfferDelay = 0.5f;
constexpr float kLastSeconds = 3;
// The wait between two steps of the count-up, the fade and the streak, so changing it changes the
// pace of all three.
constexpr float kStep = 0.016f;
// Share of the base amount added per step. A doubling takes 34 steps: 33 reach 0.99 and the next
// lands on 1.02.
constexpr float kCountStep = 0.03f;
/// Past this share of the count, the chests show what they became.
constexpr float kChestUpgradeShare = 0.9f;
constexpr float kRowEntryPause = 0.04f;
constexpr float kRowFinalScale = 0.85f;
constexpr float kStreakStart = 0.98f;
constexpr float kStreakStep = 0.02f;
// The one result code of ClickAd that pays out; MoreRewardButton treats any other as a failure.
constexpr int kWatched = 1;

bool IsChest(const RewardStruct& row) { return row.reward_type == kRewardChest; }

// Does nothing for a row without an object or an animator, so callers can pass rows untested.
void PlayRow(const RewardStruct& row, std::string_view state, int layer) {
  if (!row.reward_obj) return;
  if (const Ref<Animator> animator = row.reward_obj->GetComponent<Animator>())
    animator->Play(state, layer);
}

}  // namespace

// Seconds an offer stays open. A score of 0 gives 5 + 100 / 20 = 10, a score of 50 gives 5 + 2 =
// 7, 80 still gives 6, and from 81 on it is the bare 5.
float OfferSeconds(int maxScore) {
  constexpr float kBase = 5;
  constexpr int kSpender = 80;
  constexpr int kFull = 100;
  constexpr int kPerSecond = 20;
  if (maxScore > kSpender) return kBase;
  // Whole seconds only: the spending score counts in steps of twenty.
  const int extra = (kFull - maxScore) / kPerSecond;
  return kBase + static_cast<float>(extra);
}

// The share is what comes on top of the base: 100 at share 0.03 gives 103. Callers pass the
// snapshot in temp_reward_number, since feeding back the running reward_number would compound the
// growth at each step.
int64_t CountedUp(int64_t base, float share) {
  return static_cast<int64_t>(std::nearbyint((share + 1) * static_cast<float>(base)));
}

// Here the factor is the whole multiplier, unlike the share in CountedUp: 200 at 1.5 gives 300.
int64_t Multiplied(int64_t base, float factor) {
  return static_cast<int64_t>(std::nearbyint(factor * static_cast<float>(base)));
}

void PublicSettlement::PlayOffer(std::string_view state) {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play(state, kOfferLayer);
}

Routine PublicSettlement::MoreButtonCountDown() {
  PlayOffer("OpenADButton");
  co_await Seconds(kOfferDelay);
  if (!more_reward_button) co_return;
  more_reward_button->SetActive(true);
  PlaySound(EffectSoundType::广告按钮弹出);
  const Ref<AdGiftDataManager> noAds = AdGiftDataManager::Find();
  const bool free = noAds && noAds->IsBuyAdGift();
  for (const std::string_view child : {"AD图标", "剩余时间"}) {
    if (const Ref<Object> part = more_reward_button->Find(child)) part->SetActive(!free);
  }
  // With the ad gift bought the routine ends before the timer is armed, so the offer has no time
  // limit.
  if (free) co_return;
  const Ref<ScoreManager> scores = ScoreManager::Find();
  timer_adbutton_max = scores ? scores->GetMaxScore() : 0;
  timer_adbutton = OfferSeconds(timer_adbutton_max);
  timer_text_adbutton = more_reward_button->Find("剩余时间")
                            ? more_reward_button->Find("剩余时间")->GetComponentInChildren<Text>()
                            : Ref<Text>();
  // is_begin_adbutton is set last because ADCuntDown starts using the timer, its text and the
  // last-seconds flag as soon as it is true.
  is_play_adbutton = false;
  is_begin_adbutton = true;
}

void PublicSettlement::FixedUpdate() { ADCuntDown(); }

void PublicSettlement::ADCuntDown() {
  if (!is_begin_adbutton) return;
  timer_adbutton -= Time::delta();
  // is_play_adbutton lets the last-seconds animation start once; without it the state would be
  // requested again on each update.
  if (timer_adbutton < kLastSeconds && !is_play_adbutton) {
    is_play_adbutton = true;
    PlayOffer("LoopADButton2");
  }
  if (timer_adbutton <= 0) {
    // Clearing the flag makes the closing branch run once; the way home, hidden while the offer
    // was open, then appears.
    is_begin_adbutton = false;
    if (timer_text_adbutton) timer_text_adbutton->object().SetActive(false);
    if (backhome_button) backhome_button->SetActive(true);
    PlayOffer("CloseADButton");
  } else if (timer_text_adbutton) {
    // Rounding up keeps 0 off the button while time is left: 6.2 shows 7 and 0.4 shows 1.
    timer_text_adbutton->SetText(std::to_string(static_cast<int>(std::ceil(timer_adbutton))));
  }
}

// Pays nothing by itself: the reward waits for the callback of ClickAd. Presses are ignored until
// SettlementEndAnimal clears is_SettlementAnimal.
void PublicSettlement::MoreRewardButton() {
  if (is_SettlementAnimal) return;
  PlaySound(EffectSoundType::按钮_小);
  StatisticsAD(1);
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(0);
  SdkFuc::ClickAd("MoreRewardButton",
                  [self = Ref<PublicSettlement>(this)](int code, const std::string&) {
                    // The answer can arrive after the screen is gone, so the captured Ref is
                    // tested before it is used.
                    if (!self) return;
                    const Ref<ADLoading> cover = ADLoading::Find();
                    if (code != kWatched) {
                      if (cover) cover->OpenADLoadFailed(0);
                      return;
                    }
                    if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
                      tasks->CompleteTask(TaskType::Look_Ads, 1, 0, true);
                    if (const Ref<AchievementManager> achievements = AchievementManager::Find())
                      achievements->CompleteAchievementByType(AchievementType::Look_AD, 1, 0, true);
                    if (cover) cover->CloseADLoading();
                    self->StatisticsAD(2);
                    self->MoreMoreRewardBackTrue();
                  });
}

// Settles a watched video: a defeat gets its lost rows back, anything else is doubled. The stage
// is updated before the animation starts, because DobuleRewardAnimal later asks it which chests to
// show.
void PublicSettlement::MoreMoreRewardBackTrue() {
  if (const Ref<StageDataManage> stage = StageDataManage::Find()) {
    if (is_loserewad) {
      stage->FailSurplusReward();
      Run(&PublicSettlement::RecoveringLossReward);
    } else {
      stage->UpRewardGame();
      Run(&PublicSettlement::DobuleRewardAnimal);
    }
  }
  if (more_reward_button) more_reward_button->SetActive(false);
  if (backhome_button) backhome_button->SetActive(true);
  // Both the running timer and a routine still in its opening wait are stopped; otherwise the time
  // running out would play CloseADButton over the receive button.
  is_begin_adbutton = false;
  Stop(&PublicSettlement::MoreButtonCountDown);
  PlayOffer("OpenReceiveButton");
}

// Logs one step of the offer: 0 shown, 1 pressed, 2 watched. A play type that fits no branch logs
// nothing.
void PublicSettlement::StatisticsAD(int step) {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!stage) return;
  const PlayType type = stage->_now_play_type;
  std::string label;
  SdkEventName watched{};
  // The profile's mode is tested before the stage's type, so a defence battle gets its own label
  // whatever type the stage holds.
  if (profile && profile->_play_mode == PlayType::DEFENSE) {
    label = "守卫模式双倍奖励";
    watched = SdkEventName::Ad_DEFENSE_DoubleReward_Finish;
  } else if (type == PlayType::NORMAL || type == PlayType::ESCAPE) {
    label = is_loserewad ? "普通模式遗失奖励" : "普通模式双倍奖励";
    watched = is_loserewad ? SdkEventName::Ad_Public_LostReward_Finish
                           : SdkEventName::Ad_Public_DoubleReward_Finish;
  } else if (IsSurvival(type)) {
    label = "生存模式双倍奖励";
    watched = SdkEventName::Ad_Survival_DoubleReward_Finish;
  } else if (type == PlayType::CAVERN) {
    label = "史诗挑战模式双倍奖励";
    watched = SdkEventName::Ad_Cavern_DoubleReward_Finish;
  } else {
    return;
  }
  if (step == 0) SdkFuc::LogEvent(SdkEventName::Ad_Button_Show, {{"Ad_Button_Show", label}});
  if (step == 1) SdkFuc::LogEvent(SdkEventName::Ad_Button_Click, {{"Ad_Button_Click", label}});
  if (step == 2) SdkFuc::LogEvent(watched);
}

Routine PublicSettlement::RewardAnimal() {
  co_await Seconds(1);
  for (const RewardStruct& row : reward_list) {
    if (!row.reward_obj) continue;
    // Scaled to nothing before being activated, so that no row is seen at full size ahead of its
    // landing.
    row.reward_obj->SetLocalScale(0);
    row.reward_obj->SetActive(row.counts());
  }
  co_await Seconds(0.5f);
  int shown = 0;
  for (const RewardStruct& row : reward_list) {
    if (!row.reward_obj || !row.counts()) continue;
    // Each row lands a little later and from a little larger than the one before.
    const float from = 1.2f + 0.1f * static_cast<float>(shown);
    // Hidden rows do not raise the counter and so leave no gap: the first row shrinks from 1.2 in
    // 0.1 s, the third from 1.4 in 0.2 s.
    row.reward_obj->SetLocalScale({from, from, 0});
    TweenScale(row.reward_obj, kRowFinalScale, 0.1f + 0.05f * static_cast<float>(shown));
    ++shown;
    co_await Seconds(kRowEntryPause);
  }
  for (const RewardStruct& row : reward_list) {
    if (row.lose_obj && row.counts() && is_loserewad) PlayRow(row, "OpenLine", kRowLineLayer);
  }
}

Routine PublicSettlement::AdditionalRewardAnimal() {
  constexpr float kBeforeCount = 2;
  co_await Seconds(kBeforeCount);
  for (RewardStruct& row : reward_list) {
    if (!row.is_can_aniaml || !row.counts()) continue;
    // The base of the count is kept aside because reward_number is overwritten at each step.
    row.temp_reward_number = row.reward_number;
    PlayRow(row, "None", kRowDoubleLayer);
    PlayRow(row, "None", kRowTextLayer);
  }
  PlaySustainedSound(EffectSoundType::计数_得分);
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const float factor = stage && stage->IsCavernShow() ? stage->GetCavernNumber() : 1;
  // With a factor of 1.5 the loop takes 17 steps and ends at share 0.51, so 200 has reached 302
  // before the pass below sets it to 300. A factor of 1 or less skips the loop.
  for (float share = 0; share < factor - 1;) {
    share += kCountStep;
    for (RewardStruct& row : reward_list) {
      if (!row.is_can_aniaml) continue;
      if (!IsChest(row)) row.reward_number = CountedUp(row.temp_reward_number, share);
      UpdateRewardNumber(row, factor);
    }
    co_await Seconds(kStep);
  }
  for (RewardStruct& row : reward_list) {
    if (!row.is_can_aniaml) continue;
    if (row.counts()) StreakOver(row);
    if (!IsChest(row)) row.reward_number = Multiplied(row.temp_reward_number, factor);
    UpdateRewardNumber(row, factor);
  }
  DobuleReward();
  StopSustainedSound(EffectSoundType::计数_得分);
}

Routine PublicSettlement::DobuleRewardAnimal() {
  for (RewardStruct& row : reward_list) {
    if (!row.is_can_aniaml || !row.counts()) continue;
    row.temp_reward_number = row.reward_number;
    PlayRow(row, "None", kRowDoubleLayer);
    PlayRow(row, "None", kRowTextLayer);
  }
  PlaySustainedSound(EffectSoundType::计数_得分);
  bool upgraded = false;
  for (float share = 0;;) {
    // Tested ahead of the exit below, so the chests are upgraded even if the share has already
    // passed 1. The new picture appears with the next UpdateRewardNumber.
    if (share > kChestUpgradeShare && !upgraded) {
      upgraded = true;
      if (const Ref<StageDataManage> stage = StageDataManage::Find())
        UpBox(stage->GetChestNumber());
      PlaySound(EffectSoundType::奖励小弹窗);
    }
    if (share >= 1) break;
    share += kCountStep;
    for (RewardStruct& row : reward_list) {
      if (!row.is_can_aniaml || !row.counts()) continue;
      if (!IsChest(row)) row.reward_number = CountedUp(row.temp_reward_number, share);
      UpdateRewardNumber(row);
    }
    co_await Seconds(kStep);
  }
  for (RewardStruct& row : reward_list) {
    if (!row.is_can_aniaml || !row.counts()) continue;
    // The last step overshoots to 202 for a base of 100; the integer product puts the exact double
    // in its place.
    if (!IsChest(row)) row.reward_number = 2 * row.temp_reward_number;
    UpdateRewardNumber(row);
    StreakOver(row);
  }
  DobuleReward();
  StopSustainedSound(EffectSoundType::计数_得分);
}

// A chest row whose type is absent from the map, or has no ids there, keeps its picture. The
// amount is left alone.
void PublicSettlement::UpBox(const std::map<int, std::vector<int>>& chests) {
  for (RewardStruct& row : reward_list) {
    if (!IsChest(row)) continue;
    const auto ids = chests.find(row.box_type);
    if (ids != chests.end() && !ids->second.empty()) row.reward_ID = ids->second.front();
  }
}

void PublicSettlement::DobuleReward() {
  for (const RewardStruct& row : reward_list) {
    if (!row.is_can_aniaml || !row.counts()) continue;
    PlayRow(row, "DoubleReward", kRowDoubleLayer);
    PlayRow(row, "DoubleRewardText", kRowTextLayer);
  }
}

Routine PublicSettlement::RecoveringLossReward() {
  for (const RewardStruct& row : reward_list) {
    if (row.lose_obj && row.is_can_aniaml && row.counts()) PlayRow(row, "CloseLine", kRowLineLayer);
  }
  // Fades through 0.46, 0.62, 0.78 and 0.94; the next value would pass 1, so the loop stops and
  // the pass below sets full opacity.
  for (float alpha = 0.3f;;) {
    alpha += 0.16f;
    if (alpha >= 1) break;
    for (const RewardStruct& row : reward_list) {
      if (!row.lose_obj || !row.is_can_aniaml || !row.reward_obj) continue;
      if (const Ref<CanvasGroup> group = row.reward_obj->GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    }
    co_await Seconds(kStep);
  }
  // The rows are not redrawn through UpdateRewardNumber here: with is_loserewad still set it would
  // dim them again.
  for (RewardStruct& row : reward_list) {
    if (!row.lose_obj || !row.is_can_aniaml || !row.counts() || !row.reward_obj) continue;
    if (const Ref<CanvasGroup> group = row.reward_obj->GetComponent<CanvasGroup>())
      group->SetAlpha(1);
    PlayRow(row, "DoubleReward", kRowDoubleLayer);
    StreakOver(row);
  }
}

void PublicSettlement::StreakOver(const RewardStruct& row) {
  if (!row.reward_obj) return;
  if (const Ref<Image> image = row.reward_obj->Find("奖励1")->GetComponent<Image>())
    Run(&PublicSettlement::StreamerAnimation, image);
}

// The image is taken by value so that the suspended routine owns its Ref, and it is tested after
// each wait because DestroyReward may have removed the row.
Routine PublicSettlement::StreamerAnimation(Ref<Image> image) {
  for (float value = kStreakStart; value > 0; value -= kStreakStep) {
    if (!image) co_return;
    image->OwnMaterial().SetFloat("_Value", value);
    co_await Seconds(kStep);
  }
  // Repeated float subtraction need not land on 0, so the end value is written explicitly.
  if (image) image->OwnMaterial().SetFloat("_Value", 0);
}

}  // namespace muster
