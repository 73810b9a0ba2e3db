/*
 * Checks the two kinds of health bar, one over ordinary roles and one over bosses, along with the
 * numbers thrown by hits. Hits, heals and new maxima go in through the bars' own methods; what
 * comes out is read from their counters, from the fill handed to the shader, and from the objects
 * that are active. InitBlood has to come before any hit: with its second argument false it starts
 * the bar afresh, with true it carries the lost hp over.
 */
#include <gtest/gtest.h>

#include "battle/flow/hud/boss_blood.h"
#include "battle/flow/hud/drop_blood.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/hud/role_blood.h"
#include "battle/flow/stage_data_manage.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The fill is a share from 0 to 1 that the shader reads as _BloodValue, so the bar is checked
// without drawing it.
float FillOf(const Object& bar, std::string_view layer) {
  const ShaderValues& values = bar.Child(layer).Require<MaterialRenderer>().values();
  return values.GetFloat("_BloodValue");
}

class RoleBloodTest : public EngineTest {
 protected:
  RoleBloodTest() : blood_(*Object::Create("Model")->AddComponent<RoleBlood>()) {
    blood_.InitBlood(1000, false);
  }
  bool Shown() const { return blood_.shown(); }

  RoleBlood& blood_;
};

TEST_F(RoleBloodTest, ABarStartsHiddenAndFullOverTheModel) {
  ASSERT_TRUE(blood_.Blood_Obj);
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(blood_.Blood_Obj->local_position().y, 3.5f);
  EXPECT_FLOAT_EQ(FillOf(*blood_.Blood_Obj, "绿底"), 1);
  blood_.ReduceBlood(250);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(FillOf(*blood_.Blood_Obj, "绿底"), 0.75f);
  // The red layer is already level with the green one right after the hit, with no frame stepped.
  EXPECT_FLOAT_EQ(FillOf(*blood_.Blood_Obj, "红底"), 0.75f);
}

TEST_F(RoleBloodTest, AFallenRoleKeepsItsBarDown) {
  // A hit larger than what is left stops at zero. From there a heal is ignored, so a late one
  // cannot bring a fallen role's bar back.
  blood_.ReduceBlood(1500);
  EXPECT_EQ(blood_.now_blood, 0);
  EXPECT_FALSE(Shown());
  blood_.AddBlood(200);
  EXPECT_EQ(blood_.now_blood, 0);
  EXPECT_FALSE(Shown());
}

TEST_F(RoleBloodTest, MaximaThatChangeKeepWhatWasLost) {
  // One row per way of changing the maximum: merge goes through InitBlood with true, the others
  // through ChangeMaxHp.
  struct Case {
    const char* what;
    int64_t hit;
    bool merge;
    int64_t newMax;
    int64_t now;
  };
  // What was lost is carried over when the maximum grows: 300 lost of 1000 becomes 3000 - 300 =
  // 2700, and 100 lost becomes 1200 - 100 = 1100. When the maximum drops to 800, the current value
  // stays at 900.
  for (const Case& c : {Case{"merge", 300, true, 3000, 2700}, Case{"bonus", 100, false, 1200, 1100},
                        Case{"lower bonus", 100, false, 800, 900}}) {
    // The rows share one bar, so each starts it afresh at 1000.
    blood_.InitBlood(1000, false);
    blood_.ReduceBlood(c.hit);
    if (c.merge) {
      blood_.InitBlood(c.newMax, true);
    } else {
      blood_.ChangeMaxHp(c.newMax);
    }
    EXPECT_EQ(blood_.allblood, c.newMax) << c.what;
    EXPECT_EQ(blood_.now_blood, c.now) << c.what;
  }
}

TEST_F(RoleBloodTest, AHealCannotPassTheMaximumEvenNearTheLimit) {
  blood_.ReduceBlood(400);
  // With 600 left, adding INT64_MAX would overflow a signed 64-bit sum. The heal has to be limited
  // before it is added, not after.
  blood_.AddBlood(INT64_MAX);
  EXPECT_EQ(blood_.now_blood, 1000);
}

TEST_F(RoleBloodTest, TheBarStaysUpFiveSecondsAfterTheLastChange) {
  blood_.ReduceBlood(10);
  StepSeconds(3);
  blood_.ReduceBlood(10);
  // 7.8 seconds after the first hit but only 4.8 after the second, so the bar is up only if the
  // second hit restarted the wait.
  StepSeconds(4.8f);
  EXPECT_TRUE(Shown());
  StepSeconds(0.4f);
  EXPECT_FALSE(Shown());
}

class BossBloodTest : public EngineTest {
 protected:
  BossBloodTest() {
    // The battle brings the HUD, whose number maker throws the damage numbers.
    Build(R"({"name": "Stage", "StageDataManage": {}})");
    Build(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 40, -27],
              "rotation": [56, 0, 0], "Camera": {}})");
    StepFrames();
    GamingUI::Instance().InitGameUI();
    boss_ = Object::Create("Boss");
    bar_ = boss_->AddComponent<BossBlood>().get();
    bar_->CloneBlood();
  }
  // Lists the numbers still in flight. A finished one is no longer among the children, so an empty
  // list means all have gone.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> texts;
    for (const Ref<Object>& number : DropBlood::Instance().dropblood_parent->children())
      texts.push_back(number->Require<Text>("Text").text());
    return texts;
  }

  Ref<Object> boss_;
  BossBlood* bar_ = nullptr;
};

TEST_F(BossBloodTest, AHitLowersTheBarAndThrowsAShortenedNumberThatFlies) {
  bar_->InitBlood(10000, false, {}, BossBlood::kAlwaysShown);
  EXPECT_TRUE(bar_->Blood_Obj->active_self());
  bar_->ReduceBlood(1500, false, {});
  // 1500 off 10000 leaves 8500, a fill of 0.85.
  EXPECT_FLOAT_EQ(FillOf(*bar_->Blood_Obj, "红底"), 0.85f);
  EXPECT_EQ(Numbers(), std::vector<std::string>{"1.5K"});
  const Vec3 start = DropBlood::Instance().dropblood_parent->child(0)->position();
  StepSeconds(0.3f);
  EXPECT_NE(DropBlood::Instance().dropblood_parent->child(0)->position(), start);
  // A number lives forty steps of a sixtieth.
  StepSeconds(0.6f);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(BossBloodTest, ACriticalHitUsesTheCriticalLook) {
  bar_->InitBlood(1000, false, {}, BossBlood::kAlwaysShown);
  bar_->ReduceBlood(40, true, {});
  const Ref<Object> number = DropBlood::Instance().dropblood_parent->child(0);
  // The expected colour is read from the critical template, so restyling the template does not
  // break the test.
  const Color crit = DropBlood::Instance().dropblood_crit_obj->Require<Text>("Text").color();
  EXPECT_EQ(number->Require<Text>("Text").color(), crit);
}

TEST_F(BossBloodTest, AnEmptyBarIsDeadUntilSetUpAnew) {
  bar_->InitBlood(1000, false, {}, BossBlood::kAlwaysShown);
  bar_->ReduceBlood(2000, false, {});
  EXPECT_TRUE(bar_->is_death);
  EXPECT_FALSE(bar_->Blood_Obj->active_self());
  // A heal does not wake a dead bar; only a fresh InitBlood does.
  bar_->AddBlood(500);
  EXPECT_FALSE(bar_->Blood_Obj->active_self());
  bar_->InitBlood(1000, false, {}, BossBlood::kAlwaysShown);
  EXPECT_TRUE(bar_->Blood_Obj->active_self());
}

TEST_F(BossBloodTest, ALevelUpKeepsTheLostHp) {
  bar_->InitBlood(1000, false, {}, BossBlood::kShownOnChange);
  bar_->ReduceBlood(300, false, {});
  // The level up keeps the 300 lost, 2000 - 300 = 1700, and also the bar's first kind: the
  // kAlwaysShown passed here is not taken over.
  bar_->InitBlood(2000, true, {}, BossBlood::kAlwaysShown);
  EXPECT_EQ(bar_->now_blood, 1700);
  EXPECT_EQ(bar_->_type, BossBlood::kShownOnChange);
}

TEST_F(BossBloodTest, ABarOfTheSecondKindShowsFourSecondsAfterEachChange) {
  bar_->InitBlood(1000, false, {}, BossBlood::kShownOnChange);
  EXPECT_FALSE(bar_->Blood_Obj->active_self());
  bar_->ReduceBlood(10, false, {});
  StepSeconds(3);
  bar_->ReduceBlood(10, false, {});
  // 6.8 seconds after the first hit but 3.8 after the second: each change starts the four seconds
  // again.
  StepSeconds(3.8f);
  EXPECT_TRUE(bar_->Blood_Obj->active_self());
  StepSeconds(0.4f);
  EXPECT_FALSE(bar_->Blood_Obj->active_self());
}

TEST_F(BossBloodTest, TheShieldShowsInTenthsRoundedUpAndGoesAtZero) {
  bar_->InitBlood(1000, false, {}, BossBlood::kAlwaysShown);
  bar_->InitShield(10, false);
  ASSERT_TRUE(bar_->Shield_obj);
  // Half a point of ten is 0.05, rounded up to a tenth, so a shield that still holds never looks
  // empty.
  bar_->ReduceShield(9.5f, false, {});
  EXPECT_FLOAT_EQ(FillOf(*bar_->Shield_obj, "护盾"), 0.1f);
  EXPECT_TRUE(bar_->Shield_obj->active_self());
  // Takes more than the half point left; the shield stops at zero and hides.
  bar_->ReduceShield(1, false, {});
  EXPECT_FLOAT_EQ(bar_->Shield_now_blood, 0);
  EXPECT_FALSE(bar_->Shield_obj->active_self());
}

class DropBloodArc : public EngineTest {};

TEST_F(DropBloodArc, NumbersLandThirtyToFiftyToOneSide) {
  // The side and the height vary between calls, so the ranges are tried over many throws from one
  // start.
  for (int i = 0; i < 200; ++i) {
    const auto [over, end] = DropBlood::CalculationPos({100, 100});
    const float side = over.x - 100;
    EXPECT_GE(std::abs(side), 30);
    EXPECT_LE(std::abs(side), 50);
    EXPECT_GE(over.y, 150);
    EXPECT_LE(over.y, 199);
    // The top of the arc lies halfway to the landing point, which is level with the start. With a
    // side of 40, over.x is 140 and end.x is 180.
    EXPECT_FLOAT_EQ(end.x - 100, 2 * side);
    EXPECT_FLOAT_EQ(end.y, 100);
  }
}

}  // namespace
}  // namespace muster
