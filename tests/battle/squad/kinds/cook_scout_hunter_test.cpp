/*
 * Runs the cook, scout and hunter in a stepped battle and checks their skills by what reaches the
 * dummy zombies and the captain. A test writes the hero's table rows with SetRow first, because
 * MakeHero builds the hero from them, and then places zombies and steps time until a condition
 * holds or its limit in seconds runs out. Skill flags and counters are read, and sometimes set,
 * directly on the logic object to reach a state quickly. The hunter's choice of bows is checked
 * once per weapon level.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/squad/kinds/cook_logic.h"
#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/hunter_logic.h"
#include "battle/squad/kinds/scout_logic.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

constexpr RoleType kCook = RoleType::Role_Cook;
constexpr RoleType kScout = RoleType::Role_Scout;
constexpr RoleType kHunter = RoleType::Role_Hunter;

TEST_F(HeroTest, TheCooksSharedSkillSpeedsTheSquadAndItsKnivesHit) {
  // Speed 30 and time 5: half as fast again for fifteen seconds.
  SetRow(kCook, "", R"("Speed": 30, "Time": 5)");
  CookerLogic& cook = MakeHero<CookerLogic>(kCook);
  EXPECT_FLOAT_EQ(cook._skill_speed, 1.5f);
  EXPECT_FLOAT_EQ(cook._skill_time, 15);
  EXPECT_TRUE(cook.owns_skill());
  EXPECT_EQ(cook.GetSkillPro(), 1) << "ready when the program first uses it";
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 8), 1000000);
  // The charge drops below 1 only when the skill is used, so this wait marks the moment the
  // captain's speed values can be checked.
  ASSERT_TRUE(StepUntil([&] { return cook.GetSkillPro() < 1; }, 2));
  EXPECT_FLOAT_EQ(Captain()._continuous_speed_scale, 1.5f);
  EXPECT_FLOAT_EQ(Captain()._continuous_speed_all_time, 15);
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 3));
  EXPECT_EQ(zombie.hits[0].damage, 100);
  EXPECT_EQ(zombie.hits[0].kind, kCook);
  // The charge runs on its thirty seconds, then the skill is ready again.
  StepSeconds(15);
  // The tolerance of 0.05 is 1.5 seconds of a thirty-second charge. It has to take in the time the
  // first knife needed to hit, since the charge was already running then.
  EXPECT_NEAR(cook.GetSkillPro(), 0.5f, 0.05f);
  ASSERT_TRUE(StepUntil([&] { return cook.GetSkillPro() == 1; }, 16));
}

TEST_F(HeroTest, TwoCooksShareOneSkillThatOnlyItsOwnerUses) {
  CookerLogic& owner = MakeHero<CookerLogic>(kCook);
  // Locked before a zombie exists, so the owner cannot spend the charge at its first attack. The
  // SetRoleData call further down unlocks it again.
  owner.StopUsedSkill();
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 8), 1000000);
  // A second cook, set up after the first, throws at the same zombie with the charge ready.
  const Ref<Object> other = Instantiate("Prefab/Role/Player/Rank0/role_7");
  other->SetPosition(Home() + Vec3(3, 0, 0));
  CookerLogic& second = other->Require<CookerLogic>();
  second.SetRoleData(kCook);
  // This cook is instantiated by hand, so the test gives it its role data, its target and the
  // start of its attack itself.
  second._launch_target_point = &zombie.object();
  second.StartAttack();
  EXPECT_FALSE(second.owns_skill());
  // Four hits let several throws go by with the charge full, which gives a wrong use of the skill
  // time to show.
  ASSERT_TRUE(StepUntil([&] { return zombie.hits.size() >= 4; }, 3));
  EXPECT_EQ(second.GetSkillPro(), 1) << "only its owner uses the shared skill";
  EXPECT_FLOAT_EQ(Captain()._continuous_speed_scale, 1) << "the squad was not sped up";
  // Unlocked again, the owner uses it at its next cycle, and both cooks see the charge restart.
  owner.SetRoleData(kCook);
  ASSERT_TRUE(StepUntil([&] { return owner.GetSkillPro() < 1; }, 2));
  EXPECT_LT(second.GetSkillPro(), 1);
  EXPECT_GT(Captain()._continuous_speed_scale, 1);
}

// The first shot at a target leaves the repeat count at 0, so five shots make four repeats and 4 /
// 5 = 0.8 of the charge. The sixth shot is the fifth repeat, which marks the target and sets the
// charge back to 0.
TEST_F(HeroTest, TheScoutMarksItsTargetOnTheSixthShotInARowAndEveryFifthAfter) {
  SetRow(kScout, "", R"("Attack": 20, "Time": 2)");
  ScoutLogic& scout = MakeHero<ScoutLogic>(kScout);
  EXPECT_FLOAT_EQ(scout._skill_buff_attack, 0.5f);
  EXPECT_FLOAT_EQ(scout._skill_buff_time, 5);
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 8), 1000000);
  ASSERT_TRUE(StepUntil([&] { return zombie.hits.size() == 5; }, 4));
  EXPECT_FALSE(zombie._is_hit_scale);
  EXPECT_FLOAT_EQ(scout.GetSkillPro(), 0.8f);
  ASSERT_TRUE(StepUntil([&] { return zombie._is_hit_scale; }, 1));
  EXPECT_FLOAT_EQ(zombie._hit_scale, 1.5f);
  EXPECT_FLOAT_EQ(zombie._hit_scale_cd, 5);
  EXPECT_EQ(scout.GetSkillPro(), 0);
  // The mark is set before the sixth hit is recorded, so the hit needs a wait of its own.
  ASSERT_TRUE(StepUntil([&] { return zombie.hits.size() >= 6; }, 1));
  EXPECT_EQ(zombie.hits[5].kind, kScout) << "the marking shot fires too";
  // Another target restarts the run.
  ASSERT_TRUE(StepUntil([&] { return scout._repeatedAttack == 3; }, 3));
  Destroy(zombie.object());
  Zombie(Home() + Vec3(0, 0, -8), 1000000);
  ASSERT_TRUE(StepUntil([&] { return scout._repeatedAttack == 0; }, 2));
}

TEST_F(HeroTest, HunterArrowsPassThroughTwoAndTheFanReachesTwentyUnits) {
  // The second argument of SetRow changes the hero's own row and the third its skill row. A
  // distance of 40 here shows that the fan's 20 units do not come from the row.
  SetRow(kHunter, R"("Attack_Distance": 40)");
  HunterLogic& hunter = MakeHero<HunterLogic>(kHunter);
  hunter.StopUsedSkill();
  const Vec3 at = Home();
  DummyZombie& first = Zombie(at + Vec3(0, 0, 8));
  DummyZombie& second = Zombie(at + Vec3(0, 0, 10));
  DummyZombie& third = Zombie(at + Vec3(0, 0, 12));
  ASSERT_TRUE(StepUntil([&] { return !first.hits.empty(); }, 2));
  // Gives the same arrow time to fly on past the first zombie. The second, 2 units behind, is hit
  // once, and the third, 4 units behind, must stay unhurt.
  StepSeconds(0.15f);
  EXPECT_EQ(second.hits.size(), 1u);
  EXPECT_TRUE(third.hits.empty());
  EXPECT_FLOAT_EQ(first.hits[0].repel, 1) << "the table's knock-back has no say";
  // The fan: three arrows at -15, 0 and 15 degrees, flying 20 units at most.
  hunter._is_can_used_scatter = true;
  // The flag is cleared when the fan is shot, so the arrows have to be counted right after this
  // wait, while they are still in flight.
  ASSERT_TRUE(StepUntil([&] { return !hunter._is_can_used_scatter; }, 1));
  int fan = 0;
  for (const Ref<Object>& arrow : scenes::FindObject("AllBullet")->children()) {
    const Ref<HunterWeapon> flight = arrow->GetComponent<HunterWeapon>();
    // Ordinary arrows can hang under the same parent, and the speed of 100 tells the fan's arrows
    // from them.
    if (flight && flight->_speed == 100) {
      ++fan;
      EXPECT_FLOAT_EQ(flight->_attack_range, 20);
    }
  }
  EXPECT_EQ(fan, 3);
}

TEST_F(HeroTest, AHuntersTrapArmsInASecondThenHoldsEveryLiveEnemyWithinTen) {
  // Time 2: an unsprung trap lasts five seconds.
  SetRow(kHunter, "", R"("Time": 2)");
  HunterLogic& hunter = MakeHero<HunterLogic>(kHunter);
  EXPECT_FLOAT_EQ(hunter._tarp_show_time, 5);
  struct Case {
    TrapType type;
    float factor;
    float seconds;
  };
  // A slowed enemy drops from speed 15 to 7.5 for five seconds, and a stopped one to 0 for three.
  for (const Case c : {Case{TrapType::Slow, 0.5f, 5}, Case{TrapType::Stop, 0, 3}}) {
    const Ref<Object> trap = Instantiate("Prefab/Bullet/Trap");
    trap->SetPosition({40, 0, 40});
    trap->Require<HunterTrap>().CurrentTrapType = c.type;
    // Thirty seconds keep the trap from running out while the case is played, so that only a touch
    // can end it.
    trap->Require<HunterTrap>().TrapSustainTime = 30;
    StepFrames();
    DummyZombie& early = Zombie({40, -1.4f, 40.5f});
    // Six units away, this zombie does not touch the trap but is within its ten. The dead one is
    // nearer, at four, so only its death can spare it.
    DummyZombie& near = Zombie({46, -1.4f, 40});
    DummyZombie& dead = Zombie({44, -1.4f, 40});
    dead._is_death = true;
    StepSeconds(0.5f);
    EXPECT_FALSE(early.is_down_speed) << "not armed yet";
    Destroy(early.object());
    // With the 0.5 seconds before, 1.1 seconds have passed and the trap is armed. The early zombie
    // was removed first, so the one placed next is the one that springs it.
    StepSeconds(0.6f);
    Zombie({40.5f, -1.4f, 40});
    StepFrames(2);
    // A Ref turns false once its object is destroyed, so this says that the sprung trap is gone.
    EXPECT_FALSE(trap);
    EXPECT_TRUE(near.is_down_speed);
    EXPECT_FLOAT_EQ(near._down_time, c.seconds);
    EXPECT_FLOAT_EQ(near._max_speed, 15 * c.factor);
    EXPECT_FALSE(dead.is_down_speed);
    Destroy(near.object());
    Destroy(dead.object());
    StepFrames();
  }
  // A trap that nobody springs goes after its time; the hunter forgets it.
  hunter.is_skill = true;
  Zombie(Home() + Vec3(0, 0, 12), 1000000);
  ASSERT_TRUE(StepUntil([&] { return hunter.TempSkillObj.size() == 1; }, 2));
  const Ref<Object> laid = hunter.TempSkillObj[0];
  StepSeconds(5.1f);
  EXPECT_FALSE(laid);
  EXPECT_TRUE(hunter.TempSkillObj.empty());
}

class HunterBows : public HeroTest, public testing::WithParamInterface<int> {};

TEST_P(HunterBows, TheTwoBowSetComesOnlyAtTheWeaponLevelsThatCarryTwo) {
  const int level = GetParam();
  SetRow(kHunter, fmt::format(R"("Weapon_Level": {})", level));
  HunterLogic& hunter = MakeHero<HunterLogic>(kHunter);
  // Levels 3, 5, 6, 7, 9 and 10 carry two bows, while 1, 2, 4 and 8 carry one.
  const bool two = level == 3 || level == 5 || level == 6 || level == 7 || level >= 9;
  // If the two-bow controller were null, the comparison below could match a missing controller and
  // prove nothing.
  ASSERT_TRUE(hunter._two_weapon);
  EXPECT_EQ(hunter.Require<Animator>().controller() == hunter._two_weapon, two);
  EXPECT_EQ(hunter._role_data.Attack, 100) << "a second bow shoots no harder";
}

// The end of Range is exclusive, so the levels run from 1 to 10.
INSTANTIATE_TEST_SUITE_P(WeaponLevels, HunterBows, testing::Range(1, 11));

}  // namespace
}  // namespace muster
