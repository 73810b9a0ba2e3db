/*
 * Turns template files, live objects and JSON descriptions into object trees in the scene. A path
 * is looked up in a cache that lives as long as the world; on a miss the file is read, built and
 * kept as a template outside the scene. Instantiate then copies that tree and places the copy.
 * Trees made from data go through ObjectBuilder in a fixed order: Build, Finish, then keep or
 * place.
 */
#include "engine/scene/templates.h"

#include <map>
#include <set>

#include "engine/data/resources.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/service.h"

namespace muster {
namespace {

/// The templates of this world, loaded once by path.
class TemplateCache : public Service<TemplateCache> {
 public:
  // A Ref here can turn false; the next request then loads the file again and overwrites the
  // entry.
  std::map<std::string, Ref<Object>, std::less<>> templates;
  /// Those being loaded, so that a template that includes itself fails instead of looping.
  std::set<std::string, std::less<>> loading;
};

// "ui/shop/Button" gives "Button"; a path without a slash comes back whole. The result points into
// `path`.
std::string_view LastStep(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Ref<Object> LoadFresh(std::string_view path) {
  const std::optional<Json> data = resources::ReadJson(path, kTemplateExtension);
  if (!data) return {};
  ObjectBuilder builder(std::string(path) + std::string(kTemplateExtension));
  std::unique_ptr<Object> tree = builder.Build(*data, LastStep(path));
  builder.Finish();
  return ObjectBuilder::KeepAsTemplate(std::move(tree));
}

}  // namespace

Ref<Object> TryLoadTemplate(std::string_view path) {
  TemplateCache& cache = TemplateCache::Instance();
  if (const auto found = cache.templates.find(path); found != cache.templates.end()) {
    if (found->second) return found->second;
  }
  // If "a" includes "b" and "b" includes "a", the second request for "a" arrives while the first
  // is still in LoadFresh and stops here.
  if (cache.loading.contains(path)) throw Error("template \"{}\" includes itself", path);
  cache.loading.emplace(path);
  Ref<Object> loaded;
  try {
    loaded = LoadFresh(path);
  } catch (...) {
    // The mark must go on failure too, or the next try at this path would be reported as including
    // itself.
    cache.loading.erase(cache.loading.find(path));
    throw;
  }
  cache.loading.erase(cache.loading.find(path));
  // A missing file is not remembered, so each request for it looks again.
  if (loaded) cache.templates[std::string(path)] = loaded;
  return loaded;
}

Ref<Object> LoadTemplate(std::string_view path) {
  Ref<Object> loaded = TryLoadTemplate(path);
  if (!loaded) LogEngineError("no template \"{}\"", path);
  return loaded;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  if (!original) throw Error("a copy of an absent object");
  return ObjectBuilder::Place(ObjectBuilder::Copy(*original), parent.get());
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
  if (!original) throw Error("a copy of an absent object");
  // The pose is handed to Place as a callback because creation steps run inside this call; set on
  // the returned object, it would come too late for them.
  return ObjectBuilder::Place(ObjectBuilder::Copy(*original), parent.get(), [&](Object& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Ref<Object> Instantiate(std::string_view templatePath, Ref<Object> parent) {
  const Ref<Object> original = LoadTemplate(templatePath);
  // LoadTemplate has logged the missing file already, so this gives a false Ref where the overload
  // below it in the call would throw.
  if (!original) return {};
  return Instantiate(original, parent);
}

// Nothing is cached: each call builds a new tree and places that tree itself, not a copy.
Ref<Object> BuildObject(const Json& description, Ref<Object> parent) {
  ObjectBuilder builder("a built object");
  std::unique_ptr<Object> tree = builder.Build(description, "Object");
  builder.Finish();
  return ObjectBuilder::Place(std::move(tree), parent.get());
}

}  // namespace muster
