/*
 * Checks two parts of the main menu's frame: the bars that move aside for a challenge lobby, and
 * the level badge in the top bar. Both fixtures build a bare menu by hand with just the fields
 * their part uses, and keep its root inactive until those are set. The layout tests step time
 * through the moves and compare local positions with the resting ones. The badge tests compare the
 * texts and the bar's width with a small level table.
 */
#include "menu/layer_controler.h"

#include <gtest/gtest.h>

#include "core/ui/ui_data.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The menu's frame with its two bars, resting where a layout put them.
class ChallengeLayoutTest : public EngineTest {
 protected:
  // Resting heights, each different, so that a bar sent back to another's place is caught. The
  // menu has to learn them from the layout, as nothing here tells it them.
  static constexpr float kButtonsY = -560;
  static constexpr float kBarY = -580;
  static constexpr float kMarkY = -570;
  static constexpr float kTopY = 590;

  ChallengeLayoutTest() {
    // The shared UI state is created before the menu, so that the menu can find it when it starts.
    Object::Create("UI")->AddComponent<UIDatamManager>();
    const Ref<Object> root = Object::Create("MainMenu");
    root->SetActive(false);
    const Ref<Object> bar = Object::Create("TabBar", root);
    bar->SetLocalPosition({0, kBarY, 0});
    const Ref<Object> buttons = Object::Create("Buttons", bar);
    buttons->SetLocalPosition({0, kButtonsY, 0});
    const Ref<Object> mark = Object::Create("Mark", bar);
    // The mark has an x of its own because it stands under a tab; the return home must bring back
    // that x as well as the height.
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
    // The frames let the menu start while all bars are at rest, before a lobby moves them.
    StepFrames();
  }

  Ref<LayerControler> menu_;
};

TEST_F(ChallengeLayoutTest, ALobbySendsTheTabBarDownAndTheTopBarOutAndBackThenAllReturnHome) {
  EXPECT_TRUE(LayerControler::ShowsMapButtons());
  menu_->InChallengeLayer();
  EXPECT_FALSE(menu_->goldButton->interactable());
  EXPECT_FALSE(LayerControler::ShowsMapButtons()) << "the map's own buttons make way";
  // The top bar goes out and back within about a second, so it is caught early, when it is already
  // over 100 above its place.
  StepSeconds(0.15f);
  EXPECT_GT(menu_->TopNode->local_position().y, kTopY + 100) << "the top bar ducks out";
  StepSeconds(1);
  // The tab bar's three parts each go down by 200 from their own height: the buttons to -760, the
  // bar to -780 and the mark to -770.
  EXPECT_FLOAT_EQ(menu_->fiveButtonNode->local_position().y, kButtonsY - 200);
  EXPECT_FLOAT_EQ(menu_->fiveButtonBg->object().local_position().y, kBarY - 200);
  EXPECT_FLOAT_EQ(menu_->_maskImage->object().local_position().y, kMarkY - 200);
  EXPECT_FLOAT_EQ(menu_->TopNode->local_position().y, kTopY) << "and comes back";

  menu_->OutChanllengeLayer();
  // Buttons answer again at once, before the bars have finished moving back.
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
  // With no lobby entered there is no move to undo. Adding the 200 back regardless would lift the
  // buttons from -560 to -360.
  menu_->OutChanllengeLayer();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(menu_->fiveButtonNode->local_position().y, kButtonsY);
  EXPECT_FLOAT_EQ(menu_->TopNode->local_position().y, kTopY);
}

// The top bar's level badge, over a short table of levels that ends at 3.
class TopBarTest : public EngineTest {
 protected:
  TopBarTest() {
    // The last row's Level equals its MaxLevel, which makes 3 the top level; Exp is what a level
    // needs to be filled.
    AddResource("Json/userData.json", R"({"userData":[
      {"ID":1,"Level":1,"MaxLevel":3,"Exp":100,"Reward":""},
      {"ID":2,"Level":2,"MaxLevel":3,"Exp":200,"Reward":""},
      {"ID":3,"Level":3,"MaxLevel":3,"Exp":300,"Reward":""}]})");
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    const Ref<Object> root = Object::Create("MainMenu");
    root->SetActive(false);
    menu_ = root->AddComponent<LayerControler>();
    menu_->levelText = Object::Create("Level", root)->AddComponent<Text>();
    const Ref<Object> bar = Object::Create("Bar", root);
    // The bar's fill is a width, so it needs a rect of its own for the menu to set and the tests
    // to read.
    bar->AddComponent<RectTransform>();
    menu_->levelPro = bar->AddComponent<Image>();
    menu_->levelProText = Object::Create("Exp", root)->AddComponent<Text>();
    menu_->levelStart = Object::Create("Star", root)->AddComponent<Image>();
    root->SetActive(true);
    StepFrames();
  }

  float BarWidth() const { return menu_->levelPro->GetComponent<RectTransform>()->width(); }

  Ref<PlayerDataManage> profile_;
  Ref<LayerControler> menu_;
};

TEST_F(TopBarTest, TheBarFillsByTheLevelsNeedAndReadsMaxAtTheTop) {
  profile_->_save_data._user_level = 1;
  profile_->_save_data._user_exp = 25;
  menu_->SetLevelAndPro();
  EXPECT_EQ(menu_->levelText->text(), "1");
  EXPECT_EQ(menu_->levelProText->text(), "25/100");
  // The full bar is 158 wide, and 25 of 100 fills a quarter: 158 * 0.25 = 39.5.
  EXPECT_FLOAT_EQ(BarWidth(), 39.5f);

  profile_->_save_data._user_level = 3;
  // 40 of the 300 in the table would be a short bar; the top level ignores it and shows a full
  // one.
  profile_->_save_data._user_exp = 40;
  menu_->SetLevelAndPro();
  EXPECT_EQ(menu_->levelProText->text(), "MAX");
  EXPECT_FLOAT_EQ(BarWidth(), 158);
}

TEST_F(TopBarTest, ANewLevelRunsTheBarFullThenFromNothingToWhatIsLeft) {
  // From level 1 with 90 to level 2 with 50. The bar starts at 90 of 100, runs to its end, and
  // only then do the text and the need change to the new level's.
  menu_->SetLevelAndProByAnim(1, 2, 90, 50);
  StepSeconds(0.1f);
  EXPECT_EQ(menu_->levelText->text(), "1") << "the old level fills first";
  StepSeconds(1);
  EXPECT_EQ(menu_->levelText->text(), "2");
  EXPECT_EQ(menu_->levelProText->text(), "50/200");
  // The need is now 200, so 50 is again a quarter of 158.
  EXPECT_FLOAT_EQ(BarWidth(), 39.5f);
}

}  // namespace
}  // namespace muster
