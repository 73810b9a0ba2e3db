/*
 * Decides when to ask for a rating and runs the window that asks. Start remembers the number of
 * passed stages if none is remembered yet, then schedules OpenLayer, which goes on only if
 * ShouleShowThisLayer agrees. The base transition opens the window first, and the star animation
 * follows after a short delay. The remembered count lives in UIDatamManager and the answer in the
 * player's save, and both are read before each opening.
 */
#include "core/windows/rate_us.h"

#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(Compolent);

namespace {

constexpr int kAskAt[] = {5, 10, 15};
constexpr float kChineseButtonSize = 35;
constexpr float kButtonSize = 40;
constexpr float kChineseLineSpacing = 1.2f;
constexpr float kTitleScale = 0.8f;

int PassedStages() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? static_cast<int>(profile->_save_data._past_stage_list.size()) : 0;
}

}  // namespace

void Compolent::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("window", windowLayer)("titleText", titleText)("desText", desText);
  field("rateUsText", rateUsText)("anim", anim)("startList", startList);
}

void Compolent::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("RateUs", &Compolent::RateUs);
}

void Compolent::Start() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = windowLayer;
  // A remembered count of 0 is taken as not set yet. A player who arrives with 5 passed stages
  // gets 5 here, so the check finds nothing new and the next count that asks is 10.
  if (const Ref<UIDatamManager> data = UIDatamManager::Find(); data && data->passStage == 0)
    data->passStage = PassedStages();
  Invoke(&Compolent::OpenLayer, kOpenDelay);
  // Keeps the animator still until OpenAnim starts it.
  if (anim) anim->SetEnabled(false);
}

bool Compolent::ShouleShowThisLayer() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<UIDatamManager> data = UIDatamManager::Find();
  if (!profile || !data) return false;
  const int passed = PassedStages();
  const PlayerSaveData& save = profile->_save_data;
  // The count must match exactly: 5 asks, 6 does not.
  const bool askNow = std::find(std::begin(kAskAt), std::end(kAskAt), passed) != std::end(kAskAt);
  if (!askNow || passed == data->passStage || save._is_comment ||
      save._chapterGuide < kGuideStepBeforeAsking || save._downDifficult)
    return false;
  // Agreeing also records the count, so a second call at the same count returns false. Call this
  // only when the window will really open.
  data->passStage = passed;
  return true;
}

void Compolent::OpenLayer() {
  if (!ShouleShowThisLayer()) return;
  UIBase::OpenLayer();
  GetText();
  // The stars start at zero scale, so they stay unseen during the delay before OpenAnim.
  for (const Ref<Object>& star : startList) {
    if (star) star->SetLocalScale(Vec3(0));
  }
  if (titleText) titleText->object().SetLocalScale(Vec3(kTitleScale, kTitleScale, 0));
  Invoke(&Compolent::OpenAnim, kStarsDelay);
}

void Compolent::GetText() {
  if (titleText) titleText->SetText(UiText("CommentPopTitle"));
  if (desText) desText->SetText(UiText("CommentPopDes"));
  if (rateUsText) rateUsText->SetText(UiText("RateUs"));
  const bool chinese = IsChineseLanguage(ReadTextConfig::Instance().language());
  if (rateUsText) rateUsText->SetFontSize(chinese ? kChineseButtonSize : kButtonSize);
  if (desText) desText->SetLineSpacing(chinese ? kChineseLineSpacing : 1);
}

void Compolent::OpenAnim() {
  if (!anim) return;
  // Start and CloseLayer leave the animator disabled, so it is enabled before it is told to play.
  anim->SetEnabled(true);
  anim->Play("OpenLayer", 0, 0);
}

void Compolent::CloseLayer() {
  if (anim) anim->SetEnabled(false);
  UIBase::CloseLayer();
}

void Compolent::RateUs() {
  UIBase::CloseLayer();
  // From here on ShouleShowThisLayer refuses at every count.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->_save_data._is_comment = true;
}

}  // namespace muster
