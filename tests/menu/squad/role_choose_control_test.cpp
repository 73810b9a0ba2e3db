/*
 * Checks how a squad is chosen before a stage: which saved heroes the window accepts, how choosing
 * fills and frees its slots, how the roster is sorted, and how a finished choice starts the fight.
 * Much of the state is shared through singletons, namely the profile's saved list, the role store
 * and the chosen map point, so the tests write there first and then call the window. Choices flow
 * back into the saved list, and the role store hands the battle the chosen squad. Two further
 * tests cover the monster preview and the chapter titles.
 */
#include "menu/squad/role_choose_control.h"

#include <gtest/gtest.h>

#include "battle/monsters/monster_base.h"
#include "core/scenes/scene_names.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "menu/map/map_control.h"
#include "menu/map/map_item.h"
#include "menu/squad/ui_monster_manager.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The window's lists hold roles as int while the saving holds RoleType, so the tests compare in
// these int forms and cast where the two meet.
constexpr int kGunner = static_cast<int>(RoleType::Role_MachineGun);
constexpr int kMedic = static_cast<int>(RoleType::Role_Medic);
constexpr int kShotgun = static_cast<int>(RoleType::Role_Shotgun);
constexpr int kEngineer = static_cast<int>(RoleType::Role_Engineer);

// The start scene holds the profile and the role store; the window stands alone, without its
// cells, so that only its rules are at work.
class RoleChooseTest : public EngineTest {
 protected:
  RoleChooseTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    // Gives the loaded scene's objects frames to start in before the role store is used below.
    StepFrames(2);
    for (const RoleType role :
         {RoleType::Role_Medic, RoleType::Role_Shotgun, RoleType::Role_Engineer})
      RolesDataManage::Instance().UnlockRoleByType(role);
    window_ = Object::Create("Squad")->AddComponent<RoleChooseControl>();
    window_->rolechoose_plane = Object::Create("Plane");
    window_->thisLayer = window_->rolechoose_plane;
    // The chosen map point: a stage of the second chapter.
    UIDatamManager::Instance().Now_Select_Map._id = 1103;
    UIDatamManager::Instance().Now_Select_Map.scence_pattern = PlayType::NORMAL;
    StepFrames();
  }

  // Returns a reference to the live list, so Save changes the profile itself and SavedInts reads
  // what the window wrote there.
  static std::vector<RoleType>& Saved() {
    return PlayerDataManage::Instance()._save_data._select_role_list;
  }
  // The order given here matters: when there are more saved heroes than slots, the window keeps
  // those at the front.
  static void Save(const std::vector<int>& roles) {
    Saved().clear();
    for (const int role : roles) Saved().push_back(static_cast<RoleType>(role));
  }
  static std::vector<int> SavedInts() {
    std::vector<int> out;
    for (const RoleType role : Saved()) out.push_back(static_cast<int>(role));
    return out;
  }

  Ref<RoleChooseControl> window_;
};

TEST_F(RoleChooseTest, OpeningKeepsOnlyOwnedAllowedHeroesWithinTheSlots) {
  Save({kMedic, kShotgun, kEngineer, kGunner});
  window_->OpenRoleChoosePlane(2);
  EXPECT_EQ(window_->_selected_role_list, (std::vector<int>{kMedic, kShotgun}));
  EXPECT_EQ(SavedInts(), (std::vector<int>{kMedic, kShotgun})) << "the rest leave the saving";

  // A hero no longer owned, and one that the stage bans, are neither chosen nor kept.
  RolesDataManage::Instance().GetRoleDataByType(RoleType::Role_Shotgun)->_role_level = 0;
  // Level 0 means not owned. The ban has to be in place before the opening, which is when the
  // saving is filtered. Of medic, shotgun and engineer, the ban removes the first and the lost
  // level the second, so one hero is left although there are four slots.
  window_->_ban_role_list = {kMedic};
  Save({kMedic, kShotgun, kEngineer});
  window_->OpenRoleChoosePlane(4);
  EXPECT_EQ(window_->_selected_role_list, (std::vector<int>{kEngineer}));
  EXPECT_EQ(SavedInts(), (std::vector<int>{kEngineer}));

  // A forced hero comes first and stays however the saving lists it.
  window_->_ban_role_list.clear();
  // The forced gunner takes the single slot, so the saved medic is dropped. The gunner is not
  // written to the saving, which is why that list ends empty while the selected list holds one
  // hero.
  window_->_lock_role_list = {kGunner};
  Save({kMedic});
  window_->OpenRoleChoosePlane(1);
  EXPECT_EQ(window_->_selected_role_list, (std::vector<int>{kGunner}));
  EXPECT_TRUE(SavedInts().empty()) << "the medic had no room beside the forced gunner";
}

TEST_F(RoleChooseTest, ChoosingStopsAtTheLimitAndTakingOutFreesASlot) {
  Save({});
  window_->OpenRoleChoosePlane(2);
  window_->Selected(kMedic);
  // The repeated medic uses up no slot, so the gunner still finds the second one free; the shotgun
  // would be the third hero and is refused.
  window_->Selected(kMedic);
  window_->Selected(kGunner);
  window_->Selected(kShotgun);
  EXPECT_EQ(window_->_selected_role_list, (std::vector<int>{kMedic, kGunner}))
      << "a hero counts once and a full squad takes no more";
  EXPECT_EQ(SavedInts(), (std::vector<int>{kMedic, kGunner}));
  // Taking out the medic moves the gunner to the front, and the shotgun then joins at the end, in
  // the saving as well as in the window.
  window_->CancelSelected(kMedic);
  window_->Selected(kShotgun);
  EXPECT_EQ(window_->_selected_role_list, (std::vector<int>{kGunner, kShotgun}));
  EXPECT_EQ(SavedInts(), (std::vector<int>{kGunner, kShotgun}));
  EXPECT_TRUE(window_->GetRoleSelectState(kShotgun));
  EXPECT_FALSE(window_->GetRoleSelectState(kMedic));
}

TEST_F(RoleChooseTest, TheRosterListsBestRankThenLevelAndLeavesHiddenStrangersOut) {
  RolesDataManage& roles = RolesDataManage::Instance();
  // Writes through the pointer into the store's own record, so the roster built below sees the new
  // values with no save or reload between.
  const auto set = [&](RoleType role, int rank, int level) {
    RolesDataSave* save = roles.GetRoleDataByType(role);
    save->_role_rank = rank;
    save->_role_level = level;
  };
  set(RoleType::Role_MachineGun, 1, 5);
  set(RoleType::Role_Medic, 0, 9);
  set(RoleType::Role_Shotgun, 1, 7);
  set(RoleType::Role_Engineer, 0, 1);
  window_->GetAllRoleData();
  // The store may hold more heroes than the four set here, so the size has just a lower bound; the
  // assert also keeps the indexing below in range.
  ASSERT_GE(window_->unselect_data_list.size(), 4U);
  // Rank decides before level: the medic at level 9 but rank 0 comes after the gunner at level 5
  // and rank 1. Level orders the heroes within a rank.
  const std::pair<int, int> top[] = {{kShotgun, 7}, {kGunner, 5}, {kMedic, 9}, {kEngineer, 1}};
  for (size_t i = 0; i < std::size(top); ++i) {
    EXPECT_EQ(window_->unselect_data_list[i]._type, top[i].first) << i;
    EXPECT_EQ(window_->unselect_data_list[i]._level, top[i].second) << i;
  }
  for (const RoleChooseStruct& entry : window_->unselect_data_list) {
    const auto type = static_cast<RoleType>(entry._type);
    // Hidden heroes with a level above 0 may be listed; what must be absent is one that is both
    // hidden and not owned.
    EXPECT_FALSE(roles.IsRoleHide(type) && entry._level <= 0) << entry._type;
  }
}

TEST_F(RoleChooseTest, AnEmptySquadCannotFightAndAChosenOneStartsTheStage) {
  Save({});
  const Ref<MapItem> item = Object::Create("Tile")->AddComponent<MapItem>();
  item->is_Unlock = true;
  item->map_ID = 1103;
  item->scence_pattern = PlayType::NORMAL;
  item->_index = PlayScene::Scene_city_01;
  const Ref<MapControl> map = Object::Create("Map")->AddComponent<MapControl>();
  StepFrames();
  map->OpenMapPlane();
  item->Click();
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // Reset first, so that the NORMAL found after BeginGame must have been set by that call.
  profile._play_mode = PlayType::None;

  map->BeginGame();
  EXPECT_EQ(window_->unlock_number_value(), 4) << "the stage's slots open the window";
  EXPECT_EQ(profile._play_mode, PlayType::NORMAL) << "the rating counts the chosen squad";
  EXPECT_TRUE(UIDatamManager::Instance().Last_Select_Map._id != 1103) << "no fight yet";

  window_->ChooseRoleEnd();
  EXPECT_FALSE(window_->is_choose_finish);
  // is_choose_finish reads false both here and after a successful start, so the last selected map
  // tells the two apart: it becomes 1103 when the stage begins.
  EXPECT_NE(UIDatamManager::Instance().Last_Select_Map._id, 1103);

  window_->Selected(kEngineer);
  window_->Selected(kMedic);
  window_->ChooseRoleEnd();
  EXPECT_FALSE(window_->is_choose_finish) << "the stage took the finished choice";
  EXPECT_EQ(UIDatamManager::Instance().Last_Select_Map._id, 1103);
  EXPECT_EQ(RolesDataManage::Instance().GetUnlockRole(1),
            (std::vector<RoleType>{RoleType::Role_Engineer, RoleType::Role_Medic}))
      << "the battle takes the chosen squad in its order";
}

TEST_F(RoleChooseTest, TheStagesMonstersLandInARowOnTheWindowAndTheBossDrops) {
  // The boss stage of the first chapter: its boss, and more monsters than the row has room for.
  UIDatamManager::Instance().Now_Select_Map._id = 10013;
  window_->model_root = Object::Create("Models");
  window_->UpModelData();
  // Held by value, because the second UpModelData replaces the window's models and the old ones
  // are still needed at the end, to check that they are gone.
  const std::vector<Ref<Object>> models = window_->_guawu_list;
  // With five models or fewer, the branch for those beyond the row would not run and the test
  // would prove less.
  ASSERT_GT(models.size(), 5u);
  EXPECT_EQ(models, UIMonsterManager::Instance()._show_list);
  window_->UpGuaiWuModel();
  EXPECT_EQ(window_->model_root->local_position().y, 1000) << "the drop starts high";
  for (size_t i = 0; i < models.size(); ++i) {
    SCOPED_TRACE(i);
    if (i < 5) {
      EXPECT_EQ(models[i]->parent(), window_->model_root);
      // The row is spaced by 90 and centred on 0: i = 0 gives -180, i = 2 gives 0 and i = 4 gives
      // 180.
      EXPECT_EQ(models[i]->local_position(), Vec3(90.0f * static_cast<float>(i) - 180, -85, -200));
      EXPECT_TRUE(models[i]->active_in_hierarchy());
    } else {
      EXPECT_FALSE(models[i]->active_in_hierarchy()) << "beyond the row, out of sight";
    }
  }
  const Ref<Animator> boss = models.front()->GetComponentInChildren<Animator>();
  // The Animator was taken from the front of the list, so the landing checks below mean something
  // only if the boss stands there.
  ASSERT_EQ(models.front()->GetComponent<MonsterBase>()->baseAttribute.Type, MonsterType::Boss);
  ASSERT_TRUE(boss);
  // At 0.7 seconds the landing still plays. The 0.6 stepped next make 1.3, by when the boss idles
  // and the root has come down from 1000 to 380.
  StepSeconds(0.7f);
  EXPECT_TRUE(boss->IsInState("Drop"));
  StepSeconds(0.6f);
  EXPECT_TRUE(boss->IsInState("Idle"));
  EXPECT_NEAR(window_->model_root->local_position().y, 380, 0.01);
  EXPECT_EQ(window_->model_root->local_position().x, 0) << "five in the row";
  // The next stage's preview takes the place of this one's.
  window_->UpModelData();
  // Frames run before the check, so removal may finish after the call itself; a Ref to a destroyed
  // object then tests false.
  StepFrames();
  for (const Ref<Object>& model : models) EXPECT_FALSE(model);
}

TEST(RoleChooseTitle, ChaptersReadAsPicturesOrRomanNumerals) {
  // Numerals cover 10 to 20; 9, 21 and 0 fall outside and give no text.
  const std::pair<int, const char*> numerals[] = {{9, ""},     {10, "X"},  {12, "XII"}, {14, "XIV"},
                                                  {19, "XIX"}, {20, "XX"}, {21, ""},    {0, ""}};
  for (const auto& [n, text] : numerals) EXPECT_EQ(RoleChooseControl::GetLuoMaStr(n), text) << n;
  EXPECT_EQ(RoleChooseControl::RoadTitle(3, 4, 9), "-4") << "the picture shows the chapter";
  EXPECT_EQ(RoleChooseControl::RoadTitle(12, 2, 9), "XII-2");
  // Chapter 25 is past the last numeral, so just the dash and the stage number remain.
  EXPECT_EQ(RoleChooseControl::RoadTitle(25, 7, 9), "-7");
}

}  // namespace
}  // namespace muster
