/*
 * Drives the chapter list panel, built from its real prefab, and checks its cards, rewards, locks,
 * scrolling and mode switch. A test sets progress by writing the profile's list of passed stages
 * and having the chapter manager refresh; the panel, once opened, fills its cards from that state.
 * Time moves only when a test steps it, so checks made straight after a call see what the call did
 * at once, and checks after StepSeconds see the animated result.
 */
#include "menu/map/chapter_control.h"

#include <gtest/gtest.h>

#include "battle/monsters/attribute_scaling.h"
#include "core/ui/ui_data.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/chapter_item.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The game's own chapters and card, with a profile that has passed the stages a test names.
class ChapterListTest : public EngineTest {
 protected:
  ChapterListTest() {
    // The save store, chapter manager and profile are in place before the panel is instantiated,
    // and the closing step lets the new components run before a test body uses them.
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    chapters_ = holder->AddComponent<ChapterDataManager>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    Object::Create("UI")->AddComponent<UIDatamManager>();
    panel_ = Instantiate("UI/Menu/ChapterPanel")->GetComponent<ChapterControl>();
    StepFrames();
  }

  /// The main stages of chapter `c` from its first to `last`, with the chapter before passed too.
  void Pass(std::vector<int> stages) {
    // The list is replaced, not extended, so a second Pass forgets the stages of the first. The
    // refresh comes after the assignment because it works from the list as it then stands.
    profile_->_save_data._past_stage_list = std::move(stages);
    chapters_->UpdateChapterData();
  }
  static std::vector<int> Chapters(int count) {
    // One stage id per chapter is enough to count that chapter as passed. Chapters(4) gives {1014,
    // 1115, 1217, 1318}, which leaves five chapters open. The table has five entries, so `count`
    // must stay within 0 to 5.
    const int last[] = {1014, 1115, 1217, 1318, 1419};
    std::vector<int> stages;
    for (int c = 0; c < count; ++c) stages.push_back(last[c]);
    return stages;
  }

  ChapterItem& Card(int chapter) {
    // Cards are searched by chapter ID rather than by position, as the list holds either the
    // normal or the hard chapters. The list must have been opened first; with no matching card the
    // throw fails the test instead of handing back a bad reference.
    for (const Ref<Object>& card : panel_->chapter_obj_list) {
      const Ref<ChapterItem> item = card->GetComponent<ChapterItem>();
      if (item->chapter_ID == chapter) return *item;
    }
    throw std::runtime_error("no card");
  }
  float ListOffset() const {
    return panel_->chapter_parent->Require<RectTransform>().anchored_position().y;
  }

  Ref<ChapterDataManager> chapters_;
  Ref<PlayerDataManage> profile_;
  // A Ref turns false once its object is destroyed, which the last test relies on.
  Ref<ChapterControl> panel_;
};

TEST_F(ChapterListTest, ACardShowsItsProgressRewardsAndLock) {
  Pass({1001, 1002, 1003, 1004, 1005, 1006, 1007});
  panel_->OpenChapterPlane();
  StepSeconds(1.5f);
  ASSERT_EQ(panel_->chapter_obj_list.size(), 14u) << "the normal chapters only";
  ChapterItem& first = Card(1001);
  // Seven of 21 stages are passed, and the count is padded to two digits.
  EXPECT_EQ(first.progress_text->text(), "07/21");
  EXPECT_NEAR(first.progress_image->Require<RectTransform>().width(), 200, 0.01);
  EXPECT_EQ(first.chapter_outframe->color(), UIDatamManager::TurnColor("#A70580"));
  // A third of the stages reaches the first of three rewards and no more.
  EXPECT_TRUE(first.reward_list[0]->Require<Image>().catches_touches());
  EXPECT_FALSE(first.reward_list[1]->Require<Image>().catches_touches());
  ChapterItem& second = Card(1002);
  EXPECT_FALSE(second.is_unlock);
  // A locked card takes this grey in place of its chapter's own colour, and shows the lock where
  // the progress would be.
  EXPECT_EQ(second.chapter_outframe->color(), UIDatamManager::TurnColor("#555555"));
  EXPECT_FALSE(second.progress_root->active_self());
  EXPECT_TRUE(second.lock_obj->active_self());
}

TEST_F(ChapterListTest, ColoursGoRoundByChapter) {
  // A card made bare, outside the panel, is enough here because the colour depends on the index
  // alone.
  ChapterItem card;
  EXPECT_EQ(card.GetColorStrByIndex(ChapterItem::GetIndexByID(1001)), "#A70580");
  EXPECT_EQ(card.GetColorStrByIndex(ChapterItem::GetIndexByID(1004)), "#3baf08");
  EXPECT_EQ(card.GetColorStrByIndex(ChapterItem::GetIndexByID(1015)), "#D5550A");
}

TEST_F(ChapterListTest, ARewardIsClaimedOnceAndNotWhileLocked) {
  Pass({1001, 1002, 1003, 1004, 1005, 1006, 1007});
  panel_->OpenChapterPlane();
  StepSeconds(1.5f);
  ChapterItem& first = Card(1001);
  const int64_t before = profile_->_save_data._user_exp;
  // The lock is tried first, on a reward that is already reached, so the refusal can come only
  // from notouch_reward. The same claim goes through once the flag is cleared.
  first.notouch_reward = true;
  first.ReceiveReward(1);
  EXPECT_FALSE(first.ISReceiveReward(1));
  first.notouch_reward = false;
  first.ReceiveReward(1);
  // The repeated call is deliberate: paying twice would give 40 instead of 20.
  first.ReceiveReward(1);
  EXPECT_TRUE(first.ISReceiveReward(1));
  EXPECT_EQ(profile_->_save_data._user_exp - before, 20) << "the first reward's 20, once";
  // A claimed badge stops taking touches, just like one not yet reached; the child that becomes
  // active tells the two apart.
  EXPECT_FALSE(first.reward_list[0]->Require<Image>().catches_touches());
  EXPECT_TRUE(first.reward_list[0]->Child("勾勾").active_self());
}

TEST_F(ChapterListTest, TheListOpensAtTheNewestOpenChapter) {
  panel_->OpenChapterPlane();
  EXPECT_EQ(ListOffset(), 0) << "one open chapter";
  panel_->CloseChapterPlane();
  // Four passed chapters open a fifth. The panel was closed first so that opening it again places
  // the list afresh.
  Pass(Chapters(4));
  panel_->OpenChapterPlane();
  // 273 * 5 - 688 = 677. The same sum for one chapter would be -415, yet the list rests at 0, so
  // the offset never goes below the top here.
  EXPECT_EQ(ListOffset(), 273 * 5 - 688) << "five open chapters";
}

TEST_F(ChapterListTest, TheGuideLocksEveryCardButOnesRewards) {
  Pass({1001, 1002, 1003, 1004, 1005, 1006, 1007});
  panel_->OpenChapterPlane();
  StepSeconds(1.5f);
  // The calls follow the guide's order: 1 first, then 2 with the chapter whose rewards stay free,
  // and 3 to release everything.
  panel_->Notouch(1, 0);
  panel_->Notouch(2, 1001);
  EXPECT_TRUE(Card(1001).notouch_click);
  EXPECT_FALSE(Card(1001).notouch_reward);
  EXPECT_TRUE(Card(1002).notouch_reward);
  // The badge of the first chapter's first reward still takes the claim; the card does not.
  const auto interactable = [](const Ref<Object>& object) {
    return object->Require<Button>().interactable();
  };
  // The flags alone are not enough, since the buttons must follow them both when locking and when
  // releasing.
  EXPECT_TRUE(interactable(Card(1001).reward_list[0]));
  EXPECT_FALSE(interactable(Card(1002).reward_list[0]));
  EXPECT_FALSE(interactable(Card(1001).chapter_bg->object()));
  panel_->Notouch(3, 0);
  EXPECT_TRUE(interactable(Card(1002).reward_list[0]));
  EXPECT_TRUE(interactable(Card(1001).chapter_bg->object()));
  EXPECT_FALSE(Card(1002).notouch_click);
  EXPECT_FALSE(Card(1002).notouch_reward);
}

TEST_F(ChapterListTest, HardModeWaitsForTheLastNormalBoss) {
  panel_->SwitchMode();
  EXPECT_EQ(profile_->_save_data.IsHard, 0);
  // This single stage is what lets SwitchMode through; before it the call leaves IsHard at 0.
  Pass({11331});
  panel_->SwitchMode();
  EXPECT_EQ(profile_->_save_data.IsHard, 1);
  panel_->CloseChapterPlane();
  panel_->OpenChapterPlane();
  ASSERT_FALSE(panel_->chapter_obj_list.empty());
  // Card throws when no card carries 1015, so finding it shows that the list was rebuilt for the
  // hard chapters.
  EXPECT_GE(Card(1015).chapter_ID, 1015) << "the hard chapters' cards";
  EXPECT_EQ(panel_->chapter_obj_list.size(), 14u);
}

TEST_F(ChapterListTest, PressingACardDuringASwitchIsIgnored) {
  // Passing the first chapter opens 1002, so the refusal below comes from the running switch and
  // not from a locked card.
  Pass(Chapters(1));
  panel_->OpenChapterPlane();
  StepSeconds(1.5f);
  Card(1001).Click();
  EXPECT_TRUE(panel_->is_open_updatamapitem);
  EXPECT_EQ(panel_->now_chapter_ID, 1001);
  // No frame is stepped between the two clicks; otherwise the first switch could move on and the
  // second click would test something else.
  Card(1002).Click();
  EXPECT_EQ(panel_->now_chapter_ID, 1001) << "the first switch is still under way";
}

TEST_F(ChapterListTest, ANewChapterIsUnveiledAndItsCardBreaksItsLock) {
  Pass(Chapters(1));
  // The chapter to unveil must be set before the animation begins.
  panel_->new_chapter_ID = 1002;
  panel_->LockAnimalBegin();
  EXPECT_TRUE(panel_->is_lockanimal);
  // The checks follow the sequence in time: the unveiling is up at 2.1 seconds, the list has
  // opened by 4.6, and by 6.6 the overlay is gone and the card's lock is broken.
  StepSeconds(2.1f);
  EXPECT_TRUE(panel_->lockanimal_root->active_self());
  EXPECT_EQ(panel_->lockanimal_root->Child("章节克隆单元/背景/解锁文本").Require<Text>().text(),
            "UNLOCK!");
  StepSeconds(2.5f);
  EXPECT_TRUE(panel_->is_open_chapter) << "the list opens on its own";
  StepSeconds(2);
  EXPECT_FALSE(panel_->is_lockanimal);
  EXPECT_FALSE(panel_->lockanimal_root->active_self());
  EXPECT_TRUE(Card(1002).is_unlock);
  EXPECT_TRUE(Card(1002).is_new);
  EXPECT_FALSE(Card(1002).lock_obj->active_self());
}

TEST_F(ChapterListTest, TheBattleAfterTheMenuStillKnowsTheChapterThePanelShowedLast) {
  panel_->now_chapter_ID = 1014;
  EXPECT_EQ(LastShownChapter(), 1014);
  Destroy(panel_->object());
  // The step lets the destruction take effect, so the chapter read below cannot come from a living
  // panel.
  StepFrames();
  ASSERT_FALSE(panel_);
  EXPECT_EQ(LastShownChapter(), 1014);
  EXPECT_EQ(CurrentScalingInputs().panelChapterId, 1014) << "the late-chapter bosses hit softer";
}

}  // namespace
}  // namespace muster
