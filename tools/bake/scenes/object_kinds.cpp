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

/// "Child/Grip: " inside the tree, nothing at its root.
std::string Place(const std::string& at) { return at.empty() ? "" : at + ": "; }

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

void CheckObjectName(const std::string& name, const std::string& at) {
  if (name.empty() || name.find('/') != std::string::npos) {
    throw Error("{}\"{}\" cannot name an object: it must be non-empty, without '/'", Place(at),
                name);
  }
}

/// `Class` or `Class#N`, where the N-th of a class follows the N-1 before it.
/// Without `counts`, only the class name is checked.
void CheckComponentKey(const std::string& key, std::map<std::string, int>* counts,
                       const std::string& at) {
  const size_t hash = key.find('#');
  const std::string name = key.substr(0, hash);
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  if (!plain) throw Error("{}\"{}\" is no component class", Place(at), key);
  const int number = hash == std::string::npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(0);
  if (counts && number != ++(*counts)[name]) {
    throw Error("{}{} must follow {}", Place(at), key,
                number <= 1   ? "no other of its class"
                : number == 2 ? name
                              : fmt::format("{}#{}", name, number - 1));
  }
}

class ObjectChecker {
 public:
  explicit ObjectChecker(Job& job) : job_(job) {}

  void Check(const Json& object, const std::string& at) {
    if (!object.is_object()) throw Error("{}an object is a map", Place(at));
    std::map<std::string, int> counts;
    // A copy of a template may already hold the components that `#2` follows.
    const bool copied = object.Has("template");
    for (const auto& [key, value] : object.members()) {
      if (key.empty() || !(IsLower(key[0]) || IsUpper(key[0]))) {
        throw Error("{}\"{}\" is neither an object key nor a component", Place(at), key);
      }
      if (IsUpper(key[0])) {
        CheckComponentKey(key, copied ? nullptr : &counts, at);
        if (!value.is_object() && !value.is_null()) {
          throw Error("{}the fields of {} are a map", Place(at), key);
        }
        NeedTemplatesIn(value, at);
      } else if (!kObjectKeys.contains(key)) {
        throw Error("{}\"{}\" is no object key (components start with a capital)", Place(at), key);
      } else if (key == "children") {
        CheckChildren(value, at);
      } else if (key == "template") {
        if (!value.is_string()) throw Error("{}`template` names a template", Place(at));
        NeedTemplate(value.AsString(), at);
      } else if (key == "name") {
        if (!value.is_string()) throw Error("{}`name` is a text", Place(at));
        CheckObjectName(value.AsString(), at);
      }
    }
  }

 private:
  void CheckChildren(const Json& children, const std::string& at) {
    if (children.is_object()) {
      for (const auto& [name, child] : children.members()) {
        CheckObjectName(name, at);
        Check(child, Child(at, name));
      }
      return;
    }
    if (!children.is_array()) throw Error("{}`children` is a map or a list", Place(at));
    for (const Json& child : children.items()) {
      const Json& name = child["name"];
      if (!name.is_string()) throw Error("{}a child in a list needs a `name`", Place(at));
      Check(child, Child(at, name.AsString()));
    }
  }

  /// Field values such as "template:Effect/Burst" must name a template that exists.
  void NeedTemplatesIn(const Json& value, const std::string& at) {
    if (value.is_string() && value.AsString().starts_with(kTemplatePrefix)) {
      NeedTemplate(value.AsString().substr(kTemplatePrefix.size()), at);
    }
    if (value.is_array()) {
      for (const Json& item : value.items()) NeedTemplatesIn(item, at);
    } else if (value.is_object()) {
      for (const auto& [key, member] : value.members()) NeedTemplatesIn(member, at);
    }
  }

  void NeedTemplate(const std::string& path, const std::string& at) {
    try {
      job_.Need("templates", path);
    } catch (const Error& error) {
      throw Error("{}{}", Place(at), error.what());
    }
  }

  static std::string Child(const std::string& at, const std::string& name) {
    return at.empty() ? name : at + "/" + name;
  }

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
  std::vector<std::pair<std::string, int>> pending;
  std::vector<std::string> first;
  CollectCopies(recipe.data, first);
  for (const std::string& path : first) pending.emplace_back(path, 1);
  std::set<std::string> seen;
  while (!pending.empty()) {
    const auto [path, depth] = pending.back();
    pending.pop_back();
    if (recipe.kind == "templates" && path == recipe.path) {
      throw Error("it copies itself through its `template` keys");
    }
    if (depth > kDeepestCopy || !seen.insert(path).second) continue;
    std::vector<std::string> next;
    CollectCopies(job.Need("templates", path).data, next);
    for (const std::string& copied : next) pending.emplace_back(copied, depth + 1);
  }
}

Baker ObjectTree(std::string extension) {
  return [extension](const Recipe& recipe, Job& job) {
    Json tree = recipe.data.is_null() ? Json::MakeObject() : recipe.data;
    if (!tree.Has("name")) {
      const std::vector<std::string> steps = Split(recipe.path, '/');
      tree.Set("name", steps.back());
    }
    ObjectChecker(job).Check(tree, "");
    CheckNoLoop(recipe, job);
    job.Write(recipe.path + extension, tree.Dump());
  };
}

const Kind kTemplates{"templates", ObjectTree(".template")};
const Kind kScenes{"scenes", ObjectTree(".scene")};

}  // namespace
}  // namespace muster::bake
