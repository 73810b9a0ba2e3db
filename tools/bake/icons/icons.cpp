/*
 * Turns a recipe of the kind "icons" into a PNG, with a JSON file beside it when the recipe holds
 * keys meant for the UI. BakeIcon takes those keys out of a copy of the recipe, has WriteIconSvg
 * turn the rest into SVG text, and passes that to RenderPng, which draws it with SDL_image into a
 * MemoryStream. The job thus receives finished bytes.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

#include "bake/baker.h"
#include "bake/icons/svg_writer.h"

namespace muster::bake {
namespace {

/// A write-only stream that gathers what is written into a text.
class MemoryStream {
 public:
  MemoryStream() : stream_(SDL_AllocRW()) {
    if (!stream_) throw Error("out of memory");
    // SDL keeps the address of bytes_, so this object must stay where it is: a copy would write
    // into the first one's text and free the stream twice.
    stream_->hidden.unknown.data1 = &bytes_;
    stream_->size = [](SDL_RWops* self) { return static_cast<Sint64>(Bytes(self).size()); };
    stream_->seek = [](SDL_RWops* self, Sint64, int) {
      // Seeking moves nothing and answers with the end of the text, where the next write lands
      // anyway.
      return static_cast<Sint64>(Bytes(self).size());
    };
    stream_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream_->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
      Bytes(self).append(static_cast<const char*>(data), size * count);
      return count;
    };
    stream_->close = [](SDL_RWops*) { return 0; };
  }
  ~MemoryStream() { SDL_FreeRW(stream_); }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  SDL_RWops* get() { return stream_; }
  const std::string& bytes() const { return bytes_; }

 private:
  static std::string& Bytes(SDL_RWops* self) {
    return *static_cast<std::string*>(self->hidden.unknown.data1);
  }

  SDL_RWops* stream_;
  std::string bytes_;
};

std::string RenderPng(const IconDrawing& drawing) {
  // Jobs run in parallel: the first to arrive starts SDL_image and the others wait for it.
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
  SDL_RWops* source = SDL_RWFromConstMem(drawing.svg.data(), static_cast<int>(drawing.svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, drawing.width, drawing.height);
  SDL_RWclose(source);
  if (!surface) throw Error("the drawing cannot be rendered: {}", IMG_GetError());
  MemoryStream png;
  // The 0 leaves the stream open, since MemoryStream frees it itself.
  const int failed = IMG_SavePNG_RW(surface, png.get(), 0);
  SDL_FreeSurface(surface);
  if (failed != 0) throw Error("the picture cannot be written: {}", IMG_GetError());
  return png.bytes();
}

/// The keys that the UI reads beside the picture, in "<path>.sprite": its pixels to a unit of the
/// layout, and its nine-slice rim in pixels.
constexpr std::string_view kSpriteKeys[] = {"density", "border"};

void BakeIcon(const Recipe& recipe, Job& job) {
  // A copy, because the sprite keys are erased from it: WriteIconSvg refuses keys it does not
  // know.
  Json drawing = recipe.data;
  Json sprite = Json::MakeObject();
  for (const std::string_view key : kSpriteKeys) {
    if (const Json* value = drawing.Find(key)) {
      sprite.Set(key, *value);
      drawing.Erase(key);
    }
  }
  std::vector<std::string> place;
  IconDrawing svg;
  try {
    svg = WriteIconSvg(drawing, &place);
  } catch (const Error& error) {
    throw PlacedError(recipe.SourceOf(place), error.what());
  }
  job.Write(recipe.path + ".png", RenderPng(svg));
  if (sprite.size() > 0) job.Write(recipe.path + ".sprite", sprite.Dump());
}

const Kind kIcons{"icons", Baker(BakeIcon)};

}  // namespace
}  // namespace muster::bake
