#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace muster {

/// Places its object's active children by their sizes at the end of every frame, so it follows
/// whatever tweens them.
class LayoutGroup : public Component {
 public:
  void Fields(FieldList& field) override;

  const Insets& padding() const { return padding_; }
  void SetPadding(const Insets& padding) { padding_ = padding; }

  /// Arranges every group at or under `root` at once, for code that needs the result now.
  static void ArrangeTree(const Object& root);
  void Arrange();

 protected:
  using Items = std::vector<RectTransform*>;

  /// The room that the items need.
  virtual Vec2 Measure(const Items& items) const = 0;
  /// Puts the items in `area`, which is in this object's space.
  virtual void Place(const Items& items, const Rect& area) const = 0;
  /// The axis along which `fit` sizes this object: 0 for x, 1 for y.
  virtual int growth_axis() const = 0;

  static void PutAt(RectTransform& item, Vec2 bottomLeft);
  Vec2 alignment() const { return PointOf(alignment_); }
  Rect inner_rect() const { return padding_.Shrink(Require<RectTransform>().rect()); }

 private:
  void Validate() override { Require<RectTransform>(); }
  void OnEnable() override;
  void OnDisable() override;

  Insets padding_;
  Anchor alignment_ = Anchor::Center;
  /// Sizes this object to hold its items.
  bool fits_ = false;
};

/// Items one after another along an axis.
class LinearLayout : public LayoutGroup {
 public:
  void Fields(FieldList& field) override;
  void SetSpacing(float spacing) { spacing_ = spacing; }

 private:
  Vec2 Measure(const Items& items) const override;
  void Place(const Items& items, const Rect& area) const override;

  float spacing_ = 0;
  /// Gives the items the group's full breadth.
  bool stretches_ = false;
  /// Shares the group's length out equally among the items.
  bool shares_ = false;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
 private:
  int growth_axis() const override { return 0; }
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
 private:
  int growth_axis() const override { return 1; }
};

/// Rows of equal cells, filled from the top left. Each item keeps its size, centred in its cell.
class GridLayout : public LayoutGroup {
 public:
  void Fields(FieldList& field) override;

 private:
  Vec2 Measure(const Items& items) const override;
  void Place(const Items& items, const Rect& area) const override;
  int growth_axis() const override { return 1; }
  int ColumnCount() const;

  Vec2 cell_{100};
  Vec2 spacing_{0};
  /// 0 for as many as fit.
  int columns_ = 0;
  /// Aligns a row that is not full by itself, rather than under the first column.
  bool alignsRows_ = false;
};

}  // namespace muster
