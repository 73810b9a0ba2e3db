#pragma once

#include <initializer_list>
#include <string_view>

#include "bake/models/baked_model.h"
#include "engine/data/json.h"

namespace muster::bake {

/// Builds a model from its recipe (docs/content/models.md). `name` names its mesh when the recipe
/// does not. Throws on anything that the recipe gets wrong, naming the part or bone.
BakedModel ReadModel(const Json& recipe, std::string_view name);

/// Throws for a key of the map that is not `known`: a key that no one reads is a slip of the pen.
void CheckKeys(const Json& map, std::initializer_list<std::string_view> known);

/// The name of the bone on the other side: "arm_l" for "arm_r", and back; else the name itself.
std::string OtherSide(std::string_view name);

}  // namespace muster::bake
