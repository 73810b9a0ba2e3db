/*
 * Exercises the system notice window, the one-time device check, the countdown sounds and the
 * flying experience spark. The fixture loads the start scene, which supplies the notice window and
 * the sound manager that the tests reach. Each test calls a component directly and steps time
 * where an animation or delay has to finish before the result is read.
 */
#include "core/windows/system_tip.h"

#include "core/device/device_settings.h"
#include "core/scenes/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "engine/data/storage.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class SystemTipTest : public EngineTest {
 protected:
  SystemTipTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
  }

  static Ref<Object> Window() { return scenes::FindObject("SystemTip")->Find("Window"); }
  static std::string Shown(std::string_view path) { return Window()->Require<Text>(path).text(); }
};

TEST_F(SystemTipTest, ANoticeOpensWithItsTextsAndClosesAgain) {
  SystemTipsControl::Instance().OpenSysTeamTip(2);
  StepSeconds(0.5f);
  EXPECT_TRUE(Window()->active_self());
  EXPECT_EQ(Shown("Message"), UiText("SysTeamTipContent2"));
  EXPECT_EQ(Shown("Ribbon/Title"), UiText("SysTeamTip"));
  EXPECT_EQ(Shown("Confirm/Label"), UiText("comfirm"));

  // Another kind keeps the message before it.
  SystemTipsControl::Instance().OpenSysTeamTip(7);
  EXPECT_EQ(Shown("Message"), UiText("SysTeamTipContent2"));
  SystemTipsControl::Instance().CloseSysTeamTip();
  StepSeconds(0.5f);
  EXPECT_FALSE(Window()->active_self());
}

TEST_F(SystemTipTest, TheWeakDeviceCheckRunsOncePerInstallation) {
  GlobalConfig& config = GlobalConfig::Instance();
  // The flag is kept in the stored preferences, so it is removed first; otherwise an earlier run
  // would make the first check do nothing.
  preferences::Remove(GlobalConfig::kDeviceChecked);
  config.DeviceCheck();
  EXPECT_EQ(preferences::GetInt(GlobalConfig::kDeviceChecked), 1);
  // The outcome is compared with itself and not with a fixed value, so the test holds whichever
  // way the check decides. Shadows must follow the same decision as effects.
  const bool effects = config.GetDeviceEffectController();
  config.DeviceCheck();
  EXPECT_EQ(config.GetDeviceEffectController(), effects);
  EXPECT_EQ(config.GetbOpenShadow(), effects);
}

TEST_F(SystemTipTest, CountdownEventsSoundOnlyForTheirStages) {
  UIAnimtion& events = *Object::Create("Countdown")->AddComponent<UIAnimtion>();
  const EffectSoundManager& sound = EffectSoundManager::Instance();
  // The explicit std::pair gives the list its element type; the bare braces after it could not be
  // deduced alone. The pairs hold a stage and its number of sounds, so "4" must stay silent.
  for (const auto& [stage, sounds] : {std::pair{"3", 1}, {"GO", 2}, {"4", 0}}) {
    const size_t before = sound.one_shot_source_count();
    events.CountDownSound(stage);
    EXPECT_EQ(sound.one_shot_source_count() - before, static_cast<size_t>(sounds)) << stage;
  }
}

TEST_F(SystemTipTest, TheExperienceSparkFliesToTheBarAndGoesOut) {
  // The paths in the popup are relative to the popup itself, so "../Bar" means its sibling in the
  // layer.
  const Ref<Object> layer = Build(R"({"name": "Layer", "children": {
      "Popup": {"AddExpPartic": {"expPos": "../Bar", "particObj": "../Spark"}},
      "Bar": {"position": [100, 200, 0]},
      "Reward": {"position": [-50, 0, 0]},
      "Spark": {"active": false}}})");
  StepFrames();
  layer->Child("Popup").Require<AddExpPartic>().ShowThisLayer(layer->Child("Reward"));
  Object& spark = layer->Child("Spark");
  EXPECT_TRUE(spark.active_self());
  // No frame has been stepped yet, so the spark must be placed at the reward by the call itself.
  // After the flight it stays at the bar's height although it is inactive.
  EXPECT_NEAR(spark.local_position().x, -50, 1e-3);
  StepSeconds(AddExpPartic::kFlightSeconds + 0.1f);
  EXPECT_FALSE(spark.active_self());
  EXPECT_NEAR(spark.local_position().y, 200, 1e-3);
}

}  // namespace
}  // namespace muster
