/*
 * Exercises a boss that starts with a bow and changes to a sword when its HP runs low. The weapon
 * state decides the reach of the plain attack and whether the leap and the dash may start. The
 * tests either let the periodic skill check choose a skill or call the clip hooks themselves, and
 * they set IsSkillCD to keep a skill out of the way. Members and the guard tower take the hits,
 * and their HP shows what landed.
 */
#include "battle/bosses/numbered/two_weapon_boss.h"
#include "battle/bosses/guard_tower_fixture.h"
#include "battle/bosses/numbered/boss_nine_skills.h"
#include "battle/bosses/numbered_boss_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/actions.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

// Boss 9: its rows only switch the skills on; the sword comes at four fifths of its HP.
constexpr const char* kBossNine = R"({"monster": [
    {"ID": 1001, "Key": 1, "Type": 1, "Attack": 10, "HP": 100, "Speed": 2, "Run_Speed": 4,
     "Attack_Rate": 1, "Size": 1, "Attack_Range": 2, "Hit_Range": 2, "Run_Range": 8,
     "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0", "Skin": 0},
    {"ID": 20902, "Key": 3081, "Type": 3, "Attack": 90, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3.5, "Hit_Range": 4,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3091|3092|3093", "Skin": 0}]})";

constexpr const char* kSkills = R"({"monster_skill": [
    {"ID": 3091, "Type": 91, "HP_Pro": 0.8, "Attack": 0, "Attack_Dis": 1, "Attack_Range": 1,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 1},
    {"ID": 3092, "Type": 92, "HP_Pro": 0.8, "Attack": 0, "Attack_Dis": 1, "Attack_Range": 1,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 1},
    {"ID": 3093, "Type": 93, "HP_Pro": 0.8, "Attack": 0, "Attack_Dis": 1, "Attack_Range": 1,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 1}]})";

class TwoWeaponBoss : public GuardTowerTest<NumberedBossTest> {
 protected:
  TwoWeaponBoss() : GuardTowerTest(kBossNine, kSkills) {}

  // Each SkillIDMark equals the Type of a row in kSkills. The Arrow child is switched off and
  // serves as the template for shots.
  BossMonsterChild& MakeBoss(Vec3 at) {
    return SpawnBoss<BossMonsterChild>(
        R"({"name": "20902", "tag": "MonsterBoss", "layer": "Monster",
        "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
        "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
        "BossMonsterChild": {"_blood_obj": "Bar", "WeawponLaunch": "Nock",
                             "WeawponPrefab": "Arrow"},
        "No9Skill_1": {"SkillIDMark": 91}, "No9Skill_2": {"SkillIDMark": 92},
        "No9Skill_3": {"SkillIDMark": 93},
        "children": {"Bar": {}, "Nock": {"position": [0, 2, 1]},
          "Arrow": {"active": false, "Boss9_Weapon": {},
                    "SphereCollider": {"radius": 0.6, "is_trigger": true}}}})",
        20902, at);
  }

  /// The boss with its sword, as the end of the weapon change leaves it.
  void TakeSword(BossMonsterChild& boss) {
    // Losing a quarter leaves 0.75 of the HP, under the rows' 0.8. The change is marked as begun
    // and cooling down by hand, and its end hook then puts the sword in place.
    StepFrames(1);
    boss.UpdateHp(-boss.TotleHp / 4);
    No9Skill_1& change = boss.object().Require<No9Skill_1>();
    change.IsChangeWeapon = true;
    change.IsSkillCD = true;
    change.OnSkill1_Over();
  }
};

TEST_F(TwoWeaponBoss, TheBowReachesTenWhateverTheRowAndTheSwordItsAttackRange) {
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  Member({0, 0, 10.2f});
  StepFrames(2);
  EXPECT_FALSE(boss.IsAttack_Rate) << "10.2 is beyond the bow";
  boss.PlayerRoleTarget->SetPosition(boss.position() + Vec3(0, 0, 9.8f));
  StepFrames(2);
  EXPECT_TRUE(boss.IsAttack_Rate) << "within 10 the bow shoots";

  TakeSword(boss);
  // With the leap and the dash both cooling down, neither can take over while the sword's plain
  // attack is measured.
  boss.object().Require<No9Skill_2>().IsSkillCD = true;
  boss.object().Require<No9Skill_3>().IsSkillCD = true;
  // The bow has already set this flag, so it is cleared or the next check would read the old
  // value.
  boss.IsAttack_Rate = false;
  StepFrames(2);
  EXPECT_FALSE(boss.IsAttack_Rate) << "the sword needs its 3.5";
  boss.PlayerRoleTarget->SetPosition(boss.position() + Vec3(0, 0, 3.4f));
  StepFrames(2);
  EXPECT_TRUE(boss.IsAttack_Rate);
}

TEST_F(TwoWeaponBoss, AnArrowHurtsEachMemberItPassesAndFallsAfterTwentyUnits) {
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  RoleController& near = Member({0, 0, 8});
  RoleController& far = Member({0, 0, 16});
  StepFrames(1);
  boss.PlayerRoleTarget = Ref<Object>(&far.object());
  boss.State1Attack();
  StepSeconds(0.42f);
  EXPECT_EQ(near._role_hp, 100000 - boss.AttackNumber) << "it flies on through the first";
  EXPECT_EQ(far._role_hp, 100000 - boss.AttackNumber);
  EXPECT_TRUE(scenes::FindObject("Arrow")) << "still in flight";
  StepSeconds(0.15f);
  EXPECT_FALSE(scenes::FindObject("Arrow")) << "after 20 units at 40 a second the arrow is gone";
}

TEST_F(TwoWeaponBoss, LeapAndDashWaitForTheSword) {
  Member({0, 0, 12});
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  No9Skill_1& change = boss.object().Require<No9Skill_1>();
  StepFrames(1);
  boss.UpdateHp(-boss.TotleHp / 4);
  StepSeconds(0.12f);
  ASSERT_TRUE(change.IsChangeWeapon) << "the first free check throws the bow away";
  EXPECT_EQ(boss.CurrentBossState, BossState::StopSkill) << "and speeds it up in the same check";
  EXPECT_FLOAT_EQ(boss.SlowSustainTime, 5) << "its speeds doubled for five seconds";
  // The state goes back to Normal by hand, so that in the next 0.3 s the bow, not a busy state, is
  // what holds back the leap and the dash.
  boss.CurrentBossState = BossState::Normal;
  StepSeconds(0.3f);
  EXPECT_FALSE(boss.object().Require<No9Skill_2>().IsSkillCD) << "no leap with the bow";
  EXPECT_FALSE(boss.object().Require<No9Skill_3>().IsSkillCD) << "no dash with the bow";
  change.OnSkill1_Over();
  EXPECT_EQ(boss.CurrentBossWeaponState, BossWeaponState::Sword);
  StepSeconds(0.15f);
  EXPECT_TRUE(boss.object().Require<No9Skill_2>().IsSkillCD) << "the leap strike is first";
}

// The leap is put on cooldown so that the check picks the dash. The second member is placed on the
// path after the dash has been chosen, and each loses exactly one AttackNumber, however many
// frames it spends in reach.
TEST_F(TwoWeaponBoss, TheDashEventMovesTheDashAloneAndHurtsEachMemberOnce) {
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  RoleController& first = Member({0, 0, 6});
  TakeSword(boss);
  boss.object().Require<No9Skill_2>().IsSkillCD = true;
  StepSeconds(0.15f);
  No9Skill_3& dash = boss.object().Require<No9Skill_3>();
  ASSERT_TRUE(dash.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  EXPECT_NEAR(dash.TargetPos.z, 20, 0.01f);
  RoleController& second = Member({0.5f, 0, 15});

  // The clip's event reaches every component; the leap strike must not leap on it.
  SendAction(boss.object(), "moveBossPosition");
  // A leap that had answered the shared event would have a landing point; zero means it stayed
  // out.
  EXPECT_FALSE(boss.object().Require<No9Skill_2>().TargetPos != Vec3(0));
  EXPECT_TRUE(dash.IsSkill);
  StepSeconds(1.2f);
  EXPECT_FALSE(dash.IsSkill);
  EXPECT_NEAR(boss.position().z, 20, 0.5f);
  EXPECT_EQ(first._role_hp, 100000 - boss.AttackNumber) << "once, though it stood in reach a while";
  EXPECT_EQ(second._role_hp, 100000 - boss.AttackNumber);
  EXPECT_TRUE(boss.GetComponent<NavMeshAgent>()->enabled());
}

// The leap switches the agent off while the boss is in the air, and its end hook does not run
// here. Waking from the stun must therefore restore both the Normal state and the agent, or the
// boss could not walk again.
TEST_F(TwoWeaponBoss, AStunInTheLeapDoesNotLeaveItStanding) {
  Member({0, 0, 10});
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  TakeSword(boss);
  boss.CurrentBossState = BossState::Normal;
  StepSeconds(0.15f);
  No9Skill_2& leap = boss.object().Require<No9Skill_2>();
  ASSERT_TRUE(leap.IsSkillCD);
  leap.OnSkill2_1Start();
  leap.OnSkill2_1Over();
  EXPECT_FALSE(boss.GetComponent<NavMeshAgent>()->enabled()) << "in the air";
  // Stunned mid-air, its clips cut: the end hook never comes.
  boss.SleepMonster();
  StepSeconds(1);
  boss.ActivationMonster();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  EXPECT_TRUE(boss.GetComponent<NavMeshAgent>()->enabled());
  boss.RecoverMonsterSpeed();
  const Vec3 before = boss.position();
  // The target moves 20 away so that the boss has ground to cover and its walking can be measured.
  boss.PlayerRoleTarget->SetPosition(before + Vec3(0, 0, 20));
  StepSeconds(1);
  EXPECT_GT(Distance(boss.position(), before), 0.5f) << "it walks again";
}

TEST_F(TwoWeaponBoss, InTheGuardModeBowSwordAndDashGoForTheTower) {
  RoleController& member = Member({6, 0, 0});
  DefenseTowerManager& tower = GuardTowerAt({0, 0, 9});
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  StepFrames(2);
  ASSERT_EQ(boss.PlayerRoleTarget.get(), &tower.object()) << "the tower, though a member is nearer";
  boss.State1Attack();
  StepSeconds(0.35f);
  // The tower's HP is read after each attack, so that arrow, sword and dash must each lower it on
  // their own.
  const double afterArrow = tower.currHp;
  EXPECT_LT(afterArrow, kTowerHp) << "the arrow strikes the tower";

  TakeSword(boss);
  boss.object().Require<No9Skill_2>().IsSkillCD = true;
  boss.object().Require<No9Skill_3>().IsSkillCD = true;
  boss.AttackDamageLogic();
  const double afterSword = tower.currHp;
  EXPECT_LT(afterSword, afterArrow) << "nine away is in the sword's reach against the tower";

  No9Skill_3& dash = boss.object().Require<No9Skill_3>();
  // The leap stays on cooldown, so freeing the dash alone makes it the next skill chosen.
  dash.IsSkillCD = false;
  StepSeconds(0.15f);
  ASSERT_TRUE(dash.IsSkillCD);
  SendAction(boss.object(), "moveBossPosition");
  StepSeconds(1.2f);
  EXPECT_LT(tower.currHp, afterSword) << "the dash hurts the tower it passes";
  EXPECT_EQ(member._role_hp, 100000);
}

TEST_F(TwoWeaponBoss, TheDashLooksForWallsFromAboveTheBossesHead) {
  BossMonsterChild& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  Member({0, 0, 10});
  TakeSword(boss);
  boss.object().Require<No9Skill_2>().IsSkillCD = true;
  // A kerb at its feet, below the line the test looks along.
  Ref<Object> kerb = Build(R"({"name": "Kerb", "layer": "Obstacle",
      "BoxCollider": {"size": [6, 1, 1]}})");
  // The kerb is one unit high and centred at 0.5, so its top is at 1, while the boss is 3 tall. It
  // stands between the boss and the member at 10, and a look along the ground would meet it and
  // hold back the dash.
  kerb->SetPosition({0, 0.5f, 2});
  StepSeconds(0.15f);
  EXPECT_TRUE(boss.object().Require<No9Skill_3>().IsSkillCD) << "a kerb does not stop the dash";
}

}  // namespace
}  // namespace muster
