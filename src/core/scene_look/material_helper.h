#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace muster {

class MaterialRenderer;

/// A float of a shader by its property name.
struct ShaderFloat {
  std::string idShader;
  float valFloat = 0;
};

/// Writes shader values for one renderer alone, without copying its material, so that renderers
/// that share a material are still drawn together.
class MaterialHelper {
 public:
  /// Replaces whatever values the renderer had with these floats.
  static void GUPInstanceSetFloats(const std::vector<ShaderFloat>& floats,
                                   MaterialRenderer& renderer);
  /// Replaces whatever values the renderer had with this one colour.
  static void GUPInstanceSetColor(std::string_view name, Color color, MaterialRenderer& renderer);
};

}  // namespace muster
