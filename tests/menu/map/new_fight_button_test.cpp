/*
 * Drives a change of difficulty on the fight button: a request waits a moment, then the strip
 * slides and the bonus line counts to the new level's percentage. The fixture wires a bare button,
 * and the tests step time past the wait or stop within it.
 */
#include "menu/map/new_fight_button.h"

#include <gtest/gtest.h>

#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The map's copy of the button: its strip and its bonus line.
class NewFightButtonTest : public EngineTest {
 protected:
  NewFightButtonTest() {
    const Ref<Object> root = Object::Create("Fight");
    root->AddComponent<RectTransform>();
    // The root stays inactive until the fields are set, so the button does not wake without its
    // strip and text.
    root->SetActive(false);
    button_ = root->AddComponent<NewFightButton>();
    button_->difficultTextMoveObj = Object::Create("Strip", root);
    const Ref<Object> bonus = Object::Create("Bonus", root);
    bonus->AddComponent<RectTransform>();
    button_->rewardbousText = bonus->AddComponent<Text>();
    root->SetActive(true);
    StepFrames();
  }

  float strip_y() const { return button_->difficultTextMoveObj->local_position().y; }
  std::string bonus() const { return button_->rewardbousText->text(); }

  Ref<NewFightButton> button_;
};

TEST_F(NewFightButtonTest, AChangeSlidesTheStripAndCountsTheBonus) {
  EXPECT_EQ(button_->lastDifficult, 0);
  EXPECT_NE(bonus().find("+0%"), std::string::npos) << bonus();
  button_->ChangeMapSelect(2);
  // This covers the wait, the slide and the count together.
  StepSeconds(1.2f);
  EXPECT_EQ(button_->lastDifficult, 2);
  EXPECT_FLOAT_EQ(strip_y(), -4);
  EXPECT_NE(bonus().find("+30%"), std::string::npos) << bonus();
  button_->ChangeMapSelect(2);
  EXPECT_EQ(button_->lastAddNumber, 30) << "the level it shows starts nothing";
}

TEST_F(NewFightButtonTest, BackToTheShownLevelWithinTheWaitCancelsTheChange) {
  button_->ChangeMapSelect(3);
  // A tenth of a second is still inside the wait, so the strip has not left 61, its place for
  // level 0.
  StepSeconds(0.1f);
  button_->ChangeMapSelect(0);
  StepSeconds(1.5f);
  EXPECT_EQ(button_->lastDifficult, 0) << "A, B, A ends on A";
  EXPECT_FLOAT_EQ(strip_y(), 61);
  EXPECT_NE(bonus().find("+0%"), std::string::npos) << bonus();
}

}  // namespace
}  // namespace muster
