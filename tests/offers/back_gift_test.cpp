/*
 * Checks that purchases handed back after the fact are paid once, and only when the player
 * receives them. Product numbers become gift ids that wait in storage until the popup closes,
 * which pays them and clears the list; goods still waiting reopen the popup after a restart. VIP
 * goes through a stored key and a window of its own, and limited packs through records in the
 * profile, matched by order or by price id. The last test covers the colouring of VIP text.
 */
#include <gtest/gtest.h>

#include "core/text/text_columns.h"
#include "engine/data/resources.h"
#include "engine/data/storage.h"
#include "engine/time/clock.h"
#include "menu/daily/vip_controlor.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/windows/back_gift.h"
#include "offers/windows/limited_gift_pack_control.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Each Launch builds the stores and both popups anew, so after Restart a test sees what the saved
// data alone brings back.
class BackGiftTest : public EngineTest {
 protected:
  void SetUp() override {
    // The popup's labels come from the game's own text table.
    const std::string texts = resources::ReadBytes(kTextTablePath, ".xml").value_or("");
    AddResource(std::string(kTextTablePath) + ".xml", texts);
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    AddResource("Json/userData.json", R"({"userData":[]})");
    // Pack 10001 is left out on purpose: product 1 maps to it, and a pack without a row must not
    // be queued. In a reward, kind 0 is gold and kind 1 diamonds, so 10002 pays 300 diamonds.
    AddResource("Json/GiftData.json", R"({"GiftData":[
      {"ID":1,"Reward":"0|5000|0","Type":1,"NeedScore":0,"GetScore":100},
      {"ID":10002,"Reward":"1|300|0","Type":4,"NeedScore":0,"GetScore":300},
      {"ID":20001,"Reward":"0|8000|0;1|50|0;2|2|0","Type":5,"NeedScore":0,"GetScore":680}]})");
    device_clock::Set(DateTime(2027, 1, 4, 10, 0, 0));
  }
  void Launch() {
    Host::Install(std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide",
                             .channel = "wembo",
                             .analyticsLog = storage::FileOf("analytics.log").string()}));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    config_ = holder->AddComponent<PlayerConfig>();
    adGift_ = holder->AddComponent<AdGiftDataManager>();
    // The popups are added before the first frame step, so a popup with goods waiting can open
    // during Launch itself.
    popup_ = Window<BackGift>("BackGift");
    vipBack_ = Window<VipBackPop>("VipBack");
    StepFrames();
  }
  /// A window component on an object with the body that it shows and hides.
  template <class T>
  Ref<T> Window(const std::string& name) {
    const Ref<Object> root = Object::Create(name);
    const Ref<Object> body = Object::Create("Window", root);
    // The body starts hidden, so is_open reports only what the popup did itself.
    body->SetActive(false);
    Ref<T> window = root->AddComponent<T>();
    // Set before Launch steps the frames, so the window has its body by then.
    window->thisLayer = body;
    return window;
  }
  int64_t Gold() const { return profile_->GetGoldNumber(); }
  int64_t Diamonds() const { return profile_->GetDiamondNumber(); }

  Ref<PlayerDataManage> profile_;
  Ref<PlayerConfig> config_;
  Ref<AdGiftDataManager> adGift_;
  Ref<BackGift> popup_;
  Ref<VipBackPop> vipBack_;
};

// The cases take the ends of each run: 1 and 6 give 10001 and 10006, 9 and 13 give 1 and 5. From
// 14 to 19 two series alternate, so 14 and 17 give 1001 and 1002, while 16 and 19 give 3001 and
// 3002. Zero means no pack, which includes VIP's number 20.
TEST_F(BackGiftTest, ProductNumbersMapToTheirGiftPacks) {
  const std::pair<int, int> cases[] = {
      {1, 10001}, {6, 10006},  {9, 1},     {13, 5}, {14, 1001}, {16, 3001}, {17, 1002}, {19, 3002},
      {21, 4001}, {22, 20001}, {23, 5001}, {7, 0},  {8, 0},     {20, 0},    {24, 0},    {999, 0}};
  for (const auto& [product, gift] : cases)
    EXPECT_EQ(BackGift::GiftOfProduct(product), gift) << product;
}

TEST_F(BackGiftTest, RestoredGoodsArePaidOnceWhenReceived) {
  Launch();
  const int64_t gold = Gold();
  const int64_t diamonds = Diamonds();
  // One product of each kind: 2 has a pack with a row, 20 is VIP, 7 maps to no pack and 1 to a
  // pack without a row. Only the first ends up in the list, but VIP is still noted under its own
  // key.
  popup_->ShowThisLayer({2, 20, 7, 1}, false, 0);
  EXPECT_TRUE(popup_->is_open());
  EXPECT_EQ(BackGift::PendingGifts(), (std::vector<int>{10002}))
      << "pack 1 has no row here, 7 restores nothing, and VIP has a popup of its own";
  EXPECT_TRUE(BackGift::GetVipBack());
  EXPECT_EQ(Diamonds(), diamonds) << "nothing is paid before the player receives it";
  popup_->CloseLayer();
  // A second close, as from a double tap, finds the list already empty and pays nothing.
  popup_->CloseLayer();
  EXPECT_EQ(Diamonds(), diamonds + 300);
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(BackGift::PendingGifts().empty());
  // An empty list, or only VIP, opens nothing.
  StepSeconds(1);
  popup_->ShowThisLayer({}, false, 0);
  popup_->ShowThisLayer({20}, false, 0);
  EXPECT_FALSE(popup_->is_open());
}

TEST_F(BackGiftTest, GoodsNotYetReceivedComeBackAfterARestart) {
  Launch();
  // With 1 as the last argument the pack is queued twice, where 0 queues it once.
  popup_->ShowThisLayer({22}, false, 1);
  EXPECT_EQ(BackGift::PendingGifts(), (std::vector<int>{20001, 20001})) << "given twice";
  Restart();
  Launch();
  EXPECT_TRUE(popup_->is_open()) << "the goods wait for the receive button";
  // Ownership of the daily gift is part of the payment, so it must not appear while the goods are
  // still waiting.
  EXPECT_FALSE(adGift_->IsBuyAdGift());
  popup_->CloseLayer();
  EXPECT_TRUE(adGift_->IsBuyAdGift());
  EXPECT_TRUE(adGift_->TakenToday()) << "the day's gift comes with the pack";
  EXPECT_FALSE(adGift_->IsShowDayGift());
  // 1000 gold to start with and 8000 for each of the two copies make 17000. The day's gift is
  // marked as taken and adds nothing on top.
  EXPECT_EQ(Gold(), 2 * 8000 + 1000);
  Restart();
  Launch();
  // Receiving also cleared the stored list, otherwise the second restart would offer the goods
  // again.
  EXPECT_FALSE(popup_->is_open());
}

TEST_F(BackGiftTest, ALateVipPackIsHandedOverOnce) {
  Launch();
  config_->_save_data._vip_gold = 700;
  const int64_t gold = Gold();
  // Only the VIP product number counts as a pack to hand over; other numbers and text that is no
  // number are ignored.
  for (const std::string_view stored : {"", "0", "twenty", "21"}) {
    preferences::SetString(BackGift::kVipKey, stored);
    EXPECT_FALSE(BackGift::GetVipBack()) << stored;
  }
  BackGift::SetVipBack(BackGift::kVipProduct);
  EXPECT_TRUE(BackGift::GetVipBack());
  vipBack_->OpenLayer();
  // The first opening grants VIP and sets the key back to 0, so the second finds nothing to hand
  // over.
  vipBack_->OpenLayer();
  EXPECT_TRUE(config_->GetVIPState());
  EXPECT_EQ(preferences::GetString(BackGift::kVipKey), "0");
  vipBack_->CloseLayer();
  StepSeconds(1);
  // Opened once more after a close, since the gold could also be paid twice across two separate
  // visits.
  vipBack_->OpenLayer();
  EXPECT_EQ(Gold(), gold + 700) << "the collected gold is paid once";
}

// A limited pack waits in the profile while it is paid for; an order that the server gives back
// hands it over once, and packs whose orders it does not name were never paid.
TEST_F(BackGiftTest, ARestoredLimitedPackIsGrantedOnce) {
  Launch();
  const Ref<LimitedGiftPackControl> packs =
      Object::Create("Limited")->AddComponent<LimitedGiftPackControl>();
  StepFrames();
  const int64_t gold = Gold();
  const int64_t diamonds = Diamonds();
  // Builds a waiting record with a single reward, known by both its order and its activity id.
  const auto pack = [](std::string order, std::string once, AllResouresIcon type, int amount) {
    LimitedGiftPackData_Back record;
    record._orderID = std::move(order);
    record._onceID = std::move(once);
    record._reward_list.push_back(
        {._reward_type = type, ._reward_id = "0", ._reward_number = amount});
    return record;
  };
  profile_->Set_now_buy_gift_data(pack("LM00000001", "a", AllResouresIcon::Gold, 500));
  profile_->Set_now_buy_gift_data(pack("LM00000002", "b", AllResouresIcon::Diamond, 40));
  // The first list holds order ids, the second price ids. LM00000009 has no waiting record and
  // pays nothing.
  packs->GetbackSignedGift({"LM00000001", "", "LM00000009"}, {});
  EXPECT_EQ(Gold(), gold + 500);
  EXPECT_EQ(Diamonds(), diamonds) << "a pack whose order is not named was never paid";
  // The unnamed pack's record is dropped along with the paid one, so naming LM00000002 in a later
  // call would find nothing to pay.
  EXPECT_TRUE(profile_->_save_data._now_buy_gift_data.empty());
  packs->GetbackSignedGift({"LM00000001"}, {});
  EXPECT_EQ(Gold(), gold + 500);
}

// A price id names a pack as the store knows it, which outside the China edition is under the
// app's package.
TEST_F(BackGiftTest, ARestoredPriceIdFindsItsPackUnderThePackage) {
  Launch();
  const Ref<LimitedGiftPackControl> packs =
      Object::Create("Limited")->AddComponent<LimitedGiftPackControl>();
  StepFrames();
  const int64_t gold = Gold();
  LimitedGiftPackData_Back record;
  record._onceID = "limited-10001-0";
  // The record has no order id, so only the price can match it. The server sends the bare 10001,
  // which has to be put under the package before the two are compared.
  record._priceID = "com.zeva.brimfallowtide.10001";
  record._reward_list.push_back(
      {._reward_type = AllResouresIcon::Gold, ._reward_id = "0", ._reward_number = 700});
  profile_->Set_now_buy_gift_data(record);
  packs->GetbackSignedGift({}, {"10001"});
  EXPECT_EQ(Gold(), gold + 700);
  // PacksOnSale leaves out activities that count as bought, so this mark keeps a restored pack
  // from being sold again.
  EXPECT_TRUE(profile_->CheckHasActivitiesID("limited-10001-0")) << "the pack counts as bought";
  EXPECT_TRUE(profile_->_save_data._now_buy_gift_data.empty());
}

// The text is split at the stars and the stars are dropped. The second piece gets the colour and
// the later ones are joined on plainly, so a*b*c*d ends in cd. Without a star there is no second
// piece and the text stays as it is.
TEST(VipTextTest, TheSecondStarredPieceIsColoured) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"no star", "no star"},
      {"a*b*c", "a<color=#F6BD4C>b</color>c"},
      {"a*b*c*d", "a<color=#F6BD4C>b</color>cd"},
      {"*b", "<color=#F6BD4C>b</color>"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(VipControlor::ChangeDesColor(text), shown);
}

}  // namespace
}  // namespace muster
