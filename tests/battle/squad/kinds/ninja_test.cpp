/*
 * Tests the ninja's throws, its big shuriken, and its leap with the two clones that can follow.
 * Tests with a hero set _skill_time, _skill_attack_number or _is_skill by hand to bring a pass
 * forward, then step until the flying object appears. Tests of a clone instantiate its template
 * alone and hand it a row through SetWeaponData. Flying objects are counted by component under the
 * shared parent "AllBullet".
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/ninja_logic.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {
namespace {

constexpr RoleType kNinja = RoleType::Role_Ninja;

/// Flying objects under "AllBullet" with this component.
template <class T>
int Flying() {
  // Looks only at direct children, so a component on a child such as the big shuriken's blade is
  // not counted. "AllBullet" has to be in the scene already.
  int count = 0;
  for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children()) {
    if (child->GetComponent<T>()) ++count;
  }
  return count;
}

// Attack 5 in the skill row lifts the role's attack from 100 to 150, and the first shuriken must
// already carry it.
TEST_F(HeroTest, TheNinjasSkillRowShortensItsChargeAndHardensEveryThrow) {
  SetRow(kNinja, "", R"("CD": 4, "Attack": 5)");
  NinjaLogic& ninja = MakeHero<NinjaLogic>(kNinja);
  EXPECT_FLOAT_EQ(ninja._skill_cd, 20);
  EXPECT_EQ(ninja._role_data.Attack, 150);
  EXPECT_LT(ninja.GetSkillPro(), 0.01f) << "the first skill needs a whole charge";
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 8), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 2));
  EXPECT_EQ(zombie.hits[0].damage, 150);
  EXPECT_EQ(zombie.hits[0].kind, kNinja);
  // The pass that uses the skill throws nothing and does not count towards the big shuriken.
  ninja._skill_time = 19.9f;
  // With 19.9 of the 20 s charged, the skill falls due in about a tenth of a second.
  ASSERT_TRUE(StepUntil([&] { return ninja._is_skill; }, 1));
  // Taken while the skill is pending and compared after its pass, so an extra count by that pass
  // would show.
  const int counted = ninja._skill_attack_number;
  ASSERT_TRUE(StepUntil([&] { return !ninja._is_skill; }, 1));
  EXPECT_EQ(Flying<NinjaWeapon>(), 0);
  EXPECT_EQ(Flying<NinjaSkillMove>(), 1);
  EXPECT_EQ(ninja._skill_attack_number, counted);
}

TEST_F(HeroTest, ANinjaWhoseTargetIsRemovedSkipsThePassAndGoesOnWithTheNext) {
  // A plain throw, a tenth pass and a skill pass, each due just as its target is gone.
  for (const int pass : {0, 1, 2}) {
    SCOPED_TRACE(pass);
    NinjaLogic& ninja = MakeHero<NinjaLogic>(kNinja);
    DummyZombie& first = Zombie(Home() + Vec3(0, 0, 8), 1000000);
    ASSERT_TRUE(StepUntil([&] { return !first.hits.empty(); }, 2));
    // A count of 9 makes the next pass the tenth, the one that sends the big shuriken.
    ninja._skill_attack_number = pass == 1 ? 9 : 0;
    ninja._is_skill = pass == 2;
    // Removed right after a hit, so the next pass comes due with no target left.
    Destroy(first.object());
    StepSeconds(1.2f);
    EXPECT_EQ(Flying<NinjaSkillWeapon>() + Flying<NinjaSkillMove>(), 0);
    // Stands on the opposite side, so the ninja has to pick a new target rather than throw along
    // its old line.
    DummyZombie& next = Zombie(Home() + Vec3(0, 0, -8), 1000000);
    ASSERT_TRUE(StepUntil([&] { return !next.hits.empty(); }, 3));
    // Hero and enemy both go before the next round, which makes its own pair.
    Destroy(Captain().object());
    Destroy(next.object());
    StepFrames();
  }
}

TEST_F(HeroTest, EveryTenthThrowSendsABigShurikenWhoseBladeCutsAQuarterOfTheAttack) {
  NinjaLogic& ninja = MakeHero<NinjaLogic>(kNinja);
  // A skill pass does not count towards the tenth throw, so a skill here would put off the big
  // shuriken.
  ninja.StopUsedSkill();
  // Its tenth pass comes at once.
  ninja._skill_attack_number = 9;
  DummyZombie& target = Zombie(Home() + Vec3(0, 0, 14), 1000000);
  ASSERT_TRUE(StepUntil([&] { return Flying<NinjaSkillWeapon>() == 1; }, 2));
  EXPECT_EQ(ninja._skill_attack_number, 0);
  // The Ref reads false once the object is destroyed, which is what ends the wait for its return.
  const Ref<Object> big = scenes::FindObject("AllBullet/BigShuriken");
  ASSERT_TRUE(big);
  const float thrown = Time::now();
  // A zombie on the blade's circle, ten units out to the side, is cut as it sweeps by.
  DummyZombie& aside = Zombie(Home() + Vec3(10, 0, 0), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !aside.hits.empty(); }, 3));
  // Whole-number division: an attack of 100 gives 25.
  EXPECT_EQ(aside.hits[0].damage, Captain()._role_attack / 4);
  EXPECT_EQ(aside.hits[0].kind, kNinja);
  // It comes back after five seconds of circling, and cuts again on each pass.
  // Out in 0.2 s, five seconds round, back in 0.2 s.
  ASSERT_TRUE(StepUntil([&] { return !big; }, 6));
  EXPECT_NEAR(Time::now() - thrown, 5.4f, 0.1f);
  EXPECT_GE(aside.hits.size(), 2u);
  (void)target;
}

TEST_F(HeroTest, ABigShurikenGoesWithItsNinjaWhenItDiesOrIsMergedAway) {
  for (const bool merged : {false, true}) {
    NinjaLogic& ninja = MakeHero<NinjaLogic>(kNinja);
    ninja.StopUsedSkill();
    ninja._skill_attack_number = 9;
    Zombie(Home() + Vec3(0, 0, 14), 1000000);
    ASSERT_TRUE(StepUntil([&] { return Flying<NinjaSkillWeapon>() == 1; }, 2));
    // Merging destroys the holder of the captain, while death goes through Kill; the shuriken must
    // vanish by either road, long before its 5.4 s are over.
    if (merged) {
      Destroy(squad_->_captain->holder());
    } else {
      Kill(Captain());
    }
    StepFrames(2);
    EXPECT_EQ(Flying<NinjaSkillWeapon>(), 0) << (merged ? "merged" : "dead");
    Restart();
  }
}

TEST_F(HeroTest, TheThrowingCloneThrowsTwentySevenShurikensInTwoRings) {
  RolesStruct row;
  row.Attack = 90;
  row.Attack_Distance = 12;
  const Ref<Object> clone = Instantiate("Prefab/Bullet/CloneThrower");
  // No squad is made in this test, so it creates the parent that Flying looks up.
  Object::Create("AllBullet");
  clone->Require<NinjaSkill1>().SetWeaponData(row);
  StepSeconds(0.55f);
  EXPECT_EQ(Flying<NinjaWeapon>(), 9);
  StepSeconds(0.3f);
  // Nine from the first volley and eighteen from the second. All 27 are still in the air because
  // the volleys are less than 0.4 s apart, the flight time of a shuriken.
  EXPECT_EQ(Flying<NinjaWeapon>(), 27);
  // At the shuriken's speed of 30 the twelve units are flown in 0.4 s, and no third volley
  // follows.
  StepSeconds(0.6f);
  EXPECT_EQ(Flying<NinjaWeapon>(), 0);
}

// The zombie at 3 and the boss at 4 are within reach and the zombie at 6 is not, even by the edge
// of its body at 5.4. Two slashes of 90 make 180, one by 0.25 s and the other by 0.45 s.
TEST_F(HeroTest, TheWhirlwindCloneSlashesEveryoneWithinFiveUnitsTwice) {
  RolesStruct row;
  row.Attack = 90;
  DummyZombie& near = Zombie({3, 0, 0});
  DummyZombie& far = Zombie({6, 0, 0});
  DummyBoss& boss = Boss({0, 0, -4}, 10000);
  const Ref<Object> clone = Instantiate("Prefab/Bullet/CloneWhirlwind");
  clone->Require<NinjaSkill2>().SetWeaponData(row);
  StepSeconds(0.25f);
  EXPECT_EQ(near.hits.size(), 1u);
  StepSeconds(0.2f);
  ASSERT_EQ(near.hits.size(), 2u);
  EXPECT_EQ(near.taken(), 180);
  EXPECT_TRUE(far.hits.empty());
  EXPECT_EQ(boss.changes, (std::vector<int64_t>{-90, -90}));
}

TEST_F(HeroTest, TheShadowLeapsOntoTheTargetAndLeavesAClone) {
  SetRow(kNinja, "", R"("CD": 24)");
  NinjaLogic& ninja = MakeHero<NinjaLogic>(kNinja);
  // Readies the skill at once, without the charge.
  ninja._is_skill = true;
  const Vec3 spot = Home() + Vec3(0, 0, 9);
  DummyZombie& zombie = Zombie(spot, 1000000);
  ASSERT_TRUE(StepUntil([&] { return Flying<NinjaSkillMove>() == 1; }, 2));
  // With the target gone as the leap begins, the landing has to rest on a position taken earlier.
  Destroy(zombie.object());
  StepSeconds(0.9f);
  // Either clone may follow the leap, so the test accepts whichever it finds.
  Ref<Object> clone = scenes::FindObject("CloneThrower");
  if (!clone) clone = scenes::FindObject("CloneWhirlwind");
  ASSERT_TRUE(clone) << "the clone stands even though its target is gone";
  // Heights are flattened here because the next check covers them: the hand at 1.4 less 1 gives
  // 0.4.
  EXPECT_LT(Distance(WithY(clone->position(), 0), WithY(spot, 0)), 0.01f);
  EXPECT_NEAR(clone->position().y, 0.4f, 0.01f) << "at the hand's height less one";
  StepSeconds(4);
  EXPECT_EQ(Flying<NinjaSkillMove>(), 0);
}

}  // namespace
}  // namespace muster
