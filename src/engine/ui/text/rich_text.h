#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace muster {

/// A text with its tags taken out: one colour and link for each character.
struct RichText {
  std::u32string characters;
  /// Absent where the text's own colour shows.
  std::vector<std::optional<Color>> colors;
  /// An index into `links`, or -1.
  std::vector<int> linkOf;
  std::vector<std::string> links;

  /// With `rich` off every character is taken as it stands. Tags that do not parse, and closing
  /// tags without an opening one, are shown as text.
  static RichText Parse(std::string_view text, bool rich);
};

}  // namespace muster
