/*
 * Covers the escape mode from its placing arithmetic up to a stage set up from the game's own row.
 * The plain rules come first; the group tests then walk squad members into trigger zones, where a
 * spawn zone makes a group's monsters asleep and an attack zone wakes them. The exit and walk-out
 * tests follow the end of a run in two halves: the exit zone hands its points to Success, and
 * Success sends the figures along them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "battle/flow/drops/drop_item_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/tables/stage_tables.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "modes/escape/escape_game_rule.h"
#include "modes/escape/escape_rules.h"
#include "modes/escape/escape_zones.h"

namespace muster {
namespace {

TEST(EscapeRulesTest, PlacesFollowTheCountdownOfWhatIsLeft) {
  // Five zombies and two elites over four places: a zombie at what is left of both, then an
  // elite at what is left after that zombie.
  std::vector<int> zombies;
  std::vector<int> elites;
  // Each place is what is left modulo 4. The zombie's call counts itself, the elite's comes after
  // that zombie is taken off: 7 gives 3, 6 gives 2, 5 gives 1, 4 gives 0, and then the last three
  // zombies give 3, 2 and 1.
  for (int n = 5, e = 2; n + e > 0;) {
    if (n > 0) zombies.push_back(escape_rules::GroupPlace(n-- + e, 4));
    if (e > 0) elites.push_back(escape_rules::GroupPlace(n + e--, 4));
  }
  EXPECT_EQ(zombies, (std::vector<int>{3, 1, 3, 2, 1}));
  EXPECT_EQ(elites, (std::vector<int>{2, 0}));
  EXPECT_EQ(escape_rules::GroupPlace(3, 0), -1) << "a group without places";

  std::vector<int> landings;
  // Landings use the number left less one, so six over three places run 5, 4, 3, 2, 1, 0 modulo 3
  // and start at the last place.
  for (int left = 6; left >= 1; --left) landings.push_back(escape_rules::LandingPlace(left, 3));
  EXPECT_EQ(landings, (std::vector<int>{2, 1, 0, 2, 1, 0}));
}

TEST(EscapeRulesTest, PickUpsSkipTheLastPlaceButAGroupOfOneUsesItsOnly) {
  struct Case {
    int places;
    std::vector<int> expected;
  };
  // Drops go round all places but the last: three places use 0 and 1, two use only 0. One place
  // would leave none to go round, so it is used itself, and no place gives -1.
  for (const Case& c : {Case{3, {0, 1, 0, 1}}, Case{2, {0, 0, 0, 0}}, Case{1, {0, 0, 0, 0}},
                        Case{0, {-1, -1, -1, -1}}}) {
    std::vector<int> got;
    for (int drop = 0; drop < 4; ++drop) got.push_back(escape_rules::PickUpPlace(drop, c.places));
    EXPECT_EQ(got, c.expected) << c.places << " places";
  }
}

TEST(EscapeRulesTest, TheCounterAndTheBreakSound) {
  // The counter is the whole part plus one, so a distance of 0 shows 1, and 10.4 and 10.99 both
  // show 11.
  EXPECT_EQ(escape_rules::DistanceShown(0), 1);
  EXPECT_EQ(escape_rules::DistanceShown(10.4f), 11);
  EXPECT_EQ(escape_rules::DistanceShown(10.99f), 11);
  // The choice goes by the difference without its sign, and exactly 2 still belongs to the first
  // sound: 8.1 to 6 is already past it, as is 0 to 6.
  EXPECT_EQ(escape_rules::BreakSound(8, 6), "破碎_门板") << "exactly 2 apart";
  EXPECT_EQ(escape_rules::BreakSound(8.1f, 6), "破碎_玻璃");
  EXPECT_EQ(escape_rules::BreakSound(0, 6), "破碎_玻璃") << "up as well as down";
}

/// A small escape scene: one standing group (the second under its kind), a spawner that is the
/// escape rule, zombie and elite templates, and a member of the squad to walk into zones.
class EscapeGroupTest : public MonsterTest {
 protected:
  // Ids 10011 and 11011 share look 2001 but carry attacks of 100 and 300, by which the tests tell
  // which row a copy took.
  EscapeGroupTest()
      : MonsterTest(MonsterTable({MonsterRow(1001, 1001), MonsterRow(10011, 2001, 2, 100, 5000, 8),
                                  MonsterRow(11011, 2001, 2, 300, 9000, 8)})) {
    AddResource("Prefab/Monster/Monster_1001.template", kZombie);
    AddResource("Prefab/Monster/Elite/Elite_2001.template",
                R"({"name": "Elite", "layer": "Monster", "tag": "MonsterBoss",
                    "MonsterBase": {}})");
    AddResource("Prefab/Monster/Boss/Boss_2001.template",
                R"({"name": "Boss", "layer": "Monster", "tag": "MonsterBoss",
                    "MonsterBase": {}})");
    Restart();
    arena_ = Build(kArena);
    Build(R"({"name": "Monster"})");
    // The zones do not touch: the attack sphere spans z 6 to 18 and the spawn box z -2 to 2, so a
    // member placed at z 12 or at the origin enters just one. The four places differ only in x, at
    // -9, -3, 3 and 9.
    kinds_ = Build(R"({"name": "ZombieKenShi", "children": {
        "Group0": {"EscapeMonstersGroup": {}},
        "Group1": {"EscapeMonstersGroup": {}, "children": {
          "BossPoint": {"position": [0, 0, 30]},
          "SpawnPoints": {"children": {
            "P0": {"position": [-9, 0, 20]}, "P1": {"position": [-3, 0, 20]},
            "P2": {"position": [3, 0, 20]}, "P3": {"position": [9, 0, 20]}}},
          "AttackTrigger": {"position": [0, 0, 12],
                            "SphereCollider": {"radius": 6, "is_trigger": true},
                            "TriggerCheck": {"m_CheckType": "Attack"}},
          "SpawnZone": {"position": [0, 0, 0],
                        "BoxCollider": {"size": [20, 4, 4], "is_trigger": true},
                        "TriggerCheck": {"m_CheckType": "Spawn"}}}}}})");
    rule_ = Object::Create("EscapeGameRule")->AddComponent<EscapeGameRule>().get();
    rule_->_monster_parent = scenes::FindObject("Monster");
    // Id 0 in these lists means none; the Add calls below turn the lists into templates, so a test
    // that changes a list calls its Add again.
    rule_->_stage_data._monster_list = {{1001}};
    rule_->_stage_data._elite_list = {{0, 10011}};
    rule_->_stage_data._boss_list = {{0}};
    rule_->AddNormalMonster();
    rule_->AddEliteMonster();
    rule_->AddBOSSMonster();
    StepFrames(1);
  }

  Ref<Object> Group() const { return kinds_->Find("Group1"); }

  /// A hero of the squad, or one still waiting to join.
  Ref<Object> Hero(Vec3 at, bool joined) {
    Ref<Object> member = Member(at);
    member->AddComponent<RoleController>()->_is_join = joined;
    return member;
  }

  Ref<Object> kinds_;
  EscapeGameRule* rule_ = nullptr;
};

TEST_F(EscapeGroupTest, TemplatesSkipTheTablesNoneAndKeepEachIdBesideItsTemplate) {
  // The "0" of a list without elites or bosses loads nothing, and no row 0 is looked for.
  EXPECT_EQ(rule_->_n_monster.size(), 1u);
  EXPECT_EQ(rule_->_e_monster.size(), 1u);
  EXPECT_TRUE(rule_->_b_monster.empty());

  // Two tiers of one kind share a template; each elite made fights as its own tier.
  rule_->_e_monster.clear();
  rule_->_stage_data._elite_list = {{10011, 11011}};
  rule_->AddEliteMonster();
  ASSERT_EQ(rule_->_e_monster.size(), 2u);
  std::set<int64_t> attacks;
  for (int i = 0; i < 20; ++i) {
    // The count is put back before each call, so there is an elite left to make.
    rule_->_e_number = 1;
    const Ref<Object> elite = rule_->CreateEliteMonster(Vec3(0, 0, 40));
    ASSERT_TRUE(elite);
    attacks.insert(elite->Require<MonsterBase>().baseAttribute.Attack);
  }
  EXPECT_EQ(attacks, (std::set<int64_t>{100, 300}));
}

TEST_F(EscapeGroupTest, AGroupStandsAtItsPlacesAsleepUntilItsAttackZoneIsEntered) {
  // Five zombies, two elites, no boss. Entry 1 is Group1's, the second child of its kind;
  // CreateIdleMonster is given no index and finds the entry through the points' place in the tree.
  rule_->m_IdleMonsterCounts[1] = StageTime{5, 2, 0, 0};
  const Ref<Object> points = Group()->Find("SpawnPoints");
  // Called directly instead of by the spawn zone, so the result is stored on the group by hand
  // further down, before anyone enters the attack zone.
  const MonsterGroup made = rule_->CreateIdleMonster(Group()->Find("BossPoint"), points);
  ASSERT_EQ(made[0].size(), 5u);
  ASSERT_EQ(made[1].size(), 2u);
  EXPECT_TRUE(made[2].empty());
  const auto xOf = [&](int place) { return points->child(place)->position().x; };
  // The same 5 and 2 over four places as in the rule test above: the first zombie stands at place
  // 3, x 9.
  const std::vector<int> zombiePlaces{3, 1, 3, 2, 1};
  for (size_t i = 0; i < zombiePlaces.size(); ++i)
    EXPECT_FLOAT_EQ(made[0][i]->position().x, xOf(zombiePlaces[i])) << "zombie " << i;
  EXPECT_FLOAT_EQ(made[1][0]->position().x, xOf(2));
  EXPECT_FLOAT_EQ(made[1][1]->position().x, xOf(0));
  EXPECT_EQ(rule_->monster_life_number(), 7);

  // The climb is over, and still nothing moves.
  StepSeconds(4);
  // z is the places' own 20; a zombie that had started for the squad would have left it.
  for (const Ref<Object>& zombie : made[0]) {
    EXPECT_FALSE(zombie->Require<CommonMonsterBase>().is_ActivationState);
    EXPECT_FLOAT_EQ(zombie->position().z, 20);
  }
  for (const Ref<Object>& elite : made[1])
    EXPECT_FALSE(elite->Require<MonsterBase>().is_ActivationState);

  // A role still waiting to join walks through the zone without waking anything.
  Group()->Require<EscapeMonstersGroup>().m_Monsters = made;
  Hero(Vec3(0, 0, 12), false);
  StepFrames(3);
  EXPECT_TRUE(Group()->Find("AttackTrigger")->active_self());
  EXPECT_FALSE(made[0][0]->Require<CommonMonsterBase>().is_ActivationState);

  Hero(Vec3(1, 0, 12), true);
  StepFrames(3);
  EXPECT_FALSE(Group()->Find("AttackTrigger")->active_self()) << "a zone fires once";
  for (const Ref<Object>& zombie : made[0])
    EXPECT_TRUE(zombie->Require<CommonMonsterBase>().is_ActivationState);
  for (const Ref<Object>& elite : made[1])
    EXPECT_TRUE(elite->Require<MonsterBase>().is_ActivationState);
}

TEST_F(EscapeGroupTest, ABossStandsAloneAtItsPointAndWidensTheAttackZone) {
  rule_->_stage_data._boss_list = {{10011}};
  rule_->AddBOSSMonster();
  rule_->m_IdleMonsterCounts[1] = StageTime{0, 0, 3, 0};
  const MonsterGroup made =
      rule_->CreateIdleMonster(Group()->Find("BossPoint"), Group()->Find("SpawnPoints"));
  ASSERT_EQ(made[2].size(), 1u) << "one boss, whatever the count";
  EXPECT_FLOAT_EQ(made[2][0]->position().z, 30);
  // The sphere was built with radius 6; making the boss is what sets it to the rule's constant.
  EXPECT_FLOAT_EQ(Group()->Find("AttackTrigger")->Require<SphereCollider>().radius(),
                  EscapeGameRule::kBossAttackRadius);
}

TEST_F(EscapeGroupTest, ZonesFillByTheirKindAndAnAttackBeforeTheSpawnWakesNothing) {
  rule_->m_IdleMonsterCounts[1] = StageTime{3, 0, 0, 0};
  // An earlier group of another zone stands awake-able: the early attack must leave it be.
  rule_->m_IdleMonsterCounts[0] = StageTime{2, 0, 0, 0};
  Ref<Object> other = Object::Create("SpawnPoints", kinds_->Find("Group0"));
  Object::Create("P", other)->SetPosition(Vec3(30, 0, 30));
  const MonsterGroup bystanders = rule_->CreateIdleMonster({}, other);
  ASSERT_EQ(bystanders[0].size(), 2u);

  // The attack zone is entered while the group is still empty. It is used up all the same and
  // wakes neither this group nor the sleepers of Group0.
  Hero(Vec3(0, 0, 12), true);
  StepFrames(3);
  EXPECT_FALSE(Group()->Find("AttackTrigger")->active_self());
  EXPECT_TRUE(Group()->Require<EscapeMonstersGroup>().m_Monsters[0].empty());
  for (const Ref<Object>& zombie : bystanders[0])
    EXPECT_FALSE(zombie->Require<CommonMonsterBase>().is_ActivationState);

  // The spawn zone works on its own even after the attack zone has gone: entry 1's three zombies
  // are made and kept on the group.
  Hero(Vec3(0, 0, 0), true);
  StepFrames(3);
  EXPECT_FALSE(Group()->Find("SpawnZone")->active_self());
  EXPECT_EQ(Group()->Require<EscapeMonstersGroup>().m_Monsters[0].size(), 3u);
}

TEST_F(EscapeGroupTest, ASpawnZoneUnderAnotherKindSwitchesOffAndMakesNothing) {
  // The name two levels above the zone tells which kind of spawn to run. Elsewhere is neither of
  // the two kinds used in these tests, ZombieKenShi and ZombieTiaoLou, so the zone only switches
  // off.
  const Ref<Object> stray = Build(R"({"name": "Elsewhere", "children": {
      "Group": {"EscapeMonstersGroup": {}, "children": {
        "SpawnZone": {"position": [40, 0, 40], "BoxCollider": {"size": [4, 4, 4], "is_trigger": true},
                      "TriggerCheck": {"m_CheckType": "Spawn"}}}}}})");
  Hero(Vec3(40, 0, 40), true);
  StepFrames(3);
  EXPECT_FALSE(stray->Find("Group/SpawnZone")->active_self());
  EXPECT_EQ(rule_->monster_life_number(), 0);
}

TEST_F(EscapeGroupTest, LeapsLandInDescendingOrderAndEachWindowBreaksOnce) {
  const Ref<Object> leaps = Build(R"({"name": "ZombieTiaoLou", "children": {
      "Group0": {"EscapeMonstersGroup": {}, "children": {
        "JumpPoints": {"children": {
          "Start": {"children": {"S0": {"position": [20, 6, 0]}}},
          "End": {"children": {"E0": {"position": [10, 0, 0]}, "E1": {"position": [12, 0, 0]},
                               "E2": {"position": [14, 0, 0]}}}}}}}}})");
  rule_->m_FXJump = Build(R"({"name": "Break"})");
  // The pattern is off, so that just the copies switched on for a break are counted below.
  rule_->m_FXJump->SetActive(false);
  // Six zombies leap from one start towards three landings: with 6 left place 2 is taken, x 14,
  // then 12 and 10, and the round repeats.
  rule_->m_JumpMonsterCounts[0] = StageTime{6, 0, 0, 0};
  rule_->CreateJumpMonster(leaps->Find("Group0/JumpPoints"), {});
  StepSeconds(1.5f);
  std::vector<float> landings;
  const Ref<Object> monsters = scenes::FindObject("Monster");
  // The target is read, not the position, so a zombie still in the air counts as well.
  for (const Ref<Object>& zombie : monsters->children())
    landings.push_back(zombie->Require<CommonMonsterBase>()._jump_target_position.x);
  EXPECT_EQ(landings, (std::vector<float>{14, 12, 10, 14, 12, 10}));
  int breaks = 0;
  for (const Ref<Object>& child : rule_->object().children())
    if (child->name() == "Break" && child->active_self()) ++breaks;
  EXPECT_EQ(breaks, 1) << "one take-off place, one break";
}

/// An escape rule that notes the walks it would start instead of starting them.
class WalkNotingRule : public EscapeGameRule {
 public:
  // The base is not called, so the squad stays in play and later visits can still be tested.
  void Success(const std::vector<Ref<Object>>& target) override { walks.push_back(target); }
  std::vector<std::vector<Ref<Object>>> walks;
};

class EscapeExitTest : public EngineTest {
 protected:
  EscapeExitTest() {
    Build(R"({"name": "Ground", "layer": "Grounds", "position": [0, -0.5, 0],
              "BoxCollider": {"size": [90, 1, 90]}})");
    rule_ = Object::Create("EscapeGameRule")->AddComponent<WalkNotingRule>().get();
    squad_ = Object::Create("SoldierMgr")->AddComponent<SoldierMgr>().get();
    exit_ = Build(R"({"name": "2", "position": [0, 0, 30],
        "BoxCollider": {"size": [10, 4, 6], "center": [0, 2, 0], "is_trigger": true},
        "EndCheck": {},
        "children": {"Point_0": {}, "Point_1": {"position": [0, 0, 5]}}})");
    captain_ = MakeMember(Vec3(0, 0, 0));
    follower_ = MakeMember(Vec3(3, 0, 0));
    squad_->_captain = captain_->GetComponent<Soldier>();
    StepFrames(1);
  }

  static Ref<Object> MakeMember(Vec3 at) {
    Ref<Object> member = Build(R"({"name": "Member", "tag": "Player", "layer": "Player",
        "CapsuleCollider": {"radius": 0.6, "height": 3, "center": [0, 1.5, 0]},
        "Soldier": {}, "RoleController": {}})");
    member->SetPosition(at);
    return member;
  }

  // Steps into the exit and out again. The frames on either side let the trigger see both the
  // entry and the leaving, so that a later visit is a new entry.
  void Visit(const Ref<Object>& member) {
    const Vec3 was = member->position();
    member->SetPosition(exit_->position());
    StepFrames(3);
    member->SetPosition(was);
    StepFrames(3);
  }

  WalkNotingRule* rule_ = nullptr;
  SoldierMgr* squad_ = nullptr;
  Ref<Object> exit_;
  Ref<Object> captain_;
  Ref<Object> follower_;
};

TEST_F(EscapeExitTest, TheExitArmsAfterAMinuteAndThenTakesTheCaptainOnly) {
  Visit(captain_);
  EXPECT_FALSE(rule_->m_MoveMiddleEndFlag);
  EXPECT_TRUE(rule_->walks.empty()) << "not armed in the first minute";
  EXPECT_TRUE(exit_->active_self());

  StepSeconds(EscapeGameRule::kArmSeconds + 1);
  EXPECT_TRUE(rule_->m_MoveMiddleEndFlag);
  // The follower goes first, because the captain's visit switches the exit off.
  Visit(follower_);
  EXPECT_TRUE(rule_->walks.empty()) << "a follower does not end the run";

  Visit(captain_);
  ASSERT_EQ(rule_->walks.size(), 1u);
  EXPECT_EQ(rule_->walks[0], exit_->children()) << "the walk goes through the exit's points";
  EXPECT_FALSE(exit_->active_self()) << "the exit fires once";
}

/// The walk out: the squad hands over to its figures, which walk the exit's points from the
/// second one on, each follower keeping 2 units off each point.
class EscapeWalkOutTest : public EngineTest {
 protected:
  EscapeWalkOutTest() {
    rule_ = Object::Create("EscapeGameRule")->AddComponent<EscapeGameRule>().get();
    squad_ = Object::Create("SoldierMgr")->AddComponent<SoldierMgr>().get();
    // Point 0 lies behind the captain: it is where the walk begins, never a goal.
    exit_ = Build(R"({"name": "1", "children": {"Point_0": {"position": [-6, 0, 20]},
        "Point_1": {"position": [-6, 0, 38]}, "Point_2": {"position": [4, 0, 38]}}})");
    captain_ = Member(Vec3(-6, 0, 30));
    // The follower starts 3 units to the left, so its direction to the captain is +x and its
    // offset (2, 0, 0): it ends at x 6 beside the last point at x 4.
    follower_ = Member(Vec3(-9, 0, 30));
    squad_->_captain = captain_.member->GetComponent<Soldier>();
    StepFrames(1);
  }

  struct Hero {
    Ref<Object> member;
    Ref<Object> figure;
  };

  Hero Member(Vec3 at) {
    Hero hero{Build(R"({"name": "Member", "tag": "Player", "Soldier": {}, "RoleController": {}})"),
              Object::Create("Figure")};
    hero.member->SetPosition(at);
    hero.figure->SetPosition(at);
    hero.member->Require<RoleController>()._role_obj = hero.figure;
    squad_->_soldiers.push_back(hero.member->GetComponent<Soldier>());
    return hero;
  }

  EscapeGameRule* rule_ = nullptr;
  SoldierMgr* squad_ = nullptr;
  Ref<Object> exit_;
  Hero captain_;
  Hero follower_;
};

TEST_F(EscapeWalkOutTest, TheFiguresWalkThePointsFromTheSecondOnAndStopAtTheLast) {
  rule_->Success(exit_->children());
  StepFrames(1);
  for (const Hero* hero : {&captain_, &follower_}) {
    EXPECT_FALSE(hero->member->active_self()) << "the figure walks, the member is off";
    EXPECT_FLOAT_EQ(hero->member->Require<RoleController>()._invincible_time, 100);
  }
  const Vec3 second = exit_->child(1)->position();
  const Vec3 last = exit_->child(2)->position();
  bool passedSecond = false;
  float lowest = captain_.figure->position().z;
  // Eight seconds at 60 frames each, for 8 units to the second point and 10 to the last. Each
  // frame is looked at, because passing the second point can only be seen on the way.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    StepFrames(1);
    lowest = std::min(lowest, captain_.figure->position().z);
    if (Distance(captain_.figure->position(), second) < 0.5f) passedSecond = true;
  }
  EXPECT_GE(lowest, 29.9f) << "the captain never turned back to the first point";
  EXPECT_TRUE(passedSecond);
  EXPECT_LT(Distance(captain_.figure->position(), last), 0.5f);
  // The follower started 3 units left of the captain and keeps 2 units off each point in the
  // direction it then had toward the captain.
  EXPECT_LT(Distance(follower_.figure->position(), last + Vec3(2, 0, 0)), 0.5f)
      << follower_.figure->position().x << ", " << follower_.figure->position().z;
}

/// The game's first escape stage set up in a scene of anchors: its loot heaps are as the row
/// names them, but the first it names has one place and the second none. The heap of one gets
/// all its drops, the empty one none, and the rest of the stage is still set up.
class EscapeInitTest : public EngineTest {};

TEST_F(EscapeInitTest, LootGoesToTheOnlyPlaceOfAHeapOfOneAndAnEmptyHeapIsSkipped) {
  constexpr int kStage = 10021;
  const StageStaticStruct& row = ReadStageStaticData::Instance().GetDataByID(kStage);
  ASSERT_GE(row._reward_point_list.size(), 3u) << "the row names three heaps or more";
  // Made before Init, which puts the stage's drops into its list.
  const Ref<DropItemManage> drops =
      Instantiate("Prefab/Battle/DropItemManage")->GetComponent<DropItemManage>();
  const auto anchor = [](const std::string& name) { return Object::Create(name); };
  Object::Create(row.Start_Index, anchor("PlayerSpawn"));
  // Switched off here, so that finding it on at the end proves Init did it.
  Object::Create(row.End_Index, anchor("EndCheck"))->SetActive(false);
  Object::Create(row.End_Index, anchor("EndBuilding"))->SetActive(false);
  anchor("Monster");
  const Ref<Object> heaps = anchor("PickPoints");
  int highest = 0;
  for (const int heap : row._reward_point_list) highest = std::max(highest, heap);
  // Heaps are made for every number up to the highest, so that none the row names is missing;
  // their number also sets x, ten units apart.
  for (int heap = 1; heap <= highest; ++heap) {
    const Ref<Object> places = Object::Create(fmt::format("Heap_{}", heap), heaps);
    const int count = heap == row._reward_point_list[0]   ? 1
                      : heap == row._reward_point_list[1] ? 0
                                                          : 3;
    for (int p = 0; p < count; ++p)
      Object::Create(fmt::format("P{}", p), places)->SetPosition(Vec3(heap * 10, 0, p * 2));
  }
  EscapeGameRule& rule = *Object::Create("EscapeGameRule")->AddComponent<EscapeGameRule>();
  rule.Init(kStage);

  // Drops hop out a little from their place; the heaps stand 10 apart.
  std::map<int, int> landed;
  // The heap number is read back from x: a drop that hopped to 21.3 rounds to heap 2, as long as a
  // hop stays under 5 units.
  for (const Ref<Object>& drop : drops->_drop_list)
    ++landed[static_cast<int>(std::lround(drop->position().x / 10))];
  std::map<int, int> expected;
  // Points and rewards pair up by index as far as both lists reach; index 1 is the empty heap and
  // adds nothing.
  for (size_t i = 0; i < row._reward_point_list.size() && i < row._reward_list.size(); ++i) {
    if (i != 1) expected[row._reward_point_list[i]] += row._reward_list[i]._number;
  }
  EXPECT_EQ(landed, expected);
  EXPECT_TRUE(scenes::FindObject("EndCheck")->child(0)->active_self()) << "the exit is switched on";
}

}  // namespace
}  // namespace muster
