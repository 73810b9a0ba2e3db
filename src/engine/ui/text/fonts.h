#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/service.h"
#include "engine/ui/text/glyph_atlas.h"

namespace muster {

/// The language that the texts are written in, as a BCP 47 tag such as "ja" or "zh-Hant". A
/// character that several languages share takes the form its readers write: the same code point
/// is drawn one way in Japanese, another in traditional and in simplified Chinese.
class TextLanguage : public Service<TextLanguage> {
 public:
  void Set(std::string_view tag) { tag_ = tag; }
  const std::string& tag() const { return tag_; }

 private:
  std::string tag_;
};

/// The typefaces of every text: Roboto Black for Latin and Cyrillic, then Noto Sans CJK Bold for
/// Chinese, Japanese and Korean. They are read from the system's font folders, and measured in
/// ems, so that one shaping serves every size.
class Fonts : public Service<Fonts> {
 public:
  static constexpr int kFaceCount = 2;
  /// Glyphs are rasterised at no more pixels per em than this; larger ones are drawn scaled up.
  static constexpr int kMaxPixels = 256;

  /// One glyph of a shaped run, in ems.
  struct Glyph {
    uint32_t id = 0;
    /// The index of its first character in the text that was shaped.
    uint32_t cluster = 0;
    float advance = 0;
    Vec2 offset{0};
  };
  /// A rasterised glyph: where it lies in the atlas, and its size and place in pixels, from its
  /// origin on the baseline, y up.
  struct Image {
    GlyphAtlas::Place place;
    Vec2 size{0};
    Vec2 origin{0};
  };

  Fonts();
  ~Fonts() override;

  /// False when the font files are missing; texts then draw nothing.
  bool available() const;
  /// The first face that has the character, or -1 when none has.
  int FaceFor(char32_t character) const;
  bool Has(int face, char32_t character) const;
  /// `first` is the index of the run's first character, for the clusters.
  std::vector<Glyph> Shape(int face, std::u32string_view run, uint32_t first) const;
  /// Of the first face, in ems: the height above and the depth below the baseline.
  float ascender() const;
  float descender() const;

  /// The glyph at `pixels` per em, grown outward by `stroke` pixels if that is above 0. Null when
  /// it has no ink.
  const Image* Raster(int face, uint32_t glyph, int pixels, int stroke);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace muster
