#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "profile/online_data_manage.h"
#include "profile/save_store.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

class FacadeUtilitiesTest : public PublisherTest {
 protected:
  /// A channel platform with an exit dialog of its own, or without one.
  void Launch(bool ownExitDialog) {
    auto host = std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide",
                             .channel = "wembo",
                             .analyticsLog = storage::FileOf("analytics.log").string()});
    auto* platform = dynamic_cast<HostProxy*>(host->Class(DesktopHost::kPlatformClass).get());
    platform->Define("hasExitGame", [ownExitDialog] { return ownExitDialog; });
    platform->Define("exitGame", [this] { ++exits_; });
    Host::Install(std::move(host));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    SdkFuc::Attach(*saves);
    StepFrames();
  }
  int exits_ = 0;
};

TEST_F(FacadeUtilitiesTest, TheChannelsExitDialogOpensOnTheNextFrame) {
  Launch(true);
  EXPECT_TRUE(SdkFuc::ChannelExitGame());
  EXPECT_EQ(exits_, 0) << "not in the frame of the call";
  StepFrames();
  EXPECT_EQ(exits_, 1);
  StepFrames(3);
  EXPECT_EQ(exits_, 1);
}

TEST_F(FacadeUtilitiesTest, WithoutADialogOfItsOwnNothingIsScheduled) {
  Launch(false);
  EXPECT_FALSE(SdkFuc::ChannelExitGame());
  StepFrames(3);
  EXPECT_EQ(exits_, 0);
}

TEST_F(FacadeUtilitiesTest, TheHostsExitEndsTheRun) {
  Launch(false);
  SdkFuc::Quit();
  EXPECT_EQ(World::Find()->exit_request(), World::Exit::Quit);
}

// Only the one channel whose accounts can sign out has the game listen; a sign-out starts the
// game again under the connecting cover.
TEST_F(FacadeUtilitiesTest, AChannelSignOutStartsTheGameAgain) {
  for (const char* channel : {"fennick", "wembo"}) {
    SCOPED_TRACE(channel);
    Restart();
    auto owned = std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide.cn", .channel = channel});
    DesktopHost* host = owned.get();
    Host::Install(std::move(owned));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("LoadJsonData");
    scenes::KeepAcrossScenes(*saves);
    saves->AddComponent<WriteReadDJsonData>();
    saves->AddComponent<OnlineDataManage>();
    StepFrames(2);
    host->SignOut();
    const bool listens = std::string_view(channel) == "fennick";
    EXPECT_EQ(World::Find()->exit_request(), listens ? World::Exit::Restart : World::Exit::None);
  }
}

TEST_F(FacadeUtilitiesTest, AnalyticsStartOnceWithTheChannelsKeyBeforeTheFirstEvent) {
  Launch(false);
  SdkFuc::LogEvent(SdkEventName::VersionEx);
  SdkFuc::EventAna("Level_Achieve_1");
  SdkFuc::StartLevel("1001");
  const std::string events = ReadFile(storage::FileOf("analytics.log")).value_or("");
  EXPECT_TRUE(events.starts_with(R"({"event":"start","labels":{"channel":"wembo"}})")) << events;
  EXPECT_EQ(events.find("\"start\"", events.find("\"start\"") + 1), std::string::npos)
      << "started once";
  EXPECT_NE(events.find(R"({"event":"VersionEx","labels":{}})"), std::string::npos);
  EXPECT_NE(events.find(R"({"event":"level_start","labels":{"level":"1001"}})"), std::string::npos);
}

TEST_F(FacadeUtilitiesTest, TheSocialLoginKeepsAFixedProfile) {
  Launch(false);
  EXPECT_EQ(SdkFuc::GetFbUserdata(), std::nullopt) << "before any login";
  std::optional<Result> login;
  SdkFuc::FbLogin(Into(login));
  ASSERT_TRUE(login) << "answered at once";
  EXPECT_EQ(login.value_or(Result{}).text,
            R"({"nickname":"nickname","email":"email","picURL":"","language":"CH","country":""})");
  const std::optional<FbUserdata> user = SdkFuc::GetFbUserdata();
  EXPECT_EQ(user.value_or(FbUserdata{}).language, "CH");
}

}  // namespace
}  // namespace muster
