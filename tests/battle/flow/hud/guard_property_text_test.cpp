#include "battle/flow/hud/guard_property_text.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using Kind = DefenseStaticHelper::EnumTowerStrength;

/// The guard HUD's strengths, as a guard battle shows them.
class GuardStrengthTextTest : public EngineTest {
 protected:
  GuardStrengthTextTest() : plane_(Instantiate("UIPrefab/Gaming/DefensePlane")) { StepFrames(); }

  GuardPropertyText& strengths() { return plane_->Require<GuardPropertyText>("Strengths"); }
  Object& floating() { return plane_->Child("Strengths/Floating"); }

  /// The badges' texts, left to right.
  std::vector<std::string> Badges() {
    std::vector<std::string> shown;
    for (const Ref<Object>& badge : plane_->Child("Strengths/Badges").children()) {
      if (badge->active_self()) shown.push_back(badge->Require<Text>("Number").text());
    }
    return shown;
  }

  Ref<Object> plane_;
};

TEST_F(GuardStrengthTextTest, ABadgeKeepsTheProductOfMultipliersOrTheSumOfAmountsOfItsKind) {
  strengths().ShowPropertyText(Kind::SpeedAttack, 1.1f);
  strengths().ShowPropertyText(Kind::ScopeAttack, 6);
  strengths().ShowPropertyText(Kind::SpeedAttack, 1.2f);
  strengths().ShowPropertyText(Kind::ScopeAttack, 4);
  strengths().ShowPropertyText(Kind::ValueAttack, 1.5f);
  EXPECT_EQ(Badges(),
            (std::vector<std::string>{"<color=#3AFD57>132%</color>", "<color=#3AFD57>10</color>",
                                      "<color=#3AFD57>150%</color>"}));

  // The tower's fall, and the next fight, start the badges again.
  strengths().ClearBuff();
  StepFrames();
  EXPECT_TRUE(Badges().empty());
  strengths().ShowPropertyText(Kind::NumberAttack, 2);
  EXPECT_EQ(Badges(), (std::vector<std::string>{"<color=#3AFD57>2</color>"}));
}

TEST_F(GuardStrengthTextTest, AStrengthFloatsInLargeSettlesFadesAndGoes) {
  strengths().ShowPropertyText(Kind::HpMax, 1.2f);
  ASSERT_EQ(floating().child_count(), 1);
  const Ref<Object> copy = floating().child(0);
  EXPECT_EQ(copy->Require<Text>("文本").text(), "<color=#3AFD57>x120%</color>");
  EXPECT_EQ(copy->Require<Image>("icon").sprite(), Load<Sprite>("UI/Defense/life"));
  const CanvasGroup& group = floating().Require<CanvasGroup>();
  EXPECT_FLOAT_EQ(group.alpha(), 0);

  // It comes into sight at twice its size, and only then shrinks to it.
  StepSeconds(1.1f);
  EXPECT_GT(group.alpha(), 0.2f);
  EXPECT_FLOAT_EQ(copy->local_scale().x, 2);
  StepSeconds(0.7f);
  EXPECT_NEAR(copy->local_scale().x, 1, 0.01f);
  EXPECT_FLOAT_EQ(group.alpha(), 1);

  // A range lands while the first still shows: the shared fade starts again from nothing.
  strengths().ShowPropertyText(Kind::ScopeAttack, 2);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_EQ(floating().child(1)->Require<Text>("文本").text(), "<color=#3AFD57>+2</color>");

  StepSeconds(5);
  EXPECT_FALSE(copy);
  EXPECT_EQ(floating().child_count(), 0);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
}

}  // namespace
}  // namespace muster
