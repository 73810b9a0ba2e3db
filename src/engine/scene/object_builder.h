#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/json.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace muster {

/// Makes object trees outside the scene, from descriptions in the templates' format or as copies
/// of other trees, ready to be placed. Errors name the source and the place in it.
class ObjectBuilder {
 public:
  /// `source` names the file, for errors.
  explicit ObjectBuilder(std::string source);

  /// Builds one tree. Its Refs are filled by Finish.
  std::unique_ptr<Object> Build(const Json& description, std::string_view name);
  /// Fills the Refs of every tree built, then asks their components to validate.
  void Finish();

  /// A copy of a tree, with its Refs into the tree pointing into the copy.
  static std::unique_ptr<Object> Copy(const Object& original);

  /// Makes a finished tree live: a child of `parent` or a root of the scene. Runs the attach
  /// hooks, then the creation steps.
  static Object& Place(std::unique_ptr<Object> tree, Object* parent,
                       const std::function<void(Object&)>& beforeCreation = {});
  /// Keeps a finished tree outside the scene as a template.
  static Object& KeepAsTemplate(std::unique_ptr<Object> tree);

 private:
  struct PendingRef {
    Object* holder;
    std::string path;
    std::function<void(Entity&)> assign;
    std::string place;
  };

  struct CopyState;
  static std::unique_ptr<Object> CopyTree(const Object& original, CopyState& state);

  std::unique_ptr<Object> MakeObject(const Json& description, std::string_view name);
  void Describe(Object& object, const Json& description);
  void SetProperty(Object& object, const std::string& key, const Json& value);
  void DescribeComponent(Object& object, const std::string& key, const Json& fields,
                         std::vector<Component*>& made);
  /// Reads the component's fields and `enabled`; Refs are filled later, from `place`.
  void ReadFields(Component& component, const Json& fields, std::string place);
  void DescribeChildren(Object& parent, const Json& children);
  void DescribeChild(Object& parent, const Json& description, std::string_view name);
  Entity* Resolve(Object& holder, const std::string& path) const;
  Entity* FindByName(Object& holder, const std::string& name) const;
  [[noreturn]] void Fail(std::string_view what) const;

  std::string source_;
  std::vector<std::string> places_;
  std::vector<Object*> roots_;
  std::vector<PendingRef> refs_;
  std::vector<Ref<Component>> read_;
};

}  // namespace muster
