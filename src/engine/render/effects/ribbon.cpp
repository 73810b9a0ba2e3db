/*
 * Turns a row of points into a textured band and queues it as one list of triangles.
 * `SubmitThrough` first measures the whole length, then walks the points again, placing two
 * vertices at each and blending width, colour and texture by the share of the length covered.
 * `Across` gives the direction and stretch of each pair, so that neighbouring pieces meet at
 * bends.
 */
#include "engine/render/effects/ribbon.h"

namespace muster {
namespace {

/// Limits how far the outer edge of a sharp bend juts out.
constexpr float kLeastMitre = 0.5f;

/// From the middle to the edge of a band of width 2 at a point, in the plane across `normal`.
Vec3 Across(std::span<const Vec3> points, size_t i, Vec3 normal) {
  // A row that ends exactly where it began is a ring: its first and last points take neighbours
  // from across the seam and get the same edge.
  const bool closed = points.size() > 2 && points.front() == points.back();
  const size_t last = points.size() - 1;
  const Vec3& before = points[i > 0 ? i - 1 : closed ? last - 1 : 0];
  const Vec3& after = points[i < last ? i + 1 : closed ? 1 : last];
  const Vec3 in = Normalized(Cross(points[i] - before, normal));
  const Vec3 out = Normalized(Cross(after - points[i], normal));
  const Vec3 across = Normalized(in + out);
  // Keeps the band's width through a bend: at a right angle both dots are about 0.71, so the edge
  // grows to 1.41. The lower limit caps it at 2.
  return across / std::max({Dot(across, in), Dot(across, out), kLeastMitre});
}

}  // namespace

void Ribbon::Fields(FieldList& field) {
  MaterialRenderer::Fields(field);
  field("start_width", startWidth)("end_width", endWidth)("width_multiplier", widthMultiplier);
  field("start_color", startColor)("end_color", endColor)("level", level_);
  field("tile_length", tileLength_);
}

void Ribbon::SubmitThrough(std::span<const Vec3> points, DrawQueue& queue) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  // Fewer than two points, or all in one place, draw nothing; `share` divides by this length.
  if (length <= 0) return;

  std::vector<FlatVertex> vertices;
  std::vector<uint32_t> indices;
  float covered = 0;
  for (uint32_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      covered += Distance(points[i - 1], points[i]);
      // Point `i` owns vertices 2i and 2i + 1. The piece ending at point 1 is made of 0, 1, 3 and
      // 0, 3, 2.
      indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    const float share = covered / length;
    const float u = tileLength_ > 0 ? covered / tileLength_ : share;
    const Vec3 edge = Across(points, i, level_ ? kUp : queue.view().ToViewer(points[i])) *
                      (Lerp(startWidth, endWidth, share) * widthMultiplier / 2);
    const Rgba color = Rgba::From(Lerp(startColor, endColor, share));
    vertices.push_back({points[i] - edge, {u, 1}, {share, 0}, color});
    vertices.push_back({points[i] + edge, {u, 0}, {share, 1}, color});
  }
  queue.AddTriangles(vertices, indices, MakePaint(), points.front());
}

}  // namespace muster
