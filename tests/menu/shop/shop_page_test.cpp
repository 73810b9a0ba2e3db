/*
 * Opens the shop page on a profile built in code and checks what taps do to its daily cells,
 * diamond packs, gold exchange and chest gift. The fixture sets the device clock, installs a
 * desktop host, puts the data components on one object and waits for the login before it
 * instantiates the page. Taps go in through the units' button handlers, and results are read back
 * from the profile, the day's gifts, the score and the cells. Time moves in two ways:
 * device_clock::Set jumps the wall clock, while the Step calls run the frames in which routines
 * notice the jump.
 */
#include <gtest/gtest.h>

#include "core/text/text_table.h"
#include "engine/platform/host.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/item_library_manage.h"
#include "menu/shop/daily_unit.h"
#include "menu/shop/goods_units.h"
#include "menu/shop/shop_controler.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "sdk/host/platform_center.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_id.h"
#include "shop/chest_data_manage.h"
#include "shop/shop_data_manage.h"
#include "standin/desktop_host.h"
#include "standin/publisher_fixture.h"

namespace muster {
namespace {

using shop_rules::DailyLook;

/// The shop page from its template, on the profile's stores, with the desktop's test store and
/// a local publisher behind the purchase facade.
class ShopPageTest : public PublisherTest {
 protected:
  ShopPageTest() {
    // Set before the stores exist, so whatever they read from the clock starts at a known noon and
    // not at the real date.
    device_clock::Set(DateTime(2027, 3, 1, 12, 0, 0));
    auto host = std::make_unique<DesktopHost>(
        DesktopHost::Options{.version = "1.0.0", .channel = "wembo", .deviceId = "shopper"});
    host->SetMarkPaid([this](const std::string& id) { return publisher_->MarkPaid(id); });
    // The prompt settles at once with pay_, read through this at the moment of payment, so a test
    // can switch between paying and cancelling from one tap to the next. prompts_ gains one entry
    // per prompt, which lets a test count how often payment was asked for.
    host->SetPaymentPrompt(
        [this](const TestPayment& payment, const std::function<void(bool)>& settle) {
          prompts_.push_back(payment);
          settle(pay_);
        });
    Host::Install(std::move(host));
    // Both calls follow the install, so the channel is read while this test's host is in place.
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    const Ref<Object> saves = Object::Create("LoadJsonData");
    saves->AddComponent<WriteReadDJsonData>();
    profile_ = saves->AddComponent<PlayerDataManage>();
    saves->AddComponent<ItemLibraryManage>();
    saves->AddComponent<ChestDataManage>();
    store_ = saves->AddComponent<ShopDataManage>();
    score_ = saves->AddComponent<ScoreManager>();
    SdkFuc::Attach(*saves);
    // The login, and the archive it brings, settle before the page opens.
    EXPECT_TRUE(StepUntil(KestrowLoginManager::HasToken, 5));
    StepSeconds(2);
    page_ = Instantiate("UI/Shop/Page");
    shop_ = ShopControler::Find();
    StepFrames(3);
  }

  DailyUnit& Cell(int i) { return *shop_->dailyUnitList.at(i); }
  bool Tappable(int i) { return Cell(i).backGround->interactable(); }

  Ref<PlayerDataManage> profile_;
  Ref<ShopDataManage> store_;
  Ref<ScoreManager> score_;
  Ref<Object> page_;
  Ref<ShopControler> shop_;
  std::vector<TestPayment> prompts_;
  bool pay_ = true;
};

TEST_F(ShopPageTest, ACellThatANewDrawSendsBackCountsDownAndTurnsReadyAgain) {
  shop_->ShowThisLayer(true);
  StepFrames();
  ASSERT_EQ(Cell(0).look(), DailyLook::FinishNoGet);
  // Taking the first gift starts the second cell's wait.
  Cell(0).OnRwardButton();
  StepSeconds(1);
  EXPECT_EQ(Cell(1).look(), DailyLook::FinishIng);
  // Eleven minutes pass on the clock, but no frame has run yet; the 1.5 seconds stepped next give
  // the cell's routine time to see that the wait is over.
  device_clock::Set(DateTime(2027, 3, 1, 12, 11, 0));
  StepSeconds(1.5f);
  ASSERT_EQ(Cell(1).look(), DailyLook::FinishNoGet) << "the routine turns the cell ready";
  ASSERT_TRUE(Cell(1).is_payerAnim);

  // Midnight comes while the menu stays open: the new draw sends the ready cell back to waiting.
  device_clock::Set(DateTime(2027, 3, 2, 0, 0, 5));
  // The store goes over to the new day first and the page is then drawn from it; the other way
  // round, the page would be drawn from the old day's data.
  store_->UpdateByDay();
  shop_->SetDailyData();
  EXPECT_EQ(Cell(1).look(), DailyLook::NoFinishWaite);
  EXPECT_FALSE(Cell(1).is_payerAnim) << "a cell that leaves the ready look forgets it";
  Cell(0).OnRwardButton();
  StepSeconds(1);
  EXPECT_TRUE(shop_->ADButton->object().active_self()) << "the wait may be shortened again";
  // The second claim fell just after 00:00:05, so 00:11 is again past the wait. The cell has to
  // turn ready a second time on the same page, which a flag left over from the first time could
  // block.
  device_clock::Set(DateTime(2027, 3, 2, 0, 11, 0));
  StepSeconds(1.5f);
  EXPECT_EQ(Cell(1).look(), DailyLook::FinishNoGet) << "not left at 00:00";
  EXPECT_TRUE(Tappable(1));
  EXPECT_FALSE(shop_->ADButton->object().active_self());
}

TEST_F(ShopPageTest, OnlyTheReadyCellClaimsAndEachClaimPaysOnce) {
  shop_->ShowThisLayer(true);
  StepFrames();
  // The three balances are all noted, since the draw decides which of them the first gift raises;
  // the sum of the gains is then compared with the gift's amount.
  const int64_t gold = profile_->GetGoldNumber();
  const int64_t diamonds = profile_->GetDiamondNumber();
  const int64_t shovels = profile_->GetShovelNumber();
  Cell(1).OnRwardButton();
  EXPECT_EQ(store_->_day_gift._receive_number, 0) << "a waiting cell claims nothing";
  Cell(0).OnRwardButton();
  Cell(0).OnRwardButton();
  EXPECT_EQ(store_->_day_gift._receive_number, 1) << "a second tap on a taken cell does nothing";
  const RewardData gift = store_->_day_gift._reward_list[0];
  const int64_t gained = (profile_->GetGoldNumber() - gold) +
                         (profile_->GetDiamondNumber() - diamonds) +
                         (profile_->GetShovelNumber() - shovels);
  EXPECT_EQ(gained, gift._number) << "the first gift, once";
  EXPECT_EQ(profile_->_save_data.Day_Reward, 1);
  EXPECT_EQ(Cell(0).look(), DailyLook::GetRward);
  EXPECT_FALSE(Tappable(0));
}

TEST_F(ShopPageTest, ADiamondPackTappedTwicePaysAndGrantsOnce) {
  // The assert ties index 4 to the 4500 pack, because the amounts, score and price below hold for
  // that pack alone.
  GemsUnit& pack = *shop_->gemsUnitList.at(4);
  ASSERT_EQ(pack.dimondsNumber, 4500);
  const int64_t diamonds = profile_->GetDiamondNumber();
  const int maxScore = score_->GetMaxScore();

  pay_ = false;
  pack.OnDimondsButton();
  // The buying state has to end after a cancelled payment too, or the taps that follow would be
  // ignored as taps made during a purchase.
  EXPECT_TRUE(StepUntil([&] { return !pack.buying(); }, 5));
  EXPECT_EQ(profile_->GetDiamondNumber(), diamonds) << "a cancelled payment grants nothing";

  pay_ = true;
  pack.OnDimondsButton();
  // No frame runs between these two taps, so the second arrives while the first purchase is still
  // open.
  pack.OnDimondsButton();
  EXPECT_TRUE(StepUntil([&] { return !pack.buying(); }, 5));
  // One more second, so that a late second grant would show in the balance.
  StepSeconds(1);
  // The cancelled try made one prompt and the pair made one, hence 2.
  EXPECT_EQ(prompts_.size(), 2u) << "the second tap of the pair asked for no payment";
  EXPECT_EQ(profile_->GetDiamondNumber(), diamonds + 4500);
  // 4500 * 5 / 100 = 225.
  EXPECT_EQ(score_->GetMaxScore(), maxScore + 225) << "five in a hundred diamonds count as score";
  EXPECT_FLOAT_EQ(prompts_.back().price, 49.99f);
}

TEST_F(ShopPageTest, AnExchangeTakesExactlyTheBalanceAndAShortOneTakesNothing) {
  GoldUnit& gold = *shop_->goldUnitList.at(0);
  ASSERT_EQ(gold.dimondsNumber, 50);
  // Adding 49 minus the current balance brings it to exactly 49, one below the price of 50,
  // whatever the profile started with.
  profile_->ChangeDiamond(49 - profile_->GetDiamondNumber(), false, true);
  const int64_t before = profile_->GetGoldNumber();
  gold.OnBuyButton();
  EXPECT_EQ(profile_->GetDiamondNumber(), 49);
  EXPECT_EQ(profile_->GetGoldNumber(), before);
  // One more diamond makes the balance equal to the price, so the exchange goes through and leaves
  // 0.
  profile_->ChangeDiamond(1, false, true);
  gold.OnBuyButton();
  EXPECT_EQ(profile_->GetDiamondNumber(), 0);
  EXPECT_EQ(profile_->GetGoldNumber(), before + 10000);
}

TEST_F(ShopPageTest, AChestGiftIsNamedAndPictured) {
  // The fourth gift is replaced after the page was drawn, so SetDailyData has to run again before
  // the cell can show it. Nothing has been claimed, so the cell still waits its turn.
  store_->_day_gift._reward_list.at(3) = {4, 1001};
  shop_->SetDailyData();
  EXPECT_EQ(Cell(3).getNumberOrName->text(), UiText("TreasureChest"));
  EXPECT_TRUE(Cell(3).icon->sprite()) << "a chest without its own picture still shows one";
  EXPECT_EQ(Cell(3).look(), DailyLook::NoFinishWaite);
}

}  // namespace
}  // namespace muster
