#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace muster {

/// What all renderers of meshes have in common.
class SolidRenderer : public MaterialRenderer {
 public:
  void Fields(FieldList& field) override;

  /// A tint and a flash cost no draw call of their own.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  /// Turns it white, fading back within `seconds` of game time.
  void Flash(float seconds = 0.15f);
  /// How white it is now: 1 as a flash begins, 0 once it has faded.
  float flash() const;

 protected:
  MeshDraw MakeDraw(const Mesh& mesh, const Mat4& matrix);

 private:
  Color tint_;
  bool castShadows_ = true;
  float flashStart_ = 0;
  float flashEnd_ = 0;
};

/// Shows a mesh at its object. Copies with the same mesh and material make one draw call.
class MeshRenderer : public SolidRenderer {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  const Asset<Mesh>& mesh() const { return mesh_; }
  void SetMesh(Asset<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The box round the unposed mesh in the world.
  Extent WorldExtent() const;

 protected:
  std::string_view DefaultMaterial() const override { return "Material/Scenery"; }

 private:
  Asset<Mesh> mesh_;
};

}  // namespace muster
