#pragma once

#include "bake/baker.h"

namespace muster::bake {

/// Joins the sheets of every content file into the text table.
void BakeTexts(const std::vector<const Recipe*>& sheets, Job& job);

}  // namespace muster::bake
