/*
 * Runs the real airdrop components in a small scene and checks the items, the boxes that bring
 * them, the flare that calls a box and the planes on the HUD. AirdropTest registers rows and
 * templates; a test then makes a battle, places an item by hand or has ItemBoxManager drop a box,
 * steps the time and reads the components' fields or counts root objects by name. The guard mode
 * is a field of the PlayerDataManage singleton and has to be set before an item or box gets its
 * row. Many checks come in pairs just before and just after a moment, so the step lengths add up
 * on purpose.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "battle/airdrop/air_drop_control.h"
#include "battle/airdrop/battle_items.h"
#include "battle/airdrop/item_box.h"
#include "battle/airdrop/item_box_manager.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/role_base.h"
#include "core/ui/ui_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {
namespace {

constexpr RoleType kGunner = RoleType::Role_MachineGun;

// Rows of every kind the tests drop, the guard mode's copy of them, and small stand-ins for the
// box and the items: enough for the rules, none of the looks.
constexpr const char* kAirdropRows = R"({"AirdropData": [
    {"ID": 1001, "Type": 1, "Open_Type": 1, "Number": "100|200", "Weight": 10},
    {"ID": 1002, "Type": 1, "Open_Type": 2, "Number": "5|6", "Weight": 0},
    {"ID": 1003, "Type": 1, "Open_Type": 3, "Number": "7|8", "Weight": 0},
    {"ID": 1004, "Type": 1, "Open_Type": 4, "Number": "3002", "Weight": 0},
    {"ID": 1005, "Type": 1, "Open_Type": 5, "Number": "3", "Weight": 0},
    {"ID": 1006, "Type": 1, "Open_Type": 7, "Number": "0", "Weight": 0},
    {"ID": 1007, "Type": 1, "Open_Type": 6, "Number": "2|3", "Weight": 0},
    {"ID": 1008, "Type": 1, "Open_Type": 8, "Number": "10|20|8", "Weight": 0},
    {"ID": 1009, "Type": 1, "Open_Type": 9, "Number": "6|10|20", "Weight": 0},
    {"ID": 1010, "Type": 1, "Open_Type": 10, "Number": "5|4|0", "Weight": 0},
    {"ID": 1011, "Type": 1, "Open_Type": 11, "Number": "5", "Weight": 0},
    {"ID": 4001, "Type": 4, "Open_Type": 1, "Number": "1|2", "Weight": 0}]})";

// References after "template:" are the paths in the first column without their ending, and the
// "name" values are what CountRoots looks for. The box's _obj_list says which template each type
// of item sets down. No entry here refers to the lightning template; it appears on a stunned boss
// in the test of the guard mode's field, so its path must stay as it is.
constexpr const char* kTemplates[][2] = {
    {"Prefab/Test/Box.template", R"({"name": "Box",
        "ItemBox": {"_pro_obj": "Ring", "_range_obj": "Range", "_item_obj": "Item",
                    "_hide_box": "Body",
                    "_obj_list": [{"_type": "Gold", "_obj": "template:Prefab/Test/Coin"},
                                  {"_type": "Battery", "_obj": "template:Prefab/Test/Turret"},
                                  {"_type": "Electron_Shock", "_obj": "template:Prefab/Test/Field"}]},
        "children": {"Ring": {}, "Range": {"active": false}, "Item": {"active": false},
                     "Body": {}}})"},
    {"Prefab/Test/Coin.template", R"({"name": "Coin"})"},
    {"Prefab/Test/Flare.template", R"({"name": "Flare"})"},
    {"Prefab/Test/Turret.template", R"({"name": "Turret",
        "Turret": {"_Bullet_Mode": "template:Prefab/Test/Shell", "_Bullet_launch_point": "Muzzle"},
        "children": {"Muzzle": {"position": [0, 1.4, 0]}}})"},
    {"Prefab/Test/Shell.template", R"({"name": "Shell",
        "TurretBullet": {"_attack_boom": 1}, "SphereCollider": {"radius": 0.5, "is_trigger": true}})"},
    {"Prefab/Test/Lure.template", R"({"name": "Lure", "WarpingPoint": {}})"},
    {"Prefab/Test/Bomb.template", R"({"name": "Bomb",
        "IncendiaryBomb": {"_incendiary_bullet": "template:Prefab/Test/FireShell"}})"},
    {"Prefab/Test/FireShell.template", R"({"name": "FireShell", "IncendiaryBombBullet": {}})"},
    {"Prefab/Test/Field.template", R"({"name": "Field", "ElectronShock": {}})"},
    {"Prefab/Test/Plane.template", R"({"name": "Plane"})"},
    {"Prefab/Buff/lightning.template", R"({"name": "Crackle"})"},
};

// Fills in only the type and the numbers, already split, where the JSON rows have them as text
// such as "10|20|8". What each number means depends on the type.
AirdropStruct Row(AirdropType type, std::vector<int> numbers) {
  AirdropStruct row;
  row.Open_Type = type;
  row._number_list = std::move(numbers);
  return row;
}

// Sees only objects at the top of the scene, not children. After destroying something, the tests
// let at least a frame pass before they count again.
int CountRoots(std::string_view name) {
  int count = 0;
  for (const Ref<Object>& root : scenes::Roots()) count += root->name() == name ? 1 : 0;
  return count;
}

class AirdropTest : public HeroTest {
 protected:
  // Everything is registered in the constructor, before a test body can ask for it. Chest 3002 is
  // the one that airdrop row 1004 names in its Number.
  AirdropTest() {
    AddResource("Json/AirdropData.json", kAirdropRows);
    AddResource("Json/chestData.json", R"({"chestData": [
        {"ID": 3002, "Type": 3, "Open_Type": 1, "Number": "1", "Rank": 2, "Content": "",
         "Time": 0}]})");
    for (const auto& [path, text] : kTemplates) AddResource(path, text);
  }

  /// A squad of one gunner far from the item's spot, so that it fights nothing of the test's.
  void MakeBattle() { MakeHero<RoleBase>(kGunner); }

  // Call this before SetData, SetWarpingData or AddBoxByList: a turret or lure already holds its
  // strengthened values when the call that gives it a row returns.
  void SetGuardMode(bool guard) {
    PlayerDataManage::Instance()._play_mode = guard ? PlayType::DEFENSE : PlayType::NORMAL;
  }

  template <class T>
  T& Item(std::string_view path, Vec3 at) {
    // The template must carry a T, as the component is used without a check. The reference
    // returned is good only while the object lives, so a test must not touch it after destroying
    // the item.
    const Ref<Object> item = Instantiate(path);
    item->SetPosition(at);
    return *item->GetComponent<T>();
  }

  ItemBoxManager& Launcher() {
    // The launcher sits on a root object of its own, so that a test can destroy it as a battle's
    // end would. Its box and flare are the small templates from the table.
    const Ref<Object> host = Object::Create("ItemBoxManager");
    ItemBoxManager& launcher = *host->AddComponent<ItemBoxManager>();
    launcher._create_obj = LoadTemplate("Prefab/Test/Box");
    launcher._open_item_gun = LoadTemplate("Prefab/Test/Flare");
    return launcher;
  }

  /// The one box in the scene, once it exists.
  static ItemBox* Box() {
    // Returns the first box found, so it suits scenes with at most one. Null means that the box
    // has gone, which the tests use as the sign that it has paid out.
    for (const Ref<Object>& root : scenes::Roots()) {
      if (const Ref<ItemBox> box = root->GetComponent<ItemBox>()) return box.get();
    }
    return nullptr;
  }
};

TEST_F(AirdropTest, ATurretTakesItsTimeAndRangeFromTheRowAndHalfAgainInTheGuardMode) {
  MakeBattle();
  struct Case {
    bool guard;
    float seconds;
    float range;
  };
  // The row's numbers are attack, seconds and range. The guard mode multiplies the last two by
  // 1.5, so 20 becomes 30 and 8 becomes 12, and leaves the attack at 10.
  for (const Case& c : {Case{false, 20, 8}, Case{true, 30, 12}}) {
    SetGuardMode(c.guard);
    Turret& turret = Item<Turret>("Prefab/Test/Turret", {40, 0, 40});
    turret.SetData(Row(AirdropType::Battery, {10, 20, 8}));
    EXPECT_FLOAT_EQ(turret._turret_attack, 10);
    EXPECT_FLOAT_EQ(turret._show_time, c.seconds);
    EXPECT_FLOAT_EQ(turret._turret_range, c.range);
    // Clears the scene before the next round, which sets down a turret on the same spot.
    Destroy(turret.object());
    StepFrames();
  }
}

TEST_F(AirdropTest, ATurretShellKillsZombiesOutrightAndTakesTenPercentOfABossOrEightyInGuard) {
  MakeBattle();
  for (const bool guard : {false, true}) {
    SetGuardMode(guard);
    DummyZombie& zombie = Zombie({41, -1.4f, 40}, 777);
    DummyBoss& boss = Boss({39, -1.4f, 40}, 100000);
    TurretBullet& shell = Item<TurretBullet>("Prefab/Test/Shell", {40, 0, 40});
    // Set by hand because no turret fired this shell. For a boss it is a percentage: 10 % of
    // 100000 is 10000, and the guard mode takes eight times that.
    shell._attack_pro = 10;
    shell.Boom();
    ASSERT_EQ(zombie.hits.size(), 1u);
    // The damage equals the zombie's whole HP whatever the attack is, and the hit is credited to
    // no role of the squad.
    EXPECT_EQ(zombie.hits[0].damage, 777);
    EXPECT_EQ(zombie.hits[0].kind, RoleType::No_Role);
    EXPECT_TRUE(zombie._is_death);
    ASSERT_EQ(boss.changes.size(), 1u);
    EXPECT_EQ(boss.changes[0], guard ? -80000 : -10000);
    // The shell outlives its burst for a while and must be gone after 1.1 s.
    StepSeconds(1.1f);
    EXPECT_EQ(CountRoots("Shell"), 0);
    Destroy(zombie.object());
    Destroy(boss.object());
    StepFrames();
  }
}

TEST_F(AirdropTest, ATurretFiresAtTheNearestLiveMonsterInRangeTwiceASecondUntilItsTimeRunsOut) {
  MakeBattle();
  Turret& turret = Item<Turret>("Prefab/Test/Turret", {40, 0, 40});
  // Attack 10, three seconds, range 8. The steps below add up to a little over 3 s, so the time
  // has run out by the end.
  turret.SetData(Row(AirdropType::Battery, {10, 3, 8}));
  turret.StartAttack();
  // Nothing in range: it idles without firing.
  StepSeconds(1);
  EXPECT_EQ(CountRoots("Shell"), 0);
  // These two stand 7 and 4 away, inside the range of 8, and the third stands 20 away. The huge HP
  // shows that a shell kills regardless of its attack.
  DummyZombie& far = Zombie({40, 0, 33}, 1000000);
  DummyZombie& near = Zombie({40, 0, 44}, 1000000);
  Zombie({40, 0, 60}, 1000000);  // out of range
  StepFrames();
  // The turret looks for a target only when a cycle begins, so monsters that have just appeared do
  // not draw a shell at once.
  EXPECT_EQ(CountRoots("Shell"), 0);
  // The next cycle starts within half a second, and its shell flies at the nearest, which it
  // kills; the next shell goes to the next nearest that lives, half a second later.
  StepSeconds(0.5f);
  EXPECT_EQ(CountRoots("Shell"), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(near.hits.size(), 1u);
  EXPECT_TRUE(far.hits.empty());
  StepSeconds(0.5f);
  EXPECT_EQ(near.hits.size(), 1u);
  EXPECT_EQ(far.hits.size(), 1u);
  // Only the one out of range is left: no more shells until the three seconds are over.
  StepSeconds(1);
  EXPECT_EQ(CountRoots("Shell"), 0);
  EXPECT_LE(turret._show_time, 0);
  // Running out of time only stops the firing here; the turret leaves the scene once EndAttack is
  // called.
  turret.EndAttack();
  StepFrames();
  EXPECT_EQ(CountRoots("Turret"), 0);
}

TEST_F(AirdropTest, ALureDrawsZombiesAndElitesButNotBossesAndBurstsAfterItsTime) {
  MakeBattle();
  // From the lure at (40, 0, 40) the zombie is 5 away and both bosses are 2, all inside the burst
  // radius of 6. The passer, 60 away, is drawn but too far off to be hurt.
  DummyZombie& zombie = Zombie({45, -1.4f, 40}, 500);
  DummyZombie& passer = Zombie({100, -1.4f, 40}, 500);
  DummyBoss& elite = Boss({38, -1.4f, 40}, 10000, MonsterType::Elite);
  DummyBoss& boss = Boss({42, -1.4f, 40}, 10000, MonsterType::Boss);
  WarpingPoint& lure = Item<WarpingPoint>("Prefab/Test/Lure", {40, 0, 40});
  // The numbers are the burst's radius, the seconds until it and the percentage of a boss's HP.
  lure.SetWarpingData(Row(AirdropType::Warping_Point, {6, 10, 20}));
  StepSeconds(0.2f);
  EXPECT_TRUE(zombie._is_only_one_target);
  EXPECT_EQ(zombie._only_one_target.get(), &lure.object());
  EXPECT_TRUE(passer._is_only_one_target);  // 60 away, inside the reach of 100
  EXPECT_TRUE(elite._is_only_one_target);
  EXPECT_FALSE(boss._is_only_one_target);
  // Brings the time to 9.8 s, just short of the row's 10; the next step takes it to 10.1.
  StepSeconds(9.6f);
  EXPECT_TRUE(zombie.hits.empty());
  StepSeconds(0.3f);
  EXPECT_TRUE(lure._is_death);
  // Radius 6: 20 % of the boss's total, all of the elite's, the zombie killed; the passer spared.
  // In single precision 20 x 0.01 lies just under a fifth, and the product is truncated.
  ASSERT_EQ(boss.changes.size(), 1u);
  EXPECT_EQ(boss.changes[0], -1999);
  ASSERT_EQ(elite.changes.size(), 1u);
  EXPECT_EQ(elite.changes[0], -10000);
  ASSERT_EQ(zombie.hits.size(), 1u);
  EXPECT_EQ(zombie.hits[0].damage, 500);
  EXPECT_TRUE(passer.hits.empty());
  // The lure stays for some seconds after it bursts, when _is_death is already set, and only then
  // leaves the scene.
  StepSeconds(3.6f);
  EXPECT_EQ(CountRoots("Lure"), 0);
}

TEST_F(AirdropTest, InTheGuardModeALureLastsTwiceAsLongAndHitsTwiceAsHardFromAHigherAttack) {
  MakeBattle();
  SetGuardMode(true);
  DummyBoss& boss = Boss({42, -1.4f, 40}, 10000, MonsterType::Boss);
  WarpingPoint& lure = Item<WarpingPoint>("Prefab/Test/Lure", {40, 0, 40});
  lure.SetWarpingData(Row(AirdropType::Warping_Point, {6, 10, 20}));
  EXPECT_FLOAT_EQ(lure._show_time, 20);
  // The percentage goes up from 20 to 26 as the row is set. The doubling is not in this field but
  // applied at the burst, so the two must not be folded into one.
  EXPECT_FLOAT_EQ(lure._attack_number, 26);
  // At 19.8 s nothing has happened yet; the burst is due at 20, twice the row's 10.
  StepSeconds(19.8f);
  EXPECT_TRUE(boss.changes.empty());
  StepSeconds(0.3f);
  ASSERT_EQ(boss.changes.size(), 1u);
  EXPECT_EQ(boss.changes[0], -5200);  // 26 x 0.01 x 10000, doubled
}

class IncendiaryTest : public AirdropTest {
 protected:
  // The bomb takes its targets from the places where monsters appear, so the test needs a
  // MonsterManage that holds just these points.
  void SpawnPoints(const std::vector<Vec3>& points) {
    const Ref<Object> host = Object::Create("MonsterPoint");
    host->AddComponent<MonsterManage>()->_monster_create_point = points;
  }
  // Returns a list of its own, so that a caller can destroy the shells while going through it.
  static std::vector<Ref<Object>> Shells() {
    std::vector<Ref<Object>> shells;
    for (const Ref<Object>& root : scenes::Roots()) {
      if (root->name() == "FireShell") shells.push_back(root);
    }
    return shells;
  }
};

TEST_F(IncendiaryTest, ABombWithNoSpawnPointInRangeFiresNothing) {
  MakeBattle();
  // The nearer point is 31 from the bomb, the other about 85. The next test accepts one at 10, so
  // the bomb's reach lies between 10 and 31.
  SpawnPoints({{40, 0, 71}, {100, 0, 100}});
  IncendiaryBomb& bomb = Item<IncendiaryBomb>("Prefab/Test/Bomb", {40, 0, 40});
  bomb.SetData(Row(AirdropType::Fire_Bomb, {5, 4, 0}));
  bomb.LaunchBullet();
  StepFrames();
  EXPECT_TRUE(Shells().empty());
}

TEST_F(IncendiaryTest, ABombWithOneCandidateDropsTwoOrThreeShellsOnThatSamePoint) {
  MakeBattle();
  const Vec3 point{50, 0, 40};
  SpawnPoints({point, {40, 0, 80}});
  // The number of shells is random, so the test collects what it sees over twelve runs. If both
  // numbers are equally likely, one of them is missing about once in 2048 times.
  std::set<int> counts;
  for (int run = 0; run < 12; ++run) {
    IncendiaryBomb& bomb = Item<IncendiaryBomb>("Prefab/Test/Bomb", {40, 0, 40});
    bomb.SetData(Row(AirdropType::Fire_Bomb, {5, 4, 0}));
    bomb.LaunchBullet();
    StepFrames();
    const std::vector<Ref<Object>> shells = Shells();
    counts.insert(static_cast<int>(shells.size()));
    for (const Ref<Object>& shell : shells) {
      const IncendiaryBombBullet& bullet = *shell->GetComponent<IncendiaryBombBullet>();
      // With a single candidate, all shells of a bomb share it; they are not thinned out to one
      // shell a point.
      EXPECT_EQ(bullet._target_point, point);
      // Shells left over would be counted again in the next run.
      Destroy(shell);
    }
    Destroy(bomb.object());
    StepFrames();
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3}));
}

TEST_F(IncendiaryTest, AFireShellFallsFromOnHighThenBurnsZombiesAndBossesEverySecond) {
  MakeBattle();
  DummyZombie& zombie = Zombie({42, -1.4f, 40}, 1000);
  DummyBoss& boss = Boss({38, -1.4f, 40}, 100000);
  IncendiaryBombBullet& shell = Item<IncendiaryBombBullet>("Prefab/Test/FireShell", {0, 0, 0});
  shell.SetEndPoint({40, 0, 40}, Row(AirdropType::Fire_Bomb, {5, 4, 0}));
  // SetEndPoint moves the shell from wherever it was made to 40 above its target, so its first
  // position does not matter.
  EXPECT_EQ(shell.object().position(), Vec3(40, 40, 40));
  EXPECT_FLOAT_EQ(shell._show_time, 9);
  // One step a frame: some fifty frames to the ground.
  StepFrames(40);
  // The fall goes by frames and not by seconds, so the test counts frames and then waits for the
  // flag.
  EXPECT_FALSE(shell._is_boom);
  EXPECT_GT(shell.object().position().y, 0);
  ASSERT_TRUE(StepUntil([&] { return shell._is_boom; }, 1));
  EXPECT_NEAR(shell.object().position().y, 0, 0.01f);
  // 5 % of a zombie's HP and 5 % x 0.2 of a boss's total at once, then every second.
  ASSERT_EQ(zombie.hits.size(), 1u);
  EXPECT_EQ(zombie.hits[0].damage, 50);
  ASSERT_EQ(boss.changes.size(), 1u);
  EXPECT_EQ(boss.changes[0], -1000);
  // One interval later there is exactly one more hit, which shows that the burning repeats and
  // does not strike every frame.
  StepSeconds(1.05f);
  EXPECT_EQ(zombie.hits.size(), 2u);
  // Its nine seconds count from its creation.
  StepSeconds(8);
  EXPECT_EQ(CountRoots("FireShell"), 0);
  // One hit on landing and at most nine more in nine seconds; the fall uses up part of that time,
  // so there may be fewer.
  EXPECT_LE(zombie.hits.size(), 10u);
}

TEST_F(AirdropTest, AFieldFromABoxChargesOneSecondThenStunsZombiesForTheRestAndWakesThem) {
  MakeBattle();
  DummyZombie& zombie = Zombie({80, -1.4f, 80});
  // The flag is true while a monster is active, and the field stuns by clearing it. The dummies
  // are therefore switched on first, or the test could not tell a stunned one from one that never
  // woke.
  zombie.is_ActivationState = true;
  DummyBoss& boss = Boss({60, -1.4f, 60}, 1000);
  boss.is_ActivationState = true;
  ElectronShock& field = Item<ElectronShock>("Prefab/Test/Field", {40, 0, 40});
  // The five seconds include the one spent charging, so the stun lasts from 1 s to 5 s.
  field.SetData(Row(AirdropType::Electron_Shock, {5}));
  StepSeconds(0.9f);
  EXPECT_TRUE(zombie.is_ActivationState);
  StepSeconds(0.2f);
  EXPECT_FALSE(zombie.is_ActivationState);
  EXPECT_TRUE(boss.is_ActivationState);  // only the guard mode stuns bosses
  // Woken by a hit or anything else, it is stunned again within a tenth of a second.
  zombie.is_ActivationState = true;
  StepSeconds(0.15f);
  EXPECT_FALSE(zombie.is_ActivationState);
  // The steps so far come to 4.85 s, still within the stun; the next one reaches 5.05 s and the
  // zombie is awake.
  StepSeconds(3.6f);
  EXPECT_FALSE(zombie.is_ActivationState);
  StepSeconds(0.2f);
  EXPECT_TRUE(zombie.is_ActivationState);
  // The field stays in the scene for up to about two seconds after it has let the monsters go.
  StepSeconds(2.1f);
  EXPECT_EQ(CountRoots("Field"), 0);
}

TEST_F(AirdropTest, InTheGuardModeTheFieldStunsBossesToo) {
  MakeBattle();
  SetGuardMode(true);
  DummyBoss& boss = Boss({60, -1.4f, 60}, 1000);
  boss.is_ActivationState = true;
  ElectronShock& field = Item<ElectronShock>("Prefab/Test/Field", {40, 0, 40});
  field.SetData(Row(AirdropType::Electron_Shock, {3}));
  // Just past the second of charging, so the stun has begun.
  StepSeconds(1.2f);
  EXPECT_FALSE(boss.is_ActivationState);
  // The reference is kept on purpose: it turns false once its object is destroyed, which the last
  // check uses to see that the mark is gone.
  const Ref<Object> mark = boss.object().FindDescendant("Crackle");
  ASSERT_TRUE(mark) << "a stunned boss wears the crackle";
  EXPECT_GT(mark->position().y, boss.position().y);
  ASSERT_TRUE(StepUntil([&] { return boss.is_ActivationState; }, 2.5f));
  StepFrames();
  EXPECT_FALSE(mark) << "and loses it as it wakes";
}

TEST_F(AirdropTest, TheBoxOpensAfterOneAndAHalfSecondsInReachAndLosesProgressAwayFromIt) {
  MakeBattle();
  ItemBoxManager& launcher = Launcher();
  // Two units from the squad's place, so the captain is in reach from the start and the countdown
  // can begin as soon as the box has settled.
  launcher.AddBoxByList(1001, Home() + Vec3(2, 0, 0));
  ItemBox& box = *Box();
  // A second's fall and a second to settle.
  StepSeconds(1.9f);
  EXPECT_FALSE(box._is_jump_over);
  ASSERT_TRUE(StepUntil([&] { return box._is_jump_over; }, 0.2f));
  StepSeconds(1);
  // _wait_time counts down from 1.5, so one second in reach leaves 0.5.
  EXPECT_NEAR(box._wait_time, 0.5f, 0.05f);
  // Out of reach for 0.4 s: the ring drains as fast as it filled.
  const Vec3 landed = box.position();
  // Moving the box instead of the captain keeps the squad where it is.
  box.object().SetPosition(landed + Vec3(0, 0, 30));
  StepSeconds(0.4f);
  EXPECT_NEAR(box._wait_time, 0.9f, 0.05f);
  box.object().SetPosition(landed);
  // From 0.9 down to 0.1: almost open. Without the 0.4 s of lost progress the box would have
  // opened by now.
  StepSeconds(0.8f);
  EXPECT_FALSE(box._is_open_item);
  StepSeconds(0.2f);
  EXPECT_TRUE(box._is_open_item);
}

TEST_F(AirdropTest, AGoldBoxPaysBetweenTheTwoNumbersNeverTheSecondAndIsRemoved) {
  MakeBattle();
  StageDataManage& battle = *Object::Create("Battle")->AddComponent<StageDataManage>();
  std::set<int64_t> paid;
  ItemBoxManager& launcher = Launcher();
  for (int run = 0; run < 20; ++run) {
    // The gold keeps adding up over the runs, so each payment is taken as a difference.
    const int64_t before = battle._stage_gold;
    launcher.AddBoxByList(1001, Home());
    // Eight seconds is only an upper limit; the fall, the settling and the countdown take 3.5 s,
    // and the box goes a little later.
    ASSERT_TRUE(StepUntil([&] { return Box() == nullptr; }, 8));
    paid.insert(battle._stage_gold - before);
  }
  EXPECT_GE(*paid.begin(), 100);
  // The row says 100|200 and the second number is excluded, so 199 is the most a box can pay.
  EXPECT_LE(*paid.rbegin(), 199);
  // More than five different sums in twenty boxes show that the amount is drawn anew for each.
  EXPECT_GT(paid.size(), 5u);
  EXPECT_TRUE(launcher._item_box_list.empty());
}

TEST_F(AirdropTest, EachCurrencyOrChestBoxPaysIntoItsOwnLootAndNothingElse) {
  MakeBattle();
  StageDataManage& battle = *Object::Create("Battle")->AddComponent<StageDataManage>();
  struct Case {
    int row;
    // A pointer to a member lets the table name the counter that a row should raise.
    int64_t StageDataManage::*loot;
    int64_t amount;
  };
  // The amounts are certain although three of the rows hold a range: the upper end is excluded, so
  // 5|6 can only give 5, 7|8 only 7 and 2|3 only 2.
  const Case cases[] = {{1002, &StageDataManage::_stage_diamond, 5},
                        {1003, &StageDataManage::_stage_military_exploits, 7},
                        {1005, &StageDataManage::_stage_tacticalGuide, 3},
                        {1007, &StageDataManage::_stage_shovel, 2}};
  ItemBoxManager& launcher = Launcher();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::vector<int64_t> before;
    for (const Case& other : cases) before.push_back(battle.*other.loot);
    const int64_t gold = battle._stage_gold;
    launcher.AddBoxByList(c.row, Home());
    ASSERT_TRUE(StepUntil([&] { return Box() == nullptr; }, 8));
    for (size_t i = 0; i < std::size(cases); ++i) {
      // c refers to an element of cases, so comparing addresses finds the row under test. Every
      // other counter must stay as it was.
      const int64_t wanted = &cases[i] == &c ? c.amount : 0;
      EXPECT_EQ(battle.*cases[i].loot - before[i], wanted) << cases[i].row;
    }
    EXPECT_EQ(battle._stage_gold, gold);
  }
  EXPECT_TRUE(battle._stage_chest_list.empty());
  // A chest box adds its chest to the battle's chests, and pays nothing else.
  const int64_t diamonds = battle._stage_diamond;
  launcher.AddBoxByList(1004, Home());
  ASSERT_TRUE(StepUntil([&] { return Box() == nullptr; }, 8));
  EXPECT_EQ(battle._stage_chest_list, std::vector<int>{3002});
  EXPECT_EQ(battle._stage_diamond, diamonds);
}

TEST_F(AirdropTest, ATurretBoxSetsItsTurretDownWhereItOpenedAndTheGuardModeAtOnce) {
  MakeBattle();
  ItemBoxManager& launcher = Launcher();
  launcher.AddBoxByList(1008, Home());
  // Fall 1 s, settle 1 s, count 1.5 s, then 1.2 s + 0.3 s to the turret.
  StepSeconds(4.8f);
  EXPECT_EQ(CountRoots("Turret"), 0);
  ASSERT_TRUE(StepUntil([&] { return CountRoots("Turret") == 1; }, 0.5f));
  EXPECT_EQ(Box(), nullptr);
  // The first turret has to go, or the counts of the second half would include it.
  for (const Ref<Object>& root : scenes::Roots()) {
    if (root->name() == "Turret") Destroy(root);
  }
  // The guard mode: no countdown, the strengthened row, the turret on the landing point.
  SetGuardMode(true);
  const Vec3 spot = Home() + Vec3(30, 0, 0);
  launcher.AddBoxByList(1008, spot);
  // In the guard mode only the last 0.3 s of the wait is left: no turret at 0.25 s, one at 0.35 s.
  // The fall, the settling and the countdown are all skipped.
  StepSeconds(0.25f);
  EXPECT_EQ(CountRoots("Turret"), 0);
  StepSeconds(0.1f);
  ASSERT_EQ(CountRoots("Turret"), 1);
  for (const Ref<Object>& root : scenes::Roots()) {
    if (root->name() != "Turret") continue;
    EXPECT_NEAR(glm::distance(root->position(), spot), 0, 0.001f);
    // The row's range of 8, raised by half, shows that the strengthening also reaches a turret
    // that came out of a box.
    EXPECT_FLOAT_EQ(root->GetComponent<Turret>()->_turret_range, 12);
  }
}

TEST_F(AirdropTest, AStarBoxPromotesTheWholeSquadWithoutATip) {
  MakeBattle();
  // The squad is a single gunner, so the captain's level stands for everyone's.
  const int before = Captain()._role_synthesis_level;
  Launcher().AddBoxByList(1006, Home());
  ASSERT_TRUE(StepUntil([&] { return Box() == nullptr; }, 8));
  EXPECT_EQ(Captain()._role_synthesis_level, before + 1);
}

TEST_F(AirdropTest, NoSecondBoxStandsOnTheSamePoint) {
  MakeBattle();
  ItemBoxManager& launcher = Launcher();
  const Vec3 spot = Home() + Vec3(10, 0, 0);
  // The result is true when the place is already taken, and then no box is added. A point just
  // 0.01 away counts as another place, so two of the three calls leave a box.
  EXPECT_FALSE(launcher.AddBoxByList(1001, spot));
  EXPECT_TRUE(launcher.AddBoxByList(1001, spot));
  EXPECT_FALSE(launcher.AddBoxByList(1001, spot + Vec3(0.01f, 0, 0)));
  EXPECT_EQ(launcher._item_box_list.size(), 2u);
}

TEST_F(AirdropTest, TheFlareRisesThreeSecondsAndTheBoxFallsFourLaterWhereTheCaptainStands) {
  MakeBattle();
  // The stage has to be set before the launch: the row is chosen inside LaunchBullet, and the next
  // check reads it without a frame in between.
  Object::Create("Battle")->AddComponent<StageDataManage>()->_stage_id = 1106;
  ItemBoxManager& launcher = Launcher();
  launcher.LaunchBullet(AirdropScenes::Normal);
  EXPECT_EQ(launcher._airDrop_id, 4001);
  EXPECT_TRUE(launcher.GetLaunchState());
  const float start = launcher._launch_obj->position().y;
  StepSeconds(2);
  // Twenty units in two seconds: the flare climbs ten a second.
  EXPECT_NEAR(launcher._launch_obj->position().y - start, 20, 0.5f);
  StepSeconds(1.1f);
  EXPECT_FALSE(launcher.GetLaunchState());
  EXPECT_EQ(CountRoots("Flare"), 0);
  const Vec3 moved = Home() + Vec3(6, 0, 0);
  // The captain moves after the flare has gone, so the box must take its landing point when it
  // falls and not when it was called.
  Captain().object().SetPosition(moved);
  // 6.9 s after the launch there is still no box; it is due at 7, three seconds of flare and four
  // of waiting.
  StepSeconds(3.8f);
  EXPECT_EQ(Box(), nullptr);
  StepSeconds(0.3f);
  ASSERT_NE(Box(), nullptr);
  EXPECT_NEAR(Box()->_end_point.x, moved.x, 0.01f);
}

TEST_F(AirdropTest, LeavingTheBattleOrLosingTheCaptainCancelsALaunchOnItsWay) {
  MakeBattle();
  ItemBoxManager& launcher = Launcher();
  launcher.LaunchBullet(AirdropScenes::Normal);
  // By now the flare is over and the box is on its way, the part of a launch with nothing of it
  // left in the scene to remove.
  StepSeconds(3.5f);
  // The battle scene goes, and the launcher with it.
  Destroy(launcher.object());
  // Goes on to 8.5 s, well past the moment when the box would have come.
  StepSeconds(5);
  EXPECT_EQ(Box(), nullptr);
  // Without a captain, nothing falls.
  ItemBoxManager& next = Launcher();
  next.LaunchBullet(AirdropScenes::Normal);
  StepSeconds(3.5f);
  // Only the reference to the captain is cleared; the launcher lives on and has to notice by
  // itself that there is nobody to drop the box for.
  SoldierMgr::Instance()._captain = {};
  StepSeconds(5);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(next._item_box_list.empty());
}

TEST_F(AirdropTest, ThePlaneFliesOnlyInABattleAndHeadingFourCrossesTheMiddleFromTheLeft) {
  // No battle is made here: the planes need only a parent to fly under and the game state, which
  // the test sets by hand.
  const Ref<Object> hud = Object::Create("Hud");
  UIDatamManager& ui = *hud->AddComponent<UIDatamManager>();
  AirDropControl& planes = *hud->AddComponent<AirDropControl>();
  planes.airplane_animal_parent = hud;
  planes.airplane_animal_obj = LoadTemplate("Prefab/Test/Plane");
  ui.gameState = GameState::Waiting;
  planes.AirPlaneAnimal();
  // In the waiting state the call does nothing at all, so no plane is queued for later either.
  EXPECT_TRUE(planes.airplane_animal_list.empty());
  ui.gameState = GameState::Gaming;
  for (int i = 0; i < 3; ++i) planes.AirPlaneAnimal();
  EXPECT_EQ(planes.airplane_animal_list.size(), 3u);
  const PlaneHeading four = PlaneHeadingOf(4);
  EXPECT_LT(four.start.x, 0);
  EXPECT_GT(four.end.x, 0);
  EXPECT_EQ(four.start.y, 0);
  EXPECT_EQ(four.end.y, 0);
  StepSeconds(12.1f);
  // The test does not choose the planes' headings, so the tolerance is wide: after 12.1 s each
  // must be between 1170 and 2830 from the middle.
  for (const Ref<Object>& plane : planes.airplane_animal_list) {
    EXPECT_NEAR(glm::length(Vec2(plane->local_position())), 2000, 830);
  }
  planes.DestroyAirPlane();
  StepFrames();
  EXPECT_TRUE(planes.airplane_animal_list.empty());
  // Emptying the list is not enough: the planes hang under the HUD and must be gone from there
  // too, which is checked a frame later.
  EXPECT_TRUE(hud->children().empty());
}

}  // namespace
}  // namespace muster
