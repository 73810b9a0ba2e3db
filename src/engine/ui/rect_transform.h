#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace muster {

/// The rectangle of a UI object, in screen pixels with y up. The object's local position says where
/// its pivot is; the anchors say how that follows when the parent's rectangle changes. A parent
/// without a rectangle passes on that of its own parent.
class RectTransform : public Component {
 public:
  void Fields(FieldList& field) override;

  Vec2 size() const { return sizeDelta_ + frameSize_ * (anchorMax_ - anchorMin_); }
  float width() const { return size().x; }
  float height() const { return size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, height()}); }
  void SetHeight(float height) { SetSize({width(), height}); }

  /// From the anchor to the pivot.
  Vec2 anchored_position() const { return Vec2(object().local_position()) - AnchorPoint(); }
  void SetAnchoredPosition(Vec2 position);

  Vec2 pivot() const { return pivot_; }
  /// These keep the anchored position.
  void SetPivot(Vec2 pivot);
  void SetAnchor(Anchor anchor);

  /// In the object's own space, whose origin is the pivot.
  Rect rect() const { return {-pivot_ * size(), (1.0f - pivot_) * size()}; }
  /// The upright bounds on screen.
  Rect screen_rect() const;
  bool ContainsScreenPoint(Vec2 point, float margin = 0) const;

  /// A layout group on the parent leaves it alone.
  bool ignores_layout() const { return ignoresLayout_; }

  /// Makes the rectangles under `parent` follow a change of its own.
  static void RefitChildren(const Object& parent);

 private:
  friend class Canvas;

  /// What data says in the words of a layout; used up at load.
  struct Placement {
    std::optional<Anchor> anchor;
    std::optional<Vec2> at;
    std::optional<Insets> margin;
  };

  void OnLoaded() override;
  void OnAttached() override { Refit(); }
  void OnParentChanged(bool keptWorldPose) override;

  Vec2 AnchorPoint() const;
  void Refit();

  Placement placement_;
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  /// The size, less the part of the parent that the anchors span.
  Vec2 sizeDelta_{0};
  bool ignoresLayout_ = false;
  /// The parent's rectangle as it was when the position was last fitted to it.
  Vec2 frameMin_{0};
  Vec2 frameSize_{0};
};

}  // namespace muster
