#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/data/fields.h"

namespace muster {

/// A shared resource or run-time asset, possibly absent. Using an absent one throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

  explicit operator bool() const { return asset_ != nullptr; }
  T* get() const { return asset_.get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!asset_) throw Error("use of an absent asset");
    return *asset_;
  }
  const std::shared_ptr<T>& shared() const { return asset_; }
  bool operator==(const Asset&) const = default;

 private:
  std::shared_ptr<T> asset_;
};

/// The baked files, by UTF-8 resource path. A path has no extension: each loader adds its own.
namespace resources {

/// The file of a resource, whether it exists or not. `extension` includes the dot.
std::filesystem::path FileOf(std::string_view path, std::string_view extension);
bool Exists(std::string_view path, std::string_view extension);
std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension);
/// Absent when missing; a malformed file throws an Error that names it.
std::optional<Json> ReadJson(std::string_view path, std::string_view extension = ".json");
/// The path of every resource with this extension, sorted.
std::vector<std::string> List(std::string_view extension);

using Loader = std::shared_ptr<void> (*)(const std::string& path);
std::shared_ptr<void> LoadCached(const std::type_info& type, std::string_view path, Loader load);
/// The path that a cached asset was loaded from; empty for any other.
std::string PathOf(const void* asset);
void ReportMissing(const std::type_info& type, std::string_view path);

}  // namespace resources

/// Loads once and shares; absent when missing. An asset class provides
/// `static std::shared_ptr<T> Load(const std::string& path)`, null for a missing resource.
template <class T>
Asset<T> TryLoad(std::string_view path) {
  return std::static_pointer_cast<T>(resources::LoadCached(
      typeid(T), path, [](const std::string& p) -> std::shared_ptr<void> { return T::Load(p); }));
}

/// As TryLoad, but a missing resource is also logged as an engine error.
template <class T>
Asset<T> Load(std::string_view path) {
  Asset<T> asset = TryLoad<T>(path);
  if (!asset) resources::ReportMissing(typeid(T), path);
  return asset;
}

template <class T>
struct FieldTraits<Asset<T>> {
  static void Read(Asset<T>& asset, const Json& data, ReadContext&) {
    asset = nullptr;
    if (data.is_null() || data.AsString().empty()) return;
    asset = TryLoad<T>(data.AsString());
    if (!asset) throw Error("no resource \"{}\"", data.AsString());
  }
  static Json Write(const Asset<T>& asset) {
    return asset ? Json(resources::PathOf(asset.get())) : Json();
  }
};

}  // namespace muster
