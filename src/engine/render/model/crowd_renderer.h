#pragma once

#include "engine/render/model/mesh_renderer.h"
#include "engine/render/model/model_data.h"

namespace muster {

/// Shows an animated model without objects for its bones. All figures of one model make one draw
/// call, and a pose costs nothing until it is drawn.
class CrowdRenderer : public SolidRenderer {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  const Asset<ModelData>& model() const { return model_; }
  void SetModel(Asset<ModelData> model);

  /// `clip` indexes the model's clips; -1 is the rest pose. The time is held within the clip.
  void SetPose(int clip, float seconds) {
    clip_ = clip;
    seconds_ = seconds;
  }
  int clip() const { return clip_; }
  float seconds() const { return seconds_; }

 protected:
  std::string_view DefaultMaterial() const override { return "Material/Crowd"; }

 private:
  Asset<ModelData> model_;
  int clip_ = -1;
  float seconds_ = 0;
};

}  // namespace muster
