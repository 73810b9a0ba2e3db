/*
 * Turns the recipes of templates and scenes into output files once their object trees have passed
 * the checks. Both kinds share one baker: it gives a nameless root a name, walks the tree for bad
 * names, keys and references, then follows `template` keys from recipe to recipe to rule out a
 * loop. A failed check throws, and the output is written last, so a faulty tree writes nothing.
 * Two routes are carried down the tree together: object names for the message, and keys for
 * finding the source line.
 */
#include <set>

#include "bake/baker.h"
#include "engine/base/text.h"

namespace muster::bake {
namespace {

/// The keys that describe an object rather than a component.
const std::set<std::string, std::less<>> kObjectKeys = {"name",     "active",   "tag",   "layer",
                                                        "position", "rotation", "scale", "attach",
                                                        "children", "template"};
constexpr std::string_view kTemplatePrefix = "template:";
/// Deeper than any sensible nesting of templates: one that copies itself.
constexpr int kDeepestCopy = 32;

// Plain ASCII tests, so the split between object keys and components does not depend on the
// locale.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

/// Checks an object tree against the rules of names and keys. Its errors point at the line of the
/// offending key and name the object by its path in the tree.
class ObjectChecker {
 public:
  using Keys = std::vector<std::string>;

  // Keeps references only, so the recipe and the job must outlive the checker.
  ObjectChecker(const Recipe& recipe, Job& job) : recipe_(recipe), job_(job) {}

  // `at` is the object's path by names and is empty for the root; `keys` is the route through the
  // data. For a handle inside a door they are "Door/Handle" and {"children", "Door", "children",
  // "Handle"}.
  void Check(const Json& object, const std::string& at, const Keys& keys) {
    if (!object.is_object()) Fail(keys, at, "an object is a map");
    std::map<std::string, int> counts;
    // A copy of a template may already hold the components that `#2` follows.
    const bool copied = object.Has("template");
    for (const auto& [key, value] : object.members()) {
      const Keys here = With(keys, key);
      if (key.empty() || !(IsLower(key[0]) || IsUpper(key[0]))) {
        Fail(here, at, fmt::format("\"{}\" is neither an object key nor a component", key));
      }
      if (IsUpper(key[0])) {
        // In a copy the numbers go unchecked: a lone `Light#2` is fine there, as the first Light
        // may come from the template.
        CheckComponentKey(key, copied ? nullptr : &counts, at, here);
        if (!value.is_object() && !value.is_null()) {
          Fail(here, at, fmt::format("the fields of {} are a map", key));
        }
        // A component without fields may be null; the search then finds nothing in it.
        NeedTemplatesIn(value, at, here);
      } else if (!kObjectKeys.contains(key)) {
        Fail(here, at,
             fmt::format("\"{}\" is no object key (components start with a capital)", key));
      } else if (key == "children") {
        CheckChildren(value, at, here);
      } else if (key == "template") {
        if (!value.is_string()) Fail(here, at, "`template` names a template");
        NeedTemplate(value.AsString(), at, here);
      } else if (key == "name") {
        if (!value.is_string()) Fail(here, at, "`name` is a text");
        CheckObjectName(value.AsString(), at, here);
      }
    }
  }

 private:
  void CheckChildren(const Json& children, const std::string& at, const Keys& keys) {
    if (children.is_object()) {
      for (const auto& [name, child] : children.members()) {
        // In a map the key is the child's name, so it is checked here, before it becomes part of a
        // path in which '/' separates the objects.
        CheckObjectName(name, at, With(keys, name));
        Check(child, Child(at, name), With(keys, name));
      }
      return;
    }
    if (!children.is_array()) Fail(keys, at, "`children` is a map or a list");
    for (size_t i = 0; i < children.size(); ++i) {
      const Json& child = children.At(i);
      const Keys here = With(keys, std::to_string(i));
      // The name is needed before descending, because it forms the child's path. Whether it is a
      // valid name is left to Check, which meets it as the child's own `name` key.
      if (!child.is_object() || !child["name"].is_string()) {
        Fail(here, at, "a child in a list needs a `name`");
      }
      // The key route takes the list index while the object path takes the name, since the source
      // is looked up by position.
      Check(child, Child(at, child["name"].AsString()), here);
    }
  }

  void CheckObjectName(const std::string& name, const std::string& at, const Keys& keys) {
    if (name.empty() || name.find('/') != std::string::npos) {
      Fail(keys, at,
           fmt::format("\"{}\" cannot name an object: it must be non-empty, without '/'", name));
    }
  }

  /// `Class` or `Class#N`, where the N-th of a class follows the N-1 before it. Without `counts`,
  /// only the class name is checked.
  void CheckComponentKey(const std::string& key, std::map<std::string, int>* counts,
                         const std::string& at, const Keys& keys) {
    const size_t hash = key.find('#');
    const std::string name = key.substr(0, hash);
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (!plain) Fail(keys, at, fmt::format("\"{}\" is no component class", key));
    // A bare class counts as number 1. A suffix that is no number becomes 0, which can never match
    // a count that starts at 1.
    const int number = hash == std::string::npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(0);
    // The count goes up as it is compared. `Light`, `Light#2` gives 1 and 2 and passes; `Light`,
    // `Light#3` compares 3 with 2 and fails with "Light#3 must follow Light#2".
    if (counts && number != ++(*counts)[name]) {
      const std::string before = number <= 1   ? "no other of its class"
                                 : number == 2 ? name
                                               : fmt::format("{}#{}", name, number - 1);
      Fail(keys, at, fmt::format("{} must follow {}", key, before));
    }
  }

  /// Field values such as "template:Effect/Burst" must name a template that exists.
  void NeedTemplatesIn(const Json& value, const std::string& at, const Keys& keys) {
    if (value.is_string() && value.AsString().starts_with(kTemplatePrefix)) {
      NeedTemplate(value.AsString().substr(kTemplatePrefix.size()), at, keys);
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) {
        NeedTemplatesIn(value.At(i), at, With(keys, std::to_string(i)));
      }
    } else if (value.is_object()) {
      for (const auto& [key, member] : value.members()) {
        NeedTemplatesIn(member, at, With(keys, key));
      }
    }
  }

  // An error from the job knows nothing of the place that asked, so it is thrown again with the
  // line of the reference and the object's path.
  void NeedTemplate(const std::string& path, const std::string& at, const Keys& keys) {
    try {
      job_.Need("templates", path);
    } catch (const Error& error) {
      Fail(keys, at, error.what());
    }
  }

  [[noreturn]] void Fail(const Keys& keys, const std::string& at, const std::string& message) {
    throw PlacedError(recipe_.SourceOf(keys), at.empty() ? message : at + ": " + message);
  }

  // Takes the route by value: the caller's own copy stays as it was for the next sibling.
  static Keys With(Keys keys, std::string key) {
    keys.push_back(std::move(key));
    return keys;
  }

  static std::string Child(const std::string& at, const std::string& name) {
    return at.empty() ? name : at + "/" + name;
  }

  const Recipe& recipe_;
  Job& job_;
};

/// The templates that an object tree starts from, at any depth.
void CollectCopies(const Json& object, std::vector<std::string>& paths) {
  if (!object.is_object()) return;
  if (const Json* copied = object.Find("template"); copied && copied->is_string()) {
    paths.push_back(copied->AsString());
  }
  const Json& children = object["children"];
  if (children.is_object()) {
    for (const auto& [name, child] : children.members()) CollectCopies(child, paths);
  } else if (children.is_array()) {
    for (const Json& child : children.items()) CollectCopies(child, paths);
  }
}

/// A template that copies itself, directly or through others, would never finish building.
void CheckNoLoop(const Recipe& recipe, Job& job) {
  std::vector<std::string> first;
  CollectCopies(recipe.data, first);
  std::vector<std::pair<std::string, int>> pending;
  pending.reserve(first.size());
  for (const std::string& path : first) pending.emplace_back(path, 1);
  std::set<std::string> seen;
  while (!pending.empty()) {
    // The pair is copied out, not referenced, because the next line destroys the stack's last
    // element.
    const auto [path, depth] = pending.back();
    pending.pop_back();
    // This test comes before the one on `seen`, and applies to templates only: a scene may share
    // its path with a template without being a loop.
    if (recipe.kind == "templates" && path == recipe.path) {
      throw Error("it copies itself through its `template` keys");
    }
    // `seen` ends the walk when other templates loop among themselves without passing through this
    // recipe, and spares loading a shared template twice.
    if (depth > kDeepestCopy || !seen.insert(path).second) continue;
    std::vector<std::string> next;
    CollectCopies(job.Need("templates", path).data, next);
    for (const std::string& copied : next) pending.emplace_back(copied, depth + 1);
  }
}

Baker ObjectTree(const std::string& extension) {
  // The extension is captured by value because the baker outlives this call.
  return [extension](const Recipe& recipe, Job& job) {
    Json tree = recipe.data.is_null() ? Json::MakeObject() : recipe.data;
    // A recipe at "Effect/Burst" gets the name "Burst". This is done before the check, so the
    // default name has to obey the same rules as a written one.
    if (!tree.Has("name")) {
      const std::vector<std::string> steps = Split(recipe.path, '/');
      tree.Set("name", steps.back());
    }
    // Checking first means that a missing template named in this recipe is reported at its line,
    // before the loop search tries to load it.
    ObjectChecker(recipe, job).Check(tree, "", {});
    CheckNoLoop(recipe, job);
    job.Write(recipe.path + extension, tree.Dump());
  };
}

const Kind kTemplates{"templates", ObjectTree(".template")};
const Kind kScenes{"scenes", ObjectTree(".scene")};

}  // namespace
}  // namespace muster::bake
