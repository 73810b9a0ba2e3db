#include "engine/render/shared_corners.h"

#include <gtest/gtest.h>

#include "engine/data/resources.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using SharedCornersTest = EngineTest;

/// Whether `b` is `a` turned, with the same winding.
bool SameTriangle(std::span<const Vec3, 3> a, std::span<const Vec3, 3> b) {
  for (int turn = 0; turn < 3; ++turn) {
    if (a[turn] == b[0] && a[(turn + 1) % 3] == b[1] && a[(turn + 2) % 3] == b[2]) return true;
  }
  return false;
}

TEST_F(SharedCornersTest, BakedModelsShareCornersAndEveryFaceKeepsItsPlaceAndItsValues) {
  for (const char* path : {"Model/Monster/Zombie", "Model/Role/Engineer", "Model/Street/Crates",
                           "Model/Monster/Boss/Butcher"}) {
    SCOPED_TRACE(path);
    const Asset<Mesh> mesh = Load<Mesh>(path);
    ASSERT_TRUE(mesh->faceted());
    const std::vector<Vertex>& before = mesh->vertices();
    const CornerList shared = ShareCorners(before, mesh->indices());
    ASSERT_EQ(shared.indices.size(), mesh->indices().size());
    // Two corners a triangle of their own become fewer than one.
    EXPECT_LT(shared.vertices.size() * 5, before.size() * 2);
    for (size_t i = 0; i < shared.indices.size(); i += 3) {
      const Vertex* was[3];
      const Vertex* is[3];
      Vec3 wasAt[3], isAt[3];
      for (int k = 0; k < 3; ++k) {
        was[k] = &before[mesh->indices()[i + k]];
        is[k] = &shared.vertices[shared.indices[i + k]];
        wasAt[k] = was[k]->position;
        isAt[k] = is[k]->position;
      }
      ASSERT_TRUE(SameTriangle(wasAt, isAt)) << "triangle " << i / 3;
      EXPECT_EQ(is[2]->normal, was[0]->normal) << "triangle " << i / 3;
      for (int k = 0; k < 3; ++k) {
        const Vertex& original = **std::ranges::find_if(
            was, [&](const Vertex* corner) { return corner->position == isAt[k]; });
        EXPECT_EQ(is[k]->color, original.color);
        EXPECT_EQ(is[k]->uv, original.uv);
        EXPECT_EQ(is[k]->joints, original.joints);
        EXPECT_EQ(is[k]->weights, original.weights);
      }
    }
  }
}

TEST_F(SharedCornersTest, OnlyCornersOfOnePlaceUvAndBonesAreShared) {
  // Two triangles of a square, with different normals, share the corners of their diagonal; a
  // third at the same place follows another bone and shares nothing.
  const auto corner = [](Vec3 at, Vec3 normal, uint8_t bone) {
    Vertex vertex{.position = at, .normal = normal};
    vertex.joints = {bone, 0, 0, 0};
    return vertex;
  };
  const Vec3 up(0, 1, 0), side(1, 0, 0);
  const std::vector<Vertex> corners{
      corner({0, 0, 0}, up, 0),   corner({0, 0, 1}, up, 0),   corner({1, 0, 1}, up, 0),
      corner({0, 0, 0}, side, 0), corner({1, 0, 1}, side, 0), corner({1, 0, 0}, side, 0),
      corner({0, 0, 0}, up, 1),   corner({0, 0, 1}, up, 1),   corner({1, 0, 1}, up, 1)};
  const std::vector<uint32_t> triangles{0, 1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(IsFaceted(corners, triangles));
  const CornerList shared = ShareCorners(corners, triangles);
  EXPECT_EQ(shared.vertices.size(), 7u);
  EXPECT_EQ(shared.vertices[shared.indices[5]].normal, side);
  EXPECT_EQ(shared.vertices[shared.indices[8]].joints[0], 1);

  // Corners of one place but another colour are kept apart.
  std::vector<Vertex> painted = corners;
  painted[3].color = {128, 128, 128, 255};
  EXPECT_EQ(ShareCorners(painted, triangles).vertices.size(), 8u);
  // A corner with a normal of its own makes a face that is not flat.
  std::vector<Vertex> smooth = corners;
  smooth[4].normal = up;
  EXPECT_FALSE(IsFaceted(smooth, triangles));
}

}  // namespace
}  // namespace muster
