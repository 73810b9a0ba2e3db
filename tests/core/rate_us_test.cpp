/*
 * Checks when the rating window may ask and what rating does to it. The fixture loads the start
 * scene and then adds the window; the tests write the saved profile directly and query Compolent.
 * The answer depends on the number of passed stages, the guide step and two flags in that save.
 */
#include "core/windows/rate_us.h"

#include "core/scenes/scene_names.h"
#include "core/ui/ui_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class RateUsTest : public EngineTest {
 protected:
  RateUsTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
    window_ = Instantiate("UI/RateUs");
    StepFrames();
  }

  static PlayerSaveData& Save() { return PlayerDataManage::Instance()._save_data; }
  static void PassStages(int count) {
    // Clearing first makes count the total rather than an addition: 5 stores stages 1001 to 1005.
    Save()._past_stage_list.clear();
    for (int i = 0; i < count; ++i) Save()._past_stage_list.push_back(1001 + i);
  }

  Ref<Object> window_;
};

TEST_F(RateUsTest, AsksAfterTheFifthTenthAndFifteenthStageOnceEach) {
  Save()._chapterGuide = 3;
  Compolent& rate = Compolent::Instance();
  const struct {
    int passed;
    bool asks;
  } steps[] = {{4, false}, {5, true}, {5, false}, {10, true}, {15, true}, {16, false}};
  // The steps share one save and their order matters: the second 5 is refused because the first
  // already asked.
  for (const auto& step : steps) {
    PassStages(step.passed);
    EXPECT_EQ(rate.ShouleShowThisLayer(), step.asks) << step.passed;
  }
}

TEST_F(RateUsTest, NeverAsksOnceRatedOrBeforeTheMapGuideOrWhileTheEasierHintShows) {
  Compolent& rate = Compolent::Instance();
  // Five stages would otherwise ask, so each refusal below comes from the one field that blocks
  // it; the others are put back first.
  PassStages(5);
  Save()._chapterGuide = 2;
  EXPECT_FALSE(rate.ShouleShowThisLayer());
  Save()._chapterGuide = 3;
  Save()._downDifficult = true;
  EXPECT_FALSE(rate.ShouleShowThisLayer());
  Save()._downDifficult = false;
  Save()._is_comment = true;
  EXPECT_FALSE(rate.ShouleShowThisLayer());
}

TEST_F(RateUsTest, RatingClosesTheWindowAndRemembersIt) {
  Save()._chapterGuide = 3;
  PassStages(10);
  Compolent& rate = Compolent::Instance();
  rate.OpenLayer();
  // The wait lets the opening finish; visibility is judged on the "Window" child, not on the root.
  StepSeconds(0.6f);
  EXPECT_TRUE(window_->Find("Window")->active_self());
  rate.RateUs();
  StepSeconds(0.6f);
  EXPECT_FALSE(window_->Find("Window")->active_self());
  EXPECT_TRUE(Save()._is_comment);
}

}  // namespace
}  // namespace muster
