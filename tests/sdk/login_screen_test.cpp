/*
 * Walks the login of the China edition from the start scene to the point where loading may go on,
 * and the privacy consent that comes before it on Android. Begin restarts the world for a platform
 * and channel, puts a local publisher behind a transport that can fail archive requests, and loads
 * the start scene until the login screen shows. A login then passes the channel's answer and the
 * cloud archive before the screen closes. A second fixture opens the consent layer alone, over a
 * host that notes links. Stored files and preferences last through a restart, which the archive
 * and consent tests rely on.
 */
#include "sdk/screens/login_screen.h"

#include "core/scenes/loading_scene.h"
#include "core/scenes/scene_names.h"
#include "core/text/text_table.h"
#include "engine/data/json.h"
#include "engine/data/storage.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "profile/player_data_manage.h"
#include "sdk/host/platform_center.h"
#include "sdk/screens/privacy_consent.h"
#include "sdk/screens/system_message.h"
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
constexpr std::string_view kDeviceId = "0f3c9a7e51b24d68a0c1e2f3a4b5c6d7";

/// Carries requests to the local publisher, or fails those of the cloud archive while told to.
class FlakyArchiveTransport : public HttpTransport {
 public:
  explicit FlakyArchiveTransport(std::shared_ptr<LocalPublisher> publisher)
      : inner_(std::move(publisher)) {}

  void Begin(const std::shared_ptr<HttpExchange>& exchange) override {
    // Only the archive address is held back, so a login can succeed and the fetch that follows it
    // can fail.
    if (failArchive && exchange->request.url.find("/api/User/Sync") != std::string::npos) {
      failing_.push_back(exchange);
      return;
    }
    inner_.Begin(exchange);
  }
  void Pump() override {
    // std::exchange empties the member before the first Fail, so a request begun from a failure
    // handler waits for the next Pump. The temporary it returns lives until the loop ends.
    for (const auto& exchange : std::exchange(failing_, {})) exchange->Fail("no route to host");
    inner_.Pump();
  }

  // Read in Begin only, so changing it does not affect a request that has already been taken.
  bool failArchive = false;

 private:
  InProcessTransport inner_;
  std::vector<std::shared_ptr<HttpExchange>> failing_;
};

/// The China edition's start scene, up to its login screen.
class LoginScreenTest : public EngineTest {
 protected:
  // Returns once the login screen is shown. It may be called again within a test, and each call
  // brings a new world, publisher and transport. A failed assertion in here ends only this
  // function, not the test that called it.
  void Begin(std::string_view platform = "PC", std::string_view channel = "wembo") {
    options_.settings.Set("package_id", std::string(kChinaPackage));
    options_.settings.Set("platform", std::string(platform));
    options_.settings.Set("channel", std::string(channel));
    Restart();
    // Fixed to the same id that GiveAccountArchive writes as the account's markid, which ties this
    // device to "user-7".
    preferences::SetString("desktop_device_id", kDeviceId);
    InstallDesktopServices();
    auto publisher = std::make_shared<LocalPublisher>(
        LocalPublisher::Options{.stateFile = storage::FileOf("publisher.json"),
                                .gameId = kGameId.value(),
                                .gameKey = kGameKey.value(),
                                .iv = kDesIv.value(),
                                .appVersion = "1.0.0",
                                .versionCode = DesktopHost::kVersionCode});
    auto transport = std::make_unique<FlakyArchiveTransport>(publisher);
    // Taken before ownership moves to the http layer. The pointer is good until another transport
    // is installed, and the next Begin sets it anew.
    transport_ = transport.get();
    http::SetTransport(std::move(transport));
    scenes::Load(kStartScene);
    ASSERT_TRUE(StepUntil(
        [] {
          const Ref<CHAndroidLogin> login = CHAndroidLogin::Find();
          return login && login->is_shown();
        },
        5))
        << "the login screen follows the version check";
  }

  /// Gives the account of this device a cloud archive at the publisher, before it starts.
  void GiveAccountArchive(const std::string& archive) {
    // The file written below is the one that Begin names as the publisher's state, so this has to
    // run before Begin. Accounts are keyed by user id, and the archive is held as a single string.
    Json account = Json::MakeObject();
    account.Set("markid", kDeviceId);
    account.Set("userid", "user-7");
    account.Set("tokenid", "2b1f0c3d-4e5a-6b7c-8d9e-0f1a2b3c4d5e");
    account.Set("archive", archive);
    account.Set("version", 1);
    Json accounts = Json::MakeObject();
    accounts.Set("user-7", std::move(account));
    Json state = Json::MakeObject();
    state.Set("accounts", std::move(accounts));
    storage::Write("publisher.json", state.Dump());
  }

  // False covers a missing object as well as an inactive one, so a mistyped path also reads as
  // hidden.
  static bool Shown(std::string_view path) {
    const Ref<Object> object = scenes::FindObject(path);
    return object && object->active_in_hierarchy();
  }
  static bool CoverWaiting() { return ADLoading::Instance().waiting(); }
  static std::string Message() {
    return scenes::FindObject("SystemMessage")
        ->Find("Window/Message")
        ->GetComponent<Text>()
        ->text();
  }
  /// Makes the channel's login answer as it is told.
  static void ChannelLoginAnswers(int code) {
    // Works on the host that is installed now, so it has to follow Begin. In these tests, code 2
    // makes the login fail and code 1 lets it through.
    auto* platform = dynamic_cast<HostProxy*>(Host::Get().Class(DesktopHost::kPlatformClass).get());
    // The callback runs before login returns, so the answer needs no frame to arrive.
    const auto answer = [code](const HostRef& callback) {
      callback->Call("onResult",
                     {code, std::string(R"({"userID":"0f3c9a7e51b24d68a0c1e2f3a4b5c6d7",)"
                                        R"("platform":1})")});
    };
    // Login is defined in two shapes, with and without a leading number, so that either way of
    // calling it gets the same answer. The number is ignored.
    platform->Define("login", answer);
    platform->Define("login", [answer](int, const HostRef& callback) { answer(callback); });
  }

  FlakyArchiveTransport* transport_ = nullptr;
};

TEST_F(LoginScreenTest, TheSalesChannelDecidesTheLoginButtons) {
  struct Case {
    std::string_view channel;
    bool platforms;
  };
  // The two sets of buttons exclude each other, so one flag gives the expectation for all three.
  // Each round calls Begin, and no button state carries over from the channel before.
  for (const Case& c :
       {Case{"_default_", true}, Case{"Quorbin", true}, Case{"plix", true}, Case{"dravelin", true},
        Case{"wembo", false}, Case{"ulme", false}, Case{"torvik", false}}) {
    SCOPED_TRACE(c.channel);
    Begin("PC", c.channel);
    EXPECT_EQ(Shown("Login/Canvas_BG/Window/WextalBt"), c.platforms);
    EXPECT_EQ(Shown("Login/Canvas_BG/Window/ZKBt"), c.platforms);
    EXPECT_EQ(Shown("Login/Canvas_BG/Window/CommonLoginBt"), !c.platforms);
  }
  // The last round, "torvik", left the common button on, so the second check below shows that
  // hiding the screen takes its button along.
  CHAndroidLogin::Instance().ShowLogin(false);
  EXPECT_FALSE(Shown("Login/Canvas_BG"));
  EXPECT_FALSE(Shown("Login/Canvas_BG/Window/CommonLoginBt"));
}

TEST_F(LoginScreenTest, AnAccountWithoutACloudSaveStartsAsANewPlayerAndTheStartGoesOn) {
  Begin();
  EXPECT_FALSE(Privacyagreement::Instance().is_shown()) << "no consent is asked on the desktop";
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // Read before the gold changes, as the value that a fresh profile must return to. With the 5000
  // added, a profile that the login left alone would not match it.
  const int64_t fresh = profile._save_data._gold;
  profile.ChangeGold(5000, false, true);
  EXPECT_FALSE(LoadingScene::Instance().is_turn) << "the start waits for the login";

  CHAndroidLogin::Instance().CommonLogin();
  // The cover is up when the call returns, before a single frame has been stepped.
  EXPECT_TRUE(CoverWaiting());
  ASSERT_TRUE(StepUntil([] { return !CHAndroidLogin::Instance().is_shown(); }, 5));
  EXPECT_FALSE(profile.AppID.empty()) << "the publisher's user id is kept";
  EXPECT_EQ(profile._save_data._gold, fresh) << "the local profile starts afresh";
  // The screen may close some frames before loading is allowed to go on, so this gets a wait of
  // its own.
  EXPECT_TRUE(StepUntil([] { return LoadingScene::Instance().is_turn; }, 5));
}

TEST_F(LoginScreenTest, AnAccountsCloudSaveIsInstalledBeforeTheStartGoesOn) {
  // This restart puts the world in the China edition before the publisher's file is written. Begin
  // restarts once more, and the file is still there for its publisher.
  options_.settings.Set("package_id", std::string(kChinaPackage));
  Restart();
  // The archive is a run of sections, each made of a save's name, "&", its JSON and a closing "*".
  // The guide step of 9 is what sends the player to the menu at the end, and 777 is the gold
  // looked for in the profile.
  GiveAccountArchive(R"(PlayerDataManage&{"_gold":777,"_guideStep":9}*)"
                     R"(OnlineDataManage&{"_device_id":"another-phone","_play_time":90000}*)");
  Begin();
  CHAndroidLogin::Instance().CommonLogin();
  ASSERT_TRUE(StepUntil([] { return !CHAndroidLogin::Instance().is_shown(); }, 5));
  EXPECT_EQ(PlayerDataManage::Instance().AppID, "user-7");
  EXPECT_EQ(PlayerDataManage::Instance()._save_data._gold, 777);
  EXPECT_TRUE(StepUntil([] { return scenes::current() == kMenuScene; }, 5))
      << "past the guide, the player goes to the menu";
}

TEST_F(LoginScreenTest, AFailedLoginOrCloudFetchLeavesTheScreenUpToTryAgain) {
  Begin("PC", "Mossel");
  ChannelLoginAnswers(2);
  CHAndroidLogin::Instance().WextalLogin();
  ASSERT_TRUE(StepUntil([] { return ChangeTimePop::Instance().is_open(); }, 3));
  EXPECT_EQ(Message(), UiText("LoginFailedAgain"));
  EXPECT_TRUE(CHAndroidLogin::Instance().is_shown());
  EXPECT_FALSE(CoverWaiting());
  // Were the first message still open, the next wait would be met at once by it and not by the
  // message of the second try.
  ChangeTimePop::Instance().CloseLayer();
  StepSeconds(1);

  // The channel now accepts and only the archive request fails, so the user id is already set when
  // the message comes up.
  ChannelLoginAnswers(1);
  transport_->failArchive = true;
  CHAndroidLogin::Instance().ZKLogin();
  ASSERT_TRUE(StepUntil([] { return ChangeTimePop::Instance().is_open(); }, 3));
  EXPECT_EQ(Message(), UiText("CloudFetchFailed"));
  EXPECT_TRUE(CHAndroidLogin::Instance().is_shown());
  EXPECT_FALSE(CoverWaiting());
  EXPECT_FALSE(PlayerDataManage::Instance().AppID.empty()) << "the login itself held";
  ChangeTimePop::Instance().CloseLayer();
  // Time passes with the message gone, so that a start which went on late would still be caught.
  StepSeconds(3);
  EXPECT_FALSE(LoadingScene::Instance().is_turn);

  // The third try uses the same screen with no restart, which shows that the two failures left it
  // usable.
  transport_->failArchive = false;
  CHAndroidLogin::Instance().WextalLogin();
  ASSERT_TRUE(StepUntil([] { return !CHAndroidLogin::Instance().is_shown(); }, 5));
  EXPECT_TRUE(StepUntil([] { return LoadingScene::Instance().is_turn; }, 5));
}

TEST_F(LoginScreenTest, OnAndroidConsentComesFirstAndIsAskedOncePerInstallation) {
  Begin("Android");
  EXPECT_TRUE(Privacyagreement::Instance().is_shown());
  EXPECT_TRUE(CHAndroidLogin::Instance().is_shown()) << "the login waits beneath";
  Privacyagreement::Instance().EnterGame();
  EXPECT_FALSE(Privacyagreement::Instance().is_shown());
  EXPECT_EQ(preferences::GetInt(Privacyagreement::kPrivacyKey), Privacyagreement::kGiven);

  // The world is new but the preferences are kept, so the consent stored above is found again.
  Begin("Android");
  EXPECT_FALSE(Privacyagreement::Instance().is_shown()) << "consent once given holds";
}

TEST_F(LoginScreenTest, RefusingConsentEndsTheApp) {
  Begin("Android");
  Privacyagreement::Instance().ExitGameNoPrivacy();
  EXPECT_EQ(world_->exit_request(), World::Exit::Quit);
  // Compared as "not given" and not with a certain value, so a key that was never written passes
  // too.
  EXPECT_NE(preferences::GetInt(Privacyagreement::kPrivacyKey), Privacyagreement::kGiven);
}

/// The desktop host, but links are noted instead of opened.
class LinkNotingHost : public DesktopHost {
 public:
  using DesktopHost::DesktopHost;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Leaves out the start scene, the login and the publisher: the layer is made from its template and
// opened by hand.
class PrivacyConsentTest : public EngineTest {
 protected:
  /// The consent layer alone, in the China edition on Android.
  Ref<Privacyagreement> Consent(std::string_view channel) {
    options_.settings.Set("package_id", std::string(kChinaPackage));
    options_.settings.Set("platform", "Android");
    Restart();
    auto host = std::make_unique<LinkNotingHost>(
        DesktopHost::Options{.packageId = std::string(kChinaPackage),
                             .version = "1.0.0",
                             .platform = Platform::Android,
                             .channel = std::string(channel),
                             .deviceId = std::string(kDeviceId)});
    // Kept to read the noted links later; it is good until another host is installed.
    host_ = host.get();
    Host::Install(std::move(host));
    // Forget and ReadChannel come after Install, so that what they lead the SDK to read comes from
    // this host and its channel.
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Privacyagreement> consent =
        Instantiate("UI/PrivacyConsent")->GetComponent<Privacyagreement>();
    // Frames pass on both sides of the opening, so the layer has started before it is shown and
    // has had time to lay out its text before a test measures it.
    StepFrames(2);
    consent->showprivacyLayer();
    StepFrames(2);
    return consent;
  }
  static Ref<Text> Content() {
    return scenes::FindObject("privacyLayer/Window/Well/Content")->GetComponent<Text>();
  }

  LinkNotingHost* host_ = nullptr;
};

TEST_F(PrivacyConsentTest, TheConsentTextLinksToThePrivacyPolicy) {
  Consent("wembo");
  const Ref<Text> content = Content();
  EXPECT_EQ(content->text(), UiText("PrivacyConsent"));
  EXPECT_FLOAT_EQ(content->font_size(), 32);
  // A tap anywhere on the link's words opens the policy; a tap beside them does nothing.
  const Rect box = content->object().GetComponent<RectTransform>()->screen_rect();
  std::optional<Vec2> onLink;
  std::optional<Vec2> offLink;
  // Looks for the points on a grid with steps of 4, starting 2 inside the box, so the test needs
  // no fixed coordinates. Each hit overwrites the one before, and the search stops after the first
  // row by which both kinds are known.
  for (float y = box.max.y - 2; y > box.min.y && !(onLink && offLink); y -= 4) {
    for (float x = box.min.x + 2; x < box.max.x; x += 4) {
      (content->LinkAt({x, y}) ? onLink : offLink) = Vec2(x, y);
    }
  }
  ASSERT_TRUE(onLink && offLink);
  const Vec2 onTheLink = onLink.value_or(Vec2(0));
  const Vec2 besideIt = offLink.value_or(Vec2(0));
  EXPECT_EQ(content->LinkAt(onTheLink).value_or(""), Privacyagreement::kPrivacyLink);
  TextLinks& links = *content->GetComponent<TextLinks>();
  // The miss comes first, while the list is still empty, so the one entry found later can only
  // stem from the tap on the link.
  links.OnPointerClick({.position = besideIt});
  EXPECT_TRUE(host_->opened.empty());
  links.OnPointerClick({.position = onTheLink});
  EXPECT_EQ(host_->opened, std::vector<std::string>{kPrivacyUrl.value()});
  // Fires the event directly with a keyword that the text was not tapped for; the count stays at
  // the one link opened before.
  links.on_link.Fire("terms");
  EXPECT_EQ(host_->opened.size(), 1u) << "other keywords open nothing";
}

TEST_F(PrivacyConsentTest, TwoChannelsKeepTheLayersOwnText) {
  // Both text and size are checked: these channels keep 28, where the text with the link has 32.
  for (const std::string_view channel : {"ulme", "ko"}) {
    SCOPED_TRACE(channel);
    Consent(channel);
    EXPECT_EQ(Content()->text(), UiText("PrivacySceneText"));
    EXPECT_FLOAT_EQ(Content()->font_size(), 28);
  }
}

}  // namespace
}  // namespace muster
