#pragma once

#include "engine/render/drawable.h"

namespace muster {

/// A soft dark spot on the ground below its object, which fades as the object rises.
class BlobShadow : public MaterialRenderer {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

 protected:
  std::string_view DefaultMaterial() const override { return "Material/BlobShadow"; }

 private:
  Vec2 size_{2.6f};  ///< across and along the object
  float opacity_ = 0.42f;
  /// Whether the ground is wherever the object stands, instead of at height 0.
  bool atFeet_ = false;
};

}  // namespace muster
