/*
 * Checks with a single strike which enemies the medic's arc takes and how the damage reaches
 * zombies and bosses.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/doctor_logic.h"
#include "battle/squad/kinds/hero_fixture.h"

namespace muster {
namespace {

constexpr RoleType kMedic = RoleType::Role_Medic;

TEST_F(HeroTest, TheMedicsArcPassesOverTheDeadAndStrikesBossesThroughTheirHp) {
  DoctorLogic& medic = MakeHero<DoctorLogic>(kMedic);
  // The flag belongs to a shared instance rather than to this medic, so the test sets it itself.
  MedicShieldCharge::Instance()._is_can_skill = false;
  const Vec3 at = Home() + Vec3(0, 0, 10);
  DummyZombie& target = Zombie(at);
  DummyZombie& dead = Zombie(at + Vec3(0.5f, 0, 0));
  // The dummy ignores hits once dead, so its empty list alone would prove little; the target count
  // of 3 shows that the arc left it out, though it stands closer to the target than the other two.
  dead._is_death = true;
  DummyBoss& boss = Boss(at + Vec3(0, 0, 2.5f), 5000);
  DummyZombie& last = Zombie(at + Vec3(-1, 0, 0));
  // One cycle: the first scan after half a second, the strike 0.2 s later.
  StepSeconds(0.8f);
  EXPECT_EQ(medic._attack_target_list.size(), 3u) << "the three live ones round the target";
  EXPECT_TRUE(dead.hits.empty()) << "the dead neither take the arc nor count";
  for (const DummyZombie* zombie : {&target, &last}) {
    ASSERT_EQ(zombie->hits.size(), 1u);
    EXPECT_EQ(zombie->hits[0].damage, 100);
    EXPECT_EQ(zombie->hits[0].kind, kMedic);
  }
  EXPECT_EQ(boss.changes, std::vector<int64_t>{-100});
}

}  // namespace
}  // namespace muster
