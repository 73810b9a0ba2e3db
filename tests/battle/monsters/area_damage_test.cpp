/*
 * Checks damage areas that stay on the ground and hit whoever is inside them at intervals. Each
 * test builds members with a capsule and a RoleController, builds an area from JSON, switches it
 * on or arms it, and steps the simulation. Nothing is returned by a hit, so the tests read the
 * `_continuous_*` fields that a tick leaves on the member's controller. A test that needs to see a
 * later tick has to clear `_continuous_all_time` first.
 */
#include "battle/monsters/area_damage.h"
#include "battle/squad/role_controller.h"
#include "core/pool/object_pool.h"
#include "monster_fixture.h"

namespace muster {
namespace {

class AreaDamage : public MonsterTest {
 protected:
  // The local Ref ends with the call, so the returned reference is good only while the scene keeps
  // the object.
  static RoleController& Role(Vec3 at) {
    Ref<Object> member = Build(R"({"name": "Member", "tag": "Player", "layer": "Player",
        "CapsuleCollider": {"radius": 0.5, "height": 3, "center": [0, 1.5, 0]},
        "RoleController": {}})");
    member->SetPosition(at);
    return member->Require<RoleController>();
  }

  /// Counts the ticks that reach a member by clearing its damage window after each frame.
  static int CountTicks(RoleController& role, int frames, const std::function<void()>& step) {
    int ticks = 0;
    for (int i = 0; i < frames; ++i) {
      step();
      // The window is looked at once per step, so two ticks within one step would count as one.
      if (role._continuous_all_time > 0) ++ticks;
      role._continuous_all_time = 0;
    }
    return ticks;
  }
};

TEST_F(AreaDamage, ADamageCatchOfOneSecondTicksSixTimesThenSwitchesOff) {
  RoleController& inside = Role({0, 0, 1});
  RoleController& outside = Role({0, 0, 4});
  Ref<Object> area = Build(R"({"name": "Area", "active": false,
      "DamageCatch": {"m_Height": 2, "m_Damage": 30, "m_DamageTime": 0.2, "m_Duration": 1}})");
  area->SetActive(true);
  // With a radius of 0.5 the inner member spans z 0.5 to 1.5, within the height of 2, while the
  // outer one begins at 3.5.
  const int ticks = CountTicks(inside, 90, [&] { StepFrames(1); });
  EXPECT_EQ(ticks, 6) << "float rounding leaves a sliver after the fifth";
  EXPECT_EQ(inside._continuous_attack, 30);
  EXPECT_EQ(outside._continuous_all_time, 0);
  EXPECT_FALSE(area->active_self());
}

// Only m_SetDamage is on, so the holder's 77 becomes the area's damage. The holder's 9s for height
// and duration are passed over, and the area keeps its own 2 and 0.5.
TEST_F(AreaDamage, ADamageCatchTakesOnlyTheHoldersNumbersItIsToldTo) {
  Ref<Object> parent = Build(R"({"name": "Shot",
      "CatchDataBase": {"m_Damage": 77, "m_Height": 9, "m_Width": 9, "m_Duration": 9},
      "children": {"Area": {"active": false, "DamageCatch": {"m_DamageAt": 2, "m_SetDamage": true,
          "m_Height": 2, "m_Duration": 0.5}}}})");
  Ref<Object> area = parent->Find("Area");
  RoleController& inside = Role({0, 0, 1});
  area->SetActive(true);
  StepFrames(3);
  const BossNew::DamageCatch& catcher = area->Require<BossNew::DamageCatch>();
  EXPECT_EQ(catcher.m_Damage, 77);
  EXPECT_EQ(catcher.m_Height, 2);
  EXPECT_EQ(catcher.m_Duration, 0.5f);
  EXPECT_EQ(inside._continuous_attack, 77);
}

// Both members stand 3.5 away, and their radius of 0.5 brings their near side to 3. The box
// therefore has to reach at least 3 ahead, past its m_Height of 2.5, and end before 3 behind.
TEST_F(AreaDamage, ABoxReachesFurtherInFrontThanBehind) {
  RoleController& ahead = Role({0, 0, 3.5f});
  RoleController& behind = Role({0, 0, -3.5f});
  Ref<Object> area = Build(R"({"name": "Area", "active": false,
      "DamageCatch": {"m_DamageShape": 1, "m_Height": 2.5, "m_Width": 1, "m_Duration": 0.3}})");
  area->SetActive(true);
  StepFrames(3);
  EXPECT_GT(ahead._continuous_all_time, 0);
  EXPECT_EQ(behind._continuous_all_time, 0);
}

TEST_F(AreaDamage, ATrailFirstTicksAfterItsIntervalAndKeepsAnEarlierSlow) {
  RoleController& inside = Role({0, 0, 0});
  Ref<Object> area = Build(R"({"name": "Trail", "TrailDamageCheckCatch": {}})");
  TrailDamageCheckCatch& trail = area->Require<TrailDamageCheckCatch>();
  trail.Init(1, 40, 2, 0.7f);
  // The two steps end at 0.19 and 0.29 seconds, so the first tick has to fall between them.
  StepSeconds(0.19f);
  EXPECT_EQ(inside._continuous_all_time, 0) << "no tick at arming";
  StepSeconds(0.1f);
  EXPECT_EQ(inside._continuous_attack, 40);
  EXPECT_FLOAT_EQ(inside._continuous_speed_scale, 0.7f);
  // Moving it does not move its centre.
  area->SetPosition({20, 0, 0});
  // Cleared so that a value above zero below can only come from a tick made after the move.
  inside._continuous_all_time = 0;
  StepSeconds(0.3f);
  EXPECT_GT(inside._continuous_all_time, 0);
  StepSeconds(0.8f);
  EXPECT_FALSE(area->active_self()) << "back in the pool";

  area->SetActive(true);
  // The same object is armed again, now with a slow of 0. A 0 does not overwrite the 0.7 from the
  // first Init, so a reused trail carries its earlier slow along.
  trail.Init(1, 10, 2, 0);
  EXPECT_FLOAT_EQ(trail.m_DecreaseSpeed, 0.7f);
}

}  // namespace
}  // namespace muster
