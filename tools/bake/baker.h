#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"

namespace muster::bake {

class Node;

/// One entry of a kind, with its fragments, parameters and loops expanded.
struct Recipe {
  std::string kind;
  std::string path;
  Json data;
  /// "file:line", for messages.
  std::string source;
  /// The expanded source, which knows the line of every value. May be null.
  std::shared_ptr<const Node> tree;

  /// "file:line" of the value reached by `keys` from the root (keys of maps, indexes of lists),
  /// or of the nearest value on the way there.
  std::string SourceOf(const std::vector<std::string>& keys) const;
};

/// Thrown by a baker for a fault at a place inside its recipe, which `Recipe::SourceOf` found.
class PlacedError : public Error {
 public:
  PlacedError(std::string place, const std::string& message)
      : Error("{}", message), place(std::move(place)) {}

  std::string place;
};

/// One run of a baker. Jobs run in parallel, so bakers share no mutable state.
class Job {
 public:
  virtual ~Job() = default;

  /// Another recipe, whose changes will then bake this job again. Throws when there is none.
  virtual const Recipe& Need(std::string_view kind, std::string_view path) = 0;
  /// `file` is a resource path with its extension.
  virtual void Write(const std::string& file, std::string_view bytes) = 0;
};

/// Bakes one recipe. What it throws is reported with the recipe's file and line.
using Baker = std::function<void(const Recipe& recipe, Job& job)>;
/// Bakes all recipes of a kind together; several files may then use one path (a table, a sheet).
/// Its errors must name the recipe's `source` themselves.
using GroupBaker = std::function<void(const std::vector<const Recipe*>& recipes, Job& job)>;

/// Declares a kind, at namespace scope: `const Kind kSounds{"sounds", BakeSound};`
struct Kind {
  Kind(std::string name, Baker baker);
  Kind(std::string name, GroupBaker groupBaker);

  static const std::map<std::string, const Kind*, std::less<>>& All();

  Baker baker;
  GroupBaker groupBaker;
};

/// A baker that writes the expanded recipe as JSON to its path plus `extension`.
Baker AsJson(std::string extension);

}  // namespace muster::bake
