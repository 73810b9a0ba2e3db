#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace muster {

class LineRenderer;

/// The one sector that is shown at a time, shared by every caller.
struct SectorObject : Service<SectorObject> {
  Ref<Object> go;
};

/// A drawing aid for attack areas: a flat red fan in front of an object, a rectangle outline,
/// angle helpers and a logged test of the enemies in a rectangle ahead. Nothing of the game
/// depends on it; it serves views of attack ranges while a weapon is tuned.
class DrawSectorSolid : public Component {
 public:
  /// Rim points are this many steps of the angle apart, from one edge to the other.
  static constexpr int kRimSteps = 100;

  void Fields(FieldList& field) override;

  /// The fan of `angle` degrees and `radius` in front of `t`, apex at `center`.
  static Ref<Object> ToDrawSectorSolid(const Object& t, Vec3 center, float angle, float radius);
  /// The shared sector object showing a fan of the points round the first; made once.
  static Ref<Object> CreateMesh(const std::vector<Vec3>& vertices);
  /// A closed outline of `length` ahead of `bottomMiddle` and `width` across, on `t`'s line.
  static void ToDrawRectangle(Object& t, Vec3 bottomMiddle, float length, float width);
  static Ref<LineRenderer> GetLineRenderer(Object& t);

  /// 0 to 360: the unsigned angle when the z of `from` x `to` is positive, else 360 less it.
  static float AngleGet(Vec3 from, Vec3 to);
  /// The unsigned angle, logged.
  static float CalcAngle(Vec3 from, Vec3 to);
  /// Logs the angle sums of every enemy near this object against the rectangle ahead of `center`.
  void RectCheckEnemy(const Object& center) const;

  float length = 8;
  float width = 3;
};

}  // namespace muster
