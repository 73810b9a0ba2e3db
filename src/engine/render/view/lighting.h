#pragma once

#include "engine/scene/component.h"

namespace muster {

struct Sunlight {
  Color color = Color::Hex(0xfff0d6);
  float intensity = 0.58f;
};

/// The light of the sky and the haze of distance.
struct Air {
  Color sky = Color::Hex(0x96a3c0);     ///< falls on what faces up
  Color ground = Color::Hex(0x6b6672);  ///< falls on what faces down
  Color rim = Color::Hex(0x8cb4e0);     ///< outlines figures
  Color fog = Color::Hex(0xb8cce0);
  /// Distances from the camera; there is no fog unless the end lies beyond the start.
  float fogStart = 0;
  float fogEnd = 0;
};

/// The sun, shining along its object's forward axis. The first one in the scene counts.
class Light final : public Component {
 public:
  void Fields(FieldList& field) override;

  Sunlight sun;
};

/// The air of a scene. The first one in the scene counts.
class Atmosphere final : public Component {
 public:
  void Fields(FieldList& field) override;

  Air air;
};

/// While one is enabled, the sun casts shadows.
class ShadowProjector final : public Component {
 public:
  void Fields(FieldList& field) override;

  float strength = 0.9f;
  float distance = 130;  ///< from the camera
};

}  // namespace muster
