#include "bake/source/content.h"

#include "engine/base/text.h"

namespace muster::bake {

void Content::AddFile(std::string name, std::string_view text) {
  const std::string* stable = &names_.emplace_back(std::move(name));
  try {
    File file{stable, ReadYaml(text, stable)};
    if (!file.root.is_null() && !file.root.is_map()) {
      throw SourceError({stable, 1}, "a content file maps kinds to their entries");
    }
    if (const Node* defines = file.root.Find("define")) expander_.Define(*defines);
    files_.push_back(std::move(file));
  } catch (const SourceError& error) {
    Fail(error.what());
  }
}

std::vector<Recipe> Content::Expand(const std::set<std::string, std::less<>>& kinds) {
  std::vector<Recipe> recipes;
  for (const File& file : files_) {
    if (file.root.is_null()) continue;
    for (const Node::Entry& kind : file.root.AsMap()) {
      if (kind.key == "define") continue;
      if (!kinds.contains(kind.key)) {
        Fail(SourceError(kind.where, fmt::format("there is no kind \"{}\"", kind.key)).what());
        continue;
      }
      if (kind.value.is_null()) continue;
      if (!kind.value.is_map()) {
        Fail(SourceError(kind.where, "a kind maps resource paths to recipes").what());
        continue;
      }
      for (const Node::Entry& entry : kind.value.AsMap()) {
        try {
          expander_.ExpandEntry(
              entry, expander_, [&](std::string path, const Location& where, Node value) {
                if (!IsResourcePath(path)) {
                  throw SourceError(where, fmt::format("\"{}\" is no resource path", path));
                }
                StripNulls(value);
                recipes.push_back({kind.key, std::move(path), value.ToJson(), where.Text()});
              });
        } catch (const SourceError& error) {
          Fail(error.what());
        } catch (const std::exception& error) {
          Fail(fmt::format("{}: {}", entry.where.Text(), error.what()));
        }
      }
    }
  }
  return recipes;
}

bool IsResourcePath(std::string_view path) {
  if (path.empty() || path.find('\\') != std::string_view::npos) return false;
  for (const std::string& step : Split(path, '/')) {
    if (step.empty() || step == "." || step == "..") return false;
  }
  return true;
}

}  // namespace muster::bake
