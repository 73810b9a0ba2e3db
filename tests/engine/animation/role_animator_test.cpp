/*
 * Plays a baked hero model through its controller and checks the outcome on bones and on state
 * names. The fixture builds one object from JSON and keeps its Animator. The tests set layer
 * weights, triggers and bools, then step the engine, because the graph acts on them only as frames
 * pass.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The heroes' graph on the gunner's baked model: the content that the squad plays.
class RoleAnimatorTest : public EngineTest {
 protected:
  RoleAnimatorTest() {
    hero_ = Build(R"({"name": "Gunner", "Model": {"path": "Model/Role/Gunner"},
        "Animator": {"controller": "Prefab/ChangeModelHD/ChangeModelHDAnimal/1"}})");
    animator_ = hero_->GetComponent<Animator>();
  }

  Ref<Object> hero_;
  Ref<Animator> animator_;
};

TEST_F(RoleAnimatorTest, KnowsTheClipsByTheirKeys) {
  std::vector<std::string> names;
  for (const Asset<AnimationClip>& clip : animator_->controller()->clips()) {
    names.push_back(clip->name());
    EXPECT_GT(clip->length(), 0) << clip->name();
    EXPECT_NE(clip->skeleton(), nullptr) << clip->name();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"IdleB", "Skill", "LevUp", "ChangeWeapon", "Die",
                                             "Parachute", "Move", "Attack"}));
  EXPECT_EQ(animator_->layer_count(), 3);
}

TEST_F(RoleAnimatorTest, MovesTheBonesAndBlendsTheRunOverTheLegsOnly) {
  Object& thigh = *hero_->FindDescendant("thigh_l");
  Object& arm = *hero_->FindDescendant("upperarm_l");
  // Lets the idle pose the bones first; the rotations taken next are the base that the blended
  // pose is compared with.
  StepSeconds(0.3f);
  const Quat idleThigh = thigh.local_rotation();
  const Quat idleArm = arm.local_rotation();
  // Angles are taken between the directions in which two rotations send the up vector, so a twist
  // about the bone's own up axis does not count.
  EXPECT_GT(Angle(arm.local_rotation() * kUp, kUp), 10) << "the idle holds the gun up";

  animator_->SetLayerWeight(1, 1);
  StepFrames(1);
  EXPECT_GT(Angle(thigh.local_rotation() * kUp, idleThigh * kUp), 5) << "the run swings the leg";
  EXPECT_LT(Angle(arm.local_rotation() * kUp, idleArm * kUp), 5) << "but leaves the arms";
}

TEST_F(RoleAnimatorTest, ShootsDiesAndComesBack) {
  animator_->SetLayerWeight(2, 1);
  animator_->SetTrigger("isShot");
  StepFrames(1);
  EXPECT_TRUE(animator_->IsInState("Attack", 2));
  // The length is read while Attack is still the current state, and the extra 0.2 s leaves room
  // for the change back to Aim.
  StepSeconds(animator_->current_state(2).length + 0.2f);
  EXPECT_TRUE(animator_->IsInState("Aim", 2));

  animator_->SetBool("isDie", true);
  StepSeconds(0.2f);
  EXPECT_TRUE(animator_->IsInState("Die"));
  animator_->SetBool("isDie", false);
  StepSeconds(0.3f);
  EXPECT_TRUE(animator_->IsInState("Idle"));
}

}  // namespace
}  // namespace muster
