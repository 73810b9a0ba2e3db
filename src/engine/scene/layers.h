#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/fields.h"

namespace muster {

/// A layer's number, from the resource "Settings/Layers". An unknown name throws.
int LayerNumber(std::string_view name);

/// A set of the 32 layers. In data it is a name, a list of names or the bits as a number.
struct LayerMask {
  uint32_t bits = 0;

  template <class... Names>
  static LayerMask Of(const Names&... names) {
    return {((1u << LayerNumber(names)) | ...)};
  }
  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0u};

DECLARE_FIELD_TRAITS(LayerMask);

}  // namespace muster
