#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/rect.h"

namespace muster {

class Texture;

/// Packs small pictures, such as rasterised glyphs, into a few large textures, row by row.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  /// Beyond this many pages the atlas starts afresh rather than grow.
  static constexpr int kMaxPages = 6;

  struct Options {
    int pageSize = kPageSize;
    int maxPages = kMaxPages;
    /// For pictures that may be drawn smaller than they are.
    bool mipmaps = false;
  };

  struct Place {
    const Texture* texture = nullptr;
    /// In shares of the texture, (0, 0) being its top left.
    Vec2 uvMin{0};
    Vec2 uvMax{0};
  };

  GlyphAtlas();
  explicit GlyphAtlas(Options options);
  ~GlyphAtlas();

  /// Answers false, changing nothing, when the atlas is full: clear it and try again.
  bool Add(const Bitmap& picture, Place& place);
  void Clear();
  int page_count() const { return int(pages_.size()); }
  /// The page that holds a place, for keeping it as long as the place is used.
  std::shared_ptr<Texture> PageOf(const Place& place) const;

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
  };

  bool AddTo(Page& page, const Bitmap& picture, Place& place);

  Options options_;
  std::vector<Page> pages_;
  /// Textures of cleared pages, kept until the atlas dies, since a frame may still use them.
  std::vector<std::shared_ptr<Texture>> retired_;
};

}  // namespace muster
