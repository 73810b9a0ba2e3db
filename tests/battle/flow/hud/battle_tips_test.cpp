/*
 * Covers the battle HUD: edge tips for things out of view, the feed of picked-up items and the
 * folding column of role skills. The edge placement and fold heights are tested as plain
 * functions, the rest on a HUD that a shared fixture builds over a stage and a camera. Those tests
 * call a HUD control directly, step the clock for its queue or animation, then read object state
 * such as position, text, scale and alpha. Timing matters throughout, since much of what is
 * checked appears only after some frames or seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/game_progress.h"
#include "battle/flow/hud/gaming_role_skill.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/hud/pickup_control.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "engine/data/storage.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// --- Direction tips ----------------------------------------------------------------------------

TEST(DirectionTips, ATipSitsAtTheNearestEdgeOrHides) {
  // The viewport runs from 0 to 1 across the screen, with z as the depth in front of the camera.
  // Tips are held within 0.05 to 0.95 across and 0.03 to 0.97 upwards. When a point is out on both
  // axes, the vertical edge gives the direction: (-0.2, 1.3) lands at (0.05, 0.97) and reports
  // Top.
  struct Case {
    Vec3 viewport;
    bool hidden;
    Vec2 at;
    Direction direction;
  };
  const Case cases[] = {
      {{0.5f, 0.5f, 10}, true, {0.5f, 0.5f}, Direction::Left},
      {{1.4f, 0.5f, 10}, false, {0.95f, 0.5f}, Direction::Right},
      {{-0.2f, 1.3f, 10}, false, {0.05f, 0.97f}, Direction::Top},
      {{0.6f, -0.5f, 10}, false, {0.6f, 0.03f}, Direction::Down},
      // Behind the camera the picture is mirrored.
      {{0.3f, 0.4f, -5}, false, {0.05f, 0.03f}, Direction::Down},
      // The border itself is out of sight and keeps its place.
      {{0, 0.5f, 10}, false, {0, 0.5f}, Direction::Left},
  };
  for (const Case& c : cases) {
    // The direction passed in is what a hidden tip keeps, as the first case shows.
    const EdgePlace place = PlaceOnEdge(c.viewport, Direction::Left);
    EXPECT_EQ(place.hidden, c.hidden) << c.viewport.x << "," << c.viewport.y;
    EXPECT_NEAR(place.viewport.x, c.at.x, 1e-6f);
    EXPECT_NEAR(place.viewport.y, c.at.y, 1e-6f);
    EXPECT_EQ(place.direction, c.direction) << c.viewport.x << "," << c.viewport.y;
  }
}

class BattleHudTest : public EngineTest {
 protected:
  BattleHudTest() {
    Build(R"({"name": "Stage", "StageDataManage": {}})");
    // From 40 up and 27 back, a pitch of 56 degrees aims at about the origin, since 40 / tan(56)
    // is 27. Objects the tests place 300 to the side are therefore well out of view.
    Build(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 40, -27],
              "rotation": [56, 0, 0], "Camera": {}})");
    StepFrames();
    GamingUI::Instance().InitGameUI();
  }
};

TEST_F(BattleHudTest, AnObjectGetsOneTipAndLosesItWithItself) {
  ArrowUITipControl& tips = ArrowUITipControl::Instance();
  const Ref<Object> elite = Object::Create("Elite");
  elite->SetPosition({300, 0, 0});
  tips.AddArrowTip(elite, ArrowUITipControl::kElite);
  // The object already has an arrow, so this second request must add nothing.
  tips.AddRoleIconTip(elite, RoleType::Role_Medic);
  ASSERT_EQ(tips.arrow_list.size(), 1u);
  EXPECT_TRUE(tips.role_list.empty());
  const Ref<Object> arrow = tips.arrow_list[0];
  EXPECT_FLOAT_EQ(arrow->local_scale().x, 0.7f);
  StepFrames();
  EXPECT_TRUE(arrow->active_self());
  // Far to the right, the arrow turns to point right.
  EXPECT_GT(arrow->up().x, 0.95f);
  Destroy(elite);
  StepFrames();
  // The reference reads as false once the arrow object is destroyed, which needs the step above to
  // happen.
  EXPECT_FALSE(arrow);
}

TEST_F(BattleHudTest, AWaitingRolesPortraitSlidesWithoutTurningAndGoesAtTheEnd) {
  ArrowUITipControl& tips = ArrowUITipControl::Instance();
  const Ref<Object> waiting = Object::Create("Medic");
  waiting->SetPosition({-300, 0, 200});
  tips.AddRoleIconTip(waiting, RoleType::Role_Medic);
  StepFrames();
  ASSERT_EQ(tips.role_list.size(), 1u);
  const Ref<Object> portrait = tips.role_list[0];
  EXPECT_TRUE(portrait->active_self());
  EXPECT_FLOAT_EQ(portrait->local_euler_angles().z, 0);
  EXPECT_TRUE(portrait->Require<Image>("头像遮罩/头像").sprite());
  // The waiting object is still alive here, so the portrait goes because the HUD is hidden and not
  // because its object was lost.
  GamingUI::Instance().HideGamePlane();
  StepFrames();
  EXPECT_FALSE(portrait);
  EXPECT_TRUE(tips.role_list.empty());
}

// --- Pick-up feed -------------------------------------------------------------------------------

class PickupFeedTest : public BattleHudTest {
 protected:
  PickupControl& feed() { return PickupControl::Instance(); }
  // Reads the visible lines as text and height, in child order, which the tests expect to be
  // newest first. Heights are rounded to whole units so that whole stacks can be compared exactly.
  std::vector<std::pair<std::string, int>> Stack() {
    std::vector<std::pair<std::string, int>> lines;
    const Object& parent = *feed().drop_obj_parent;
    for (const Ref<Object>& line : parent.children()) {
      // Lines not in use stay in the hierarchy switched off, so they have to be passed over.
      if (!line->active_self()) continue;
      lines.emplace_back(line->Require<Text>("数量").text(),
                         static_cast<int>(std::lround(line->local_position().y)));
    }
    return lines;
  }
};

TEST_F(PickupFeedTest, LinesComeOneAfterAnotherAndTheSixthReusesTheOldest) {
  for (int amount = 1; amount <= 3; ++amount) feed().DropTip(DropType::GOLD, amount);
  StepFrames();
  // Three tips were queued in one go, yet one frame shows only the first; the others follow at
  // intervals.
  EXPECT_EQ(Stack().size(), 1u);
  StepSeconds(0.25f);
  EXPECT_EQ(Stack().size(), 2u);
  for (int amount = 4; amount <= 5; ++amount) feed().DropTip(DropType::DIAMOND, amount);
  StepSeconds(1);
  using Lines = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(Stack(), (Lines{{"5", 44}, {"4", 16}, {"3", -13}, {"2", -41}, {"1", -74}}));
  feed().DropTip(DropType::SHOVEL, 1500);
  StepSeconds(0.5f);
  // The new line takes the top place, the other four each move down one, and the line reading 1 is
  // gone because its object was reused. Amounts in the thousands are shortened, so 1500 reads
  // 1.5K.
  EXPECT_EQ(Stack(), (Lines{{"1.5K", 44}, {"5", 16}, {"4", -13}, {"3", -41}, {"2", -74}}));
}

TEST_F(PickupFeedTest, AFullStackStaysClearOfTheProgressBarAndTheBossCaution) {
  const Object& barArea = GamingUI::Instance().object().Child("Gaming_Plane/游戏中进度条");
  GameProgress& bar = barArea.Require<GameProgress>();
  bar.SetData({{.proportion = 0.4f}, {.proportion = 0.3f}, {.proportion = 0.3f, .boss_id = 1}});
  for (int amount = 1; amount <= 5; ++amount) feed().DropTip(DropType::GOLD, amount);
  StepSeconds(1.5f);
  // The caution's rectangle is taken whether or not it is showing, since a boss may bring it up
  // while the feed is full.
  std::vector<Rect> taken{barArea.Require<RectTransform>("BossCaution").screen_rect()};
  for (const GameProgressStruct& segment : bar.segments()) {
    for (const Ref<RectTransform>& part : segment.obj->GetComponentsInChildren<RectTransform>()) {
      // Only the parts on show count; a hidden part has a rectangle too and would report false
      // overlaps.
      if (part->object().active_in_hierarchy()) taken.push_back(part->screen_rect());
    }
  }
  // Five pick-ups put all the line objects to use, so every one of them must be active and is
  // measured.
  for (const Ref<Object>& line : feed().DropList) {
    ASSERT_TRUE(line->active_self());
    const Rect rect = line->Require<RectTransform>().screen_rect();
    for (const Rect& part : taken)
      EXPECT_TRUE(rect.Intersection(part).empty()) << line->name() << " lies over the bar";
  }
}

TEST_F(PickupFeedTest, AChestShowsOneWhateverItsId) {
  feed().DropTip(DropType::CHEST, 3);
  StepSeconds(0.1f);
  ASSERT_EQ(Stack().size(), 1u);
  // The number passed for a chest is its id, 3 here, which would be misleading as an amount.
  EXPECT_EQ(Stack()[0].first, "1");
}

TEST_F(PickupFeedTest, TheStackFadesFiveSecondsAfterTheLastPickUp) {
  const Ref<CanvasGroup> group = feed().DropList[0]->GetComponent<CanvasGroup>();
  feed().DropTip(DropType::GOLD, 10);
  StepSeconds(4);
  feed().DropTip(DropType::GOLD, 10);
  StepSeconds(4);
  // Eight seconds have passed since the first pick-up but only four since the second. The stack is
  // still visible, so the second one restarted the wait.
  EXPECT_GT(group->alpha(), 0.1f);
  StepSeconds(1.5f);
  // Now 5.5 seconds after the last pick-up, the fade has run to its end.
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(feed().is_turn);
}

TEST_F(PickupFeedTest, NothingIsQueuedWhilePickUpsAreSwitchedOff) {
  const Ref<Object> settings = Object::Create("Settings");
  // Showing pick-ups is on to begin with, and this one call switches it off.
  settings->AddComponent<GlobalConfig>()->BT_bShowPickUp();
  feed().DropTip(DropType::GOLD, 10);
  StepSeconds(0.5f);
  EXPECT_TRUE(feed().drop_list.empty());
  EXPECT_TRUE(Stack().empty());
}

// --- Skill column -------------------------------------------------------------------------------

TEST(SkillColumnFold, HeightsByItemsAndStep) {
  struct Case {
    int items, step;
    float height;
  };
  // The fold shrinks as the step rises and is 0 once the step reaches the number of items, or
  // passes it as with 3 items at step 5. Step 0 also folds nothing. Four and five items share 343
  // at step 1 but differ at step 3.
  for (const Case& c :
       {Case{2, 1, 209}, Case{3, 3, 0}, Case{3, 5, 0}, Case{4, 1, 343}, Case{4, 3, 67},
        Case{4, 5, 0}, Case{5, 1, 343}, Case{5, 3, 142}, Case{5, 5, 0}, Case{5, 0, 0}}) {
    EXPECT_FLOAT_EQ(GamingRoleSkill::FoldHeight(c.items, c.step), c.height)
        << c.items << " items, step " << c.step;
  }
}

class SkillColumnTest : public BattleHudTest {
 protected:
  GamingRoleSkill& column() { return GamingRoleSkill::Instance(); }
  // Clicks the fold button and records the step and the open flag after each click, so a test can
  // compare the whole path and not just where it ends.
  std::vector<std::pair<int, bool>> Clicks(int count) {
    std::vector<std::pair<int, bool>> steps;
    for (int i = 0; i < count; ++i) {
      column().InOutClick();
      steps.emplace_back(column().gear_count(), column().open());
    }
    return steps;
  }
};

TEST_F(SkillColumnTest, FiveItemsFoldThroughAllSteps) {
  column()._gear_max = 5;
  column()._gear_count = 5;
  column().is_open = false;
  using Steps = std::vector<std::pair<int, bool>>;
  // Five items go by way of the middle step: 5, 3, 1, 3, 5. The flag tells the two visits to step
  // 3 apart, being false on the way to 1 and true on the way back; it flips only at the ends.
  EXPECT_EQ(Clicks(4), (Steps{{3, false}, {1, true}, {3, true}, {5, false}}));
  // Each click may change the stored step, and after the last one it has to match the step on
  // show.
  EXPECT_EQ(preferences::GetInt(GamingRoleSkill::kGearKey), 5);
}

TEST_F(SkillColumnTest, AShortColumnOnlyFoldsAndUnfolds) {
  column()._gear_max = 3;
  column()._gear_count = 3;
  column().is_open = false;
  using Steps = std::vector<std::pair<int, bool>>;
  // With three items there is no middle step, so clicks just swap 1 and 3.
  EXPECT_EQ(Clicks(3), (Steps{{1, true}, {3, false}, {1, true}}));
}

TEST_F(SkillColumnTest, ASixthKindWaitsForAPlaceAndAFullColumnStillFolds) {
  column().is_updata = false;
  std::vector<Skill_Pro> skills;
  for (const RoleType type :
       {RoleType::Role_MachineGun, RoleType::Role_Medic, RoleType::Role_Sniper,
        RoleType::Role_Shotgun, RoleType::Role_Engineer, RoleType::Role_Cook})
    skills.push_back({type, 0.5f});
  column().Refresh(skills);
  // Reads the column afresh on each call, so the same lambda serves before and after the second
  // refresh.
  const auto kinds = [&] {
    std::vector<RoleType> shown;
    for (const Ref<GamingRoleSkillItem>& item : column()._roleskill_list)
      shown.push_back(item->roleType);
    return shown;
  };
  EXPECT_EQ(kinds().size(), 5u);
  EXPECT_EQ(std::ranges::count(kinds(), RoleType::Role_Cook), 0);
  // The column just filled is laid out for five: all shown, the arrow turned down.
  EXPECT_EQ(column()._gear_max, 5);
  EXPECT_EQ(column().gear_count(), 5);
  EXPECT_FALSE(column().open());
  StepSeconds(0.3f);
  const Object& arrow = column().openclose_button->Child("箭头");
  // Half a turn can be reported as 180 or -180, so the sign is dropped.
  EXPECT_NEAR(std::abs(arrow.local_euler_angles().z), 180, 0.5f);
  // Removes the Medic, the second entry, which frees one of the five places.
  skills.erase(skills.begin() + 1);
  column().Refresh(skills);
  EXPECT_EQ(kinds().size(), 5u);
  EXPECT_EQ(std::ranges::count(kinds(), RoleType::Role_Cook), 1) << "the sixth takes the place";
  EXPECT_EQ(std::ranges::count(kinds(), RoleType::Role_Medic), 0);
}

TEST_F(SkillColumnTest, AFullChargeLightsThePortraitOnceAndAUseDimsIt) {
  column().is_updata = false;
  column().Refresh({{RoleType::Role_Medic, 0.969f}});
  ASSERT_EQ(column()._roleskill_list.size(), 1u);
  // This plain reference is used across later refreshes, so it relies on the column updating the
  // Medic's item in place and not making a new one.
  GamingRoleSkillItem& item = *column()._roleskill_list[0];
  const auto filling = [&] { return item.progress_icon->object().active_self(); };
  EXPECT_TRUE(filling());
  EXPECT_FALSE(item.Effect->active_self());
  // 0.97 already counts as full, while 0.969 just before still showed the filling.
  column().Refresh({{RoleType::Role_Medic, 0.97f}});
  EXPECT_FALSE(filling());
  EXPECT_TRUE(item.is_open_animal);
  StepSeconds(0.6f);
  EXPECT_FALSE(item.is_open_animal);
  EXPECT_TRUE(item.Effect->active_self());
  // The animation scales the portrait, and it has to end back at its normal size.
  EXPECT_NEAR(item.root->local_scale().x, 1, 1e-3f);
  column().Refresh({{RoleType::Role_Medic, 1}});
  EXPECT_FALSE(item.is_open_animal) << "the ready animation plays once";
  column().UseSkill(RoleType::Role_Medic);
  // The effect goes out at once on use; only the closing animation needs time.
  EXPECT_FALSE(item.Effect->active_self());
  StepSeconds(0.5f);
  EXPECT_FALSE(item.is_close_animal);
  column().Refresh({{RoleType::Role_Medic, 0.1f}});
  EXPECT_TRUE(filling());
  EXPECT_FALSE(item.Effect->active_self());
}

TEST_F(SkillColumnTest, TheFoldStepIsRememberedAcrossBattles) {
  EXPECT_EQ(column().gear_count(), 5);
  column()._gear_max = 5;
  column().is_open = false;
  column().InOutClick();
  column().RoleSkillPlaneIsDisplay(true);
  // Showing the column again stands for the next battle. It must come up at the step left by the
  // click, 3, and not at the 5 it starts with.
  EXPECT_EQ(column().gear_count(), 3);
}

}  // namespace
}  // namespace muster
