/*
 * Runs the player profile behind the SDK facade, with a desktop host and a local publisher in
 * place of the platform and the server. Launch builds that stack for one edition, gets a login
 * token and reads the cloud copy. The tests then change the profile and look for the outcome in
 * the analytics log, in the publisher's archive versions or in the profile's own record. Launching
 * again on the same data folder shows what was saved. Upload waits are tested by setting the
 * device clock by hand.
 */
#include "core/tables/progress_tables.h"
#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "menu/settings/reset_data.h"
#include "profile/online_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

constexpr const char* kOverseas = "com.zeva.brimfallowtide";
constexpr const char* kChina = "com.zeva.brimfallowtide.cn";

/// The profile with the facade, the desktop host and a local publisher, in one edition.
class ProfileGatewayTest : public PublisherTest {
 protected:
  // The edition settings go in before Restart, and the host before the components are added, so
  // the profile starts in the chosen edition. Each call sets the clock back to noon, so a second
  // Launch in a test starts from the same moment.
  void Launch(const std::string& packageId) {
    device_clock::Set(DateTime(2026, 7, 1, 12, 0, 0));
    const std::string channel = packageId == kChina ? "Quorbin" : "wembo";
    options_.settings.Set("package_id", packageId);
    options_.settings.Set("channel", channel);
    Restart();
    Connect();
    Host::Install(std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = packageId,
                             .version = "1.0.0",
                             .channel = channel,
                             .deviceId = "device-profile",
                             .analyticsLog = storage::FileOf("analytics.log").string()}));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("Saves");
    scenes::KeepAcrossScenes(*saves);
    saves->AddComponent<WriteReadDJsonData>();
    profile_ = saves->AddComponent<PlayerDataManage>();
    saves->AddComponent<OnlineDataManage>();
    StepFrames(2);
    // Only the China edition logs in by an explicit call; overseas the token has to arrive without
    // one.
    if (SdkFuc::IsChiese()) {
      std::optional<Result> login;
      SdkFuc::ALogin(0, Into(login));
      ASSERT_EQ(Await(login).code, kResultOk);
    }
    ASSERT_TRUE(StepUntil([] { return KestrowLoginManager::HasToken(); }, 5));
    // As the login screen does: the cloud's copy first, which tells its version, so that an
    // upload can be made.
    std::optional<Result> cloud;
    SdkFuc::LoadFromCloud(Into(cloud));
    ASSERT_EQ(Await(cloud).code, kResultOk);
  }
  std::string Events() const { return ReadFile(storage::FileOf("analytics.log")).value_or(""); }
  /// The archive version that the publisher keeps for the player: it grows with each upload.
  int64_t ArchiveVersion() const {
    int64_t version = 0;
    // The highest version over the accounts is taken, so a test need not know the player's id.
    // With no account the answer is 0.
    for (const auto& [userid, account] : publisher_->state()["accounts"].members()) {
      version = std::max(version, account["version"].AsInt64());
    }
    return version;
  }

  Ref<PlayerDataManage> profile_;
};

TEST_F(ProfileGatewayTest, ANewPlayerALoginDayAndAClearedStageAreReported) {
  Launch(kOverseas);
  const std::string events = Events();
  EXPECT_NE(events.find(R"("event":"User_Level","labels":{"UserLevel":"1"})"), std::string::npos)
      << events;
  EXPECT_NE(events.find(R"("event":"Level_Achieve_1")"), std::string::npos);
  EXPECT_NE(events.find(R"("event":"Login_Next_Day")"), std::string::npos) << "the first day";
  // Stage id 1001, cleared in NORMAL mode, is reported as 1 and not as the raw id.
  profile_->_play_mode = PlayType::NORMAL;
  profile_->AddPastStage(1001);
  EXPECT_NE(Events().find(R"("event":"Pass_Stage","labels":{"Pass_Stage":"1"})"),
            std::string::npos);
  EXPECT_NE(profile_->_save_data.systemLanguage, SystemLanguage::ChineseSimplified);

  // A new data folder leaves the China launch no save to load; in the first folder it would meet
  // the overseas player's record instead of starting a new one.
  options_.dataFolder = scratch_ / "china";
  std::filesystem::create_directories(options_.dataFolder);
  Launch(kChina);
  EXPECT_EQ(profile_->_save_data.systemLanguage, SystemLanguage::ChineseSimplified)
      << "a new player of the China edition starts in Chinese";
}

TEST_F(ProfileGatewayTest, EachNewLevelAndTaskRefreshIsReportedAndTheMilestonesByName) {
  Launch(kOverseas);
  // The sum of Exp over levels 1 to 5 takes a new player from level 1 to level 6. Given in one
  // call, it crosses five levels at once, and each of them must still get its own User_Level
  // event.
  int64_t toLevelSix = 0;
  for (int level = 1; level < 6; ++level)
    toLevelSix += ReadUserData::Instance().GetDataByLevel(level).Exp;
  ASSERT_GT(toLevelSix, 0);
  profile_->ChangeUserExp(toLevelSix, true);
  ASSERT_EQ(profile_->_save_data._user_level, 6);
  const std::string events = Events();
  for (int level = 2; level <= 6; ++level) {
    EXPECT_NE(
        events.find(fmt::format(R"("event":"User_Level","labels":{{"UserLevel":"{}"}})", level)),
        std::string::npos)
        << level;
  }
  EXPECT_NE(events.find(R"("event":"Level_Achieve_3")"), std::string::npos);
  EXPECT_NE(events.find(R"("event":"Level_Achieve_5")"), std::string::npos);
  for (const char* quiet : {"Level_Achieve_2", "Level_Achieve_4", "Level_Achieve_6"}) {
    EXPECT_EQ(events.find(quiet), std::string::npos) << quiet << " is no milestone";
  }
  // The event carries a running count, so the second refresh reports 2.
  profile_->AddTaskUpdateNumber();
  profile_->AddTaskUpdateNumber();
  EXPECT_NE(Events().find(R"("event":"Task_Update","labels":{"ClickTime":"2"})"),
            std::string::npos);
}

TEST_F(ProfileGatewayTest, ReachingTheTopSpeedWithoutVipTellsOfVipElevenTimesADevice) {
  Launch(kOverseas);
  const Ref<PlayerDataManage> profile = profile_;
  // Without VIP, two calls make one round that ends at speed 1 again. This round runs before a
  // popup exists and must leave the counter at 0.
  profile->LoopGlobaleTimeScale();
  profile->LoopGlobaleTimeScale();
  EXPECT_EQ(preferences::GetInt("VIPADDSpeedUIShowNum"), 0) << "no popup, no hint";
  Instantiate("UI/Menu/MessagePopup");
  StepFrames();
  const Ref<ICloudPop> popup = ICloudPop::Find();
  ASSERT_TRUE(popup);
  // Thirteen rounds go two past the limit. In rounds 0 to 10 the first call leaves 5 in the popup;
  // in rounds 11 and 12 the -1 set just before stays.
  for (int cycle = 0; cycle < 13; ++cycle) {
    popup->inputCode = -1;
    profile->LoopGlobaleTimeScale();
    EXPECT_EQ(popup->inputCode, cycle < 11 ? 5 : -1) << cycle;
    profile->LoopGlobaleTimeScale();
    EXPECT_EQ(profile->GetGlobleTimeScale(), 1.0f);
  }
  EXPECT_EQ(preferences::GetInt("VIPADDSpeedUIShowNum"), 11);
  // With the counter back at 0, a used-up limit cannot explain the silence below; only the VIP
  // flag can.
  preferences::SetInt("VIPADDSpeedUIShowNum", 0);
  profile->object().AddComponent<PlayerConfig>()->_save_data._is_vip = true;
  popup->inputCode = -1;
  profile->LoopGlobaleTimeScale();
  EXPECT_EQ(profile->GetGlobleTimeScale(), 1.5f);
  EXPECT_EQ(popup->inputCode, -1) << "a VIP goes on to x3";
}

TEST_F(ProfileGatewayTest, DiamondChangesUploadAtMostOncePerWait) {
  Launch(kChina);
  ASSERT_EQ(ArchiveVersion(), 0);
  profile_->ChangeDiamond(10, false, true);
  StepSeconds(3);
  EXPECT_EQ(ArchiveVersion(), 0) << "the first minute after the start uploads nothing";
  // The clock now stands 65 seconds after the start, past the first minute. Two changes in a row
  // must share one upload, and the three seconds stepped afterwards would let a second one show.
  device_clock::Set(DateTime(2026, 7, 1, 12, 1, 5));
  profile_->ChangeDiamond(10, false, true);
  profile_->ChangeDiamond(10, false, true);
  EXPECT_TRUE(StepUntil([&] { return ArchiveVersion() == 1; }, 5)) << "one upload";
  StepSeconds(3);
  EXPECT_EQ(ArchiveVersion(), 1);
  // This is 165 seconds after the previous clock setting. One change is enough to upload again,
  // and spending counts as well as gaining.
  device_clock::Set(DateTime(2026, 7, 1, 12, 3, 50));
  profile_->ChangeDiamond(-5, false, true);
  EXPECT_TRUE(StepUntil([&] { return ArchiveVersion() == 2; }, 5)) << "the longest wait is over";
  // The clock is not set forward before the reset, so its upload does not depend on the wait that
  // holds back diamond changes.
  profile_->ResetData(false);
  EXPECT_TRUE(StepUntil([&] { return ArchiveVersion() == 3; }, 5)) << "a reset uploads";
}

TEST_F(ProfileGatewayTest, OverseasTheProfileWaitsForTheCloudsCopyBeforeUploading) {
  Launch(kOverseas);
  // Five minutes have passed, so the start minute is not what keeps the version at 0. Launch read
  // the cloud copy through the facade, which does not count as the profile's own network check.
  device_clock::Set(DateTime(2026, 7, 1, 12, 5, 0));
  profile_->ChangeDiamond(10, false, true);
  profile_->ResetData(false);
  StepSeconds(3);
  EXPECT_EQ(ArchiveVersion(), 0) << "the network check has not yet fetched the cloud's copy";
  // The direct call succeeds, which shows that login and publisher were ready and that the profile
  // itself was holding back.
  SdkFuc::SaveToCloud();
  EXPECT_TRUE(StepUntil([&] { return ArchiveVersion() == 1; }, 5)) << "an upload could be made";
}

TEST_F(ProfileGatewayTest, TheChinaEditionKeepsPendingPurchasesOutOfTheProfile) {
  Launch(kChina);
  const LimitedGiftPackData_Back pack{._orderID = "order-1", ._onceID = "a"};
  // In this edition the order id identifies an entry, and entries live in GPurchaseOrder, which
  // survives a restart apart from the profile's record.
  profile_->Set_now_buy_gift_data(pack);
  profile_->Set_now_buy_gift_data(pack);
  EXPECT_TRUE(profile_->_save_data._now_buy_gift_data.empty());
  EXPECT_EQ(profile_->GPurchaseOrder._now_buy_gift_data.size(), 1u) << "one entry an order";
  EXPECT_FALSE(profile_->IsGet_buy_gift_data());
  profile_->Set_now_buy_gift_data({._orderID = "order-2", ._onceID = "b"});
  EXPECT_TRUE(profile_->IsGet_buy_gift_data());
  Restart();
  Launch(kChina);
  // The order id alone finds the entry; the second argument matches nothing stored.
  ASSERT_NE(profile_->Get_now_buy_gift_data("order-2", "ignored"), nullptr) << "kept in its file";
  profile_->Remove_now_buy_gift_data("", "b");
  EXPECT_EQ(profile_->GPurchaseOrder._now_buy_gift_data.size(), 2u) << "only an order id removes";
  profile_->Remove_now_buy_gift_data("order-2", "");
  EXPECT_EQ(profile_->Get_now_buy_gift_data("order-2", ""), nullptr);
  profile_->Clear_now_buy_gift_data();
  EXPECT_TRUE(profile_->GPurchaseOrder._now_buy_gift_data.empty());
}

TEST_F(ProfileGatewayTest, APaidPurchaseFeedsTheSpendingSums) {
  Launch(kOverseas);
  auto* host = dynamic_cast<DesktopHost*>(&Host::Get());
  ASSERT_NE(host, nullptr);
  // Launch installs a new host, so this callback must be set after it. It passes the id to the
  // publisher as paid, and the purchase below can then end with kResultOk.
  host->SetMarkPaid([this](const std::string& id) { return publisher_->MarkPaid(id); });
  std::optional<Result> bought;
  SdkFuc::BuyProductId("9", Into(bought));
  const Result paid = Await(bought);
  ASSERT_EQ(paid.code, kResultOk) << paid.text;
  EXPECT_FLOAT_EQ(profile_->_save_data.FBAddPaymentInfo, 1.99f);
  EXPECT_FLOAT_EQ(profile_->_save_data.FBAddtoCart, 1.99f);
  EXPECT_NE(Events().find(R"("event":"fb_mobile_add_payment_info")"), std::string::npos);
  Restart();
  Launch(kOverseas);
  EXPECT_FLOAT_EQ(profile_->_save_data.FBAddtoCart, 1.99f) << "the sums are saved";
}

TEST_F(ProfileGatewayTest, SpendingStepsReportEachCrossingOnce) {
  Launch(kOverseas);
  profile_->UpdateFBAny(0);
  EXPECT_EQ(Events().find("fb_"), std::string::npos) << "no price, no event";
  // The cart sum runs 2, 4, 11. In steps of 2.99 that makes 0, 1 and 3 whole steps, so the count
  // moves on the second and third calls only.
  profile_->UpdateFBAny(2.0f);
  profile_->UpdateFBAny(2.0f);
  profile_->UpdateFBAny(7.0f);
  const PlayerSaveData& s = profile_->_save_data;
  EXPECT_FLOAT_EQ(s.FBAddPaymentInfo, 2.0f) << "the first purchase only";
  EXPECT_EQ(s.FBAddtoCart_num, 3) << "11 over steps of 2.99";
  EXPECT_EQ(s.FBAddtoWishList_num, 1);
  EXPECT_EQ(s.FBSearch_num, 0);
  const std::string events = Events();
  size_t carts = 0;
  for (size_t at = events.find("fb_mobile_add_to_cart"); at != std::string::npos;
       at = events.find("fb_mobile_add_to_cart", at + 1)) {
    ++carts;
  }
  EXPECT_EQ(carts, 2u) << "the third purchase crossed two steps and reports once";
}

}  // namespace
}  // namespace muster
