/*
 * Maps a resource path plus an extension to a file in the current world's resource folder, reads
 * it as bytes or JSON, and shares loaded assets through a cache. ReadJson builds on ReadBytes,
 * which builds on Exists and FileOf. The cache is searched both ways: LoadCached goes from class
 * and path to the asset, PathOf from its address back to the path.
 */
#include "engine/data/resources.h"

#include <map>
#include <typeindex>

#include "engine/base/text.h"
#include "engine/data/files.h"
#include "engine/data/inside_folder.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

/// Assets loaded by this world, by class and path; missing ones are asked for again.
class ResourceCache : public Service<ResourceCache> {
 public:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> assets;
  // An address can serve as a key because the other map holds a shared reference to the object, so
  // it is not freed and its address reused meanwhile.
  std::map<const void*, std::string> paths;
};

}  // namespace

namespace resources {

std::filesystem::path FileOf(std::string_view path, std::string_view extension) {
  // The extension is appended, not substituted: "map.v2" with ".json" becomes "map.v2.json".
  return InsideFolder(World::Current().options().resourceFolder,
                      std::string(path) + std::string(extension), "the resource");
}

bool Exists(std::string_view path, std::string_view extension) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(path, extension), error);
}

std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension) {
  if (!Exists(path, extension)) return std::nullopt;
  return ReadFile(FileOf(path, extension));
}

std::optional<Json> ReadJson(std::string_view path, std::string_view extension) {
  const std::optional<std::string> bytes = ReadBytes(path, extension);
  if (!bytes) return std::nullopt;
  try {
    return Json::Parse(*bytes);
  } catch (const Error& error) {
    throw Error("{}{}: {}", path, extension, error.what());
  }
}

std::vector<std::string> List(std::string_view extension) {
  const std::filesystem::path& folder = World::Current().options().resourceFolder;
  std::vector<std::string> found;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator walk(folder, error), end; walk != end;
       walk.increment(error)) {
    if (error) break;
    // Gives UTF-8 with forward slashes on every platform, so names do not depend on the native
    // separator.
    const std::u8string file = walk->path().lexically_relative(folder).generic_u8string();
    const std::string name(file.begin(), file.end());
    if (!walk->is_regular_file() || !name.ends_with(extension)) continue;
    // With ".json", the 12 characters of "ui/menu.json" are cut to the first 7, "ui/menu", which
    // FileOf turns back into the same file.
    found.push_back(name.substr(0, name.size() - extension.size()));
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The class is part of the key, so one path loaded as two classes gives two entries, and TryLoad
// can cast the untyped pointer back to the class it asked for.
std::shared_ptr<void> LoadCached(const std::type_info& type, std::string_view path, Loader load) {
  ResourceCache& cache = ResourceCache::Instance();
  auto key = std::make_pair(std::type_index(type), std::string(path));
  if (const auto found = cache.assets.find(key); found != cache.assets.end()) return found->second;
  std::shared_ptr<void> asset = load(key.second);
  if (!asset) return nullptr;
  // Must come before the next line, which moves the key away.
  cache.paths[asset.get()] = key.second;
  cache.assets.emplace(std::move(key), asset);
  return asset;
}

std::string PathOf(const void* asset) {
  const ResourceCache* cache = ResourceCache::Find();
  if (!cache) return {};
  const auto found = cache->paths.find(asset);
  return found == cache->paths.end() ? std::string() : found->second;
}

void ReportMissing(const std::type_info& type, std::string_view path) {
  LogEngineError("no {} \"{}\"", TypeName(type), path);
}

}  // namespace resources
}  // namespace muster
