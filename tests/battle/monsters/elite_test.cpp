/*
 * Drives elite monsters through chase, attack, lure, death and the calling of minions. The fixture
 * passes its own monster table to MonsterTest, so the elite's 1000 hp and 50 attack behind the
 * expected numbers come from EliteRow. MakeElite builds the object, loads row 10011 and activates
 * it. No real attack clip is relied on: the tests call the EliteAnimatorController's callbacks
 * themselves, in the order a clip would, and then read the elite's state and the members' hp.
 */
#include <fmt/format.h>

#include "battle/airdrop/battle_items.h"
#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/elite_animator_controller.h"
#include "battle/monsters/skill_effect_base.h"
#include "battle/monsters/spawn_skill.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "monster_fixture.h"

namespace muster {
namespace {

using Elite::EliteAnimatorController;
using Elite::EliteMonsterBase;
using Elite::EliteState;
using Elite::SpawnSkill;

// Builds one table row. The braces are doubled because the text passes through fmt::format, and
// `minions` fills Skill_ID, which is where the spawn skill finds the id it creates.
std::string EliteRow(int id, int type, const char* minions) {
  return fmt::format(
      R"({{"ID": {}, "Key": 2001, "Type": {}, "Attack": 50, "HP": 1000, "Speed": 2,
          "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 2, "Hit_Range": 2.5,
          "Run_Range": 8, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "{}",
          "Skin": 0}})",
      id, type, minions);
}

// Row 10011 is the elite and names 10001, the minion's row. The table is a local static, built on
// the first call, so it is ready when the fixture's constructor asks for it.
const std::string& EliteTable() {
  static const std::string table = R"({"monster": [)" + EliteRow(1001, 1, "0") + "," +
                                   EliteRow(10011, 2, "10001") + "," + EliteRow(10001, 2, "0") +
                                   "]}";
  return table;
}

class Elites : public MonsterTest {
 protected:
  Elites() : MonsterTest(EliteTable()) {}

  static constexpr const char* kElite =
      R"({"name": "10011", "tag": "MonsterBoss", "layer": "Monster",
      "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
      "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
      "EliteMonsterBase": {"_blood_obj": "Bar"},
      "children": {"Bar": {}, "Collider": {"CapsuleCollider": {"radius": 0.8, "height": 3, "is_trigger": true}},
                   "Figure": {"EliteAnimatorController": {}}}})";

  EliteMonsterBase& MakeElite(Vec3 at, std::string_view extra = "") {
    std::string json = kElite;
    // `extra` goes in front of the first "children" key, the outer one, and the comma is added
    // here. It has to be a complete JSON member without a trailing comma, such as "SpawnSkill":
    // {...}.
    if (!extra.empty()) json.insert(json.find(R"("children")"), std::string(extra) + ", ");
    Ref<Object> elite = Build(json, Object::Create("Monster"));
    elite->SetPosition(at);
    EliteMonsterBase& base = elite->Require<EliteMonsterBase>();
    // The id picks the row with the hp, attack and speeds, and it is loaded before the elite is
    // activated.
    base.InitAttribute(10011);
    base.ActivationMonster();
    return base;
  }

  /// Squad members, listed in the squad or standing on their own.
  static constexpr int64_t kRoleHp = 1000;
  RoleController& Member(Vec3 at) { return SquadMember(at, kRoleHp); }
  static RoleController& Role(Vec3 at) { return MonsterTest::Role(at, kRoleHp); }
};

TEST_F(Elites, ScalingIsCrosswiseAndStopsAtTheEnd) {
  ScalingInputs chapter;
  chapter.playType = PlayType::NORMAL;
  chapter.stageHpMultiple = 2;
  chapter.stageAttackMultiple = 3;
  const ScaledStats stats = ScaleElite(1000, 50, chapter);
  // The multiples are swapped for elites: hp takes the attack multiple, 1000 x 3, and attack takes
  // the hp multiple, 50 x 2.
  EXPECT_EQ(stats.hp, 3000);
  EXPECT_EQ(stats.attack, 100);

  ScalingInputs survival;
  survival.playType = PlayType::SURVIVE_1;
  survival.survivalLevel = 1;
  EXPECT_EQ(ScaleElite(1000, 50, survival).hp, 3656) << "the float product is truncated";

  // A late survival row would overflow; it stops at the largest value instead.
  ScalingInputs late;
  late.playType = PlayType::SURVIVE_28;
  late.survivalLevel = 30;
  EXPECT_EQ(ScaleElite(int64_t{70000}, 1, late).hp, std::numeric_limits<int64_t>::max());

  ScalingInputs guard;
  guard.playMode = PlayType::DEFENSE;
  guard.guardRadioLayer = 1.1;
  guard.guardLayer = 1000;
  // 1.1^1000 is about 2.5e41, far beyond the 9.2e18 an int64 holds, so the attack has to stop at
  // the limit.
  EXPECT_EQ(ScaleSubElite(1000, 50, guard).attack, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ScaleSubElite(1000, 50, chapter).hp, 1000) << "minions keep their row elsewhere";
}

TEST_F(Elites, ChasesTheNearestMemberItHasSeenThenStrikesThroughItsClip) {
  RoleController& near = Member({0, 0, 12});
  Member({0, 0, 30});
  ASSERT_TRUE(SoldierMgr::Find());
  EliteMonsterBase& elite = MakeElite(Vec3(0));
  EXPECT_EQ(elite.TotleHp, 1000);
  StepFrames(3);
  EXPECT_EQ(elite.m_FollowTarget, Ref<Object>(&near.object()));
  EXPECT_EQ(elite.m_EliteState, EliteState::Run);
  // The Run state covers both paces. The member is 12 away, beyond the Run_Range of 8, so the
  // row's Speed of 2 applies and not its Run_Speed of 4.
  EXPECT_FLOAT_EQ(elite.GetComponent<NavMeshAgent>()->speed, 2) << "it walks while far";
  ASSERT_TRUE(StepUntil([&] { return elite.m_EliteState == EliteState::Ready; }, 15));

  // The clip reports its state, hits at its frame and ends with -1.
  EliteAnimatorController& driver = *elite.m_EliteAnimatorController;
  // The number is cast to an EliteState, and 3 is Attack. The blow itself lands only with
  // SphereHit, which takes the row's 50 from the member's 1000.
  driver.AnimationResponseState(3);
  EXPECT_EQ(elite.m_EliteState, EliteState::Attack);
  driver.SphereHit();
  EXPECT_EQ(near.GetHP(), 950);
  driver.AnimationResponseState(-1);
  EXPECT_EQ(elite.m_EliteState, EliteState::Idle);
}

TEST_F(Elites, ItsRevivalSleepSlowAndDeepenedDamageEachEndOnTime) {
  Member({0, 0, 30});
  EliteMonsterBase& elite = MakeElite(Vec3(0));
  StepFrames(1);
  ExpectTimedStatesToEnd(elite);
}

TEST_F(Elites, AnAttacksEffectsPlayAndItsPiecesShowAgainEachAfterItsOwnDelay) {
  Member({0, 0, 30});
  EliteMonsterBase& elite = MakeElite(Vec3(0));
  // play_on_enable is off, so a system that is found playing was started by the attack.
  const auto effect = [](const char* name) {
    return Build(fmt::format(R"({{"name": "{}", "ParticleSystem": {{"play_on_enable": false}},
        "SkillEffectBase": {{}}}})",
                             name));
  };
  const Ref<Object> spark = effect("Spark");
  const Ref<Object> unpaired = effect("Unpaired");
  const Ref<Object> slash = Build(R"({"name": "Slash"})");
  slash->SetActive(false);
  elite.m_AttackEffects = {spark->GetComponent<SkillEffectBase>(),
                           unpaired->GetComponent<SkillEffectBase>()};
  // Delays are matched to effects by index. One delay for two effects leaves the second without a
  // partner.
  elite.m_AttackEffectDelayTimes = {0.5f};
  elite.m_ShowAttackEffects = {slash};
  elite.m_ShowAttackEffectDelayTimes = {0.3f};
  const auto playing = [](const Ref<Object>& shown) {
    return shown->GetComponent<ParticleSystem>()->is_playing();
  };
  elite.m_EliteAnimatorController->AnimationResponseState(3);
  // The three steps stop at about 0.2, 0.4 and 0.6 seconds, on either side of the delays of 0.3
  // and 0.5.
  StepSeconds(0.2f);
  EXPECT_FALSE(slash->active_self());
  EXPECT_FALSE(playing(spark));
  StepSeconds(0.2f);
  EXPECT_TRUE(slash->active_self()) << "shown after its 0.3";
  EXPECT_FALSE(playing(spark));
  StepSeconds(0.2f);
  EXPECT_TRUE(playing(spark)) << "played after its 0.5";
  EXPECT_FALSE(playing(unpaired)) << "an effect without a delay is left out";
}

TEST_F(Elites, ABoxHitWithPushBackIsCentredOnTheElite) {
  // The elite stands away from the origin so that a box centred on the world instead of on the
  // elite would hit the wrong member.
  EliteMonsterBase& elite = MakeElite({20, 0, 20});
  elite.object().SetForward({0, 0, 1});
  RoleController& ahead = Role({20, 0, 20.8f});
  RoleController& atOrigin = Role({0, 0, 0});
  StepFrames(1);
  elite.m_EliteState = EliteState::Attack;
  elite.m_EliteAnimatorController->RectHitAndRepulsion();
  EXPECT_EQ(ahead.GetHP(), 950);
  EXPECT_EQ(atOrigin.GetHP(), 1000) << "not round the world's origin";
  // The push goes along the elite's forward: 20.8 + 3 = 23.8.
  EXPECT_NEAR(ahead.position().z, 23.8f, 0.1f) << "pushed back three";
}

TEST_F(Elites, ALureHoldsItsBlowsUntilItHasBlownUp) {
  // At 1.5 the member is within the Hit_Range of 2.5, so only the lure can explain why the first
  // blow does no harm.
  RoleController& member = Member({0, 0, 1.5f});
  EliteMonsterBase& elite = MakeElite(Vec3(0));
  elite.object().SetForward({0, 0, 1});
  const Ref<Object> lure =
      Build(R"({"name": "Lure", "position": [0, 0, 40], "WarpingPoint": {"_show_time": 100}})");
  elite.SetOnlyOneTarget(lure);
  StepFrames(1);
  EliteAnimatorController& driver = *elite.m_EliteAnimatorController;
  EXPECT_EQ(elite.m_FollowTarget, lure);
  elite.m_EliteState = EliteState::Attack;
  driver.SphereHit();
  EXPECT_EQ(member.GetHP(), kRoleHp) << "held by the lure";

  // Its object lingers after the blast, but it holds no one any more.
  lure->Require<WarpingPoint>()._is_death = true;
  StepFrames(1);
  EXPECT_EQ(elite.m_FollowTarget, Ref<Object>(&member.object()));
  // Set again because the elite has taken a frame and a new target since the first blow.
  elite.m_EliteState = EliteState::Attack;
  driver.SphereHit();
  EXPECT_EQ(member.GetHP(), kRoleHp - 50);
}

TEST_F(Elites, DiesOnceAndNothingLeavesDeath) {
  MakeSpawner({});
  // The elite was not created by the spawner, so the count is set by hand to make its drop to 0
  // visible.
  MonsterManage::Find()->_monster_life_number = 1;
  EliteMonsterBase& elite = MakeElite(Vec3(0));
  // This leaves 1 of the 1000 hp, so the elite has to stay alive. The next hit goes far past zero.
  elite.UpdateHp(-999);
  EXPECT_NE(elite.m_EliteState, EliteState::Die);
  elite.UpdateHp(-5000);
  EXPECT_EQ(elite.m_EliteState, EliteState::Die);
  EXPECT_EQ(MonsterManage::Find()->monster_life_number(), 0);
  elite.m_EliteAnimatorController->SetState(EliteState::Skill_1);
  elite.m_EliteAnimatorController->SetState(EliteState::Run);
  EXPECT_EQ(elite.m_EliteState, EliteState::Die);
  // An attack clip that began just before the fall still reports its state.
  elite.m_EliteAnimatorController->AnimationResponseState(static_cast<int>(EliteState::Attack));
  EXPECT_EQ(elite.m_EliteState, EliteState::Die);
  EXPECT_FALSE(elite.object().Find("Collider")->active_self());
}

TEST_F(Elites, ACallerBringsMinionsFromAfarUntilSixStand) {
  // The points lie 10, 25, 60 and 30 from the elite, so only the second and the fourth are in the
  // ring.
  MakeSpawner({{0, 0, 10}, {25, 0, 0}, {0, 0, -60}, {-30, 0, 0}});
  const Ref<Object> minion = Build(R"({"name": "10001", "active": true, "position": [0, -30, 0],
      "NavMeshAgent": {"speed": 0}, "CharacterController": {"radius": 0.5, "height": 2},
      "EliteMonsterSub": {}, "children": {"Figure": {"EliteAnimatorController": {}}}})");
  minion->SetActive(false);
  EliteMonsterBase& elite = MakeElite(Vec3(0), R"("SpawnSkill": {"m_SpawnFunction": 1})");
  SpawnSkill& skill = elite.Require<SpawnSkill>();
  skill.m_SpawnPrefabs = {minion};
  // Read from the Skill_ID of the elite's row, not from the prefab.
  EXPECT_EQ(skill._create_monster_id, 10001);
  EXPECT_FALSE(skill.m_Points.empty()) << "the mesh's vertices";
  MonsterManage& spawner = *MonsterManage::Find();
  spawner._monster_create_point = {{0, 0, 10}, {25, 0, 0}, {0, 0, -60}, {-30, 0, 0}};
  // Only the points 20 to 50 away serve, the last one found first, then by turns.
  std::vector<Vec3> places;
  for (int i = 0; i < 6; ++i) {
    // Called directly, so the six minions do not wait for the skill's own timing. The places
    // alternate between (-30, 0, 0) and (25, 0, 0).
    skill.FarSpawn();
    places.push_back(skill.m_SubElite.back()->position());
  }
  EXPECT_EQ(places[0], Vec3(-30, 0, 0));
  EXPECT_EQ(places[1], Vec3(25, 0, 0));
  EXPECT_EQ(places[2], Vec3(-30, 0, 0));
  EXPECT_EQ(spawner.monster_life_number(), 6);
  StepFrames(2);
  EXPECT_FALSE(skill.m_SkillEnable) << "six stand";
  // Killing one of the six leaves five, and the skill opens again after the next frame.
  skill.m_SubElite.front()->UpdateHp(-100000);
  StepFrames(1);
  EXPECT_TRUE(skill.m_SkillEnable);
}

}  // namespace
}  // namespace muster
