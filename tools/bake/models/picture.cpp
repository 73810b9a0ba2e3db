/*
 * Draws a posed model into a small picture in software and turns pictures into PNG bytes.
 * DrawModel poses the vertices, measures them along the view's axes, drops faces turned away and
 * hands shaded triangles to the rasterizer. That works at `kSamples` times the final size and
 * keeps the nearest surface at each sample. Its reduction then averages the samples with
 * premultiplied alpha, lays the outline underneath and only at the end goes back to straight
 * alpha.
 */
#include "bake/models/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/math/color.h"

namespace muster::bake {
namespace {

/// Each pixel is the mean of this many squared, for smooth edges.
constexpr int kSamples = 3;

/// The light of the game's figures on a clear day (the engine's defaults).
struct Light {
  Vec3 sun = Vec3(1.0f, 0.94f, 0.84f) * 0.58f;
  Vec3 sky{0.59f, 0.64f, 0.75f};
  Vec3 ground{0.42f, 0.40f, 0.45f};
  Vec3 rim{0.55f, 0.71f, 0.88f};
};
const Vec3 kOutlineColor{0.078f, 0.11f, 0.18f};

struct Axes {
  Vec3 right, up, forward;
};

// At yaw 0 and pitch 0 the viewer stands on +z and looks along -z. The pitch must stay short of 90
// degrees either way, since there forward is parallel to `kUp` and their cross product gives no
// direction for right.
Axes ViewAxes(const PictureView& view) {
  const float yaw = view.yaw * kDegToRad, pitch = view.pitch * kDegToRad;
  const Vec3 toViewer(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                      std::cos(yaw) * std::cos(pitch));
  const Vec3 forward = -toViewer;
  const Vec3 right = Normalized(Cross(kUp, forward));
  return {right, Cross(forward, right), forward};
}

struct Corner {
  Vec3 world;
  Vec3 normal;
};

Vec3 Shade(const BakedVertex& vertex, const Vec3& normal, const Axes& axes) {
  const Light light;
  // The sun hangs on the view, not the world: above, behind and to the left of the viewer. A
  // figure is therefore lit from the same side at any yaw.
  const Vec3 toSun = Normalized(axes.up * 0.9f - axes.forward * 0.55f - axes.right * 0.45f);
  // The light reaches a little past the edge of shadow: a normal square to the sun still gets
  // 0.05, and full light starts at a dot product of about 0.83.
  const float sun = std::clamp(Dot(normal, toSun) * 1.15f + 0.05f, 0.0f, 1.0f);
  const Vec3 ambient = glm::mix(light.ground, light.sky, normal.y * 0.5f + 0.5f);
  // Glow replaces the light rather than adding to it: at glow 1 the sun and the ambient light no
  // longer count.
  Vec3 color = vertex.color * glm::mix(ambient + light.sun * sun, Vec3(1.25f), vertex.glow);
  // This is 0 where the surface faces the viewer and 1 where it is seen edge on. Cubing it keeps
  // the rim narrow: halfway, at 0.5, only an eighth is left.
  const float edge = 1 - std::max(Dot(normal, -axes.forward), 0.0f);
  color += light.rim * edge * edge * edge * (0.35f + 0.65f * vertex.color);
  return glm::clamp(color, 0.0f, 1.0f);
}

class Rasterizer {
 public:
  // Depth starts beyond anything drawn, so the first surface at a sample wins. An alpha of 0 marks
  // samples that nothing has covered.
  Rasterizer(int width, int height)
      : width_(width),
        height_(height),
        depth_(size_t(width) * height, 1e30f),
        color_(depth_.size(), Vec4(0)) {}

  // Takes x and y in samples and z as depth, smaller being nearer. Dividing by the signed area
  // makes the weights positive inside for either winding. For corners (0, 0), (4, 0), (0, 4) the
  // area term is 16, and the sample centre (0.5, 0.5) gets the weights 0.75, 0.125 and 0.125.
  void Triangle(const std::array<Vec3, 3>& screen, const std::array<Vec3, 3>& colors) {
    const Vec2 low = glm::max(
        glm::floor(glm::min(glm::min(Vec2(screen[0]), Vec2(screen[1])), Vec2(screen[2]))), Vec2(0));
    const Vec2 high =
        glm::min(glm::ceil(glm::max(glm::max(Vec2(screen[0]), Vec2(screen[1])), Vec2(screen[2]))),
                 Vec2(width_ - 1, height_ - 1));
    const auto edge = [](Vec3 a, Vec3 b, Vec2 p) {
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float area = edge(screen[0], screen[1], Vec2(screen[2]));
    if (std::abs(area) < 1e-9f) return;
    for (int y = int(low.y); y <= int(high.y); ++y) {
      for (int x = int(low.x); x <= int(high.x); ++x) {
        const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
        const float w0 = edge(screen[1], screen[2], p) / area;
        const float w1 = edge(screen[2], screen[0], p) / area;
        const float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const float depth = w0 * screen[0].z + w1 * screen[1].z + w2 * screen[2].z;
        const size_t at = size_t(y) * width_ + x;
        // At equal depth the triangle drawn first stays.
        if (depth >= depth_[at]) continue;
        depth_[at] = depth;
        color_[at] = Vec4(w0 * colors[0] + w1 * colors[1] + w2 * colors[2], 1);
      }
    }
  }

  /// Averages the samples into a picture of a `kSamples`th of the size.
  Picture Reduce(float outline) const {
    Picture picture{width_ / kSamples, height_ / kSamples, {}};
    std::vector<Vec4> pixels(size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        Vec4 sum(0);
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const Vec4& sample = color_[size_t(y * kSamples + sy) * width_ + x * kSamples + sx];
            // Colour is weighted by alpha so that empty samples do not darken the edges. With 3 of
            // 9 samples white, the sum gives 1/3 for colour and alpha alike, and dividing by alpha
            // later brings back full white.
            sum += Vec4(Vec3(sample) * sample.a, sample.a);
          }
        }
        pixels[size_t(y) * picture.width + x] = sum / float(kSamples * kSamples);
      }
    }
    // The outline needs premultiplied pixels, so it comes before the division by alpha below.
    if (outline > 0) pixels = Outlined(pixels, picture.width, picture.height, outline);
    for (const Vec4& pixel : pixels) {
      const Vec3 straight = pixel.a > 0 ? Vec3(pixel) / pixel.a : Vec3(0);
      for (float channel : {straight.r, straight.g, straight.b, pixel.a}) {
        picture.rgba.push_back(uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
      }
    }
    return picture;
  }

 private:
  /// Lays the premultiplied picture over a dark band round its shape.
  static std::vector<Vec4> Outlined(const std::vector<Vec4>& pixels, int width, int height,
                                    float radius) {
    std::vector<Vec4> result(pixels.size());
    const int reach = int(std::ceil(radius));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        float cover = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
          for (int dx = -reach; dx <= reach; ++dx) {
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
            // The band fades over one pixel at its rim: with a radius of 2, a pixel 1.5 away
            // counts fully, one 2 away by half and one 2.5 away not at all.
            const float fade =
                std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            cover = std::max(cover, pixels[size_t(sy) * width + sx].a * fade);
          }
        }
        const Vec4& own = pixels[size_t(y) * width + x];
        // The band shows only where the picture's own pixel lets it through: an opaque pixel stays
        // as it is, a clear one takes the band alone.
        result[size_t(y) * width + x] = own + Vec4(kOutlineColor, 1) * cover * (1 - own.a);
      }
    }
    return result;
  }

  int width_, height_;
  std::vector<float> depth_;
  std::vector<Vec4> color_;
};

}  // namespace

std::string Picture::EncodePng() const {
  // The surface borrows the pixels instead of copying them, so `rgba` must stay in place until it
  // is freed. The cast is there because SDL takes a pointer to writable memory.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                         width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) throw Error("no picture of {} x {} can be made", width, height);
  // A PNG is never much larger than its pixels unpacked.
  std::string bytes(rgba.size() + size_t(height) * 8 + 4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  // The 0 keeps the stream open after saving, because its position is what tells the length of the
  // PNG below.
  if (IMG_SavePNG_RW(surface.get(), out, 0) != 0) {
    SDL_RWclose(out);
    throw Error("a PNG could not be written: {}", SDL_GetError());
  }
  bytes.resize(size_t(SDL_RWtell(out)));
  SDL_RWclose(out);
  return bytes;
}

Picture DrawModel(const BakedModel& model, const std::vector<Mat4>& bones,
                  const PictureView& view) {
  const Axes axes = ViewAxes(view);
  std::vector<std::vector<Corner>> meshes;
  Vec2 low(1e30f), high(-1e30f);
  for (const BakedMesh& mesh : model.meshes) {
    std::vector<Corner>& corners = meshes.emplace_back();
    for (const BakedVertex& vertex : mesh.builder.vertices()) {
      // A vertex without a bone, or with one outside the pose, stays where the model has it.
      const Mat4 matrix =
          vertex.bone >= 0 && size_t(vertex.bone) < bones.size() ? bones[vertex.bone] : Mat4(1);
      const Vec3 world = matrix * Vec4(vertex.position, 1);
      corners.push_back({world, Normalized(glm::mat3(matrix) * vertex.normal)});
      const Vec2 flat(Dot(world, axes.right), Dot(world, axes.up));
      low = glm::min(low, flat);
      high = glm::max(high, flat);
    }
  }
  // The bounds are still inside out when the model has no vertices: the answer is a fully clear
  // picture.
  if (low.x > high.x)
    return {view.width, view.height, std::vector<uint8_t>(size_t(view.width) * view.height * 4)};

  const Vec2 size(float(view.width * kSamples), float(view.height * kSamples));
  Vec2 middle = (low + high) / 2.0f;
  // The tighter direction decides, and the margin is taken off both sides. A model 1 wide and 2
  // high in a 256 x 256 picture gives min(768, 384) * 0.88, about 338 samples a unit.
  float scale =
      std::min(size.x / (high.x - low.x), size.y / (high.y - low.y)) * (1 - 2 * view.margin);
  // A centre without a positive span falls back to fitting the model; with both, the margin plays
  // no part.
  if (view.center && view.span > 0) {
    middle = {Dot(*view.center, axes.right), Dot(*view.center, axes.up)};
    scale = size.y / view.span;
  }
  Rasterizer raster(int(size.x), int(size.y));
  for (size_t m = 0; m < model.meshes.size(); ++m) {
    const MeshBuilder& mesh = model.meshes[m].builder;
    const std::vector<Corner>& corners = meshes[m];
    for (size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
      const std::array<uint32_t, 3> index{mesh.indices()[i], mesh.indices()[i + 1],
                                          mesh.indices()[i + 2]};
      // The first corner's normal stands for the whole face, both for dropping it and for its
      // light; the corners differ only in their own colour and glow.
      const Vec3 normal = corners[index[0]].normal;
      if (Dot(normal, axes.forward) >= 0) continue;
      std::array<Vec3, 3> screen, colors;
      for (int k = 0; k < 3; ++k) {
        colors[k] = Shade(mesh.vertices()[index[k]], normal, axes);
        const Vec3& world = corners[index[k]].world;
        // Height is subtracted because rows count downwards from the top.
        screen[k] = {size.x / 2 + (Dot(world, axes.right) - middle.x) * scale,
                     size.y / 2 - (Dot(world, axes.up) - middle.y) * scale,
                     Dot(world, axes.forward)};
      }
      raster.Triangle(screen, colors);
    }
  }
  return raster.Reduce(view.outline);
}

}  // namespace muster::bake
