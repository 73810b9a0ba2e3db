/*
 * Skills of the newer bosses are tested on a boss at the origin that faces +z, so a member's z
 * tells whether it is ahead or behind. A test names the skill component in the boss JSON, gives it
 * a table row through Init, places members, and then either plays the skill or calls its damage
 * step directly; where a clip would drive the skill, the test feeds the animator driver its
 * events. Effects are read back from the members, from the cooldown in m_NeedTime or from pieces
 * laid beside the boss. Init has to come before a skill is used, since the row supplies its
 * numbers.
 */
#include "battle/bosses/newer/charge_skills.h"
#include "battle/bosses/newer/attack_mode_skills.h"
#include "battle/bosses/newer/fire_skills.h"
#include "battle/bosses/newer/throw_skills.h"
#include "battle/monsters/area_damage.h"
#include "engine/physics/character_controller.h"
#include "newer_boss_fixture.h"

namespace muster {
namespace {

using BossNew::BossAnimatorController;
using BossNew::BossController;
using BossNew::BossState;
using BossNew::MaskBullet;
using BossNew::MoveKillSkill;
using BossNew::OriginAttackSkill;
using BossNew::PullRolesToSelfSkill;
using BossNew::ResetCDSkill;
using BossNew::SprintAttackSkill;
using BossNew::TrailDamageBuff;

/// Rows of the charge and attack-mode kinds: 4015 a pull 12 long and 4 wide, 4016 a sprint with
/// a shove of 0.4 x 5, 4017 a strike ahead (reach 4), 4018 a cooldown reset of 3 s.
class ChargeSkills : public NewerBossTest {
 protected:
  // The extra rows start with a comma because they are appended to others. The second argument is
  // the kind, which returns as m_Id in the boss JSON (914 for the sprint), and the fourth is the
  // attack. Row 4019, with attack 300, serves the killing charge, and 4020 the mask that brands
  // for it.
  ChargeSkills()
      : NewerBossTest(
            "", "," + SkillRow(4015, 916, 1, 0, 0, 12) + "," + SkillRow(4016, 914, 1, 50, 0, 5) +
                    "," + SkillRow(4017, 924, 1, 70, 0, 4) + "," +
                    SkillRow(4018, 925, 1, 0, 0, 5, 3, 20) + "," +
                    SkillRow(4019, 913, 1, 300, 0, 5) + "," + SkillRow(4020, 908, 1, 0, 0, 5)) {}

  template <class Skill>
  Skill& Bind(BossController& boss, int row) {
    // Require fetches the component, so a test names it in the boss JSON first. Init then ties it
    // to its boss and row.
    Skill& skill = boss.Require<Skill>();
    skill.Init(boss, row);
    return skill;
  }

  // The forward direction is set outright, so that boxes, arcs and offsets lie along +z.
  BossController& Facing(Vec3 at, std::string_view extra) {
    BossController& boss = MakeBoss(at, extra);
    boss.object().SetForward({0, 0, 1});
    return boss;
  }
};

TEST_F(ChargeSkills, ThePullStunsTheMembersInItsBoxAndDragsThemToTheBossFeet) {
  BossController& boss = Facing(Vec3(0), R"("PullRolesToSelfSkill": {"m_Id": 916})");
  PullRolesToSelfSkill& pull = Bind<PullRolesToSelfSkill>(boss, 4015);
  // The box runs 12 ahead and 2 to either side. (1, 10) lies in it, (3, 6) is one too far to the
  // side, and (0, -3) is near but behind.
  RoleController& inside = Role({1, 0, 10});
  RoleController& wide = Role({3, 0, 6});
  RoleController& behind = Role({0, 0, -3});
  StepFrames(1);
  pull.PullTargets();
  EXPECT_TRUE(inside._move_role_state);
  EXPECT_LT(glm::distance(inside._move_role_end_point, Vec3(0, 0, 2)), 0.05f) << "two ahead";
  EXPECT_FLOAT_EQ(inside._move_role_all_time, 0.1f);
  EXPECT_TRUE(inside._is_no_attack) << "stunned";
  EXPECT_FALSE(wide._move_role_state) << "outside the 4 wide box";
  EXPECT_FALSE(behind._move_role_state);
}

TEST_F(ChargeSkills, TheSprintShovesTheMembersCloseToItOnlyUpToAWall) {
  BossController& boss = Facing(Vec3(0), R"("SprintAttackSkill": {"m_Id": 914})");
  SprintAttackSkill& sprint = Bind<SprintAttackSkill>(boss, 4016);
  // That is 5.2 a second, so the 0.2 s stepped below are worth about 1.04 of ground.
  EXPECT_FLOAT_EQ(sprint.m_SprintSpeed, 4 * 1.3f) << "run speed times its share";
  RoleController& free = Role({0.5f, 0, 1});
  RoleController& pinned = Role({-0.5f, 0, 1});
  free.object().AddComponent<CharacterController>();
  pinned.object().AddComponent<CharacterController>();
  // The wall spans x from -0.8 to -0.2, and its near face is at z = 1.9 - 0.1 = 1.8. It blocks the
  // pinned member at x -0.5 and leaves the free one at 0.5 its path.
  Build(R"({"name": "Wall", "layer": "Default", "position": [-0.5, 1, 1.9],
      "BoxCollider": {"size": [0.6, 3, 0.2]}})");
  RoleController& far = Role({0, 0, 6});
  Member({0, 0, 20});
  StepFrames(1);
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  // The test takes the clip's part: the skill is played first, then the driver is told its state
  // and the forward move is begun.
  sprint.PlaySkill();
  driver.AnimationResponseState(4);
  driver.StartForwardMove(1);
  StepSeconds(0.2f);
  EXPECT_GT(free.position().z, 1.5f) << "carried along ahead of the boss";
  EXPECT_LT(pinned.position().z, 1.8f) << "stopped by the wall";
  EXPECT_NEAR(far.position().z, 6, 0.01f) << "beyond the shove";
}

TEST_F(ChargeSkills, TheStrikeAheadLandsItsShareOfTheReachInFront) {
  BossController& boss = Facing(Vec3(0), R"("OriginAttackSkill": {"m_Id": 924, "m_HitAngle": 180,
      "m_HitCenterForwardOffset": 1})");
  OriginAttackSkill& strike = Bind<OriginAttackSkill>(boss, 4017);
  // The blow's centre lies at the reach of 4 times the offset of 1, so 4 ahead. The member at 6 is
  // 2 from it and is hit; the one at -1 is 5 from it and out of reach, although it stands right
  // beside the boss.
  RoleController& ahead = Role({0, 0, 6});
  RoleController& underfoot = Role({0, 0, -1});
  StepFrames(1);
  strike.PlaySkill();
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  driver.AnimationResponseState(4);
  driver.SphereHit();
  EXPECT_EQ(ahead.GetHP(), 10000 - 70) << "around the point 4 ahead";
  EXPECT_EQ(underfoot.GetHP(), 10000);
}

TEST_F(ChargeSkills, TheResetHoldsTheFirstSkillReadyForItsDurationAndRefusesASecondCast) {
  BossController& boss = Facing(Vec3(0), R"("OriginAttackSkill": {"m_Id": 924},
      "ResetCDSkill": {"m_Id": 925, "m_SkillState": "Skill_3"})");
  OriginAttackSkill& first = Bind<OriginAttackSkill>(boss, 4017);
  ResetCDSkill& reset = Bind<ResetCDSkill>(boss, 4018);
  // Long enough that 0.1 s of stepping could not finish it, so the 0 read below has to come from
  // the buff.
  first.m_NeedTime = 8;
  reset.PlaySkill();
  EXPECT_FLOAT_EQ(reset.m_NeedTime, 20);
  EXPECT_NE(boss.m_BossState, BossState::Ready) << "no clip of its own";
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(first.m_NeedTime, 0);
  // Its own cooldown is cleared, so the living buff is what refuses the cast. A cast that went
  // through would have set m_NeedTime to 20 again.
  reset.m_NeedTime = 0;
  reset.PlaySkill();
  EXPECT_FLOAT_EQ(reset.m_NeedTime, 0) << "refused while its buff lives";
  first.m_NeedTime = 8;
  StepSeconds(3.1f);
  // 3.2 s have passed since the cast, more than the row's 3. The cooldown is set afresh, and after
  // another 0.2 s about 7.8 should be left; a buff still alive would have made it 0.
  first.m_NeedTime = 8;
  StepSeconds(0.2f);
  EXPECT_GT(first.m_NeedTime, 7) << "the buff has run out";
}

TEST_F(ChargeSkills, TheTrailDropsAPieceEveryFifthOfASecondThatHurtsAndSlows) {
  BossController& boss = Facing(Vec3(0), R"("OriginAttackSkill": {"m_Id": 924})");
  // The trail is started for Skill_1 and takes the radius of its pieces from that skill's row, so
  // the skill is bound first. Row 4017 brings the 4.
  Bind<OriginAttackSkill>(boss, 4017);
  const Ref<Object> piece = Build(R"({"name": "Piece", "TrailDamageCheckCatch": {}})");
  // This piece is the pattern for the ones laid, so it is switched off and takes no part itself.
  piece->SetActive(false);
  TrailDamageBuff& trail = *boss.object().AddComponent<TrailDamageBuff>();
  trail.Init(boss, 1, BossState::Skill_1);
  trail.m_TrailPrefab = piece;
  trail.m_TrailHideTime = 1;
  trail.m_Damage = 30;
  RoleController& member = Role({0, 0, 2});
  StepSeconds(0.1f);
  EXPECT_FALSE(boss.object().parent()->Find("Piece")) << "not before a fifth of a second";
  // 0.1 + 0.15 = 0.25 s, past the first drop at 0.2 and short of a second at 0.4.
  StepSeconds(0.15f);
  const Ref<Object> dropped = boss.object().parent()->Find("Piece");
  ASSERT_TRUE(dropped);
  EXPECT_FLOAT_EQ(dropped->Require<TrailDamageCheckCatch>().m_DamageRadius, 4)
      << "the reach of its skill's row";
  // The member at 2 is inside the radius of 4, and the wait is well within the hide time of 1 s.
  StepSeconds(0.3f);
  EXPECT_EQ(member._continuous_attack, 30) << "it burns";
  EXPECT_FLOAT_EQ(member._continuous_speed_scale, 0.7f) << "and slows";
}

TEST_F(ChargeSkills, WhatTheTrailLaidGoesOutWhenItsBossFalls) {
  BossController& boss = Facing(Vec3(0), R"("BuffAddSkill": {"m_Id": 917})");
  const Ref<Object> piece = Build(R"({"name": "Piece", "TrailDamageCheckCatch": {}})");
  piece->SetActive(false);
  BossNew::BuffAddSkill& skill = boss.Require<BossNew::BuffAddSkill>();
  skill.Init(boss, 4017);
  skill.m_TrailBuffPrefab = piece;
  // Another's burning ground is none of its business.
  const Ref<Object> other = Build(R"({"name": "Other", "TrailDamageCheckCatch": {}})");
  other->Require<TrailDamageCheckCatch>().Init(30, 5, 2, 0, Ref<Object>(other));
  skill.PlaySkill();
  StepSeconds(0.5f);
  const Ref<Object> arena = boss.object().parent();
  const Ref<Object> burning = arena->Find("Piece");
  ASSERT_TRUE(burning && burning->active_in_hierarchy()) << "a piece lies burning";
  boss.UpdateHp(-boss.TotleHp - 1);
  StepFrames(3);
  // Out means either gone or hidden: an empty Ref and an inactive piece both pass.
  EXPECT_FALSE(burning && burning->active_in_hierarchy()) << "the fire went out with its boss";
  EXPECT_TRUE(other->active_self());

  // Brought back, as the escape brings its bosses back, it puts out its fire at its next fall too.
  boss.ResurrectionBoss();
  StepFrames(3);
  skill.PlaySkill();
  StepSeconds(0.5f);
  // The piece is looked up afresh instead of through the first Ref, which may be empty by now.
  // Whatever ties the fire to the boss's fall must work in the second life too, not be used up by
  // the first.
  const Ref<Object> again = arena->Find("Piece");
  ASSERT_TRUE(again && again->active_in_hierarchy()) << "the revived boss lays fire again";
  boss.UpdateHp(-boss.TotleHp - 1);
  StepFrames(3);
  EXPECT_FALSE(again && again->active_in_hierarchy()) << "and it goes out at its second fall";
}

TEST_F(ChargeSkills, TheKillingChargeBeheadsOnlyTheBrandedInItsArc) {
  BossController& boss = Facing(Vec3(0), R"("MaskSkill": {"m_Id": 908},
      "MoveKillSkill": {"m_Id": 913, "m_SkillState": "Skill_2", "m_HitAngle": 60})");
  BossNew::MaskSkill& mask = boss.Require<BossNew::MaskSkill>();
  // The bullet is handed over before mask.Init, and the mask is set up before the charge, because
  // charge.Init is expected to come away with the bullet in its own m_MaskBullet.
  mask.m_MaskBullet = Build(R"({"name": "Mask", "MaskBullet": {}})", Ref<Object>(&boss.object()));
  mask.Init(boss, 4020);
  MoveKillSkill& charge = boss.Require<MoveKillSkill>();
  charge.Init(boss, 4019);
  ASSERT_TRUE(charge.m_MaskBullet) << "the mask of the same boss";
  // (1, 3) and (-1, 3) lie about 18 degrees off straight ahead, inside an arc of 60, and about 3.2
  // away. (0, -3) is just as near but behind.
  RoleController& branded = Member({1, 0, 3});
  RoleController& plain = Member({-1, 0, 3});
  RoleController& brandedBehind = Member({0, 0, -3});
  StepFrames(1);
  // The charge is not played here, so the state named in its m_SkillState is set by hand before
  // the blow is called.
  boss.m_BossState = BossState::Skill_2;
  // Before any brand has landed nobody dies; whoever is in the arc takes the blow.
  charge.AttackOrKillTarget();
  EXPECT_EQ(branded.GetHP(), 10000 - 300);
  EXPECT_EQ(plain.GetHP(), 10000 - 300);
  const auto colliderOf = [](RoleController& role) {
    return role.object().GetComponent<Collider>();
  };
  // m_Checks holds the colliders of the branded. The one behind is listed too, so that brand and
  // arc are tested apart: a kill needs both, and the plain member just takes a second 300.
  charge.m_MaskBullet->m_Checks = {colliderOf(branded), colliderOf(brandedBehind)};
  charge.AttackOrKillTarget();
  EXPECT_TRUE(branded.GetDieState()) << "branded and in the arc";
  EXPECT_EQ(plain.GetHP(), 10000 - 600);
  EXPECT_EQ(brandedBehind.GetHP(), 10000) << "branded but behind the boss";
  // The plain member still stands in the arc, so the boss's death is what spares it a third 300.
  boss.UpdateHp(-boss.TotleHp);
  charge.AttackOrKillTarget();
  EXPECT_EQ(plain.GetHP(), 10000 - 600) << "a dead boss strikes nobody";
}

}  // namespace
}  // namespace muster
