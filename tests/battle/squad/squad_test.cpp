#include <gmock/gmock.h>

#include <fmt/format.h>

#include "battle/flow/hud/role_blood.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/formation.h"
#include "battle/squad/kinds/doctor_logic.h"
#include "battle/squad/kinds/machine_gun.h"
#include "battle/squad/squad_fixture.h"
#include "core/scene_look/transparent_control.h"
#include "engine/data/files.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/joystick.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {
namespace {

constexpr RoleType kGunner = RoleType::Role_MachineGun;
constexpr RoleType kMedic = RoleType::Role_Medic;
constexpr RoleType kFreezer = RoleType::Role_Doc;

TEST(Formations, PlaceSlotsByKind) {
  struct Case {
    FormationType kind;
    int id, count;
    Vec3 offset;
  };
  Formation::Col = 3;
  for (const Case& c : {
           Case{FormationType::Square, 4, 5, {0, 0, 2}},
           Case{FormationType::Square, 3, 5, {1, 0, 1}},
           Case{FormationType::Rank, 4, 9, {1, 0, 1}},
           Case{FormationType::Line, 2, 3, {0, 0, 2}},
           // Five members: followers at 180, 270, 0 and 90 degrees.
           Case{FormationType::Surround, 1, 5, AngleAxis(180, kUp) * kRight},
           Case{FormationType::Surround, 2, 5, AngleAxis(270, kUp) * kRight},
           Case{FormationType::Surround, 3, 5, kRight},
           Case{FormationType::Surround, 0, 1, kRight},
       }) {
    const Vec3 offset = Formation::Compute(c.id, c.count, c.kind);
    EXPECT_LT(Distance(offset, c.offset), 1e-5f)
        << static_cast<int>(c.kind) << " slot " << c.id << " of " << c.count;
  }
}

TEST_F(SquadTest, TheSquadStartsAtTheBirthPointWithTheFirstRoleAsCaptainAndFollowersInARing) {
  SoldierMgr& squad = MakeSquad({kGunner, kMedic});
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 2);
  EXPECT_EQ(squad._captain, squad._soldiers[0]);
  EXPECT_TRUE(Captain()._is_Captain);
  EXPECT_EQ(Captain()._role_type, kGunner);
  EXPECT_EQ(Role(squad._soldiers[1])._role_type, kMedic);
  EXPECT_EQ(squad._captain->holder()->name(), "player0");
  EXPECT_EQ(squad._soldiers[1]->holder()->name(), "player1");
  EXPECT_EQ(Captain().GetHP(), 1000);
  EXPECT_TRUE(Captain()._leader_tip->active_self());

  // The follower walks to its slot, 2 units from the captain.
  StepSeconds(3);
  const Vec3 captain = squad.HandleOnGetCaptainPosition();
  EXPECT_LT(Distance(captain, Vec3(5, 0, 5)), 0.01f);
  EXPECT_NEAR(Distance(squad._soldiers[1]->position(), captain), 2, 0.3f);
  // The medic's model stands on its root.
  EXPECT_LT(
      Distance(Role(squad._soldiers[1])._role_obj->position(), squad._soldiers[1]->position()),
      0.01f);
}

// Once a battle is left for the menu, the profile no longer names its stage and would offer every
// unlocked hero; a waiting role still made before the scene goes is one of the battle's own.
TEST_F(SquadTest, AWaitingRoleIsMadeOnlyOfARoleWhoseModelIsParked) {
  SoldierMgr& squad = MakeSquad({kGunner});
  RolesDataManage::Instance().GetRoleDataByType(kMedic)->_role_level = 1;
  ASSERT_EQ(RolesDataManage::Instance().GetUnlockRole(1).size(), 2u);
  const Vec3 captain = squad.HandleOnGetCaptainPosition();
  for (int i = 0; i < 8; ++i) squad.InitLandRoleByPoint(captain + Vec3(20, 0, 4.0f * float(i)));
  ASSERT_EQ(squad._land_solid_list.size(), 8u);
  for (const Ref<Soldier>& waiting : squad._land_solid_list)
    EXPECT_EQ(Role(waiting)._role_type, kGunner);
  StepFrames(2);
}

TEST_F(SquadTest, AWaitingRoleLandsInASecondThenJoinsOrMergesWhenTheCaptainComesNear) {
  SoldierMgr& squad = MakeSquad({kGunner, kMedic});
  const Vec3 captain = squad.HandleOnGetCaptainPosition();

  // Another kind would append; the same kind at the same level merges.
  squad.InitLandRoleByPoint(captain + Vec3(3, 0, 0));
  ASSERT_EQ(squad._land_solid_list.size(), 1u);
  // A merged role is destroyed, so it is held by a weak handle.
  const Ref<RoleController> waiting = &Role(squad._land_solid_list[0]);
  const RoleType kind = waiting->_role_type;
  StepFrames(1);
  EXPECT_GT(waiting->_role_obj->position().y, 30);
  // Within 5 units, but still landing: nothing yet.
  StepSeconds(0.5f);
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 2);
  EXPECT_TRUE(waiting->_is_land);
  StepSeconds(0.6f);
  EXPECT_TRUE(!waiting || !waiting->_is_land);
  StepFrames(2);

  EXPECT_TRUE(squad._land_solid_list.empty());
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 2);
  const Ref<Soldier> merged = kind == kGunner ? squad._soldiers[0] : squad._soldiers[1];
  EXPECT_EQ(Role(merged)._role_synthesis_level, 2);
  EXPECT_EQ(Role(merged).GetMaxHP(), 1500);
  EXPECT_EQ(Role(merged).GetHP(), 1500);
  EXPECT_FLOAT_EQ(merged->object().local_scale().x, 1.2f);
  StepFrames(1);
  EXPECT_FALSE(waiting && waiting->object().parent());
}

TEST_F(SquadTest, TheSpawnerDropsAHiddenWaitingRoleOnAFreePointBetweenTenAndFifteenUnits) {
  SoldierMgr& squad = MakeSquad({kGunner});
  const Vec3 captain = squad.HandleOnGetCaptainPosition();
  const Ref<Object> points = Object::Create("MonsterPoint");
  for (const Vec3& offset : {Vec3(5, 0, 0), Vec3(12, 0, 0), Vec3(30, 0, 0)}) {
    Object::Create("Point", points)->SetPosition(captain + offset);
  }
  MonsterManage& spawner = *points->AddComponent<MonsterManage>();
  spawner._down_number = 2;
  spawner.CreateDownPlayer();
  EXPECT_EQ(spawner._down_number, 1);
  // Its only point is taken now: the drop stays owed.
  spawner.CreateDownPlayer();
  EXPECT_EQ(spawner._down_number, 1);
  ASSERT_EQ(squad._land_solid_list.size(), 1u);
  // A role that merges into its equal is destroyed, so it is held by a weak handle.
  const Ref<RoleController> waiting = &Role(squad._land_solid_list[0]);
  const bool mergesIntoTheCaptain = waiting->_role_type == kGunner;
  EXPECT_TRUE(waiting->_is_no_attack);
  StepFrames(1);
  EXPECT_EQ(waiting->object().tag(), "Untagged");

  StepSeconds(1.2f);
  EXPECT_FALSE(waiting->_is_land);
  EXPECT_LT(Distance(waiting->_role_obj->position(), captain + Vec3(12, 0, 0)), 0.01f);
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 1);

  // The captain walks over; the role joins and can be found by enemies again, or, being the
  // captain's equal, merges into it.
  squad._captain->object().SetPosition(captain + Vec3(9, 0, 0));
  StepFrames(2);
  EXPECT_EQ(squad._land_solid_list.size(), 0u);
  if (mergesIntoTheCaptain) {
    EXPECT_EQ(squad.HandleOnGetSoldierCount(), 1);
    EXPECT_EQ(Role(squad._soldiers[0])._role_synthesis_level, 2);
  } else {
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->_is_join);
    EXPECT_FALSE(waiting->_is_no_attack);
    EXPECT_EQ(waiting->object().tag(), "Player");
  }
}

TEST_F(SquadTest, InTheGuardModeAWaitingRoleLandsFiveToEightStepsFromTheSpawnerOnEachAxis) {
  // The game's own guard tables.
  for (const char* table :
       {"DefenseBaseProp", "DefenseStrengthData", "MilitaryRankData", "NumberOfDrop"}) {
    const std::string path = fmt::format("Json/{}.json", table);
    AddResource(path, ReadFile(baked_ / path).value_or(""));
  }
  SoldierMgr& squad = MakeSquad({kGunner, kMedic});
  PlayerDataManage::Instance()._play_mode = PlayType::DEFENSE;
  // Far from the squad, whose own ring of 10 to 15 units holds the only monster point.
  const Ref<Object> points = Object::Create("MonsterPoint");
  points->SetPosition({-30, 0, 40});
  Object::Create("Point", points)->SetPosition(squad.HandleOnGetCaptainPosition() + Vec3(12, 0, 0));
  points->AddComponent<MonsterManage>();
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  // The medic is the role that the guard base's list unlocks at layer 5.
  rules.currLayer = 5;
  int positive = 0;
  constexpr int kDrops = 30;
  for (int drop = 0; drop < kDrops; ++drop) {
    rules.listBattledRole = {kGunner};
    squad.InitLandRoleInDefense();
    ASSERT_EQ(squad._land_solid_list.size(), static_cast<size_t>(drop + 1));
    const RoleController& waiting = Role(squad._land_solid_list.back());
    EXPECT_EQ(waiting._role_type, kMedic);
    const Vec3 offset = waiting._end_land_point - points->position();
    for (const float side : {offset.x, offset.z}) {
      EXPECT_GE(std::abs(side), 5);
      EXPECT_LE(std::abs(side), 8);
    }
    EXPECT_EQ(offset.y, 0);
    positive += offset.x > 0 ? 1 : 0;
  }
  // A third of the sides are positive.
  EXPECT_GT(positive, 0);
  EXPECT_LT(positive, kDrops / 2);
}

TEST_F(SquadTest, JoiningMergesEqualPairsUpToTheThirdLevelAndAppendsTheRest) {
  SoldierMgr& squad = MakeSquad({kGunner});
  const auto join = [&](int level) {
    const Ref<Object> newcomer = Instantiate(squad._soliderGameObject, Vec3(20, 0, 0), kNoRotation,
                                             Ref<Object>(&squad.object()));
    newcomer->Require<Soldier>().Init(0);
    RoleController& role = newcomer->Require<RoleController>();
    role.SetRoleModel(kGunner);
    role._role_synthesis_level = level;
    squad.JoinRole(newcomer);
    StepFrames(1);
  };
  join(2);  // another level: appended
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 2);
  join(1);  // merges with the first, and the pair of level 2 merges on
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 1);
  EXPECT_EQ(Captain()._role_synthesis_level, 3);
  join(3);  // a third level never merges
  join(3);
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 3);
  for (int place = 0; place < 3; ++place) EXPECT_EQ(squad._soldiers[place]->_index, place);
}

TEST_F(SquadTest, TheCaptainsDeathHandsTheStickToTheNextMemberAndTheOldOneNoLongerHearsIt) {
  SoldierMgr& squad = MakeSquad({kGunner, kMedic, kFreezer});
  const Ref<Object> stickHolder = Object::Create("Joystick");
  squad._joystick = stickHolder->AddComponent<Joystick>();
  // The buildings fade between the camera and whoever leads.
  const Ref<TransparentControl> fade = Object::Create("Camera")->AddComponent<TransparentControl>();
  for (const RoleType leader : {kMedic, kFreezer, kGunner}) {
    squad.ChangeCaptain();
    ASSERT_EQ(Captain()._role_type, leader);
    EXPECT_EQ(fade->targetObject, Ref<Object>(&Captain().object()));
  }
  EXPECT_EQ(Captain().joystick, squad._joystick);

  RoleController& old = Captain();
  Kill(old);
  EXPECT_TRUE(old.GetDieState());
  EXPECT_FALSE(old._is_Captain);
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 2);
  EXPECT_EQ(Captain()._role_type, kMedic);
  EXPECT_EQ(Role(squad._soldiers[1])._role_type, kFreezer);
  EXPECT_EQ(squad._soldiers[1]->_index, 1);
  EXPECT_TRUE(Captain()._is_Captain);
  EXPECT_EQ(fade->targetObject, Ref<Object>(&Captain().object()));

  // The stick's events reach only the living captain.
  const Ref<Object> oldHolder = old.object().parent();
  squad._joystick->on_pressed_up.Fire();
  StepSeconds(2.9f);
  EXPECT_TRUE(oldHolder);
  StepSeconds(0.2f);
  EXPECT_FALSE(oldHolder);
  squad._joystick->on_pressed_up.Fire();
}

TEST_F(SquadTest, AFreezerSeenInTheSquadRevivesItOnceWhereTheLastCaptainFell) {
  SoldierMgr& squad = MakeSquad({kGunner, kFreezer});
  EXPECT_TRUE(squad._is_can_revive);
  Kill(Role(squad._soldiers[1]));
  Captain().object().SetPosition({8, 0, -3});
  Kill(Captain());
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 0);
  EXPECT_TRUE(squad._is_revive);

  // While the squad is down, waiting roles and camera shakes have nothing to work on.
  const Ref<Object> spawner = Object::Create("MonsterPoint");
  Object::Create("Point", spawner)->SetPosition({12, 0, 0});
  spawner->AddComponent<MonsterManage>();
  EXPECT_FALSE(squad.InitLandRole());
  squad.DOShakePosition();

  StepSeconds(3.8f);
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 0);
  StepSeconds(0.2f);
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 2);
  StepFrames(2);
  EXPECT_LT(Distance(squad.HandleOnGetCaptainPosition(), Vec3(8, 0, -3)), 0.01f);
  for (const Ref<Soldier>& member : squad._soldiers) EXPECT_EQ(Role(member).GetHP(), 400);
  EXPECT_EQ(squad._revive_num, 0);

  // The second wipe-out is the defeat.
  Kill(Role(squad._soldiers[1]));
  Kill(Captain());
  StepSeconds(5);
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 0);
}

TEST_F(SquadTest, HitsScaleByTheDamageFactorAndADeadRoleKeepsItsTrueHp) {
  SoldierMgr& squad = MakeSquad({kGunner, kMedic});
  RoleController& medic = Role(squad._soldiers[1]);
  medic._harm_reduction_pro = 0.2f;
  medic.HitPlayer(100, false);
  EXPECT_EQ(medic.GetHP(), 980);
  // An amount that overflowed takes 5 % of what is left.
  medic._harm_reduction_pro = 1;
  medic.HitPlayer(INT64_MIN, false);
  EXPECT_EQ(medic.GetHP(), 931);
  EXPECT_EQ(medic._role_obj->Require<RoleBlood>().now_blood, 931) << "the bar falls as far";

  medic.HitPlayer(931, false);
  EXPECT_EQ(medic.GetHP(), 0);
  EXPECT_FALSE(medic.GetDieState());
  medic.SetSuperTime(1);
  medic.HitPlayer(5, false);
  EXPECT_EQ(medic.GetHP(), 0);
  StepSeconds(1.1f);
  medic.HitPlayer(1, false);
  EXPECT_TRUE(medic.GetDieState());
  StepFrames(2);
  EXPECT_EQ(medic.GetHP(), -1);
  EXPECT_EQ(squad.HandleOnGetSoldierCount(), 1);
}

TEST_F(SquadTest, HealsCapAtTheMaximumAndMergesRaiseItKeepingWhatIsMissing) {
  MakeSquad({kGunner});
  RoleController& gunner = Captain();
  gunner.HitPlayer(400, false);
  gunner.RoleSynthesis();
  EXPECT_EQ(gunner.GetMaxHP(), 1500);
  EXPECT_EQ(gunner.GetHP(), 1100);
  gunner.RestoreHP(30);
  EXPECT_EQ(gunner.GetHP(), 1500);
  gunner.HitPlayer(1000, false);
  gunner.RestoreHPbyVal(INT64_MAX);
  EXPECT_EQ(gunner.GetHP(), 1500);
  gunner.RoleSynthesis();
  gunner.RoleSynthesis();
  EXPECT_EQ(gunner._role_synthesis_level, 3);
  EXPECT_EQ(gunner.GetMaxHP(), 2250);
  // At the top of the curve a heal and a raised maximum stop at the largest figure there is.
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  gunner._role_max_hp = kTop;
  gunner._role_hp = kTop - 36'190;
  gunner.RestoreHP(5);
  EXPECT_EQ(gunner.GetHP(), kTop);
  gunner.UpMaxHp(1);
  EXPECT_EQ(gunner.GetMaxHP(), kTop);
  EXPECT_EQ(gunner.GetHP(), kTop);
}

TEST_F(SquadTest, TheGunnerFiresAtTheNearestMonsterAndGoesOnWhenItsTargetIsRemoved) {
  SoldierMgr& squad = MakeSquad({kGunner});
  auto& gun = *Captain()._role_obj->GetComponent<MachineGun>();
  gun.StopUsedSkill();
  const Vec3 at = squad.HandleOnGetCaptainPosition();
  const Ref<Object> first = MakeMonster(at + Vec3(0, 0, 12));
  const Ref<Object> second = MakeMonster(at + Vec3(0, 0, 18));
  StepSeconds(1.5f);
  EXPECT_EQ(Captain()._look_target_obj, first);
  EXPECT_GT(Shots(), 0);

  // The next scan hands over the other monster while the attack goes on; bullets live 0.4 s,
  // so those seen later were fired at it.
  Destroy(first);
  StepSeconds(1.5f);
  EXPECT_EQ(Captain()._look_target_obj, second);
  EXPECT_GT(Shots(), 0);

  Destroy(second);
  StepSeconds(1.5f);
  EXPECT_EQ(Shots(), 0);
  EXPECT_FALSE(gun.is_attack);
}

TEST_F(SquadTest, TheGunnersFuryDoublesTheRateForEightSecondsAndThenUndoesItself) {
  SoldierMgr& squad = MakeSquad({kGunner});
  RoleController& role = Captain();
  auto& gun = *role._role_obj->GetComponent<MachineGun>();
  EXPECT_TRUE(gun.GetSKillState());
  EXPECT_EQ(gun.GetSkillPro(), 1);
  gun._launch_target_point = MakeMonster(squad.HandleOnGetCaptainPosition() + Vec3(0, 0, 10));
  gun.UsedSkill();
  EXPECT_FLOAT_EQ(gun._role_data.Attack_Rate, 0.25f);
  EXPECT_EQ(gun._role_data.Attack, 150);
  EXPECT_FLOAT_EQ(role._harm_reduction_pro, 0.5f);
  EXPECT_FLOAT_EQ(role._role_attack_range, 25);
  StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(role.object().local_scale().x, 1.8f);
  StepSeconds(7);
  EXPECT_FLOAT_EQ(gun._role_data.Attack_Rate, 0.5f);
  EXPECT_EQ(gun._role_data.Attack, 100);
  EXPECT_FLOAT_EQ(role._harm_reduction_pro, 1);
  EXPECT_FLOAT_EQ(role._role_attack_range, 20);
  StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(role.object().local_scale().x, 1);
  EXPECT_NEAR(gun.GetSkillPro(), 9.4f / 38, 0.01f);
}

TEST_F(SquadTest, TheMedicHealsTheWoundedEveryFiveSecondsAndShieldsTheSquad) {
  SoldierMgr& squad = MakeSquad({kGunner, kMedic});
  RoleController& gunner = Captain();
  auto& medic = *Role(squad._soldiers[1])._role_obj->GetComponent<DoctorLogic>();
  EXPECT_TRUE(medic.owns_skill());
  gunner.HitPlayer(500, false);
  StepSeconds(5);
  EXPECT_EQ(gunner.GetHP(), 800);
  EXPECT_EQ(Role(squad._soldiers[1]).GetHP(), 1000);

  medic.SKill_FHZ();
  gunner.HitPlayer(300, false);
  EXPECT_EQ(gunner.GetHP(), 800);
  StepSeconds(5.1f);
  gunner.HitPlayer(300, false);
  EXPECT_LT(gunner.GetHP(), 1000);
}

TEST_F(SquadTest, TheMedicsArcStrikesAtMostItsShotCountRoundTheTarget) {
  SoldierMgr& squad = MakeSquad({kMedic});
  auto& medic = *Captain()._role_obj->GetComponent<DoctorLogic>();
  MedicShieldCharge::Instance()._is_can_skill = false;
  const Vec3 at = squad.HandleOnGetCaptainPosition() + Vec3(0, 0, 10);
  for (int i = 0; i < 5; ++i) MakeMonster(at + Vec3(static_cast<float>(i) * 0.5f, 0, 0));
  StepSeconds(1);
  EXPECT_EQ(medic._attack_target_list.size(), 3u);
  EXPECT_GT(medic.GetSkillPro(), 0);
  EXPECT_LT(medic.GetSkillPro(), 1);
}

TEST_F(SquadTest, SkillChargesListOneEntryAKindForLivingMembersWithUnlockedSkills) {
  constexpr RoleType kScout = RoleType::Role_Scout;
  constexpr RoleType kRocketeer = RoleType::Role_Rocketeer;
  // The squad stands in the order of the kinds: gunner, medic, rocketeer, scout, drone operator,
  // freezer.
  SoldierMgr& squad =
      MakeSquad({kGunner, kMedic, kRocketeer, kScout, RoleType::Role_Player, kFreezer});
  const auto kinds = [&] {
    std::vector<RoleType> listed;
    for (const Skill_Pro& entry : squad.GetSkillPro()) listed.push_back(entry._type);
    return listed;
  };
  // The drone operator has none; the scout and the rocketeer come after the others.
  EXPECT_THAT(kinds(), testing::ElementsAre(kGunner, kMedic, kFreezer, kRocketeer, kScout));
  EXPECT_EQ(squad.GetSkillPro()[0]._pro, 1);
  Kill(Role(squad._soldiers[1]));
  EXPECT_THAT(kinds(), testing::ElementsAre(kGunner, kFreezer, kRocketeer, kScout));

  // A spent gunner and a second, ready one of another merge level share the higher charge.
  RoleController& first = Captain();
  auto& gun = *first._role_obj->GetComponent<MachineGun>();
  gun._launch_target_point = MakeMonster(first.position() + Vec3(0, 0, 10));
  gun.UsedSkill();
  ASSERT_LT(gun.GetSkillPro(), 1);
  const Ref<Object> newcomer = Instantiate(squad._soliderGameObject, Vec3(20, 0, 0), kNoRotation,
                                           Ref<Object>(&squad.object()));
  newcomer->Require<Soldier>().Init(0);
  newcomer->Require<RoleController>().SetRoleModel(kGunner);
  newcomer->Require<RoleController>()._role_synthesis_level = 2;
  squad.JoinRole(newcomer);
  StepFrames(1);
  ASSERT_EQ(squad.HandleOnGetSoldierCount(), 6);
  EXPECT_THAT(kinds(), testing::ElementsAre(kGunner, kFreezer, kRocketeer, kScout));
  EXPECT_EQ(squad.GetSkillPro()[0]._pro, 1);
}

}  // namespace
}  // namespace muster
