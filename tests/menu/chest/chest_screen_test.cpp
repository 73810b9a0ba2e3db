/*
 * Drives the chest tab and the layer that shows an opening through their button handlers, then
 * reads the results back from the stores. The fixture builds the profile, config, role and chest
 * stores first, then the waiting cover, the opening layer and the tab. A test adds chests to the
 * store, has the tab rebuild its cells from it, presses a cell or a tab button, and compares the
 * chests left, the balances and what the layer shows. Timers hang on the device clock, which tests
 * move by hand to let hours pass.
 */
#include "menu/chest/chest_controler.h"

#include <gtest/gtest.h>

#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "menu/chest/chest_cells.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"
#include "sdk/host/platform_center.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_id.h"
#include "shop/chest_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using Look = CarChestUnit::Look;

// The chest tab and its show on the game's own tables and templates, over the stores they use.
class ChestScreenTest : public EngineTest {
 protected:
  ChestScreenTest() {
    Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.deviceId = "chests"}));
    PlatformCenter::Forget();
    SdkId::ReadChannel();
    // Card chest timers are measured against this moment, 10:00 on 4 January. Tests that need a
    // timer to be over set a later time, so a change here must keep those times later too.
    device_clock::Set(DateTime(2027, 1, 4, 10, 0, 0));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    config_ = holder->AddComponent<PlayerConfig>();
    roles_ = holder->AddComponent<RolesDataManage>();
    chests_ = holder->AddComponent<ChestDataManage>();
    Instantiate("UI/WaitingCover");
    // The layer stands before the tab, so that it is there for whatever the tab opens.
    layer_ = Instantiate("UI/Chest/OpenChestLayer")->GetComponent<OpenChestLayer>();
    screen_ = Instantiate("UI/Chest/ChestPage")->GetComponent<ChestControler>();
    StepFrames();
  }

  /// Plays a rewarded ad as watched to its end, at once, as for an owner of the ad-free gift.
  static void AdsAlwaysWatched() { preferences::SetString("NoAdRewar", "1"); }

  // Puts chests in the store and rebuilds the cells, since the tests reach chests through their
  // cells. Returns the id of the last chest added, or 0 when count is 0.
  int64_t Add(int chestId, int count = 1) {
    int64_t last = 0;
    for (int i = 0; i < count; ++i) last = chests_->AddChestByID(chestId);
    screen_->SetData();
    return last;
  }

  Ref<PlayerDataManage> profile_;
  Ref<PlayerConfig> config_;
  Ref<RolesDataManage> roles_;
  Ref<ChestDataManage> chests_;
  Ref<OpenChestLayer> layer_;
  Ref<ChestControler> screen_;
};

TEST_F(ChestScreenTest, TheFirstFourCardChestsRunAndEightForAVipPlayer) {
  // Nine is one more than even a VIP player can run, so both limits, four and eight, have a
  // waiting chest behind them.
  Add(3001, 9);
  const auto& cells = screen_->card_cells();
  ASSERT_EQ(cells.size(), 9u);
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i]->look(), i < 4 ? Look::TimeNoOver : Look::NoTime) << i;
    EXPECT_EQ(chests_->_save_data[i]._is_calculation_time, i < 4) << "a timer starts when it runs";
  }
  EXPECT_TRUE(cells[4]->noVipFourToEight->active_self()) << "VIP would run this one";
  // The ninth chest would wait with VIP as well, so it makes no such offer.
  EXPECT_FALSE(cells[8]->noVipFourToEight->active_self());

  config_->_save_data._is_vip = true;
  // The cells show the VIP state only once they are set again. They are then read afresh from the
  // screen rather than through the earlier reference.
  screen_->SetCarData();
  for (size_t i = 0; i < cells.size(); ++i)
    EXPECT_EQ(screen_->card_cells()[i]->look(), i < 8 ? Look::TimeNoOver : Look::NoTime) << i;
  EXPECT_TRUE(screen_->card_cells()[4]->yesVipFourToEight->active_self());
  EXPECT_FALSE(screen_->card_cells()[4]->noVipFourToEight->active_self());
}

TEST_F(ChestScreenTest, AChestThatWaitedLongerThanItsTimerStartsAnewWhenItRuns) {
  // Four chests start their timers and the fifth waits without one. After a day the four are over,
  // but the fifth has not begun to count.
  Add(3001, 5);
  device_clock::Set(DateTime(2027, 1, 5, 10, 0, 0));  // a day later, past every timer
  screen_->SetCarData();
  EXPECT_EQ(screen_->card_cells()[0]->look(), Look::TimeOver);
  const Ref<CarChestUnit> first = screen_->card_cells()[0];
  // The id is read before the press, because opening removes the chest and the lookup below needs
  // it.
  const int64_t opened = first->data.once_id;
  first->OnBuyButton();
  EXPECT_EQ(chests_->GetChestByData(opened), nullptr);
  EXPECT_EQ(chests_->_save_data.size(), 4u);
  // With the first chest gone the former fifth sits at index 3. Had its time counted while it
  // waited, it would be over by now.
  EXPECT_EQ(screen_->card_cells()[3]->look(), Look::TimeNoOver)
      << "the waiting chest moved up, and its hour counts from now";
}

TEST_F(ChestScreenTest, TheEquipmentButtonChargesOnlyForAChestThatIsHeld) {
  // The profile starts without diamonds, so the balance is exactly 120. One opening costs 50,
  // which leaves 70, still enough for a second charge if the last press made one.
  profile_->ChangeDiamond(120, false, true);
  screen_->OnPropButton();
  EXPECT_EQ(profile_->GetDiamondNumber(), 120) << "no equipment chest: nothing is charged";
  Add(4001);
  screen_->OnPropButton();
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_TRUE(layer_->is_showing());
  EXPECT_EQ(layer_->chestType, ChestType::ROLE_EQ);
  EXPECT_EQ(profile_->GetDiamondNumber(), 70);
  screen_->OnPropButton();
  EXPECT_EQ(profile_->GetDiamondNumber(), 70) << "a second press with the chest gone";
}

TEST_F(ChestScreenTest, ADoubleTapOnAGoldChestPaysItOnce) {
  Add(1002);
  const int64_t before = profile_->GetGoldNumber();
  const Ref<GoldGemChestUnit> cell = screen_->gold_cells().at(0);
  // The cell holds the amount it will pay, drawn from 800 up to but not including 1600. It is read
  // before the taps so that the payment can be compared with it.
  const int64_t amount = cell->goldDimonsNumber;
  EXPECT_GE(amount, 800);
  EXPECT_LT(amount, 1600);
  cell->OnOpenButton();
  cell->OnOpenButton();
  EXPECT_EQ(profile_->GetGoldNumber(), before + amount);
  EXPECT_TRUE(chests_->_save_data.empty());
  // The layer is given the new balance, not the amount won.
  EXPECT_EQ(layer_->rewardNumber, before + amount);
}

// The first press only ends the timer and leaves the chest in the store; the second opens it. The
// 50 diamonds would show a charge on either press.
TEST_F(ChestScreenTest, AGuideChestTurnsReadyFreeThenOpensFree) {
  profile_->ChangeDiamond(50, false, true);
  Add(3002);
  const Ref<CarChestUnit> cell = screen_->card_cells().at(0);
  EXPECT_TRUE(cell->freeText->object().active_self());
  EXPECT_TRUE(cell->buyButton->object().active_self()) << "a guide chest never shows the ad";
  cell->OnBuyButton();
  EXPECT_EQ(cell->look(), Look::TimeOver);
  EXPECT_EQ(chests_->_save_data.size(), 1u);
  StepFrames();
  cell->OnBuyButton();
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_EQ(profile_->GetDiamondNumber(), 50);
  EXPECT_TRUE(layer_->is_showing());
  // Counts are kept per role, so the fragments won are the sum over all the roles.
  int won = 0;
  for (const auto& [role, count] : layer_->cardNumber) won += count;
  EXPECT_GE(won, 8) << "the tier's fragment count";
}

TEST_F(ChestScreenTest, AnEarlyOpeningNeedsTheDiamondsShown) {
  profile_->ChangeDiamond(5, false, true);
  Add(3001);
  const Ref<CarChestUnit> cell = screen_->card_cells().at(0);
  // The price follows the time left, so it is read once and no frame is stepped before the
  // purchase. The first press fails with 5 diamonds, below the least price of 12, and changes
  // nothing; with 95 more the balance is 100 and the same price is taken from it.
  const int64_t price = cell->dimondsNumber;
  EXPECT_EQ(price, chests_->GetReceiveDiamond(cell->once_id())) << "the price shown";
  EXPECT_GE(price, 12) << "an hour, less the frames since";
  cell->OnBuyButton();
  EXPECT_EQ(chests_->_save_data.size(), 1u);
  EXPECT_EQ(profile_->GetDiamondNumber(), 5);
  profile_->ChangeDiamond(95, false, true);
  cell->OnBuyButton();
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_EQ(profile_->GetDiamondNumber(), 100 - price);
}

TEST_F(ChestScreenTest, TwoWatchedAdsMakeAnHourChestReadyAtOnce) {
  AdsAlwaysWatched();
  Add(3001);
  const Ref<CarChestUnit> cell = screen_->card_cells().at(0);
  // One ad takes off less than the time left and two take off at least all of it, so the look
  // changes only on the second.
  cell->ADShow();
  EXPECT_EQ(cell->look(), Look::TimeNoOver);
  cell->ADShow();
  EXPECT_EQ(cell->look(), Look::TimeOver) << "in the same frame";
  EXPECT_TRUE(chests_->_save_data[0].IsOverdue());
  EXPECT_FALSE(ADLoading::Instance().waiting());
}

TEST_F(ChestScreenTest, TheTripleRewardPaysTwiceTheAmountOnceHoweverOftenItIsPressed) {
  AdsAlwaysWatched();
  Add(2002);
  const int64_t before = profile_->GetDiamondNumber();
  const Ref<GoldGemChestUnit> cell = screen_->gem_cells().at(0);
  const int64_t amount = cell->goldDimonsNumber;
  cell->OnOpenButton();
  layer_->DoubleRewardButton();
  layer_->DoubleRewardButton();
  // The opening pays the amount once and the first press adds it twice more: an amount of 10 gives
  // 10 + 20 = 30. The second press adds nothing.
  EXPECT_EQ(profile_->GetDiamondNumber(), before + 3 * amount);
  StepSeconds(1);
  layer_->CloseThisLayer();
  // Closing takes a moment, so the layer is asked only after it.
  StepSeconds(0.5f);
  EXPECT_FALSE(layer_->is_showing());
}

TEST_F(ChestScreenTest, OneKeyOpeningsAreForVipPlayersAndExplainThemselvesFirst) {
  Add(1001, 3);
  const int64_t before = profile_->GetGoldNumber();
  screen_->OpenAllGoldChaet();
  EXPECT_EQ(chests_->_save_data.size(), 3u) << "not for a player without VIP";
  EXPECT_TRUE(ADLoading::Instance().showing_failure());
  // The notice is closed here so that it does not stay up over the VIP half of the test.
  ADLoading::Instance().CloseADLoading();

  config_->_save_data._is_vip = true;
  screen_->OpenAllGoldChaet();
  EXPECT_TRUE(screen_->tipWindow->active_self()) << "the first press only explains";
  EXPECT_EQ(chests_->_save_data.size(), 3u);
  // The amounts are added up before the second press, since that press removes the chests the
  // cells stand for.
  int64_t total = 0;
  for (const Ref<GoldGemChestUnit>& cell : screen_->gold_cells()) total += cell->goldDimonsNumber;
  screen_->OpenAllGoldChaet();
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_EQ(profile_->GetGoldNumber(), before + total);
  EXPECT_FALSE(layer_->is_adButton) << "a one-key opening never offers the triple reward";
  EXPECT_EQ(layer_->rewardNumber, before + total);
}

TEST_F(ChestScreenTest, TheMultiOpenOfReadyCardChestsCostsNothing) {
  config_->_save_data._is_vip = true;
  Add(3001, 3);
  // Two hours on, the hour timers are over. The frames that follow let the cells notice it before
  // the multi-open is pressed.
  device_clock::Set(DateTime(2027, 1, 4, 12, 0, 0));
  StepFrames();
  // The balance is brought to zero, so an opening that asked for diamonds could not go through.
  profile_->ChangeDiamond(-profile_->GetDiamondNumber(), false, true);
  screen_->Open8CarChast();
  EXPECT_TRUE(chests_->_save_data.empty());
  // The show runs under the id 3031, though each chest opened was a 3001.
  EXPECT_EQ(layer_->chestID, 3031);
  EXPECT_EQ(layer_->chestType, ChestType::CHEST_PIECE);
}

// An empty tab and a running card chest give no point; a guide chest gives one although the
// running chest is still beside it.
TEST_F(ChestScreenTest, TheRedPointFollowsWhatCanBeOpened) {
  EXPECT_FALSE(screen_->RefreshRedPoint());
  Add(3001);
  EXPECT_FALSE(screen_->RefreshRedPoint()) << "a card chest that still runs";
  Add(3012);
  EXPECT_TRUE(screen_->RefreshRedPoint()) << "a guide chest opens free";
  chests_->SaveData(true);
  Add(2001);
  EXPECT_TRUE(screen_->RefreshRedPoint());
}

}  // namespace
}  // namespace muster
