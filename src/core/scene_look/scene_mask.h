#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace muster {

/// A mask laid over scene materials: wear and grime, tiled over the world.
struct ISceneMask {
  static constexpr std::string_view kMaskTexture = "_MaskTex";

  void Fields(FieldList& field);
  void StartMask() const;

  std::vector<Asset<Material>> mats;
  /// The texture's tiling and offset.
  Vec2 title{1};
  Vec2 offset{0};
  Asset<Texture> maskTexture;
};

/// Lays its mask over the scene's materials when the scene starts.
class ScenesMaskControl final : public Component {
 public:
  void Fields(FieldList& field) override;
  void Start() override;

  ISceneMask sceneMask;
};

}  // namespace muster
