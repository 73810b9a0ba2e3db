/*
 * Follows the plain zombie, row 1001 with 150 HP, from its climb out of the ground through sight,
 * attack, knock-back, slowing and death. Many tests take a zombie from InPlay, which has already
 * used up 3.3 seconds, and then act on it by direct calls and stepped time. Three of them set the
 * time scale to 0 to show that movement counted in frames waits while the fight is paused, and set
 * it back to 1 to let it finish. Kills are counted in the spawner that the fixture makes and, for
 * the cook, in the stage data.
 */
#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/stage_data_manage.h"
#include "devtools/gm.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/time/time.h"
#include "monster_fixture.h"

namespace muster {
namespace {

constexpr float kClimb = 2.7f;

class ZombieBehaviour : public MonsterTest {
 protected:
  ZombieBehaviour() { MakeSpawner({}); }

  /// A zombie at the origin facing +z, past its climb out of the ground and its first half
  /// second in play, when hits do not count.
  CommonMonsterBase& InPlay() {
    CommonMonsterBase& zombie = MakeZombie(Vec3(0));
    zombie.object().SetForward({0, 0, 1});
    StepSeconds(kClimb + 0.6f);
    return zombie;
  }
};

TEST_F(ZombieBehaviour, ChasesOnlyWhatStandsInFront) {
  Member({0, 0, -6});
  CommonMonsterBase& zombie = InPlay();
  EXPECT_FALSE(zombie._target_obj) << "a member straight behind is not seen";

  // 15 ahead and 2 to the side is about 8 degrees off the zombie's facing and 15.1 away, within
  // its Run_Range of 20.
  Ref<Object> ahead = Member({2, 0, 15});
  StepSeconds(0.3f);
  EXPECT_EQ(zombie._target_obj, ahead);
  EXPECT_EQ(zombie.GetComponent<NavMeshAgent>()->speed, 15) << "it runs at a seen target";
  EXPECT_TRUE(StepUntil([&] { return Distance(zombie.position(), ahead->position()) < 6; }, 5));
}

TEST_F(ZombieBehaviour, CannotBeHitWhileClimbingOut) {
  CommonMonsterBase& zombie = MakeZombie(Vec3(0));
  StepSeconds(1);
  // This is one second into a climb of 2.7. Later the same 100 would leave 50 HP.
  zombie.MonsterBeHit(100, RoleType::Role_Medic, 0);
  EXPECT_EQ(zombie._hp, 150);
}

TEST_F(ZombieBehaviour, FirstStrikeWaitsForTheAttackRate) {
  Member({0, 0, 3});
  CommonMonsterBase& zombie = MakeZombie(Vec3(0));
  zombie.object().SetForward({0, 0, 1});
  StepSeconds(kClimb);
  // The clock starts at the end of the climb with the member already in reach, 3 against an
  // Attack_Range of 5, so no walking is part of the wait. The attack rate is 1 second, and 0.05
  // allows for the frame steps.
  float entered = Time::now();
  ASSERT_TRUE(StepUntil([&] { return zombie.is_attack; }, 5));
  EXPECT_GE(Time::now() - entered, zombie._attack_rate - 0.05f);
}

TEST_F(ZombieBehaviour, HitsScaleKnockBackAndKill) {
  MonsterManage& spawner = *MonsterManage::Find();
  spawner._monster_life_number = 2;
  CommonMonsterBase& first = InPlay();
  // The target gives the knock-back its direction, since a zombie is pushed away from it.
  first.SetTargetObj(Member({0, 0, 10}));
  first.MonsterBeHit(100, RoleType::Role_Medic, 3);
  EXPECT_EQ(first._hp, 50);
  EXPECT_FALSE(first.is_Repel) << "a medic never knocks back";
  first.MonsterBeHit(10, RoleType::Role_Shotgun, 3);
  EXPECT_EQ(first._hp, 40);
  EXPECT_TRUE(first.is_Repel);

  CommonMonsterBase& second = MakeZombie(Vec3(10, 0, 0));
  StepSeconds(kClimb + 0.6f);
  // 100 x 2 = 200 exceeds the 150 HP, while the same hit undoubled left the first zombie alive
  // with 50.
  second.DeepenDamage(2, 5);
  second.MonsterBeHit(100, RoleType::Role_MachineGun, 3);
  EXPECT_TRUE(second._is_death);
  EXPECT_EQ(spawner.monster_life_number(), 1);
  second.MonsterBeHit(100, RoleType::Role_MachineGun, 3);
  EXPECT_EQ(spawner.monster_life_number(), 1) << "a dead zombie dies once";
  Ref<Object> body = &second.object();
  StepSeconds(3.1f);
  EXPECT_FALSE(body);
}

TEST_F(ZombieBehaviour, AHitFlashesTheBodyUnlessTheDeveloperHidHitEffects) {
  CommonMonsterBase& zombie = MakeZombie(Vec3(0));
  const Ref<MeshRenderer> body =
      Object::Create("Body", Ref<Object>(&zombie.object()))->AddComponent<MeshRenderer>();
  StepSeconds(kClimb + 0.6f);
  EXPECT_EQ(body->flash(), 0);
  zombie.MonsterBeHit(10, RoleType::Role_Medic, 0);
  EXPECT_EQ(body->flash(), 1);
  StepSeconds(0.05f);
  EXPECT_GT(body->flash(), 0);
  StepSeconds(0.1f);
  EXPECT_EQ(body->flash(), 0) << "gone within a tenth of a second";

  const Ref<GM> gm = Object::Create("LoadJsonData")->AddComponent<GM>();
  gm->_save_data._hide_hit_effect = true;
  gm->SaveData(false);
  zombie.MonsterBeHit(10, RoleType::Role_Medic, 0);
  EXPECT_EQ(body->flash(), 0);
}

TEST_F(ZombieBehaviour, AHitBeyondSixtyFourBitsTakesAShare) {
  CommonMonsterBase& zombie = InPlay();
  StepSeconds(0.6f);
  zombie.DeepenDamage(4, 5);
  // Half the 64-bit limit times 4 is about twice what fits, so the product cannot be used as it
  // is. The HP lost is 12, a share of 8 percent of 150, and the zombie lives.
  zombie.MonsterBeHit(std::numeric_limits<int64_t>::max() / 2, RoleType::Role_Medic, 0);
  EXPECT_EQ(zombie._hp, 150 - 12);
}

TEST_F(ZombieBehaviour, KnockBackStandsStillWhileTheFightIsPaused) {
  CommonMonsterBase& zombie = InPlay();
  Ref<Object> member = Member({0, 0, 10});
  zombie.SetTargetObj(member);
  StepSeconds(0.6f);
  Vec3 start = zombie.position();
  zombie.EnemyRepel(4);
  ASSERT_TRUE(zombie.is_Repel);
  Time::SetScale(0);
  // If the push ran on frames alone, 30 of them would have finished it three times over.
  StepFrames(30);
  EXPECT_EQ(zombie.position(), start);
  EXPECT_TRUE(zombie.is_Repel);
  Time::SetScale(1);
  StepFrames(10);
  EXPECT_FALSE(zombie.is_Repel) << "ten frames";
  EXPECT_NEAR(Distance(zombie.position(), start), 4, 0.3f);
  EXPECT_LT(zombie.position().z, start.z) << "away from its target";
  zombie.EnemyRepel(4);
  EXPECT_FALSE(zombie.is_Repel) << "a second knock-back waits a second";
}

TEST_F(ZombieBehaviour, APushStopsAtABuildingAndTheZombieComesBack) {
  // A building from z = 6 to 16: a push of 12 from the origin would end inside it, where no
  // nav mesh is and the zombie could never walk again.
  Build(R"({"name": "Building", "layer": "Obstacle", "position": [0, 2, 11],
      "BoxCollider": {"size": [20, 4, 10]}})");
  // The building was not there when the arena was built, so the nav mesh has to be built again to
  // leave its ground out. Child 1 is Navigation, the second child in kArena.
  arena_->child(1)->Require<NavMeshSurface>().Build();
  CommonMonsterBase& zombie = InPlay();
  const Ref<Object> member = Member({0, 0, -8});
  // The push comes from a point 5 behind the zombie, so it goes along +z, towards the building's
  // face at z = 6.
  zombie.RepelAll({0, 0, -5}, 12, {});
  StepFrames(2);
  EXPECT_NEAR(zombie.position().z, 5.5f, 0.3f) << "short of the building";
  EXPECT_NEAR(zombie.position().x, 0, 0.1f);
  ASSERT_TRUE(zombie._mesh_agent->is_on_nav_mesh());
  // Once the push's daze is over, it walks back to the squad.
  zombie.SetTargetObj(member);
  EXPECT_TRUE(StepUntil([&] { return Distance(zombie.position(), member->position()) < 4; }, 10));
}

TEST_F(ZombieBehaviour, DeathFlightStandsStillWhileTheFightIsPaused) {
  // Three in ten bodies stay and fly back; the others burst.
  const Ref<Object> member = Member({0, 0, 10});
  CommonMonsterBase* flier = nullptr;
  // With three bodies in ten staying, twenty deaths without one would happen about once in 1,250
  // runs, as 0.7 to the 20th power is 0.0008.
  for (int i = 0; i < 20 && !flier; ++i) {
    CommonMonsterBase& zombie = InPlay();
    zombie.SetTargetObj(member);
    zombie.MonsterBeHit(1000, RoleType::Role_Rocketeer, 0);
    ASSERT_TRUE(zombie._is_death);
    if (zombie._is_fly) flier = &zombie;
  }
  ASSERT_TRUE(flier) << "no body stayed in twenty deaths";
  Vec3 start = flier->position();
  Time::SetScale(0);
  StepFrames(30);
  EXPECT_EQ(flier->position(), start);
  Time::SetScale(1);
  StepFrames(20);
  EXPECT_FALSE(flier->_is_fly);
  float flown = Distance(flier->position(), start);
  EXPECT_GE(flown, 1.9f);
  EXPECT_LE(flown, 7.1f);
  EXPECT_EQ(flier->object().layer(), 10) << "the body lies on the ground layer";
}

TEST_F(ZombieBehaviour, ACookFindsMeatOnEveryTwentiethKill) {
  const Ref<StageDataManage> battle =
      Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
  battle->_is_monster_drop = false;  // the meat comes whether monsters drop or not
  const Ref<DropItemManage> drops =
      Build(R"({"name": "Drops", "DropItemManage": {}})")->GetComponent<DropItemManage>();
  drops->_drop_meat = Build(R"({"name": "Meat", "DropItemData": {}})");
  RoleController& cook = SquadMember({0, 0, -20}, 1000);
  StepFrames(1);  // on stage as a bare member: only its kind matters here
  // Kills fresh zombies until the total reaches the given number. A failed ASSERT in here leaves
  // just the lambda, not the test.
  const auto killUpTo = [&](int kills) {
    while (battle->GetAllKillNumber() < kills) {
      CommonMonsterBase& zombie = InPlay();
      zombie.MonsterBeHit(1000, RoleType::Role_Medic, 0);
      ASSERT_TRUE(zombie._is_death);
    }
  };

  cook._role_type = RoleType::Role_Medic;
  // Starting at 18, two kills reach 20, which saves eighteen runs of InPlay at 3.3 seconds of
  // stepped time each.
  battle->_kill_normal = 18;
  killUpTo(20);
  EXPECT_TRUE(drops->_drop_list.empty()) << "no cook, no meat";

  cook._role_type = RoleType::Role_Cook;
  killUpTo(39);
  EXPECT_TRUE(drops->_drop_list.empty()) << "only a multiple of twenty";
  killUpTo(40);
  ASSERT_EQ(drops->_drop_list.size(), 1u);
  EXPECT_EQ(drops->_drop_list[0]->Require<DropItemData>()._drop_type, DropType::MEAT);
}

TEST_F(ZombieBehaviour, ALeapStepsOneSampleAFrameAndStandsWhileTheFightIsPaused) {
  const Ref<Object> body = Build(kZombie);
  body->SetPosition({0, 4, 0});
  CommonMonsterBase& zombie = body->Require<CommonMonsterBase>();
  const Vec3 landing(12, 0, 0);
  // The leap is set up before SetMonsterData, so that call meets a zombie already leaping and does
  // not start the climb, as the check on _is_death shows.
  zombie.SetTargetAndMove(landing);
  zombie.SetMonsterData(1001);
  EXPECT_FALSE(zombie._is_death) << "a leaper does not climb out";
  ASSERT_EQ(zombie.Points.size(), 60u);

  StepFrames(10);
  const Vec3 inFlight = body->position();
  // Frame n shows Points[n + 1]: frame 10 shows sample 11, frame 58 shows the last one, 59, and
  // frame 59 clears _is_jump. That is why the count below, which leaves out the paused frames,
  // ends at 59.
  EXPECT_EQ(inFlight, zombie.Points[11]);
  Time::SetScale(0);
  StepFrames(30);
  EXPECT_EQ(body->position(), inFlight) << "a paused fight holds it in the air";
  Time::SetScale(1);
  int frames = 10;
  float highest = 0;
  // The limit of 200 frames ends the loop if the leap never lands, so the test fails instead of
  // hanging.
  while (zombie._is_jump && frames < 200) {
    StepFrames(1);
    ++frames;
    highest = std::max(highest, body->position().y);
    if (zombie._is_jump) EXPECT_EQ(body->position(), zombie.Points[zombie._point_index + 1]);
  }
  EXPECT_EQ(frames, 59) << "one sample a frame, from the third to the last";
  EXPECT_GT(highest, 4) << "it arcs up off the ledge";
  EXPECT_NEAR(Distance(body->position(), landing), Distance(zombie.Points[59], landing), 0.01f);
  EXPECT_LT(Distance(body->position(), landing), 1) << "just short of the landing";
  StepSeconds(0.2f);
  EXPECT_TRUE(zombie._mesh_agent->enabled()) << "landed, it runs";
}

TEST_F(ZombieBehaviour, DeathClipsFollowTheKiller) {
  EXPECT_EQ(DeathClipOf(RoleType::Role_MachineGun), "Die2");
  EXPECT_EQ(DeathClipOf(RoleType::Role_Medic), "Die1");
  EXPECT_EQ(DeathClipOf(RoleType::Role_Rocketeer), "Die3");
  EXPECT_EQ(DeathClipOf(static_cast<RoleType>(99)), "");
  EXPECT_TRUE(KnocksBack(RoleType::Role_Cook));
  EXPECT_FALSE(KnocksBack(RoleType::Role_Medic));
}

TEST_F(ZombieBehaviour, ASecondSlowReplacesTheFirst) {
  CommonMonsterBase& zombie = InPlay();
  zombie.DownMonsterSpeed(0.5f, 2, {});
  // Slows that stacked would give 5 x 0.5 x 0.5 = 1.25 and 15 x 0.5 x 0.5 = 3.75; replacing the
  // first keeps 2.5 and 7.5.
  zombie.DownMonsterSpeed(0.5f, 2, {});
  EXPECT_EQ(zombie._min_speed, 2.5f);
  EXPECT_EQ(zombie._max_speed, 7.5f);
  StepSeconds(2.1f);
  EXPECT_EQ(zombie._max_speed, 15);
}

}  // namespace
}  // namespace muster
