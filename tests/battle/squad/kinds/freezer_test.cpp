/*
 * Tests the freezer's grenades, healing, attack boost and shield bubbles, and the opening it makes
 * after a revival. Bubble strength and duration are kept in one shared instance that the skill row
 * fills, so a test that needs a certain bubble writes the row before making the hero. Skills are
 * set off by raising their flag and giving the freezer a live enemy to attack, or are locked with
 * StopUsedSkill to leave only plain volleys. Some grenades, wisps and bubbles are made directly to
 * check one effect alone.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/freezer_logic.h"
#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/shield_bubble.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

constexpr RoleType kFreezer = RoleType::Role_Doc;

class FreezerTest : public HeroTest {
 protected:
  // Counts scene roots only, which is where the life wisps appear. Grenades thrown by the hero
  // hang under AllBullet and are not seen here.
  int Named(std::string_view name) {
    int count = 0;
    for (const Ref<Object>& root : scenes::Roots()) count += root->name() == name ? 1 : 0;
    return count;
  }
};

TEST_F(FreezerTest, TheSkillRowSetsTheBubblesForTheWholeRunAndWidensTheBlast) {
  // Time 4, defence 0.3 and range 50: bubbles of eight seconds with half a member's HP, and a
  // Boom of 3 bursts over 4.5 units.
  SetRow(kFreezer, R"("Boom": 3)", R"("Time": 4, "Defense": 0.3, "Range": 50)");
  FrozenLogic& freezer = MakeHero<FrozenLogic>(kFreezer);
  EXPECT_FLOAT_EQ(FrozenShieldValues::Instance()._hfz_time, 8);
  EXPECT_FLOAT_EQ(FrozenShieldValues::Instance().hp_Translate_Rate, 0.5f);
  EXPECT_FLOAT_EQ(freezer._boomRange, 1.5f);
  EXPECT_LT(freezer.GetSkillPro(), 0.01f) << "neither skill is ready at the start";
  // Locks both skills so that the attack on the next zombie is a plain grenade volley.
  freezer.StopUsedSkill();
  Zombie(Home() + Vec3(0, 0, 10), 1000000);
  ASSERT_TRUE(StepUntil([&] { return bool(scenes::FindObject("AllBullet/Frost")); }, 2));
  // The blast is the row's Boom times the widening from the range: 3 * 1.5 = 4.5.
  EXPECT_FLOAT_EQ(scenes::FindObject("AllBullet/Frost")->Require<FrozenWeapon>()._attack_boom,
                  4.5f);
}

TEST_F(FreezerTest, AVolleyOfThreeGrenadesLandsOnTheTargetAndHurtsAllRound) {
  SetRow(kFreezer, R"("Boom": 3, "Attack": 80)");
  FrozenLogic& freezer = MakeHero<FrozenLogic>(kFreezer);
  freezer.StopUsedSkill();
  DummyZombie& target = Zombie(Home() + Vec3(0, 0, 8), 1000000);
  DummyZombie& beside = Zombie(Home() + Vec3(2, 0, 8), 1000000);
  ASSERT_TRUE(StepUntil([&] { return target.hits.size() >= 3; }, 2));
  // Three grenades have two gaps of 0.2 seconds between them, so the third lands 0.4 seconds after
  // the first.
  EXPECT_NEAR(target.hits[2].time - target.hits[0].time, 0.4f, 0.05f);
  EXPECT_EQ(target.hits[0].damage, 80);
  EXPECT_EQ(target.hits[0].kind, kFreezer);
  EXPECT_GE(beside.hits.size(), 3u);
}

TEST_F(FreezerTest, AVolleyWhoseTargetIsRemovedThrowsNoMoreAndTheNextTargetIsServed) {
  FrozenLogic& freezer = MakeHero<FrozenLogic>(kFreezer);
  freezer.StopUsedSkill();
  const auto thrown = [] {
    int count = 0;
    for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children())
      count += child->name() == "Frost" ? 1 : 0;
    return count;
  };
  DummyZombie& first = Zombie(Home() + Vec3(0, 0, 8), 1000000);
  ASSERT_TRUE(StepUntil([&] { return thrown() >= 1; }, 2));
  Destroy(first.object());
  StepFrames();
  const int inFlight = thrown();
  // A whole volley takes about 0.4 seconds, so any grenade still to come would be thrown in this
  // time. The count may fall as grenades land, but it must not rise.
  StepSeconds(0.45f);
  EXPECT_LE(thrown(), inFlight) << "no grenade goes after a target that is gone";
  // Placed behind the freezer, so it has to take up a new target after the broken-off volley.
  DummyZombie& next = Zombie(Home() + Vec3(0, 0, -8), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !next.hits.empty(); }, 3));
}

TEST_F(FreezerTest, AGrenadeHittingFourHealsTheWoundedByTheRootOfFourTimesItsShare) {
  // Recovery 500: a share of 0.05, twice over for four hits.
  SetRow(kFreezer, R"("Recovery_Pro": 500)");
  MakeHero<FrozenLogic>(kFreezer);
  RoleController& captain = Captain();
  captain.HitPlayer(600, false);
  // A full captain has 1000 HP. The heal below is 0.05 * sqrt(4) = 0.1 of that, which brings 400
  // to 500.
  ASSERT_EQ(captain.GetHP(), 400);
  RolesStruct row;
  row.Attack = 10;
  row.Boom = 3;
  row.Attack_Distance = 14;
  row.Recovery_Pro = 500;
  const Ref<Object> grenade = Instantiate("Prefab/Bullet/Frost");
  grenade->SetPosition(Home() + Vec3(20, 1, 0));
  FrozenWeapon& frost = grenade->Require<FrozenWeapon>();
  frost.SetWeaponData(row);
  // The four stand 0, 0.5, 1 and 1.5 units along z, all well inside the blast of 3.
  for (int i = 0; i < 4; ++i) Zombie(Home() + Vec3(20, -1.4f, static_cast<float>(i) * 0.5f));
  // Bursting it by a direct call leaves out the flight, so the number of hits is known exactly.
  frost.BoomAttack();
  EXPECT_EQ(captain.GetHP(), 500);
  EXPECT_EQ(Named("Drain"), 4) << "a wisp of life from each hit to the captain";
  // A full squad is healed by nobody and sends no wisps.
  StepSeconds(3);
  EXPECT_EQ(Named("Drain"), 0);
  captain.RestoreHP(100);
  const Ref<Object> second = Instantiate("Prefab/Bullet/Frost");
  second->SetPosition(Home() + Vec3(20, 1, 0));
  second->Require<FrozenWeapon>().SetWeaponData(row);
  second->Require<FrozenWeapon>().BoomAttack();
  EXPECT_EQ(Named("Drain"), 0);
}

TEST_F(FreezerTest, ALifeDrainTooFarFromTheCaptainGoesOut) {
  MakeHero<FrozenLogic>(kFreezer);
  const Ref<Object> wisp = Instantiate("Prefab/Bullet/Drain");
  // Seventy units is beyond the reach of a wisp, which goes out within two frames, whereas the one
  // from 20 units below is allowed time to fly.
  wisp->Require<Suck_blood>().SetTargetAndMove(Home() + Vec3(70, 0, 0), Home());
  StepFrames(2);
  EXPECT_FALSE(wisp);
  const Ref<Object> near = Instantiate("Prefab/Bullet/Drain");
  near->Require<Suck_blood>().SetTargetAndMove(Home() + Vec3(20, 0, 0), Home());
  ASSERT_TRUE(StepUntil([&] { return !near; }, 2));
}

TEST_F(FreezerTest, TheBoostRaisesTheSquadsAttackForFourSecondsAndLowersOnlyThoseItRaised) {
  FrozenLogic& freezer = MakeHero<FrozenLogic>(kFreezer);
  RoleController& captain = Captain();
  const int64_t before = captain._role_attack;
  freezer._is_can_attackUp_skill = true;
  Zombie(Home() + Vec3(0, 0, 12), 1000000);
  ASSERT_TRUE(StepUntil([&] { return captain._role_attack != before; }, 2));
  // The product is cut down to a whole number, so the test has to repeat the same float
  // multiplication and cast to match it exactly.
  EXPECT_EQ(captain._role_attack, static_cast<int64_t>(static_cast<float>(before) * 1.25f));
  // A member that joins while the boost lasts was never raised and is not lowered.
  const Ref<Soldier> newcomer = squad_->InitEndPointRoleByPoint(Home() + Vec3(2, 0, 0));
  StepFrames();
  // Added to the squad only after the boost has begun. When the boost ends, the freezer must lower
  // just the members it raised and not everyone now in the list.
  squad_->_soldiers.push_back(newcomer);
  const int64_t newcomerAttack = Role(newcomer)._role_attack;
  StepSeconds(4.1f);
  EXPECT_EQ(captain._role_attack, before);
  EXPECT_EQ(Role(newcomer)._role_attack, newcomerAttack);
  EXPECT_FALSE(freezer._is_can_attackUp_skill);
}

TEST_F(FreezerTest, TheShieldPutsABubbleOfAShareOfTheCurrentHpRoundEveryMember) {
  SetRow(kFreezer, "", R"("Defense": 0.3)");
  FrozenLogic& freezer = MakeHero<FrozenLogic>(kFreezer);
  RoleController& captain = Captain();
  captain.shield = LoadTemplate("Prefab/Bullet/Bubble");
  // Leaves 1000 - 599 = 401 HP, an odd number on purpose of the rounding: half is 200.5, and the
  // bubble gets 200.
  captain.HitPlayer(599, false);
  freezer._is_can_skill = true;
  Zombie(Home() + Vec3(0, 0, 12), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !freezer._is_can_skill; }, 2));
  const Ref<Object> bubble = captain.object().Find("Bubble");
  ASSERT_TRUE(bubble);
  Hudun_Logic& shield = bubble->Require<Hudun_Logic>();
  EXPECT_EQ(shield.Max_hp, 200) << "half of the 401 HP left";
  EXPECT_EQ(shield.cur_hp, 200) << "the hit taken before the bubble is not the bubble's";
  // Two hits in one frame wear it by the last only; the member's HP stays.
  captain.HitPlayer(500, false);
  captain.HitPlayer(150, false);
  StepFrames();
  // Only the later hit of 150 counts, so 200 - 150 = 50, and the 500 that would have broken the
  // bubble is lost.
  EXPECT_EQ(shield.cur_hp, 50);
  EXPECT_EQ(captain.GetHP(), 401);
  // Used up, it breaks at once, slows the live zombies round it and lets hits through again.
  DummyZombie& near = Zombie(Home() + Vec3(4, 0, 0), 1000000);
  // The hit is 10 more than the 50 left in the bubble. The surplus does not reach the captain,
  // whose HP goes from 401 to 301 by the next hit of 100 alone.
  captain.HitPlayer(60, false);
  StepFrames();
  EXPECT_FALSE(shield.first_Destroy);
  EXPECT_TRUE(near.is_down_speed);
  EXPECT_EQ(captain._invincible_time_hd, 0);
  captain.HitPlayer(100, false);
  EXPECT_EQ(captain.GetHP(), 301);
  // The broken bubble stays in the scene for a short while, so its removal is checked later than
  // its effects.
  StepSeconds(0.6f);
  EXPECT_FALSE(bubble);
}

TEST_F(FreezerTest, ABubbleWithoutStrengthBreaksAtOnce) {
  // A defence of 0.3 gives a share of 0.5, which is 0.2 more, so -0.2 leaves a bubble with no HP.
  // It is still created, and breaks at the next step.
  SetRow(kFreezer, "", R"("Defense": -0.2)");
  MakeHero<FrozenLogic>(kFreezer);
  RoleController& captain = Captain();
  captain.shield = LoadTemplate("Prefab/Bullet/Bubble");
  captain.Hudun(4);
  const Ref<Object> bubble = captain.object().Find("Bubble");
  ASSERT_TRUE(bubble);
  StepFrames();
  EXPECT_FALSE(bubble->Require<Hudun_Logic>().first_Destroy);
}

TEST_F(FreezerTest, TheRevivedFreezerOpensWithAShieldForEveryoneAndAPush) {
  MakeHero<FrozenLogic>(kFreezer);
  Kill(Captain());
  ASSERT_TRUE(squad_->_is_revive);
  // The captain was the only member, so a count of 1 means that the revived freezer has joined.
  ASSERT_TRUE(StepUntil([&] { return squad_->HandleOnGetSoldierCount() == 1; }, 5));
  StepFrames(2);
  EXPECT_FALSE(squad_->_is_revive) << "the revived freezer takes the opening";
  StepSeconds(0.25f);
  // Captain() is asked again here, because the hero from before the death is no longer the one to
  // look at.
  EXPECT_GT(Captain()._invincible_time, 2.5f);
}

}  // namespace
}  // namespace muster
