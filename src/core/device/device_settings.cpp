#include "core/device/device_settings.h"

#include "core/device/device_rules.h"
#include "core/windows/system_tip.h"
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(InitDeviceSetting);
REGISTER_COMPONENT(GlobalConfig);
REGISTER_COMPONENT(CavasScalerContrller);

namespace {

/// The desktop build runs on computers; the phone builds' hosts would name theirs.
constexpr Platform kPlatform = Platform::PC;
/// The system tip that says the effects were lowered.
constexpr int kEffectsLoweredTip = 2;

}  // namespace

void InitDeviceSetting::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("level", level);
}

void InitDeviceSetting::Start() {
  level = RateDevice(DeviceInfo::Current());
  Invoke(&InitDeviceSetting::DeviceLevelTJ, kReportDelay);
  if (const std::optional<int> rate = FrameRateFor(kPlatform, level)) {
    LogInfo("PC 60FPS");
    Time::SetTargetFrameRate(*rate);
  }
}

void InitDeviceSetting::DeviceLevelTJ() { LogInfo("DeviceLevel {}", level); }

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
  if (profile && !profile->_save_data._effect && bOpenPerformanceMode) BT_DeviceEffectController();
}

void GlobalConfig::Update() {
  if (Input::DeveloperKeyPressed(Key::A)) BT_DeviceEffectController();
}

void GlobalConfig::BT_DeviceEffectController() {
  bOpenPerformanceMode = !bOpenPerformanceMode;
  bOpenShadow = bOpenPerformanceMode;
}

void GlobalConfig::DeviceCheck() {
  const DeviceInfo& device = DeviceInfo::Current();
  LogInfo("设备内存：{}", device.memoryMegabytes);
  LogInfo("处理器数量：{}", device.processorCount);
  LogInfo("处理器类型：{}", device.processorType);
  LogInfo("处理器频率：{}", device.processorMegahertz);
  if (preferences::GetInt(kDeviceChecked) != 0) return;
  preferences::SetInt(kDeviceChecked, 1);
  if (!IsWeakDevice(device, /*chineseBuild=*/false)) return;
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    BT_DeviceEffectController();
    profile->SetEffect(false);
  }
  if (const Ref<SystemTipsControl> tip = SystemTipsControl::Find())
    tip->OpenSysTeamTip(kEffectsLoweredTip);
}

void CavasScalerContrller::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("Canvas_main", Canvas_main);
}

void CavasScalerContrller::Awake() {
  if (Canvas_main) Invoke(&CavasScalerContrller::GetCur_scaleFactor, kFitDelay);
}

void CavasScalerContrller::GetCur_scaleFactor() {
  if (!Canvas_main) return;
  if (const std::optional<float> scale = SquatScreenScale(kScreenWidth, kScreenHeight)) {
    bConfigCavas = true;
    Canvas_main->SetScaleFactor(*scale);
  }
  LogInfo("Canvas_main.scaleFactor = {}", Canvas_main->scale_factor());
}

}  // namespace muster
