#pragma once

#include <optional>

#include "engine/ui/anchor.h"

namespace muster {

/// How a text is set and outlined.
struct TextStyle {
  float size = 32;
  /// It shrinks to fit its box, but no further than this.
  float minSize = 14;
  bool shrinks = true;
  bool wraps = true;
  bool rich = true;
  float lineSpacing = 1;
  Anchor alignment = Anchor::Center;
  /// A clear one draws neither outline nor shadow.
  Color outlineColor = Color::Hex(0x0e1424);
  /// In shares of the size.
  float outlineWidth = 0.085f;
  float shadowDrop = 0.07f;

  void Fields(FieldList& field) {
    field("size", size)("minSize", minSize)("shrink", shrinks)("wrap", wraps)("rich", rich);
    field("lineSpacing", lineSpacing)("align", alignment);
    field("outline", outlineColor)("outlineWidth", outlineWidth)("shadow", shadowDrop);
  }
};

}  // namespace muster
