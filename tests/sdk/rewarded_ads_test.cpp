/*
 * Plays rewarded videos through the facade on a desktop host and checks the answers, the odds of
 * the ad button and the switches the server sends. Each test begins with Launch, which builds the
 * host, the channel and the profile components. ClickAd then reaches the host's video hook, which
 * stores two callbacks, and Watch calls them in the player's place. Server settings skip the
 * network: the tests hand reply text straight to DealCodeShowData.
 */
#include <fmt/format.h>

#include "engine/data/storage.h"
#include "engine/scene/scenes.h"
#include "offers/ad_gift_data_manager.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

/// The facade's rewarded videos on the desktop host, whose stand-in video the test plays out.
class RewardedAdsTest : public PublisherTest {
 protected:
  void Launch(const std::string& channel) {
    // The channel is set before Restart so that the new run starts with it. A test may launch
    // twice to change channel, but shown_ keeps counting across launches.
    options_.settings.Set("channel", channel);
    Restart();
    Connect();
    auto host = std::make_unique<DesktopHost>(DesktopHost::Options{
        .packageId = "com.zeva.brimfallowtide", .version = "1.0.0", .channel = channel});
    // The hook keeps the callbacks instead of calling them, so the video counts as showing until
    // the test calls Watch.
    host->SetVideoPlayer([this](std::function<void()> completed, std::function<void()> closed) {
      ++shown_;
      completed_ = std::move(completed);
      closed_ = std::move(closed);
    });
    Host::Install(std::move(host));
    // These two calls follow the install, so that the platform and channel are taken from the new
    // host and not from the one before.
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    saves->AddComponent<WriteReadDJsonData>();
    profile_ = saves->AddComponent<PlayerDataManage>();
    config_ = saves->AddComponent<PlayerConfig>();
    adGift_ = saves->AddComponent<AdGiftDataManager>();
    StepFrames(3);
  }
  /// The stand-in video runs to its end, or is closed early.
  void Watch(bool toTheEnd) {
    // A failed assertion here leaves Watch alone; the calling test goes on.
    ASSERT_TRUE(closed_) << "no video is showing";
    // Completion is reported before the close, because the close is what triggers the answer. A
    // video closed early skips this call.
    if (toTheEnd) completed_();
    // The callback is moved out and the member cleared before the call, so that a video started
    // from inside it could store its own callback without losing it. A moved-from function need
    // not be empty, hence the explicit nullptr.
    const std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    closed();
  }

  Ref<PlayerDataManage> profile_;
  Ref<PlayerConfig> config_;
  Ref<AdGiftDataManager> adGift_;
  int shown_ = 0;
  std::function<void()> completed_;
  std::function<void()> closed_;
};

TEST_F(RewardedAdsTest, AVideoWatchedToItsEndRewardsAndTheNextOneIsReady) {
  Launch("wembo");
  // The early close sits between two full views, so a completion left over from the first would
  // wrongly reward the second.
  for (const bool toTheEnd : {true, false, true}) {
    std::optional<Result> ad;
    SdkFuc::ClickAd("ChestTriple", Into(ad));
    EXPECT_FALSE(ad) << "the answer waits for the close";
    Watch(toTheEnd);
    ASSERT_TRUE(ad) << "every video that closes answers";
    EXPECT_EQ(ad.value_or(Result{}).code, toTheEnd ? kResultOk : kResultFailed);
    EXPECT_EQ(ad.value_or(Result{}).text, "");
  }
  EXPECT_EQ(shown_, 3) << "the host loads the next video by itself";
}

TEST_F(RewardedAdsTest, ASecondRequestWhileAVideoShowsIsNotReady) {
  Launch("wembo");
  std::optional<Result> first;
  std::optional<Result> second;
  SdkFuc::ClickAd("a", Into(first));
  // The second request is refused within the call itself, yet it still displaces the first
  // receiver, which then hears nothing when the video closes.
  SdkFuc::ClickAd("b", Into(second));
  ASSERT_TRUE(second);
  EXPECT_EQ(second.value_or(Result{}).code, kResultFailed);
  EXPECT_EQ(second.value_or(Result{}).text, "ad not ready");
  Watch(true);
  EXPECT_FALSE(first) << "the second request took the first one's place";
  // A third request shows that the refused one did not leave the player blocked.
  std::optional<Result> third;
  SdkFuc::ClickAd("c", Into(third));
  Watch(true);
  ASSERT_TRUE(third);
  EXPECT_EQ(third.value_or(Result{}).code, kResultOk);
}

TEST_F(RewardedAdsTest, OnlyTheAdChannelPlaysAndTheAdFreeGiftSkipsTheVideo) {
  Launch("Quorbin");
  std::optional<Result> ad;
  SdkFuc::ClickAd("a", Into(ad));
  ASSERT_TRUE(ad) << "answered at once";
  EXPECT_EQ(ad.value_or(Result{}).code, kResultFailed);
  EXPECT_EQ(shown_, 0);

  Launch("wembo");
  EXPECT_FALSE(SdkFuc::HasNoAdReward(false));
  // With the gift held, ClickAd answers success at once and shown_ stays at 0, so no video was
  // started.
  adGift_->SetIsBuyAdGift(true);
  std::optional<Result> free;
  SdkFuc::ClickAd("a", Into(free));
  ASSERT_TRUE(free);
  EXPECT_EQ(free.value_or(Result{}).code, kResultOk);
  EXPECT_EQ(shown_, 0);
  // The preference holds "1" by now, and the reward outlasts the gift flag that is cleared next.
  EXPECT_EQ(preferences::GetString("NoAdRewar"), "1");
  adGift_->SetIsBuyAdGift(false);
  EXPECT_TRUE(SdkFuc::HasNoAdReward(false)) << "once held, for good";
}

TEST_F(RewardedAdsTest, TheAdButtonShowsByTheOddsOfItsCallCount) {
  Launch("wembo");
  profile_->_save_data._past_stage_list = {1001, 1002, 1003};
  EXPECT_FALSE(SdkFuc::ShowAdButton(0)) << "three stages are not enough";
  // The fourth passed stage opens the button, so from here on the odds decide.
  profile_->_save_data._past_stage_list.push_back(1004);
  // A table that skips a count gives that count no chance, and a count past the table shows.
  SdkFuc::DealCodeShowData(
      kResultOk, R"({"Map":{"redeeminfo":"1.0.0:true","iapswitch":"1.0.0:true","towerInitAd":"",)"
                 R"("towerScrollAd":"",)"
                 R"("oneKeyOpenChest":"","adinfo":"1:100","noadinfo":"1:0,3:100"}})");
  // The table in use is "1:0,3:100", as the other one would show the button on the first call.
  // Count 1 has chance 0, count 2 has no entry, and count 3 exceeds the table's size of two, so
  // its own entry is not needed. Three equal rounds show that the count starts over after the
  // button shows.
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(SdkFuc::ShowAdButton(0));
    EXPECT_FALSE(SdkFuc::ShowAdButton(0)) << "count 2 has no entry";
    EXPECT_TRUE(SdkFuc::ShowAdButton(0)) << "count 3 is past the two entries";
  }
  SdkFuc::DealCodeShowData(kResultOk,
                           R"({"Map":{"redeeminfo":"1.0.0:true","iapswitch":"1.0.0:true",)"
                           R"("towerInitAd":"","towerScrollAd":"",)"
                           R"("oneKeyOpenChest":"","adinfo":"1:100",)"
                           R"("noadinfo":"1:x"}})");
  EXPECT_TRUE(SdkFuc::ShowAdButton(0)) << "an unreadable table is left empty: every call shows";

  // The stages are the same four as before, which leaves the channel as the reason for the
  // refusal.
  Launch("Quorbin");
  profile_->_save_data._past_stage_list = {1001, 1002, 1003, 1004};
  EXPECT_FALSE(SdkFuc::ShowAdButton(0)) << "no ads on this channel";
}

// The server's switches for this version (1.0.0): a version the list leaves out has its codes on
// and its purchases off, only an exact "true" turns a switch on, and a failed or faulty reply
// turns the codes off while keeping what was read before the fault.
TEST_F(RewardedAdsTest, TheServerSwitchesFollowTheVersionAndAFaultTurnsTheCodesOff) {
  Launch("wembo");
  const auto reply = [](std::string_view redeem, std::string_view iap, std::string_view rest) {
    return fmt::format(R"({{"Map":{{"redeeminfo":"{}","iapswitch":"{}",{}}}}})", redeem, iap, rest);
  };
  // The capital in "True" is deliberate: it must read as off.
  constexpr std::string_view kTowers =
      R"("towerInitAd":"true","towerScrollAd":"True","oneKeyOpenChest":"true")";
  struct Case {
    const char* name;
    int code;
    std::string text;
    bool codes, iap, towerInit, towerScroll, chests;
  };
  // Order matters, as each row starts from the switches the previous one left. The row with a
  // missing member expects the chest switch still on from earlier rows, though its own reply
  // turned the first tower switch off. The last two rows read nothing and so repeat that row's
  // values.
  const Case cases[] = {
      {"versions it leaves out", kResultOk, reply("0.9.5:false,0.9.6:true", "0.9.6:true", kTowers),
       true, false, true, false, true},
      {"its own version", kResultOk, reply("1.0.0:false", "1.0.0:true", kTowers), false, true, true,
       false, true},
      {"a purchase switch without a colon", kResultOk, reply("1.0.0:true", "1.0.0", kTowers), false,
       true, true, false, true},
      {"a member missing", kResultOk,
       reply("1.0.0:true", "1.0.0:true", R"("towerInitAd":"","towerScrollAd":"true")"), false, true,
       false, true, true},
      {"a failed request", kResultFailed, "", false, true, false, true, true},
      {"garbage", kResultOk, "{", false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdkFuc::DealCodeShowData(c.code, c.text);
    EXPECT_EQ(SdkFuc::IsOpenTime(), c.codes);
    EXPECT_EQ(SdkFuc::IsIapOn(), c.iap);
    EXPECT_EQ(SdkFuc::IsTowerDefenseInitStrengthAd(), c.towerInit);
    EXPECT_EQ(SdkFuc::IsTowerDefenseScrollPropAd(), c.towerScroll);
    EXPECT_EQ(SdkFuc::OpenChestBtn(), c.chests);
  }
}

}  // namespace
}  // namespace muster
