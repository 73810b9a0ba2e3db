#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace muster {

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// A colour in four bytes, with straight alpha.
struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Rgba From(const Vec4& color) {
    const Vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(bytes.x), uint8_t(bytes.y), uint8_t(bytes.z), uint8_t(bytes.w)};
  }
  static Rgba From(Color color) { return From(ToVec4(color)); }
  bool operator==(const Rgba&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill = {0, 0, 0, 0});

  /// Throws when the bytes are no picture.
  static Bitmap Decode(std::string_view bytes);
  /// Makes the folder if need be. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};

}  // namespace muster
