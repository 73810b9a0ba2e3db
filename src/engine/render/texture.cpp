/*
 * Holds a picture either as pixels or as PNG bytes that are still encoded, and turns the bytes
 * into pixels when those are first asked for. Load takes only the size from the header, so width
 * and height are known without decoding. SetBitmap and Write both end in MarkChanged.
 */
#include "engine/render/texture.h"

#include "engine/data/resources.h"

namespace muster {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr size_t kPngWidthOffset = 16;
constexpr size_t kPngHeightOffset = 20;

// The cast to uint8_t keeps a byte above 0x7f from being sign-extended over the higher bits. The
// bytes 0, 0, 1, 2 give 258.
int ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (char byte : bytes.substr(0, 4)) value = value << 8 | uint8_t(byte);
  return int(value);
}

}  // namespace

Texture::Texture(Bitmap bitmap, bool mipmaps) : mipmaps_(mipmaps) { SetBitmap(std::move(bitmap)); }

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::optional<std::string> bytes = resources::ReadBytes(path, ".png");
  if (!bytes) return nullptr;
  // At least 24 bytes must be there, so both four-byte reads below stay inside the data.
  if (!bytes->starts_with(kPngSignature) || bytes->size() < kPngHeightOffset + 4) {
    throw Error("{} is not a PNG file", path);
  }
  auto texture = std::make_shared<Texture>(Bitmap(), true);
  texture->width_ = ReadBigEndian(std::string_view(*bytes).substr(kPngWidthOffset));
  texture->height_ = ReadBigEndian(std::string_view(*bytes).substr(kPngHeightOffset));
  texture->encoded_ = std::move(*bytes);
  return texture;
}

const Bitmap& Texture::bitmap() const {
  // The exchange leaves encoded_ empty, so later calls go straight to bitmap_.
  if (!encoded_.empty()) bitmap_ = Bitmap::Decode(std::exchange(encoded_, {}));
  return bitmap_;
}

void Texture::SetBitmap(Bitmap bitmap) {
  width_ = bitmap.width;
  height_ = bitmap.height;
  bitmap_ = std::move(bitmap);
  // Bytes still waiting to be decoded would otherwise replace the new pixels at the next call of
  // bitmap().
  encoded_.clear();
  MarkChanged();
}

void Texture::Write(int x, int y, const Bitmap& part) {
  // Calling bitmap() here also decodes a pending PNG, which the direct use of bitmap_ below relies
  // on. A part 4 wide fits a texture 16 wide at x = 12, but not at 13.
  if (x < 0 || y < 0 || x + part.width > bitmap().width || y + part.height > bitmap().height) {
    throw Error("{} x {} pixels do not fit into the texture at ({}, {})", part.width, part.height,
                x, y);
  }
  for (int row = 0; row < part.height && part.width > 0; ++row) {
    std::copy_n(&part.at(0, row), part.width, &bitmap_.at(x, y + row));
  }
  MarkChanged();
}

}  // namespace muster
