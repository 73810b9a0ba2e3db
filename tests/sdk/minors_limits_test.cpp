/*
 * Checks the purchase limits and the night notice for a player whom the channel reports as a
 * minor, and that an adult or a player on PC is left alone. Launch sets the clock, installs a host
 * that answers the age question, adds the saves and the notice, and logs in. OnlineDataManage then
 * judges a price or the hour and opens the notice, whose kind Notice reads back. The time rules
 * are checked periodically, so the tests move the device clock and then step the engine.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/host/platform_center.h"
#include "sdk/screens/prevention_addiction_system.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

/// The China edition on Android, on a channel that asks the player's age, with the minors'
/// notice in the scene.
class MinorsLimitsTest : public PublisherTest {
 protected:
  void Launch(const std::string& age, Platform platform = Platform::Android) {
    // An evening hour outside the night and the last day of a month, so a test reaches either
    // limit by moving the clock a little.
    device_clock::Set(DateTime(2026, 5, 31, 20, 0, 0));
    options_.settings.Set("package_id", "com.zeva.brimfallowtide.cn");
    options_.settings.Set("channel", "torvik");
    Restart();
    Connect();
    auto host = std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide.cn",
                             .version = "1.0.0",
                             .platform = platform,
                             .channel = "torvik",
                             .deviceId = "device-minor"});
    host->SetMarkPaid([this](const std::string& id) { return publisher_->MarkPaid(id); });
    // Settles each payment at once as paid, and counts how often anybody was asked.
    host->SetPaymentPrompt([this](const TestPayment&, const std::function<void(bool)>& settle) {
      ++prompts_;
      settle(true);
    });
    auto* proxy = dynamic_cast<HostProxy*>(host->Class(DesktopHost::kPlatformClass).get());
    // The age is captured by copy, because the host keeps this function after Launch has returned.
    // It travels as text: "3" becomes the age state 3.
    proxy->Define("getVerificationIntent", [age](const HostRef& callback) {
      callback->Call("onResult", {1, age});
    });
    Host::Install(std::move(host));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    saves->AddComponent<WriteReadDJsonData>();
    saves->AddComponent<PlayerDataManage>();
    online_ = saves->AddComponent<OnlineDataManage>();
    notice_ = Instantiate("UI/PreventionAddiction")->GetComponent<PreventionAddictionSystem>();
    StepFrames(2);
    std::optional<Result> login;
    SdkFuc::ALogin(0, Into(login));
    ASSERT_EQ(Await(login).code, kResultOk);
  }
  /// The kind of the notice on screen, or -1.
  int Notice() const { return notice_->is_open() ? notice_->layerType : -1; }

  Ref<OnlineDataManage> online_;
  Ref<PreventionAddictionSystem> notice_;
  int prompts_ = 0;
};

TEST_F(MinorsLimitsTest, AMinorsPurchasesStayUnderTheSingleAndMonthlyLimits) {
  Launch("3");
  ASSERT_EQ(SdkFuc::GetUserAgeState(), 3);
  // A return of true means that the purchase is refused: 48 passes without a notice, while 68 is
  // refused and opens one.
  EXPECT_FALSE(online_->isEnablePurchase(48));
  EXPECT_EQ(Notice(), -1);
  EXPECT_TRUE(online_->isEnablePurchase(68));
  EXPECT_EQ(Notice(), PreventionAddictionSystem::kPurchaseTooLarge);
  notice_->OnclickBtn();
  EXPECT_EQ(Notice(), -1) << "its button closes it";

  // This adds to the month's sum. With 180 spent, 30 more would make 210 and is refused, though 30
  // is below the 48 allowed above as a single purchase.
  online_->UpdateCurPutchase(180);
  EXPECT_TRUE(online_->isEnablePurchase(30));
  EXPECT_EQ(Notice(), PreventionAddictionSystem::kMonthUsedUp);
  notice_->OnclickBtn();

  // The facade refuses before anybody is asked to pay.
  online_->UpdateCurPutchase(19);
  std::optional<Result> refused;
  SdkFuc::BuyProductId("9", Into(refused));
  EXPECT_EQ(Await(refused).code, kResultFailed);
  EXPECT_EQ(refused.value_or(Result{}).text, "不能购买");
  EXPECT_EQ(prompts_, 0);
  notice_->OnclickBtn();

  // The first check of a new month clears the month's sum.
  device_clock::Set(DateTime(2026, 6, 1, 9, 0, 0));
  // Six seconds take in the first periodic check, due five seconds after the start.
  StepSeconds(6);
  EXPECT_FLOAT_EQ(online_->_save_data.curMonthLastPurchase, 0);
  std::optional<Result> bought;
  SdkFuc::BuyProductId("9", Into(bought));
  EXPECT_EQ(Await(bought).code, kResultOk);
  EXPECT_EQ(prompts_, 1);
  EXPECT_NEAR(online_->_save_data.curMonthLastPurchase, 1.99f, 0.001f) << "the paid price counts";
}

TEST_F(MinorsLimitsTest, AtNightAMinorIsToldToStopAtThePeriodsEnd) {
  struct Case {
    int hour;
    int minute;
    int notice;
  };
  // The cases sit on both edges: 21:59 is quiet and 22:00 is night, 7:59 is night and 8:00 is
  // quiet. Half past midnight shows that the period runs over the change of day.
  for (const Case& c : {Case{21, 59, -1}, Case{22, 0, PreventionAddictionSystem::kNight},
                        Case{0, 30, PreventionAddictionSystem::kNight},
                        Case{7, 59, PreventionAddictionSystem::kNight}, Case{8, 0, -1}}) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    // Each case launches anew, as a notice left open by the one before would be read as its own.
    Launch("3");
    device_clock::Set(DateTime(2026, 6, 1, c.hour, c.minute, 0));
    // The first period ends 5 s after the start, the next at most 50 s later.
    StepSeconds(56);
    EXPECT_EQ(Notice(), c.notice);
  }
}

TEST_F(MinorsLimitsTest, AdultsAndOtherPlatformsAreNeverLimited) {
  for (const auto& [age, platform] :
       {std::pair{"0", Platform::Android}, std::pair{"3", Platform::PC}}) {
    // Each pair differs from the limited player in one thing, the age or the platform. Both the
    // price of 500 and the hour of 23:00 would bring up a notice for a minor on Android.
    Launch(age, platform);
    EXPECT_FALSE(online_->isEnablePurchase(500));
    device_clock::Set(DateTime(2026, 5, 31, 23, 0, 0));
    StepSeconds(60);
    EXPECT_EQ(Notice(), -1);
  }
}

}  // namespace
}  // namespace muster
