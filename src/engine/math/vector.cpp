/*
 * Vector and rotation helpers over glm that give a defined answer where the geometry has none.
 * Vectors too short to have a direction normalize to zero, and the rotation builders test for
 * exactly that zero before they go on. Results of quaternion blends are normalized again, so
 * rounding does not build up.
 */
#include "engine/math/vector.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace muster {
namespace {

// Below this length a vector has no direction.
constexpr float kNoLength = 1e-5f;
constexpr float kSameSqrDistance = 1e-10f;  // equality within 1e-5
constexpr float kQuatSame = 1e-6f;

Quat Normalize(Quat q) {
  const float length = glm::length(q);
  return length < kNoLength ? kNoRotation : q / length;
}

// Any unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v) {
  // The cross product vanishes for parallel vectors, so a `v` close to the x axis is crossed with
  // up instead.
  const Vec3 other = std::fabs(v.x) < 0.9f ? kRight : kUp;
  return Normalized(Cross(v, other));
}

}  // namespace

bool Approximately(Vec3 a, Vec3 b) { return SqrDistance(a, b) < kSameSqrDistance; }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kNoLength ? v / length : Vec3{};
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > kNoLength ? v / length : Vec2{};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 difference = to - from;
  const float distance = Length(difference);
  // The test for zero matters when maxStep is negative: equal points would otherwise divide by
  // zero.
  if (distance <= maxStep || distance == 0) return to;
  return from + difference / distance * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  t = Clamp01(t);
  const float fromLength = Length(from);
  const float toLength = Length(to);
  if (fromLength < kNoLength || toLength < kNoLength) return Lerp(from, to, t);
  const Vec3 a = from / fromLength;
  const Vec3 b = to / toLength;
  // Rounding can push the cosine of unit vectors just past 1, where acos gives NaN.
  const float cosine = std::clamp(Dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  // Length blends linearly beside the turn: halfway from length 2 to length 4 is 3.
  const float length = LerpUnclamped(fromLength, toLength, t);
  Vec3 direction;
  if (angle < 1e-4f) {
    direction = Normalized(a + (b - a) * t);
  } else if (kPi - angle < 1e-4f) {
    // Opposite directions: any great circle will do, so take a fixed one.
    direction = glm::angleAxis(angle * t, Perpendicular(a)) * a;
  } else {
    // The sine nears zero at both 0 and 180 degrees; the branches above keep those cases away from
    // this division.
    const float sine = std::sin(angle);
    direction = a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
  }
  return direction * length;
}

float Angle(Vec3 a, Vec3 b) {
  const float denominator = std::sqrt(SqrLength(a) * SqrLength(b));
  if (denominator < 1e-15f) return 0;
  return std::acos(std::clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = Angle(from, to);
  // From forward to right about up gives +90; swapping the two gives -90.
  return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vec3 QuadraticBezier(Vec3 start, Vec3 control, Vec3 end, float t) {
  const float u = 1 - t;
  return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  // With R = Ry * Rx * Rz, row 1 is (cx sz, cx cz, -sx) and column 2 is (sy cx, -sx, cy cx).
  const glm::mat3 m = glm::mat3_cast(Normalize(rotation));
  // glm indexes the column first, so the two are swapped to match the formula above.
  const auto at = [&](int row, int column) { return m[column][row]; };
  const float sineX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sineX);
  float y = 0;
  float z = 0;
  // Near the poles cx approaches zero, and with it both arguments of each atan2 here.
  if (std::fabs(sineX) < 0.9999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down, yaw and roll turn about one axis: give it all to yaw.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  const auto wrap = [](float radians) { return Repeat(radians * kRadToDeg, 360); };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  if (unit == Vec3{}) return kNoRotation;
  return glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return kNoRotation;
  const Vec3 x = Normalized(Cross(up, z));
  // An `up` that is zero or parallel to `forward` leaves no sideways axis, so the shortest turn is
  // used and roll is not controlled.
  if (x == Vec3{}) return FromToRotation(kForward, z);
  const Vec3 y = Cross(z, x);
  return Normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == Vec3{} || b == Vec3{}) return kNoRotation;
  // Opposite directions have no single turning axis, so this makes a half turn about one at right
  // angles.
  if (Dot(a, b) < -0.99999f) return glm::angleAxis(kPi, Perpendicular(a));
  return Normalize(glm::rotation(a, b));
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return Normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) { return Normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Also keeps the division below from dividing by zero. With 90 degrees to go and a limit of 30,
  // the blend factor is 1/3.
  if (angle == 0) return to;
  return Normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

float Angle(Quat a, Quat b) {
  // The absolute value makes q and -q count as equal. The dot is the cosine of half the angle,
  // hence the doubling below.
  const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return dot > 1 - kQuatSame ? 0 : std::acos(dot) * 2 * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Applied to a point from right to left: scale, then rotation, then translation.
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

}  // namespace muster
