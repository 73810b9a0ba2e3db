/*
 * Draws a band through listed points or, with jitter, a flickering bolt. `Submit` works on a copy:
 * it moves the points to the world if they are local, kinks them if asked, and passes them to the
 * ribbon, so the stored points stay as they were set.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/render/effects/scatter.h"

namespace muster {
namespace {

constexpr float kFlickersPerSecond = 20;
/// The length of a bolt's straight pieces, in jitters.
constexpr float kKinkSpacing = 2.5f;
constexpr int kMostKinks = 32;

// The given points stay in place; only those between are shaken. With jitter 0.4 a piece is about
// 1 long, so a stretch of 3.5 gets 4 pieces and 3 kinks. `points` must not be empty.
std::vector<Vec3> Kinked(const std::vector<Vec3>& points, float jitter, Scatter scatter) {
  std::vector<Vec3> bolt{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    const int pieces = int(std::min(length / (jitter * kKinkSpacing), float(kMostKinks))) + 1;
    for (int piece = 1; piece < pieces; ++piece) {
      const Vec3 onLine = Lerp(points[i - 1], points[i], float(piece) / float(pieces));
      bolt.push_back(onLine + scatter.InCube() * jitter);
    }
    bolt.push_back(points[i]);
  }
  return bolt;
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Fields(FieldList& field) {
  Ribbon::Fields(field);
  field("points", points_)("local", local_)("jitter", jitter_);
}

void LineRenderer::Submit(DrawQueue& queue) {
  if (points_.empty()) return;
  std::vector<Vec3> points = points_;
  if (local_) {
    for (Vec3& point : points) point = object().TransformPoint(point);
  }
  if (jitter_ > 0) {
    // The seed holds for a twentieth of a second. Adding the last point's distance from the origin
    // lets bolts that end elsewhere change at other moments.
    const auto flicker = uint32_t(Time::now() * kFlickersPerSecond + Length(points.back()));
    points = Kinked(points, jitter_, Scatter(flicker));
  }
  SubmitThrough(points, queue);
}

}  // namespace muster
