#include "bake/baker.h"

namespace muster::bake {
namespace {

/// A material names its shader, and sets only parameters that the shader has.
void BakeMaterial(const Recipe& recipe, Job& job) {
  const Json& shader = recipe.data["shader"];
  if (!shader.is_string()) throw Error("a material needs a `shader`");
  const Json& declared = job.Need("shaders", shader.AsString()).data["parameters"];
  for (const auto& [name, value] : recipe.data["parameters"].members()) {
    if (!declared.Has(name))
      throw Error("the shader {} has no parameter {}", shader.AsString(), name);
  }
  job.Write(recipe.path + ".material", recipe.data.Dump());
}

const Kind kShaders{"shaders", AsJson(".shader")};
const Kind kPostProfiles{"post_profiles", AsJson(".post")};
const Kind kMaterials{"materials", Baker(BakeMaterial)};

}  // namespace
}  // namespace muster::bake
