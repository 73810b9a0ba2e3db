#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/ui/text/text_style.h"

namespace muster {

/// A text in the world, such as a number over a head: in its object's xy plane, centred on it and
/// read along its z axis. Under a `Billboard` it faces the viewer. It takes the tags and faces of
/// the UI's texts, and its style's outline.
class WorldText : public MaterialRenderer {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  /// Its `size` is the height of a line in world units. It never shrinks, and wraps only where
  /// the text breaks its lines.
  TextStyle style{.size = 1};

 private:
  std::string text_;
  Color color_;
};

}  // namespace muster
