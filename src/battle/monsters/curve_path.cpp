/*
 * Builds a leap's arc: LeapControlPoint picks the bend from start and landing, and ThirdOrder
 * samples the curve by repeated interpolation.
 */
#include "battle/monsters/curve_path.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace muster {
namespace {

constexpr float kLedgeHeight = 2;
constexpr float kLeapRaise = 10;

}  // namespace

std::vector<Vec3> ThirdOrder(const std::vector<Vec3>& Game_Trans, int samples) {
  if (Game_Trans.size() < 3) throw Error("an arc needs three control points");
  std::vector<Vec3> points;
  points.reserve(static_cast<size_t>(std::max(samples, 0)));
  for (int i = 0; i < samples; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(samples);
    Vec3 a = Lerp(Game_Trans[0], Game_Trans[1], t);
    Vec3 b = Lerp(Game_Trans[1], Game_Trans[2], t);
    points.push_back(Lerp(a, b, t));
  }
  return points;
}

Vec3 LeapControlPoint(Vec3 start, Vec3 target) {
  Vec3 away = start - target;
  // From x = 0 to a target at x = 10, away is -10 and the control point lies at x = -5, so the arc
  // first swings backwards.
  Vec3 control = start + 0.5f * away;
  if (std::abs(away.y) >= kLedgeHeight) control.y += kLeapRaise;
  return control;
}

}  // namespace muster
