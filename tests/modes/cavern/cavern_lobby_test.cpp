/*
 * Runs the cavern lobby and the exchange popup from their templates over live stores, and checks
 * that both show the store's current offer set and that a purchase is paid once. The fixture pins
 * the clock, opens the cavern stage and only then makes the two views. Tests push the offers' time
 * stamp into the past, call one view and compare the active cells of either view with the save.
 * Both views share one store, so a roll set off by one has to reach the other.
 */
#include <gtest/gtest.h>

#include "core/ui/press_feedback.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/cavern/challenge_pop_up.h"
#include "menu/cavern/chllenge_change_unit.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_time.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// What a cell shows, as the store names it: kind and key, or the role offer's index.
using Shown = std::pair<int, int>;

/// The lobby and the exchange popup of the game's own templates, over the stores they read.
class CavernLobbyTest : public EngineTest {
 protected:
  CavernLobbyTest() {
    device_clock::Set(DateTime(2026, 5, 4, 9, 0, 0));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<RolesDataManage>();
    store_ = holder->AddComponent<CavernStageDataManage>();
    // One step lets the stores start before the stage is opened and before the views, which read
    // them, are made.
    StepFrames();
    store_->OpenCavernStage();
    lobby_ = Instantiate(LoadTemplate("UI/Menu/CavernLobby"))->GetComponent<ChallengeLayer>();
    popup_ = Instantiate(LoadTemplate("UI/Menu/CavernExchange"))->GetComponent<ChallengePopUp>();
    StepFrames();
  }

  /// The offers in the order the lobby fills its cells: guide, diamonds, roles.
  std::vector<Shown> StoreOrder() const {
    std::vector<Shown> order;
    const CavernSave& save = store_->_save_data;
    for (const auto& [key, bought] : save._tacticalGuide_state) order.emplace_back(2, key);
    for (const auto& [key, bought] : save._reward_state) order.emplace_back(0, key);
    for (const CavernRewardRole& offer : save._reward_role_state)
      order.emplace_back(1, offer._index);
    return order;
  }

  static std::vector<Shown> CellOrder(const std::vector<Ref<ChllengeChangeUnit>>& cells) {
    std::vector<Shown> order;
    for (const Ref<ChllengeChangeUnit>& cell : cells) {
      // A cell that is switched off shows no offer; skipping it lets a view with more cells than
      // offers still compare equal.
      if (!cell->object().active_self()) continue;
      // data is optional, so a default offer covers an empty one; its index is used only for kind
      // 1, where the offer is what the cell shows.
      const int index = cell->data.value_or(CavernRewardRole{})._index;
      order.emplace_back(cell->type, cell->type == 1 ? index : cell->reardKey);
    }
    return order;
  }

  void MakeOffersDue() {
    // Only the stamp changes here: five seconds ago counts as run out, but the set stays until a
    // view or a purchase asks the store.
    store_->_save_data._update_time = SaveTimeText(DateTime::Now().AddSeconds(-5));
  }

  Ref<PlayerDataManage> profile_;
  Ref<CavernStageDataManage> store_;
  Ref<ChallengeLayer> lobby_;
  Ref<ChallengePopUp> popup_;
};

TEST_F(CavernLobbyTest, OffersDueAreRolledBeforeTheCellsAreFilled) {
  ASSERT_TRUE(lobby_ && popup_);
  ASSERT_EQ(lobby_->changeUnit.size(), 8u);
  for (int roll = 0; roll < 6; ++roll) {
    lobby_->SetData(false, false);
    const std::vector<Shown> before = StoreOrder();
    MakeOffersDue();
    lobby_->SetData(false, false);
    EXPECT_GT(ReadSaveTime(store_->_save_data._update_time), DateTime::Now()) << "rolled";
    EXPECT_EQ(CellOrder(lobby_->changeUnit), StoreOrder()) << "the cells show the new set";
  }
}

TEST_F(CavernLobbyTest, ARollWhileThePopupIsOpenRefillsBothAndAnOldCellSellsNothing) {
  popup_->OpenLayer();
  lobby_->SetData(false, false);
  StepFrames();
  // With 100000 medals on hand the purchase cannot fail for want of them, so an unchanged balance
  // means the old offer was turned down.
  profile_->ChangeMilitaryExploits(100000, true);
  MakeOffersDue();
  // The old set is still on both views until someone asks for the countdown.
  const Ref<ChllengeChangeUnit> stale = popup_->changeUnit.front();
  const int64_t diamonds = profile_->GetDiamondNumber();
  // The press itself finds the offers due: it rolls a new set and refills both views instead of
  // selling.
  stale->OnBuyDimonds();
  EXPECT_EQ(profile_->GetMilitaryExploitsNumber(), 100000) << "nothing paid for an old offer";
  EXPECT_EQ(profile_->GetDiamondNumber(), diamonds);
  std::vector<Shown> popupOrder;
  for (const Shown& offer : StoreOrder()) {
    if (offer.first != 2) popupOrder.push_back(offer);
  }
  EXPECT_EQ(CellOrder(popup_->changeUnit), popupOrder) << "the popup shows no guide offer";
  EXPECT_EQ(CellOrder(lobby_->changeUnit), StoreOrder());
}

/// Every offer a cell shows, role offers with their hero and fragments, so that two sets differ.
std::vector<std::tuple<int, int, int>> Offers(const std::vector<Ref<ChllengeChangeUnit>>& cells) {
  std::vector<std::tuple<int, int, int>> offers;
  for (const Ref<ChllengeChangeUnit>& cell : cells) {
    if (!cell->object().active_self()) continue;
    if (cell->type == 1) {
      const CavernRewardRole offer = cell->data.value_or(CavernRewardRole{});
      offers.emplace_back(1, static_cast<int>(offer._type), offer._number);
    } else {
      offers.emplace_back(cell->type, cell->reardKey, 0);
    }
  }
  return offers;
}

// Lists what a view should show, in its filling order; the popup leaves guide offers out, hence
// the flag. Whether an offer is already bought plays no part.
std::vector<std::tuple<int, int, int>> StoreOffers(const CavernSave& save, bool withGuide) {
  std::vector<std::tuple<int, int, int>> offers;
  if (withGuide) {
    for (const auto& [key, bought] : save._tacticalGuide_state) offers.emplace_back(2, key, 0);
  }
  for (const auto& [key, bought] : save._reward_state) offers.emplace_back(0, key, 0);
  for (const CavernRewardRole& offer : save._reward_role_state)
    offers.emplace_back(1, static_cast<int>(offer._type), offer._number);
  return offers;
}

TEST_F(CavernLobbyTest, AViewThatRollsTheOffersRefillsTheOtherOne) {
  lobby_->SetData(false, false);
  popup_->OpenLayer();
  StepFrames();
  for (int roll = 0; roll < 4; ++roll) {
    // The lobby's own refill rolls the set: the popup over it follows.
    MakeOffersDue();
    // Only the lobby is called, so a match in the popup can come only from the refill passed on to
    // it.
    lobby_->SetData(false, false);
    EXPECT_EQ(Offers(popup_->changeUnit), StoreOffers(store_->_save_data, false)) << roll;
    // The popup's refill rolls it: the lobby behind follows.
    MakeOffersDue();
    popup_->SetData();
    EXPECT_EQ(Offers(lobby_->changeUnit), StoreOffers(store_->_save_data, true)) << roll;
  }
}

TEST_F(CavernLobbyTest, TheEntrySwellsToOneAndAFifthUnderTheFinger) {
  ASSERT_TRUE(lobby_->mainIconButton && lobby_->mainIcon);
  const Ref<ButtonLight> press = lobby_->mainIconButton->object().GetComponent<ButtonLight>();
  ASSERT_TRUE(press);
  const Object& icon = lobby_->mainIcon->object();
  press->OnPointerDown({});
  // The press is sent to the button but the scale is read from the icon, and 0.2 seconds is enough
  // for either direction to finish.
  StepSeconds(0.2f);
  EXPECT_NEAR(icon.local_scale().x, 1.2f, 1e-3f);
  press->OnPointerUp({});
  StepSeconds(0.2f);
  EXPECT_NEAR(icon.local_scale().x, 1.0f, 1e-3f);
}

TEST_F(CavernLobbyTest, ABoughtOfferIsPaidOnceAndShowsAsTaken) {
  lobby_->SetData(false, false);
  // 5000 covers any diamond or guide offer, the dearest being 2000 for a hundred diamonds.
  profile_->ChangeMilitaryExploits(5000, true);
  lobby_->SetData(false, false);
  Ref<ChllengeChangeUnit> cell;
  for (const Ref<ChllengeChangeUnit>& candidate : lobby_->changeUnit) {
    // Role offers are passed over; of the cells left, the last one wins.
    if (candidate->object().active_self() && candidate->type != 1) cell = candidate;
  }
  ASSERT_TRUE(cell) << "a set of eight holds a diamond or guide offer";
  const int64_t price = cell->chanllengeGold;
  cell->OnBuyDimonds();
  EXPECT_EQ(profile_->GetMilitaryExploitsNumber(), 5000 - price);
  EXPECT_TRUE(cell->gogoImage->active_self());
  EXPECT_FALSE(cell->buyDimondsButton->active_self());
  // The second press meets a cell already marked as taken and must leave the balance as it is.
  cell->OnBuyDimonds();
  EXPECT_EQ(profile_->GetMilitaryExploitsNumber(), 5000 - price) << "taken once";
}

}  // namespace
}  // namespace muster
