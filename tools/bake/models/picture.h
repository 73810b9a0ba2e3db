#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bake/models/baked_model.h"

namespace muster::bake {

/// Pixels from the top left, four bytes each, straight alpha.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// As a PNG file.
  std::string EncodePng() const;
};

/// How a model is pictured: from the front and a little above, under the game's light.
struct PictureView {
  int width = 256;
  int height = 256;
  /// Degrees round the model from its front, and down onto it.
  float yaw = 0;
  float pitch = 10;
  /// The point in the middle of the picture and how many units the picture is high; without
  /// them the picture fits the whole model.
  std::optional<Vec3> center;
  float span = 0;
  /// Of the space round a fitted model, as a share of the picture.
  float margin = 0.06f;
  /// The width in pixels of a dark line round the figure; 0 for none.
  float outline = 0;
};

/// Draws the model in software, posed by `PoseBones`, with the light of the game's figures.
Picture DrawModel(const BakedModel& model, const std::vector<Mat4>& bones, const PictureView& view);

}  // namespace muster::bake
