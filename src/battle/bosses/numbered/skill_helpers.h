#pragma once

#include <algorithm>
#include <cmath>

#include "core/effects/particle_helpers.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace muster {

/// Small steps that the numbered bosses' skills share.
namespace boss_skill {

/// How far past the target a clear-line test looks for a wall.
inline constexpr float kLineOvershoot = 10;
/// Line tests run this high above the ground, over kerbs and low props.
inline constexpr float kLineHeight = 2;

/// A mover on an arc steps on one sample for each such slice of game time, so that it keeps its
/// pace at any battle speed or frame rate.
inline constexpr float kCurveSampleSeconds = 1.0f / 60;

/// The sample an arc's mover has reached `timer` seconds after its move was set, counting from the
/// first step once `delay` has passed; 0 before that.
inline int CurveIndex(float timer, float delay) {
  if (timer <= delay) return 0;
  return static_cast<int>(std::floor((timer - delay) / kCurveSampleSeconds)) + 1;
}

/// Turns the object about its upright axis to face the point.
inline void FaceFlat(Object& object, Vec3 point) {
  const Vec3 at = object.position();
  if (point.x == at.x && point.z == at.z) return;
  object.LookAt({point.x, at.y, point.z});
}

/// Whether no obstacle lies between the two points, raised, or up to ten units beyond the second.
inline bool ClearLine(Vec3 from, Vec3 to) {
  const Vec3 start = from + Vec3(0, kLineHeight, 0);
  const Vec3 end = to + Vec3(0, kLineHeight, 0);
  const Vec3 way = end - start;
  const float length = Length(way);
  if (length <= 0) return true;
  return !Physics::Instance().Raycast(start, way / length, length + kLineOvershoot, kObstacleMask);
}

/// Whether the point lies within the cone of `degrees` round the object's heading, seen from above.
inline bool InCone(const Object& object, Vec3 point, float degrees) {
  Vec3 way = point - object.position();
  way.y = 0;
  Vec3 ahead = object.forward();
  ahead.y = 0;
  if (SqrLength(way) <= 0) return true;
  if (SqrLength(ahead) <= 0) return false;
  const float cosine = Dot(Normalized(way), Normalized(ahead));
  return std::acos(std::clamp(cosine, -1.0f, 1.0f)) < degrees * 0.5f * kDegToRad;
}

}  // namespace boss_skill
}  // namespace muster
