/*
 * Sends requests to the role's animation driver and checks what reaches the animator: layer
 * weights, flags and clip lengths. Weights change over time, so those tests step frames between a
 * request and its check, while flags are read right after the request. The last test sends no
 * request at all: a walking figure's own controller sets the leg weight from its speed.
 */
#include <gtest/gtest.h>

#include "battle/squad/role_animator.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Layer indices in the animator graph: the run raises the first, the attack stance the second.
constexpr int kLegs = 1;
constexpr int kUpper = 2;

/// The gunner's animator graph on an object of its own, driven as a role's logic drives it.
class RoleAnimatorTest : public EngineTest {
 protected:
  RoleAnimatorTest() {
    model_ = Build(R"({"name": "Model", "Model": {"path": "Model/Role/Bones"},
        "Animator": {"controller": "Prefab/ChangeModelHD/ChangeModelHDAnimal/1"},
        "RoleAnimatorController": {}})");
    StepFrames(1);
  }

  // Both accessors look the component up on each call, on the model that the constructor built.
  RoleAnimatorController& driver() const { return model_->Require<RoleAnimatorController>(); }
  Animator& animator() const { return model_->Require<Animator>(); }

  Ref<Object> model_;
};

TEST_F(RoleAnimatorTest, TheRunBlendsInWithinAFifthOfASecondAndOutFromWhereItStood) {
  driver().PlayAnimation(RoleAnimationType::StartRun);
  // Three frames end inside the blend; a longer step would reach 1 and fail the check below.
  StepFrames(3);
  const float rising = animator().layer_weight(kLegs);
  EXPECT_GT(rising, 0);
  EXPECT_LT(rising, 1);
  // Asked again every frame, as the controller asks, it goes on rising where it was.
  driver().PlayAnimation(RoleAnimationType::StartRun);
  StepFrames(1);
  // A second request that restarted the blend would drop the weight below its three-frame value.
  EXPECT_GT(animator().layer_weight(kLegs), rising);
  StepSeconds(0.2f);
  EXPECT_EQ(animator().layer_weight(kLegs), 1);

  // From full weight it blends out through a half.
  driver().PlayAnimation(RoleAnimationType::StopRun);
  StepFrames(1);
  EXPECT_GT(animator().layer_weight(kLegs), 0);
  // One frame after the stop the weight is already at a half or less, so the fall does not begin
  // at 1.
  EXPECT_LE(animator().layer_weight(kLegs), 0.5f);
  StepSeconds(0.3f);
  EXPECT_EQ(animator().layer_weight(kLegs), 0);
  EXPECT_FALSE(driver().is_running());

  // Stopped just after a start, it falls from the weight that the start had reached.
  driver().PlayAnimation(RoleAnimationType::StartRun);
  StepFrames(1);
  const float reached = animator().layer_weight(kLegs);
  driver().PlayAnimation(RoleAnimationType::StopRun);
  StepFrames(1);
  // A stop this early must not lift the weight to the half first; it goes down from what one frame
  // of rising gave.
  EXPECT_LT(animator().layer_weight(kLegs), reached);
  StepSeconds(0.3f);
  EXPECT_EQ(animator().layer_weight(kLegs), 0);

  // The attack stance has a layer of its own.
  driver().PlayAnimation(RoleAnimationType::StartAttackState);
  StepSeconds(0.3f);
  EXPECT_EQ(animator().layer_weight(kUpper), 1);
  // The stance leaves the leg layer alone, so a role can stand and shoot.
  EXPECT_EQ(animator().layer_weight(kLegs), 0);
}

TEST_F(RoleAnimatorTest, DyingEndsTheParachuteAndAParachuteEndsTheDeath) {
  // No frame is stepped in this test: each request sets its own flag and clears the other's at
  // once, so the role is never both falling and dead.
  driver().PlayAnimation(RoleAnimationType::StartParachute);
  EXPECT_TRUE(animator().GetBool("isFall"));
  driver().PlayAnimation(RoleAnimationType::StartDie);
  EXPECT_FALSE(animator().GetBool("isFall"));
  EXPECT_FALSE(driver().is_parachuting());
  EXPECT_TRUE(animator().GetBool("isDie"));
  driver().PlayAnimation(RoleAnimationType::StartParachute);
  EXPECT_FALSE(animator().GetBool("isDie"));
  EXPECT_FALSE(driver().is_dead());
  EXPECT_TRUE(animator().GetBool("isFall"));
}

TEST_F(RoleAnimatorTest, ClipLengthsAreFoundByTheirKeysAndRequestsWithoutAClipAnswerNothing) {
  for (const RoleAnimationType request :
       {RoleAnimationType::StartRun, RoleAnimationType::StartAttackState, RoleAnimationType::Attack,
        RoleAnimationType::Attack_1, RoleAnimationType::Skill, RoleAnimationType::StartDie,
        RoleAnimationType::StartParachute, RoleAnimationType::Upgrade,
        RoleAnimationType::ChangeWeapon}) {
    // The number of the request is printed because the loop would otherwise not say which one
    // failed.
    EXPECT_GT(driver().GetAnimationTime(request), 0) << static_cast<int>(request);
  }
  EXPECT_EQ(driver().GetAnimationTime(RoleAnimationType::Attack),
            driver().GetAnimationTime(RoleAnimationType::Attack_1));
  for (const RoleAnimationType request :
       {RoleAnimationType::StopRun, RoleAnimationType::StopAttackState, RoleAnimationType::StopDie,
        RoleAnimationType::StopParachute}) {
    // Requests that end a state answer exactly 0, so a caller that waits for the returned time
    // does not wait at all.
    EXPECT_EQ(driver().GetAnimationTime(request), 0) << static_cast<int>(request);
  }
}

TEST_F(RoleAnimatorTest, AFigureOnTheNavMeshMovesItsLegsAsFastAsItWalks) {
  // A box 1 high centred at -0.5 has its top at y = 0, where the walker stands; 60 units of length
  // cover z from -30 to 30 and so both ends of the walk.
  Build(R"({"name": "Ground", "layer": "Grounds", "position": [0, -0.5, 0],
            "BoxCollider": {"size": [60, 1, 60]}})");
  Build(R"({"name": "Navigation", "NavMeshSurface": {"ground_layers": "Grounds"}})");
  StepFrames(1);
  // The speed of 0.6 lies between 0 and 1, so the leg weight can show it directly. The animator
  // sits on the child, the agent and the controller on the parent.
  const Ref<Object> walker = Build(R"({"name": "Walker", "position": [0, 0, -20],
      "NavMeshAgent": {"speed": 0.6, "acceleration": 20},
      "HeroController": {},
      "children": {"Model": {"Model": {"path": "Model/Role/Bones"},
          "Animator": {"controller": "Prefab/ChangeModelHD/ChangeModelHDAnimal/1"}}}})");
  StepFrames(1);
  Animator& legs = *walker->Find("Model")->GetComponent<Animator>();
  EXPECT_EQ(legs.layer_weight(kLegs), 0);
  ASSERT_TRUE(walker->Require<NavMeshAgent>().SetDestination({0, 0, 20}));
  // Forty units at 0.6 a second take over a minute, so the figure is still walking when the weight
  // is read.
  StepSeconds(1);
  EXPECT_NEAR(legs.layer_weight(kLegs), 0.6f, 0.05f);
  walker->Require<NavMeshAgent>().isStopped = true;
  StepSeconds(1);
  EXPECT_LT(legs.layer_weight(kLegs), 0.05f);
}

}  // namespace
}  // namespace muster
