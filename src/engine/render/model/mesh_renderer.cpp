/*
 * Turns a mesh, its material and its tint into draws for the queue. `MakeDraw` fills in what solid
 * renderers share, and `MeshRenderer::Submit` adds the rule for low shadow casters and the cull.
 */
#include "engine/render/model/mesh_renderer.h"

#include "engine/animation/property.h"

namespace muster {
namespace {

/// Anything lower, such as a road or its marks, throws no shadow worth drawing.
constexpr float kLowestCaster = 0.2f;

}  // namespace

REGISTER_COMPONENT(MeshRenderer);
REGISTER_PROPERTY(SolidRenderer, "color", &SolidRenderer::tint, &SolidRenderer::SetTint);

void SolidRenderer::Fields(FieldList& field) {
  MaterialRenderer::Fields(field);
  field("tint", tint_)("cast_shadows", castShadows_);
}

void SolidRenderer::Flash(float seconds) {
  flashStart_ = Time::now();
  flashEnd_ = flashStart_ + seconds;
}

// The ends are swapped so that it falls from 1 to 0: a flash of 0.2 s begun at 10 is at 0.5 at
// 10.1.
float SolidRenderer::flash() const { return InverseLerp(flashEnd_, flashStart_, Time::now()); }

MeshDraw SolidRenderer::MakeDraw(const Mesh& mesh, const Mat4& matrix) {
  const Paint paint = MakePaint(mesh.texture().get());
  return {.mesh = &mesh,
          .paint = paint,
          .matrix = matrix,
          .tint = ToVec4(tint_),
          .flash = flash(),
          .castsShadow = castShadows_ && paint.material->shader()->depthWrite};
}

void MeshRenderer::Fields(FieldList& field) {
  SolidRenderer::Fields(field);
  field("mesh", mesh_);
}

Extent MeshRenderer::WorldExtent() const {
  return mesh_ ? mesh_->extent().Transformed(object().world_matrix()) : Extent();
}

void MeshRenderer::Submit(DrawQueue& queue) {
  const Extent extent = WorldExtent();
  // Also true without a mesh, so `mesh_` can be dereferenced below.
  if (extent.empty()) return;
  MeshDraw draw = MakeDraw(*mesh_, object().world_matrix());
  // Measured in the world: a mesh 0.1 high, scaled by 3, keeps its shadow.
  if (extent.size().y < kLowestCaster) draw.castsShadow = false;
  if (queue.Cull(draw, extent)) queue.AddMesh(draw);
}

}  // namespace muster
