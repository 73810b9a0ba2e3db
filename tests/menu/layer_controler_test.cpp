#include "menu/layer_controler.h"

#include <gtest/gtest.h>

#include "core/ui/ui_data.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The menu's frame with its two bars, resting where a layout put them.
class ChallengeLayoutTest : public EngineTest {
 protected:
  static constexpr float kButtonsY = -560;
  static constexpr float kBarY = -580;
  static constexpr float kMarkY = -570;
  static constexpr float kTopY = 590;

  ChallengeLayoutTest() {
    Object::Create("UI")->AddComponent<UIDatamManager>();
    const Ref<Object> root = Object::Create("MainMenu");
    root->SetActive(false);
    const Ref<Object> bar = Object::Create("TabBar", root);
    bar->SetLocalPosition({0, kBarY, 0});
    const Ref<Object> buttons = Object::Create("Buttons", bar);
    buttons->SetLocalPosition({0, kButtonsY, 0});
    const Ref<Object> mark = Object::Create("Mark", bar);
    mark->SetLocalPosition({133, kMarkY, 0});
    const Ref<Object> top = Object::Create("Top", root);
    top->SetLocalPosition({0, kTopY, 0});
    menu_ = root->AddComponent<LayerControler>();
    menu_->fiveButtonBg = bar->AddComponent<Image>();
    menu_->fiveButtonNode = buttons;
    menu_->_maskImage = mark->AddComponent<Image>();
    menu_->TopNode = top;
    menu_->goldButton = Object::Create("Gold", top)->AddComponent<Button>();
    root->SetActive(true);
    StepFrames();
  }

  Ref<LayerControler> menu_;
};

TEST_F(ChallengeLayoutTest, ALobbySendsTheTabBarDownAndTheTopBarOutAndBackThenAllReturnHome) {
  EXPECT_TRUE(LayerControler::ShowsMapButtons());
  menu_->InChallengeLayer();
  EXPECT_FALSE(menu_->goldButton->interactable());
  EXPECT_FALSE(LayerControler::ShowsMapButtons()) << "the map's own buttons make way";
  StepSeconds(0.15f);
  EXPECT_GT(menu_->TopNode->local_position().y, kTopY + 100) << "the top bar ducks out";
  StepSeconds(1);
  EXPECT_FLOAT_EQ(menu_->fiveButtonNode->local_position().y, kButtonsY - 200);
  EXPECT_FLOAT_EQ(menu_->fiveButtonBg->object().local_position().y, kBarY - 200);
  EXPECT_FLOAT_EQ(menu_->_maskImage->object().local_position().y, kMarkY - 200);
  EXPECT_FLOAT_EQ(menu_->TopNode->local_position().y, kTopY) << "and comes back";

  menu_->OutChanllengeLayer();
  EXPECT_TRUE(menu_->goldButton->interactable());
  EXPECT_TRUE(LayerControler::ShowsMapButtons());
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(menu_->fiveButtonNode->local_position().y, kButtonsY);
  EXPECT_FLOAT_EQ(menu_->fiveButtonBg->object().local_position().y, kBarY);
  EXPECT_FLOAT_EQ(menu_->_maskImage->object().local_position().y, kMarkY);
  EXPECT_FLOAT_EQ(menu_->_maskImage->object().local_position().x, 133) << "under its tab";
  EXPECT_FLOAT_EQ(menu_->TopNode->local_position().y, kTopY);

  // A second lobby finds the same homes, not where the first left the bars.
  menu_->InChallengeLayer();
  StepSeconds(1);
  menu_->OutChanllengeLayer();
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(menu_->fiveButtonNode->local_position().y, kButtonsY);
}

TEST_F(ChallengeLayoutTest, LeavingWithoutEnteringMovesNothing) {
  menu_->OutChanllengeLayer();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(menu_->fiveButtonNode->local_position().y, kButtonsY);
  EXPECT_FLOAT_EQ(menu_->TopNode->local_position().y, kTopY);
}

}  // namespace
}  // namespace muster
