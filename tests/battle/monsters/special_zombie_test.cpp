/*
 * Puts the special kinds of zombie through their own attacks, deaths and defences, with time
 * stepped by hand. InPlay builds a body with the kind's component, gives it its table row and
 * steps past the climb, so a test starts with a zombie that can act and be hit. Members have 1000
 * HP and zombies 150, so the size of a blow can be read from what is left. Effects are looked for
 * under the AllBullet object, while the spitter's globs are found among the scene's roots. The
 * guard mode tests reuse the same fixtures through GuardTowerTest and place the tower before the
 * zombie.
 */
#include <fmt/format.h>

#include "battle/bosses/guard_tower_fixture.h"
#include "battle/monsters/die_effect_monster.h"
#include "battle/monsters/jump_monster.h"
#include "battle/monsters/long_range_monster.h"
#include "battle/monsters/shield_monster.h"
#include "battle/monsters/treasure_chest_monster.h"
#include "battle/squad/role_controller.h"
#include "devtools/gm.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "monster_fixture.h"

namespace muster {
namespace {

constexpr float kClimb = 2.7f;

/// One row a kind, attack 100 and HP 150, with a ranged reach of 9 for the spitter.
std::string KindRow(int id, float reach) {
  return fmt::format(
      R"({{"ID": {0}, "Key": {0}, "Type": 1, "Attack": 100, "HP": 150, "Speed": 3,
          "Run_Speed": 6, "Attack_Rate": 1, "Size": 1, "Attack_Range": {1}, "Hit_Range": 1,
          "Run_Range": 25, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0",
          "Skin": 0}})",
      id, reach);
}

// Built on first use, so it is ready when the SpecialZombies constructor hands it to its base, and
// it outlives the string_view that MonsterTest takes.
const std::string& KindTable() {
  static const std::string table = R"({"monster": [)" + KindRow(1001, 2.5f) + "," +
                                   KindRow(1024, 2.5f) + "," + KindRow(1025, 9) + "," +
                                   KindRow(1028, 2.5f) + "," + KindRow(1029, 2.5f) + "," +
                                   KindRow(1030, 2.5f) + "," + KindRow(1031, 2.5f) + "]}";
  return table;
}

class SpecialZombies : public MonsterTest {
 protected:
  SpecialZombies() : MonsterTest(KindTable()) {
    MakeSpawner({});
    Build(R"({"name": "AllBullet"})");
  }

  /// A zombie of the kind at `at` facing +z, out of the ground and past its first half second.
  template <class Kind>
  Kind& InPlay(std::string_view kind, int id, Vec3 at = Vec3(0), std::string_view fields = "") {
    // The text in fields is spliced right after the id, so it must bring its own leading comma.
    // The kind string names the component to build and has to agree with Kind, or Require<Kind>
    // would not find it.
    Ref<Object> zombie = Build(fmt::format(
        R"({{"name": "Zombie", "layer": "Monster", "tag": "Monster",
            "CharacterController": {{"radius": 0.6, "height": 3, "center": [0, 1.5, 0]}},
            "NavMeshAgent": {{"speed": 5, "acceleration": 50, "stopping_distance": 1.5}},
            "{}": {{"_monster_id": {}{}}}}})",
        kind, id, fields));
    zombie->SetPosition(at);
    zombie->SetForward({0, 0, 1});
    Kind& made = zombie->Require<Kind>();
    made.SetMonsterData(id);
    made.ActivationMonster();
    StepSeconds(kClimb + 0.6f);
    return made;
  }

  /// A squad member with 1000 HP that hits reach.
  static RoleController& Role(Vec3 at) {
    Ref<Object> member = Build(R"({"name": "Member", "tag": "Player", "layer": "Player",
        "CapsuleCollider": {"radius": 0.6, "height": 3, "center": [0, 1.5, 0]},
        "RoleController": {}})");
    member->SetPosition(at);
    RoleController& role = member->Require<RoleController>();
    role._role_max_hp = role._role_hp = 1000;
    return role;
  }

  // Counts active children alone, because an effect that has gone back to its pool may still hang
  // here switched off.
  static int Count(std::string_view name) {
    int count = 0;
    for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children()) {
      if (child->name() == name && child->active_in_hierarchy()) ++count;
    }
    return count;
  }
};

// The spitter.

class Spitter : public SpecialZombies {
 protected:
  Spitter() {
    glob_ = Build(R"({"name": "Glob", "position": [0, -50, 0], "LongRangeWeapon": {}})");
  }
  LongRangeMonster& Thrower(Vec3 at = Vec3(0)) {
    LongRangeMonster& zombie = InPlay<LongRangeMonster>("LongRangeMonster", 1025, at);
    zombie._weapon_obj = glob_;
    return zombie;
  }
  /// The projectiles in flight, other than the original.
  std::vector<Ref<LongRangeWeapon>> Shots() const {
    std::vector<Ref<LongRangeWeapon>> shots;
    for (const Ref<Object>& root : scenes::Roots()) {
      if (root != glob_ && root->GetComponent<LongRangeWeapon>()) {
        shots.push_back(root->GetComponent<LongRangeWeapon>());
      }
    }
    return shots;
  }
  Ref<Object> glob_;
};

TEST_F(Spitter, LandsWhereItsTargetStoodAndHurtsWithinThree) {
  RoleController& stays = Role({0, 0, 8});
  // Its centre is 3.2 from the landing point, but its 0.6 radius brings its near side to 2.6,
  // inside the burst range of 3.
  RoleController& beside = Role({3.2f, 0, 8});
  Thrower();
  ASSERT_TRUE(StepUntil([&] { return !Shots().empty(); }, 3)) << "no throw in reach";
  const Ref<LongRangeWeapon> shot = Shots().front();
  EXPECT_EQ(shot->_weapon_attack, 100);
  EXPECT_EQ(shot->_boom_range, 3);
  EXPECT_NEAR(Distance(shot->_jump_target_position, {0, 0, 8}), 0, 0.01f);
  // Forty-three frames of flight, then the burst.
  StepFrames(42);
  EXPECT_FALSE(shot->_is_boom);
  StepFrames(2);
  EXPECT_TRUE(shot->_is_boom);
  EXPECT_EQ(stays.GetHP(), 900);
  EXPECT_EQ(beside.GetHP(), 900) << "its collider reaches within 3 of the burst";
}

TEST_F(Spitter, AThrowIsNotFollowedAndAKilledThrowerThrowsNothing) {
  RoleController& runner = Role({0, 0, 8});
  LongRangeMonster& zombie = Thrower();
  ASSERT_TRUE(StepUntil([&] { return zombie.is_attack; }, 3));
  StepSeconds(0.65f);
  ASSERT_EQ(Shots().size(), 1u);
  // The glob is already in the air, since the throw comes within 0.65 seconds of is_attack turning
  // true. Moving the target 10 aside now leaves the landing point behind.
  runner.object().SetPosition({10, 0, 8});
  StepSeconds(1.2f);
  EXPECT_EQ(runner.GetHP(), 1000) << "it burst where the target stood";

  LongRangeMonster& second = Thrower({20, 0, 0});
  Role({20, 0, 8});
  ASSERT_TRUE(StepUntil([&] { return second.is_attack; }, 3));
  const size_t before = Shots().size();
  // is_attack turns true at the start of the wind-up, before a glob exists, so 1000 damage against
  // 150 HP kills the thrower in between.
  second.MonsterBeHit(1000, RoleType::Role_Medic, 0);
  StepSeconds(0.8f);
  EXPECT_EQ(Shots().size(), before) << "killed in its wind-up";
}

TEST_F(Spitter, OnlyFiveBurstsSoundAtOnce) {
  std::vector<Ref<Object>> shots;
  for (int i = 0; i < 6; ++i) {
    Ref<Object> shot = Instantiate(glob_, Vec3(10.0f * static_cast<float>(i), 1, 30));
    shot->Require<LongRangeWeapon>().SetTargetAndMove({10.0f * static_cast<float>(i), 0, 35});
    shots.push_back(shot);
  }
  // Six globs thrown together burst together after some 43 frames, so 50 frames cover them all,
  // and the sixth burst meets a count already at 5.
  StepFrames(50);
  EXPECT_EQ(LobbedBurstSounds::Instance()._sound_number, 5);
  StepSeconds(1.1f);
  EXPECT_EQ(LobbedBurstSounds::Instance()._sound_number, 0) << "each counted one left with it";
}

// The leaper.

TEST_F(SpecialZombies, ALeaperLungesAndNeverWalks) {
  Ref<Object> far = Role({0, 0, 22}).object();
  JumpMonster& zombie = InPlay<JumpMonster>("JumpMonster", 1028);
  const NavMeshAgent& agent = *zombie.GetComponent<NavMeshAgent>();
  float fastest = 0;
  bool walked = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        fastest = std::max(fastest, agent.speed);
        // Standing still between lunges, at speed 0, does not count as walking; a speed above 0
        // and up to _min_speed does.
        walked = walked || (agent.speed > 0 && agent.speed <= zombie._min_speed);
        return Distance(zombie.position(), far->position()) < 4;
      },
      15));
  // Run_Speed is 6, so a lunge reaches 6 x 15 = 90, and the bound with its one percent of slack is
  // 89.1.
  EXPECT_GE(fastest, zombie._max_speed * 15 * 0.99f) << "the lunge";
  EXPECT_FALSE(walked);
}

TEST_F(SpecialZombies, ALeaperBitesOnlyWhatIsStillInReach) {
  RoleController& near = Role({0, 0, 2});
  JumpMonster& zombie = InPlay<JumpMonster>("JumpMonster", 1028);
  ASSERT_TRUE(StepUntil([&] { return zombie.is_attack; }, 3));
  // The bite has begun but not landed. At 8 the member is well beyond the reach of 2.5, so the
  // damage has to depend on the distance when the bite lands, not on the one that started it.
  near.object().SetPosition({0, 0, 8});
  StepSeconds(0.6f);
  EXPECT_EQ(near.GetHP(), 1000);
  near.object().SetPosition({0, 0, 2});
  ASSERT_TRUE(StepUntil([&] { return near.GetHP() < 1000; }, 5));
  EXPECT_EQ(near.GetHP(), 900);
}

// The chest carrier.

TEST_F(SpecialZombies, ACarrierEatsMinesBehindItButNotOnesTakenAway) {
  auto mine = [](Vec3 at) {
    Ref<Object> made = Build(R"({"name": "Mine", "layer": "Mine",
        "SphereCollider": {"radius": 0.5, "is_trigger": true}})");
    made->SetPosition(at);
    return made;
  };
  Ref<Object> behind = mine({0, 0, -6});
  TreasureChestMonster& zombie = InPlay<TreasureChestMonster>("TreasureChestMonster", 1029);
  ASSERT_TRUE(StepUntil([&] { return !behind; }, 10)) << "the mine behind it";
  EXPECT_EQ(zombie._chest_number, 11);

  // One unit away, the mine soon draws a bite. Destroying it while is_attack is true shows that
  // the count rises for a mine still there when the bite ends, not for one chosen at its start.
  Ref<Object> taken = mine(zombie.position() + Vec3(1, 0, 0));
  ASSERT_TRUE(StepUntil([&] { return zombie.is_attack; }, 3));
  Destroy(taken);
  StepSeconds(1.6f);
  EXPECT_EQ(zombie._chest_number, 11) << "removed during the bite";
}

// In the guard mode the carrier, like every zombie, measures its reach to the tower.
using GuardedZombies = GuardTowerTest<SpecialZombies>;

TEST_F(GuardedZombies, ACarrierMeasuresItsReachToTheTower) {
  // The tower is 40 away and the member 2, against a reach of 2.5: a carrier that measured to the
  // member would have time to bite it.
  GuardTowerAt({0, 0, 40});
  RoleController& member = Role({0, 0, 2});
  InPlay<TreasureChestMonster>("TreasureChestMonster", 1029);
  StepSeconds(3);
  EXPECT_EQ(member._role_hp, 1000) << "the member beside it is not within reach of the tower";
}

// In the guard mode the spitter still throws at a member, where the tower may take the burst.
using GuardedSpitter = GuardTowerTest<Spitter>;

TEST_F(GuardedSpitter, ThrowsAtTheMemberItSeesAndSparesTheSquad) {
  // The tower holds its fire, or it would shoot the zombie down first.
  GuardTowerAt({0, 0, 12}).currAttackValue = 0;
  RoleController& member = Role({0, 0, 8});
  Thrower();
  ASSERT_TRUE(StepUntil([&] { return !Shots().empty(); }, 3)) << "no throw in the tower's reach";
  EXPECT_NEAR(Distance(Shots().front()->_jump_target_position, {0, 0, 8}), 0, 0.01f)
      << "it aims at the member, not at the tower";
  StepSeconds(1.5f);
  EXPECT_EQ(member.GetHP(), 1000) << "members take nothing in the guard mode";
}

TEST_F(GuardedSpitter, HurtsTheTowerThatStandsWithinItsBurst) {
  DefenseTowerManager& tower = GuardTowerAt({0, 0, 10});
  tower.currAttackValue = 0;
  // The burst falls at 8.5, which is 1.5 from the tower's centre and inside the burst range of 3.
  // In the test before, that gap was 4.
  RoleController& member = Role({0, 0, 8.5f});
  Thrower();
  ASSERT_TRUE(StepUntil([&] { return !Shots().empty(); }, 3));
  StepSeconds(1.5f);
  EXPECT_LT(tower.currHp, kTowerHp) << "the burst beside the member reaches it";
  EXPECT_EQ(member.GetHP(), 1000);
}

// The boil bag.

class Boils : public SpecialZombies {
 protected:
  Boils() {
    // Both originals are inactive, so they neither fly nor burst by themselves, and clones are
    // made from them. Limits of 2 and 3 give two shards, as the upper one is excluded.
    Ref<Object> shard = Build(R"({"name": "Shard", "active": false,
        "SphereCollider": {"radius": 0.8, "is_trigger": true}})");
    burst_ = Build(R"({"name": "Burst", "active": false,
        "DieEffect": {"m_MinEffectCount": 2, "m_MaxEffectCount": 3, "m_Distance": 100}})");
    burst_->Require<DieEffect>().m_Effect = shard;
  }
  Ref<Object> burst_;
};

TEST_F(Boils, TheDevelopersHiddenHitEffectsLeaveEveryBodyWhole) {
  const Ref<Object> holder = Object::Create("LoadJsonData");
  const Ref<GM> gm = holder->AddComponent<GM>();
  gm->_save_data._hide_hit_effect = true;
  gm->SaveData(false);
  // About a third of the bodies do not burst anyway, so a single death would show little. At that
  // rate, twelve in a row without a burst would come by chance about once in 3^12 = 531,441 runs.
  for (int i = 0; i < 12; ++i) {
    DieEffectMonster& zombie =
        InPlay<DieEffectMonster>("DieEffectMonster", 1030, {10.0f * static_cast<float>(i), 0, 0});
    zombie.m_DieEffectPrefab = burst_;
    zombie.MonsterBeHit(1000, RoleType::Role_Medic, 0);
  }
  EXPECT_EQ(Count("Burst"), 0) << "no body bursts, so no shards fly";
  EXPECT_EQ(Count("Shard"), 0);
}

TEST_F(Boils, ShardsCarryHalfTheAttackAndGoWithTheirBurst) {
  // One death in three or so falls instead of bursting: try a few.
  DieEffectMonster* burst = nullptr;
  for (int i = 0; i < 20 && !burst; ++i) {
    DieEffectMonster& zombie =
        InPlay<DieEffectMonster>("DieEffectMonster", 1030, {10.0f * static_cast<float>(i), 0, 0});
    zombie.m_DieEffectPrefab = burst_;
    zombie.MonsterBeHit(1000, RoleType::Role_Medic, 0);
    // Stopping at the first burst keeps the shard count below to one body's shards.
    if (Count("Burst") > 0) burst = &zombie;
  }
  ASSERT_TRUE(burst) << "no burst in twenty deaths";
  StepFrames(2);
  EXPECT_EQ(Count("Shard"), 2);
  for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children()) {
    if (const Ref<DieEffectSub> shard = child->GetComponent<DieEffectSub>()) {
      EXPECT_EQ(shard->m_Attack, 50);
    }
  }
  // The shards would fly on for twenty seconds; the burst's five-second life ends them.
  StepSeconds(5.1f);
  EXPECT_EQ(Count("Burst"), 0);
  EXPECT_EQ(Count("Shard"), 0) << "no shard outlives its burst";
}

TEST_F(Boils, AShardHurtsWhomItTouches) {
  RoleController& member = Role({0, 0, 4});
  Ref<Object> shard = Build(R"({"name": "Shard", "position": [0, 1, 0],
      "SphereCollider": {"radius": 0.8, "is_trigger": true}, "DieEffectSub": {"m_Attack": 50}})");
  StepFrames(2);
  // The shard starts 4 away and is moved onto the member afterwards, so the touch begins while
  // both are already in the scene. 1000 - 50 leaves 950.
  shard->SetPosition({0, 1, 4});
  StepFrames(3);
  EXPECT_EQ(member.GetHP(), 950);
}

// The two bombers.

TEST_F(SpecialZombies, ABomberBlowsUpAMomentAfterItFalls) {
  RoleController& close = Role({0, 0, 3});
  RoleController& clear = Role({0, 0, 7});
  Ref<Object> blast = Build(R"({"name": "Blast", "active": false})");
  BoomMonster& zombie = InPlay<BoomMonster>("BoomMonster", 1031);
  // The members at 3 and 7 lie on either side of this range; even with its 0.6 radius, the far one
  // begins at 6.4. The damage is 100 x 1.5 = 150, which leaves 850.
  zombie.m_BoomRange = 4;
  zombie.m_BoomMultiplier = 1.5f;
  zombie.m_BoomEffectPrefab = blast;
  zombie.MonsterBeHit(1000, RoleType::Role_Medic, 0);
  StepSeconds(1.4f);
  EXPECT_EQ(close.GetHP(), 1000) << "the fuse burns first";
  StepSeconds(0.2f);
  EXPECT_EQ(close.GetHP(), 850);
  EXPECT_EQ(clear.GetHP(), 1000);
  EXPECT_EQ(Count("Blast"), 1);
}

TEST_F(SpecialZombies, ADrumLeavesAPoolThatBurnsAndSlows) {
  RoleController& inside = Role({0, 0, 2});
  Ref<Object> pool = Build(R"({"name": "Pool", "active": false, "TrailDamageCheckCatch": {}})");
  BoomMonster& zombie = InPlay<BoomMonster>("BoomMonster", 1031);
  zombie.m_BoomRange = 4;
  zombie.m_BoomMultiplier = 0.5f;
  zombie.m_BoomEffectPrefab = pool;
  // With this flag the death leaves lasting damage instead of one blow. A tick is worth 100 x 0.5
  // = 50 and is stored on the member, whose HP is still whole at 1.8 seconds, when the fuse has
  // burnt down.
  zombie.m_IsSustainedInjury = true;
  zombie.MonsterBeHit(1000, RoleType::Role_Medic, 0);
  StepSeconds(1.8f);
  EXPECT_EQ(inside.GetHP(), 1000) << "a pool hurts by its ticks, not at once";
  EXPECT_EQ(inside._continuous_attack, 50);
  EXPECT_GT(inside._continuous_all_time, 0);
  EXPECT_FLOAT_EQ(inside._continuous_speed_scale, 0.7f);
  StepSeconds(3);
  EXPECT_EQ(Count("Pool"), 0) << "back in the pool once its time is up";
}

// The door bearer.

TEST_F(SpecialZombies, TheShieldTakesHitsUntilItsChargesAreGone) {
  ShieldMonster& zombie = InPlay<ShieldMonster>("ShieldMonster", 1024);
  for (int i = 0; i < 5; ++i) zombie.MonsterBeHit(10, RoleType::Role_Rocketeer, 0);
  EXPECT_EQ(zombie._shield_number, 0);
  EXPECT_FALSE(zombie.m_HasShield);
  // This shows that the fifth hit, and not an earlier one, empties the shield: had four been
  // enough, the fifth would have taken 10 and left 140.
  EXPECT_EQ(zombie._hp, 150) << "the hit that empties the shield does no harm";
  zombie.MonsterBeHit(10, RoleType::Role_Rocketeer, 0);
  EXPECT_EQ(zombie._hp, 140);

  ShieldMonster& second = InPlay<ShieldMonster>("ShieldMonster", 1024, {10, 0, 0});
  // A machine gun hit costs one charge, so 999 hits leave 1 and the next one breaks the shield.
  for (int i = 0; i < 999; ++i) second.MonsterBeHit(10, RoleType::Role_MachineGun, 0);
  EXPECT_TRUE(second.m_HasShield);
  EXPECT_EQ(second._shield_number, 1);
  second.MonsterBeHit(10, RoleType::Role_MachineGun, 0);
  EXPECT_FALSE(second.m_HasShield);
  EXPECT_EQ(second._hp, 150) << "a thousand light hits, none of them harmful";

  ShieldMonster& third = InPlay<ShieldMonster>("ShieldMonster", 1024, {20, 0, 0});
  // One point of damage kills a zombie with 150 HP, so for No_Role the amount plays no part.
  third.MonsterBeHit(1, RoleType::No_Role, 0);
  EXPECT_TRUE(third._is_death) << "a tower or a bomb crushes it, shield or not";
}

TEST_F(SpecialZombies, AShieldedZombieWalksSlowly) {
  Role({0, 0, 15});
  ShieldMonster& zombie = InPlay<ShieldMonster>("ShieldMonster", 1024);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(zombie.GetComponent<NavMeshAgent>()->speed, 6 * 0.7f);
  // The short waits let the zombie choose its speed again: 6 x 0.7 = 4.2 with the shield up, and 6
  // once five hits have emptied it. The shield takes those hits, so the zombie lives to run.
  for (int i = 0; i < 5; ++i) zombie.MonsterBeHit(10, RoleType::Role_Engineer, 0);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(zombie.GetComponent<NavMeshAgent>()->speed, 6);
}

}  // namespace
}  // namespace muster
