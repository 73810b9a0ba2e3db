/*
 * Builds a tree of objects from a model's nodes and puts renderers on those with a mesh. Children
 * and renderers that exist already are reused rather than doubled.
 */
#include "engine/render/model/model.h"

#include "engine/render/model/skinned_mesh_renderer.h"

namespace muster {
namespace {

Ref<Object> ChildNamed(Object& parent, const std::string& name) {
  for (Object* child : parent.raw_children()) {
    if (child->name() == name) return child;
  }
  const Ref<Object> child = Object::Create(name, parent);
  // A new child takes its parent's layer; one that was there keeps its own.
  child->SetLayer(parent.layer());
  return child;
}

template <class T>
T& Ensure(Object& object) {
  const Ref<T> existing = object.GetComponent<T>();
  return existing ? *existing : *object.AddComponent<T>();
}

}  // namespace

REGISTER_COMPONENT(Model);

void Model::Fields(FieldList& field) { field("path", data_)("material", material_); }

void Model::OnLoaded() {
  if (data_) Expand(data_);
}

void Model::Expand(Asset<ModelData> data) {
  data_ = std::move(data);
  // Runs parallel to the nodes, whose parents come before their children, so
  // `objects[node.parent]` exists by the time it is needed.
  std::vector<Ref<Object>> objects;
  for (const ModelNode& node : data_->nodes) {
    objects.push_back(ChildNamed(node.parent < 0 ? object() : *objects[node.parent], node.name));
    objects.back()->SetLocalPose(node.pose.position, node.pose.rotation, node.pose.scale);
  }
  // A second pass, because a skinned mesh binds to bones that may come after its own node.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (data_->nodes[i].mesh) AddRenderer(*objects[i], data_->nodes[i].mesh);
  }
}

void Model::AddRenderer(Object& node, const std::shared_ptr<Mesh>& mesh) const {
  const bool skinned = !mesh->joints().empty();
  MeshRenderer& renderer = skinned ? Ensure<SkinnedMeshRenderer>(node) : Ensure<MeshRenderer>(node);
  renderer.SetMesh(mesh);
  renderer.SetMaterial(material_);
  if (skinned) node.Require<SkinnedMeshRenderer>().BindBones(object());
}

}  // namespace muster
