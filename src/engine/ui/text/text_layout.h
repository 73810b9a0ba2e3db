#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace muster {

/// A text set in a rectangle: where each glyph stands, at what size, and whether it fits. It lies
/// in the space of the rectangle that it was set in.
class TextLayout {
 public:
  struct Glyph {
    int face = 0;
    uint32_t id = 0;
    /// Its origin on the baseline.
    Vec2 origin{0};
    /// Absent for the text's own colour.
    std::optional<Color> color;
  };
  struct LinkBox {
    int link = 0;
    Rect box;
  };

  /// Shrinks the text, if its style lets it, until it fits `area`.
  static TextLayout Set(const RichText& text, const TextStyle& style, const Rect& area);
  /// The width of its longest line, unwrapped, at the style's size.
  static float PreferredWidth(const RichText& text, const TextStyle& style);
  /// The height of its lines at the style's size, wrapped to `width` if the style wraps.
  static float PreferredHeight(const RichText& text, const TextStyle& style, float width);

  const Rect& area() const { return area_; }
  /// The size that it was set at, after any shrinking.
  float size() const { return size_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<LinkBox>& link_boxes() const { return linkBoxes_; }
  const std::vector<std::string>& links() const { return links_; }
  int line_count() const { return lineCount_; }
  /// The bounds of its lines.
  const Rect& bounds() const { return bounds_; }
  /// Even at its smallest size it does not fit its rectangle.
  bool overflows() const { return overflows_; }
  /// Some character is in none of the faces.
  bool misses_glyph() const { return missesGlyph_; }

 private:
  Rect area_;
  float size_ = 0;
  std::vector<Glyph> glyphs_;
  std::vector<LinkBox> linkBoxes_;
  std::vector<std::string> links_;
  int lineCount_ = 0;
  Rect bounds_;
  bool overflows_ = false;
  bool missesGlyph_ = false;
};

}  // namespace muster
