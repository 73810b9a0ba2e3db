/*
 * Runs wolf and scorpion minions against squad members and checks when they hunt, wait, burst or
 * lie dead. Make builds a minion from JSON, gives it its row of the table and activates it; the
 * tests then set its public fields and step time until a state is reached. The scorpion's row has
 * an attack too large for 32 bits, which follows the number from the table through splitting to
 * the HP that a member loses.
 */
#include <fmt/format.h>

#include "battle/bosses/newer/minions/scorpion_monster_controller.h"
#include "battle/bosses/newer/minions/wolf_monster_controller.h"
#include "battle/monsters/elite_animator_controller.h"
#include "battle/monsters/monster_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace muster {
namespace {

using BossNew::ScorpionMonsterController;
using BossNew::WolfMonsterController;
using Elite::EliteState;

// The doubled braces are fmt's escape for single ones in the JSON. The attack is taken as int64_t
// so that a large value reaches the text whole.
std::string MinionRow(int id, int64_t attack) {
  return fmt::format(
      R"({{"ID": {}, "Key": {}, "Type": 1, "Attack": {}, "HP": 200, "Speed": 3,
          "Run_Speed": 8, "Attack_Rate": 1, "Size": 1, "Attack_Range": 2.5, "Hit_Range": 3,
          "Run_Range": 20, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0",
          "Skin": 0}})",
      id, id, attack);
}

const std::string& MinionTable() {
  // The scorpion's attack is past 32 bits: cut short it would wrap into a negative blow.
  static const std::string table = R"({"monster": [)" + MinionRow(1001, 10) + "," +
                                   MinionRow(1022, 40) + "," + MinionRow(1023, 5000000000) + "]}";
  return table;
}

class Minions : public MonsterTest {
 protected:
  Minions() : MonsterTest(MinionTable()) {
    MakeSpawner({});
    // A known count to start from: the scorpion's burst must bring it to 4.
    MonsterManage::Find()->_monster_life_number = 5;
  }

  // The string must name the same class as Logic, because Require looks that component up after
  // the build. The fields go inside the component's own braces, so they are written as bare JSON
  // members. The row is assigned before the minion is activated.
  template <class Logic>
  Logic& Make(const char* logic, Vec3 at, int id, std::string_view fields = "") {
    const Ref<Object> minion = Build(fmt::format(
        R"({{"name": "Minion", "tag": "MonsterBoss", "layer": "Monster",
        "CharacterController": {{"radius": 0.5, "height": 1.6, "center": [0, 0.8, 0]}},
        "NavMeshAgent": {{"speed": 0, "acceleration": 60, "stopping_distance": 0.5}},
        "{}": {{{}}},
        "children": {{"Figure": {{"EliteAnimatorController": {{}}}}}}}})",
        logic, fields));
    minion->SetPosition(at);
    Logic& made = minion->Require<Logic>();
    made.InitAttribute(id);
    made.ActivationMonster();
    return made;
  }

  // 2 to the power of 40 is about 1.1 trillion HP, so a blow of 5000000000 leaves the member alive
  // and its loss can be measured exactly.
  RoleController& Member(Vec3 at) { return SquadMember(at, int64_t{1} << 40); }
};

TEST_F(Minions, AWolfKeepsToItsBossUntilItsTargetComesBackWithinTheGuardRadius) {
  const Ref<Object> boss = Object::Create("Boss");
  boss->SetPosition({0, 0, 0});
  RoleController& member = Member({0, 0, 30});
  WolfMonsterController& wolf =
      Make<WolfMonsterController>("WolfMonsterController", {0, 0, 8}, 1022);
  wolf.m_ParentMonster = boss;
  wolf.m_ParentAttackRange = 12;
  EXPECT_EQ(wolf.AttackNumber, 40);
  // The member stands 30 from the boss: the wolf comes home and waits within reach of it.
  ASSERT_TRUE(StepUntil(
      [&] {
        // The wolf starts 8 from its boss, so it has to walk back before this holds; standing idle
        // where it came out would not do.
        return wolf.m_EliteState == EliteState::Idle &&
               glm::distance(wolf.position(), boss->position()) <= 2.5f;
      },
      10));
  StepSeconds(1);
  EXPECT_LE(glm::distance(wolf.position(), boss->position()), 3.0f);
  // Back within the radius, the member is hunted down.
  member.object().SetPosition({0, 0, 10});
  // The member now stands 10 from the boss, inside the guard radius of 12.
  ASSERT_TRUE(StepUntil([&] { return wolf.m_EliteState == EliteState::Ready; }, 10));
  EXPECT_LE(glm::distance(wolf.position(), member.position()), 3.1f);
}

TEST_F(Minions, AWolfWithoutItsBossHuntsAnywhere) {
  Member({0, 0, 30});
  WolfMonsterController& wolf =
      Make<WolfMonsterController>("WolfMonsterController", {0, 0, 0}, 1022);
  // The radius is set but there is no boss to measure it from. The member at 30 lies beyond both
  // this 12 and the row's Run_Range of 20.
  wolf.m_ParentAttackRange = 12;
  ASSERT_TRUE(StepUntil([&] { return wolf.m_EliteState == EliteState::Ready; }, 15))
      << "no boss to guard: it goes for the member";
}

TEST_F(Minions, AStuckScorpionBurstsAfterItsWaitAndBlinksWithTheWholeAttack) {
  RoleController& near = Member({0, 0, 2});
  RoleController& far = Member({0, 0, 12});
  const int64_t full = near.GetHP();
  ScorpionMonsterController& scorpion = Make<ScorpionMonsterController>(
      "ScorpionMonsterController", {0, 0, 0}, 1023, R"("m_DontDamageFlag": true)");
  // This reference turns false once the object is destroyed, which is how the test sees the burst.
  const Ref<Object> body(&scorpion.object());
  scorpion.m_Agent->SetEnabled(false);  // it cannot move from where it came out
  scorpion.UpdateHp(-100000);
  EXPECT_EQ(scorpion.CurrentHp, 200) << "it cannot be shot down";
  // The member is away while the scorpion starts to blink and comes back before the burst, so the
  // harm must be worked out at the burst itself.
  near.object().SetPosition({0, 0, 8});
  StepSeconds(3.5f);
  EXPECT_TRUE(scorpion.m_Detonate);
  EXPECT_TRUE(body) << "still blinking";
  near.object().SetPosition({0, 0, 2});
  ASSERT_TRUE(StepUntil([&] { return !body; }, 2));
  EXPECT_EQ(full - near.GetHP(), 5000000000) << "the whole 64-bit blow";
  EXPECT_EQ(far.GetHP(), full);
  EXPECT_EQ(MonsterManage::Find()->monster_life_number(), 4) << "it counts as a death";
}

TEST_F(Minions, AKilledScorpionLiesStillWhenItsTargetComesClose) {
  RoleController& member = Member({0, 0, 40});
  const int64_t full = member.GetHP();
  ScorpionMonsterController& scorpion =
      Make<ScorpionMonsterController>("ScorpionMonsterController", {0, 0, 0}, 1023);
  StepFrames(5);
  // This scorpion is built without m_DontDamageFlag, so the blow of 1000 gets through its 200 HP.
  scorpion.UpdateHp(-1000);
  EXPECT_EQ(scorpion.m_EliteState, EliteState::Die);
  // One unit is well inside its Attack_Range of 2.5, so a living scorpion would have its target in
  // reach.
  member.object().SetPosition(scorpion.position() + Vec3(0, 0, 1));
  StepSeconds(2.5f);
  EXPECT_EQ(scorpion.m_EliteState, EliteState::Die);
  EXPECT_FALSE(scorpion.m_DontMoveAndAttack) << "it never went for its target";
  EXPECT_FALSE(scorpion.m_Detonate);
  EXPECT_EQ(member.GetHP(), full);
}

TEST_F(Minions, ASplitMinionKeepsItsWholeAttack) {
  ScorpionMonsterController& scorpion =
      Make<ScorpionMonsterController>("ScorpionMonsterController", {0, 0, 0}, 1023);
  EXPECT_EQ(scorpion.AttackNumber, 5000000000);
  scorpion.ChangeAttribute(2);
  // Half of 5000000000 still exceeds 2147483647, the top of a signed 32-bit number, so the halved
  // attack needs 64 bits as well. The HP goes from 200 to 100.
  EXPECT_EQ(scorpion.AttackNumber, 2500000000) << "not wrapped through 32 bits";
  EXPECT_EQ(scorpion.TotleHp, 100);
}

}  // namespace
}  // namespace muster
