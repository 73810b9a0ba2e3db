/*
 * Checks the survival mode's number rules and the popup that lists quick-clear rewards. The rules
 * are plain calls that turn progress into a stage range or an open chapter, and ids or numbers
 * into text. The popup comes from its template: OpenRewardPlane builds the rows, stepping time
 * reveals them in turn, and CloseRewardPlane removes them.
 */
#include <gtest/gtest.h>

#include "core/ui/ui_data.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/survival/survival_rules.h"
#include "menu/survival/sweep_away_reward.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using survival_rules::FillQuoted;
using survival_rules::SweepRangeOf;

TEST(SurvivalRules, QuotedSlotsTakeTheNumbers) {
  EXPECT_EQ(FillQuoted(R"(Unlocks at "x" levels survived)", {30}), "Unlocks at 30 levels survived");
  // Slots are filled by position, whatever name stands between the quotes, and the quotes go with
  // the name.
  EXPECT_EQ(FillQuoted(R"(扫荡第"a"-"b"关)", {30, 60}), "扫荡第30-60关");
  EXPECT_EQ(FillQuoted("no slot", {5}), "no slot");
  EXPECT_EQ(FillQuoted(R"(from "a" to "b")", {7}), "from 7 to ") << "a slot without a number";
}

TEST(SurvivalRules, TheQuickClearCoversTheChapterUpToTheLastBlock) {
  struct Case {
    int mapChapter, progress, begin, end;
    bool single;
  };
  // Progress is cut to a whole block of ten and capped at the chapter's end: in 1001, 25 gives 20
  // and 45 gives 30, not 40; in 1002, 75 gives 60. At progress 0 the end is 0, below the begin of
  // 1, so the range is empty.
  for (const Case& c :
       {Case{1001, 0, 1, 0, true}, Case{1001, 25, 1, 20, true}, Case{1001, 45, 1, 30, true},
        Case{1002, 45, 30, 40, false}, Case{1002, 75, 30, 60, false}}) {
    const survival_rules::SweepRange range = SweepRangeOf(c.mapChapter, c.progress);
    EXPECT_EQ(range.begin, c.begin) << c.mapChapter << " at " << c.progress;
    EXPECT_EQ(range.end, c.end) << c.mapChapter << " at " << c.progress;
    EXPECT_EQ(range.single, c.single) << c.mapChapter << " at " << c.progress;
  }
}

TEST(SurvivalRules, ChaptersOpenByTheWholeProgress) {
  EXPECT_TRUE(survival_rules::IsFightOpen(1, 0));
  // One level short keeps a chapter shut: 29 for chapter 2, which opens at 30, and 59 for chapter
  // 3.
  EXPECT_FALSE(survival_rules::IsFightOpen(2, 29));
  EXPECT_TRUE(survival_rules::IsFightOpen(2, 30));
  EXPECT_FALSE(survival_rules::IsFightOpen(3, 59));
  EXPECT_EQ(survival_rules::SceneNameKey(101), "CitySurvival");
  EXPECT_EQ(survival_rules::SceneNameKey(115), "CitySurvival");
  EXPECT_EQ(survival_rules::SceneNameKey(128), "Maximumsurvival");
  EXPECT_EQ(survival_rules::SceneNameKey(1), "");
}

class QuickClearPopup : public EngineTest {
 protected:
  QuickClearPopup() {
    popup_ = Instantiate("UI/Survival/SweepAwayReward")->GetComponentInChildren<SweepAwayReward>();
    StepFrames(2);
  }

  static std::string AmountOf(const SweepAwayRewardStruct& row) {
    // The label is looked up by its path below the row, so renaming either node in the template
    // breaks this helper.
    return row._obj->Require<Text>("奖励1/数量").text();
  }

  Ref<SweepAwayReward> popup_;
};

TEST_F(QuickClearPopup, AChestRowShowsTheFirstChestAndTheCount) {
  // No frame runs between the opening and the checks, so the open call itself must fill the rows,
  // ahead of their reveal.
  popup_->OpenRewardPlane({{1, 150, 0, {}}, {4, 2, 2001, {}}});
  ASSERT_EQ(popup_->reward_list.size(), 2u);
  const SweepAwayRewardStruct& chest = popup_->reward_list[1];
  EXPECT_EQ(AmountOf(chest), "2");
  EXPECT_EQ(chest._obj->Require<Image>("奖励1/奖励图片").sprite(),
            UIDatamManager::GetSpriteByChestID(2001));
  EXPECT_EQ(AmountOf(popup_->reward_list[0]), "150");
}

TEST_F(QuickClearPopup, RowsShowOneAfterAnotherAndGoWhenClosed) {
  popup_->OpenRewardPlane({{1, 10, 0, {}}, {2, 5, 0, {}}, {5, 20, 0, {}}});
  // Counts rows whose child is switched on. The rows are in the list from the start, so its size
  // would say nothing about the reveal.
  const auto shown = [&] {
    int count = 0;
    for (const SweepAwayRewardStruct& row : popup_->reward_list)
      if (row._obj->Find("奖励1")->active_self()) ++count;
    return count;
  };
  EXPECT_EQ(shown(), 0);
  StepSeconds(0.25f);
  EXPECT_EQ(shown(), 1);
  // Closed in the middle of the reveal: every row goes, and a second close does nothing.
  popup_->CloseRewardPlane();
  EXPECT_TRUE(popup_->reward_list.empty());
  EXPECT_FALSE(popup_->is_open_rewardpalne);
  popup_->CloseRewardPlane();
  // Leaves time for a reveal that was still running to do harm; even then no row may stand under
  // the parent.
  StepSeconds(1);
  EXPECT_EQ(popup_->reward_parent->child_count(), 0);
}

TEST_F(QuickClearPopup, ASecondOpenWhileOpenIsIgnored) {
  popup_->OpenRewardPlane({{1, 10, 0, {}}});
  // The second list has two rows, so a size of 1 rules out both other outcomes: appending would
  // give 3 and replacing 2.
  popup_->OpenRewardPlane({{1, 10, 0, {}}, {2, 5, 0, {}}});
  EXPECT_EQ(popup_->reward_list.size(), 1u);
  StepFrames(2);
  EXPECT_EQ(popup_->reward_parent->child_count(), 1);
}

}  // namespace
}  // namespace muster
