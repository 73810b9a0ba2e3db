#pragma once

#include "engine/render/effects/ribbon.h"

namespace muster {

/// A band through given points: a beam, an outline, or with `jitter` a bolt of lightning.
class LineRenderer : public Ribbon {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  const std::vector<Vec3>& points() const { return points_; }
  void SetPoints(std::vector<Vec3> points) { points_ = std::move(points); }
  void SetPointCount(int count) { points_.resize(size_t(std::max(count, 0))); }
  /// Throws when out of range.
  void SetPoint(int index, Vec3 point) { points_.at(size_t(index)) = point; }

 private:
  std::vector<Vec3> points_{Vec3(0), Vec3(0)};
  /// Whether the points are in the object's space instead of the world's.
  bool local_ = false;
  float jitter_ = 0;
};

}  // namespace muster
