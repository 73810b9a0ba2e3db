#pragma once

#include "engine/render/model/mesh_renderer.h"

namespace muster {

/// Shows a mesh bent by bone objects, wherever those stand. Without bones it shows it unposed.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  /// Follows, for each joint of the mesh, the first descendant of `root` with its name. What
  /// belongs to a joint that the skeleton lacks stays unposed at this object.
  void BindBones(const Object& root);
  /// One for each joint of the mesh.
  const std::vector<Ref<Object>>& bones() const { return bones_; }
  void SetBones(std::vector<Ref<Object>> bones) { bones_ = std::move(bones); }

 protected:
  std::string_view DefaultMaterial() const override { return "Material/Figure"; }
  void Validate() override;

 private:
  Ref<Object> skeleton_;
  std::vector<Ref<Object>> bones_;
};

}  // namespace muster
