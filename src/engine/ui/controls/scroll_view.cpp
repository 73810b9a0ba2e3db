#include "engine/ui/controls/scroll_view.h"

#include "engine/time/time.h"

namespace muster {

REGISTER_COMPONENT(ScrollView);

namespace {

/// The share of its speed that a coasting list keeps after a second.
constexpr float kDecelerationPerSecond = 0.135f;
/// Slower than this, in units a second, it stops.
constexpr float kRestingSpeed = 1;
/// How quickly an end that was pulled past springs back, as a share a second.
constexpr float kSpringRate = 12;
/// Layout units that one notch of the wheel scrolls.
constexpr float kWheelStep = 120;

/// Pulling past an end moves less and less the further it goes.
float RubberBand(float overshoot, float viewLength) {
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)) * viewLength *
         (overshoot < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollView::Fields(FieldList& field) {
  field("content", content_)("horizontal", horizontal_)("elastic", elastic_)("scroll", scroll_);
}

void ScrollView::Validate() {
  content();
  view();
  scroll_.Resolve(*this);
}

RectTransform& ScrollView::view() const {
  const Ref<Object> parent = content_->object().parent();
  if (!parent) throw Error("the content of {} has no parent", object().path());
  return parent->Require<RectTransform>();
}

ScrollView::Range ScrollView::FreeRange() const {
  const int a = axis();
  const Rect inner = content_->rect();
  const Rect frame = view().rect();
  if (horizontal_) {
    // Content narrower than the view keeps to its left end.
    const float high = frame.min[a] - inner.min[a];
    return {std::min(high, frame.max[a] - inner.max[a]), high};
  }
  // Content lower than the view keeps to its top.
  const float low = frame.max[a] - inner.max[a];
  return {low, std::max(low, frame.min[a] - inner.min[a])};
}

float ScrollView::scroll_position() const {
  const Range range = FreeRange();
  if (range.high <= range.low) return horizontal_ ? 0.0f : 1.0f;
  return Clamp01((range.high - offset()) / (range.high - range.low));
}

void ScrollView::SetScrollPosition(float position) {
  const Range range = FreeRange();
  StopMovement();
  SetOffset(range.high + (range.low - range.high) * Clamp01(position));
}

void ScrollView::Reveal(const RectTransform& item) {
  const Rect shown = view().screen_rect(), wanted = item.screen_rect();
  const int a = axis();
  float shift = 0;
  if (wanted.max[a] > shown.max[a]) shift = shown.max[a] - wanted.max[a];
  if (wanted.min[a] + shift < shown.min[a]) shift = shown.min[a] - wanted.min[a];
  const float scale = view().object().world_scale()[a];
  if (std::abs(scale) < 1e-6f) return;
  StopMovement();
  SetOffset(FreeRange().Clamp(offset() + shift / scale));
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  if (!active_and_enabled() || !content_) return false;
  const Vec2 moved = event.position - event.pressPosition;
  return std::abs(moved[axis()]) >= std::abs(moved[1 - axis()]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!active_and_enabled()) return;
  dragging_ = true;
  velocity_ = 0;
  grip_ = offset() - PointerAlongAxis(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !active_and_enabled()) return;
  const float wanted = grip_ + PointerAlongAxis(event.position);
  const Range range = FreeRange();
  const float kept = range.Clamp(wanted);
  SetOffset(elastic_ ? kept + RubberBand(wanted - kept, view().size()[axis()]) : kept);
}

bool ScrollView::OnWheel(float notches) {
  if (!active_and_enabled() || !content_) return false;
  const Range range = FreeRange();
  if (range.high <= range.low) return false;
  // A turn away from the user shows what lies above, or to the left.
  const float sign = horizontal_ ? 1.0f : -1.0f;
  StopMovement();
  SetOffset(range.Clamp(offset() + sign * notches * kWheelStep));
  return true;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
  lastOffset_.reset();
}

float ScrollView::PointerAlongAxis(Vec2 pointer) const {
  const Object& frame = view().object();
  return frame.InverseTransformPoint({pointer, frame.position().z})[axis()];
}

void ScrollView::SetOffset(float value) {
  Vec3 place = content_->object().local_position();
  if (place[axis()] == value) return;
  place[axis()] = value;
  content_->object().SetLocalPosition(place);
}

void ScrollView::Coast(float seconds) {
  const Range range = FreeRange();
  const float now = offset();
  const float kept = range.Clamp(now);
  if (now != kept) {
    // Past an end: spring back, and forget the speed.
    velocity_ = 0;
    const float share = 1 - std::exp(-kSpringRate * seconds);
    const float next = now + (kept - now) * share;
    SetOffset(std::abs(next - kept) < 0.5f ? kept : next);
    return;
  }
  if (std::abs(velocity_) < kRestingSpeed) {
    velocity_ = 0;
    return;
  }
  velocity_ *= std::pow(kDecelerationPerSecond, seconds);
  const float next = now + velocity_ * seconds;
  if (!elastic_ || range.Clamp(next) == next) {
    SetOffset(range.Clamp(next));
  } else {
    SetOffset(next);
  }
  if (range.Clamp(next) != next && !elastic_) velocity_ = 0;
}

void ScrollView::LateUpdate() {
  if (!content_) return;
  // Lists answer the player also while the game stands still.
  const float seconds = Time::unscaled_delta();
  if (dragging_) {
    if (lastOffset_ && seconds > 0) {
      const float speed = (offset() - *lastOffset_) / seconds;
      velocity_ = Lerp(velocity_, speed, std::min(1.0f, seconds * 10));
    }
  } else if (seconds > 0) {
    Coast(seconds);
  }
  if (lastOffset_ && *lastOffset_ != offset()) {
    on_scroll.Fire();
    scroll_.Call(scroll_position());
  }
  lastOffset_ = offset();
}

}  // namespace muster
