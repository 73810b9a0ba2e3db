/*
 * Checks the cover shown while the game waits for an ad, a purchase or a connection, and the
 * failure panel that can replace it. Each test drives the ADLoading instance of a freshly
 * instantiated prefab and reads the result from the prefab's children: active flags, texts and
 * scales.
 */
#include "sdk/screens/waiting_cover.h"

#include "core/text/text_table.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class WaitingCoverTest : public EngineTest {
 protected:
  WaitingCoverTest() {
    cover_ = Instantiate("UI/WaitingCover");
    StepFrames();
  }

  bool Shown(std::string_view path) const { return cover_->Find(path)->active_self(); }
  std::string TextOf(std::string_view path) const {
    return cover_->Find(path)->GetComponent<Text>()->text();
  }
  static std::string Ui(std::string_view key) {
    return ReadTextConfig::Instance().GetText("UI", key);
  }

  Ref<Object> cover_;
};

TEST_F(WaitingCoverTest, AFailureShowsAtOnceWithItsReasonAndClosingHidesIt) {
  ADLoading& cover = ADLoading::Instance();
  EXPECT_FALSE(Shown("gray_mask"));
  cover.OpenADLoadFailed(ADLoading::kPurchase);
  EXPECT_TRUE(Shown("gray_mask"));
  EXPECT_TRUE(Shown("adloadfailed_plane"));
  EXPECT_TRUE(cover.showing_failure());
  EXPECT_EQ(TextOf("adloadfailed_plane/Reason"), Ui("BuyInFailure"));
  EXPECT_EQ(TextOf("adloadfailed_plane/Hint"), Ui("FALLEDTIPS"));
  EXPECT_EQ(TextOf("adloadfailed_plane/Dismiss/Label"), Ui("comfirm"));
  cover.CloseADLoading();
  EXPECT_FALSE(Shown("gray_mask"));
  EXPECT_FALSE(cover.showing_failure());
}

TEST_F(WaitingCoverTest, TheAdIconShowsForAdsAndKeepsItsStateForUnknownKinds) {
  ADLoading& cover = ADLoading::Instance();
  cover.OpenADLoading(ADLoading::kAd);
  EXPECT_TRUE(Shown("adloading_plane/AD图标"));
  EXPECT_TRUE(cover.waiting());
  // 5 is no known kind: the icon stays as the kAd opening left it, while the line reads as plain
  // loading.
  cover.OpenADLoading(5);
  EXPECT_TRUE(Shown("adloading_plane/AD图标"));
  EXPECT_EQ(TextOf("adloading_plane/Line"), Ui("LOADING"));
  cover.OpenADLoading(ADLoading::kConnecting);
  EXPECT_FALSE(Shown("adloading_plane/AD图标"));
  EXPECT_EQ(TextOf("adloading_plane/Line"), Ui("Connecting"));
  // The cover is destroyed while still waiting, and a frame is run so that trouble in its teardown
  // would show here.
  Destroy(cover_);
  StepFrames();
}

// Each opening plays its move from the start, also when the cover is already up.
TEST_F(WaitingCoverTest, WaitingAndFailingEachPlayTheirMoveFromTheStart) {
  ADLoading& cover = ADLoading::Instance();
  const Ref<Animator> animator = cover_->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  cover.OpenADLoading(ADLoading::kPurchase);
  StepFrames();
  EXPECT_TRUE(animator->IsInState("ADLoading_Open"));
  // The move grows the panel: after the first frames its scale is still below 1, a second later it
  // is 1.
  EXPECT_LT(cover_->Find("adloading_plane")->local_scale().x, 1.0f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(cover_->Find("adloading_plane")->local_scale().x, 1.0f);
  cover.OpenADLoadFailed(ADLoading::kPurchase);
  StepFrames();
  // The failure panel's move is the state named ADLoading_Close, although it makes
  // adloadfailed_plane appear.
  EXPECT_TRUE(animator->IsInState("ADLoading_Close"));
  EXPECT_LT(cover_->Find("adloadfailed_plane")->local_scale().x, 1.0f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(cover_->Find("adloadfailed_plane")->local_scale().x, 1.0f);
  // The panel already stands at full scale, so a scale below 1 afterwards proves that the move
  // began again.
  cover.OpenADLoadFailed(ADLoading::kPurchase);
  StepFrames();
  EXPECT_LT(cover_->Find("adloadfailed_plane")->local_scale().x, 1.0f);
}

}  // namespace
}  // namespace muster
