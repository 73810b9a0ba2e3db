#include "bake/baker.h"

#include "bake/source/node.h"
#include "engine/base/text.h"

namespace muster::bake {
namespace {

std::map<std::string, const Kind*, std::less<>>& Registry() {
  static std::map<std::string, const Kind*, std::less<>> kinds;
  return kinds;
}

void Register(std::string name, const Kind* kind) {
  const auto [known, isNew] = Registry().emplace(std::move(name), kind);
  if (!isNew) throw Error("the kind {} is declared twice", known->first);
}

}  // namespace

Kind::Kind(std::string name, Baker baker) : baker(std::move(baker)) {
  Register(std::move(name), this);
}

Kind::Kind(std::string name, GroupBaker groupBaker) : groupBaker(std::move(groupBaker)) {
  Register(std::move(name), this);
}

const std::map<std::string, const Kind*, std::less<>>& Kind::All() { return Registry(); }

std::string Recipe::SourceOf(const std::vector<std::string>& keys) const {
  if (!tree) return source;
  const Node* at = tree.get();
  std::string place = source;
  for (const std::string& key : keys) {
    const Node* next = nullptr;
    Location where;
    if (at->is_map()) {
      for (const Node::Entry& entry : at->AsMap()) {
        if (entry.key == key) {
          next = &entry.value;
          where = entry.where;
        }
      }
    } else if (at->is_list()) {
      const std::optional<int> index = ParseInt(key);
      if (index && *index >= 0 && static_cast<size_t>(*index) < at->AsList().size()) {
        next = &at->AsList()[static_cast<size_t>(*index)];
        where = next->where;
      }
    }
    if (!next) break;
    if (where.file) place = where.Text();
    at = next;
  }
  return place;
}

Baker AsJson(std::string extension) {
  return [extension = std::move(extension)](const Recipe& recipe, Job& job) {
    job.Write(recipe.path + extension, recipe.data.Dump());
  };
}

}  // namespace muster::bake
