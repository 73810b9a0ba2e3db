/*
 * Checks what the minors' notice shows for each kind, what its button does, and which notice holds
 * when a second one is asked for. A kind decides the tip, the button's label and whether the
 * button closes the notice or asks the world to quit. An open notice keeps its kind until it is
 * closed, so the kinds are tried one at a time, with a new world after each that quits.
 */
#include "core/text/text_table.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "sdk/screens/prevention_addiction_system.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class MinorsNoticeTest : public EngineTest {
 protected:
  MinorsNoticeTest() { Fresh(); }

  /// A new world with the notice alone in it.
  void Fresh() {
    // The constructor's call finds no notice yet and uses the world as it is. Later calls need the
    // restart to be rid of the open notice and the exit request.
    if (notice_) Restart();
    notice_ = Instantiate("UI/PreventionAddiction")->GetComponent<PreventionAddictionSystem>();
    StepFrames();
  }

  std::string Shown(std::string_view part) const {
    return notice_->object()
        .Find(std::string("Layer/Window/") + std::string(part))
        ->GetComponent<Text>()
        ->text();
  }

  Ref<PreventionAddictionSystem> notice_;
};

TEST_F(MinorsNoticeTest, EachKindSaysItsOwnTextAndItsButtonClosesOrEndsTheGame) {
  struct Case {
    int kind;
    std::string_view text;
    std::string_view button;
    bool endsTheGame;
  };
  const Case cases[] = {
      {PreventionAddictionSystem::kPlayUsedUp, "MinorsPlayUsedUp", "MinorsQuitGame", true},
      {PreventionAddictionSystem::kNight, "MinorsNight", "MinorsQuitGame", true},
      {PreventionAddictionSystem::kNoPurchase, "MinorsNoPurchase", "MinorsGotIt", false},
      {PreventionAddictionSystem::kPurchaseTooLarge, "MinorsPurchaseTooLarge", "MinorsGotIt",
       false},
      {PreventionAddictionSystem::kMonthUsedUp, "MinorsMonthUsedUp", "MinorsGotIt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    notice_->ShowPreventionAddictionLayer(c.kind, 0);
    ASSERT_TRUE(notice_->is_open());
    EXPECT_EQ(Shown("Tip"), UiText(c.text));
    EXPECT_EQ(Shown("Button/Label"), UiText(c.button));
    notice_->OnclickBtn();
    // One flag serves both checks: a kind that ends the game leaves the notice open and requests
    // the exit, and the others close it and request nothing.
    EXPECT_EQ(notice_->is_open(), c.endsTheGame) << "only the two last notices stay";
    EXPECT_EQ(world_->exit_request() == World::Exit::Quit, c.endsTheGame);
    if (c.endsTheGame) Fresh();
  }
}

TEST_F(MinorsNoticeTest, TheHalfHourNoticeGivesTheHoursAndTheFirstNoticeWins) {
  notice_->ShowPreventionAddictionLayer(PreventionAddictionSystem::kPlayedToday, 0.5f);
  // The hours are written with two decimals, so 0.5 reads as "0.50".
  EXPECT_NE(Shown("Tip").find("0.50"), std::string::npos) << Shown("Tip");
  EXPECT_EQ(Shown("Button/Label"), UiText("MinorsGotIt"));
  // The second request is dropped, not queued: after the button is pressed below, no night notice
  // follows.
  notice_->ShowPreventionAddictionLayer(PreventionAddictionSystem::kNight, 0);
  EXPECT_EQ(notice_->layerType, PreventionAddictionSystem::kPlayedToday);
  EXPECT_NE(Shown("Tip").find("0.50"), std::string::npos);
  notice_->OnclickBtn();
  EXPECT_FALSE(notice_->is_open());
  EXPECT_EQ(world_->exit_request(), World::Exit::None);

  // A kind that the notice does not know shows it as it was; its button does nothing.
  notice_->ShowPreventionAddictionLayer(9, 0);
  EXPECT_TRUE(notice_->is_open());
  EXPECT_NE(Shown("Tip").find("0.50"), std::string::npos);
  notice_->OnclickBtn();
  EXPECT_TRUE(notice_->is_open());
  EXPECT_EQ(world_->exit_request(), World::Exit::None);
}

}  // namespace
}  // namespace muster
