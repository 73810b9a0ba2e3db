/*
 * Checks the helpers that the SDK facade offers around the game: exit, pause, sign-out, analytics,
 * social login, version comparison and event checks. Launch installs a desktop host with a
 * scripted platform and attaches the facade to a kept object; the tests then call SdkFuc and read
 * what reached the platform, the log, the world or the analytics file. Version and event checks
 * need no host, so they are plain tests without the fixture.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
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
    // The analytics log goes to a file in storage, from which the analytics test reads the events
    // back.
    auto host = std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide",
                             .channel = "wembo",
                             .analyticsLog = storage::FileOf("analytics.log").string()});
    auto* platform = dynamic_cast<HostProxy*>(host->Class(DesktopHost::kPlatformClass).get());
    platform->Define("hasExitGame", [ownExitDialog] { return ownExitDialog; });
    platform->Define("exitGame", [this] { ++exits_; });
    // Keeps the pauses in order, so that a missing, doubled or swapped call shows in the
    // comparison.
    platform->Define("pauseGame", [this](bool paused) { pauses_.push_back(paused); });
    Host::Install(std::move(host));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    SdkFuc::Attach(*saves);
    StepFrames();
  }
  int exits_ = 0;
  std::vector<bool> pauses_;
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

// The facade is made once per run: a later store's object gets none, and the channel platform
// hears of every pause and resume.
TEST_F(FacadeUtilitiesTest, OneFacadeHearsThePausesOfTheRun) {
  Launch(false);
  const Ref<SdkFuc> first = SdkFuc::Find();
  ASSERT_TRUE(first);
  const Ref<Object> other = Object::Create("OtherSaves");
  // Attaching to a second object must leave the first facade as the one found, and the new object
  // without a component.
  SdkFuc::Attach(*other);
  EXPECT_EQ(SdkFuc::Find(), first);
  EXPECT_FALSE(other->GetComponent<SdkFuc>());

  World::Find()->SetInBackground(true);
  World::Find()->SetInBackground(false);
  EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
  const std::vector<std::string> lines = log::RecentLines();
  std::vector<std::string> told;
  for (const std::string& line : lines) {
    if (line.find("OnApplicationPause = ") != std::string::npos) told.push_back(line);
  }
  // The log may hold older pause lines, so only the last two are compared, the pause before the
  // resume.
  ASSERT_GE(told.size(), 2u);
  EXPECT_NE(told[told.size() - 2].find("OnApplicationPause = True"), std::string::npos);
  EXPECT_NE(told.back().find("OnApplicationPause = False"), std::string::npos);
}

TEST_F(FacadeUtilitiesTest, TheHostsExitEndsTheRun) {
  Launch(false);
  SdkFuc::Quit();
  // Quit leaves a request in the world and does not end the process, which is why the test can go
  // on and read it.
  EXPECT_EQ(World::Find()->exit_request(), World::Exit::Quit);
}

// Only the one channel whose accounts can sign out has the game listen; a sign-out starts the
// game again under the connecting cover.
TEST_F(FacadeUtilitiesTest, AChannelSignOutStartsTheGameAgain) {
  for (const char* channel : {"fennick", "wembo"}) {
    SCOPED_TRACE(channel);
    Restart();
    // The host is built here and not by Launch, because SignOut is called on it later. The plain
    // pointer is taken before the move and stays valid while the installed host lives.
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
    // The same sign-out is sent on both channels; on wembo it must leave no exit request at all.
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
  // The second search begins one character after the first match, so finding nothing means a
  // single start. The opening quote in the pattern keeps level_start from matching.
  EXPECT_EQ(events.find("\"start\"", events.find("\"start\"") + 1), std::string::npos)
      << "started once";
  EXPECT_NE(events.find(R"({"event":"VersionEx","labels":{}})"), std::string::npos);
  EXPECT_NE(events.find(R"({"event":"level_start","labels":{"level":"1001"}})"), std::string::npos);
}

TEST_F(FacadeUtilitiesTest, TheSocialLoginKeepsAFixedProfile) {
  Launch(false);
  // Without a login there is no profile at all, which differs from a profile with empty fields.
  EXPECT_EQ(SdkFuc::GetFbUserdata(), std::nullopt) << "before any login";
  std::optional<Result> login;
  SdkFuc::FbLogin(Into(login));
  ASSERT_TRUE(login) << "answered at once";
  EXPECT_EQ(login.value_or(Result{}).text,
            R"({"nickname":"nickname","email":"email","picURL":"","language":"CH","country":""})");
  const std::optional<FbUserdata> user = SdkFuc::GetFbUserdata();
  // The language is read from the stored profile, so this also shows that the login's JSON text
  // was parsed. If there were no profile, the default would take its place and the comparison
  // would fail without throwing.
  EXPECT_EQ(user.value_or(FbUserdata{}).language, "CH");
}

// Dots are dropped before the numbers are compared; a server text shorter than the local one is
// never newer, and a text that is no number counts as 0.
TEST(FacadeVersions, CompareAsNumbersWithoutTheirDots) {
  struct Case {
    const char* server;
    const char* local;
    bool newer, upToDate;
  };
  // With the dots gone, 1.2.1 against 1.2.0 is 121 against 120 and so newer, while 1.2 against
  // 1.10 is 12 against 110 and is not. The text x counts as 0, so 200 beats it. In these cases the
  // two functions give opposite answers.
  const Case cases[] = {
      {"1.2", "1.10", false, true},    {"1.2.1", "1.2.0", true, false},
      {"1.2.0", "1.2.1", false, true}, {"1.2.0", "1.2.0", false, true},
      {"2.0.0", "x", true, false},     {"x.y.z", "1.0.0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} against {}", c.server, c.local));
    EXPECT_EQ(SdkFuc::HasNewVersion(c.server, c.local), c.newer);
    EXPECT_EQ(SdkFuc::IsNewVersion2(c.server, c.local), c.upToDate);
  }
}

// Sizes are counted in bytes of UTF-8, and the last test that fails names the fault.
TEST(FacadeEvents, TheCheckNamesTheWorstFaultOfAnEvent) {
  // These lengths lie one byte above the limits of 128 and 256, and the labels below one above the
  // limit of 10, so an off-by-one in a check would show.
  const std::string name129(129, 'e');
  const std::string key129(129, 'k');
  const std::string value257(257, 'v');
  EventLabels eleven;
  for (int n = 0; n < 11; ++n) eleven[fmt::format("k{}", n)] = "v";
  // Adding the long key makes twelve labels, so name, key, value and count are all at fault. The
  // message expected for it is that of the count.
  EventLabels everything = eleven;
  everything[key129] = value257;
  // 43 characters of three bytes each: short in characters, too long in bytes.
  std::string wide;
  // 43 times 3 gives 129 bytes, so the name is refused just as the one with 129 letters is.
  for (int n = 0; n < 43; ++n) wide += "关";
  struct Case {
    std::string name;
    EventLabels labels;
    std::string message;
  };
  const Case cases[] = {
      {"Pass_Stage", {{"stage", "1001"}}, ""},
      {name129, {}, "事件名称字节 > 128"},
      {wide, {}, "事件名称字节 > 128"},
      {"Pass_Stage", {{key129, "v"}}, "键值对Key字节 > 128"},
      {"Pass_Stage", {{"stage", value257}}, "键值对Value字节 > 256"},
      {"Pass_Stage", eleven, "键值对长度 > 10"},
      {name129, everything, "键值对长度 > 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(SdkFuc::EventCheckError(c.name, c.labels), c.message);
  }
}

}  // namespace
}  // namespace muster
