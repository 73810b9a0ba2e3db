/*
 * Checks the skills of four numbered bosses against a flat arena with the test's own monster and
 * skill tables. A test places members, lets one skill of a boss choose its moment by distance,
 * cooldown and line of sight, and then calls the clip events by hand, since the bosses have no
 * clips. It reads the boss's state, the projectiles in the scene and the HP lost. The later tests
 * interrupt skills with slows, knock-backs and stuns, and the last two add the guard mode's tower.
 */
#include <cmath>

#include "battle/bosses/guard_tower_fixture.h"
#include "battle/bosses/numbered/boss_monster.h"
#include "battle/bosses/numbered/boss_seven_skills.h"
#include "battle/bosses/numbered/boss_three_skills.h"
#include "battle/bosses/numbered/boss_twenty_four_skills.h"
#include "battle/bosses/numbered/boss_two_skills.h"
#include "battle/bosses/numbered_boss_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

// Bosses 2, 3, 7 and 24 with every skill on from the start; tests hold the others back by
// their cooldown. Reaches: boss 2's slash 12 (and a 12-degree cone), the lobs 4, the charge 6,
// the sprint's blow 7, the tornado 3.5, boss 24's smashes 6 and shells 3.5.
constexpr const char* kBossTable = R"({"monster": [
    {"ID": 20201, "Key": 3011, "Type": 3, "Attack": 80, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3, "Hit_Range": 3.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3021|3022|3023", "Skin": 0},
    {"ID": 20301, "Key": 3021, "Type": 3, "Attack": 80, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3, "Hit_Range": 3.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3031|3032|3033", "Skin": 0},
    {"ID": 20701, "Key": 3061, "Type": 3, "Attack": 80, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3, "Hit_Range": 3.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3071|3072|3074", "Skin": 0},
    {"ID": 22401, "Key": 3231, "Type": 3, "Attack": 80, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3, "Hit_Range": 3.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3241|3242|3243", "Skin": 0}]})";

// A boss's Skill_ID lists these IDs, and a skill component finds its row by Type, which equals its
// SkillIDMark: row 3074 has Type 73 and serves the No7Skill_3 marked 73. Attack_Dis is how near
// the target must be for most skills to start, Attack_Range how far the blow reaches.
constexpr const char* kSkillTable = R"({"monster_skill": [
    {"ID": 3021, "Type": 21, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 15, "Attack_Range": 12, "Attack_Width": 2, "Duration": 1, "CD_Time": 8},
    {"ID": 3022, "Type": 22, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 20, "Attack_Range": 12, "Attack_Width": 2, "Duration": 1, "CD_Time": 6},
    {"ID": 3023, "Type": 23, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 22, "Attack_Range": 12, "Attack_Width": 2, "Duration": 1, "CD_Time": 9},
    {"ID": 3031, "Type": 31, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 18, "Attack_Range": 4, "Attack_Width": 2, "Duration": 1, "CD_Time": 7},
    {"ID": 3032, "Type": 32, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 15, "Attack_Range": 6, "Attack_Width": 2, "Duration": 3, "CD_Time": 12},
    {"ID": 3033, "Type": 33, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 24, "Attack_Range": 5, "Attack_Width": 2, "Duration": 1, "CD_Time": 9},
    {"ID": 3071, "Type": 71, "HP_Pro": 1.0, "Attack": 0, "Attack_Dis": 20, "Attack_Range": 4, "Attack_Width": 2, "Duration": 8, "CD_Time": 15},
    {"ID": 3072, "Type": 72, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 7, "Attack_Range": 30, "Attack_Width": 2, "Duration": 1, "CD_Time": 10},
    {"ID": 3074, "Type": 73, "HP_Pro": 1.0, "Attack": 10, "Attack_Dis": 20, "Attack_Range": 3.5, "Attack_Width": 2, "Duration": 8, "CD_Time": 14},
    {"ID": 3241, "Type": 241, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 20, "Attack_Range": 6, "Attack_Width": 2, "Duration": 1, "CD_Time": 10},
    {"ID": 3242, "Type": 242, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 26, "Attack_Range": 3.5, "Attack_Width": 2, "Duration": 1, "CD_Time": 9},
    {"ID": 3243, "Type": 243, "HP_Pro": 1.0, "Attack": 100, "Attack_Dis": 16, "Attack_Range": 6, "Attack_Width": 2, "Duration": 1, "CD_Time": 8}]})";

// This is a fragment of an object and ends in a comma, so that a skill list can follow it
// directly. The skill lists end without one, because MakeBoss adds it.
constexpr const char* kBossBody = R"("tag": "MonsterBoss", "layer": "Monster",
    "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
    "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
    "BossMonster": {"_blood_obj": "Bar"},)";

class NumberedBosses : public GuardTowerTest<NumberedBossTest> {
 protected:
  // These prefabs have to be registered before a boss is built, since the skill lists refer to
  // them by path.
  NumberedBosses() : GuardTowerTest(kBossTable, kSkillTable) {
    AddResource("Prefab/Test/Knife.template", R"({"name": "Knife",
        "FlyKnifeLogic": {}, "SphereCollider": {"radius": 0.5, "is_trigger": true}})");
    AddResource("Prefab/Test/Cleaver.template", R"({"name": "Cleaver",
        "Skill3Weapon": {}, "SphereCollider": {"radius": 0.5, "is_trigger": true}})");
    AddResource("Prefab/Test/Tornado.template", R"({"name": "Tornado",
        "NavMeshAgent": {"speed": 20, "acceleration": 60}, "Skill3WeaponLogic": {}})");
    AddResource("Prefab/Test/Shell.template", R"({"name": "Shell",
        "Skill1BulletMove": {}, "SphereCollider": {"radius": 0.5, "is_trigger": true}})");
  }

  /// A boss of the table set up and in play, with no clips: the tests play the events themselves.
  BossMonster& MakeBoss(int id, std::string_view skills, Vec3 at) {
    // The id serves twice, as the object's name and as the table row to read. The Bar child is
    // what _blood_obj names, and Launch, 1.5 up and 1 ahead, is the muzzle of the throwing skills.
    return SpawnBoss(fmt::format(R"({{"name": "{}", {} {},
        "children": {{"Bar": {{}}, "Launch": {{"position": [0, 1.5, 1]}}}}}})",
                                 id, kBossBody, skills),
                     id, at);
  }

  /// A wall of the obstacle layer, standing from x0 to x1 across z.
  static void Wall(float z, float x0 = -40, float x1 = 40) {
    // The box is 1 by 10 by 1 and is stretched along x only. Centred at a height of 5 it stands on
    // the ground, and by default it is 80 wide; Wall(33) fills z 32.5 to 33.5.
    Ref<Object> wall = Build(R"({"name": "Wall", "layer": "Obstacle",
        "BoxCollider": {"size": [1, 10, 1]}})");
    wall->SetPosition({(x0 + x1) / 2, 5, z});
    wall->SetLocalScale(Vec3(x1 - x0, 1, 1));
  }

  // Damage taken since the member was placed, over all hits: at 99900 HP of 100000 it is 100.
  static int64_t Lost(const RoleController& role) { return kFull - role._role_hp; }

  /// The guard mode, with the tower 14 ahead of the boss.
  DefenseTowerManager& GuardMode() { return GuardTowerAt({0, 0, 14}); }
};

// The launch names refer to the child that MakeBoss adds, and the prefab paths to the resources
// registered in the constructor.
constexpr const char* kBrideSkills = R"("No2Skill_1": {"SkillIDMark": 21},
    "No2Skill_2": {"SkillIDMark": 22, "WeawponLaunch": "Launch", "WeawponPrefab": "template:Prefab/Test/Knife"},
    "No2Skill_3": {"SkillIDMark": 23, "WeawponLaunch": "Launch", "WeawponPrefab": "template:Prefab/Test/Knife"})";
constexpr const char* kButcherSkills =
    R"("No3Skill_1": {"SkillIDMark": 31, "WeawponLaunch": "Launch", "WeawponPrefab": "template:Prefab/Test/Cleaver"},
    "No3Skill_2": {"SkillIDMark": 32},
    "No3Skill_3": {"SkillIDMark": 33, "WeawponLaunch": "Launch", "WeawponPrefab": "template:Prefab/Test/Cleaver"})";
constexpr const char* kWerewolfSkills = R"("No7Skill_1": {"SkillIDMark": 71},
    "No7Skill_2": {"SkillIDMark": 72},
    "No7Skill_3": {"SkillIDMark": 73, "TornadoParticle": "template:Prefab/Test/Tornado"})";
constexpr const char* kMortarSkills = R"("No24Skill_1": {"SkillIDMark": 241},
    "No24Skill_2": {"SkillIDMark": 242, "ShootPos": "Launch", "Bullet": "template:Prefab/Test/Shell"},
    "No24Skill_3": {"SkillIDMark": 243})";

// Boss 2.

TEST_F(NumberedBosses, TheBrideComesBackBesideHerTargetAndCutsOnlyInHerCone) {
  // At 12 the target is inside the slash's starting distance of 15. Hold then keeps the boss from
  // walking, so the distance cannot change before the skill is looked at.
  RoleController& target = Member({0, 0, 12});
  BossMonster& boss = MakeBoss(20201, kBrideSkills, {0, 0, 0});
  Hold(boss);
  // This has to come before the first frame, in which any skill off its cooldown could start. The
  // same flag tells the tests that a skill has started, because starting sets it.
  Skill<No2Skill_2>(boss).IsSkillCD = Skill<No2Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No2Skill_1& slash = Skill<No2Skill_1>(boss);
  ASSERT_TRUE(slash.IsSkillCD) << "within 15 she vanishes at once";
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  EXPECT_TRUE(boss.object().HasTag("Untagged")) << "the squad cannot aim at her meanwhile";
  EXPECT_FALSE(boss._blood_obj->active_self());

  StepSeconds(1.02f);
  EXPECT_TRUE(boss.object().HasTag("MonsterBoss"));
  EXPECT_TRUE(boss._blood_obj->active_self());
  // She reappears in a ring of 2 to 7 round the target, measured on the ground. The height is
  // dropped because the point is chosen above the target, and 0.3 allows for the settling
  // afterwards.
  Vec3 gap = boss.position() - target.position();
  gap.y = 0;
  EXPECT_GE(Length(gap), 2 - 0.3f);
  EXPECT_LE(Length(gap), 7 + 0.3f);

  // She faces the target: it is in the cone, a member off to her side is not.
  const Vec3 side = boss.position() + boss.object().right() * 3.0f;
  // Three to her right is well within the slash's reach of 12 but 90 degrees off her heading, so
  // only the cone can spare this member.
  RoleController& beside = Member(side);
  StepFrames(1);
  // The clip's hit event and, further down, its end event are called by hand. Without the end
  // event she would stay in the Skill state.
  slash.Skill_1DamageLogic();
  EXPECT_EQ(Lost(target), 100);
  EXPECT_EQ(Lost(beside), 0);
  slash.OnSkill_1Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
}

TEST_F(NumberedBosses, AWallRoundTheTargetStopsTheDrawsAndSheComesBackWhereSheStood) {
  Member({0, 0, 12});
  BossMonster& boss = MakeBoss(20201, kBrideSkills, {0, 0, 0});
  Hold(boss);
  // With all three skills on cooldown she stands still, and ReappearancePoint can be asked for
  // again and again without a slash running.
  for (No2Skill_1* skill : {&Skill<No2Skill_1>(boss)}) skill->IsSkillCD = true;
  Skill<No2Skill_2>(boss).IsSkillCD = Skill<No2Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No2Skill_1& slash = Skill<No2Skill_1>(boss);
  // The point is drawn at random, so many draws are checked against the ring. Each has to lie 2
  // above the target, and its ground distance is measured after the height is removed.
  for (int draw = 0; draw < 40; ++draw) {
    Vec3 gap = slash.ReappearancePoint() - boss.PlayerRoleTarget->position();
    EXPECT_NEAR(gap.y, 2, 1e-4f);
    gap.y = 0;
    EXPECT_GE(Length(gap), 2 - 1e-3f);
    EXPECT_LE(Length(gap), 7 + 1e-3f);
  }
  // Every spot round the target is hidden from her: she comes back where she vanished.
  Wall(3);
  // The wall's far face is at z 3.5, while the nearest spot of the ring is at 12 - 7 = 5, so every
  // line from her at 0 to the ring is cut. The drawing therefore has to give up at some point
  // instead of trying for ever.
  StepFrames(1);
  EXPECT_EQ(slash.ReappearancePoint(), boss.position());
  // The flag is cleared so that the whole skill, and not only the draw, runs with no free spot to
  // find.
  slash.IsSkillCD = false;
  StepFrames(8);
  EXPECT_TRUE(slash.IsSkillCD) << "the skill still runs, and the frame ends";
}

TEST_F(NumberedBosses, KnivesFlyTheirRangeAndEndOnTheFirstMemberTheyMeet) {
  RoleController& target = Member({0, 0, 10});
  BossMonster& boss = MakeBoss(20201, kBrideSkills, {0, 0, 0});
  Hold(boss);
  Skill<No2Skill_1>(boss).IsSkillCD = Skill<No2Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No2Skill_2& throwing = Skill<No2Skill_2>(boss);
  ASSERT_TRUE(throwing.IsSkillCD);
  throwing.InstantiateFlyKnefe();
  // The knives cover 40 units a second, so this one meets the target at 10 in about a quarter of a
  // second. The rest of the time would show a second hit, if there were one.
  StepSeconds(0.5f);
  EXPECT_EQ(Lost(target), 100) << "one knife, one hit";
  EXPECT_TRUE(scenes::FindComponents<FlyKnifeLogic>().empty());

  // The fan: four knives level across her heading, each flying its 22 units and no further.
  target.object().SetPosition({30, 0, 30});
  No2Skill_3& fan = Skill<No2Skill_3>(boss);
  // With her heading at zero, the knives' yaws are the fan's own angles. The target was moved out
  // of their reach, so each knife flies until its range ends.
  boss.object().SetEulerAngles({0, 0, 0});
  fan.PlaySkill();
  std::vector<float> yaws;
  for (const Ref<FlyKnifeLogic>& knife : scenes::FindComponents<FlyKnifeLogic>())
    yaws.push_back(std::round(knife->object().euler_angles().y));
  std::sort(yaws.begin(), yaws.end());
  // Yaws read from 0 to 360, so the sorted list is 10, 30, 330, 350. Bringing the last two below
  // zero gives 10, 30, -30, -10, which has to be sorted again before the comparison. The earlier
  // rounding is what lets the floats be compared exactly.
  for (float& yaw : yaws) yaw = yaw > 180 ? yaw - 360 : yaw;
  std::sort(yaws.begin(), yaws.end());
  EXPECT_EQ(yaws, (std::vector<float>{-30, -10, 10, 30}));
  StepSeconds(0.5f);
  EXPECT_EQ(scenes::FindComponents<FlyKnifeLogic>().size(), 4u) << "20 of their 22 units flown";
  // At 0.6 seconds a knife would have flown 24 units, past its 22.
  StepSeconds(0.1f);
  EXPECT_TRUE(scenes::FindComponents<FlyKnifeLogic>().empty());
}

// Boss 3.

TEST_F(NumberedBosses, TheLobBurstsShortOfItsMarkAndHurtsWithinItsReach) {
  // The target is the nearer of the two at 12, against 15 for the other, so the lob is aimed at
  // it.
  RoleController& target = Member({0, 0, 12});
  RoleController& apart = Member({9, 0, 12});
  BossMonster& boss = MakeBoss(20301, kButcherSkills, {0, 0, 0});
  Hold(boss);
  Skill<No3Skill_2>(boss).IsSkillCD = Skill<No3Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No3Skill_1& lob = Skill<No3Skill_1>(boss);
  ASSERT_TRUE(lob.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  // The target steps out of the way, the other member into the aimed spot.
  lob.InstatiateWeapon();
  const Vec3 aimed = boss.PlayerRoleTarget->position();
  // The aimed spot was read before anybody moves, and both move after the throw. The lob must keep
  // to the old spot: the target, now 9 beyond it, is outside the reach of 4, while the other
  // member, half a unit beside it, is hit.
  target.object().SetPosition(aimed + Vec3(0, 0, 9));
  apart.object().SetPosition(aimed + Vec3(0.5f, 0, 0));
  StepSeconds(1);
  EXPECT_TRUE(scenes::FindComponents<Skill3Weapon>().empty()) << "it burst";
  EXPECT_EQ(Lost(apart), 100) << "the blast reaches the aimed spot from where it fell short";
  EXPECT_EQ(Lost(target), 0);
  lob.OnSkill_1Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
}

TEST_F(NumberedBosses, TheChargeStrikesAtOnceWhenCloseOrWhenItsRunIsOver) {
  // The boss is not held at first, since the doubled pace is part of the check: the row's speed of
  // 2 has become 4 even though the blow follows in the same tick.
  Member({0, 0, 4});
  BossMonster& boss = MakeBoss(20301, kButcherSkills, {0, 0, 0});
  Skill<No3Skill_1>(boss).IsSkillCD = Skill<No3Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No3Skill_2& charge = Skill<No3Skill_2>(boss);
  ASSERT_TRUE(charge.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill) << "within 5 it strikes in the same tick";
  EXPECT_FLOAT_EQ(boss.moveSpeed, 4);
  // The first charge has to be ended, or the boss would still be in the Skill state when the
  // second one is due.
  charge.OnSkill_2Over();

  // From 12 away it runs; held still, it never closes in, and strikes when the run is over.
  boss.PlayerRoleTarget->SetPosition(boss.position() + Vec3(0, 0, 12));
  Hold(boss);
  // Clearing the flag by hand skips the 12 seconds of cooldown. The short step after it gives the
  // boss time to look at its skills again.
  charge.IsSkillCD = false;
  StepSeconds(0.15f);
  ASSERT_TRUE(charge.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::StopAttack);
  // The run lasts at most 3 seconds. By now about 2.65 have passed and it must still be running;
  // half a second later about 3.15 have passed and the blow must have come. StopAttack marks the
  // run, Skill the blow.
  StepSeconds(2.5f);
  EXPECT_EQ(boss.CurrentBossState, BossState::StopAttack);
  StepSeconds(0.5f);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  // Only members within 30 degrees of its heading and its reach of 6 feel the chop.
  boss.object().SetEulerAngles({0, 0, 0});
  // This member is about 11 degrees off the heading and 5.1 away. The next one is 45 degrees off
  // and 5.7 away, so it is within the reach of 6 too and only the angle spares it.
  RoleController& ahead = Member(boss.position() + Vec3(1, 0, 5));
  RoleController& wide = Member(boss.position() + Vec3(4, 0, 4));
  StepFrames(1);
  charge.Skill_2DamageLogic();
  EXPECT_EQ(Lost(ahead), 100);
  EXPECT_EQ(Lost(wide), 0);
}

// Boss 7.

TEST_F(NumberedBosses, TheSprintNeedsDistanceAndAClearLineAndAStunCannotStrandIt) {
  Member({0, 0, 17});
  BossMonster& boss = MakeBoss(20701, kWerewolfSkills, {0, 0, 0});
  Hold(boss);
  Skill<No7Skill_1>(boss).IsSkillCD = Skill<No7Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No7Skill_2& sprint = Skill<No7Skill_2>(boss);
  EXPECT_FALSE(sprint.IsSkillCD) << "17 is nearer than 18";

  // The target is now far enough, so only the wall can hold the sprint back: its near face is 7.5
  // beyond the target, inside the ten units that have to be clear.
  boss.PlayerRoleTarget->SetPosition({0, 0, 25});
  Wall(33);
  StepSeconds(0.3f);
  EXPECT_FALSE(sprint.IsSkillCD) << "a wall within ten beyond the target blocks the line";

  Ref<Object> wall = scenes::FindObject("Wall");
  // The wall has to be gone at once, before the next look at the skills, which a delayed removal
  // would not promise.
  DestroyImmediate(wall);
  StepSeconds(0.15f);
  ASSERT_TRUE(sprint.IsSkillCD);
  // The agent is switched off while the skill moves the body itself. That is also why the boss
  // crosses 25 units here although Hold set its speeds to zero.
  const Ref<NavMeshAgent> agent = boss.GetComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->enabled());
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal) << "the clip claims it";
  StepSeconds(0.6f);
  EXPECT_NEAR(boss.position().z, 25, 0.1f);
  // A stun cuts the blow's clip before its end: waking up gives the agent back.
  boss.SleepMonster();
  // The end event that would switch the agent on again never comes after a stun, so waking has to
  // do it, or the boss could no longer find its way.
  boss.ActivationMonster();
  EXPECT_TRUE(agent->enabled());
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
}

TEST_F(NumberedBosses, TheSprintsBlowReachesTheTriggerDistanceInItsCone) {
  // This member is only there to give the boss a target; at 30 it is out of the way of the blow
  // that is measured.
  Member({0, 0, 30});
  BossMonster& boss = MakeBoss(20701, kWerewolfSkills, {0, 0, 0});
  Hold(boss);
  // The skills have three different types, so the list has to name the common base pointer for the
  // loop to compile.
  for (SkillBase* skill : std::initializer_list<SkillBase*>{
           &Skill<No7Skill_1>(boss), &Skill<No7Skill_2>(boss), &Skill<No7Skill_3>(boss)})
    skill->IsSkillCD = true;
  StepFrames(2);
  boss.object().SetEulerAngles({0, 0, 0});
  const Vec3 at = boss.position();
  // The blow is measured to a member's body, 0.6 nearer than its centre: 7.2 counts as 6.6 and is
  // inside 7, 8.5 counts as 7.9 and is outside.
  RoleController& near = Member(at + Vec3(0, 0, 7.2f));  // its body reaches to 6.6
  RoleController& far = Member(at + Vec3(0, 0, 8.5f));   // its body reaches to 7.9
  // Only 5.4 away, but about 68 degrees off the heading: the cone spares it, not the distance.
  RoleController& wide = Member(at + Vec3(5, 0, 2));
  StepFrames(1);
  Skill<No7Skill_2>(boss).DumageLogic();
  EXPECT_EQ(Lost(near), 100) << "7 is the row's trigger distance, though its reach is 30";
  EXPECT_EQ(Lost(far), 0);
  EXPECT_EQ(Lost(wide), 0);
}

TEST_F(NumberedBosses, TheTornadoHuntsAndHitsTwiceASecondForEightSeconds) {
  RoleController& target = Member({0, 0, 10});
  BossMonster& boss = MakeBoss(20701, kWerewolfSkills, {0, 0, 0});
  Hold(boss);
  Skill<No7Skill_1>(boss).IsSkillCD = Skill<No7Skill_2>(boss).IsSkillCD = true;
  StepSeconds(0.6f);
  No7Skill_3& tornado = Skill<No7Skill_3>(boss);
  ASSERT_TRUE(tornado.IsSkillCD);
  // The clip's three events are played in order. The tornado is made by the middle one and has to
  // live on after the end event, since it is an object of its own.
  tornado.OnSkill_3Start();
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  tornado.InstantiatetTornado();
  tornado.OnSkill_3Over();
  ASSERT_EQ(scenes::FindComponents<Skill3WeaponLogic>().size(), 1u);
  StepSeconds(1.5f);
  EXPECT_GT(Lost(target), 0) << "it reached its target";
  // With the 1.5 seconds before, this makes 8.5, just past the row's Duration of 8.
  StepSeconds(7);
  EXPECT_TRUE(scenes::FindComponents<Skill3WeaponLogic>().empty()) << "gone after eight seconds";
  // At most 17 hits of 10 in its life, and it caught up within the first second.
  EXPECT_LE(Lost(target), 170);
  // Two hits a second for 8 seconds and one at the start make 17, or 170 at most. 140 is 14 hits,
  // which leaves room for three missed during the chase.
  EXPECT_GE(Lost(target), 140);
}

TEST_F(NumberedBosses, TheRoarDoublesTheSpeedsForEightSecondsFromItsEnd) {
  // The member is 40 away, twice the row's Attack_Dis, which shows that the roar pays no heed to
  // distance. The boss is not held, because its speeds are what is measured.
  Member({0, 0, 40});
  BossMonster& boss = MakeBoss(20701, kWerewolfSkills, {0, 0, 0});
  Skill<No7Skill_2>(boss).IsSkillCD = Skill<No7Skill_3>(boss).IsSkillCD = true;
  StepSeconds(0.1f);
  No7Skill_1& roar = Skill<No7Skill_1>(boss);
  ASSERT_TRUE(roar.IsSkillCD) << "the roar needs no distance";
  roar.OnSkill_1Start();
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  // The end event starts the eight seconds of doubled pace, here from 2 to 4, so 8.2 seconds later
  // the row's speed must be back.
  roar.OnSkill_1Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  EXPECT_FLOAT_EQ(boss.moveSpeed, 4);
  StepSeconds(8.2f);
  EXPECT_FLOAT_EQ(boss.moveSpeed, 2);
  EXPECT_FALSE(roar.Is_SpeedUp);
  // The two waits add up to 15.2 seconds, just past the CD_Time of 15.
  StepSeconds(7);
  EXPECT_FALSE(roar.IsSkillCD) << "fifteen seconds from the roar's start";
}

// Boss 24.

TEST_F(NumberedBosses, TheBarrageFiresFiveToSevenShellsAimedRoundTheTarget) {
  RoleController& target = Member({4, 0, 14});
  BossMonster& boss = MakeBoss(22401, kMortarSkills, {0, 0, 0});
  Hold(boss);
  Skill<No24Skill_1>(boss).IsSkillCD = Skill<No24Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  No24Skill_2& barrage = Skill<No24Skill_2>(boss);
  ASSERT_TRUE(barrage.IsSkillCD);
  std::set<int> counts;
  // The number of shells is drawn for each barrage, so several are fired to see it vary. If 5, 6
  // and 7 were equally likely, twelve equal draws in a row would come about once in 177000 runs.
  for (int round = 0; round < 12; ++round) {
    barrage.StartShoot();
    int fired = 0;
    // The cap keeps a barrage that never ends from hanging the test: the check after the loop
    // fails instead. Ten frames leave room for seven shells at one a frame.
    for (int step = 0; step < 10 && barrage.IsStartShoot; ++step) {
      const int before = barrage.CurrentCount;
      StepFrames(1);
      // A shell shows itself only by the counter going up, and the aim is read in that same frame,
      // before the next shell replaces it.
      if (barrage.CurrentCount > before) {
        ++fired;
        const Vec3 spot = barrage.TargetPos - target.position();
        EXPECT_EQ(barrage.TargetPos.y, 0);
        // The spread is lopsided: from 3 below the target's x and z to 2 above them.
        EXPECT_TRUE(spot.x >= -3 && spot.x <= 2 && spot.z >= -3 && spot.z <= 2) << spot.x;
      }
    }
    EXPECT_FALSE(barrage.IsStartShoot);
    EXPECT_EQ(barrage.CurrentCount, 0) << "the next barrage counts from nought";
    counts.insert(fired);
  }
  for (const int fired : counts) EXPECT_TRUE(fired >= 5 && fired <= 7) << fired;
  EXPECT_GT(counts.size(), 1u);
  // The shells come down round the target within their reach of 3.5, or on it.
  StepSeconds(3);
  EXPECT_TRUE(scenes::FindComponents<Skill1BulletMove>().empty());
  // Only one hit can be asked for. A shell aimed at the corner of the spread lands 4.2 away,
  // outside its reach of 3.5, so not each of the sixty or more shells has to hurt.
  EXPECT_GE(Lost(target), 100);
}

TEST_F(NumberedBosses, ALeapNeedsAClearLineAndACutClipStillEndsItsCooldown) {
  RoleController& target = Member({0, 0, 15});
  BossMonster& boss = MakeBoss(22401, kMortarSkills, {0, 0, 0});
  Hold(boss);
  Skill<No24Skill_2>(boss).IsSkillCD = Skill<No24Skill_3>(boss).IsSkillCD = true;
  // The target at 15 is within the leap's starting distance of 20, so the wall alone can hold the
  // leap back.
  Wall(24);
  StepSeconds(0.3f);
  No24Skill_1& leap = Skill<No24Skill_1>(boss);
  EXPECT_FALSE(leap.IsSkillCD) << "a wall nine beyond the target blocks the leap";
  DestroyImmediate(scenes::FindObject("Wall"));
  StepSeconds(0.15f);
  ASSERT_TRUE(leap.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  target.object().SetPosition({8, 0, 15});  // the leap lands where it stood when it fired
  // This event ends the wind-up and sets the boss moving. The Skill state was already claimed
  // before it, while the boss still stood.
  leap.OnStayAniOver();
  StepSeconds(0.8f);
  EXPECT_FALSE(leap.IsSetMove);
  // The leap covers 95 percent of the way to the spot it was aimed at: 15 * 0.95 = 14.25.
  EXPECT_NEAR(boss.position().z, 15 * 0.95f, 0.4f);
  EXPECT_EQ(Lost(target), 0) << "eight away, outside the smash of 6";

  // A stun cuts the clip before its end hook: the skill comes back all the same, a little late,
  // and leaps again at once.
  boss.SleepMonster();
  boss.ActivationMonster();
  // The cooldown normally counts from the clip's end, which never came. The skill then frees
  // itself after its 10 seconds and 6 more. About one second had passed before this step, so the
  // flag is still up at some 15.5 seconds, and the following second carries it past 16.
  StepSeconds(10 + 6 - 1.5f);
  EXPECT_TRUE(leap.IsSkillCD);
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  StepSeconds(1);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
}

TEST_F(NumberedBosses, TheQuickLeapGoesAtOnceAndSmashesWhereItLands) {
  // At 12 the target is inside the starting distance of 16, and Hold keeps it there: the leap
  // moves the boss by itself and does not need the zeroed speeds.
  RoleController& target = Member({0, 0, 12});
  BossMonster& boss = MakeBoss(22401, kMortarSkills, {0, 0, 0});
  Hold(boss);
  Skill<No24Skill_1>(boss).IsSkillCD = Skill<No24Skill_2>(boss).IsSkillCD = true;
  StepFrames(2);
  No24Skill_3& leap = Skill<No24Skill_3>(boss);
  ASSERT_TRUE(leap.IsSkillCD);
  EXPECT_TRUE(leap.IsSetMove) << "no wind-up";
  StepSeconds(0.5f);
  EXPECT_GT(boss.position().y, 1) << "in the air";
  StepSeconds(0.6f);
  EXPECT_FALSE(leap.IsSetMove);
  EXPECT_EQ(Lost(target), 100);
  // The cooldown of 8 seconds starts here and not at the take-off: 7.9 seconds later the boss must
  // still wait, and at 8.1 it is in the air again.
  leap.OnSkill_3Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  StepSeconds(7.9f);
  EXPECT_FALSE(leap.IsSetMove) << "its cooldown counts from the clip's end";
  StepSeconds(0.2f);
  EXPECT_TRUE(leap.IsSetMove) << "and then it leaps again";
}

// Slows and knock-backs in the middle of a skill.

TEST_F(NumberedBosses, ASlowInTheMiddleOfTheChargeLeavesNothingStuck) {
  Member({0, 0, 12});
  BossMonster& boss = MakeBoss(20301, kButcherSkills, {0, 0, 0});
  Skill<No3Skill_1>(boss).IsSkillCD = Skill<No3Skill_3>(boss).IsSkillCD = true;
  StepFrames(2);
  // StopAttack shows that the boss is still running and has not struck, so the slow falls inside
  // the charge.
  ASSERT_EQ(boss.CurrentBossState, BossState::StopAttack);
  // A freezing shot halves its pace for a second in the middle of the charge.
  boss.DownMonsterSpeed(0.5f, 1, {});
  // The slow is over after one second, while the charge still holds its doubled pace. Each has to
  // undo its own change only, or the row's speeds of 2 and 4 would not be back at the end. 3.2
  // seconds cover the longest run of 3.
  StepSeconds(3.2f);
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill) << "the strike still comes";
  Skill<No3Skill_2>(boss).OnSkill_2Over();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(boss.moveSpeed, 2) << "both changes of pace are over";
  EXPECT_FLOAT_EQ(boss.runSpeed, 4);
}

TEST_F(NumberedBosses, AKnockBackInTheMiddleOfALeapLeavesNothingStuck) {
  Member({0, 0, 12});
  BossMonster& giant = MakeBoss(22401, kMortarSkills, {0, 0, 0});
  Hold(giant);
  Skill<No24Skill_1>(giant).IsSkillCD = Skill<No24Skill_2>(giant).IsSkillCD = true;
  StepFrames(2);
  No24Skill_3& leap = Skill<No24Skill_3>(giant);
  ASSERT_TRUE(leap.IsSetMove);
  StepSeconds(0.4f);
  // The boss is in the air at this point. The push must not stop the leap halfway, since a leap
  // that never lands would leave IsSetMove on.
  giant.Repel(giant.position() + Vec3(0, 0, 1), 3, {});
  StepSeconds(0.8f);
  EXPECT_FALSE(leap.IsSetMove) << "the leap goes on along its arc and lands";
  // Landing alone does not free the boss; the end event still has to return it to Normal.
  leap.OnSkill_3Over();
  EXPECT_EQ(giant.CurrentBossState, BossState::Normal);
}

// The guard mode.

/// The guard mode with its tower at (0, 0, 14); the tower and the profile read the game's
/// tables, the monsters stay those of the test.
TEST_F(NumberedBosses, InTheGuardModeEverySkillAimsAtTheTowerAndItsBlowsHurtIt) {
  // The tower is set up before the boss, which therefore finds it when it first looks for a
  // target.
  DefenseTowerManager& guard = GuardMode();
  const Ref<Object> tower(&guard.object());
  // This member is nearer than the tower, 5 against 14, and so would be the choice if distance
  // decided. It is also 9 from the tower, outside the smash's reach of 6.
  RoleController& nearer = Member({0, 0, 5});
  BossMonster& boss = MakeBoss(22401, kMortarSkills, {0, 0, 0});
  Hold(boss);
  Skill<No24Skill_1>(boss).IsSkillCD = Skill<No24Skill_2>(boss).IsSkillCD = true;
  StepFrames(2);
  EXPECT_EQ(boss.PlayerRoleTarget.get(), tower.get()) << "the tower wins over a nearer member";
  No24Skill_3& leap = Skill<No24Skill_3>(boss);
  ASSERT_TRUE(leap.IsSkillCD);
  StepSeconds(1.2f);
  EXPECT_FALSE(leap.IsSetMove);
  EXPECT_LT(guard.currHp, 100000) << "the smash reaches the tower";
  EXPECT_EQ(Lost(nearer), 0) << "the member it passed over is nine away";
}

TEST_F(NumberedBosses, InTheGuardModeTheTornadoMakesForTheTowerWhoeverTheBossIsAfter) {
  DefenseTowerManager& guard = GuardMode();
  RoleController& member = Member({10, 0, 0});
  BossMonster& boss = MakeBoss(20701, kWerewolfSkills, {0, 0, 0});
  Hold(boss);
  StepFrames(1);
  // A boss in its death throes aims at nobody any more: what it was after last, here a member,
  // is all the tornado knows of its own.
  boss._is_death = true;
  // With every skill inactive, the boss throws nothing of its own, and the single tornado found
  // later is the one made by hand.
  for (const Ref<SkillBase>& skill : boss.skills) skill->IsSkillActive = false;
  // The target is set by hand after the boss has been marked as dying. The member is also nearer
  // than the tower, 10 against 14, so neither the boss's last target nor the shortest way would
  // lead the tornado to the tower.
  boss.PlayerRoleTarget = Ref<Object>(&member.object());
  Skill<No7Skill_3>(boss).InstantiatetTornado();
  StepFrames(2);
  const std::vector<Ref<Skill3WeaponLogic>> tornadoes = scenes::FindComponents<Skill3WeaponLogic>();
  ASSERT_EQ(tornadoes.size(), 1u);
  const Ref<NavMeshAgent> agent = tornadoes[0]->object().GetComponent<NavMeshAgent>();
  ASSERT_TRUE(agent);
  // The agent's destination is compared, not the tornado's place: two frames are enough to choose
  // a goal but not to reach it.
  EXPECT_LT(Distance(agent->destination(), guard.position()), 0.01f);
}

}  // namespace
}  // namespace muster
