#pragma once

#include "engine/render/effects/ribbon.h"

namespace muster {

/// A band along the way that its object has lately come, starting at the object.
class TrailRenderer : public Ribbon {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  /// Forgets the way so far, as after a jump to another place. Deactivation does so too.
  void Clear() { marks_.clear(); }

  /// How long a place stays part of the trail.
  float seconds = 0.2f;

 protected:
  void OnDisable() override { Clear(); }

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void Start() override { LateUpdate(); }
  void LateUpdate() override;

  float minDistance_ = 0.3f;
  std::vector<Mark> marks_;  ///< oldest first
};

}  // namespace muster
