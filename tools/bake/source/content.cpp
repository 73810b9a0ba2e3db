/*
 * Parses content files and expands their entries into recipes, in two rounds of parallel work.
 * AddFiles parses on several threads, then gives each file's `define` to the expander on the
 * calling thread. Expand runs afterwards, when the fragments of all files are known, so a file may
 * use one from a later file. Each worker writes only to the slots of its own index, and these are
 * joined in file order, so neither recipes nor errors depend on how the threads ran.
 */
#include "bake/source/content.h"

#include "bake/source/parallel.h"
#include "engine/base/text.h"

namespace muster::bake {

void Content::AddFile(std::string name, std::string_view text) {
  AddFiles({{std::move(name), std::string(text)}}, 1);
}

void Content::AddFiles(const std::vector<std::pair<std::string, std::string>>& files, int threads) {
  std::vector<const std::string*> names;
  names.reserve(files.size());
  // A deque does not move its elements as it grows at the end, so these pointers stay good. All
  // names are stored before the threads start.
  for (const auto& [name, text] : files) names.push_back(&names_.emplace_back(name));
  std::vector<std::optional<File>> read(files.size());
  std::vector<std::string> faults(files.size());
  ParallelFor(files.size(), threads, [&](size_t i) {
    try {
      File file{names[i], ReadYaml(files[i].second, names[i])};
      if (!file.root.is_null() && !file.root.is_map()) {
        throw SourceError({names[i], 1}, "a content file maps kinds to their entries");
      }
      read[i] = std::move(file);
    } catch (const SourceError& error) {
      faults[i] = error.what();
    } catch (const std::exception& error) {
      faults[i] = fmt::format("{}: {}", *names[i], error.what());
    }
  });
  // Fragments are defined in the files' order, so that a name defined twice is reported at the
  // later place, whatever the threads did.
  for (size_t i = 0; i < files.size(); ++i) {
    std::optional<File>& entry = read[i];
    // An empty slot means that the file failed to parse; it adds one fault and no entries.
    if (!entry) {
      errors_.push_back(faults[i]);
      continue;
    }
    File& file = *entry;
    try {
      // Define stops at its first fault. Fragments before it stay defined, and the file is kept so
      // that its entries are still expanded.
      if (const Node* defines = file.root.Find("define")) expander_.Define(*defines);
    } catch (const SourceError& error) {
      errors_.push_back(error.what());
    }
    files_.push_back(std::move(file));
  }
}

std::vector<Recipe> Content::Expand(const std::set<std::string, std::less<>>& kinds, int threads) {
  std::vector<std::vector<Recipe>> made(files_.size());
  std::vector<std::vector<std::string>> faults(files_.size());
  ParallelFor(files_.size(), threads,
              [&](size_t i) { made[i] = ExpandFile(files_[i], kinds, faults[i]); });
  std::vector<Recipe> recipes;
  for (size_t i = 0; i < files_.size(); ++i) {
    std::move(made[i].begin(), made[i].end(), std::back_inserter(recipes));
    errors_.insert(errors_.end(), faults[i].begin(), faults[i].end());
  }
  return recipes;
}

std::vector<Recipe> Content::ExpandFile(const File& file,
                                        const std::set<std::string, std::less<>>& kinds,
                                        std::vector<std::string>& errors) const {
  std::vector<Recipe> recipes;
  // An empty file is no fault; it just has no recipes.
  if (file.root.is_null()) return recipes;
  for (const Node::Entry& kind : file.root.AsMap()) {
    if (kind.key == "define") continue;
    if (!kinds.contains(kind.key)) {
      errors.push_back(
          SourceError(kind.where, fmt::format("there is no kind \"{}\"", kind.key)).what());
      continue;
    }
    if (kind.value.is_null()) continue;
    if (!kind.value.is_map()) {
      errors.push_back(SourceError(kind.where, "a kind maps resource paths to recipes").what());
      continue;
    }
    for (const Node::Entry& entry : kind.value.AsMap()) {
      // A fault ends its own entry only. Recipes which that entry made before the fault stay in
      // the list.
      try {
        // The expander is also the outermost scope, where a name can stand for a fragment without
        // parameters.
        expander_.ExpandEntry(
            entry, expander_, [&](std::string path, const Location& where, Node value) {
              // Tested here rather than on the key as written, because names filled into the key
              // can change the path.
              if (!IsResourcePath(path)) {
                throw SourceError(where, fmt::format("\"{}\" is no resource path", path));
              }
              // Must come before ToJson, so that the data and the node kept beside it agree. The
              // node is moved away last, once the JSON has been made from it.
              StripNulls(value);
              Json data = value.ToJson();
              recipes.push_back({kind.key, std::move(path), std::move(data), where.Text(),
                                 std::make_shared<const Node>(std::move(value))});
            });
      } catch (const SourceError& error) {
        // A fault without a place of its own belongs to the entry.
        errors.push_back(error.where().file ? error.what()
                                            : SourceError(entry.where, error.message()).what());
      } catch (const std::exception& error) {
        errors.push_back(fmt::format("{}: {}", entry.where.Text(), error.what()));
      }
    }
  }
  return recipes;
}

// "props/crate" passes, while "props/../crate" and "props\crate" do not. The backslash is refused
// because Windows would read it as a separator.
bool IsResourcePath(std::string_view path) {
  if (path.empty() || path.find('\\') != std::string_view::npos) return false;
  for (const std::string& step : Split(path, '/')) {
    if (step.empty() || step == "." || step == "..") return false;
  }
  return true;
}

}  // namespace muster::bake
