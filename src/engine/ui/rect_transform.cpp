#include "engine/ui/rect_transform.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace muster {

REGISTER_COMPONENT(RectTransform);

namespace {

/// The rectangle that an object's children are fitted into, in the object's own space. An object
/// without one passes on its parent's, moved by its own place in it; above every rectangle lies
/// the screen.
Rect FrameOf(const Object* holder) {
  Vec2 offset{0};
  for (; holder; holder = holder->parent().get()) {
    if (const Ref<RectTransform> rect = holder->GetComponent<RectTransform>()) {
      return rect->rect().Moved(-offset);
    }
    if (const Ref<Canvas> canvas = holder->GetComponent<Canvas>())
      return canvas->rect().Moved(-offset);
    offset += Vec2(holder->local_position());
  }
  return Rect{Vec2(0), kScreenSize}.Moved(-offset);
}

bool IsFlat(float scale) { return std::abs(scale) < 1e-6f; }

}  // namespace

void RectTransform::Fields(FieldList& field) {
  field("anchor", placement_.anchor)("at", placement_.at)("margin", placement_.margin);
  field("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_);
  field("size", sizeDelta_)("ignoreLayout", ignoresLayout_);
  field("frameMin", frameMin_)("frameSize", frameSize_);
}

void RectTransform::OnLoaded() {
  const Placement placement = std::exchange(placement_, {});
  if (placement.anchor) {
    const Rect span = SpanOf(*placement.anchor);
    anchorMin_ = span.min;
    anchorMax_ = span.max;
    pivot_ = span.center();
    // A side that stretches takes its length from the parent and the margin, whatever the size.
    for (int axis = 0; axis < 2; ++axis) {
      if (anchorMax_[axis] > anchorMin_[axis]) sizeDelta_[axis] = 0;
    }
  }
  // Before the first fitting the frame is empty, so the local position is the anchored one.
  Vec2 at = placement.at.value_or(Vec2(object().local_position()));
  if (placement.margin) {
    const Insets& margin = *placement.margin;
    for (int axis = 0; axis < 2; ++axis) {
      const float low = margin.low()[axis], high = margin.high()[axis];
      if (anchorMax_[axis] > anchorMin_[axis]) {
        // A stretched side keeps its distance from both ends of the parent.
        sizeDelta_[axis] -= low + high;
        at[axis] += low * (1 - pivot_[axis]) - high * pivot_[axis];
      } else if (anchorMin_[axis] <= 0) {
        at[axis] += low;
      } else if (anchorMin_[axis] >= 1) {
        at[axis] -= high;
      }
    }
  }
  frameMin_ = frameSize_ = Vec2(0);
  object().SetLocalPosition({at, object().local_position().z});
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  if (keptWorldPose) {
    // The world pose stays, so the new frame only decides the anchor point that it measures from.
    const Rect frame = FrameOf(object().parent().get());
    frameMin_ = frame.min;
    frameSize_ = frame.size();
    return;
  }
  Refit();
}

Vec2 RectTransform::AnchorPoint() const {
  const Vec2 low = frameMin_ + frameSize_ * anchorMin_;
  const Vec2 high = frameMin_ + frameSize_ * anchorMax_;
  return low + (high - low) * pivot_;
}

void RectTransform::Refit() {
  const Vec2 anchored = anchored_position();
  const Rect frame = FrameOf(object().parent().get());
  if (frame.min == frameMin_ && frame.size() == frameSize_) return;
  frameMin_ = frame.min;
  frameSize_ = frame.size();
  SetAnchoredPosition(anchored);
  RefitChildren(object());
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 delta = size - frameSize_ * (anchorMax_ - anchorMin_);
  if (delta == sizeDelta_) return;
  sizeDelta_ = delta;
  RefitChildren(object());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  object().SetLocalPosition({position + AnchorPoint(), object().local_position().z});
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  const Vec2 anchored = anchored_position();
  pivot_ = pivot;
  SetAnchoredPosition(anchored);
  RefitChildren(object());
}

void RectTransform::SetAnchor(Anchor anchor) {
  const Vec2 oldSize = size();
  const Vec2 anchored = anchored_position();
  const Rect span = SpanOf(anchor);
  anchorMin_ = span.min;
  anchorMax_ = span.max;
  pivot_ = span.center();
  sizeDelta_ = oldSize - frameSize_ * (anchorMax_ - anchorMin_);
  SetAnchoredPosition(anchored);
  RefitChildren(object());
}

Rect RectTransform::screen_rect() const {
  const Rect local = rect();
  const Mat4& matrix = object().world_matrix();
  Vec2 low{kInfinity}, high{-kInfinity};
  for (const Vec2& corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = Vec2(matrix * Vec4(corner, 0, 1));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high};
}

bool RectTransform::ContainsScreenPoint(Vec2 point, float margin) const {
  const Vec3 scale = object().world_scale();
  // A flattened rectangle covers nothing, though its inverse would put every point inside it.
  if (IsFlat(scale.x) || IsFlat(scale.y)) return false;
  const Vec2 local = Vec2(object().InverseTransformPoint({point, object().position().z}));
  const Rect area = rect();
  return local.x >= area.min.x - margin && local.x <= area.max.x + margin &&
         local.y >= area.min.y - margin && local.y <= area.max.y + margin;
}

void RectTransform::RefitChildren(const Object& parent) {
  for (const Object* child : parent.raw_children()) {
    if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
      rect->Refit();
    } else {
      RefitChildren(*child);
    }
  }
}

}  // namespace muster
