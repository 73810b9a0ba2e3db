/*
 * Shapes the text once at one em, then wraps that result at whatever widths are asked for, so
 * trying another size needs no new shaping. Set picks the size, by bisection where the style
 * shrinks, gives the characters of each line a pen position and a baseline, and places glyphs and
 * link boxes from those. The character index ties the steps together: advances, lines, colours,
 * links and glyph clusters all refer to it. Widths and heights stay in ems until they are
 * multiplied by the size, and y grows upwards.
 */
#include "engine/ui/text/text_layout.h"

#include <cctype>

#include "engine/ui/text/fonts.h"

namespace muster {
namespace {

/// Room for rounding, in units of the layout.
constexpr float kSlack = 0.01f;
// Each step halves the range: between 14 and 32 the result is within 18 / 1024, about 0.02, of the
// limit.
constexpr int kShrinkSteps = 10;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0; }

/// Characters of scripts that break between any two of them.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f);
}

/// Marks that never begin a line.
bool IsClosingMark(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"，。、！？：；）」』】》〉…ー・,.!?:;)]}%ゃゅょっぁぃぅぇぉャュョッァィゥェォ";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningMark(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【《〈([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Marks are tested first and win over the rest: 中 and 文 may part, 中 and 。 may not, nor may a space
// and a comma after it. A break falls after a space, which therefore stays at the end of its line.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsClosingMark(after) || IsOpeningMark(before)) return false;
  return IsSpace(before) || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

/// The text shaped at one em: what each glyph is and how far each character advances.
struct Shaped {
  // `glyphs` and `faceOf` run in step, while `advanceOf` has one entry for each character of the
  // text.
  std::vector<Fonts::Glyph> glyphs;
  std::vector<int> faceOf;
  std::vector<float> advanceOf;
  bool missesGlyph = false;
};

// First gives each character a face, then shapes each stretch of one face within a line as a
// whole. The start of the stretch is handed over so that clusters count from the start of the
// text, not of the stretch.
Shaped Shape(const std::u32string& text) {
  Fonts& fonts = Fonts::Instance();
  Shaped shaped;
  std::vector<int> faces(text.size(), 0);
  int current = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == '\n') {
      faces[i] = current;
      continue;
    }
    // Spaces and marks stay in the face of the run around them, if it has them.
    const int face = fonts.FaceFor(c);
    // The bound keeps `std::ispunct` to values that it is defined for.
    const bool isMark = IsSpace(c) || (c < 0x80 && std::ispunct(int(c)));
    const bool sharedWithRun = i > 0 && isMark && fonts.Has(current, c);
    // Spaces and control characters lack no picture, so they do not count as missing.
    if (face < 0 && !IsSpace(c) && c >= 0x20) shaped.missesGlyph = true;
    // A character that no face has falls back to face 0, so `faces` holds no negative index.
    faces[i] = sharedWithRun ? current : std::max(face, 0);
    current = faces[i];
  }
  shaped.advanceOf.assign(text.size(), 0);
  for (size_t start = 0; start < text.size();) {
    size_t end = start;
    while (end < text.size() && faces[end] == faces[start] && text[end] != '\n') ++end;
    if (end == start) {
      ++start;  // a line break draws nothing
      continue;
    }
    for (const Fonts::Glyph& glyph : fonts.Shape(
             faces[start], std::u32string_view(text).substr(start, end - start), uint32_t(start))) {
      shaped.glyphs.push_back(glyph);
      shaped.faceOf.push_back(faces[start]);
      // Several glyphs may share a cluster; their advances add up on its character.
      shaped.advanceOf[glyph.cluster] += glyph.advance;
    }
    start = end;
  }
  return shaped;
}

// The characters from `begin` up to but not including `end`; the width is in ems and leaves out
// trailing spaces.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

/// Breaks the text into lines no wider than `width` ems where it can.
std::vector<Line> Wrap(const std::u32string& text, const Shaped& shaped, float width) {
  std::vector<Line> lines;
  // `visible` stops at the last character that is not a space, so trailing spaces affect neither
  // fit nor alignment.
  auto close = [&](size_t begin, size_t end) {
    float lineWidth = 0, visible = 0;
    for (size_t i = begin; i < end; ++i) {
      lineWidth += shaped.advanceOf[i];
      if (!IsSpace(text[i])) visible = lineWidth;
    }
    lines.push_back({begin, end, visible});
  };
  size_t begin = 0;
  float used = 0;
  // The index of the first character after the latest place to break, which is where the next line
  // would begin.
  std::optional<size_t> lastBreak;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      close(begin, i);
      begin = i + 1;
      used = 0;
      lastBreak.reset();
      continue;
    }
    const float advance = shaped.advanceOf[i];
    // With advances of 1 and a width of 5, "abc def" overflows at `e`: the line closes before `d`,
    // and `d` alone is counted again for the new line. Spaces may hang over the edge, and a word
    // without a place to break runs past the width.
    if (i > begin && used + advance > width + kSlack && !IsSpace(text[i]) && lastBreak) {
      close(begin, *lastBreak);
      begin = *lastBreak;
      used = 0;
      for (size_t j = begin; j < i; ++j) used += shaped.advanceOf[j];
      lastBreak.reset();
    }
    used += advance;
    if (i + 1 < text.size() && CanBreakBetween(text[i], text[i + 1])) lastBreak = i + 1;
  }
  // The last line has no break to close it. This makes an empty text one empty line, and a final
  // line break adds one too.
  close(begin, text.size());
  return lines;
}

float LineHeight(const TextStyle& style) {
  const Fonts& fonts = Fonts::Instance();
  return (fonts.ascender() + fonts.descender()) * style.lineSpacing;
}

/// The height of `count` lines, in ems.
float BlockHeight(const TextStyle& style, size_t count) {
  const Fonts& fonts = Fonts::Instance();
  // The line spacing counts between lines only: with ascender 0.9, descender 0.3 and spacing 1.5,
  // two lines take 1.2 + 1.8 = 3 ems. Zero is set apart because `count - 1` is unsigned.
  return count == 0 ? 0 : fonts.ascender() + fonts.descender() + (count - 1) * LineHeight(style);
}

// The lines must have been wrapped for this same size, as their widths are in ems.
bool Fits(const std::vector<Line>& lines, const TextStyle& style, float size, const Rect& area) {
  for (const Line& line : lines) {
    if (line.width * size > area.width() + kSlack) return false;
  }
  return BlockHeight(style, lines.size()) * size <= area.height() + kSlack;
}

}  // namespace

TextLayout TextLayout::Set(const RichText& text, const TextStyle& style, const Rect& area) {
  TextLayout layout;
  layout.area_ = area;
  layout.links_ = text.links;
  const Shaped shaped = Shape(text.characters);
  layout.missesGlyph_ = shaped.missesGlyph;

  auto wrapAt = [&](float size) {
    // A width of 320 at size 32 is 10 ems. At size 0 the division is avoided, and only line breaks
    // in the text end a line.
    return Wrap(text.characters, shaped, style.wraps && size > 0 ? area.width() / size : kInfinity);
  };
  float size = std::max(style.size, 0.0f);
  std::vector<Line> lines = wrapAt(size);
  if (!Fits(lines, style, size, area)) {
    // A minimum above the style's own size must not enlarge the text.
    const float smallest = std::min(style.minSize, size);
    if (style.shrinks && !Fits(wrapAt(smallest), style, smallest, area)) {
      size = smallest;
      layout.overflows_ = true;
    } else if (style.shrinks) {
      // `low` is a size known to fit and `high` one known not to, and each step keeps it so. From
      // 14 and 32 the first try is 23; if that fits, the next is 27.5. Ending on `low` gives a
      // size that was tested.
      float low = smallest, high = size;
      for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (low + high) / 2;
        (Fits(wrapAt(middle), style, middle, area) ? low : high) = middle;
      }
      size = low;
    } else {
      layout.overflows_ = true;
    }
    // The trial lines were thrown away, and the old ones belong to the former size.
    lines = wrapAt(size);
  }
  layout.size_ = size;
  layout.lineCount_ = int(lines.size());

  const Fonts& fonts = Fonts::Instance();
  const Vec2 align = PointOf(style.alignment);
  const float blockHeight = BlockHeight(style, lines.size()) * size;
  // The spare height is shared out by `align.y`, 1 being the top: with 60 to spare, 0.5 puts the
  // block 30 below the upper edge. A block too tall has negative spare height and, centred, sticks
  // out equally at both ends.
  const float top = area.max.y - (area.height() - blockHeight) * (1 - align.y);
  std::vector<float> penOf(text.characters.size(), 0);
  std::vector<float> baselineOf(text.characters.size(), 0);
  layout.bounds_ = {Vec2(kInfinity), Vec2(-kInfinity)};
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float baseline = top - (fonts.ascender() + l * LineHeight(style)) * size;
    float pen = area.min.x + (area.width() - line.width * size) * align.x;
    layout.bounds_.min =
        glm::min(layout.bounds_.min, Vec2(pen, baseline - fonts.descender() * size));
    layout.bounds_.max = glm::max(
        layout.bounds_.max, Vec2(pen + line.width * size, baseline + fonts.ascender() * size));
    for (size_t i = line.begin; i < line.end; ++i) {
      penOf[i] = pen;
      baselineOf[i] = baseline;
      pen += shaped.advanceOf[i] * size;
    }
  }
  if (lines.empty()) layout.bounds_ = Rect::Around(area.center(), Vec2(0));

  // Glyphs of one cluster follow each other from its pen position.
  uint32_t cluster = UINT32_MAX;
  float pen = 0;
  for (size_t g = 0; g < shaped.glyphs.size(); ++g) {
    const Fonts::Glyph& glyph = shaped.glyphs[g];
    if (glyph.cluster != cluster) {
      cluster = glyph.cluster;
      pen = penOf[cluster];
    }
    // The offset moves this glyph alone; the pen goes on by the advance.
    const Vec2 origin = Vec2(pen, baselineOf[cluster]) + glyph.offset * size;
    layout.glyphs_.push_back({shaped.faceOf[g], glyph.id, origin, text.colors[cluster]});
    pen += glyph.advance * size;
  }

  for (const Line& line : lines) {
    for (size_t i = line.begin; i < line.end; ++i) {
      const int link = text.linkOf[i];
      if (link < 0) continue;
      const Rect box{
          {penOf[i], baselineOf[i] - fonts.descender() * size},
          {penOf[i] + shaped.advanceOf[i] * size, baselineOf[i] + fonts.ascender() * size}};
      // Characters of one line share the very same baseline, so exact comparison works. A link
      // that wraps gets a box on each line.
      if (!layout.linkBoxes_.empty() && layout.linkBoxes_.back().link == link &&
          layout.linkBoxes_.back().box.min.y == box.min.y) {
        layout.linkBoxes_.back().box.max.x = box.max.x;
      } else {
        layout.linkBoxes_.push_back({link, box});
      }
    }
  }
  return layout;
}

// Infinite width leaves only the line breaks of the text. Shrinking plays no part, so the answer
// is for the full size.
float TextLayout::PreferredWidth(const RichText& text, const TextStyle& style) {
  float widest = 0;
  for (const Line& line : Wrap(text.characters, Shape(text.characters), kInfinity)) {
    widest = std::max(widest, line.width);
  }
  return widest * style.size;
}

float TextLayout::PreferredHeight(const RichText& text, const TextStyle& style, float width) {
  const float wrapWidth = style.wraps && style.size > 0 ? width / style.size : kInfinity;
  const size_t lines = Wrap(text.characters, Shape(text.characters), wrapWidth).size();
  return BlockHeight(style, lines) * style.size;
}

}  // namespace muster
