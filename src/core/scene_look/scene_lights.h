#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace muster {

class Light;
class MaterialRenderer;
class SceneWeatherControl;

/// The shader values that the sun and the lamps write.
struct MaterialDefine {
  static constexpr std::string_view lightDir = "_LightDir";
  static constexpr std::string_view lightPow = "_LightPow";
};

/// A lamp's beam of light: it tells its own material where the light comes from.
class VolumeLightDir final : public Component {
 public:
  /// How far behind the beam's object the light sits, along its forward axis.
  static constexpr float kSourceBehind = 0.8f;

  void Fields(FieldList& field) override;
  void Awake() override;
  /// Lights or darkens the beam, in its own material.
  void Switch(bool on);

  Ref<Object> lightObj;
  Vec3 offsetPos{0};
};

/// The lamps of a battle scene, on its "SceneDesignManager". Nothing switches them on, so they
/// stay dark from the start.
class SceneLightManager final : public Component {
 public:
  void Fields(FieldList& field) override;
  void Start() override;

  static void LampSwitch(const std::vector<Ref<VolumeLightDir>>& lamps, bool on);

  bool m_isOn = false;
  Ref<Light> mainLight;
  Ref<SceneWeatherControl> sceneWeathercomtrl;
  /// What the lamps light; the scene lists them, nothing reads them.
  std::vector<Ref<MaterialRenderer>> receiveObjs;
  std::vector<Ref<VolumeLightDir>> m_lamps;
};

/// Tells a scene material where the sun shines from, every frame.
class MatDirectionManager final : public Component {
 public:
  void Fields(FieldList& field) override;
  void Awake() override;
  void Update() override;

  Asset<Material> sceneMat;
  Ref<Light> directionLight;

 private:
  void WriteDirection();
};

}  // namespace muster
