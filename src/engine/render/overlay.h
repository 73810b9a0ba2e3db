#pragma once

#include <span>
#include <vector>

#include "engine/render/draw/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace muster {

/// What is drawn over the scene, in the order it is added: in the screen's pixels, y up. Textures
/// and materials must last until the frame is drawn.
class OverlayList {
 public:
  struct Clip {
    Vec2 min{0};
    Vec2 max = kScreenSize;
    bool operator==(const Clip&) const = default;
  };
  /// A run of `geometry()`, or else a tree of objects.
  struct Step {
    Clip clip;
    size_t run = 0;
    const Object* scene = nullptr;
  };

  explicit OverlayList(float pixelsPerUnit);

  /// How many of the window's pixels one of the screen's takes.
  float pixels_per_unit() const { return pixelsPerUnit_; }

  /// Without a texture the material's shows; without a material, Material/Flat. The vertices'
  /// z is ignored as long as it lies within `kDepthRange`.
  void AddTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                    const Texture* texture, const Material* material = nullptr);
  void AddQuad(const Quad& quad, const Texture* texture, const Material* material = nullptr) {
    AddTriangles(quad, kQuadIndices, texture, material);
  }
  /// The drawables of an object and its descendants, seen along z without perspective and under
  /// a studio light. They hide each other by depth, and nothing else.
  void AddScene(const Object& root);

  /// Clips what follows to the part of the rectangle that lies within the clips before it.
  void PushClip(Vec2 min, Vec2 max);
  void PopClip() { clips_.pop_back(); }

  const std::vector<Step>& steps() const { return steps_; }
  const FlatGeometry& geometry() const { return geometry_; }

  static constexpr float kDepthRange = 5000;

 private:
  float pixelsPerUnit_;
  Asset<Material> defaultMaterial_;
  std::vector<Clip> clips_{Clip()};
  std::vector<Step> steps_;
  FlatGeometry geometry_;
};

/// The root of a screen. Cameras see nothing of its object or below it, further sources included.
class OverlaySource : public Component {
 public:
  virtual void BuildOverlay(OverlayList& list) = 0;
  /// Higher ones are drawn later; equal ones in the order of the tree.
  virtual int overlay_order() const { return 0; }
};

}  // namespace muster
