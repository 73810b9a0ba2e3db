#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/resources.h"
#include "engine/render/texture.h"

namespace muster {

using ShaderValue = std::variant<float, Vec4, Mat4, std::vector<Vec4>, Asset<Texture>>;

/// Named values for shaders: those of a material, of one renderer, or of the whole world.
class ShaderValues {
 public:
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
  void SetColor(std::string_view name, const Color& value);
  void SetVectorArray(std::string_view name, std::vector<Vec4> values);
  void SetTexture(std::string_view name, Asset<Texture> texture);
  void SetTextureScale(std::string_view name, const Vec2& scale);
  void SetTextureOffset(std::string_view name, const Vec2& offset);
  void Set(std::string_view name, ShaderValue value);

  /// These give zero, or no texture, for a name that holds no value of the kind.
  float GetFloat(std::string_view name) const { return Get<float>(name); }
  Vec4 GetVector(std::string_view name) const { return Get<Vec4>(name); }
  Color GetColor(std::string_view name) const;
  Asset<Texture> GetTexture(std::string_view name) const;
  Vec2 GetTextureScale(std::string_view name) const;
  Vec2 GetTextureOffset(std::string_view name) const;

  const ShaderValue* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const std::map<std::string, ShaderValue, std::less<>>& all() const { return values_; }

  /// Adds the values of a content map: numbers, lists of up to four, "#colours" and texture paths.
  void Read(const Json& values);

  bool operator==(const ShaderValues&) const = default;

 private:
  template <class T>
  T Get(std::string_view name) const {
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : T(0);
  }
  Vec4 Tiling(std::string_view texture) const;

  std::map<std::string, ShaderValue, std::less<>> values_;
};

}  // namespace muster
