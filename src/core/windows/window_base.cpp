/*
 * Opens and closes a window's layer by one of four transitions, chosen by `layerType`. None and
 * Scale also switch the mask, while Fade and Move touch the layer alone. Scale is the richest: a
 * tween sequence changes the size while a routine fades the canvas group, and a new opening or
 * closing first stops both of the old ones. Except with None, a closing layer stays active until
 * its transition ends, so is_open() remains true until then.
 */
#include "core/windows/window_base.h"

#include "engine/ui/rect_transform.h"

#include "engine/animation/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace muster {

REGISTER_COMPONENT(UIBase);

namespace {

const Vec3 kSmall{0.8f, 0.8f, 1};
const Vec3 kOvershoot{1.05f, 1.05f, 1};
constexpr float kOpeningAlpha = 0.4f;
constexpr float kMaskAlpha = 0.8f;
constexpr float kRewardMaskAlpha = 0.9f;
constexpr float kMaskSeconds = 0.2f;
constexpr float kMoveSeconds = 0.3f;

constexpr float kFadeStepSeconds = 0.016f;
constexpr float kFadeInStep = 0.045f;
constexpr float kFadeOutStep = 0.15f;
constexpr float kFadeOutDelay = 0.1f;
constexpr float kFadeTolerance = 0.01f;

Routine FadeIn(Ref<CanvasGroup> group) {
  while (group->alpha() < 1 - kFadeTolerance) {
    group->SetAlpha(group->alpha() + kFadeInStep);
    co_await RealSeconds(kFadeStepSeconds);
  }
  // The last step can pass 1, as in 0.985 + 0.045, so the end value is set exactly.
  group->SetAlpha(1);
}

// Waits 0.1 seconds, then lowers the alpha in game time; from 1 that takes 7 steps. It ends by
// hiding the object, so a routine still running would hide a window that has been opened again.
Routine FadeOut(Ref<CanvasGroup> group) {
  co_await Seconds(kFadeOutDelay);
  while (group->alpha() > kFadeTolerance) {
    group->SetAlpha(group->alpha() - kFadeOutStep);
    co_await Seconds(kFadeStepSeconds);
  }
  group->SetAlpha(0);
  group->object().SetActive(false);
}

/// Calls a copy, since a callback may set new callbacks.
void CallIfSet(const std::function<void()>& callback) {
  if (!callback) return;
  const std::function<void()> call = callback;
  call();
}

}  // namespace

void UIBase::Fields(FieldList& field) {
  field("popup", popup)("layerType", layerType)("thisLayer", thisLayer)("Layermask", Layermask);
  field("moveOrigePos", moveOrigePos)("moveTargetPos", moveTargetPos);
  field("closesWhileStill", closesWhileStill);
}

void UIBase::Actions(ActionList& action) {
  action("OpenLayer", &UIBase::OpenLayer)("CloseLayer", &UIBase::CloseLayer);
}

void UIBase::OpenLayer() {
  switch (layerType) {
    case LayerType::None:
      return ShowAtOnce(true);
    case LayerType::Scale:
      return OpenByScale();
    case LayerType::Fade:
      return OpenByFade();
    case LayerType::Move:
      return OpenByMove();
  }
}

void UIBase::CloseLayer() {
  switch (layerType) {
    case LayerType::None:
      return ShowAtOnce(false);
    case LayerType::Scale:
      return CloseByScale();
    case LayerType::Fade:
      Run(FadeOut(AddCompents(*thisLayer)));
      return;
    case LayerType::Move:
      return CloseByMove();
  }
}

void UIBase::SetMovePositon(Vec2 origePos, Vec2 tartgetPos) {
  moveOrigePos = origePos;
  moveTargetPos = tartgetPos;
}

void UIBase::SetActionBack(std::function<void()> m_open_end_back,
                           std::function<void()> m_close_end_back) {
  open_end_back = std::move(m_open_end_back);
  close_end_back = std::move(m_close_end_back);
}

Ref<CanvasGroup> UIBase::AddCompents(Object& _obj) {
  const Ref<CanvasGroup> group = _obj.GetComponent<CanvasGroup>();
  return group ? group : _obj.AddComponent<CanvasGroup>();
}

Routine UIBase::FadeValue(Ref<CanvasGroup> group, bool is_add) {
  return is_add ? FadeIn(group) : FadeOut(group);
}

void UIBase::ShowAtOnce(bool shown) {
  // The mask is optional; `thisLayer` is not, and must be set before a window opens or closes.
  if (Layermask) Layermask->object().SetActive(shown);
  thisLayer->SetActive(shown);
}

void UIBase::OpenByScale() {
  thisLayer->SetActive(true);
  // The layer grows from nothing to 0.8, overshoots to 1.05 and settles at 1, in 0.45 seconds
  // altogether.
  thisLayer->SetLocalScale(0);
  // Stops a closing fade that may still run, whose last step would deactivate the layer just
  // shown.
  RestartFade(kOpeningAlpha, /*fadeIn=*/true);
  // A closing sequence cut short here no longer reaches its callback, which would hide the layer.
  scaleTransition_.Kill();
  scaleTransition_ = Sequence(this);
  scaleTransition_.Append(TweenScale(thisLayer, kSmall, 0.15f).SetEase(Ease::InOutElastic))
      .Append(TweenScale(thisLayer, kOvershoot, 0.18f).SetEase(Ease::InOutElastic))
      .Append(TweenScale(thisLayer, 1.0f, 0.12f).SetEase(Ease::OutQuart))
      .AppendCallback([this] { CallIfSet(open_end_back); })
      .SetUnscaled();

  if (!Layermask) return;
  Layermask->object().SetActive(true);
  const float dimness = popup == Popup::RewardPopUp ? kRewardMaskAlpha : kMaskAlpha;
  TweenAlpha(Layermask, dimness, kMaskSeconds).SetUnscaled();
}

void UIBase::CloseByScale() {
  // The fade starts from full alpha even when the opening had not finished.
  RestartFade(1, /*fadeIn=*/false);
  scaleTransition_.Kill();
  scaleTransition_ = Sequence(this);
  scaleTransition_.Append(TweenScale(thisLayer, kOvershoot, 0.1f).SetEase(Ease::InOutElastic))
      .Append(TweenScale(thisLayer, kSmall, 0.17f))
      .AppendCallback([this] {
        // The layer is hidden before the callback runs, so a callback that opens the window again
        // is not undone, and is_open() is already false inside it.
        if (thisLayer) thisLayer->SetActive(false);
        CallIfSet(close_end_back);
      });
  if (closesWhileStill) scaleTransition_.SetUnscaled();

  if (!Layermask) return;
  // The mask stays active until its own fade of 0.2 seconds ends, a little before the layer's
  // 0.27.
  auto fade = TweenAlpha(Layermask, 0, kMaskSeconds).OnComplete(Layermask, [mask = Layermask] {
    mask->object().SetActive(false);
  });
  if (closesWhileStill) fade.SetUnscaled();
}

void UIBase::OpenByFade() {
  const Ref<CanvasGroup> group = AddCompents(*thisLayer);
  // Set before the layer is shown, so it does not appear at its old alpha first.
  group->SetAlpha(0);
  thisLayer->SetActive(true);
  Run(FadeIn(group));
}

namespace {

/// The two move positions are anchored ones: the layer's anchor point lies between them and its
/// local position.
Vec2 AnchorOffset(const Object& layer) {
  // With a local position of (10, 0) and an anchored one of (0, -50) the offset is (10, 50), so a
  // move target of (0, 0) becomes the local position (10, 50). Without a RectTransform the move
  // positions are used as local ones.
  const Ref<RectTransform> rect = layer.GetComponent<RectTransform>();
  return rect ? Vec2(layer.local_position()) - rect->anchored_position() : Vec2(0);
}

}  // namespace

void UIBase::OpenByMove() {
  thisLayer->SetActive(true);
  const Vec2 anchor = AnchorOffset(*thisLayer);
  thisLayer->SetLocalPosition({moveOrigePos + anchor, 0});
  TweenLocalPosition(thisLayer, {moveTargetPos + anchor, 0}, kMoveSeconds);
}

void UIBase::CloseByMove() {
  const Vec2 anchor = AnchorOffset(*thisLayer);
  // Slides from wherever the layer is now, so closing during an opening does not jump to the
  // target first.
  TweenLocalPosition(thisLayer, {moveOrigePos + anchor, 0}, kMoveSeconds)
      .OnComplete(thisLayer, [window = thisLayer] { window->SetActive(false); });
}

void UIBase::RestartFade(float fromAlpha, bool fadeIn) {
  const Ref<CanvasGroup> group = AddCompents(*thisLayer);
  group->SetAlpha(fromAlpha);
  // Handles are kept by popup kind; the first use of a kind inserts a default one. The old routine
  // must stop before the new one starts, or both would change the same alpha.
  Stop(Popup_Dic[popup]);
  Popup_Dic[popup] = Run(FadeValue(group, fadeIn));
}

}  // namespace muster
