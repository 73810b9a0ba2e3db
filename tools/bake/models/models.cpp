/*
 * Bakes a model recipe into a binary glTF file at the recipe's own path, naming the model after
 * the path's last part.
 */
#include "bake/baker.h"
#include "bake/models/glb_writer.h"
#include "bake/models/model_recipe.h"

namespace muster::bake {
namespace {

void BakeModel(const Recipe& recipe, Job& job) {
  const std::string name = recipe.path.substr(recipe.path.rfind('/') + 1);
  job.Write(recipe.path + ".glb", WriteGlb(ReadModel(recipe.data, name)));
}

const Kind kModels{"models", BakeModel};

}  // namespace
}  // namespace muster::bake
