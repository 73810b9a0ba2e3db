#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace muster {

/// Whether every triangle's corners agree on its normal, as those of a mesh of flat faces do. Such
/// a mesh may be drawn from `ShareCorners`, with what follows from the normal taken from one corner
/// a face.
bool IsFaceted(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

/// Triangles and the corners that they name.
struct CornerList {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

/// The same triangles of a faceted mesh over fewer corners: faces that meet at a point share its
/// corner where they agree on all but the normal. Each triangle is turned, keeping its winding,
/// so that its last corner carries its own face's normal; only that corner's normal may be read,
/// as a shader's flat inputs read it. Everything else that a shader reads from a corner (place,
/// colour, texture coordinates, bones) is the same for every face that shares it.
CornerList ShareCorners(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

}  // namespace muster
