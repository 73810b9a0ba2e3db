/*
 * Checks how the profile records pending purchases and how a data reset lists, keeps and later
 * returns what the player had paid for or earned. ResetFindPurchaseData gathers this from the VIP
 * flag, the ad gift, the roles and the score. With false it returns text for the player; with true
 * it fills ResetPlayerData_G, which the next start pays out.
 */
#include <gtest/gtest.h>

#include "core/text/text_table.h"
#include "engine/data/storage.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// On the game's own tables and texts.
class PurchaseRecordsTest : public EngineTest {
 protected:
  // The components share one object, and StepFrames lets them start. score_ is assigned only when
  // withScore is true, so a test that passes false must not use it.
  void Launch(bool withScore) {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    config_ = holder->AddComponent<PlayerConfig>();
    holder->AddComponent<RolesDataManage>();
    adGift_ = holder->AddComponent<AdGiftDataManager>();
    if (withScore) score_ = holder->AddComponent<ScoreManager>();
    StepFrames();
  }
  Ref<PlayerDataManage> profile_;
  Ref<PlayerConfig> config_;
  Ref<AdGiftDataManager> adGift_;
  Ref<ScoreManager> score_;
};

TEST_F(PurchaseRecordsTest, PendingPurchasesAreKeptOnceEach) {
  Launch(true);
  LimitedGiftPackData_Back pack;
  pack._onceID = "offer-1";
  pack._priceID = "price-a";
  profile_->Set_now_buy_gift_data(pack);
  pack._now_price = 4.99f;
  // No order id is set yet, so the equal _onceID marks this as the same offer, and the new price
  // overwrites the stored entry.
  profile_->Set_now_buy_gift_data(pack);
  ASSERT_EQ(profile_->_save_data._now_buy_gift_data.size(), 1u) << "the same offer, replaced";
  EXPECT_EQ(profile_->_save_data._now_buy_gift_data[0]._now_price, 4.99f);
  pack._orderID = "order-7";
  pack._onceID = "offer-2";
  profile_->Set_now_buy_gift_data(pack);
  // The order id is now the key: another price id under order-7 adds no third entry.
  pack._priceID = "price-b";
  profile_->Set_now_buy_gift_data(pack);
  EXPECT_EQ(profile_->_save_data._now_buy_gift_data.size(), 2u) << "one order, once";
  EXPECT_EQ(profile_->Get_now_buy_gift_data("order-7", "price-z"), nullptr)
      << "a price id searches by price id only";
  ASSERT_NE(profile_->Get_now_buy_gift_data("", "price-a"), nullptr);
  EXPECT_EQ(profile_->Get_now_buy_gift_data("", "price-a")->_onceID, "offer-1");
  profile_->Remove_now_buy_gift_data("", "offer-1");
  Restart();
  Launch(true);
  ASSERT_EQ(profile_->_save_data._now_buy_gift_data.size(), 1u);
  EXPECT_EQ(profile_->_save_data._now_buy_gift_data[0]._orderID, "order-7");
}

TEST_F(PurchaseRecordsTest, TheResetListsWhatItGivesBack) {
  Launch(true);
  config_->_save_data._is_vip = true;
  score_->_save_data._max_score = 300;
  // VIP and a top score of 300 together give 760 diamonds. The call with false only describes
  // them; the call with true returns no text and stores the amount.
  const std::string text = profile_->ResetFindPurchaseData(false);
  EXPECT_NE(text.find("1."), std::string::npos);
  EXPECT_NE(text.find("2."), std::string::npos);
  EXPECT_NE(text.find("760"), std::string::npos) << text;
  EXPECT_EQ(profile_->ResetFindPurchaseData(true), "");
  EXPECT_EQ(profile_->ResetPlayerData_G.Diamond, 760);
  EXPECT_TRUE(profile_->ReadResetFindPurchaseData(true));
}

TEST_F(PurchaseRecordsTest, TheResetsLinesFollowTheWordOrderAndSpacingOfTheLanguage) {
  Launch(false);
  RolesDataManage::Find()->UnlockRoleByType(RoleType::Role_Sniper);
  const struct {
    SystemLanguage language;
    std::string_view hero;
    std::string_view diamonds;
  } kCases[] = {
      {SystemLanguage::English, "Restore Vik (purchased)", "Restore 550 Diamonds"},
      {SystemLanguage::ChineseSimplified, "归还 维克（已购买）", "归还 550钻石"},
      {SystemLanguage::Japanese, "【返還】 ヴィク（購入済み）", "【返還】 ダイヤ550個"},
      {SystemLanguage::Korean, "반환: 빅 (구매함)", "반환: 다이아 550개"},
      {SystemLanguage::Russian, "Возврат: Вик (покупка)", "Возврат: алмазы ×550"},
  };
  // Listing changes nothing, so the same unlocked hero and 550 diamonds can be listed in each
  // language in turn. The whole phrase is compared, since the verb, the brackets and the count sit
  // in different places.
  for (const auto& line : kCases) {
    ReadTextConfig::Instance().UseLanguage(line.language);
    const std::string text = profile_->ResetFindPurchaseData(false);
    EXPECT_NE(text.find(line.hero), std::string::npos) << text;
    EXPECT_NE(text.find(line.diamonds), std::string::npos) << text;
  }
}

TEST_F(PurchaseRecordsTest, TheNoAdsPackAloneListsFiftyDiamondsAndKeepsNone) {
  Launch(false);
  adGift_->SetIsBuyAdGift(true);
  const std::string text = profile_->ResetFindPurchaseData(false);
  EXPECT_NE(text.find("50"), std::string::npos) << text;
  // The text and the kept record differ here: the pack is listed with 50 diamonds but kept as
  // RemoveAD, with Diamond left at 0.
  profile_->ResetFindPurchaseData(true);
  EXPECT_EQ(profile_->ResetPlayerData_G.Diamond, 0);
  EXPECT_NE(profile_->ResetPlayerData_G.RemoveAD, 0);
}

TEST_F(PurchaseRecordsTest, WhatTheResetKeptIsGivenBackOnce) {
  Launch(true);
  config_->_save_data._is_vip = true;
  adGift_->SetIsBuyAdGift(true);
  score_->_save_data._max_score = 300;
  // This must come before ResetData, which clears the VIP and ad gift flags that it reads. The ad
  // gift adds no diamonds, so the sum stays 760.
  profile_->ResetFindPurchaseData(true);
  profile_->ResetData(false);
  EXPECT_FALSE(config_->GetVIPState());
  EXPECT_FALSE(adGift_->IsBuyAdGift());
  Restart();
  Launch(true);
  StepSeconds(1);
  EXPECT_TRUE(config_->GetVIPState()) << "given back at the start after the reset";
  EXPECT_TRUE(adGift_->IsBuyAdGift());
  EXPECT_EQ(profile_->GetDiamondNumber(), 760);
  Restart();
  Launch(true);
  StepSeconds(1);
  EXPECT_FALSE(profile_->ReadResetFindPurchaseData(false));
  // The second start found nothing left to return, and even a direct call must not pay the 760
  // again.
  profile_->GetBackResetData();
  EXPECT_EQ(profile_->GetDiamondNumber(), 760) << "once";
  EXPECT_TRUE(storage::Exists("AchievementManagerAdjust.json"));
}

}  // namespace
}  // namespace muster
