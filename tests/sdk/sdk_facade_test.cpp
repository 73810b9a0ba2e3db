/*
 * Runs the facade end to end against a local publisher: login, purchase, redelivery, cloud archive
 * and recovery from failures. The fixture installs a desktop host whose payment prompt is answered
 * by the test, then attaches the facade to an object that survives scene changes. A purchase
 * creates an order, reaches the prompt, is settled with payResult_ and is then confirmed with the
 * publisher. Tests break this chain at a chosen point by swapping the HTTP transport, dropping the
 * login or clearing the platform object. The main suite runs once for each of two editions, which
 * differ in how they log in.
 */
#include "sdk/sdk_facade.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/host_object.h"
#include "engine/scene/scenes.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_id.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

struct Edition {
  const char* packageId;
  const char* channel;
};

/// A failing network, as when the connection drops.
class DeadTransport : public HttpTransport {
 public:
  void Begin(const std::shared_ptr<HttpExchange>& exchange) override {
    // Requests wait here and fail in Pump, so the failure arrives after the call has returned, as
    // it would on a real connection.
    waiting_.push_back(exchange);
  }
  void Pump() override {
    for (const auto& exchange : waiting_) exchange->Fail("the connection dropped");
    waiting_.clear();
  }

 private:
  std::vector<std::shared_ptr<HttpExchange>> waiting_;
};

/// The facade on the desktop host and the local publisher, in one edition.
class SdkFacadeTest : public PublisherTest, public ::testing::WithParamInterface<Edition> {
 protected:
  SdkFacadeTest() {
    // An empty scene under the menu's name is enough, since redelivery depends on which scene is
    // loaded.
    AddResource("MainUIScene.scene", R"({"name": "MainUIScene"})");
    options_.settings.Set("package_id", GetParam().packageId);
    options_.settings.Set("channel", GetParam().channel);
    Restart();
    Connect();
    auto host =
        std::make_unique<DesktopHost>(DesktopHost::Options{.packageId = GetParam().packageId,
                                                           .version = "1.0.0",
                                                           .channel = GetParam().channel,
                                                           .deviceId = "device-facade"});
    // The raw pointer is taken before ownership moves to Host::Install and is good for as long as
    // that host stays installed.
    host_ = host.get();
    host->SetMarkPaid([this](const std::string& id) { return publisher_->MarkPaid(id); });
    // The prompt is recorded first, then onPrompt_ runs, and the payment is settled last. A test
    // can therefore change the world at the moment when the order exists but its payment is still
    // open.
    host->SetPaymentPrompt(
        [this](const TestPayment& payment, const std::function<void(bool)>& settle) {
          prompts_.push_back(payment);
          if (onPrompt_) onPrompt_();
          settle(payResult_);
        });
    Host::Install(std::move(host));
    PlatformCenter::Forget();
    // The channel is read from the host just installed, and before the facade is attached, because
    // attaching may already start a login.
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    SdkFuc::Attach(*saves);
    StepFrames(3);
  }

  void LogInAsThePlayerWould() {
    if (!SdkFuc::IsChiese()) {
      // The frames stepped at the end of the constructor give that automatic login its time.
      EXPECT_TRUE(KestrowLoginManager::HasToken()) << "the overseas build logs in by itself";
      return;
    }
    std::optional<Result> login;
    SdkFuc::ALogin(0, Into(login));
    EXPECT_EQ(Await(login).code, kResultOk);
  }

  Result Buy(const std::string& product) {
    std::optional<Result> bought;
    // Returns once the purchase has answered. On success the text of the result is the order's id
    // at the publisher.
    SdkFuc::BuyProductId(product, Into(bought));
    return Await(bought);
  }

  DesktopHost* host_ = nullptr;
  std::vector<TestPayment> prompts_;
  std::function<void()> onPrompt_;
  bool payResult_ = true;
};

TEST_P(SdkFacadeTest, APurchaseGoesFromTheProductIdToDelivery) {
  LogInAsThePlayerWould();
  const Result bought = Buy("9");
  ASSERT_EQ(bought.code, kResultOk) << bought.text;
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_EQ(prompts_.front().name, "Supply Pack");
  EXPECT_FLOAT_EQ(prompts_.front().price, 1.99f);
  const Json& order = publisher_->state()["orders"][bought.text];
  // The publisher knows its own goods id, not the game's product id, so the expected value goes
  // through the same mapping.
  EXPECT_EQ(order["goodsid"].AsString(), SdkId::GoodsId("9"));
  EXPECT_EQ(order["status"].AsInt(), 2) << "the order is delivered";

  payResult_ = false;
  EXPECT_EQ(Buy("9").code, kResultFailed) << "a cancelled payment delivers nothing";
}

TEST_P(SdkFacadeTest, APaidButUndeliveredOrderIsFoundAgainInTheMenu) {
  LogInAsThePlayerWould();
  // The network dies while the prompt is open. The payment still succeeds, but the confirmation
  // after it cannot get through, which leaves an order paid and undelivered.
  onPrompt_ = [] { http::SetTransport(std::make_unique<DeadTransport>()); };
  EXPECT_EQ(Buy("1").code, kResultFailed) << "the confirmation was lost";
  onPrompt_ = nullptr;
  // The new transport leads to the same publisher object, which still remembers the paid order.
  http::SetTransport(std::make_unique<InProcessTransport>(publisher_));

  std::vector<int> restored;
  struct Listener : Component {};
  const Ref<Object> shop = Object::Create("Shop");
  // The listener's object must outlive the scene change below, or the subscription would have lost
  // its owner before the products arrive.
  scenes::KeepAcrossScenes(*shop);
  const Ref<Listener> listener = shop->AddComponent<Listener>();
  SdkFuc::Instance().products_restored.Add(
      listener, [&restored](const std::vector<int>& products) { restored = products; });
  SdkFuc::PayNotSend();
  StepFrames(5);
  EXPECT_TRUE(restored.empty()) << "only the menu scene redelivers";

  scenes::Load("MainUIScene");
  StepFrames();
  SdkFuc::PayNotSend();
  EXPECT_TRUE(StepUntil([&] { return !restored.empty(); }, 5));
  EXPECT_EQ(restored, std::vector<int>{1});
  StepFrames(5);
  // Clearing the list first makes a second delivery of the same order visible.
  restored.clear();
  SdkFuc::PayNotSend();
  StepFrames(10);
  EXPECT_TRUE(restored.empty()) << "a redelivered order is consumed";
}

TEST_P(SdkFacadeTest, WithoutALoginNobodyIsAskedToPay) {
  KestrowLoginManager::Reset();
  // With the token gone and the network dead, no new login can succeed in the background and let
  // the purchase through.
  http::SetTransport(std::make_unique<DeadTransport>());
  EXPECT_EQ(Buy("9").code, kResultFailed);
  EXPECT_TRUE(prompts_.empty());
}

TEST_P(SdkFacadeTest, AFailedPurchaseForgetsItsOrderReceiver) {
  LogInAsThePlayerWould();
  std::vector<std::string> told;
  std::optional<Result> refused;
  // The last argument receives an order id. This purchase fails before there is one, and the
  // receiver must not be left behind for the next purchase to call.
  SdkFuc::BuyProductIdActivity("77", "", "1", Into(refused),
                               [&told](const std::string& id) { told.push_back(id); });
  EXPECT_EQ(Await(refused).code, kResultFailed) << "the server sells no goods 77";
  EXPECT_EQ(Buy("9").code, kResultOk);
  EXPECT_TRUE(told.empty());
}

TEST_P(SdkFacadeTest, TheArchiveGoesUpOneAtATimeAndComesBack) {
  LogInAsThePlayerWould();
  const Ref<Object> saves = Object::Create("LoadJsonData");
  saves->AddComponent<WriteReadDJsonData>();
  saves->AddComponent<PlayerDataManage>();
  const Ref<OnlineDataManage> online = saves->AddComponent<OnlineDataManage>();
  StepFrames();
  std::optional<Result> first;
  // The archive is loaded once before anything is saved, and that load must succeed even though
  // this test has uploaded nothing yet.
  SdkFuc::LoadFromCloud(Into(first));
  EXPECT_EQ(Await(first).code, kResultOk);

  // The bundle is captured before the upload, to be compared with what comes back at the end.
  const std::string bundle = online->SaveOnlineDataBytes();
  std::optional<Result> upload;
  std::optional<Result> meanwhile;
  SdkFuc::SaveToCloud(Into(upload));
  // Nothing is awaited between the two calls, so the second arrives while the first is still on
  // its way and must be refused, not queued.
  SdkFuc::SaveToCloud(Into(meanwhile));
  ASSERT_TRUE(meanwhile.has_value()) << "a second upload answers at once";
  EXPECT_EQ(meanwhile.value_or(Result{}).code, kResultFailed);
  EXPECT_TRUE(SdkFuc::IsSaving());
  const Result uploaded = Await(upload);
  EXPECT_EQ(uploaded.code, kResultOk) << uploaded.text;
  EXPECT_FALSE(SdkFuc::IsSaving());
  // The version goes up with an upload, so 1 shows that the refused call sent nothing.
  EXPECT_EQ(KestrowLoginManager::GameServerArchiveversion(), 1) << "one upload went";

  // Dropping the login and taking a new one makes the final load start from a fresh session.
  KestrowLoginManager::Reset();
  std::optional<Result> again;
  SdkFuc::ALogin(0, Into(again));
  EXPECT_EQ(Await(again).code, kResultOk);
  std::optional<Result> loaded;
  SdkFuc::LoadFromCloud(Into(loaded));
  EXPECT_EQ(Await(loaded).text, bundle);
}

// Without a platform object every call that waits on it still answers, so no cover stays up.
TEST_P(SdkFacadeTest, WithoutASalesPlatformLoginAndPaymentAnswerAFailure) {
  LogInAsThePlayerWould();
  auto* platform = dynamic_cast<HostProxy*>(host_->Class(DesktopHost::kPlatformClass).get());
  ASSERT_NE(platform, nullptr);
  platform->SetField("instance", HostValue{});
  // Must follow the change of the field, so that the next call looks the platform up again and
  // finds it empty instead of using one it already holds.
  PlatformCenter::Forget();
  std::optional<Result> login;
  PlatformCenter::Login(Into(login));
  EXPECT_EQ(Await(login).code, kResultFailed);
  std::optional<Result> typed;
  PlatformCenter::plixLogin(1, Into(typed));
  EXPECT_EQ(Await(typed).code, kResultFailed);
  EXPECT_EQ(Buy("9").code, kResultFailed);
  EXPECT_TRUE(prompts_.empty());
}

TEST_P(SdkFacadeTest, ALostLoginIsTakenAgainByTheNextOnlineCall) {
  LogInAsThePlayerWould();
  KestrowLoginManager::Reset();
  std::optional<Result> refused;
  // The call itself fails at once for want of a token, but it also starts a login in the
  // background, which the wait below lets finish.
  SdkFuc::LoadFromCloud(Into(refused));
  EXPECT_EQ(Await(refused).code, kResultFailed) << "nothing is sent without a token";
  EXPECT_TRUE(StepUntil([] { return KestrowLoginManager::HasToken(); }, 5))
      << "the call logs in again by itself";
  EXPECT_EQ(Buy("9").code, kResultOk);
}

INSTANTIATE_TEST_SUITE_P(Editions, SdkFacadeTest,
                         ::testing::Values(Edition{"com.zeva.brimfallowtide", "wembo"},
                                           Edition{"com.zeva.brimfallowtide.cn", "Quorbin"}),
                         [](const auto& info) {
                           // The channel is turned into a string because comparing two char
                           // pointers would compare addresses.
                           return std::string(info.param.channel) == "wembo" ? "Overseas" : "China";
                         });

/// The ep channel, whose host login text is the player's credential.
class EpChannelTest : public SdkFacadeTest {};

TEST_P(EpChannelTest, TheLoginCredentialStaysOutOfTheLog) {
  constexpr std::string_view kMark = "-- the ep login begins --";
  // The marker separates this login from lines that the fixture's set-up has already logged.
  LogInfo("{}", kMark);
  std::optional<Result> login;
  SdkFuc::ALogin(0, Into(login));
  const Result loggedIn = Await(login);
  EXPECT_EQ(loggedIn.code, kResultOk) << loggedIn.text;
  std::optional<Result> hostLogin;
  PlatformCenter::Login(Into(hostLogin));
  const std::string credential = Await(hostLogin).text;
  // An empty credential would be found in each line, so the search below would mean nothing.
  ASSERT_FALSE(credential.empty());
  bool toldOfTheLogin = false;
  const std::vector<std::string> lines = log::RecentLines();
  // The search runs backwards to the last marker, and base() then points at the line after it.
  // Without a marker it would give the start of the log, and all lines would be checked.
  auto since = std::find_if(lines.rbegin(), lines.rend(), [kMark](const std::string& line) {
                 return line.find(kMark) != std::string::npos;
               }).base();
  for (const std::string& line : std::vector(since, lines.end())) {
    EXPECT_EQ(line.find(credential), std::string::npos) << line;
    // One line about the login must be present; otherwise the test would also pass if nothing had
    // been logged at all.
    toldOfTheLogin |= line.find("PlatformCenter.Login : code 1") != std::string::npos;
  }
  EXPECT_TRUE(toldOfTheLogin);
}

// The derived suite has its own instantiation, so the ep channel runs this one test and not the
// facade tests above.
INSTANTIATE_TEST_SUITE_P(Ep, EpChannelTest,
                         ::testing::Values(Edition{"com.zeva.brimfallowtide.cn", "ep"}));

}  // namespace
}  // namespace muster
