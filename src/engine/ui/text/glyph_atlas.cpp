#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace muster {
namespace {

/// Clear pixels between pictures, so that smooth sampling never bleeds one into another.
constexpr int kGap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::GlyphAtlas(Options options) : options_(options) {}
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Add(const Bitmap& picture, Place& place) {
  const int size = options_.pageSize;
  if (picture.width + kGap > size || picture.height + kGap > size) return false;
  if (!pages_.empty() && AddTo(pages_.back(), picture, place)) return true;
  if (int(pages_.size()) >= options_.maxPages) return false;
  pages_.push_back(
      {std::make_shared<Texture>(Bitmap(size, size, {255, 255, 255, 0}), options_.mipmaps)});
  return AddTo(pages_.back(), picture, place);
}

bool GlyphAtlas::AddTo(Page& page, const Bitmap& picture, Place& place) {
  const int size = options_.pageSize;
  if (page.x + picture.width + kGap > size) {
    page.x = 0;
    page.y += page.rowHeight + kGap;
    page.rowHeight = 0;
  }
  if (page.y + picture.height + kGap > size) return false;
  page.texture->Write(page.x + kGap, page.y + kGap, picture);
  const Vec2 low = Vec2(page.x + kGap, page.y + kGap);
  place = {page.texture.get(), low / float(size),
           (low + Vec2(picture.width, picture.height)) / float(size)};
  page.x += picture.width + kGap;
  page.rowHeight = std::max(page.rowHeight, picture.height);
  return true;
}

std::shared_ptr<Texture> GlyphAtlas::PageOf(const Place& place) const {
  for (const Page& page : pages_) {
    if (page.texture.get() == place.texture) return page.texture;
  }
  return nullptr;
}

void GlyphAtlas::Clear() {
  // Only the latest of these is needed by a frame that is being built; older ones are let go.
  retired_.clear();
  for (Page& page : pages_) retired_.push_back(std::move(page.texture));
  pages_.clear();
}

}  // namespace muster
