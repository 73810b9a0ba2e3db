/*
 * Kills, heals and sets up a bare MonsterBase, using a table whose one row, 10011, is an elite
 * with 1000 HP. Lasting() gives a test a live body, on which it calls UpdateHp and DeepenDamage
 * directly and steps time to see what becomes of it. The shadow test builds its own bodies, so
 * that the device level is set before InitAttribute runs.
 */
#include <limits>

#include "battle/bosses/guard_tower_fixture.h"
#include "core/device/device_settings.h"
#include "monster_fixture.h"

namespace muster {
namespace {

class MonsterBodies : public GuardTowerTest<MonsterTest> {
 protected:
  MonsterBodies() : GuardTowerTest(MonsterTable({MonsterRow(10011, 2001, 2, 100, 1000)})) {
    MakeSpawner({});
  }

  /// A monster whose body stays at its death, as a boss's does.
  MonsterBase& Lasting() {
    const Ref<Object> body = Build(R"({"name": "Boss", "MonsterBase": {}})");
    MonsterBase& monster = body->Require<MonsterBase>();
    monster.InitAttribute(10011);
    monster.ActivationMonster();
    monster._is_vanish = false;
    return monster;
  }
};

TEST_F(MonsterBodies, ALastingBodyStaysExceptInTheGuardMode) {
  MonsterManage::Find()->_monster_life_number = 2;
  const Ref<Object> chapterBody = &Lasting().object();
  chapterBody->Require<MonsterBase>().UpdateHp(-1000000);
  StepSeconds(3.5f);
  EXPECT_TRUE(chapterBody) << "a chapter stage leaves it lying";

  // The guard mode begins here, so the first body was judged without it. The life count starts at
  // 2 and ends at 0: the first death took one although its body stayed.
  GuardTowerAt({0, 0, 30});
  const Ref<Object> guardBody = &Lasting().object();
  guardBody->Require<MonsterBase>().UpdateHp(-1000000);
  EXPECT_TRUE(guardBody->Require<MonsterBase>()._is_death);
  StepSeconds(3.5f);
  EXPECT_FALSE(guardBody) << "the guard mode's bosses come one after another";
  EXPECT_EQ(MonsterManage::Find()->monster_life_number(), 0);
}

TEST_F(MonsterBodies, HpChangesScaleAndAHealStopsAtTheLimit) {
  MonsterBase& monster = Lasting();
  monster.DeepenDamage(1.5f, 5);
  monster.UpdateHp(-100);
  EXPECT_EQ(monster.CurrentHp, monster.TotleHp - 150);

  // Late in survival the HP reaches the 64-bit limit: a heal there must not wrap round to a
  // negative value, which would count as a death.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  monster.TotleHp = kMax;
  // There is room for 10 more HP, while the heal is about half the 64-bit range.
  monster.CurrentHp = kMax - 10;
  monster.UpdateHp(kMax / 2);
  EXPECT_EQ(monster.CurrentHp, kMax);
  EXPECT_FALSE(monster._is_death);
}

TEST_F(MonsterBodies, TheGroundBlobFollowsTheDeviceLevel) {
  Object::Create("Device")->AddComponent<InitDeviceSetting>();
  StepFrames(1);
  // All three calls pass a template flag opposite to the expected answer, so a body that merely
  // kept the flag would fail.
  const auto blobFor = [&](int level, bool templateShows) {
    InitDeviceSetting::Instance().level = level;
    const Ref<Object> body = Build(fmt::format(
        R"({{"name": "Boss", "MonsterBase": {{"_is_show_shadow": {}}}}})", templateShows));
    MonsterBase& monster = body->Require<MonsterBase>();
    monster.InitAttribute(10011);
    return monster._is_show_shadow;
  };
  EXPECT_FALSE(blobFor(3, true)) << "a strong device leaves the shadow to the sun";
  EXPECT_TRUE(blobFor(2, false)) << "a weaker one draws the blob, whatever the template says";
  EXPECT_TRUE(blobFor(1, false));
}

}  // namespace
}  // namespace muster
