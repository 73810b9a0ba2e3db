/*
 * Draws animated figures from poses that are worked out once and shared. `Submit` asks the scene's
 * `CrowdPoses` for the meshes of its model at its clip and time, and places them in the world by
 * its object's matrix. The cache is emptied when the scene is unloaded.
 */
#include "engine/render/model/crowd_renderer.h"

#include "engine/scene/service.h"

namespace muster {
namespace {

constexpr float kPosesPerSecond = 60;

/// One mesh of a model at one moment of a clip, in the model's space.
struct PosedMesh {
  const Mesh* mesh;
  Mat4 matrix{1};
  std::vector<Mat4> joints;
  Extent extent;
};

std::vector<PosedMesh> Pose(const ModelData& model, int clip, float seconds) {
  const std::vector<Mat4> matrices = model.NodeMatrices(clip, seconds);
  std::vector<PosedMesh> meshes;
  for (size_t node = 0; node < matrices.size(); ++node) {
    const Mesh* mesh = model.nodes[node].mesh.get();
    if (!mesh) continue;
    PosedMesh posed{.mesh = mesh, .joints = model.JointMatrices(*mesh, matrices)};
    // Joint matrices already hold the nodes' placement, so a skinned mesh keeps the identity here.
    if (posed.joints.empty()) posed.matrix = matrices[node];
    posed.extent = mesh->PosedExtent(posed.joints);
    meshes.push_back(std::move(posed));
  }
  return meshes;
}

/// The poses that have been drawn in this scene, shared by all figures.
class CrowdPoses : public Service<CrowdPoses> {
 public:
  const std::vector<PosedMesh>& Get(const Asset<ModelData>& model, int clip, float seconds) {
    const float length = clip < 0 ? 0 : model->clips.at(clip).length;
    // Times are rounded to a frame so that figures close in time share a pose: 0.51 s gives 30.6,
    // hence frame 31.
    const int frame = int(std::round(std::clamp(seconds, 0.0f, length) * kPosesPerSecond));
    // The key holds the model itself, which keeps the raw `mesh` pointers in the poses valid.
    const auto [entry, isNew] = poses_.try_emplace({model.shared(), clip, frame});
    if (isNew) entry->second = Pose(*model, clip, float(frame) / kPosesPerSecond);
    return entry->second;
  }
  void OnSceneUnloaded() override { poses_.clear(); }

 private:
  std::map<std::tuple<std::shared_ptr<ModelData>, int, int>, std::vector<PosedMesh>> poses_;
};

}  // namespace

REGISTER_COMPONENT(CrowdRenderer);

void CrowdRenderer::Fields(FieldList& field) {
  SolidRenderer::Fields(field);
  field("model", model_);
}

void CrowdRenderer::SetModel(Asset<ModelData> model) {
  model_ = std::move(model);
  // The old clip index may not exist in the new model.
  SetPose(-1, 0);
}

void CrowdRenderer::Submit(DrawQueue& queue) {
  if (!model_) return;
  for (const PosedMesh& posed : CrowdPoses::Instance().Get(model_, clip_, seconds_)) {
    MeshDraw draw = MakeDraw(*posed.mesh, object().world_matrix() * posed.matrix);
    if (!queue.Cull(draw, posed.extent.Transformed(draw.matrix))) continue;
    // Joints are added only for meshes that pass the cull.
    if (!posed.joints.empty()) draw.firstJoint = queue.AddJoints(posed.joints);
    queue.AddMesh(draw);
  }
}

}  // namespace muster
