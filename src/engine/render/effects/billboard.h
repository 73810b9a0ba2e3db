#pragma once

#include "engine/scene/component.h"

namespace muster {

/// Keeps its object turned as the main camera is, so that sprites and text under it face the
/// viewer.
class Billboard : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace muster
