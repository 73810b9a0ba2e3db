#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace muster::playtest {

/// Pictures shrunk into a grid of equal cells, left to right and top to bottom, each kept in its
/// proportions and centred in its cell.
Bitmap MakeContactSheet(const std::vector<const Bitmap*>& pictures, int columns, int cellWidth,
                        int cellHeight);

/// A picture shrunk to fit a box, each pixel the mean of those it covers.
Bitmap Shrink(const Bitmap& picture, int maxWidth, int maxHeight);

}  // namespace muster::playtest
