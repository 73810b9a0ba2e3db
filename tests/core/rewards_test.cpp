/*
 * Checks that rewards reach the data they belong to: currencies the profile, the no-ads gift its
 * own manager, role fragments the role's record. GetRewardInter pays directly, while
 * RewardAnimMove pays and also starts a flight from an icon. Amounts are compared with a balance
 * read just before, so the tests don't depend on what a fresh profile holds. The flight tests
 * extend the same fixture and move on to the menu scene.
 */
#include "core/scenes/scene_names.h"
#include "core/tables/guard_tables.h"
#include "core/ui/ui_data.h"
#include "devtools/gm.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "offers/ad_gift_data_manager.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/fly_ins.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class RewardsTest : public EngineTest {
 protected:
  RewardsTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
  }
};

TEST_F(RewardsTest, CurrenciesArePaidIntoTheProfileAndPassedStagesCount) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const int64_t gold = profile.GetGoldNumber();
  UIDatamManager::GetRewardInter(AllResouresIcon::Gold, 0, 250, false);
  EXPECT_EQ(profile.GetGoldNumber(), gold + 250);
  const int64_t diamonds = profile.GetDiamondNumber();
  UIDatamManager::GetRewardInter(AllResouresIcon::Diamond, 0, 30, false);
  EXPECT_EQ(profile.GetDiamondNumber(), diamonds + 30);
  EXPECT_FALSE(UIDatamManager::MapIsComplete(1001));
  profile.AddPastStage(1001);
  EXPECT_TRUE(UIDatamManager::MapIsComplete(1001));
  // The developer's open map counts nothing as passed.
  const Ref<GM> gm = scenes::FindObject("LoadJsonData")->AddComponent<GM>();
  // Stage 1001 is still recorded as passed, so only this flag can turn the answer from true to
  // false.
  gm->_save_data._unlock_map = true;
  EXPECT_FALSE(UIDatamManager::MapIsComplete(1001));
}

TEST_F(RewardsTest, TheNoAdsGiftIsMarkedBoughtAndKept) {
  // The daily gift is built before the purchase, and its button must start hidden; otherwise
  // finding it active later would prove nothing.
  const Ref<Object> daily = Build(R"({"name": "NoAdsDaily", "NoAdDayGift": {"mainButton": "Open"},
      "children": {"Open": {"Button": {}}}})");
  StepFrames();
  ASSERT_FALSE(AdGiftDataManager::Instance().IsBuyAdGift());
  ASSERT_FALSE(daily->Child("Open").active_self());
  UIDatamManager::GetRewardInter(AllResouresIcon::GiftPack1, 0, 1, false);
  EXPECT_TRUE(AdGiftDataManager::Instance().IsBuyAdGift());
  EXPECT_TRUE(daily->Child("Open").active_self()) << "the daily gift's button shows at once";
  // Reading the flag after a restart shows that it was stored and not just held in memory. The
  // services and the start scene have to be set up again, as in the fixture's constructor.
  Restart();
  InstallDesktopServices();
  scenes::Load(kStartScene);
  StepFrames(2);
  EXPECT_TRUE(AdGiftDataManager::Instance().IsBuyAdGift());
}

TEST_F(RewardsTest, OneFragmentOfALimitedPackIsTheWholeRoleOrFortyFragments) {
  RolesDataManage& roles = RolesDataManage::Instance();
  constexpr RoleType kSold = RoleType::Role_Sniper;
  // A role counts as not yet owned either when it has no record or when its record is at level 0.
  ASSERT_TRUE(roles.GetRoleDataByType(kSold) == nullptr ||
              roles.GetRoleDataByType(kSold)->_role_level == 0);
  // With the last argument true and the role not owned, a count of 1 grants the whole role.
  UIDatamManager::GetRewardInter(AllResouresIcon::RoleFrag, ToInt(kSold), 1, true);
  ASSERT_NE(roles.GetRoleDataByType(kSold), nullptr);
  EXPECT_GT(roles.GetRoleDataByType(kSold)->_role_level, 0);
  // Read after the first grant, so that the second one is measured alone: the same count of 1 now
  // adds 40 fragments.
  const int fragments = roles.GetRoleDataByType(kSold)->_role_fragment;
  UIDatamManager::GetRewardInter(AllResouresIcon::RoleFrag, ToInt(kSold), 1, true);
  EXPECT_EQ(roles.GetRoleDataByType(kSold)->_role_fragment, fragments + 40);
}

TEST_F(RewardsTest, GuardOptionsComeOneForTheTowerOneOfAnyKindAndOneForAnAirdrop) {
  const std::vector<DefenseStrengthData> options = UIDatamManager::RandomAttribute();
  // The size must hold before options 0 and 2 are indexed. The middle option may be of any kind,
  // so its type is not checked.
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].TypeStrength, 1);
  EXPECT_EQ(options[2].TypeStrength, 4);
}

/// In the menu, where the counters that rewards fly to are.
class RewardFlightTest : public RewardsTest {
 protected:
  // The base constructor has already loaded the start scene. The icon is parented to MainMenu, so
  // it can only be built once the menu scene is loaded.
  RewardFlightTest() {
    scenes::Load(kMenuScene);
    StepSeconds(1);
    icon_ = Build(R"({"name": "Icon", "RectTransform": {}, "Image": {}})",
                  scenes::FindObject("MainMenu"))
                ->GetComponent<Image>();
  }

  Ref<Image> icon_;
};

TEST_F(RewardFlightTest, ARewardIsPaidAtOnceAndThenFliesToItsCounter) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const int64_t gold = profile.GetGoldNumber();
  const int64_t diamonds = profile.GetDiamondNumber();
  GetGoldDimondsControler& flights = GetGoldDimondsControler::Instance();
  UIDatamManager::RewardAnimMove(*icon_, AllResouresIcon::Gold, 0, 500, false);
  EXPECT_EQ(profile.GetGoldNumber(), gold + 500) << "paid before the flight ends";
  EXPECT_GT(flights.flying(), 0);
  UIDatamManager::RewardAnimMove(*icon_, AllResouresIcon::Diamond, 0, 20, false);
  EXPECT_EQ(profile.GetDiamondNumber(), diamonds + 20);
  // No time passes between the two rewards, so their flights run together and one wait covers
  // both. The stagger is added for the pieces that start last, and the half second is a margin.
  StepSeconds(GetGoldDimondsControler::kBurstSeconds + GetGoldDimondsControler::kFlightSeconds +
              GetGoldDimondsControler::kStaggerSeconds + 0.5f);
  EXPECT_EQ(flights.flying(), 0);
}

}  // namespace
}  // namespace muster
