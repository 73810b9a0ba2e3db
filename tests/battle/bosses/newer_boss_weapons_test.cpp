/*
 * Fires the bosses' projectiles and skills in a simulated scene and checks whom they hurt, when
 * they end and what they leave behind. Each test builds its objects from JSON, places squad
 * members at chosen distances, steps time and compares HP, tags, effects or active flags. The
 * projectile tests launch a weapon directly, while the skill tests go through a boss and call the
 * skill's own methods in place of its clips. HP is never refilled within a test, so later
 * expectations add up the earlier hits.
 */
#include "battle/bosses/newer/boss_projectiles.h"
#include "battle/bosses/newer/fire_skills.h"
#include "battle/bosses/newer/movement_skills.h"
#include "battle/bosses/newer/throw_skills.h"
#include "battle/monsters/area_damage.h"
#include "battle/monsters/skill_effect_base.h"
#include "core/pool/object_pool.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/scenes.h"
#include "newer_boss_fixture.h"

namespace muster {
namespace {

using BossNew::BossController;
using BossNew::BossState;

// The bullets are launched without a boss, so a test supplies damage and range itself. The shot is
// already in the scene when a test sets them, and no time passes until the test steps.
class NewerBossWeapons : public NewerBossTest {
 protected:
  /// A bullet of the class flying along +z from the origin.
  template <class Bullet>
  Bullet& Shot(std::string_view kind, std::string_view fields, Vec3 at = Vec3(0)) {
    // Doubled braces come out as single ones, so a kind of BoomBullet gives {"name": "Shot",
    // "BoomBullet": {fields}}; the fields are passed without outer braces.
    const Ref<Object> shot =
        Build(fmt::format(R"({{"name": "Shot", "{}": {{{}}}}})", kind, fields));
    shot->SetPosition(at);
    Bullet& bullet = shot->template Require<Bullet>();
    bullet.m_Forward = {0, 0, 1};
    // Init runs here before a test can set a target or effects. A test whose bullet takes those up
    // in Init has to call it again, as the arc shell does.
    bullet.Init();
    return bullet;
  }
};

TEST_F(NewerBossWeapons, ABoltPiercesEveryMemberOnceOrEndsAtTheFirst) {
  RoleController& near = Role({0, 0, 4});
  RoleController& far = Role({0, 0, 8});
  auto& piercing = Shot<BossNew::CrossBullet>("CrossBullet", R"("m_Speed": 10, "m_IsCross": true)");
  piercing.m_Damage = 50;
  piercing.m_MaxDistance = 12;
  StepSeconds(2);
  EXPECT_EQ(near.GetHP(), 10000 - 50);
  EXPECT_EQ(far.GetHP(), 10000 - 50) << "each once, and on to its range";
  EXPECT_FALSE(piercing.object().active_self());

  // The second bolt meets the same two members, already 50 down: the near one falls to 9900, and
  // the far one must stay at 9950.
  auto& single = Shot<BossNew::CrossBullet>("CrossBullet", R"("m_Speed": 10, "m_IsCross": false)");
  single.m_Damage = 50;
  single.m_MaxDistance = 12;
  StepSeconds(2);
  EXPECT_EQ(near.GetHP(), 10000 - 100);
  EXPECT_EQ(far.GetHP(), 10000 - 50) << "it ended at the first";
}

// Ten units at speed 20 take half a second. The member at x 2 is off the flight line but 2 from
// the burst point, inside the radius of 3, so only a burst at full range can hurt it.
TEST_F(NewerBossWeapons, AShellBurstsAtItsRangeAndAStunningShellStuns) {
  RoleController& beside = Role({2, 0, 10});
  auto& shell = Shot<BossNew::BoomBullet>("BoomBullet", R"("m_Speed": 20, "m_BoomRange": 3,
      "m_SkillData": {"Attack": 70, "Duration": 0})");
  shell.m_MaxDistance = 10;
  StepSeconds(1);
  EXPECT_FALSE(shell.object().active_self());
  EXPECT_EQ(beside.GetHP(), 10000 - 70) << "it burst at its range, nobody touched";

  // Same flight and same blast radius with m_IsDamage off: the HP has to stay where the first
  // shell left it.
  auto& harmless = Shot<BossNew::BoomBullet>(
      "BoomBullet", R"("m_Speed": 20, "m_BoomRange": 3, "m_IsDamage": false,
      "m_SkillData": {"Attack": 70})");
  harmless.m_MaxDistance = 10;
  StepSeconds(1);
  EXPECT_EQ(beside.GetHP(), 10000 - 70);

  // This shell starts at z 25, five short of the member and with a range of 20, so a burst within
  // half a second can only come from meeting the member.
  RoleController& ahead = Role({0, 0, 30});
  auto& stun = Shot<BossNew::GiddinessBoomBullet>(
      "GiddinessBoomBullet",
      R"("m_Speed": 20, "m_BoomRange": 3, "m_SkillData": {"Attack": 40, "Duration": 1.5})",
      {0, 0, 25});
  stun.m_MaxDistance = 20;
  // Half a second allows 10 units of flight and is shorter than the stun's 1.5 seconds, so the
  // flag is still up when it is read.
  StepSeconds(0.5f);
  EXPECT_EQ(ahead.GetHP(), 10000 - 40) << "it met the member";
  EXPECT_TRUE(ahead._is_no_attack) << "stunned";
}

TEST_F(NewerBossWeapons, AnArcShellLandsByItsTargetAndLeavesBurningGround) {
  MakeSpawner({});  // it runs the pool's timed returns
  // The ground and the landing mark are switched off because they serve as patterns to copy; the
  // test later looks for an active copy, not for these objects.
  const Ref<Object> ground = Build(R"({"name": "Ground", "TrailDamageCheckCatch": {}})");
  ground->SetActive(false);
  RoleController& target = Role({0, 0, 12});
  auto& shell = Shot<BossNew::BoomBullet>("BoomBullet", R"("m_Speed": 15, "m_IsParabola": true,
      "m_ParabolaHeight": 6, "m_BoomRange": 2, "m_ParabolaPointOffset": 0.5,
      "m_SkillData": {"ID": 7, "Attack": 30, "Attack_Range": 2, "Duration": 0.5})");
  const Ref<Object> mark = Build(R"({"name": "LandingMark"})");
  mark->SetActive(false);
  shell.m_HitEffect = ground;
  shell.m_LandingMark = mark;
  shell.m_Target = &target.object();
  // The landing point is chosen in Init, so it has to run again now that the target, the ground
  // and the mark are set. With an offset of 0.5 the point lies at x -0.5 to 0.5 and z 11.5 to
  // 12.5.
  shell.Init();
  EXPECT_LE(std::abs(shell.m_TargetPoint.x), 0.5f);
  EXPECT_LE(std::abs(shell.m_TargetPoint.z - 12), 0.5f);
  const Ref<Object> shown = scenes::FindObject("LandingMark");
  ASSERT_TRUE(shown && shown.get() != mark.get() && shown->active_self()) << "its spot is marked";
  EXPECT_EQ(shown->position(), shell.m_TargetPoint);
  StepSeconds(3);
  EXPECT_FALSE(shell.object().active_self());
  EXPECT_FALSE(shown->active_self()) << "the mark went with the burst";
  EXPECT_EQ(target.GetHP(), 10000 - 30) << "the blast";
  // The burn is counted apart from the HP: the blast takes 30 from the HP and the ground adds its
  // 30 here.
  EXPECT_EQ(target._continuous_attack, 30) << "then the burning ground";

  // The ground went out and went back to the pool by itself: once, so that two later shells
  // get two patches and not one patch twice. Half a second is 25 whole physics steps, so the
  // ground goes out in the same frame as a timed return of the same length would come.
  StepSeconds(2);
  // Both patches are taken under one key and kept until returned, so neither can go back between
  // the two calls. The same object twice would mean that one patch had been returned twice.
  const Ref<Object> first = ObjectPool::Instance().Instantiate(
      "boss26hit", ground, {}, Vec3(0), kNoRotation, true, ObjectPool::kUntilReturned);
  const Ref<Object> second = ObjectPool::Instance().Instantiate(
      "boss26hit", ground, {}, Vec3(0), kNoRotation, true, ObjectPool::kUntilReturned);
  EXPECT_NE(first.get(), second.get()) << "the pool held the patch twice";
}

// The member on the path stands 5 from the landing point, farther than the 3 given to Init, so
// damage to it could only come from the flight itself.
TEST_F(NewerBossWeapons, ABombHurtsOnlyWhereItLands) {
  RoleController& under = Role({0, 0, 10});
  RoleController& path = Role({0, 0, 5});
  const Ref<Object> thrown = Build(R"({"name": "Bomb", "BombBase": {"m_Speed": 20, "m_Height": 8,
      "m_HideTime": 0.5}})");
  BossNew::BombBase& bomb = thrown->Require<BossNew::BombBase>();
  bomb.Init(120, 3, {0, 0, 10});
  // The first check has to fall before the landing: 10 units at speed 20 take about half a second.
  StepSeconds(0.3f);
  EXPECT_EQ(path.GetHP(), 10000) << "nobody is hurt on the way";
  StepSeconds(2);
  EXPECT_TRUE(bomb.m_IsEnd);
  EXPECT_EQ(under.GetHP(), 10000 - 120);
  EXPECT_EQ(path.GetHP(), 10000);
  EXPECT_FALSE(thrown->active_self()) << "switched off after its hide time";
}

TEST_F(NewerBossWeapons, AMarkHoldsItsZoneDarkensWhileAnybodyIsInItAndGivesTheViewBack) {
  const Ref<Object> post = Build(R"({"name": "PostProcess", "PostProcess": {}})");
  PostProcess& volume = post->Require<PostProcess>();
  volume.profile = Asset<PostProfile>(std::make_shared<PostProfile>());
  volume.profile->vignette = Vignette{};
  // 0.3 stands for the scene's own look. The mark darkens this same profile, so this is the value
  // it has to put back.
  volume.profile->vignette->intensity = 0.3f;
  RoleController& inside = Role({0, 0, 10});
  const Ref<Object> thrown = Build(R"({"name": "Mark", "MaskBullet": {"m_Bullet": "Orb",
      "m_MoveSpeed": 2}, "children": {"Orb": {"active": false}}})");
  BossNew::MaskBullet& mark = thrown->Require<BossNew::MaskBullet>();
  mark.Init(0, 1, Vec3(0), {0, 0, 10}, 3, LayerMask::Of("Player"));
  // The mark lands between 0.3 and 0.8 seconds, although 10 units at 2 a second would take 5.
  // m_MoveSpeed is therefore no plain distance per second; a flight of half a second fits it.
  StepSeconds(0.3f);
  EXPECT_TRUE(mark.m_Checks.empty()) << "still flying";
  StepSeconds(0.5f);
  ASSERT_EQ(mark.m_Checks.size(), 1u);
  EXPECT_GT(volume.profile->vignette->intensity, 0.9f);
  EXPECT_EQ(inside.GetHP(), 10000) << "a mark hurts nobody";
  inside.object().SetPosition({20, 0, 0});
  StepSeconds(0.5f);
  EXPECT_TRUE(mark.m_Checks.empty());
  EXPECT_LT(volume.profile->vignette->intensity, 0.35f);
  StepSeconds(1);
  EXPECT_TRUE(mark.m_Checks.empty()) << "the zone is over";
  // The darkness is put back by hand, with nobody in the zone, to show that destroying the mark
  // restores the remembered 0.3 exactly and not whatever the view holds at that moment.
  volume.profile->vignette->intensity = 0.8f;
  DestroyImmediate(thrown);
  EXPECT_FLOAT_EQ(volume.profile->vignette->intensity, 0.3f) << "the scene's own look";
}

TEST_F(NewerBossWeapons, AFallenBossesMarkMarksNobodyAndGivesTheViewBack) {
  const Ref<Object> post = Build(R"({"name": "PostProcess", "PostProcess": {}})");
  PostProcess& volume = post->Require<PostProcess>();
  volume.profile = Asset<PostProfile>(std::make_shared<PostProfile>());
  volume.profile->vignette = Vignette{};
  volume.profile->vignette->intensity = 0.3f;
  Member({0, 0, 6});
  const Ref<Object> thrown = Build(R"({"name": "Mark", "MaskBullet": {"m_Bullet": "Orb",
      "m_MoveSpeed": 4}, "children": {"Orb": {"active": false}}})");
  BossController& boss = MakeBoss(Vec3(0), R"("MaskSkill": {"m_Id": 901})");
  // The cast is unchecked: it holds only because MaskSkill is the one skill in the boss's JSON and
  // so sits under the first skill state.
  auto& skill = static_cast<BossNew::MaskSkill&>(*boss.SkillOf(BossState::Skill_1));
  skill.m_MaskBullet = thrown;
  StepFrames(1);
  skill.ShowBullet();
  StepSeconds(0.6f);
  BossNew::MaskBullet& mark = thrown->Require<BossNew::MaskBullet>();
  ASSERT_EQ(mark.m_Checks.size(), 1u) << "the zone holds its member";
  EXPECT_GT(volume.profile->vignette->intensity, 0.9f);
  boss.UpdateHp(-1000000);
  StepSeconds(0.5f);
  EXPECT_TRUE(mark.m_Checks.empty()) << "the zone had seconds left, but its boss is gone";
  // Death alone has to lighten the view while the mark still exists; the exact 0.3 is asked for
  // only after the mark is destroyed.
  EXPECT_LT(volume.profile->vignette->intensity, 0.35f);
  // Destroy does not act at once, hence the frames after it. A Ref tests false once its object is
  // gone, which is how the check on the mark works.
  Destroy(Ref<Object>(&boss.object()));
  StepFrames(2);
  EXPECT_FALSE(thrown) << "the mark, out in the world, goes with its boss's body";
  EXPECT_FLOAT_EQ(volume.profile->vignette->intensity, 0.3f);
}

// The tag is what aiming goes by, so the root and the collider child both have to change. The kill
// comes while the body is hidden, and death has to undo both the tags and the hiding, or an
// untargetable, invisible body would be left.
TEST_F(NewerBossWeapons, ABurrowedBossIsNoTargetAndBurstsOutUnderItsPrey) {
  RoleController& prey = Member({0, 0, 2});
  BossController& boss = MakeBoss(Vec3(0), R"("HideInGroundAndSphereShowSkill": {"m_Id": 901,
      "m_MoveSpeed": 10, "m_RadiusSpeed": 3, "m_MaxRadius": 3})");
  boss._change_material_obj = {boss.object().Find("Figure/Body")};
  StepFrames(1);
  auto& burrow =
      static_cast<BossNew::HideInGroundAndSphereShowSkill&>(*boss.SkillOf(BossState::Skill_1));
  burrow.PlaySkill();
  EXPECT_TRUE(boss.object().HasTag("Mouse"));
  EXPECT_TRUE(boss.object().Find("Collider")->HasTag("Mouse")) << "the squad aims at this one";
  // The test graph has no burrowing clip: the skill waits under ground where it went down.
  boss.m_BossState = BossState::Skill_1;
  StepSeconds(3.5f);
  EXPECT_FALSE(boss.object().Find("Figure/Body")->active_self()) << "the body has vanished";
  EXPECT_EQ(prey.GetHP(), 10000);
  boss.UpdateHp(-1000000);
  StepFrames(1);
  EXPECT_TRUE(boss.object().HasTag("MonsterBoss")) << "killed under ground, it is seen again";
  EXPECT_TRUE(boss.object().Find("Figure/Body")->active_self());
}

TEST_F(NewerBossWeapons, AFireBallBurstsWhereItPassesItsTargetOrItsDistance) {
  RoleController& target = Member({0, 0, 10});
  BossController& boss = MakeBoss(Vec3(0), R"("FireBallSkill": {"m_Id": 902})");
  boss.object().SetForward({0, 0, 1});
  const Ref<Object> muzzle = Build(R"({"name": "Muzzle", "SkillEffectBase": {}})");
  muzzle->SetPosition({0, 2, 1});
  const Ref<Object> boom = Build(R"({"name": "Boom", "TrailDamageCheckCatch": {}})");
  boom->SetActive(false);
  const Ref<Object> ball = Build(R"({"name": "Ball", "EffectMoveAndCheckTarget": {}})");
  ball->SetActive(false);
  ball->GetComponent<BossNew::EffectMoveAndCheckTarget>()->m_BoomEffectPrefab = boom;
  auto& skill = static_cast<BossNew::FireBallSkill&>(*boss.SkillOf(BossState::Skill_1));
  skill.m_SkillEffects = {muzzle->GetComponent<SkillEffectBase>()};
  skill.m_ShowSkillEffects = {ball};
  // The skill was bound when the boss was made, before it had a muzzle or a ball, so it has to be
  // bound once more.
  skill.Init(boss, 4012);  // bound again, now with its ball
  StepFrames(1);
  ASSERT_EQ(boss.m_FollowTarget.get(), &target.object());
  // Switching the ball off and on gives each cast a fresh activation, whatever state the last one
  // left. The blast object exists from that moment and is returned so that the test can follow it
  // after the ball is gone.
  auto cast = [&] {
    skill.PlaySkill();
    ball->SetActive(false);
    ball->SetActive(true);
    return ball->GetComponent<BossNew::EffectMoveAndCheckTarget>()->m_BoomEffect;
  };

  // The target walks in: the ball bursts once it is farther out than the target, and the
  // burning ground stays where the target stood at the cast.
  const Ref<Object> first = cast();
  ASSERT_TRUE(first);
  target.object().SetPosition({0, 0, 4});
  ASSERT_TRUE(StepUntil([&] { return !ball->active_self(); }, 2));
  EXPECT_TRUE(first->active_self()) << "the blast is shown";
  EXPECT_NEAR(first->position().z, 4, 0.6f) << "just past the target";
  // The blast follows the ball, but the burning ground's check point was taken at the cast, when
  // the target stood at 10.
  EXPECT_NEAR(first->GetComponent<TrailDamageCheckCatch>()->m_CheckPosition.z, 10, 1e-3f);
  EXPECT_EQ(target.GetHP(), 10000 - 90) << "the blast hurts with the boss's attack";

  // The target runs off: the ball goes no farther than the skill's distance of 10.
  target.object().SetPosition({0, 0, 30});
  const Ref<Object> second = cast();
  ASSERT_TRUE(second);
  ASSERT_TRUE(StepUntil([&] { return !ball->active_self(); }, 2));
  // The muzzle is at z 1, so a flight of 10 ends at 11, far short of the target at 30.
  EXPECT_NEAR(second->position().z, 1 + 10, 0.6f) << "ten from where it left the muzzle";
}

TEST_F(NewerBossWeapons, AFireBallBlastRaisesNoShadowWhereNoMonsterCanBePlaced) {
  // The shadow's settings row, named by the boss's Skill_Type.
  AddResource("Json/monster.json", R"({"monster": [)" + BossRow(40101, "4011", "3073") + "]}");
  AddResource("Json/monster_skill.json", R"({"monster_skill": [)" +
                                             SkillRow(4011, 901, 1, 100, 20, 3) + "," +
                                             SkillRow(3073, 73, 1, 0, 20, 3, 10, 30) + "]}");
  // The new tables are added before the restart, and the arena, the parent objects and the spawner
  // are built again after it.
  Restart();
  arena_ = Build(kArena);
  Build(R"({"name": "Monster"})");
  Build(R"({"name": "AllBullet"})");
  MakeSpawner({});
  RoleController& target = Member({0, 0, 3});
  BossController& boss = MakeBoss(Vec3(0), R"("FireBallSkill": {"m_Id": 901})");
  StepFrames(1);
  auto& ball = static_cast<BossNew::FireBallSkill&>(*boss.SkillOf(BossState::Skill_1));
  ASSERT_TRUE(boss.DataOf(BossState::Skill_3)) << "the settings under the third state";
  boss.CurrentHp = 1;
  // Each call deals its blast and then tries to place a shadow. The failed placement must neither
  // hang nor swallow the damage: eight blasts of 90 make 720.
  for (int blast = 0; blast < 8; ++blast) ball.BirthShadow({0, 0, 3});
  EXPECT_FALSE(ball.m_Shadow) << "an empty arena has nowhere to put one";
  EXPECT_EQ(target.GetHP(), 10000 - 8 * 90) << "each blast hurt with the boss's attack";
}

}  // namespace
}  // namespace muster
