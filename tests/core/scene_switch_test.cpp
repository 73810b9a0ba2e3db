/*
 * Drives scene changes through UIDatamManager::OpenLoad and watches the result in the active scene
 * name, the loading cover, the tip index and the count of one-shot sounds. The fixture loads the
 * start scene first, because the cover that the tests look up has to exist before a switch begins.
 * Time moves only when a test steps it, so a check placed right after a call sees what the call
 * itself did. The last two suites use no fixture and check static lookups and text formatting.
 */
#include "core/scenes/asynchronous_load.h"
#include "core/scenes/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class SceneSwitchTest : public EngineTest {
 protected:
  SceneSwitchTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
  }

  // Looks the plane up anew on each call, so a test also notices if the cover is lost in a switch.
  // Find has to return the plane while it is inactive too, since the tests read active_self()
  // after it has been hidden.
  static Ref<Object> Plane() { return scenes::FindObject("LoadingCover")->Find("loading_plane"); }
};

TEST_F(SceneSwitchTest, TheNextSceneComesInBehindTheCoverAfterAHundredFrames) {
  UIDatamManager::Instance().OpenLoad("UiKit");
  StepFrames();
  EXPECT_TRUE(Plane()->active_self());
  EXPECT_TRUE(UIDatamManager::Instance().is_entergame);

  ASSERT_TRUE(StepUntil([] { return AsynchronousLoad::Instance().is_loading(); }, 1));
  int frames = 0;
  // The bound of 300 ends the loop if the scene never changes. In that case the frame check below
  // would still pass, and it is the scene name check that fails.
  while (scenes::current() == kStartScene && frames < 300) {
    StepFrames();
    ++frames;
  }
  EXPECT_GE(frames, 100);
  EXPECT_EQ(scenes::current(), "UiKit");
  // The cover went along, and lifts a little after the new scene is in.
  ASSERT_TRUE(Plane());
  EXPECT_TRUE(Plane()->active_self());
  StepSeconds(AsynchronousLoad::kCloseDelay + 0.5f);
  EXPECT_FALSE(Plane()->active_self());
}

TEST_F(SceneSwitchTest, ASecondSwitchDuringALoadOnlyShowsANewTip) {
  UIDatamManager::Instance().OpenLoad("UiKit");
  // Waiting past one tip period means that the tip noted next may already be a later one than the
  // first shown. No frame is stepped between noting it and the second OpenLoad, so the change
  // comes from that call.
  StepSeconds(AsynchronousLoad::kTipSeconds + 0.1f);
  const int firstTip = AsynchronousLoad::Instance().tip_index();
  UIDatamManager::Instance().OpenLoad(std::string(kStartScene));
  EXPECT_NE(AsynchronousLoad::Instance().tip_index(), firstTip);
  EXPECT_TRUE(StepUntil([] { return scenes::current() == "UiKit"; }, 5));
  // Gives the second request time to show itself: had it been queued, the start scene would come
  // back during these seconds.
  StepSeconds(3);
  EXPECT_EQ(scenes::current(), "UiKit");
}

TEST_F(SceneSwitchTest, TipsOfOneToFourteenNeverRepeatAndShowTheirText) {
  AsynchronousLoad& loader = AsynchronousLoad::Instance();
  for (int i = 0; i < 50; ++i) {
    // What is forbidden is the same tip twice in a row; an index may return after another one has
    // been shown.
    const int last = loader.tip_index();
    loader.UpdataLoadTip();
    EXPECT_NE(loader.tip_index(), last);
    EXPECT_GE(loader.tip_index(), 1);
    EXPECT_LE(loader.tip_index(), AsynchronousLoad::kDrawnTips);
  }
  const std::string& shown = Plane()->Require<Text>("游戏小提示").text();
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown.find("错误文本"), std::string::npos) << shown;
}

TEST_F(SceneSwitchTest, OnlyASwitchFromTheMenuSoundsTheStartOfAGame) {
  const EffectSoundManager& sound = EffectSoundManager::Instance();
  size_t before = sound.one_shot_source_count();
  UIDatamManager::Instance().OpenLoad("UiKit");
  EXPECT_EQ(sound.one_shot_source_count(), before);
  ASSERT_TRUE(StepUntil([] { return scenes::current() == "UiKit"; }, 5));

  // Loads the menu directly, not through OpenLoad, so the switch measured below is the first one
  // that starts there. The count is taken again because sources may have come or gone meanwhile.
  scenes::Load(kMenuScene);
  StepFrames(2);
  before = sound.one_shot_source_count();
  UIDatamManager::Instance().OpenLoad("UiKit");
  EXPECT_EQ(sound.one_shot_source_count(), before + 1);
}

TEST(SceneNamesTest, SceneCodesAndGuardIndexesNameTheirScenes) {
  EXPECT_EQ(UIDatamManager::GetScenesName(PlayScene::Scene_desert_escape), "Scene_desert_escape");
  EXPECT_EQ(UIDatamManager::GetScenesName(PlayScene::Scene_forest_02), "Scene_forest_02");
  EXPECT_EQ(UIDatamManager::GetScenesName(static_cast<PlayScene>(15)), "Scene_city_01");
  EXPECT_EQ(UIDatamManager::GetScenesName(static_cast<PlayScene>(0)), "Scene_city_01");
  EXPECT_EQ(UIDatamManager::GetDefenseScenesName(1), "Scene_desert_Tower");
  EXPECT_EQ(UIDatamManager::GetDefenseScenesName(4), "Scene_desert_Tower");
  EXPECT_EQ(UIDatamManager::GetDefenseScenesName(2), "Scene_forest_tower");
  EXPECT_EQ(UIDatamManager::GetDefenseScenesName(3), "Scene_city_tower");
}

TEST(UiTimeTextsTest, DatesAndDayTimesAreWrittenWithTwoDigits) {
  EXPECT_EQ(UIDatamManager::ToDate(-5, UIDatamManager::kHoursMinutesSeconds), "00:00:00");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this format drops the 5.
  EXPECT_EQ(UIDatamManager::ToDate(3725, UIDatamManager::kHoursMinutes), "01:02");
  EXPECT_EQ(UIDatamManager::ToDate(10, 7), "00:00:10");
  // The day here is a date that starts at 01, so 3725 seconds already show day 01. FormatDayTime
  // below counts whole days passed instead: 86400 + 3600 + 61 is one day, 01:01:01.
  EXPECT_EQ(UIDatamManager::ToDate(3725, UIDatamManager::kDayAndTime), "01,01:02:05");
  EXPECT_EQ(UIDatamManager::FormatDayTime(86400 + 3600 + 61), "01,01:01:01");
  EXPECT_EQ(UIDatamManager::FormatDayTime(10 * 86400), "10,00:00:00");
  EXPECT_EQ(UIDatamManager::TurnColor("#FFE88A").r, 1);
  EXPECT_EQ(UIDatamManager::TurnColor("nonsense").a, 0);
}

}  // namespace
}  // namespace muster
