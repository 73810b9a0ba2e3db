#include "bake/baker.h"

namespace muster::bake {
namespace {

std::map<std::string, const Kind*, std::less<>>& Registry() {
  static std::map<std::string, const Kind*, std::less<>> kinds;
  return kinds;
}

void Register(const std::string& name, const Kind* kind) {
  if (!Registry().emplace(name, kind).second) throw Error("the kind {} is declared twice", name);
}

}  // namespace

Kind::Kind(std::string name, Baker baker) : baker(std::move(baker)) { Register(name, this); }

Kind::Kind(std::string name, GroupBaker groupBaker) : groupBaker(std::move(groupBaker)) {
  Register(name, this);
}

const std::map<std::string, const Kind*, std::less<>>& Kind::All() { return Registry(); }

Baker AsJson(std::string extension) {
  return [extension](const Recipe& recipe, Job& job) {
    job.Write(recipe.path + extension, recipe.data.Dump());
  };
}

}  // namespace muster::bake
