#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_resource.h"

namespace muster {

/// A picture for shaders to read. The coordinate (0, 0) is its top left corner.
class Texture : public GpuResource {
 public:
  /// A texture made at run time. Leave `mipmaps` off for one that changes often.
  explicit Texture(Bitmap bitmap, bool mipmaps = false);

  /// Reads the PNG resource; its pixels are decoded only when they are first needed.
  static std::shared_ptr<Texture> Load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  bool has_mipmaps() const { return mipmaps_; }
  const Bitmap& bitmap() const;

  void SetBitmap(Bitmap bitmap);
  /// Copies `part` in with its top left corner at (x, y). Throws unless it fits.
  void Write(int x, int y, const Bitmap& part);

 private:
  mutable Bitmap bitmap_;
  mutable std::string encoded_;
  int width_;
  int height_;
  bool mipmaps_;
};

}  // namespace muster
