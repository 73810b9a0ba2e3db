#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Canvas;

/// Rates the device at start-up, 1 (weakest) to 3, and sets the render resolution and the frame
/// rate by that level.
class InitDeviceSetting : public Singleton<InitDeviceSetting> {
 public:
  static constexpr float kReportDelay = 3;

  void Fields(FieldList& field) override;

  /// The device level, for those who decide whether to draw shadows. The China edition counts a
  /// middle device as a weak one from the first call on; what start-up set stays.
  int RetrunLevelLv();
  /// Reports the level to analytics and keeps the screen awake.
  void DeviceLevelTJ();

  int level = 3;

 private:
  void Start() override;

  bool levelAsked_ = false;
};

/// Sets the shaders' level of detail from the device level, a little after the start.
class ShaderLOD : public Component {
 public:
  static constexpr float kSwitchDelay = 3;

  void Fields(FieldList& field) override;
  void LODSwitch();

  int highLOD = 600;
  int midLOD = 550;
  int lowLOD = 500;

 private:
  void Start() override;
};

/// The display switches of the whole run, and the once-per-installation check that turns the
/// high-effects mode off on a weak device.
class GlobalConfig : public Singleton<GlobalConfig> {
 public:
  /// The preference that marks the check as done on this installation.
  static constexpr std::string_view kDeviceChecked = "DeviceChecked";

  void Fields(FieldList& field) override;

  bool GetbGrassInteraction() const { return bGrassInteraction; }
  bool GetbOpenShadow() const { return bOpenShadow; }
  bool GetbShowKiller() const { return bShowKiller; }
  bool GetbShowPickUp() const { return bShowPickUp; }
  bool GetbShowBuilding() const { return bShowBuilding; }
  bool GetDeviceEffectController() const { return bOpenPerformanceMode; }
  void BT_bGrassInteraction() { bGrassInteraction = !bGrassInteraction; }
  void BT_bOpenShadow() { bOpenShadow = !bOpenShadow; }
  void BT_bShowKiller() { bShowKiller = !bShowKiller; }
  void BT_bShowPickUp() { bShowPickUp = !bShowPickUp; }
  void BT_bShowBuilding() { bShowBuilding = !bShowBuilding; }
  /// Flips the high-effects mode; the shadows follow it.
  void BT_DeviceEffectController();
  void SetbOpenShadow() { bOpenShadow = bOpenPerformanceMode; }
  /// Once per installation: a weak device loses the high effects, and is told so.
  void DeviceCheck();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  bool bGrassInteraction = true;
  bool bOpenShadow = true;
  bool bShowKiller = true;
  bool bShowPickUp = true;
  bool bShowBuilding = false;
  bool bOpenPerformanceMode = true;
};

/// Rescales the main canvas on a screen squatter than 16:9.
class CavasScalerContrller : public Singleton<CavasScalerContrller> {
 public:
  static constexpr float kFitDelay = 0.05f;
  static constexpr float kCameraFieldOfView = 75;

  void Fields(FieldList& field) override;
  void GetCur_scaleFactor();
  /// Plays the main camera's close-up, where its animator has one.
  void PlayCameraAnim();
  void ResetCamera();
  bool GetbConfigCavas() const { return bConfigCavas; }

 private:
  void Awake() override;

  Ref<Canvas> Canvas_main;
  bool bConfigCavas = false;
};

}  // namespace muster
