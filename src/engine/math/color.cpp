/*
 * Converts colours between hex text and float channels, and blends them. Parse refuses bad text
 * with an empty optional, and the eight digits that ToHex writes can be read back by it.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/math/scalar.h"

namespace muster {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Clamping first keeps the result within 0 to 255, so it fits two hex digits.
int ToByte(float channel) { return static_cast<int>(std::nearbyint(Clamp01(channel) * 255)); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  std::vector<int> digits;
  for (char c : text) {
    const auto digit = HexDigit(c);
    if (!digit) return std::nullopt;
    digits.push_back(*digit);
  }
  if (digits.size() == 3) {
    // Times 17 doubles a digit: 8 becomes 136, which is 0x88, and f becomes 255.
    return Bytes(digits[0] * 17, digits[1] * 17, digits[2] * 17);
  }
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Joins two digits, high one first: "1f" gives 1 * 16 + 15 = 31.
  const auto byte = [&](int i) { return digits[2 * i] * 16 + digits[2 * i + 1]; };
  return Bytes(byte(0), byte(1), byte(2), digits.size() == 8 ? byte(3) : 255);
}

std::string Color::ToHex() const {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color Lerp(Color from, Color to, float t) {
  t = Clamp01(t);
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
          LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

}  // namespace muster
