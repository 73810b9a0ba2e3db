/*
 * Follows the start scene from its splash to the moment it asks for the next scene, which the
 * tests read from is_turn. The package name chooses the edition, and with it the logo, the login,
 * the waiting cover and the length of the wait. Package, restart, services and scene load must
 * come in that order, and a test that needs another publisher puts it in just before the load. The
 * logo rules are tested apart, without an engine.
 */
#include "core/scenes/loading_scene.h"

#include "core/scenes/edition_logos.h"
#include "core/scenes/scene_names.h"
#include "engine/data/storage.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"
#include "sdk/screens/login_screen.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "sdk/sdk_settings.h"
#include "standin/desktop_host.h"
#include "standin/desktop_services.h"
#include "standin/in_process_transport.h"
#include "standin/local_publisher.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr std::string_view kChinaPackage = "com.zeva.brimfallowtide.cn";

TEST(EditionLogoTest, EachBuildAndChannelShowsItsOwnLogo) {
  struct Case {
    bool chinese;
    Platform platform;
    std::string_view channel;
    EditionLogo splash;
    EditionLogo cover;
  };
  // Outside the China edition the channel makes no difference in these cases; inside it the
  // platform is weighed first and the channel counts on Android. So "zu" shows Overseas on an
  // overseas iPhone, Edition on a Chinese Android device and Title on a Chinese iPhone.
  const Case cases[] = {
      {false, Platform::PC, "wembo", EditionLogo::Overseas, EditionLogo::Overseas},
      {false, Platform::IPhone, "zu", EditionLogo::Overseas, EditionLogo::Overseas},
      {true, Platform::Android, "Quorbin", EditionLogo::China, EditionLogo::China},
      {true, Platform::Android, "_default_", EditionLogo::China, EditionLogo::China},
      // The cover does not know this channel's logo.
      {true, Platform::Android, "dravelin", EditionLogo::China, EditionLogo::Title},
      {true, Platform::Android, "Mossel", EditionLogo::Title, EditionLogo::Title},
      {true, Platform::Android, "zu", EditionLogo::Edition, EditionLogo::Edition},
      {true, Platform::Android, "ko", EditionLogo::Title, EditionLogo::Title},
      // On iPhone one logo serves every channel.
      {true, Platform::IPhone, "zu", EditionLogo::Title, EditionLogo::Title},
      {true, Platform::IPhone, "Quorbin", EditionLogo::Title, EditionLogo::Title},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    EXPECT_EQ(SplashLogo(c.chinese, c.platform, c.channel), c.splash);
    EXPECT_EQ(CoverLogo(c.chinese, c.platform, c.channel), c.cover);
  }
}

class LoadingSceneTest : public EngineTest {
 protected:
  void Begin(std::string_view packageId) {
    options_.settings.Set("package_id", std::string(packageId));
    Restart();
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
  }

  /// Seconds from the start until the wait ended and the next scene was asked for.
  float SecondsToHandOver() {
    const float began = Time::unscaled_now();
    // Twelve seconds is only the limit. If it passes, the expectation fails but the time is still
    // returned, so the caller's range checks fail too.
    EXPECT_TRUE(StepUntil([] { return LoadingScene::Instance().is_turn; }, 12));
    return Time::unscaled_now() - began;
  }

  static bool CoverWaiting() { return ADLoading::Instance().waiting(); }
};

TEST_F(LoadingSceneTest, TheSaveStoreBringsUpTheGatewayOnThePersistentObject) {
  Begin(SdkId::kOverseasPackage);
  const Ref<SdkFuc> facade = SdkFuc::Find();
  ASSERT_TRUE(facade);
  EXPECT_EQ(facade->object().name(), "LoadJsonData");
}

TEST_F(LoadingSceneTest, OverseasTheStartWaitsFiveSecondsWithoutTheWaitingCover) {
  Begin(SdkId::kOverseasPackage);
  EXPECT_TRUE(scenes::FindObject("Splash")->Find("Splash/logoOther")->active_self());
  EXPECT_FALSE(scenes::FindObject("Splash")->Find("Splash/logoTorvel")->active_self());
  // The loop is written out here because the cover has to be looked at before every step. A look
  // at the end alone would miss a cover that had come and gone.
  bool coverSeen = false;
  const float began = Time::unscaled_now();
  while (!LoadingScene::Instance().is_turn && Time::unscaled_now() - began < 12) {
    coverSeen |= CoverWaiting();
    StepFrames();
  }
  // The splash runs 1.6 s before the data phase; the wait's 313 steps take a frame each.
  const float seconds = Time::unscaled_now() - began;
  EXPECT_GT(seconds, 6.4f);
  EXPECT_LT(seconds, 7.4f);
  EXPECT_FALSE(coverSeen);
}

// The cover goes up twice: for the version check, then, once the login screen has closed, for the
// data phase. The time is taken only from there, so splash and login do not count, and the range
// lies around the three seconds of the wait itself.
TEST_F(LoadingSceneTest, TheChinaEditionChecksItsVersionAndWaitsThreeSecondsUnderTheCover) {
  Begin(kChinaPackage);
  EXPECT_FALSE(scenes::FindObject("Splash")->Find("Splash/logoOther")->active_self());
  EXPECT_TRUE(scenes::FindObject("Splash")->Find("Splash/logoTorvel")->active_self());
  EXPECT_TRUE(StepUntil(CoverWaiting, 3)) << "the connecting cover hides the version check";
  ASSERT_TRUE(
      StepUntil([] { return CHAndroidLogin::Find() && CHAndroidLogin::Find()->is_shown(); }, 3))
      << "the login screen follows it";
  EXPECT_FALSE(CoverWaiting());
  CHAndroidLogin::Instance().CommonLogin();
  ASSERT_TRUE(StepUntil([] { return !CHAndroidLogin::Instance().is_shown(); }, 3));
  EXPECT_TRUE(CoverWaiting()) << "the connecting cover goes up in the data phase";
  const float seconds = SecondsToHandOver();
  EXPECT_GT(seconds, 2.6f);
  EXPECT_LT(seconds, 3.6f);
  EXPECT_FALSE(CoverWaiting()) << "the cover comes down at the hand-over";
}

// Begin cannot be used, because it loads the scene at once. The publisher with the higher version
// code has to replace the transport after the services are installed and before the scene asks for
// the version.
TEST_F(LoadingSceneTest, InTheChinaEditionANewerVersionHoldsTheStart) {
  options_.settings.Set("package_id", std::string(kChinaPackage));
  Restart();
  InstallDesktopServices();
  // The publisher knows of a version after this one.
  http::SetTransport(std::make_unique<InProcessTransport>(std::make_shared<LocalPublisher>(
      LocalPublisher::Options{.stateFile = storage::FileOf("publisher.json"),
                              .gameId = kGameId.value(),
                              .gameKey = kGameKey.value(),
                              .iv = kDesIv.value(),
                              .appVersion = "1.0.0",
                              .versionCode = DesktopHost::kVersionCode + 1})));
  scenes::Load(kStartScene);
  // As long as the other tests allow for the whole start, so a start that is merely slow would
  // have handed over by now.
  StepSeconds(12);
  EXPECT_FALSE(LoadingScene::Instance().is_turn);
  EXPECT_EQ(scenes::current(), kStartScene);
  EXPECT_FALSE(CoverWaiting()) << "the version check's answer takes the cover down";
}

TEST_F(LoadingSceneTest, AnEmptyNoticeListLeavesTheKeptAnnouncementsAlone) {
  options_.settings.Set("package_id", std::string(SdkId::kOverseasPackage));
  Restart();
  InstallDesktopServices();
  // A publisher with nothing to announce.
  http::SetTransport(std::make_unique<InProcessTransport>(
      std::make_shared<LocalPublisher>(LocalPublisher::Options{.gameId = kGameId.value(),
                                                               .gameKey = kGameKey.value(),
                                                               .iv = kDesIv.value(),
                                                               .appVersion = "1.0.0",
                                                               .welcomeNotice = false})));
  scenes::Load(kStartScene);
  StepFrames(2);
  AnoncementRps kept;
  kept.listAnoncement.push_back({.anoncementid = "welcome"});
  PlayerDataManage::Instance().SetanoncementRps(kept);
  // Called only to run the start to its end; the time is of no interest. The further second leaves
  // room for a notice reply that arrives after the hand-over.
  SecondsToHandOver();
  StepSeconds(1);
  ASSERT_EQ(PlayerDataManage::Instance().GetanoncementRps().listAnoncement.size(), 1u);
  EXPECT_EQ(PlayerDataManage::Instance().GetanoncementRps().listAnoncement[0].anoncementid,
            "welcome");
}

TEST_F(LoadingSceneTest, ACloudReplyReachesTheOnlineDataOnlyBeforeTheHandOver) {
  Begin(SdkId::kOverseasPackage);
  LoadingScene& start = LoadingScene::Instance();
  // The first reply without an archive only notes that there is none.
  start.BackRequestResult(std::string(SdkFuc::kNoSaveFiles));
  EXPECT_TRUE(start.is_no_file);
  EXPECT_FALSE(start.is_result);
  // Once that is known, the next reply is handed on, whatever it holds.
  start.BackRequestResult("");
  // Even an empty reply sets the flag here, because is_no_file is already true. The same flag
  // stayed false for the reply before it.
  EXPECT_TRUE(start.is_result);

  // The flag is still true from the last reply and must be cleared, or the final check could not
  // tell a dropped reply from an accepted one. Setting is_turn by hand stands for the hand-over
  // without running the wait.
  start.is_result = false;
  start.is_turn = true;
  start.BackRequestResult("PlayerDataManage.json&{}*");
  EXPECT_FALSE(start.is_result) << "the start has moved on";
}

}  // namespace
}  // namespace muster
