#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "sdk/screens/h5_mask.h"
#include "sdk/sdk_facade.h"
#include "standin/desktop_host.h"
#include "standin/ranking_panel.h"
#include "standin/test_ad_player.h"
#include "standin/test_store_dialog.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The desktop's stand-in screens on the game's own templates and texts.
class StandInScreensTest : public EngineTest {
 protected:
  /// Taps the button at `path` under the screen of the component `C`.
  template <class C>
  static void Tap(std::string_view path) {
    C::Find()->object().Child(path).template Require<Button>().OnPointerClick({});
  }
  template <class C>
  static bool Shows(std::string_view path) {
    return C::Find()->object().Child(path).active_in_hierarchy();
  }
};

TEST_F(StandInScreensTest, TheTestStoreSaysNoMoneyMovesAndAnswersOncePerPayment) {
  std::vector<bool> answers;
  const auto settle = [&answers](bool paid) { answers.push_back(paid); };
  TestStoreDialog::Ask({.orderid = "1", .name = "Gems", .description = "Gems", .price = 0.99f},
                       settle);
  StepFrames();
  ASSERT_TRUE(Shows<TestStoreDialog>("Window"));
  const Object& window = TestStoreDialog::Find()->object().Child("Window");
  EXPECT_EQ(window.Child("Notice/Line").Require<Text>().text(),
            "This is a test store: no money is charged.");
  EXPECT_EQ(window.Child("Price").Require<Text>().text(), "Price: 0.99");
  EXPECT_EQ(window.Child("Description").Require<Text>().text(), "") << "it says no more";
  TestStoreDialog::Ask({.name = "Other"}, settle);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "one payment at a time";
  Tap<TestStoreDialog>("Window/Pay");
  Tap<TestStoreDialog>("Window/Pay");
  EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "the first tap answers";
  EXPECT_FALSE(Shows<TestStoreDialog>("Window"));
  TestStoreDialog::Ask({.name = "Gems"}, settle);
  Tap<TestStoreDialog>("Window/Cancel");
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
}

TEST_F(StandInScreensTest, TheStandInVideoRewardsOnlyWhenItRunsToItsEnd) {
  std::vector<std::string> heard;
  const auto play = [&heard] {
    TestAdPlayer::Play([&heard] { heard.push_back("completed"); },
                       [&heard] { heard.push_back("closed"); });
  };
  play();
  StepSeconds(1);
  ASSERT_TRUE(Shows<TestAdPlayer>("Video"));
  Tap<TestAdPlayer>("Video/Close");
  EXPECT_EQ(heard, std::vector<std::string>{"closed"}) << "closed early: no reward";
  EXPECT_FALSE(Shows<TestAdPlayer>("Video"));
  heard.clear();
  play();
  StepSeconds(TestAdPlayer::kVideoSeconds + 0.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{"completed", "closed"}));
  EXPECT_FALSE(Shows<TestAdPlayer>("Video"));
}

TEST_F(StandInScreensTest, TheRankingPanelListsThePagesPlacesAndClosesByItsOwnControl) {
  EXPECT_EQ(RankingPanel::ReadPlaces("<ol><li>900 (you)</li><li><b>80</b></li><li>7"),
            (std::vector<std::string>{"900 (you)", "80"}));
  EXPECT_TRUE(RankingPanel::ReadPlaces("<html><body>no list</body></html>").empty());
  const Ref<RankingPanel> panel = RankingPanel::Get();
  ASSERT_TRUE(panel);
  panel->Open();
  StepFrames();
  ASSERT_TRUE(Shows<RankingPanel>("Window"));
  Tap<RankingPanel>("Window/Close");
  EXPECT_FALSE(Shows<RankingPanel>("Window"));
}

// The China edition on Android puts its cover behind the page; the cover's close takes both away.
TEST_F(StandInScreensTest, TheRankingCoverClosesThePageWithIt) {
  Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "device-cover"}));
  ASSERT_TRUE(Instantiate(LoadTemplate("UI/H5Mask")));
  StepFrames();
  const Ref<H5Mask> cover = H5Mask::Find();
  ASSERT_TRUE(cover);
  EXPECT_FALSE(cover->is_open());
  cover->Open();
  SdkFuc::ShowLeaderboard(SdkLeaderboard::Infinite_Mode);
  StepFrames();
  ASSERT_TRUE(Shows<RankingPanel>("Window"));
  EXPECT_TRUE(cover->is_open());
  Tap<H5Mask>("Plane/Close");
  EXPECT_FALSE(cover->is_open());
  EXPECT_FALSE(Shows<RankingPanel>("Window"));
}

}  // namespace
}  // namespace muster
