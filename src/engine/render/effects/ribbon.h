#pragma once

#include "engine/render/drawable.h"

namespace muster {

/// A band through a row of points, turned to the viewer or lying level. Its texture runs along it.
class Ribbon : public MaterialRenderer {
 public:
  void Fields(FieldList& field) override;

  float startWidth = 0.3f;
  float endWidth = 0.3f;
  float widthMultiplier = 1;
  Color startColor;
  Color endColor;

 protected:
  std::string_view DefaultMaterial() const override { return "Material/Streak"; }
  void SubmitThrough(std::span<const Vec3> points, DrawQueue& queue);

 private:
  bool level_ = false;
  /// The length that one copy of the texture covers; 0 stretches one over the whole band.
  float tileLength_ = 0;
};

}  // namespace muster
