/*
 * Runs a fireball generator and follows its balls from launch to removal. Balls in flight sit in
 * usingPool and those that have struck wait in unUsingPool, while switching to the normal chapters
 * destroys the flying ones. The generator looks at the profile's IsHard as it runs, so a test
 * turns the rain on and off by setting that field and stepping time.
 */
#include "menu/map/fireball_rain.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// A generator that launches a fireball now and then from 20 over the origin, falling at 10.
class FireballRainTest : public EngineTest {
 protected:
  FireballRainTest() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    // The template is inactive, so it takes no part in the scene itself.
    const Ref<Object> ball = Build(R"({"name": "Ball", "active": false, "Fire": {}})");
    generator_ = Object::Create("Rain")->AddComponent<EffectGenerator>();
    generator_->Effect = ball;
    // Equal minimum and maximum pin each random pick to one outcome. A speed of 9.5 yields the
    // fall of 10, and a position of -0.5 yields the origin.
    generator_->minTime = generator_->maxTime = -0.5f;
    generator_->minAmount = generator_->maxAmount = 0.5f;
    generator_->minSpeed = generator_->maxSpeed = 9.5f;
    generator_->minPosX = generator_->maxPosX = -0.5f;
    generator_->minPosZ = generator_->maxPosZ = -0.5f;
    generator_->PosY = 20;
    generator_->effectScale = 1;
  }

  Ref<PlayerDataManage> profile_;
  Ref<EffectGenerator> generator_;
};

TEST_F(FireballRainTest, ItRainsOnlyOverTheHardChapters) {
  // Two seconds is well beyond the 0.6 that suffice for a launch below, so an empty pool here
  // means no rain rather than a late one.
  StepSeconds(2);
  EXPECT_TRUE(generator_->usingPool.empty());
  profile_->_save_data.IsHard = 1;
  StepSeconds(0.6f);
  ASSERT_FALSE(generator_->usingPool.empty());
  const Ref<Object> ball = generator_->usingPool.front();
  EXPECT_LT(ball->position().y, 20) << "it falls";
  EXPECT_LT(ball->position().z, 0) << "and slants forward";
  profile_->_save_data.IsHard = 0;
  StepFrames(2);
  EXPECT_TRUE(generator_->usingPool.empty());
  EXPECT_FALSE(ball) << "leaving the hard chapters clears the sky";
}

TEST_F(FireballRainTest, ABallThatStrikesGoesBackToTheSpares) {
  // The box is 1 high and centred at -0.5, so its top lies at 0. In z it reaches from -30 to 10,
  // which catches balls that slant forward.
  Build(R"({"name": "Ground", "position": [0, -0.5, -10], "BoxCollider": {"size": [40, 1, 40]}})");
  profile_->_save_data.IsHard = 1;
  // A ball is up within 0.6 seconds and falls for two, so the first is still in the air at 1.5 and
  // down by 3.
  StepSeconds(1.5f);
  ASSERT_FALSE(generator_->usingPool.empty());
  const Ref<Object> first = generator_->usingPool.front();
  // From 20 up at 10 a second it reaches the ground in two seconds.
  StepSeconds(1.5f);
  EXPECT_FALSE(first->active_self());
  EXPECT_FALSE(generator_->unUsingPool.empty());
}

TEST_F(FireballRainTest, TheSparesHoldAtMostOneMoreThanTheirCount) {
  generator_->poolMaxCount = 1;
  // Four pushes against a count of 1 leave two spares.
  for (int i = 0; i < 4; ++i) generator_->Push(Object::Create(fmt::format("Spare{}", i)));
  EXPECT_EQ(generator_->unUsingPool.size(), 2u);
}

}  // namespace
}  // namespace muster
