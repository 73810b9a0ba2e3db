#include "engine/render/shared_corners.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace muster {
namespace {

/// What the faces that share a corner must agree on: all but the normal. Compared bit for bit:
/// corners made from one point are equal to the last bit, and any nearness short of that would
/// move a face.
struct Place {
  Vec3 position;
  Vec2 uv;
  Rgba color;
  std::array<uint8_t, 4> joints;
  std::array<uint8_t, 4> weights;

  explicit Place(const Vertex& vertex)
      : position(vertex.position),
        uv(vertex.uv),
        color(vertex.color),
        joints(vertex.joints),
        weights(vertex.weights) {}

  std::string_view bytes() const { return {reinterpret_cast<const char*>(this), sizeof(Place)}; }
  bool operator==(const Place& other) const { return bytes() == other.bytes(); }
};
static_assert(sizeof(Place) == 32, "a place has no padding, which its bytes would compare");

struct PlaceHash {
  size_t operator()(const Place& place) const {
    return std::hash<std::string_view>()(place.bytes());
  }
};

bool SameFace(const Vertex& a, const Vertex& b) { return a.normal == b.normal; }

/// Hands out the shared corners.
class Corners {
 public:
  explicit Corners(std::span<const Vertex> source) : source_(source) {}

  /// A corner at the place of `original` that carries its normal, or none.
  std::optional<uint32_t> FindFace(uint32_t original) {
    for (uint32_t corner : at_[Place(source_[original])]) {
      if (SameFace(list.vertices[corner], source_[original])) return corner;
    }
    return std::nullopt;
  }

  /// How many corners stand at the place of `original`.
  size_t CountAt(uint32_t original) { return at_[Place(source_[original])].size(); }

  /// Any corner at the place of `original`, made if there is none.
  uint32_t Any(uint32_t original) {
    const std::vector<uint32_t>& here = at_[Place(source_[original])];
    return here.empty() ? Make(original) : here.front();
  }

  /// A new corner, a copy of `original` with its normal.
  uint32_t Make(uint32_t original) {
    const auto corner = uint32_t(list.vertices.size());
    list.vertices.push_back(source_[original]);
    at_[Place(source_[original])].push_back(corner);
    return corner;
  }

  CornerList list;

 private:
  std::span<const Vertex> source_;
  std::unordered_map<Place, std::vector<uint32_t>, PlaceHash> at_;
};

}  // namespace

bool IsFaceted(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex& first = vertices[indices[i]];
    if (!SameFace(first, vertices[indices[i + 1]]) || !SameFace(first, vertices[indices[i + 2]]))
      return false;
  }
  return true;
}

CornerList ShareCorners(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  Corners corners(vertices);
  const size_t triangles = indices.size() / 3;
  const auto corner = [&](size_t triangle, int k) { return indices[triangle * 3 + size_t(k)]; };
  // First each triangle finds the corner that carries its normal: one already made with it where
  // the triangle has one, else a new one where the fewest corners stand. The triangles' other
  // corners come after, so that they leave every place free to carry a face.
  std::vector<std::pair<int, uint32_t>> carriers(triangles);
  for (size_t t = 0; t < triangles; ++t) {
    int last = 0;
    std::optional<uint32_t> carrier;
    for (int k = 0; k < 3 && !carrier; ++k) {
      carrier = corners.FindFace(corner(t, k));
      last = k;
    }
    if (!carrier) {
      last = 0;
      for (int k = 1; k < 3; ++k) {
        if (corners.CountAt(corner(t, k)) < corners.CountAt(corner(t, last))) last = k;
      }
      carrier = corners.Make(corner(t, last));
    }
    carriers[t] = {last, *carrier};
  }
  std::vector<uint32_t> shared;
  shared.reserve(indices.size());
  for (size_t t = 0; t < triangles; ++t) {
    // Turned, not mirrored: the winding stays.
    const auto [last, carrier] = carriers[t];
    shared.push_back(corners.Any(corner(t, (last + 1) % 3)));
    shared.push_back(corners.Any(corner(t, (last + 2) % 3)));
    shared.push_back(carrier);
  }
  // Numbered in the order of first use, so that triangles close in the list name corners close in
  // it, as a renderer's cache of shaded corners wants.
  CornerList list;
  std::vector<uint32_t> renumbered(corners.list.vertices.size(), UINT32_MAX);
  list.indices.reserve(shared.size());
  for (uint32_t index : shared) {
    uint32_t& to = renumbered[index];
    if (to == UINT32_MAX) {
      to = uint32_t(list.vertices.size());
      list.vertices.push_back(corners.list.vertices[index]);
    }
    list.indices.push_back(to);
  }
  return list;
}

}  // namespace muster
