#pragma once

#include <string_view>

#include "bake/models/baked_model.h"
#include "engine/data/json.h"

namespace muster::bake {

/// Builds a model from its recipe (docs/content/models.md). `name` names its mesh when the recipe
/// does not. Throws on anything that the recipe gets wrong, naming the part or bone.
BakedModel ReadModel(const Json& recipe, std::string_view name);

/// The name of the bone on the other side: "arm_l" for "arm_r", and back; else the name itself.
std::string OtherSide(std::string_view name);

}  // namespace muster::bake
