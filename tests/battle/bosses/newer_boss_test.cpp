/*
 * Casts the skills of the newer bosses and checks whom they hit, where they move the boss and what
 * is left after its death. The tests do the work of the animation clips by hand: they set a state
 * or play a skill on the controller, then call the reports and hits of the driver on the Figure
 * child. Skills take their numbers from the table rows in the fixture, so the expected HP, reaches
 * and cooldowns follow from those. Distances and HP are often written directly to land exactly on
 * a limit.
 */
#include <limits>

#include "battle/bosses/newer/boss_projectiles.h"
#include "battle/bosses/newer/bullet_base.h"
#include "battle/bosses/newer/fire_skills.h"
#include "battle/bosses/newer/movement_skills.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "newer_boss_fixture.h"

namespace muster {
namespace {

using BossNew::BossAnimatorController;
using BossNew::BossController;
using BossNew::BossState;

class NewerBosses : public NewerBossTest {
 protected:
  // Row 4014 is in the table but not in the boss's Skill_ID list, so it gets used where a test
  // binds it by hand.
  NewerBosses() : NewerBossTest("", "," + SkillRow(4014, 904, 1, 100000, 0, 5)) {}
};

TEST_F(NewerBosses, BindsTheListedRowsInOrderAndStopsAScaledAttackAtTheTop) {
  BossController& boss =
      MakeBoss(Vec3(0), R"("FireCircleSkill": {"m_Id": 901, "m_SkillState": "Skill_1"},
      "KeepDamageSkill": {"m_Id": 902, "m_SkillState": "Skill_2"},
      "JumpDamageSkill": {"m_Id": 999, "m_SkillState": "Skill_3"})");
  // No frame has been stepped: the skills are already bound when MakeBoss returns. A component's
  // m_Id is matched with a row's Type, so 901 and 902 find rows 4011 and 4012, while 999 finds
  // none.
  ASSERT_EQ(boss.m_BossSkills.size(), 2u);
  EXPECT_EQ(boss.m_BossSkills[0].first, BossState::Skill_1);
  EXPECT_EQ(boss.m_BossSkills[1].first, BossState::Skill_2);
  EXPECT_FALSE(boss.SkillOf(BossState::Skill_3)) << "no listed row is of its kind";
  EXPECT_EQ(boss.DataOf(BossState::Skill_1)->Attack, 100);
  EXPECT_FLOAT_EQ(boss.DataOf(BossState::Skill_2)->HP_Pro, 0.5f);
  EXPECT_TRUE(boss.m_BossAnimatorController) << "the driver beside the figure";

  // A survival scale of 1.5e14 on a large row would pass 64 bits.
  boss._skill_attack_scale = 1.5e14;
  boss.SkillOf(BossState::Skill_1)->Init(boss, 4014);
  // 100000 times 1.5e14 is 1.5e19, above the 64-bit top of about 9.22e18, so the attack stops at
  // that top.
  EXPECT_EQ(boss.DataOf(BossState::Skill_1)->Attack, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(boss.m_BossSkills.size(), 2u) << "binding again keeps one skill a state";
}

TEST_F(NewerBosses, ChoosesASkillByItsShareOfHpAndItsDistance) {
  Member({0, 0, 10});
  // The disabled first skill would need no loss of HP, so it must be kept out by its flag; that
  // leaves the choice to the second.
  BossController& boss =
      MakeBoss(Vec3(0), R"("FireCircleSkill": {"m_Id": 901, "m_SkillEnable": false},
      "KeepDamageSkill": {"m_Id": 902, "m_SkillState": "Skill_2"})");
  boss.object().SetForward({0, 0, 1});
  StepFrames(1);
  ASSERT_TRUE(boss.m_FollowTarget);
  boss.m_DistanceForTarget = 10;
  boss.CurrentHp = 4501;
  EXPECT_FALSE(boss.SkillCheck()) << "above half of its HP";
  boss.CurrentHp = 4500;
  EXPECT_TRUE(boss.SkillCheck());
  EXPECT_EQ(boss.m_BossState, BossState::Ready) << "exactly half, exactly at its distance";
  // The cooldown of 8 seconds from the row starts when the skill is chosen.
  EXPECT_FLOAT_EQ(boss.SkillOf(BossState::Skill_2)->m_NeedTime, 8);
  boss.m_BossState = BossState::Idle;
  boss.m_DistanceForTarget = 10.01f;
  // With the cooldown cleared and the HP still at half, the distance is the one reason left to
  // refuse.
  boss.SkillOf(BossState::Skill_2)->m_NeedTime = 0;
  EXPECT_FALSE(boss.SkillCheck()) << "out of its distance";
}

TEST_F(NewerBosses, TheBasicStrikeCoversAHundredAndTwentyDegreesAhead) {
  BossController& boss = MakeBoss(Vec3(0));
  boss.object().SetForward({0, 0, 1});
  // Places a role 3 units from the boss, inside the Hit_Range of 4, at an angle from straight
  // ahead. The arc reaches 60 degrees to each side, so 59 is hit and 61 is not.
  auto at = [](float degrees) {
    const float r = glm::radians(degrees);
    return Vec3(3 * std::sin(r), 0, 3 * std::cos(r));
  };
  RoleController& ahead = Role(at(0));
  RoleController& wide = Role(at(59));
  RoleController& edge = Role(at(61));
  RoleController& behind = Role(at(180));
  StepFrames(1);
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  driver.SetState(BossState::Attack);
  EXPECT_EQ(boss.m_BossState, BossState::Ready);
  // Stands in for the clip, which first reports the attack's state and then lands the blow.
  driver.AnimationResponseState(3);
  driver.SphereHit();
  EXPECT_EQ(ahead.GetHP(), 10000 - 90);
  EXPECT_EQ(wide.GetHP(), 10000 - 90);
  EXPECT_EQ(edge.GetHP(), 10000);
  EXPECT_EQ(behind.GetHP(), 10000);
}

TEST_F(NewerBosses, ItsRevivalSleepSlowAndDeepenedDamageEachEndOnTime) {
  Member({0, 0, 30});
  BossController& boss = MakeBoss(Vec3(0));
  StepFrames(1);
  // The checks themselves are in this shared helper; this test supplies an activated boss and a
  // distant member.
  ExpectTimedStatesToEnd(boss);
}

TEST_F(NewerBosses, AClipThatOutlivesItsBossNeitherRevivesNorStrikes) {
  MakeSpawner({});
  RoleController& ahead = Role({0, 0, 2});
  BossController& boss = MakeBoss(Vec3(0));
  boss.object().SetForward({0, 0, 1});
  StepFrames(1);
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  driver.SetState(BossState::Attack);
  // Set by hand, as if the boss were killed in the middle of a leap.
  driver.m_IsBMove = true;
  boss.UpdateHp(-100000);
  ASSERT_EQ(boss.m_BossState, BossState::Die);
  EXPECT_FALSE(driver.m_IsBMove) << "a leap ends at death";
  // From here on the driver gets the calls of a clip that is still running. None of them may bring
  // the boss out of Die, and the strike must not harm the role 2 units ahead.
  driver.AnimationResponseState(3);
  EXPECT_EQ(boss.m_BossState, BossState::Die) << "the attack's report comes after the death";
  driver.SphereHit();
  EXPECT_EQ(ahead.GetHP(), 10000);
  driver.AnimationResponseState(-1);
  driver.SetState(BossState::Run, true);
  EXPECT_EQ(boss.m_BossState, BossState::Die);
  EXPECT_FALSE(boss.GetComponent<NavMeshAgent>()->enabled());
}

TEST_F(NewerBosses, AGroundMoveStopsShortOfItsPointAndALeapComesBackDown) {
  BossController& boss = MakeBoss(Vec3(0));
  StepFrames(1);
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  driver.m_MoveSpeed = 10;
  driver.m_TargetPoint = {0, 0, 20};
  driver.StartMove(0);
  StepSeconds(0.5f);
  EXPECT_NEAR(boss.position().z, 0, 1e-3f) << "no move at all";
  // A negative argument divides the speed by its size: 10 / 2 gives 5 units in the one second
  // stepped, while 0 above means no move.
  driver.StartMove(-2);
  StepSeconds(1);
  EXPECT_NEAR(boss.position().z, 5, 0.2f) << "half the move speed";
  // The 15 units left take three seconds at this speed, so five are enough to show that the boss
  // has stopped and not merely slowed.
  StepSeconds(5);
  EXPECT_NEAR(boss.position().z, 20 - 1.6f, 0.2f) << "it waits short of the point";
  driver.EndMove();

  Object& figure = driver.object();
  driver.m_TargetPoint = {0, 0, 40};
  // A positive argument makes a leap: the Figure child is lifted relative to the body until
  // SetBDown starts the descent.
  driver.StartMove(1);
  StepSeconds(0.5f);
  const float top = figure.local_position().y;
  EXPECT_GT(top, 1) << "the model rises until the descent";
  driver.SetBDown();
  StepSeconds(2);
  EXPECT_LT(figure.position().y, top);
  EXPECT_LE(figure.position().y, 0.5f) << "it came down";
  driver.EndMove();
  EXPECT_EQ(figure.local_position(), Vec3(0)) << "back on the body at once";
}

TEST_F(NewerBosses, ARepellingHitPushesAMemberOnlyUpToAWall) {
  BossController& boss = MakeBoss(Vec3(0), R"("FireCircleSkill": {"m_Id": 901, "m_HitAngle": 90})");
  boss.object().SetForward({0, 0, 1});
  // Both roles stand about 2.83 from the boss, inside the row's reach of 5, and 45 degrees to
  // either side of its facing, so the wall is what sets them apart.
  RoleController& open = Role({2, 0, 2});
  RoleController& walled = Role({-2, 0, 2});
  // A wall one unit behind the second member, seen from the hit's centre at the boss.
  Build(R"({"name": "Wall", "layer": "Default", "position": [-2.71, 1.5, 2.71],
      "rotation": [0, -45, 0], "BoxCollider": {"size": [4, 3, 0.02]}})");
  StepFrames(1);
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  // The cast and the clip's report come before the hit, which then takes its 100 from the skill's
  // row and not the 90 of the basic attack.
  boss.SkillOf(BossState::Skill_1)->PlaySkill();
  driver.AnimationResponseState(4);
  driver.m_IsSelfOriginPoint = true;
  const Vec3 openAt = open.position();
  const Vec3 walledAt = walled.position();
  driver.SphereHitAndRepulsion();
  EXPECT_EQ(open.GetHP(), 10000 - 100);
  EXPECT_NEAR(glm::distance(open.position(), openAt), 3, 1e-3f) << "the full push";
  // The wall's middle is about 3.83 from the boss, one unit past the role at 2.83, so the push of
  // 3 ends just before it.
  EXPECT_NEAR(glm::distance(walled.position(), walledAt), 0.95f, 0.05f) << "up to the wall";
}

TEST_F(NewerBosses, ABackJumpFacesAwayFromAWallAheadButLandsWhereItWouldHave) {
  BossController& boss = MakeBoss(Vec3(0), R"("BackJumpShootSkill": {"m_Id": 901,
      "m_JumpSpeed": 12})");
  // The near face of the wall is at 2.9, closer than this 4, so the wall counts as being in the
  // way.
  boss.m_BackDistanc = 4;
  boss.object().SetForward({0, 0, 1});
  Build(R"({"name": "Wall", "layer": "TransparentObj", "position": [0, 1, 3],
      "BoxCollider": {"size": [4, 3, 0.2]}})");
  StepFrames(1);
  // The JSON gives no m_SkillState, and such a skill is found under Skill_1. The cast relies on
  // that skill being the BackJumpShootSkill built above.
  auto& hop = static_cast<BossNew::BackJumpShootSkill&>(*boss.SkillOf(BossState::Skill_1));
  const Vec3 from = boss.position();
  hop.PlaySkill();
  const BossAnimatorController& driver = *boss.m_BossAnimatorController;
  EXPECT_NEAR(boss.object().forward().z, -1, 1e-3f) << "turned about before the wall";
  // The point is taken from the facing before the turn: the boss looked along +z, so the jump goes
  // to -z although it now looks that way.
  EXPECT_NEAR(driver.m_TargetPoint.z, from.z - 50, 1e-3f) << "50 behind its first facing";
  EXPECT_FLOAT_EQ(driver.m_MoveSpeed, 12);
  EXPECT_TRUE(driver.m_SkillAction) << "the clip fires the shot";
}

TEST_F(NewerBosses, AGlidingEffectEndsShortOfItsSkillsReachAtItsOwnHeight) {
  BossController& boss =
      MakeBoss(Vec3(0), R"("FireCircleSkill": {"m_Id": 901, "m_SkillState": "Skill_1"})");
  boss.object().SetForward({1, 0, 0});
  const Ref<Object> glide = Build(R"({"name": "Glide", "position": [0, 1.2, 0.5],
      "SkillEffectMove": {"m_DistanceOffset": 0.5, "m_DelayTime": 0.1},
      "ParticleSystem": {"loop": true, "duration": 1}})",
                                  Ref<Object>(&boss.object()));
  auto& effect = glide->Require<BossNew::SkillEffectMove>();
  Member({30, 0, 0});
  boss.m_DontMoveAndAttack = true;  // it keeps to the state that the test gives it
  StepFrames(1);
  boss.m_BossState = BossState::Skill_1;  // its clip plays; the row's reach is 5
  effect.Play();
  StepSeconds(0.08f);
  EXPECT_NEAR(glide->local_position().z, 0.5f, 1e-3f) << "it waits out its delay";
  StepSeconds(1.5f);
  // The reach of 5 less the offset of 0.5 is 4.5, measured along x because the boss faces that
  // way.
  EXPECT_NEAR(glide->position().x, 4.5f, 0.05f) << "half a unit short of the reach";
  EXPECT_NEAR(glide->position().y, 1.2f, 0.05f);
  boss.m_BossState = BossState::Idle;
  // The first run ended 4.5 ahead. With the boss idle, the effect must be back at its local 0.5
  // and stay there.
  effect.Play();
  StepSeconds(0.5f);
  EXPECT_NEAR(glide->local_position().z, 0.5f, 1e-3f) << "no skill of the state: it stays";
}

TEST_F(NewerBosses, TheFireRingBurnsItsBandAndSparesTheMiddle) {
  BossController& boss =
      MakeBoss(Vec3(0), R"("FireCircleSkill": {"m_Id": 903, "m_SkillState": "Skill_3"})");
  RoleController& middle = Role({1, 0, 0});
  RoleController& band = Role({0, 0, 5});
  RoleController& beyond = Role({-9, 0, 0});
  StepFrames(1);
  auto& ring = static_cast<BossNew::FireCircleSkill&>(*boss.SkillOf(BossState::Skill_3));
  // Called directly, so neither the boss's choice nor a clip takes part. With the inner 2 and the
  // outer 7, the roles at 1, 5 and 9 stand inside, on and beyond the burning band.
  ring.AddFireBuff();
  ASSERT_TRUE(ring.m_Buff);
  EXPECT_FLOAT_EQ(ring.m_Buff->m_NoDamageRange, 2) << "five inside the reach of 7";
  StepSeconds(0.15f);
  EXPECT_EQ(band.GetHP(), 10000) << "the first burn comes after one interval";
  StepSeconds(0.1f);
  EXPECT_EQ(middle.GetHP(), 10000);
  // One burn of the row's 300 by 0.25 seconds, with none at 0.15.
  EXPECT_EQ(band.GetHP(), 10000 - 300);
  EXPECT_EQ(beyond.GetHP(), 10000);
  // This brings the total to 3.45 seconds, past the row's Duration of 3.
  StepSeconds(3.2f);
  EXPECT_FALSE(ring.m_Buff) << "gone after its duration";

  MakeSpawner({});
  // A second ring with its time still to run, so its end within two frames comes from the death
  // and not from the duration.
  ring.AddFireBuff();
  boss.UpdateHp(-100000);
  StepFrames(2);
  EXPECT_FALSE(boss.GetComponent<BossNew::FireCircleBuff>()) << "it goes out with its boss";
}

TEST_F(NewerBosses, TheConeWaitsForItsClipRefusesASecondCastAndEndsWithItsBoss) {
  MakeSpawner({});
  RoleController& ahead = Member({0, 0, 3});
  // About 4.1 from the boss, inside the reach of 5, so the angle is what spares this role.
  RoleController& aside = Role({4, 0, -1});
  BossController& boss = MakeBoss(Vec3(0), R"("KeepDamageSkill": {"m_Id": 901, "m_HitAngle": 60})");
  boss.object().SetForward({0, 0, 1});
  StepFrames(2);
  auto& cone = static_cast<BossNew::KeepDamageSkill&>(*boss.SkillOf(BossState::Skill_1));
  cone.PlaySkill();
  ASSERT_TRUE(cone.m_HasKeepDamageBuff);
  StepSeconds(0.5f);
  EXPECT_EQ(ahead.GetHP(), 10000) << "off until the clip switches it on";
  // Clearing the cooldown leaves the running cone as the one reason to refuse; a cast that went
  // through would set it to 8 again.
  cone.m_NeedTime = 0;
  cone.PlaySkill();
  EXPECT_FLOAT_EQ(cone.m_NeedTime, 0) << "no second cast while the first lasts";
  boss.m_BossAnimatorController->EnableMono();
  StepSeconds(0.5f);
  EXPECT_LT(ahead.GetHP(), 10000);
  EXPECT_EQ(aside.GetHP(), 10000) << "outside the cone";
  boss.UpdateHp(-100000);
  StepFrames(1);
  EXPECT_FALSE(boss.GetComponent<BossNew::KeepDamageBuff>());
}

TEST_F(NewerBosses, TheLeapAimsShortOfItsTargetAndAShadowIsAThird) {
  Member({0, 0, 10});
  BossController& boss = MakeBoss(Vec3(0), R"("JumpDamageSkill": {"m_Id": 901})");
  boss.object().SetForward({0, 0, 1});
  StepFrames(1);
  boss.SkillOf(BossState::Skill_1)->PlaySkill();
  const BossAnimatorController& driver = *boss.m_BossAnimatorController;
  // The target stands at 10, so the leap aims 2.6 short of it and one unit below the ground. The
  // hit is centred on the same point.
  EXPECT_NEAR(driver.m_TargetPoint.z, 7.4f, 1e-4f);
  EXPECT_NEAR(driver.m_TargetPoint.y, -1, 1e-4f);
  EXPECT_EQ(driver.m_AttackOriginPoint, driver.m_TargetPoint);
  EXPECT_FLOAT_EQ(driver.m_MoveSpeed, 20);

  boss.ChangeAttribute(3);
  EXPECT_EQ(boss.TotleHp, 3000);
  EXPECT_EQ(boss.AttackNumber, 30);
  // Dividing 100 by 3 drops the fraction, while 9000 and 90 divide evenly; the skills already
  // bound are scaled along with the boss.
  EXPECT_EQ(boss.DataOf(BossState::Skill_1)->Attack, 33);
}

}  // namespace
}  // namespace muster
