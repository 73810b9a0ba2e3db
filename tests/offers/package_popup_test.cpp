/*
 * Drives the offers popup from open to closed and checks whether the no-ads daily gift opens
 * behind it. The fixture sets the clock and small stage and gift tables, and Launch then builds
 * the managers and both windows, puts one offer on sale and opens the popup. The tests leave the
 * popup through CloseLayer or the offer button and step frames before they read is_open.
 */
#include <gtest/gtest.h>

#include "core/text/text_columns.h"
#include "engine/data/resources.h"
#include "engine/data/storage.h"
#include "engine/time/clock.h"
#include "menu/daily/no_ad_day_gift.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "offers/shovel_gift_manager.h"
#include "offers/windows/package_popup.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The offers popup hands over to the no-ads daily gift when the player closes it.
class PackagePopupTest : public EngineTest {
 protected:
  PackagePopupTest() {
    const std::string texts = resources::ReadBytes(kTextTablePath, ".xml").value_or("");
    AddResource(std::string(kTextTablePath) + ".xml", texts);
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    // The row's ID must stay equal to the 1001 that Launch expects back from AddShovolGift.
    AddResource("Json/GiftData.json", R"({"GiftData":[
      {"ID":1001,"Reward":"0|3000|0","Type":2,"NeedScore":0,"GetScore":100}]})");
    device_clock::Set(DateTime(2027, 1, 4, 10, 0, 0));
  }
  void Launch(bool noAdsBought) {
    Host::Install(std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide",
                             .channel = "wembo",
                             .analyticsLog = storage::FileOf("analytics.log").string()}));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<ScoreManager>();
    adGift_ = holder->AddComponent<AdGiftDataManager>();
    offers_ = holder->AddComponent<ShovolGiftManager>();
    popup_ = Window<PackagePopup>("PackagePopup");
    noAds_ = Window<NoAdDayGift>("NoAdDayGift");
    StepFrames();
    adGift_->SetIsBuyAdGift(noAdsBought);
    // ASSERT macros return without a value, so Launch has to stay a void function.
    ASSERT_EQ(offers_->AddShovolGift(), 1001);
    ASSERT_TRUE(popup_->OpenWithTitle("FeedbackPackage"));
    StepFrames();
  }
  template <class T>
  Ref<T> Window(const std::string& name) {
    // The component sits on the root and the inactive child becomes its thisLayer, so a window
    // starts with its body hidden.
    const Ref<Object> root = Object::Create(name);
    const Ref<Object> body = Object::Create("Window", root);
    body->SetActive(false);
    Ref<T> window = root->AddComponent<T>();
    window->thisLayer = body;
    return window;
  }
  Ref<AdGiftDataManager> adGift_;
  Ref<ShovolGiftManager> offers_;
  Ref<PackagePopup> popup_;
  Ref<NoAdDayGift> noAds_;
};

TEST_F(PackagePopupTest, ClosingOffersTheNoAdsGiftWhenItIsDue) {
  Launch(true);
  popup_->CloseLayer();
  StepFrames(60);
  EXPECT_FALSE(popup_->is_open());
  EXPECT_TRUE(noAds_->is_open());
}

TEST_F(PackagePopupTest, ClosingOpensNothingWithoutTheNoAdsPackOrOnceTheGiftIsTaken) {
  Launch(false);
  popup_->CloseLayer();
  StepFrames(60);
  EXPECT_FALSE(noAds_->is_open()) << "not bought";

  // The pack now counts as bought, but the day's gift is claimed before the popup opens again, so
  // the claim alone has to hold the window back.
  adGift_->SetIsBuyAdGift(true);
  adGift_->OpenLayerTime = DateTime::Now();
  adGift_->GetRewardDayGift(false);
  ASSERT_TRUE(popup_->OpenWithTitle("FeedbackPackage"));
  StepFrames(60);
  popup_->CloseLayer();
  StepFrames(60);
  EXPECT_FALSE(noAds_->is_open()) << "taken today";
}

// Looking at the offer leads to the offer, not to a second window on top of it.
TEST_F(PackagePopupTest, TheOfferButtonLeadsOnlyToTheOffer) {
  // Same state as in the first test, where CloseLayer does bring up the gift; the difference here
  // is the way out.
  Launch(true);
  popup_->OnOfferButton();
  StepFrames(60);
  EXPECT_FALSE(popup_->is_open());
  EXPECT_FALSE(noAds_->is_open());
}

}  // namespace
}  // namespace muster
