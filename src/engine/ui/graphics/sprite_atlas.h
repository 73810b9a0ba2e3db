#pragma once

#include <memory>

#include "engine/scene/service.h"
#include "engine/ui/text/glyph_atlas.h"

namespace muster {

class Sprite;

/// Puts the small pictures of the UI on a few shared textures, so that images drawn one after
/// another make one draw call rather than one each.
class SpriteAtlas : public Service<SpriteAtlas> {
 public:
  /// A picture with a longer side keeps a texture of its own.
  static constexpr int kLargestSide = 512;
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 8;
  /// Pixels repeated round each picture, so that smooth sampling, also of the smaller mipmaps,
  /// takes nothing of its neighbours.
  static constexpr int kRim = 2;

  /// Null for a picture that is too large, or when the pages are full.
  std::shared_ptr<Sprite> Add(const Bitmap& picture);

 private:
  GlyphAtlas pages_{{.pageSize = kPageSize, .maxPages = kMaxPages, .mipmaps = true}};
};

}  // namespace muster
