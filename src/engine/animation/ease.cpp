/*
 * Computes easing curves from nine `In` functions, deriving the `Out` and `InOut` forms by
 * mirroring.
 */
#include "engine/animation/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <array>
#include <glm/gtx/easing.hpp>

#include "engine/math/scalar.h"

namespace muster {
namespace {

// Both follow the order of the enumeration. The other forms are mirror images
// of the `In` curve.
enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::array<float (*)(const float&), 9> kInCurves = {
    glm::sineEaseIn<float>,    glm::quadraticEaseIn<float>,   glm::cubicEaseIn<float>,
    glm::quarticEaseIn<float>, glm::exponentialEaseIn<float>, glm::circularEaseIn<float>,
    glm::backEaseIn<float>,    glm::elasticEaseIn<float>,     glm::bounceEaseIn<float>};

}  // namespace

float Eased(Ease ease, float progress) {
  // Returning early keeps the ends exact, and Linear must not reach the index below, where it
  // would be -1.
  if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  // OutCubic gives 7: 7 / 3 picks curve 2, cubic, and 7 % 3 is 1, kOut.
  const int index = ToInt(ease) - ToInt(Ease::InSine);
  const auto in = kInCurves[index / kFormCount];
  switch (index % kFormCount) {
    case kIn:
      return in(progress);
    case kOut:
      return 1 - in(1 - progress);
    default:
      return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace muster
