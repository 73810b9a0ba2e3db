/*
 * Fires the boss's ranged skills by hand, then steps frames or seconds and reads HP, poses and
 * pooled objects. A drain enters m_Drains when its orb is fired, and its beam comes later through
 * StartSuck, which the tests call in the orb's place. The spray leaves a damaging cone behind, and
 * the single shot shows how a projectile is sized or refused. MakeDrain and MakeShooter set boss_,
 * so they must run before the helpers that read it.
 */
#include "battle/bosses/newer/ranged_skills.h"
#include "battle/bosses/newer/boss_projectiles.h"
#include "battle/bosses/newer/fire_skills.h"
#include "battle/monsters/skill_effect_base.h"
#include "core/effects/effect_helpers.h"
#include "engine/render/effects/particle_system.h"
#include "newer_boss_fixture.h"

namespace muster {
namespace {

using BossNew::BossAnimatorController;
using BossNew::BossController;
using BossNew::BossState;
using BossNew::ShootSkill;
using BossNew::SuckBloodBullet;
using BossNew::SuckBloodSkill;

/// A boss whose first skill drains: rows 4011 (kind 919: 40 a tick, reach 12) and its orb and beam.
class DrainSkill : public NewerBossTest {
 protected:
  DrainSkill() : NewerBossTest("", "," + SkillRow(4015, 919, 1, 40, 0, 12)) {}

  void SetUp() override {
    orb_ = Build(R"({"name": "Orb", "SuckBloodBullet": {"m_Speed": 10}})");
    orb_->SetActive(false);
    beam_ = Build(R"({"name": "Beam", "FXLine": {}})");
    beam_->SetActive(false);
  }

  /// The drain bound in the place of row 4011, facing +z, with six units of width.
  SuckBloodSkill& MakeDrain(Vec3 at, int most) {
    BossController& boss = MakeBoss(at, R"("SuckBloodSkill": {"m_Id": 919, "m_MaxCount": 2})");
    boss.object().SetForward({0, 0, 1});
    Object::Create("Shoot", Ref<Object>(&boss.object()))->SetLocalPosition({0, 2, 0});
    SuckBloodSkill& skill = boss.Require<SuckBloodSkill>();
    skill.m_ShootPosition = boss.object().Find("Shoot");
    skill.Init(boss, 4015);
    skill.m_MaxCount = most;
    skill.m_BulletPrefab = orb_;
    skill.m_SuckBloodEffect = beam_;
    boss_ = &boss;
    return skill;
  }

  // The tests call it after Shoot. The fixed HP of 5000 is the figure that the healing check
  // compares with.
  void InDrainState() {
    boss_->m_BossState = BossState::Skill_1;
    boss_->CurrentHp = 5000;
  }

  Ref<Object> orb_;
  Ref<Object> beam_;
  BossController* boss_ = nullptr;
};

// Both members stand within the reach of 12, so one Shoot enters two drains before an orb lands.
// StartSuck must look the drain up by member: taking the next one in line would give the far
// member's beam to the near one.
TEST_F(DrainSkill, EachBeamGoesToItsOwnMemberWhateverTheOrderTheOrbsArriveIn) {
  RoleController& near = Member({0, 0, 4});
  RoleController& far = Member({0, 0, 9});
  SuckBloodSkill& skill = MakeDrain(Vec3(0), 2);
  StepFrames(1);
  skill.Shoot();
  ASSERT_EQ(skill.m_Drains.size(), 2u);
  InDrainState();
  // The far member's orb reports first.
  skill.StartSuck(Ref<Object>(&far.object()));
  const auto beamOf = [&](const RoleController& member) -> Ref<Object> {
    for (const SuckBloodSkill::Drain& drain : skill.m_Drains)
      if (drain.member.get() == &member) return drain.beam;
    return {};
  };
  ASSERT_TRUE(beamOf(far));
  EXPECT_FALSE(beamOf(near)) << "its orb is still on its way";
  EXPECT_EQ(beamOf(far)->Require<FXLine>().targetObj->parent().get(), &far.object());
  skill.StartSuck(Ref<Object>(&near.object()));
  EXPECT_EQ(beamOf(near)->Require<FXLine>().targetObj->parent().get(), &near.object());

  // Ticks drain each member and hand the HP to the boss.
  const int64_t before = near.GetHP();
  StepSeconds(1);
  EXPECT_LT(near.GetHP(), before);
  EXPECT_GT(boss_->CurrentHp, 5000) << "the drained HP comes back to the boss";
}

TEST_F(DrainSkill, ALostOrbOrAGoneMemberEndsItsDrain) {
  RoleController& member = Member({0, 0, 5});
  // The captain is a second member 30 behind the boss and out of reach, so the member destroyed
  // below does not lead the squad.
  Squad()._captain = Member({0, 0, -30}).object().GetComponent<Soldier>();
  SuckBloodSkill& skill = MakeDrain(Vec3(0), 1);
  StepFrames(1);
  skill.Shoot();
  ASSERT_EQ(skill.m_Drains.size(), 1u);
  InDrainState();
  // The member vanishes before its orb arrives: the orb flies to nowhere and never reports.
  Destroy(Ref<Object>(&member.object()));
  StepFrames(3);
  EXPECT_TRUE(skill.m_Drains.empty()) << "no drain waits for ever on a lost orb";

  // A member that walks off beyond 15 loses its beam at once.
  RoleController& other = Member({0, 0, 5});
  boss_->object().SetForward({0, 0, 1});
  skill.Shoot();
  skill.StartSuck(Ref<Object>(&other.object()));
  ASSERT_TRUE(skill.m_Drains.at(0).beam);
  // The handle is copied first, because the entry that holds it is gone after the next frame.
  const Ref<Object> beam = skill.m_Drains.at(0).beam;
  other.object().SetPosition({0, 0, 16});
  StepFrames(1);
  EXPECT_TRUE(skill.m_Drains.empty());
  EXPECT_FALSE(beam->active_self()) << "the beam goes back to its pool";
}

// Clearing up takes as many frames as there are drains: the first entry goes on the first frame
// after death, the second on the next.
TEST_F(DrainSkill, ADyingBossLetsGoOfOneDrainAFrame) {
  RoleController& a = Member({-1, 0, 5});
  RoleController& b = Member({1, 0, 5});
  SuckBloodSkill& skill = MakeDrain(Vec3(0), 2);
  StepFrames(1);
  skill.Shoot();
  InDrainState();
  skill.StartSuck(Ref<Object>(&a.object()));
  skill.StartSuck(Ref<Object>(&b.object()));
  ASSERT_EQ(skill.m_Drains.size(), 2u);
  const Ref<Object> first = skill.m_Drains[0].beam;
  const Ref<Object> second = skill.m_Drains[1].beam;
  boss_->UpdateHp(-boss_->TotleHp);
  ASSERT_EQ(boss_->m_BossState, BossState::Die);
  StepFrames(1);
  EXPECT_EQ(skill.m_Drains.size(), 1u);
  EXPECT_FALSE(first->active_self());
  StepFrames(1);
  EXPECT_TRUE(skill.m_Drains.empty());
  EXPECT_FALSE(second->active_self()) << "no beam is left behind";
}

// The lone member is 20 to the side, so no drain is entered, yet an orb still flies.
TEST_F(DrainSkill, AnOrbWithNobodyAheadFliesTenOnAndGoes) {
  Member({20, 0, 0});
  SuckBloodSkill& skill = MakeDrain(Vec3(0), 1);
  StepFrames(1);
  skill.Shoot();
  EXPECT_TRUE(skill.m_Drains.empty());
  Ref<Object> flying;
  for (const Ref<Object>& child : boss_->object().parent()->children())
    if (child->GetComponent<SuckBloodBullet>() && child->active_in_hierarchy()) flying = child;
  ASSERT_TRUE(flying);
  // At speed 10 the ten units take 1 s; the other half second leaves time for the orb to be
  // switched off where it stopped.
  StepSeconds(1.5f);
  EXPECT_FALSE(flying->active_self());
  EXPECT_NEAR(flying->position().z, 10, 1.0f);
}

/// Row 4016: a spray of 30 a hit, 9 long, 70 degrees wide, for 2.4 s.
class VenomSpray : public NewerBossTest {
 protected:
  VenomSpray() : NewerBossTest("", "," + SkillRow(4016, 918, 1, 30, 0, 9, 2.4f, 9)) {}
};

// The member aside is about 6.1 away, inside the length of 9, but about 80 degrees off the facing,
// so the angle alone spares it. The member ahead is 5 away on the axis.
TEST_F(VenomSpray, ItStaysWhereItBeganHurtsInItsConeAndEndsWithItsBoss) {
  RoleController& ahead = Member({0, 0, 5});
  RoleController& aside = Member({6, 0, 1});
  BossController& boss = MakeBoss(Vec3(0), R"("SpitVenomSkill": {"m_Id": 918, "m_HitAngle": 70})");
  boss.object().SetForward({0, 0, 1});
  // The particles loop and do not play on enable, so the skill has to start them, and is_playing()
  // cannot turn false just because 0.5 s ran out.
  const Ref<Object> spray = Build(R"({"name": "Spray", "SkillEffectBase": {},
      "ParticleSystem": {"loop": true, "duration": 0.5, "play_on_enable": false}})",
                                  Ref<Object>(&boss.object()));
  BossNew::SpitVenomSkill& skill = boss.Require<BossNew::SpitVenomSkill>();
  skill.Init(boss, 4016);
  skill.m_BuffEffect = spray->GetComponent<SkillEffectBase>();
  StepFrames(1);
  boss.object().SetForward({0, 0, 1});
  skill.PlaySkill();
  ASSERT_TRUE(skill.m_HasKeepDamageBuff);
  EXPECT_NE(spray->parent().get(), &boss.object()) << "left where the spray began";
  skill.PlaySkill();
  EXPECT_EQ(boss.object().GetComponents<BossNew::KeepDamageBuff>().size(), 1u)
      << "one spray at a time";
  BossAnimatorController& driver = *boss.m_BossAnimatorController;
  driver.AnimationResponseState(4);
  driver.EnableMono();
  StepSeconds(1);
  EXPECT_LT(ahead.GetHP(), 10000);
  EXPECT_EQ(aside.GetHP(), 10000) << "outside its cone";
  EXPECT_EQ(boss.forward(), Vec3(0, 0, 1)) << "it neither turns nor walks";
  EXPECT_TRUE(spray->Require<ParticleSystem>().is_playing());
  // The boss falls mid-spray: the spray stops and nothing of it stays.
  boss.UpdateHp(-boss.TotleHp);
  StepFrames(2);
  EXPECT_FALSE(boss.GetComponent<BossNew::KeepDamageBuff>());
  EXPECT_FALSE(spray->Require<ParticleSystem>().is_playing());
  // Read once the spray has ended. The further second still falls within the row's 2.4 s, so a
  // spray that outlived its boss would show here as lost HP.
  const int64_t after = ahead.GetHP();
  StepSeconds(1);
  EXPECT_EQ(ahead.GetHP(), after);
}

/// A boss whose first skill fires one projectile: row 4015 (kind 919: 40 a hit, reach 12).
class OneShot : public DrainSkill {
 protected:
  // The name in shot must begin with Shot, because LiveShots counts by that prefix. A second call
  // in one test moves boss_ and prefab_ to the new pair.
  ShootSkill& MakeShooter(std::string_view shot, ShootSkill::ControlType sizes) {
    prefab_ = Build(shot);
    prefab_->SetActive(false);
    BossController& boss = MakeBoss(Vec3(0), R"("ShootSkill": {"m_Id": 919})");
    ShootSkill& skill = boss.Require<ShootSkill>();
    skill.Init(boss, 4015);
    skill.m_BulletPrefab = prefab_;
    skill.m_ControlWidthAtTable = sizes;
    boss_ = &boss;
    return skill;
  }

  /// The copies of the projectile in the arena that are switched on.
  int LiveShots() const {
    int live = 0;
    for (const Ref<Object>& one : boss_->object().parent()->children())
      live += one->name().starts_with("Shot") && one->active_self();
    return live;
  }

  Ref<Object> prefab_;
};

// In this size mode the row's Attack_Width becomes the shell's m_BoomRange. For a BulletBase,
// Shoot throws instead, and the copy must not stay live in the arena.
TEST_F(OneShot, ABlastWidthSetsTheShellsRangeAndAPlainBulletIsRefusedWithoutALeftover) {
  Member({0, 0, 6});
  ShootSkill& shell = MakeShooter(R"({"name": "Shot", "BoomBullet": {"m_Speed": 0}})",
                                  ShootSkill::ControlType::子弹爆炸范围);
  StepFrames(1);
  shell.Shoot();
  ASSERT_EQ(LiveShots(), 1);
  EXPECT_FLOAT_EQ(
      boss_->object().parent()->children().back()->GetComponent<BossNew::BoomBullet>()->m_BoomRange,
      shell.Data().Attack_Width);

  ShootSkill& plain = MakeShooter(R"({"name": "ShotPlain", "BulletBase": {"m_Speed": 0}})",
                                  ShootSkill::ControlType::子弹爆炸范围);
  // The first shell may still be live, so the later count is compared with this one and not with
  // zero.
  const int before = LiveShots();
  EXPECT_THROW(plain.Shoot(), Error);
  EXPECT_EQ(LiveShots(), before) << "the refused shot went back to the pool";
}

// Unlike the plain bullet above, an orb without a SuckBloodBullet does not make Shoot throw: the
// skill passes over it and enters no drain. Its name starts with Shot so that LiveShots would
// count a leftover.
TEST_F(OneShot, AnOrbThatCannotBeSetUpIsSkippedAndLeavesNothingBehind) {
  Member({0, 0, 4});
  SuckBloodSkill& drain = MakeDrain(Vec3(0), 1);
  drain.m_BulletPrefab = prefab_ = Build(R"({"name": "ShotOrb"})");
  prefab_->SetActive(false);
  StepFrames(1);
  drain.Shoot();
  EXPECT_TRUE(drain.m_Drains.empty());
  EXPECT_EQ(LiveShots(), 0);
}

}  // namespace
}  // namespace muster
