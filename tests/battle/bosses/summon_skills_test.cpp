/*
 * Checks the boss skills that bring in minions, and how a rabbit changes without its master. A
 * test binds a skill to its row with Bind, gives it a template where minions are to appear, calls
 * the skill directly and reads its list of minions. The spawner's count of living monsters links
 * the skills: summons raise it, and the zombie call is refused when it is too high.
 */
#include "battle/bosses/newer/summon_skills.h"
#include "battle/bosses/newer/minions/rabbit_monster_controller.h"
#include "battle/bosses/newer/minions/scorpion_monster_controller.h"
#include "newer_boss_fixture.h"

namespace muster {
namespace {

using BossNew::BossController;
using BossNew::BossState;
using BossNew::RabbitMonsterController;
using BossNew::ScorpionMonsterController;
using BossNew::SpawnZombieSkill;
using BossNew::SummonScorpionSkill;
using BossNew::SummonWolfSkill;
using BossNew::WolfMonsterController;

// The row starts with a comma because it follows others in a JSON list, and its braces are doubled
// for fmt. The rabbit test rests on Attack 12, HP 100 and Run_Speed 8.
std::string MinionRow(int id) {
  return fmt::format(
      R"(, {{"ID": {}, "Key": {}, "Type": 1, "Attack": 12, "HP": 100, "Speed": 3,
          "Run_Speed": 8, "Attack_Rate": 1, "Size": 1, "Attack_Range": 2.5, "Hit_Range": 3,
          "Run_Range": 20, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0",
          "Skin": 0}})",
      id, id);
}

/// Rows 4015 to 4017 bind the wolf pack (guard radius 12), the scorpions and the zombie call.
class SummonSkills : public NewerBossTest {
 protected:
  SummonSkills()
      : NewerBossTest(MinionRow(1022) + MinionRow(1023) + MinionRow(1026),
                      "," + SkillRow(4015, 921, 1, 0, 0, 12, 0, 30) + "," +
                          SkillRow(4016, 922, 1, 0, 0, 5) + "," + SkillRow(4017, 920, 1, 0, 0, 5)) {
  }

  void SetUp() override {
    MakeSpawner({});
    spawner_ = MonsterManage::Find().get();
    // One stands for the boss, so two wolves make 3 and three scorpions make 4.
    spawner_->_monster_life_number = 1;
  }

  // The logic name becomes a component key. The template is handed out switched off, so a test
  // that uses it as a live minion must activate it first.
  static Ref<Object> MinionTemplate(const char* logic) {
    const Ref<Object> made = Build(fmt::format(
        R"({{"name": "Minion", "layer": "Monster",
        "CharacterController": {{"radius": 0.5, "height": 1.6}}, "NavMeshAgent": {{"speed": 0}},
        "{}": {{}}, "children": {{"Figure": {{"EliteAnimatorController": {{}}}}}}}})",
        logic));
    made->SetActive(false);
    return made;
  }

  template <class Skill>
  Skill& Bind(BossController& boss, int row) {
    Skill& skill = boss.Require<Skill>();
    skill.Init(boss, row);
    return skill;
  }

  MonsterManage* spawner_ = nullptr;
};

TEST_F(SummonSkills, ThePackComesOncePerBossAndKeepsToItsGuardRadius) {
  Member({0, 0, 10});
  BossController& boss = MakeBoss(Vec3(0), R"("SummonWolfSkill": {"m_Id": 921})");
  SummonWolfSkill& pack = Bind<SummonWolfSkill>(boss, 4015);
  pack.m_WolfPrefab = MinionTemplate("WolfMonsterController");
  StepFrames(1);
  pack.PlaySkill();
  pack.SummonWolf();
  ASSERT_EQ(pack.m_Wolfs.size(), 2u);
  EXPECT_EQ(spawner_->monster_life_number(), 3);
  for (const Ref<Object>& wolf : pack.m_Wolfs) {
    const WolfMonsterController& logic = wolf->Require<WolfMonsterController>();
    EXPECT_EQ(logic.m_ParentMonster.get(), &boss.object());
    EXPECT_FLOAT_EQ(logic.m_ParentAttackRange, 12);
    EXPECT_TRUE(logic._is_vanish);
  }
  // Even with the pack dead the call never comes round again.
  for (const Ref<Object>& wolf : pack.m_Wolfs)
    wolf->Require<WolfMonsterController>().UpdateHp(-1000);
  // Forty seconds outlast the cooldown of 30, so a countdown that was running would have changed
  // m_NeedTime by now.
  StepSeconds(40);
  EXPECT_FLOAT_EQ(pack.m_NeedTime, 30) << "its cooldown stands still";
}

// The scorpions appear 2.5 ahead of the boss: from (5, 0, 5), facing +x, that is (7.5, 0, 5). The
// number is m_Count divided by three and rounded down, so a count of 2 gives 0 and the list keeps
// its three.
TEST_F(SummonSkills, AThirdOfTheCountOfScorpionsComesOutAheadOfTheBoss) {
  BossController& boss = MakeBoss({5, 0, 5}, R"("SummonScorpionSkill": {"m_Id": 922})");
  boss.object().SetForward({1, 0, 0});
  SummonScorpionSkill& skill = Bind<SummonScorpionSkill>(boss, 4016);
  skill.m_ScorpionPrefab = MinionTemplate("ScorpionMonsterController");
  skill.SummonScorpion();
  ASSERT_EQ(skill.m_Scorpions.size(), 3u);
  EXPECT_EQ(spawner_->monster_life_number(), 4);
  for (const Ref<Object>& scorpion : skill.m_Scorpions)
    EXPECT_LT(glm::distance(scorpion->position(), Vec3(7.5f, 0, 5)), 0.01f);
  skill.m_Count = 2;
  skill.SummonScorpion();
  EXPECT_EQ(skill.m_Scorpions.size(), 3u) << "fewer than three: none";
}

// The limit lies between 50 and 51 living monsters. The refused call has still set m_NeedTime, so
// it is cleared by hand before the second try.
TEST_F(SummonSkills, ACrowdedBattleGetsNoZombiesButTheCooldownIsSpent) {
  BossController& boss = MakeBoss(Vec3(0), R"("SpawnZombieSkill": {"m_Id": 920})");
  SpawnZombieSkill& call = Bind<SpawnZombieSkill>(boss, 4017);
  spawner_->_monster_life_number = 51;
  call.PlaySkill();
  EXPECT_FLOAT_EQ(call.m_NeedTime, 8);
  EXPECT_NE(boss.m_BossState, BossState::Ready) << "no clip";
  spawner_->_monster_life_number = 50;
  call.m_NeedTime = 0;
  call.PlaySkill();
  EXPECT_EQ(boss.m_BossState, BossState::Ready);
}

// Going wild multiplies by one and a half: Attack 12 becomes 18, run speed 8 becomes 12, and a
// blow of 10 costs 15, taking HP from 90 to 75. The master is set before the first frame, since a
// rabbit without one is wild at once.
TEST_F(SummonSkills, ARabbitGoesWildWhenItsBossFalls) {
  Member({0, 0, 30});
  BossController& boss = MakeBoss(Vec3(0));
  const Ref<Object> made = MinionTemplate("RabbitMonsterController");
  made->SetActive(true);
  RabbitMonsterController& rabbit = made->Require<RabbitMonsterController>();
  rabbit.InitAttribute(1026);
  rabbit.m_ParentMonster = &boss.object();
  rabbit.ActivationMonster();
  StepFrames(2);
  EXPECT_FALSE(rabbit.m_IsCrazy);
  rabbit.UpdateHp(-10);
  EXPECT_EQ(rabbit.CurrentHp, 90);
  boss.UpdateHp(-boss.TotleHp);
  StepFrames(1);
  EXPECT_TRUE(rabbit.m_IsCrazy);
  EXPECT_EQ(rabbit.baseAttribute.Attack, 18) << "half as strong again";
  EXPECT_FLOAT_EQ(rabbit.m_RunSpeed, 12) << "and faster at once";
  rabbit.UpdateHp(-10);
  EXPECT_EQ(rabbit.CurrentHp, 75) << "and easier to hurt";
}

TEST_F(SummonSkills, ARabbitWithoutABossIsWildFromItsFirstFrame) {
  Member({0, 0, 30});
  const Ref<Object> made = MinionTemplate("RabbitMonsterController");
  made->SetActive(true);
  RabbitMonsterController& rabbit = made->Require<RabbitMonsterController>();
  rabbit.InitAttribute(1026);
  rabbit.ActivationMonster();
  StepFrames(1);
  EXPECT_TRUE(rabbit.m_IsCrazy);
}

}  // namespace
}  // namespace muster
