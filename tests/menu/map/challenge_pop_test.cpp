/*
 * Checks two shows of the map menu: the window that announces a gift pack or the epic challenge,
 * and the show that brings in hard mode. The window fills its texts and picture by kind and id,
 * answers only after a fade, and on confirm sends its icon to the offer's button before it closes.
 * The hard mode show moves an emblem into the mode switch and changes the switch's picture. Both
 * run on timed animations, so the tests step to moments between the stages and the order of the
 * steps matters.
 */
#include <gtest/gtest.h>

#include "core/text/text_table.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/no_ad_get_text.h"
#include "menu/map/open_challenge_pop.h"
#include "offers/windows/shovel_gift_controler.h"
#include "profile/player_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

TEST(ChallengePopNames, GiftPacksByIdAndTheirPicturesByThousands) {
  // The picture number is the id divided by 1000 without the rest: 2002 gives 2, while 4 and 77
  // give 0.
  EXPECT_EQ(OpenChallengePop::GiftIconPath(2002), "UI/公用/礼包_2");
  EXPECT_EQ(OpenChallengePop::GiftIconPath(4), "UI/公用/礼包_0");
  EXPECT_EQ(OpenChallengePop::GiftIconPath(77), "UI/公用/礼包_0");
}

class ChallengePopTest : public EngineTest {
 protected:
  ChallengePopTest() {
    // A small offer with one button, which the icon flies to on confirm. It is built before the
    // window, so the target is already there.
    offer_ = Build(R"({"name": "Offer", "ShovolGiftControler": {"MainGiftButton": "Button"},
        "children": {"Button": {"RectTransform": {"size": [100, 100]}, "Image": {}, "Button": {}}}})");
    popup_ = Instantiate("UI/Menu/ChallengePop")->GetComponent<OpenChallengePop>();
    StepFrames();
  }

  Ref<Button> MaskButton() const { return popup_->mask->object().GetComponent<Button>(); }

  Ref<Object> offer_;
  Ref<OpenChallengePop> popup_;
};

// Name and picture follow from the id apart from each other: 2002 has the name GiftName8 and the
// picture 礼包_2.
TEST_F(ChallengePopTest, AGiftPackShowsItsNameAndPictureAndAnswersOnlyAfterTheFade) {
  popup_->OpenLayer(OpenChallengePop::kGiftPack, 2002);
  EXPECT_TRUE(popup_->is_open());
  EXPECT_EQ(popup_->epicchallengeText->text(), UiText("GiftName8"));
  EXPECT_EQ(popup_->unlockText->text(), UiText("MiningGiftTip"));
  EXPECT_EQ(popup_->title->text(), UiText("Congratulations"));
  EXPECT_EQ(popup_->icon->sprite(), TryLoad<Sprite>("UI/公用/礼包_2"));
  EXPECT_TRUE(popup_->pack_partic->active_self());
  // Neither the mask nor the button answers until the mask has faded in.
  EXPECT_FALSE(MaskButton()->interactable());
  EXPECT_FALSE(popup_->confirmButton->interactable());
  StepSeconds(0.35f);
  EXPECT_TRUE(MaskButton()->interactable());
  EXPECT_TRUE(popup_->confirmButton->interactable());
}

TEST_F(ChallengePopTest, TheChallengeHasItsOwnTextsAndAnUnknownGiftNoName) {
  popup_->OpenLayer(OpenChallengePop::kEpicChallenge, 0);
  EXPECT_EQ(popup_->unlockText->text(), UiText("FindChallenge"));
  EXPECT_EQ(popup_->icon->sprite(), TryLoad<Sprite>("UI/公用/史诗挑战按钮icon"));
  EXPECT_TRUE(popup_->partic->active_self());
  EXPECT_FALSE(popup_->pack_partic->active_self());
  popup_->CloseLayer();
  // The closing has to finish before the window opens again, or its end could fall into the second
  // opening.
  StepSeconds(0.5f);
  popup_->OpenLayer(OpenChallengePop::kGiftPack, 5);
  // An unknown id leaves the name empty instead of keeping the challenge's, and 5 / 1000 = 0 still
  // gives a picture.
  EXPECT_EQ(popup_->epicchallengeText->text(), "");
  EXPECT_EQ(popup_->icon->sprite(), TryLoad<Sprite>("UI/公用/礼包_0"));
}

TEST_F(ChallengePopTest, ConfirmFliesTheIconToTheOfferButtonWhichPulsesLitAndTheWindowCloses) {
  popup_->OpenLayer(OpenChallengePop::kGiftPack, 1001);
  // Waits past the fade, since the window does not answer before it.
  StepSeconds(0.6f);
  popup_->CloseButton();
  // Counted from the press: at 0.3 s the icon flies, by 0.6 s it has landed, at 0.85 s the button
  // is lit, by 1.35 s it is plain again, and by 1.85 s the window is closed.
  StepSeconds(0.3f);
  EXPECT_TRUE(popup_->icon->object().active_self()) << "still in flight";
  StepSeconds(0.3f);
  EXPECT_FALSE(popup_->icon->object().active_self());
  const Ref<Image> target = offer_->Find("Button")->GetComponent<Image>();
  StepSeconds(0.25f);
  // Between its dip and its swell the button wears the highlight.
  ASSERT_TRUE(target->material());
  EXPECT_EQ(target->material()->GetFloat("_highlight"), 1);
  StepSeconds(0.5f);
  // The highlight material must come off and the scale return to exactly 1, since the button goes
  // on being used after the window is gone.
  EXPECT_FALSE(target->material());
  EXPECT_EQ(target->object().local_scale(), Vec3(1));
  StepSeconds(0.5f);
  EXPECT_FALSE(popup_->is_open());
  EXPECT_FALSE(popup_->mask->object().active_self());
  EXPECT_FALSE(popup_->partic->active_self());
}

// The hard chapters' show lands the emblem, shrinks it into the switch and leaves the switch
// with the hard picture; a menu that starts in hard mode shows that picture at once.
class HellShowTest : public EngineTest {
 protected:
  // Builds the show and a bare switch for it. The switch is assigned before the first frames,
  // because in hard mode the show dresses it as soon as it starts.
  Ref<NoADGetText> Show() {
    const Ref<Object> show = Instantiate("UI/Menu/HellShow");
    const Ref<NoADGetText> hell = show->GetComponent<NoADGetText>();
    button_ = Build(R"({"name": "Switch", "RectTransform": {"size": [96, 96]}, "Image": {}})");
    hell->zjButton = button_->GetComponent<Image>();
    StepFrames();
    return hell;
  }

  Ref<Object> button_;
};

TEST_F(HellShowTest, TheEmblemEndsInTheSwitchWithItsHardPicture) {
  const Ref<NoADGetText> hell = Show();
  // The emblem and the cover are held in references of their own, so that the test can still ask
  // about them after the show has removed them.
  const Ref<Object> emblem = hell->image;
  const Ref<Object> cover = hell->zhezhao->object();
  // The switch starts hidden, so that its being active later shows that the emblem's arrival
  // turned it on.
  button_->SetActive(false);
  hell->DoAnima();
  EXPECT_TRUE(emblem->active_self());
  EXPECT_TRUE(cover->active_self());
  EXPECT_EQ(hell->HellModeText->text(), UiText("地狱模式"));
  // The emblem arrives between 3.5 s and 3.9 s after the start; the cover and the rest of the show
  // are gone by 6.1 s. A change to the show's timing has to keep to these marks.
  StepSeconds(3.5f);
  EXPECT_FALSE(button_->active_self()) << "the emblem is still on its way";
  StepSeconds(0.4f);
  EXPECT_TRUE(button_->active_self());
  EXPECT_FALSE(emblem) << "the emblem goes once it has arrived";
  EXPECT_EQ(hell->zjButton->sprite(), TryLoad<Sprite>(NoADGetText::kHardPicture));
  StepSeconds(2.2f);
  EXPECT_FALSE(cover);
  EXPECT_FALSE(hell->zj);
}

TEST_F(HellShowTest, AMenuThatStartsInHardModeDressesTheSwitchAtOnce) {
  const Ref<Object> holder = Object::Create("LoadJsonData");
  const Ref<PlayerDataManage> profile = holder->AddComponent<PlayerDataManage>();
  StepFrames();
  // The mode is set before the show is built, since the show looks at it when it starts.
  profile->_save_data.IsHard = 1;
  const Ref<NoADGetText> hell = Show();
  EXPECT_EQ(hell->zjButton->sprite(), TryLoad<Sprite>(NoADGetText::kHardPicture));
  // No emblem flies here, as the mode was won earlier and only its picture is due.
  EXPECT_TRUE(hell->image->active_self() == false);
}

// The show's caption is the one under the menu's button of the no-ads pack's daily gift: the
// shop's text refresh names that button "Daily gift".
TEST_F(HellShowTest, TheCaptionIsTheDailyGiftButtonsName) {
  // The daily page comes first, so that its button's label exists when the show starts.
  Instantiate("UI/Daily/Daily");
  StepFrames();
  const Ref<NoADGetText> hell = Show();
  ASSERT_TRUE(hell->NoADGetButtonText);
  EXPECT_EQ(hell->NoADGetButtonText->object().parent()->name(), "NoAdsGiftButton");
  hell->GetText();
  EXPECT_EQ(hell->NoADGetButtonText->text(), UiText("DailyTitleGiftText"));
}

}  // namespace
}  // namespace muster
