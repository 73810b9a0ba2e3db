/*
 * Applies the device rules to the running game and holds the switches for its effects.
 * InitDeviceSetting rates the device at its start and sets render scale and frame rate; ShaderLOD
 * asks it for the level a little later. GlobalConfig keeps the effect switches across scenes and
 * lowers them once on a weak device, while CavasScalerContrller rescales the main canvas on squat
 * screens.
 */
#include "core/device/device_settings.h"

#include "core/device/device_rules.h"
#include "core/scene_look/transparent_control.h"
#include "core/windows/system_tip.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/input/input.h"
#include "engine/platform/screen_power.h"
#include "engine/render/render_settings.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(InitDeviceSetting);
REGISTER_COMPONENT(GlobalConfig);
REGISTER_COMPONENT(CavasScalerContrller);
REGISTER_COMPONENT(ShaderLOD);

namespace {

/// The system tip that says the effects were lowered.
constexpr int kEffectsLoweredTip = 2;

/// What the host says the game runs on; a world without a host is a computer.
Platform RunningPlatform() { return Host::Installed() ? SdkFuc::GetPlatform() : Platform::PC; }

// Without a host the build counts as not Chinese, and the SDK is not asked.
bool IsChineseBuild() { return Host::Installed() && SdkFuc::IsChiese(); }

}  // namespace

void InitDeviceSetting::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("level", level);
}

void InitDeviceSetting::Start() {
  level = RateDevice(DeviceInfo::Current());
  // The report reads level when it fires, so it carries the lowered level if RetrunLevelLv has
  // been called by then.
  Invoke(&InitDeviceSetting::DeviceLevelTJ, kReportDelay);
  RenderSettings::Instance().renderScale = RenderScaleFor(level);
  const Platform platform = RunningPlatform();
  // An iPhone gets no value here and keeps its platform's own rate.
  if (const std::optional<int> rate = FrameRateFor(platform, level)) {
    LogInfo("{}", platform == Platform::Android ? "android 60FPS" : "PC 60FPS");
    Time::SetTargetFrameRate(*rate);
  }
}

// Asking can change the answer: in a Chinese build the first call turns middle into weak for good.
// The render scale and frame rate set in Start stay as they were for middle.
int InitDeviceSetting::RetrunLevelLv() {
  if (!levelAsked_) {
    levelAsked_ = true;
    if (IsChineseBuild() && level == kMiddleDeviceLevel) level = kWeakDeviceLevel;
  }
  return level;
}

void InitDeviceSetting::DeviceLevelTJ() {
  if (Host::Installed()) {
    SdkFuc::LogEvent(SdkEventName::DeviceLevel, {{"DeviceLevel", std::to_string(level)}});
  }
  // Outside the host check, so the screen stays on without an SDK too.
  ScreenPower::KeepOn(true);
}

void ShaderLOD::Fields(FieldList& field) {
  field("highLOD", highLOD)("midLOD", midLOD)("lowLOD", lowLOD);
}

// The delay gives InitDeviceSetting time to rate the device, whichever of the two components
// starts first.
void ShaderLOD::Start() { Invoke(&ShaderLOD::LODSwitch, kSwitchDelay); }

void ShaderLOD::LODSwitch() {
  const Ref<InitDeviceSetting> device = InitDeviceSetting::Find();
  if (!device) return;
  RenderSettings::Instance().shaderLod =
      ShaderLodFor(device->RetrunLevelLv(), highLOD, midLOD, lowLOD);
}

void GlobalConfig::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("bGrassInteraction", bGrassInteraction)("bOpenShadow", bOpenShadow);
  field("bShowKiller", bShowKiller)("bShowPickUp", bShowPickUp)("bShowBuilding", bShowBuilding);
  field("bOpenPerformanceMode", bOpenPerformanceMode);
}

void GlobalConfig::Awake() { scenes::KeepAcrossScenes(*object().root()); }

void GlobalConfig::Start() {
  // The saved effects switch wins over the default of a fresh run.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // bOpenPerformanceMode set means the effects are on. The call below is a toggle, so it is made
  // only while they are on and the profile wants them off.
  if (profile && !profile->_save_data._effect && bOpenPerformanceMode) BT_DeviceEffectController();
}

void GlobalConfig::Update() {
  if (Input::DeveloperKeyPressed(Key::A)) BT_DeviceEffectController();
  if (Input::DeveloperKeyPressed(Key::X)) {
    if (const Ref<CavasScalerContrller> fitting = CavasScalerContrller::Find()) {
      fitting->PlayCameraAnim();
    }
  }
}

// Flips the mode instead of setting it, so callers must know the present state; shadows always end
// up equal to the mode.
void GlobalConfig::BT_DeviceEffectController() {
  bOpenPerformanceMode = !bOpenPerformanceMode;
  bOpenShadow = bOpenPerformanceMode;
}

void GlobalConfig::DeviceCheck() {
  const DeviceInfo& device = DeviceInfo::Current();
  LogInfo("设备内存：{}", device.memoryMegabytes);
  LogInfo("处理器数量：{}", device.processorCount);
  LogInfo("显存：{}", device.graphicsMemoryMegabytes);
  LogInfo("处理器类型：{}", device.processorType);
  LogInfo("处理器频率：{}", device.processorMegahertz);
  LogInfo("多线程渲染：{}", device.graphicsMultiThreaded ? "True" : "False");
  LogInfo("支持加速度计：{}", device.supportsAccelerometer ? "True" : "False");
  if (preferences::GetInt(kDeviceChecked) != 0) return;
  // Stored before the verdict, so a device that passes is not judged again either. The log lines
  // above are still written at each call.
  preferences::SetInt(kDeviceChecked, 1);
  if (!IsWeakDevice(device, IsChineseBuild())) return;
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    BT_DeviceEffectController();
    // Saved as off, so that Start switches the effects off again in later runs.
    profile->SetEffect(false);
  }
  if (const Ref<SystemTipsControl> tip = SystemTipsControl::Find())
    tip->OpenSysTeamTip(kEffectsLoweredTip);
  // The check runs in the first battle, whose camera already chose its post-processing.
  if (const Ref<TransparentControl> camera = TransparentControl::Find())
    camera->UpdatePostPrecessController();
}

void CavasScalerContrller::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("Canvas_main", Canvas_main);
}

void CavasScalerContrller::Awake() {
  // The fit comes after a delay, and GetCur_scaleFactor tests the canvas again because it may be
  // gone by then.
  if (Canvas_main) Invoke(&CavasScalerContrller::GetCur_scaleFactor, kFitDelay);
}

void CavasScalerContrller::PlayCameraAnim() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  if (const Ref<Animator> animator = camera->object().GetComponent<Animator>()) {
    animator->Play("CameraClose", 0, 0);
  }
}

void CavasScalerContrller::ResetCamera() {
  if (const Ref<Camera> camera = Camera::Main()) camera->SetFieldOfView(kCameraFieldOfView);
}

void CavasScalerContrller::GetCur_scaleFactor() {
  if (!Canvas_main) return;
  // Taller screens give no value: the canvas keeps its own scale and bConfigCavas is left alone.
  if (const std::optional<float> scale = SquatScreenScale(kScreenWidth, kScreenHeight)) {
    bConfigCavas = true;
    Canvas_main->SetScaleFactor(*scale);
  }
  LogInfo("Canvas_main.scaleFactor = {}", Canvas_main->scale_factor());
}

}  // namespace muster
