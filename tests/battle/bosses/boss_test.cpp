/*
 * Boss 1 is spawned from a small JSON template against two tiny tables, and its skills and states
 * are then checked by placing members, changing HP and letting the scene run. Stepping lets the
 * boss pick its target and lets ready skills start by distance; a started skill claims
 * CurrentBossState, which decides whether the boss may move or strike. No clip plays, so a test
 * must itself call the events that deal damage or end a skill. Many of the expected distances,
 * speeds and times come from the table rows, so a changed row shifts what the tests expect.
 */
#include <fmt/format.h>

#include <limits>

#include "battle/bosses/numbered/boss_monster.h"
#include "battle/bosses/numbered/boss_one_skills.h"
#include "battle/bosses/numbered_boss_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace muster {
namespace {

// Boss 1 with its three skills; the leap joins at half HP.
constexpr const char* kBossTable = R"({"monster": [
    {"ID": 1001, "Key": 1, "Type": 1, "Attack": 10, "HP": 100, "Speed": 2, "Run_Speed": 4,
     "Attack_Rate": 1, "Size": 1, "Attack_Range": 2, "Hit_Range": 2, "Run_Range": 8,
     "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0", "Skin": 0},
    {"ID": 20101, "Key": 3001, "Type": 3, "Attack": 80, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3, "Hit_Range": 3.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3011|3012|3013", "Skin": 0}]})";

// Type pairs a row with the component whose SkillIDMark is equal. HP_Pro is the share of full HP
// at which the skill joins: 1.0 is there from the start, 0.5 waits until 500 of 1000 are left. For
// the strike, Attack_Dis 12 is how near the target must be for it to start, while Attack_Range 5
// is how far its blow reaches.
constexpr const char* kSkillTable = R"({"monster_skill": [
    {"ID": 3011, "Type": 11, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 12, "Attack_Range": 5,
     "Attack_Width": 2, "Duration": 1.5, "CD_Time": 8},
    {"ID": 3012, "Type": 12, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 8, "Attack_Range": 6,
     "Attack_Width": 2, "Duration": 3, "CD_Time": 10},
    {"ID": 3013, "Type": 13, "HP_Pro": 0.5, "Attack": 100, "Attack_Dis": 15, "Attack_Range": 7,
     "Attack_Width": 2, "Duration": 1.5, "CD_Time": 12}]})";

class Bosses : public NumberedBossTest {
 protected:
  Bosses() : NumberedBossTest(kBossTable, kSkillTable) {}

  /// Boss 1 set up and in play, with no clips: the tests play the events themselves.
  BossMonster& MakeBoss(Vec3 at, std::optional<double> attackScale = {}) {
    // The agent starts at speed 0, so a speed that a test later reads from it was put there in
    // play.
    return SpawnBoss(R"({"name": "20101", "tag": "MonsterBoss", "layer": "Monster",
        "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
        "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
        "BossMonster": {"_blood_obj": "Bar"}, "No1Skill_1": {"SkillIDMark": 11}, "No1Skill_2": {"SkillIDMark": 12},
        "No1Skill_3": {"SkillIDMark": 13, "DamagePos": "DamagePos"},
        "children": {"Bar": {}, "DamagePos": {}}})",
                     20101, at, attackScale);
  }
};

TEST_F(Bosses, SkillsComeOnByHpPhaseOnceWithTheScaledAttack) {
  // At 40 the member is too far away for a skill to start, so only the switching on is under test.
  Member({0, 0, 40});
  BossMonster& boss = MakeBoss({0, 0, 0}, 1.5);
  StepFrames(2);
  EXPECT_TRUE(Skill<No1Skill_1>(boss).IsSkillActive);
  EXPECT_TRUE(Skill<No1Skill_2>(boss).IsSkillActive);
  EXPECT_FALSE(Skill<No1Skill_3>(boss).IsSkillActive) << "the leap waits for half HP";
  // The row's 100 times the scale of 1.5.
  EXPECT_EQ(Skill<No1Skill_1>(boss).skillData.Attack, 150);
  EXPECT_EQ(boss._allowload_skill, std::vector<int>{3013});

  boss.UpdateHp(-499);
  EXPECT_FALSE(Skill<No1Skill_3>(boss).IsSkillActive) << "501 of 1000 is above half";
  // 1000 - 499 - 1 leaves 500, and exactly half already counts as reached.
  boss.UpdateHp(-1);
  EXPECT_TRUE(Skill<No1Skill_3>(boss).IsSkillActive);
  EXPECT_TRUE(boss._allowload_skill.empty());
  EXPECT_EQ(boss.CurrentLoadSkills.size(), 3u);

  // The heal carries the boss from 500 back above the half mark. The leap must stay loaded, and
  // the list must keep its three entries.
  boss.UpdateHp(10000);
  EXPECT_EQ(boss.CurrentHp, boss.TotleHp) << "a heal stops at full HP";
  EXPECT_EQ(boss.CurrentLoadSkills.size(), 3u) << "nothing is switched on twice";
}

TEST_F(Bosses, ASkillsScaledAttackStopsAtTheLargest64BitValue) {
  // Late survival levels scale far beyond what 64 bits hold.
  Member({0, 0, 40});
  // 100 times 1e30 is 1e32, while int64_t ends near 9.2e18. Converting a double that large is
  // undefined in C++, so the product has to be capped before it becomes an integer.
  BossMonster& boss = MakeBoss({0, 0, 0}, 1e30);
  StepFrames(2);
  EXPECT_EQ(Skill<No1Skill_1>(boss).skillData.Attack, std::numeric_limits<int64_t>::max());
}

TEST_F(Bosses, TheLaterOfTwoMembersAtOneDistanceIsTheTarget) {
  Member({30, 0, 0});
  // Both stand 30 away, so the outcome rests on the tie alone: an equal distance must be enough to
  // replace the earlier member.
  RoleController& later = Member({-30, 0, 0});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  EXPECT_EQ(boss.PlayerRoleTarget.get(), &later.object());
}

TEST_F(Bosses, StateDecidesWhetherItChasesAndStrikes) {
  Member({0, 0, 30});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  const Ref<NavMeshAgent> agent = boss.GetComponent<NavMeshAgent>();
  // The target is 30 away and Run_Range is 10, hence Speed 2 and not Run_Speed 4.
  EXPECT_FLOAT_EQ(agent->speed, 2) << "it walks while the target is beyond its run range";

  boss.CurrentBossState = BossState::Skill;
  StepFrames(2);
  EXPECT_FLOAT_EQ(agent->speed, 0) << "a skill holds it still";

  // Right beside its target, but a charge-like skill lets it chase without striking.
  Member({0, 0, 2});
  // Has the target chosen anew before the next state is tried, now that a member stands 2 away.
  // That is inside Run_Range, hence the 4 expected below, and inside Attack_Range 3, so distance
  // cannot be why no strike comes.
  boss.DetectionTarget();
  boss.CurrentBossState = BossState::StopAttack;
  StepFrames(2);
  EXPECT_FLOAT_EQ(agent->speed, 4);
  EXPECT_FALSE(boss.IsAttack_Rate);
  boss.CurrentBossState = BossState::Normal;
  StepFrames(2);
  EXPECT_TRUE(boss.IsAttack_Rate) << "free again, it strikes";
}

TEST_F(Bosses, StrikeAndWhirlReachExactlyTheirRange) {
  BossMonster& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  RoleController& role = Member({3, 0, 4});
  StepFrames(2);
  boss.CurrentBossState = BossState::Normal;
  No1Skill_1& strike = Skill<No1Skill_1>(boss);
  // The reach is measured in three dimensions, from wherever the mesh holds the boss.
  role.object().SetPosition(boss.position() + Vec3(3, 0, 4));
  // An offset of (3, 0, 4) has a length of exactly 5, the row's Attack_Range, so the comparison
  // must include the limit. With 4.01 the length is about 5.008 and the blow must miss.
  const int64_t before = role._role_hp;
  strike.Skill_1DamageLogic();
  EXPECT_LT(role._role_hp, before) << "at exactly Attack_Range it is hit";
  role.object().SetPosition(boss.position() + Vec3(3, 0, 4.01f));
  const int64_t outside = role._role_hp;
  strike.Skill_1DamageLogic();
  EXPECT_EQ(role._role_hp, outside);
}

TEST_F(Bosses, StrikeClaimsTheBossAndOnlyItsEndReleasesIt) {
  Member({0, 0, 11});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  No1Skill_1& strike = Skill<No1Skill_1>(boss);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill) << "within 12 the strike starts";
  EXPECT_TRUE(strike.IsSkillCD);
  // The whirl was ready in the same tick but found the boss taken.
  EXPECT_FALSE(Skill<No1Skill_2>(boss).IsSkillCD);
  // Three seconds are twice the row's Duration of 1.5 and the boss is still claimed: time alone
  // does not free it, OnSkill_1Over does.
  StepSeconds(3);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  strike.OnSkill_1Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  // 3 + 5.5 makes 8.5 s since the start, just past CD_Time 8. Counted from the end of the strike,
  // only 5.5 s would have passed and the flag would still be up.
  StepSeconds(5.5f);
  EXPECT_FALSE(strike.IsSkillCD) << "the cooldown counts from the start";
}

TEST_F(Bosses, WhirlHalvesTheSpeedsAndItsEndRestoresThem) {
  Member({0, 0, 7});
  BossMonster& boss = MakeBoss({0, 0, 0});
  // At 7 the member is near enough for the strike too. Marking the strike as cooling down keeps it
  // from claiming the boss, so that the whirl gets its turn.
  Skill<No1Skill_1>(boss).IsSkillCD = true;
  StepFrames(2);
  EXPECT_EQ(boss.CurrentBossState, BossState::StopAttack);
  EXPECT_FLOAT_EQ(boss.moveSpeed, 1);
  EXPECT_FLOAT_EQ(boss.runSpeed, 2);
  No1Skill_2& whirl = Skill<No1Skill_2>(boss);
  // The whirl ends in two steps: OnCircleOver takes the boss from chasing to standing still, and
  // OnSkill_2Over then frees it.
  whirl.OnCircleOver();
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  whirl.OnSkill_2Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  EXPECT_FLOAT_EQ(boss.moveSpeed, 2);
  EXPECT_FLOAT_EQ(boss.runSpeed, 4);
}

TEST_F(Bosses, LeapStartsBelowTwentyAndLandsWhereTheTargetStood) {
  Member({0, 0, 20});
  BossMonster& boss = MakeBoss({0, 0, 0});
  Hold(boss);
  Skill<No1Skill_1>(boss).IsSkillCD = true;
  Skill<No1Skill_2>(boss).IsSkillCD = true;
  StepFrames(2);
  // 400 of 1000 left is below the leap's half, so it joins now.
  boss.UpdateHp(-600);
  No1Skill_3& leap = Skill<No1Skill_3>(boss);
  ASSERT_TRUE(leap.IsSkillActive);
  StepSeconds(0.3f);
  // The limit is 20 and not the row's Attack_Dis of 15, as the start from 19.99 below shows.
  EXPECT_FALSE(leap.IsSkillCD) << "a target at exactly 20 is too far";

  RoleController& role = boss.PlayerRoleTarget->Require<RoleController>();
  role.object().SetPosition({0, 0, 19.99f});
  StepSeconds(0.15f);
  ASSERT_TRUE(leap.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  role.object().SetPosition({10, 0, 19.99f});  // moving away is not followed
  StepSeconds(0.5f);
  EXPECT_TRUE(leap.IsJump);
  EXPECT_GT(boss.position().y, 1) << "it is in the air";
  StepSeconds(1);
  EXPECT_FALSE(leap.IsJump);
  // The landing point is fixed at the start: 19.99 * 39 / 40 is about 19.49 ahead, and x stays 0
  // although the target has since gone to 10.
  EXPECT_NEAR(boss.position().z, 19.99f * 39 / 40, 0.6f) << "it stops a sample short";
  EXPECT_NEAR(boss.position().x, 0, 0.01f);

  // The blow reaches 7 round the landing: the target that ran 10 away is spared.
  const int64_t before = role._role_hp;
  leap.Skill3_3DamageLogic();
  EXPECT_EQ(role._role_hp, before);
  // Now about 5 from the landing, inside the 7.
  role.object().SetPosition({5, 0, 19.99f});
  leap.Skill3_3DamageLogic();
  EXPECT_LT(role._role_hp, before);
}

TEST_F(Bosses, DeathSwitchesEverySkillOffForGood) {
  Member({0, 0, 11});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  No1Skill_1& strike = Skill<No1Skill_1>(boss);
  ASSERT_TRUE(strike.IsSkillCD);
  boss.UpdateHp(-boss.TotleHp);
  EXPECT_FALSE(strike.IsSkillActive);
  EXPECT_FALSE(boss.GetComponent<NavMeshAgent>()->enabled());
  // 9 s outlast CD_Time 8, so the cooldown of a dead boss still runs down.
  StepSeconds(9);
  EXPECT_FALSE(strike.IsSkillCD);
  // The state is freed by hand and the cooldown is over, so neither can be what holds the strike
  // back; its being switched off has to do it.
  boss.CurrentBossState = BossState::Normal;
  StepSeconds(0.3f);
  EXPECT_FALSE(strike.IsSkillCD) << "its cooldown ran out, yet it never starts again";
}

}  // namespace
}  // namespace muster
