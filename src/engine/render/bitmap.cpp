/*
 * Moves pictures between encoded bytes, a packed RGBA vector and PNG files by way of SDL surfaces.
 * Each surface sits in an owning pointer, so it is freed even when a later step throws.
 */
#include "engine/render/bitmap.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

#include "engine/base/log.h"

namespace muster {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw Error("bad picture: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(size_t(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  // The closing 1 has SDL_image close the stream, also when loading fails.
  const Surface file = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // SDL may pad its rows, so the pitch can exceed four bytes a pixel, while the vector has no
    // gaps; hence one copy for each row.
    const char* row = static_cast<const char*>(rgba->pixels) + size_t(y) * rgba->pitch;
    std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Rgba));
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The surface borrows the pixels and does not free them.
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                             int(width * sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("cannot write {}: {}", file.string(), SDL_GetError());
  }
}

}  // namespace muster
