/*
 * Turns the world matrices of bone objects into the joint matrices that bend a mesh. Without
 * bones, or when their number differs from the mesh's joints, drawing falls back to the base
 * class.
 */
#include "engine/render/model/skinned_mesh_renderer.h"

namespace muster {

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Fields(FieldList& field) {
  MeshRenderer::Fields(field);
  field("skeleton", skeleton_)("bones", bones_);
}

void SkinnedMeshRenderer::Validate() {
  if (skeleton_) BindBones(*skeleton_);
}

void SkinnedMeshRenderer::BindBones(const Object& root) {
  bones_.clear();
  for (const Joint& joint : mesh()->joints()) bones_.push_back(root.FindDescendant(joint.name));
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
  if (!mesh() || bones_.empty() || bones_.size() != mesh()->joints().size()) {
    MeshRenderer::Submit(queue);
    return;
  }
  std::vector<Mat4> pose(bones_.size(), object().world_matrix());
  for (size_t i = 0; i < pose.size(); ++i) {
    if (bones_[i]) pose[i] = bones_[i]->world_matrix() * mesh()->joints()[i].inverseBind;
  }
  // The joint matrices already lead into world space, so the draw's own is the identity. Culling
  // comes first, so a hidden mesh adds no joints.
  MeshDraw draw = MakeDraw(*mesh(), Mat4(1));
  if (!queue.Cull(draw, mesh()->PosedExtent(pose))) return;
  draw.firstJoint = queue.AddJoints(pose);
  queue.AddMesh(draw);
}

}  // namespace muster
