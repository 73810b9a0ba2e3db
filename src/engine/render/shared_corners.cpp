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

/// Hands out the shared corners, in the order in which triangles first need them.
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
  corners.list.indices.reserve(indices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::span<const uint32_t, 3> triangle(indices.data() + i, 3);
    // The corner that carries the face: one already made with its normal where the triangle has
    // one, else a new one where the fewest corners stand, so that the others stay free to share.
    int last = 0;
    std::optional<uint32_t> carrier;
    for (int k = 0; k < 3 && !carrier; ++k) {
      carrier = corners.FindFace(triangle[k]);
      last = k;
    }
    if (!carrier) {
      last = 0;
      for (int k = 1; k < 3; ++k) {
        if (corners.CountAt(triangle[k]) < corners.CountAt(triangle[last])) last = k;
      }
      carrier = corners.Make(triangle[last]);
    }
    // Turned, not mirrored: the winding stays.
    corners.list.indices.push_back(corners.Any(triangle[(last + 1) % 3]));
    corners.list.indices.push_back(corners.Any(triangle[(last + 2) % 3]));
    corners.list.indices.push_back(*carrier);
  }
  return std::move(corners.list);
}

}  // namespace muster
