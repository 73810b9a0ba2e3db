#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/text/text_style.h"

namespace muster {

class TextLayout;

/// The side of a text's rectangle that follows what it says.
NAMED_ENUM(TextFit, None, Width, Height);

/// Outlined text that wraps and shrinks to fit its rectangle. It understands nested
/// `<color=#rrggbb>` tags and `<a href=keyword>` links.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  void Fields(FieldList& field) override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  /// The size that it has unless it must shrink.
  float font_size() const { return style_.size; }
  void SetFontSize(float size) { Change(style_.size, size); }
  void SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }
  void SetAlignment(Anchor alignment) { Change(style_.alignment, alignment); }
  void SetRichText(bool rich) { Change(style_.rich, rich); }
  Color outline_color() const { return style_.outlineColor; }
  void SetOutlineColor(Color color) { style_.outlineColor = color; }

  /// Unshrunk and unwrapped.
  float preferred_width() const;
  /// Unshrunk, and wrapped to the rectangle.
  float preferred_height() const;
  /// The text as it is set in the rectangle.
  const TextLayout& layout() const;
  /// Gives the fitted side of its rectangle the size of what it says, if that may have changed.
  void Fit();
  /// Where a caret stands before each character of the first line and after its last, across
  /// the rectangle's space; one place for an empty text, where the alignment puts it.
  std::vector<float> CaretStops() const;
  /// The keyword of the link at a point of the screen.
  std::optional<std::string> LinkAt(Vec2 point) const;

  void Draw(UiPainter& painter) const override;

 private:
  template <class T>
  void Change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    Refresh();
  }

  void OnAttached() override { Refresh(); }
  void Refresh();

  std::string text_;
  TextStyle style_;
  TextFit fit_ = TextFit::None;
  /// A fitted side grows no further than this.
  float fitLimit_ = kInfinity;
  mutable std::unique_ptr<TextLayout> layout_;
  /// The language that `layout_` was shaped for.
  mutable std::string layoutLanguage_;
  bool fitStale_ = true;
  /// The width that the height was last fitted to.
  float fittedWidth_ = -1;
};

/// Makes the links of the text on this object tappable.
class TextLinks : public Component, public PointerHandler {
 public:
  /// Gives the link's keyword.
  Signal<std::string> on_link;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace muster
