/*
 * Plays clips by name through a CrowdPlayer and checks the clip, time and frame that it hands to
 * the CrowdRenderer. Most tests use a small model made in memory, whose clip lengths give round
 * frame numbers. The last one loads the zombie model and checks the clips that the crowd needs.
 */
#include "engine/animation/crowd_player.h"

#include <gtest/gtest.h>

#include "engine/render/model/crowd_renderer.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// A model of one node with a looping "Walk" of 1 s and a one-shot "Die1" of 0.5 s.
Asset<ModelData> Figure() {
  auto model = std::make_shared<ModelData>();
  model->nodes.push_back({.name = "Hips"});
  // The order matters: later tests expect the renderer to show clip 0 for "Walk" and 1 for "Die1".
  model->clips.push_back({.name = "Walk", .length = 1, .loop = true});
  model->clips.push_back({.name = "Die1", .length = 0.5f, .loop = false});
  return model;
}

class CrowdPlayerTest : public EngineTest {
 protected:
  CrowdPlayerTest() {
    const Ref<Object> zombie = Object::Create("Zombie");
    // The renderer sits on a child and has its model before the player is added, so the player has
    // to find it below its own object.
    const Ref<Object> body = Object::Create("Body", zombie);
    renderer_ = body->AddComponent<CrowdRenderer>();
    renderer_->SetModel(Figure());
    player_ = zombie->AddComponent<CrowdPlayer>();
  }

  Ref<CrowdRenderer> renderer_;
  Ref<CrowdPlayer> player_;
};

TEST_F(CrowdPlayerTest, PlaysByNameAndDoesNotRestartTheCurrentClip) {
  player_->Play("Walk");
  StepSeconds(0.5f);
  player_->Play("Walk");
  StepSeconds(0.25f);
  EXPECT_EQ(player_->clip_name(), "Walk");
  EXPECT_NEAR(player_->seconds(), 0.75f, 0.02f);
  EXPECT_EQ(renderer_->clip(), 0);
  EXPECT_NEAR(renderer_->seconds(), player_->seconds(), 1e-6f);
  // 0.75 + 0.5 = 1.25 s, which wraps to 0.25 s in a clip of 1 s.
  StepSeconds(0.5f);
  EXPECT_NEAR(player_->seconds(), 0.25f, 0.02f) << "a looping clip goes round";
}

TEST_F(CrowdPlayerTest, HoldsTheLastFrameOfAOneShotClip) {
  player_->Play("Walk");
  StepSeconds(0.3f);
  player_->Play("Die1");
  EXPECT_EQ(player_->frame(), 0);
  EXPECT_EQ(renderer_->clip(), 1);
  StepSeconds(2);
  // Asking again for a finished clip must not start it over; the figure stays on its last frame.
  player_->Play("Die1");
  EXPECT_TRUE(player_->finished());
  EXPECT_FLOAT_EQ(renderer_->seconds(), 0.5f);
  // Frames are counted at 30 a second with both ends included: 0.5 * 30 + 1 = 16, and 31 for the
  // "Walk" of 1 s.
  EXPECT_EQ(player_->frame_count(), 16);
  EXPECT_EQ(player_->frame(), player_->frame_count() - 1);
}

TEST_F(CrowdPlayerTest, TellsItsFrame) {
  player_->Play("Walk");
  StepFrames(1, 0.1f);
  // 0.1 s * 30 = 3, counted from 0.
  EXPECT_EQ(player_->frame(), 3);
  EXPECT_EQ(player_->frame_count(), 31);
}

TEST_F(CrowdPlayerTest, IgnoresAnUnknownClipAndHidesTheFigureWhileDisabled) {
  player_->Play("Walk");
  // An unknown name leaves the current clip playing.
  player_->Play("Dance");
  EXPECT_EQ(player_->clip_name(), "Walk");
  player_->SetEnabled(false);
  EXPECT_FALSE(renderer_->enabled());
  player_->SetEnabled(true);
  EXPECT_TRUE(renderer_->enabled());
  player_->Stop();
  EXPECT_EQ(renderer_->clip(), -1);
  // Stop forgets the clip, so the same name now starts from 0 instead of going on.
  player_->Play("Walk");
  EXPECT_EQ(player_->seconds(), 0);
}

/// The baked zombie, as the crowd plays it.
class CrowdPlayerContent : public EngineTest {};

TEST_F(CrowdPlayerContent, TheZombieHasEveryClipThatTheCrowdPlays) {
  const Ref<Object> zombie = Build(
      R"({"name": "Zombie", "CrowdRenderer": {"model": "Model/Monster/Zombie"}, "CrowdPlayer": {}})");
  CrowdPlayer& player = zombie->Require<CrowdPlayer>();
  for (const char* clip :
       {"Idle", "Walk", "Run", "Attack", "Gnawing", "Enter", "Drop", "Die1", "Die2", "Die3"}) {
    player.Play(clip);
    EXPECT_EQ(player.clip_name(), clip);
    EXPECT_GT(player.frame_count(), 1) << clip;
  }
  player.Play("Enter");
  EXPECT_NEAR(player.length(), 2.2f, 0.05f) << "the climb out lasts 2.2 s";
  EXPECT_FALSE(player.loop());
  player.Play("Walk");
  EXPECT_TRUE(player.loop());
  // A player without a CrowdRenderer fails when it is built, not when it first plays.
  EXPECT_THROW(Build(R"({"name": "Bodiless", "CrowdPlayer": {}})"), Error);
}

}  // namespace
}  // namespace muster
