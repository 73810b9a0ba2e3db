#pragma once

#include "engine/render/material.h"
#include "engine/render/model/model_data.h"
#include "engine/scene/component.h"

namespace muster {

/// Gives its object a model's nodes as descendants when its template is loaded, with a renderer
/// on each node that has a mesh.
class Model : public Component {
 public:
  void Fields(FieldList& field) override;

  const Asset<ModelData>& data() const { return data_; }
  /// For a model added at run time. A child that already has a node's name becomes that node.
  void Expand(Asset<ModelData> data);

 protected:
  void OnLoaded() override;

 private:
  void AddRenderer(Object& node, const std::shared_ptr<Mesh>& mesh) const;

  Asset<ModelData> data_;
  Asset<Material> material_;
};

}  // namespace muster
