/*
 * Keeps shader values of several types by name in one map. Setters go through `Set`; getters go
 * through `Find` and fall back to a default when the name is unknown or holds another type. A
 * texture's scale and offset share one vector, stored under a name derived from the texture's.
 */
#include "engine/render/shader_values.h"

namespace muster {
namespace {

/// Shaders read a texture's scale and offset from one vector beside it.
std::string TilingName(std::string_view texture) { return std::string(texture) + "_ST"; }

// Numbers left out stay zero: [1, 2] gives (1, 2, 0, 0).
Vec4 ReadVector(const Json& numbers) {
  if (numbers.size() > 4) throw Error("a vector has at most four numbers");
  Vec4 vector(0);
  for (size_t i = 0; i < numbers.size(); ++i) vector[int(i)] = numbers.At(i).AsFloat();
  return vector;
}

}  // namespace

void ShaderValues::Set(std::string_view name, ShaderValue value) {
  // Looking first avoids building a string key for a known name. The new value may be of another
  // type than the old.
  if (const auto known = values_.find(name); known != values_.end()) {
    known->second = std::move(value);
  } else {
    values_.emplace(name, std::move(value));
  }
}

void ShaderValues::SetColor(std::string_view name, const Color& value) { Set(name, ToVec4(value)); }

void ShaderValues::SetVectorArray(std::string_view name, std::vector<Vec4> values) {
  Set(name, std::move(values));
}

void ShaderValues::SetTexture(std::string_view name, Asset<Texture> texture) {
  Set(name, std::move(texture));
}

void ShaderValues::SetTextureScale(std::string_view name, const Vec2& scale) {
  // Scale is in x and y, offset in z and w; each setter reads back the other half to keep it. A
  // first scale of (2, 2) stores (2, 2, 0, 0).
  Set(TilingName(name), Vec4(scale, GetTextureOffset(name)));
}

void ShaderValues::SetTextureOffset(std::string_view name, const Vec2& offset) {
  Set(TilingName(name), Vec4(GetTextureScale(name), offset));
}

Color ShaderValues::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

Asset<Texture> ShaderValues::GetTexture(std::string_view name) const {
  // get_if gives null for a null pointer too, so a missing name needs no check of its own.
  const auto* texture = std::get_if<Asset<Texture>>(Find(name));
  return texture ? *texture : nullptr;
}

Vec2 ShaderValues::GetTextureScale(std::string_view name) const { return Tiling(name); }

Vec2 ShaderValues::GetTextureOffset(std::string_view name) const {
  const Vec4 tiling = Tiling(name);
  return {tiling.z, tiling.w};
}

Vec4 ShaderValues::Tiling(std::string_view texture) const {
  const auto* tiling = std::get_if<Vec4>(Find(TilingName(texture)));
  return tiling ? *tiling : Vec4(1, 1, 0, 0);
}

const ShaderValue* ShaderValues::Find(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

void ShaderValues::Read(const Json& values) {
  for (const auto& [name, value] : values.members()) {
    if (value.is_number()) {
      SetFloat(name, value.AsFloat());
    } else if (value.is_array()) {
      SetVector(name, ReadVector(value));
    } else if (value.AsString().starts_with('#')) {
      SetColor(name, FromJson<Color>(value));
    } else {
      SetTexture(name, FromJson<Asset<Texture>>(value));
      // Stores the neutral (1, 1, 0, 0) unless a tiling is already there; one read later replaces
      // it.
      SetVector(TilingName(name), Tiling(name));
    }
  }
}

}  // namespace muster
