/*
 * Finds, shapes and rasterises glyphs with FreeType and HarfBuzz. FaceFor picks a face for a
 * character, Shape turns a run in one face into placed glyphs, and Raster gives the picture for a
 * glyph id that Shape returned. Pictures are cached by face, glyph, size and stroke and lie in one
 * atlas; when that is full, cache and atlas are emptied together.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <filesystem>
#include <unordered_map>

#include "engine/base/log.h"

namespace muster {
namespace {

struct FaceFile {
  const char* path;
  int index;
};

/// In the order in which characters look for a face. The CJK collection's third face is its
/// Simplified Chinese one.
constexpr FaceFile kFaceFiles[Fonts::kFaceCount] = {
    {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf", 0},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
};

// Face, stroke, pixels and glyph sit in separate bits, and stroke has room for 0 to 255. Face 1,
// glyph 5, 32 pixels and stroke 2 give 0x1002002000000005.
uint64_t GlyphKey(int face, uint32_t glyph, int pixels, int stroke) {
  return uint64_t(face) << 60 | uint64_t(stroke & 0xff) << 48 | uint64_t(pixels & 0xffff) << 32 |
         glyph;
}

}  // namespace

struct Fonts::Impl {
  struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1;
  };

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::vector<Face> faces;
  GlyphAtlas atlas;
  // An empty entry records a glyph without a picture, so it is not rendered again each time.
  std::unordered_map<uint64_t, std::optional<Image>> images;
  hb_buffer_t* buffer = hb_buffer_create();

  Impl() {
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType does not start");
    FT_Stroker_New(library, &stroker);
    for (const FaceFile& file : kFaceFiles) {
      Face face;
      if (!std::filesystem::exists(file.path) ||
          FT_New_Face(library, file.path, file.index, &face.ft) != 0) {
        LogEngineError("the font {} is missing", file.path);
        // A skipped file leaves no gap: face numbers are positions in faces, so when the first
        // file is missing the second becomes face 0.
        continue;
      }
      hb_blob_t* blob = hb_blob_create_from_file(file.path);
      hb_face_t* hbFace = hb_face_create(blob, file.index);
      face.unitsPerEm = float(hb_face_get_upem(hbFace));
      face.hb = hb_font_create(hbFace);
      hb_font_set_scale(face.hb, int(face.unitsPerEm), int(face.unitsPerEm));
      // The font holds its own reference to the face, and the face to the blob, so only the local
      // ones are given up here.
      hb_face_destroy(hbFace);
      hb_blob_destroy(blob);
      faces.push_back(face);
    }
  }

  ~Impl() {
    hb_buffer_destroy(buffer);
    for (Face& face : faces) {
      hb_font_destroy(face.hb);
      FT_Done_Face(face.ft);
    }
    FT_Stroker_Done(stroker);
    // Comes last, because the faces and the stroker belong to the library.
    FT_Done_FreeType(library);
  }

  std::optional<Image> Render(const Face& face, uint32_t glyph, int pixels, int stroke) {
    // One FT_Face serves all sizes, so the size has to be set on each call.
    FT_Set_Pixel_Sizes(face.ft, 0, FT_UInt(pixels));
    if (FT_Load_Glyph(face.ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face.ft->glyph, &copy) != 0) return {};
    if (stroke > 0 && copy->format == FT_GLYPH_FORMAT_OUTLINE) {
      // FreeType takes the radius in 64ths of a pixel: a stroke of 3 becomes 192.
      FT_Stroker_Set(stroker, FT_Fixed(stroke) * 64, FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&copy, stroker, false, true);
    }
    std::optional<Image> image;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
      const FT_Bitmap& source = bitmapGlyph->bitmap;
      if (source.width > 0 && source.rows > 0) {
        Bitmap picture(int(source.width), int(source.rows), {255, 255, 255, 0});
        for (int y = 0; y < picture.height; ++y) {
          for (int x = 0; x < picture.width; ++x) {
            // Rows lie pitch bytes apart, which may be more than the width.
            picture.at(x, y).a = source.buffer[y * source.pitch + x];
          }
        }
        image = Image{{}, {picture.width, picture.height}, {bitmapGlyph->left, bitmapGlyph->top}};
        if (!atlas.Add(picture, image->place)) {
          // Full: start afresh. What this frame already placed keeps its retired texture.
          atlas.Clear();
          images.clear();
          if (!atlas.Add(picture, image->place)) image.reset();
        }
      }
    }
    FT_Done_Glyph(copy);
    return image;
  }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::~Fonts() = default;

bool Fonts::available() const { return !impl_->faces.empty(); }

int Fonts::FaceFor(char32_t character) const {
  for (size_t i = 0; i < impl_->faces.size(); ++i) {
    if (FT_Get_Char_Index(impl_->faces[i].ft, character) != 0) return int(i);
  }
  return -1;
}

bool Fonts::Has(int face, char32_t character) const {
  return face >= 0 && face < int(impl_->faces.size()) &&
         FT_Get_Char_Index(impl_->faces[face].ft, character) != 0;
}

std::vector<Fonts::Glyph> Fonts::Shape(int face, std::u32string_view run, uint32_t first) const {
  std::vector<Glyph> glyphs;
  if (face < 0 || face >= int(impl_->faces.size()) || run.empty()) return glyphs;
  const Impl::Face& font = impl_->faces[face];
  // One buffer serves all calls, so two threads must not shape at once, though the method is
  // const.
  hb_buffer_t* buffer = impl_->buffer;
  hb_buffer_reset(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), int(run.size()), 0,
                      int(run.size()));
  if (const TextLanguage* language = TextLanguage::Find(); language && !language->tag().empty()) {
    hb_buffer_set_language(buffer, hb_language_from_string(language->tag().c_str(), -1));
  }
  hb_buffer_guess_segment_properties(buffer);
  // Whatever the script, the line runs left to right.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_shape(font.hb, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float em = 1 / font.unitsPerEm;
  for (unsigned i = 0; i < count; ++i) {
    // Clusters count from 0 within the run, and first turns them into places in the whole text:
    // cluster 2 of a run that starts at 10 is 12. Positions come in font units, so an advance of
    // 1024 at 2048 units per em is 0.5.
    glyphs.push_back({infos[i].codepoint, first + infos[i].cluster, positions[i].x_advance * em,
                      Vec2(positions[i].x_offset, positions[i].y_offset) * em});
  }
  return glyphs;
}

float Fonts::ascender() const {
  if (!available()) return 0.93f;
  const FT_FaceRec_* face = impl_->faces.front().ft;
  return float(face->ascender) / float(face->units_per_EM);
}

float Fonts::descender() const {
  if (!available()) return 0.25f;
  const FT_FaceRec_* face = impl_->faces.front().ft;
  // FreeType gives a depth below the baseline as a negative number: -512 of 2048 units becomes
  // 0.25.
  return -float(face->descender) / float(face->units_per_EM);
}

const Fonts::Image* Fonts::Raster(int face, uint32_t glyph, int pixels, int stroke) {
  if (face < 0 || face >= int(impl_->faces.size()) || pixels <= 0) return nullptr;
  pixels = std::min(pixels, kMaxPixels);
  const uint64_t key = GlyphKey(face, glyph, pixels, stroke);
  auto found = impl_->images.find(key);
  if (found == impl_->images.end()) {
    std::optional<Image> image = impl_->Render(impl_->faces[face], glyph, pixels, stroke);
    // Stored only after Render, which may clear the map. The pointer returned below outlives later
    // insertions but not such a clearing, so use it before asking for another glyph.
    found = impl_->images.emplace(key, image).first;
  }
  const std::optional<Image>& image = found->second;
  return image.has_value() ? &image.value() : nullptr;
}

}  // namespace muster
