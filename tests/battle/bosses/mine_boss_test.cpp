/*
 * Builds one boss with three mine skills, a throw, a lob and a leap, and reads the harm it does
 * from a member's or the tower's HP. The tests set up the targets first, then the boss, and raise
 * IsSkillCD on skills that must stay out of the way. Then they step time until the boss picks a
 * skill by itself, or call a skill's launch method directly. The expected distances and losses
 * come from the two tables below, so a changed row changes the tests.
 */
#include "battle/bosses/guard_tower_fixture.h"
#include "battle/bosses/numbered/boss_fifteen_skills.h"
#include "battle/bosses/numbered_boss_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

constexpr const char* kBossFifteen = R"({"monster": [
    {"ID": 1001, "Key": 1, "Type": 1, "Attack": 10, "HP": 100, "Speed": 2, "Run_Speed": 4,
     "Attack_Rate": 1, "Size": 1, "Attack_Range": 2, "Hit_Range": 2, "Run_Range": 8,
     "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0", "Skin": 0},
    {"ID": 21503, "Key": 3141, "Type": 3, "Attack": 150, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3.8, "Hit_Range": 4.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3151|3152|3153", "Skin": 0}]})";

// Type pairs a row with the component in MakeBoss that has the same SkillIDMark, and the IDs are
// those listed in Skill_ID of 21503. The distances 18, 22 and 20 let a test place a member in
// reach of one skill and out of another's.
constexpr const char* kSkills = R"({"monster_skill": [
    {"ID": 3151, "Type": 151, "HP_Pro": 1.0, "Attack": 300, "Attack_Dis": 18, "Attack_Range": 4,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 6},
    {"ID": 3152, "Type": 152, "HP_Pro": 1.0, "Attack": 360, "Attack_Dis": 22, "Attack_Range": 5,
     "Attack_Width": 1, "Duration": 2, "CD_Time": 9},
    {"ID": 3153, "Type": 153, "HP_Pro": 1.0, "Attack": 450, "Attack_Dis": 20, "Attack_Range": 6,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 12}]})";

class MineBoss : public GuardTowerTest<NumberedBossTest> {
 protected:
  MineBoss() : GuardTowerTest(kBossFifteen, kSkills) {}

  // The skill components refer to their inactive mines and to the launch point Fist by name, so a
  // renamed child needs the same change there. Scattered brings its own Attack of 100, where row
  // 3153 has 450.
  BossMonster& MakeBoss(Vec3 at) {
    BossMonster& boss = SpawnBoss(R"({"name": "21503", "tag": "MonsterBoss", "layer": "Monster",
        "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
        "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
        "BossMonster": {"_blood_obj": "Bar"},
        "No15Skill_1": {"SkillIDMark": 151, "LandMineObj": "Thrown", "LaunchPos": "Fist"},
        "No15Skill_2": {"SkillIDMark": 152, "LandMineObj": "Lobbed", "LaunchPos": "Fist"},
        "No15Skill_3": {"SkillIDMark": 153, "LandMine": "Scattered"},
        "children": {"Bar": {}, "Fist": {"position": [0, 2, 1]},
          "Thrown": {"active": false, "Skill1LandMineMove": {},
                     "SphereCollider": {"radius": 0.8, "is_trigger": true}},
          "Lobbed": {"active": false, "Skill2LandMineMove": {"TimeCountParticle": "Tick"},
                     "children": {"Tick": {"active": false}}},
          "Scattered": {"active": false, "Skill3LandMineMove": {
              "skillAttribute": {"Attack": 100, "Attack_Range": 30}}}}})",
                                  21503, at);
    Hold(boss);
    return boss;
  }
};

// The limits differ in kind: the lob needs a distance strictly below its row's, the throw accepts
// exactly its own. At 22 and 21.9 the leap, with 20, is out of reach.
TEST_F(MineBoss, TheThrowReachesItsDistanceTheLobAndLeapOnlyBelowIt) {
  RoleController& role = Member({0, 0, 22});
  BossMonster& boss = MakeBoss({0, 0, 0});
  Skill<No15Skill_1>(boss).IsSkillCD = true;
  StepSeconds(0.25f);
  EXPECT_FALSE(Skill<No15Skill_2>(boss).IsSkillCD) << "22 is not below the lob's 22";
  role.object().SetPosition({0, 0, 21.9f});
  StepSeconds(0.15f);
  EXPECT_TRUE(Skill<No15Skill_2>(boss).IsSkillCD);
  EXPECT_NEAR(Skill<No15Skill_2>(boss).TargetPos.z, 26.9f, 0.01f) << "5 beyond the target";
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);

  // The lob has left the boss in the Skill state, so it is set back to Normal by hand before the
  // next choice. At 18 the leap is in reach too, yet the throw is expected.
  boss.CurrentBossState = BossState::Normal;
  Skill<No15Skill_1>(boss).IsSkillCD = false;
  role.object().SetPosition({0, 0, 18});
  StepSeconds(0.15f);
  EXPECT_TRUE(Skill<No15Skill_1>(boss).IsSkillCD) << "the throw fires at exactly 18";
}

TEST_F(MineBoss, AThrownMineStopsAtTheFirstMemberItTouches) {
  RoleController& near = Member({0, 0, 6});
  RoleController& far = Member({0, 0, 14});
  BossMonster& boss = MakeBoss({0, 0, 0});
  for (No15Skill_1* s : {&Skill<No15Skill_1>(boss)}) s->IsSkillCD = true;
  // With all three skills cooling down, the mine in flight is the one launched by the direct call
  // below.
  Skill<No15Skill_2>(boss).IsSkillCD = Skill<No15Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  // Set after the first frames, since the member at 6 stands nearer to the boss than the intended
  // target at 14.
  boss.PlayerRoleTarget = Ref<Object>(&far.object());
  Skill<No15Skill_1>(boss).OnSkill_1Start();
  StepSeconds(0.6f);
  EXPECT_EQ(near._role_hp, kFull - 300) << "the member in its way takes the mine";
  EXPECT_EQ(far._role_hp, kFull) << "and it bursts there, before reaching the target";
}

TEST_F(MineBoss, LobbedAndScatteredMinesGoOffOnceTwoSecondsAfterLandingEvenAfterTheBoss) {
  RoleController& role = Member({0, 0, 10});
  BossMonster& boss = MakeBoss({0, 0, 0});
  Skill<No15Skill_1>(boss).IsSkillCD = Skill<No15Skill_3>(boss).IsSkillCD = true;
  StepSeconds(0.15f);
  No15Skill_2& lob = Skill<No15Skill_2>(boss);
  ASSERT_TRUE(lob.IsSkillCD);
  // Beside where it lands, within its 5.
  role.object().SetPosition(lob.TargetPos + Vec3(3, 0, 0));
  lob.OnSkil_2Start();
  // The boss dies right after the launch, so landing, ticking and burst must all run without a
  // living boss.
  boss.UpdateHp(-boss.TotleHp);
  StepSeconds(0.9f);
  EXPECT_TRUE(scenes::FindObject("Tick")) << "it lies ticking";
  EXPECT_EQ(role._role_hp, kFull);
  StepSeconds(2);
  EXPECT_EQ(role._role_hp, kFull - 360);
  StepSeconds(2);
  EXPECT_EQ(role._role_hp, kFull - 360) << "once";

  // The leap's mines carry their own attack and deal a third of it.
  Skill<No15Skill_3>(boss).SecondDumage();
  StepSeconds(3.5f);
  // A third of 100 is 33 in whole numbers, and three mines reach the member: 360 + 99 = 459 lost
  // in all.
  EXPECT_EQ(role._role_hp, kFull - 360 - 3 * 33);
}

TEST_F(MineBoss, AStunInTheAirStillLandsTheLeapAndLetsItFightOn) {
  RoleController& role = Member({0, 0, 12});
  BossMonster& boss = MakeBoss({0, 0, 0});
  Skill<No15Skill_1>(boss).IsSkillCD = Skill<No15Skill_2>(boss).IsSkillCD = true;
  StepSeconds(0.15f);
  No15Skill_3& leap = Skill<No15Skill_3>(boss);
  ASSERT_TRUE(leap.IsSetMove);
  // Long enough to leave the ground and too short to land, so the sleep begins in mid-leap.
  StepSeconds(0.2f);
  boss.SleepMonster();
  StepSeconds(1);
  EXPECT_FALSE(leap.IsSetMove) << "the leap comes down though the boss sleeps";
  EXPECT_LT(role._role_hp, kFull) << "and smashes the ground by the target";
  boss.ActivationMonster();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  Skill<No15Skill_1>(boss).IsSkillCD = false;
  StepSeconds(0.15f);
  EXPECT_TRUE(Skill<No15Skill_1>(boss).IsSkillCD) << "it throws again";
}

TEST_F(MineBoss, InTheGuardModeTheMinesAndTheSmashHurtTheTower) {
  // The guard mode is on and the tower stands before the boss is built; the boss must then take
  // the tower as its target.
  DefenseTowerManager& tower = GuardTowerAt({0, 0, 12});
  BossMonster& boss = MakeBoss({0, 0, 0});
  Skill<No15Skill_2>(boss).IsSkillCD = Skill<No15Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  ASSERT_EQ(boss.PlayerRoleTarget.get(), &tower.object());
  // The thrown mine meets the tower on its way.
  Skill<No15Skill_1>(boss).OnSkill_1Start();
  StepSeconds(0.6f);
  const double afterThrow = tower.currHp;
  EXPECT_LT(afterThrow, kTowerHp) << "the thrown mine bursts on the tower";

  No15Skill_3& leap = Skill<No15Skill_3>(boss);
  // The throw now cools down and the leap is free, with the tower at 12 inside its 20. Comparing
  // with afterThrow keeps the mine's harm apart from the smash.
  leap.IsSkillCD = false;
  Skill<No15Skill_1>(boss).IsSkillCD = true;
  boss.CurrentBossState = BossState::Normal;
  StepSeconds(0.15f);
  ASSERT_TRUE(leap.IsSetMove);
  StepSeconds(1);
  EXPECT_FALSE(leap.IsSetMove);
  EXPECT_LT(tower.currHp, afterThrow) << "the smash where it lands reaches the tower";
}

}  // namespace
}  // namespace muster
