/*
 * Exercises one gunner's controller in a squad built from the fixture's small tables, where it has
 * 1000 HP, attack 100 and a range of 20. Input comes as queued keys or direct calls, the engine is
 * stepped, and the tests read the controller's fields or the captain's position. Stage, guide,
 * developer and device settings come from components that a test creates itself. MakeSquad has to
 * run before Captain, which reads the squad it stored.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/machine_gun.h"
#include "battle/squad/role_base.h"
#include "battle/squad/squad_fixture.h"
#include "core/device/device_settings.h"
#include "core/tables/guard_tables.h"
#include "core/ui/ui_data.h"
#include "devtools/gm.h"
#include "engine/input/input.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/joystick.h"
#include "menu/guide/naval_guide_controler.h"

namespace muster {
namespace {

constexpr RoleType kGunner = RoleType::Role_MachineGun;

TEST_F(SquadTest, TheStickMovesAndTurnsTheCaptainByTheStagesCameraYaw) {
  SoldierMgr& squad = MakeSquad({kGunner});
  RoleController& captain = Captain();
  captain.SetRoleJoystick(Object::Create("Stick")->AddComponent<Joystick>());
  struct Case {
    RoleMoveType yaw;
    Key key;
    Vec3 heading;
  };
  // The heading is the stick's direction turned by the yaw about the up axis: for the right key 90
  // gives -z, 180 gives -x and 270 gives +z.
  for (const Case& c : {
           Case{RoleMoveType::RoleMoveType_0, Key::D, kRight},
           Case{RoleMoveType::RoleMoveType_90, Key::D, -kForward},  // right runs along -z
           Case{RoleMoveType::RoleMoveType_90, Key::W, kRight},
           Case{RoleMoveType::RoleMoveType_180, Key::D, -kRight},
           Case{RoleMoveType::RoleMoveType_270, Key::D, kForward},
       }) {
    captain._role_move_type = c.yaw;
    const Vec3 from = squad.HandleOnGetCaptainPosition();
    Input::Instance().QueueKey(c.key, true);
    StepSeconds(1);
    // The release gets frames of its own, or the key would still count as held when the next case
    // starts.
    Input::Instance().QueueKey(c.key, false);
    StepFrames();
    const Vec3 moved = squad.HandleOnGetCaptainPosition() - from;
    const auto yaw = static_cast<int>(c.yaw);
    // The distance has to be the same for each yaw; the camera changes the direction and not the
    // speed.
    EXPECT_NEAR(Length(moved), 10.5f, 0.4f) << yaw;
    // A dot product above 0.999 allows about 2.5 degrees of error.
    EXPECT_GT(Dot(Normalized(moved), c.heading), 0.999f) << yaw;
    EXPECT_GT(Dot(captain.object().forward(), c.heading), 0.999f) << yaw << " faces its way";
  }
}

TEST_F(SquadTest, AStunHoldsTheCaptainWhereItIsAndAPullDragsItStraightToItsPoint) {
  SoldierMgr& squad = MakeSquad({kGunner});
  RoleController& captain = Captain();
  captain.SetRoleJoystick(Object::Create("Stick")->AddComponent<Joystick>());
  captain.VertigoState(nullptr, 1);
  EXPECT_TRUE(captain._is_no_attack);
  const Vec3 from = squad.HandleOnGetCaptainPosition();
  Input::Instance().QueueKey(Key::D, true);
  // The key stays down through the whole stun, so standing still is due to the stun and not to
  // missing input.
  StepSeconds(0.9f);
  EXPECT_LT(Distance(squad.HandleOnGetCaptainPosition(), from), 0.01f) << "stunned, it stands";
  // The stun ends 0.1 s into this step, which leaves about 0.4 s of walking, some 4 units at the
  // pace of the test above.
  StepSeconds(0.5f);
  Input::Instance().QueueKey(Key::D, false);
  EXPECT_FALSE(captain._is_no_attack);
  EXPECT_GT(Distance(squad.HandleOnGetCaptainPosition(), from), 2) << "and walks once it ends";

  const Vec3 pulledTo = squad.HandleOnGetCaptainPosition() + Vec3(-6, 0, 3);
  captain.MoveToPointByTime(pulledTo, 0.1f);
  // Slightly longer than the 0.1 s of the pull, so that the pull has arrived and cleared its state
  // flag.
  StepSeconds(0.12f);
  EXPECT_LT(Distance(squad.HandleOnGetCaptainPosition(), pulledTo), 0.01f);
  EXPECT_FALSE(captain._move_role_state);
}

TEST_F(SquadTest, TheScanTakesWhatIsInsideItsRangeAndTheStanceOutlastsTheTarget) {
  SoldierMgr& squad = MakeSquad({kGunner});
  RoleController& gunner = Captain();
  gunner._role_obj->Require<MachineGun>().StopUsedSkill();
  const Vec3 at = squad.HandleOnGetCaptainPosition();
  // Exactly the table's Attack_Distance of 20. It stays there for the whole test and must not be
  // picked up later either.
  MakeMonster(at + Vec3(0, 0, 20));
  StepSeconds(1.2f);
  EXPECT_FALSE(gunner._look_target_obj) << "one exactly at the range is out of it";
  EXPECT_FALSE(gunner._is_attack_target);

  // Placed behind the gunner, which shows that the scan looks all around and not just ahead.
  const Ref<Object> inside = MakeMonster(at + Vec3(0, 0, -19.5f));
  StepSeconds(0.6f);
  EXPECT_EQ(gunner._look_target_obj, inside);
  EXPECT_TRUE(gunner._is_attack_target);

  Destroy(inside);
  StepSeconds(1);
  EXPECT_FALSE(gunner._look_target_obj);
  // Two flags are involved: the attack state drops soon after the target is lost, the stance
  // later.
  EXPECT_FALSE(gunner._is_attack_state);
  EXPECT_TRUE(gunner._is_attack_target) << "the stance stays a while";
  // The stance is still up 1 s after the loss and has to be down by 3.2 s.
  StepSeconds(2.2f);
  EXPECT_FALSE(gunner._is_attack_target);
}

TEST_F(SquadTest, TheGunnersFuryAndItsEndKeepTheStagesOwnDamageFactor) {
  SoldierMgr& squad = MakeSquad({kGunner});
  RoleController& role = Captain();
  auto& gun = *role._role_obj->GetComponent<MachineGun>();
  // The target is set by hand, so the skill does not depend on a scan having found one.
  gun._launch_target_point = MakeMonster(squad.HandleOnGetCaptainPosition() + Vec3(0, 0, 10));
  UIDatamManager& ui = *Object::Create("UI")->AddComponent<UIDatamManager>();
  NavalGuideControler& guide = *Object::Create("Guide")->AddComponent<NavalGuideControler>();

  struct Case {
    int stage;
    int guideStep;
    float during, after;
  };
  // The skill row gives the fury a damage reduction of 0.5.
  for (const Case& c : {
           Case{1001, 0, 0.1f, 0.1f},  // the guided first battle stays at a tenth
           Case{1003, 0, 0.1f, 0.1f},
           Case{1001, 1, 0.5f, 1},
           Case{1006, 1, 0.3f, 0.3f},
           Case{1008, 1, 0.6f, 0.6f},
       }) {
    ui.Now_Select_Map._id = c.stage;
    guide.GuideStep = c.guideStep;
    // A stage's own factor replaces the fury's and is not multiplied with it: stage 1006 reads
    // 0.3, not 0.15, and stage 1008 reads 0.6 although the fury alone would give 0.5.
    gun.UsedSkill();
    EXPECT_FLOAT_EQ(role._harm_reduction_pro, c.during) << c.stage << " guide " << c.guideStep;
    // The end of the fury goes back to the stage's factor, which is 1 on stage 1001 once the guide
    // has moved on.
    gun.HideBuff();
    EXPECT_FLOAT_EQ(role._harm_reduction_pro, c.after) << c.stage << " guide " << c.guideStep;
  }
}

TEST_F(SquadTest, TheDevelopersSwitchesMakeTheSquadInvincibleOrHideOnlyTheFlash) {
  MakeSquad({kGunner});
  RoleController& gunner = Captain();
  // The fixture's gunner model has no renderer, so one is added for the hit flash to write to.
  const Ref<SpriteRenderer> body = gunner._role_obj->AddComponent<SpriteRenderer>();
  const Ref<GM> gm = Object::Create("Developer")->AddComponent<GM>();
  StepFrames();

  gm->_save_data._role_invincible = true;
  gunner.HitPlayer(300, false);
  EXPECT_EQ(gunner.GetHP(), 1000);
  int64_t raw = 0;
  bool fresh = false;
  gunner.GetTmpHP(raw, fresh);
  EXPECT_EQ(raw, 300) << "an ignored hit is still recorded for the shield bubble";
  EXPECT_TRUE(fresh);

  gm->_save_data._role_invincible = false;
  gm->_save_data._hide_hit_effect = true;
  gunner.HitPlayer(300, false);
  // The damage counts in full, 1000 - 300; the switch suppresses just the flash value.
  EXPECT_EQ(gunner.GetHP(), 700);
  EXPECT_EQ(body->values().GetFloat("_HitRole"), 0);

  gm->_save_data._hide_hit_effect = false;
  gunner.HitPlayer(300, false);
  EXPECT_EQ(gunner.GetHP(), 400);
  EXPECT_EQ(body->values().GetFloat("_HitRole"), 1);
  StepSeconds(0.3f);
  EXPECT_EQ(body->values().GetFloat("_HitRole"), 0);
}

TEST_F(SquadTest, ARaiseOfMaxHpFillsItsRoomOnceAndItsEndLeavesTheHp) {
  MakeSquad({kGunner});
  RoleController& gunner = Captain();
  gunner.HitPlayer(200, false);
  gunner.UpMaxHp(0.5f);
  EXPECT_EQ(gunner.GetMaxHP(), 1500);
  // 800 HP after the hit plus the 500 by which the maximum grew.
  EXPECT_EQ(gunner.GetHP(), 1300);
  gunner.UpMaxHp(1);
  EXPECT_EQ(gunner.GetMaxHP(), 1500) << "one raise at a time";
  gunner.HideMaxHp();
  EXPECT_EQ(gunner.GetMaxHP(), 1000);
  // HP is not cut back to the lowered maximum, so it can stand above it.
  EXPECT_EQ(gunner.GetHP(), 1300);
  gunner.UpMaxHp(1);
  // With the first raise ended a new one is accepted, counted from the base of 1000.
  EXPECT_EQ(gunner.GetMaxHP(), 2000);
}

TEST_F(SquadTest, AStrongDeviceDrawsNoBlobShadowUnderTheRoles) {
  Object::Create("Device")->AddComponent<InitDeviceSetting>();
  StepFrames();
  // The level is set before the squad exists, so the roles find it when they are made.
  InitDeviceSetting::Instance().level = 3;
  SoldierMgr& squad = MakeSquad({kGunner});
  const Ref<Object> shadow = squad._captain->object().Find("Shadow");
  ASSERT_TRUE(shadow);
  // The shadow object is still there, merely inactive.
  EXPECT_FALSE(shadow->active_self());
}

TEST_F(SquadTest, AGuardStrengthWorksInSinglePrecisionAndRoundsTheAttack) {
  MakeSquad({kGunner});
  RoleBase& logic = *Captain()._role_base;
  struct Case {
    int64_t attack;
    double bonus;
    int64_t expected;
  };
  for (const Case& c : {
           Case{1000, 0, 1000},  // no bonus, no change
           Case{1000, 0.5, 1500},
           Case{1001, 0.5, 1502},  // 1501.5 goes to the even neighbour
           Case{1003, 0.5, 1504},
           Case{1001, 0.1, 1101},
           Case{16777217, 0.5, 25165824},  // the attack itself is a float first
           Case{INT64_MAX / 2, 2, INT64_MAX},
       }) {
    // Each case writes the attack afresh, since StrengthRoleBase changes it in place and the
    // bonuses would pile up.
    logic._role_data.Attack = c.attack;
    DefenseStrengthData row;
    row.ValueAttack = c.bonus;
    logic.StrengthRoleBase(row);
    // 16777217 does not fit a float and becomes 16777216, and x 1.5 that is 25165824. The last
    // case would give three times half the maximum and stops at INT64_MAX.
    EXPECT_EQ(logic._role_data.Attack, c.expected) << c.attack << " x " << 1 + c.bonus;
  }

  DefenseStrengthData row;
  row.SpeedAttack = 1;
  row.ScopeAttack = 5;
  row.SpeedMove = 0.5;
  logic.StrengthRoleBase(row);
  // The attack rate is an interval and is divided, 0.5 / (1 + 1); the scope is added, 20 + 5; the
  // move speed is multiplied, 6 x 1.5.
  EXPECT_FLOAT_EQ(logic._role_data.Attack_Rate, 0.25f);
  EXPECT_FLOAT_EQ(logic._role_data.Attack_Distance, 25);
  EXPECT_FLOAT_EQ(logic._role_data.Move_Speed, 9);
}

}  // namespace
}  // namespace muster
