/*
 * Checks how processor speed and memory become a device level, and what follows from it for
 * drawing, frame rate and effects. The plain tests call the rule functions with figures close to
 * the bars. The fixture tests write a made-up device into the engine's options, restart, and read
 * what the components chose at start-up, after the shader delay or at the first guide step. The
 * options must be in place before the restart.
 */
#include "core/device/device_settings.h"

#include "core/device/device_rules.h"
#include "core/scenes/scene_names.h"
#include "engine/data/storage.h"
#include "engine/platform/screen_power.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "menu/guide/naval_guide_controler.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

DeviceInfo Device(int megahertz, int megabytes) {
  DeviceInfo device;
  device.processorMegahertz = megahertz;
  device.memoryMegabytes = megabytes;
  return device;
}

TEST(DeviceRulesTest, LevelsFollowTheProcessorAndTheMemory) {
  struct Case {
    int megahertz, megabytes, level;
  };
  // Level 3 needs its memory in full: 3000 MB passes and 2999 falls to 2. For level 2 one figure
  // above its bar is enough, so 2201 MHz makes up for 1000 MB, and 2001 MB for 2200 MHz. At 2200
  // and 2000 neither is above, which leaves 1.
  for (const Case c : {Case{2800, 3000, 3}, Case{2800, 2999, 2}, Case{2201, 1000, 2},
                       Case{2200, 2001, 2}, Case{2200, 2000, 1}, Case{1000, 512, 1}}) {
    SCOPED_TRACE(fmt::format("{} MHz, {} MB", c.megahertz, c.megabytes));
    EXPECT_EQ(RateDevice(Device(c.megahertz, c.megabytes)), c.level);
  }
}

// Both figures must be at or under their bars, so a single megahertz or megabyte more ends the
// weakness. The flag picks the China edition's higher bars: 2800 MHz with 3000 MB is still weak
// there, 2801 MHz is not.
TEST(DeviceRulesTest, AWeakDeviceIsWeakByTheBarsOfItsEdition) {
  EXPECT_TRUE(IsWeakDevice(Device(2400, 2200), false));
  EXPECT_FALSE(IsWeakDevice(Device(2401, 2200), false));
  EXPECT_FALSE(IsWeakDevice(Device(2400, 2201), false));
  EXPECT_TRUE(IsWeakDevice(Device(2800, 3000), true));
  EXPECT_FALSE(IsWeakDevice(Device(2801, 1000), true));
}

TEST(DeviceRulesTest, ResolutionDetailAndFrameRateFallWithTheLevel) {
  EXPECT_EQ(RenderScaleFor(3), 1);
  EXPECT_FLOAT_EQ(RenderScaleFor(2), 0.85f);
  EXPECT_FLOAT_EQ(RenderScaleFor(1), 0.7f);
  // The strongest devices take the middle detail, not the high one.
  EXPECT_EQ(ShaderLodFor(3, 600, 550, 500), 550);
  EXPECT_EQ(ShaderLodFor(2, 600, 550, 500), 500);
  EXPECT_EQ(ShaderLodFor(1, 600, 550, 500), 500);
  EXPECT_EQ(ShaderLodFor(0, 600, 550, 500), 600);
  EXPECT_EQ(FrameRateFor(Platform::Android, 3), 52);
  EXPECT_EQ(FrameRateFor(Platform::Android, 2), 49);
  EXPECT_EQ(FrameRateFor(Platform::Android, 1), 40);
  EXPECT_EQ(FrameRateFor(Platform::PC, 1), 55);
  EXPECT_EQ(FrameRateFor(Platform::IPhone, 1), std::nullopt);
  EXPECT_EQ(SquatScreenScale(1080, 1920), std::nullopt);
  EXPECT_NEAR(SquatScreenScale(1080, 1800).value_or(0), 1.41f, 0.01f);
}

class DeviceSettingsTest : public EngineTest {
 protected:
  void Begin(int megahertz, int megabytes, std::string_view packageId) {
    options_.device.processorMegahertz = megahertz;
    options_.device.memoryMegabytes = megabytes;
    options_.settings.Set("package_id", std::string(packageId));
    Restart();
    InstallDesktopServices();
    device_ = Object::Create("Device");
    device_->AddComponent<InitDeviceSetting>();
    lod_ = device_->AddComponent<ShaderLOD>();
    StepFrames(2);
  }

  Ref<Object> device_;
  Ref<ShaderLOD> lod_;
};

TEST_F(DeviceSettingsTest, AMiddleDeviceDrawsSmallerAndLaterKeepsTheScreenOnAndLowersDetail) {
  Begin(2500, 2500, "com.zeva.brimfallowtide");
  EXPECT_EQ(InitDeviceSetting::Instance().level, 2);
  EXPECT_FLOAT_EQ(RenderSettings::Instance().renderScale, 0.85f);
  EXPECT_EQ(Time::target_frame_rate(), 55);
  EXPECT_FALSE(ScreenPower::kept_on());
  // Read before the switch is due: had the detail been 500 from the start, finding 500 later would
  // not prove that anything switched.
  const int untouched = RenderSettings::Instance().shaderLod;

  StepSeconds(ShaderLOD::kSwitchDelay + 0.2f);
  EXPECT_TRUE(ScreenPower::kept_on());
  EXPECT_NE(untouched, 500);
  EXPECT_EQ(RenderSettings::Instance().shaderLod, 500);
  const std::string analytics = storage::Read("analytics.log").value_or("");
  EXPECT_NE(analytics.find("DeviceLevel"), std::string::npos) << analytics;
}

// 2500 MHz and 2500 MB lie under the China bars of 2800 and 3000, so the device answers as weak
// although its level is 2. The second question shows that asking does not lower the answer again.
TEST_F(DeviceSettingsTest, TheChinaEditionCountsAMiddleDeviceAsWeakFromTheFirstQuestion) {
  Begin(2500, 2500, "com.zeva.brimfallowtide.cn");
  InitDeviceSetting& device = InitDeviceSetting::Instance();
  EXPECT_EQ(device.level, 2);
  EXPECT_EQ(device.RetrunLevelLv(), 1);
  EXPECT_EQ(device.RetrunLevelLv(), 1);
  // What start-up chose stays.
  EXPECT_FLOAT_EQ(RenderSettings::Instance().renderScale, 0.85f);
}

TEST_F(DeviceSettingsTest, AStrongDeviceKeepsItsResolutionAndTakesTheMiddleDetail) {
  Begin(3000, 4000, "com.zeva.brimfallowtide");
  // Set after start-up but before the delay runs out, so finding 540 later shows that the switch
  // reads the component's own figure.
  lod_->midLOD = 540;
  StepSeconds(ShaderLOD::kSwitchDelay + 0.2f);
  EXPECT_EQ(RenderSettings::Instance().renderScale, 1);
  EXPECT_EQ(RenderSettings::Instance().shaderLod, 540);
}

TEST_F(DeviceSettingsTest, AWeakDeviceLosesTheHighEffectsAtTheFirstBattlesFirstLine) {
  struct Case {
    int megahertz, megabytes;
    bool keepsEffects;
  };
  // The strong device first: the weak one's lowered effects are saved with the profile.
  for (const Case c : {Case{3000, 4000, true}, Case{1800, 1500, false}}) {
    SCOPED_TRACE(fmt::format("{} MHz, {} MB", c.megahertz, c.megabytes));
    options_.device.processorMegahertz = c.megahertz;
    options_.device.memoryMegabytes = c.megabytes;
    Restart();
    // The first pass leaves this mark at 1. Without its removal the second pass would not count as
    // a first battle.
    preferences::Remove(GlobalConfig::kDeviceChecked);
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
    const Ref<Object> camera = Build(R"({"name": "BattleCamera",
        "TransparentControl": {"PostProcessObject": "Post"}, "children": {"Post": {}}})");
    StepFrames();
    ASSERT_TRUE(camera->Child("Post").active_self());

    NavalGuideControler::Instance().StartGuideStep(1);
    StepSeconds(1);
    const GlobalConfig& config = GlobalConfig::Instance();
    EXPECT_EQ(preferences::GetInt(GlobalConfig::kDeviceChecked), 1);
    EXPECT_EQ(config.GetDeviceEffectController(), c.keepsEffects);
    EXPECT_EQ(config.GetbOpenShadow(), c.keepsEffects);
    EXPECT_EQ(PlayerDataManage::Instance()._save_data._effect, c.keepsEffects);
    EXPECT_EQ(camera->Child("Post").active_self(), c.keepsEffects);
    EXPECT_EQ(scenes::FindObject("SystemTip")->Child("Window").active_self(), !c.keepsEffects);
  }
}

}  // namespace
}  // namespace muster
