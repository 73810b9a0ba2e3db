#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace muster::bake {

/// An icon recipe as an SVG document of its pixel size.
struct IconDrawing {
  int width = 0;
  int height = 0;
  std::string svg;
};

/// Writes the SVG of an icon recipe: `size`, `view`, `gradients` and `draw`. Throws an Error for
/// what the renderer cannot draw, and then leaves in `place` the keys that lead to it.
IconDrawing WriteIconSvg(const Json& recipe, std::vector<std::string>* place = nullptr);

}  // namespace muster::bake
