#include "menu/map/map_control.h"

#include <gtest/gtest.h>

#include "core/scenes/scene_names.h"
#include "core/ui/ui_data.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "menu/map/chapter_control.h"
#include "menu/map/item_library_manage.h"
#include "menu/map/map_item.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/reward_popups.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// A camera over one tile, the map screen that watches presses, and a counter of the taps.
class MapControlTest : public EngineTest {
 protected:
  MapControlTest() {
    const Ref<Object> eye = Object::Create("Camera");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 40, -30});
    eye->SetEulerAngles({55, 0, 0});
    camera_ = eye->AddComponent<Camera>();
    tile_ = Object::Create("Tile");
    tile_->SetTag("MapUI");
    tile_->AddComponent<BoxCollider>()->SetSize({10, 2, 10});
    item_ = tile_->AddComponent<MapItem>();
    item_->is_Unlock = true;
    item_->map_ID = 1001;
    ui_ = Object::Create("UI")->AddComponent<UIDatamManager>();
    map_ = Object::Create("Map")->AddComponent<MapControl>();
    map_->OpenMapPlane();
    StepFrames();
  }

  Vec2 TilePoint() const { return Vec2(camera_->WorldToScreenPoint(tile_->position())); }

  // Presses at `from`, moves to `to` and lets go there; true when the tile became the chosen
  // point.
  bool Tap(Vec2 from, Vec2 to) {
    ui_->Now_Select_Map._id = 0;
    item_->is_cliking = false;  // a tap on the chosen tile chooses nothing anew
    Input& input = Input::Instance();
    input.QueuePointerMove(from);
    input.QueuePointerButton(from, true);
    StepFrames();
    input.QueuePointerMove(to);
    StepFrames();
    input.QueuePointerButton(to, false);
    StepFrames();
    return ui_->Now_Select_Map._id == item_->map_ID;
  }

  Ref<Camera> camera_;
  Ref<Object> tile_;
  Ref<MapItem> item_;
  Ref<UIDatamManager> ui_;
  Ref<MapControl> map_;
};

TEST_F(MapControlTest, APressBecomesATapUnlessItDrags) {
  const Vec2 at = TilePoint();
  EXPECT_TRUE(Tap(at, at));
  EXPECT_TRUE(Tap(at, at + Vec2(5, 0))) << "exactly the slop is still a tap";
  EXPECT_FALSE(Tap(at, at + Vec2(5.01f, 0)));
  EXPECT_FALSE(Tap(Vec2(1, 1), Vec2(1, 1))) << "a press beside the map hits no tile";
}

TEST_F(MapControlTest, AClosedOrLockedMapTakesNoTaps) {
  const Vec2 at = TilePoint();
  map_->CloseMapPlane();
  EXPECT_FALSE(Tap(at, at));
  map_->OpenMapPlane();
  map_->MapPlaneClickControl(1, 1001);
  EXPECT_FALSE(map_->is_click_mappalne);
  map_->MapPlaneClickControl(3, 1001);
  EXPECT_TRUE(map_->is_click_mappalne);
  EXPECT_TRUE(Tap(at, at));
  item_->is_click_mappalne = false;
  EXPECT_FALSE(Tap(at, at)) << "the tile keeps its own lock";
  item_->is_click_mappalne = true;
  item_->is_Unlock = false;
  EXPECT_FALSE(Tap(at, at)) << "a locked stage cannot be chosen";
}

// The fight button of the begin-game panel, from the start scene that holds the profile and the
// loading cover.
class BeginGameTest : public EngineTest {};

TEST_F(BeginGameTest, TheFightButtonStartsTheChosenStage) {
  InstallDesktopServices();
  scenes::Load(kStartScene);
  StepFrames(2);
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // A squad of one is refused a fight; this player has recruited a medic.
  RolesDataManage::Instance().UnlockRoleByType(RoleType::Role_Medic);
  profile._play_mode = PlayType::None;
  profile._play_stage_id = 0;
  const auto tile = [](int stage) {
    const Ref<MapItem> item = Object::Create("Tile")->AddComponent<MapItem>();
    item->is_Unlock = true;
    item->map_ID = stage;
    item->scence_pattern = PlayType::NORMAL;
    item->_index = PlayScene::Scene_city_01;
    return item;
  };
  const Ref<MapItem> away = tile(1004);
  const Ref<MapItem> item = tile(1003);
  const Ref<MapControl> map = Object::Create("Map")->AddComponent<MapControl>();
  StepFrames();

  map->BeginGame();
  EXPECT_EQ(profile._play_stage_id, 0) << "nothing is chosen yet";
  away->Click();
  EXPECT_EQ(profile._play_stage_id, 0) << "a tap outside the map screen opens no panel";
  map->OpenMapPlane();
  item->Click();
  EXPECT_EQ(profile._play_stage_id, 1003) << "the panel shows the tapped stage";
  EXPECT_EQ(profile._play_mode, PlayType::None);

  map->BeginGame();
  EXPECT_EQ(profile._play_stage_id, 1003);
  EXPECT_EQ(profile._play_mode, PlayType::NORMAL);
  EXPECT_EQ(UIDatamManager::Instance().Last_Select_Map._id, 1003);
  const std::string arena = UIDatamManager::GetScenesName(PlayScene::Scene_city_01);
  EXPECT_TRUE(StepUntil([&] { return scenes::current() == arena; }, 10));
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

TEST(MapScrollTest, TheContentGrowsWithTheRowsAndEachRowHasItsPlace) {
  EXPECT_FLOAT_EQ(MapControl::ContentHeight(4), 1340);
  EXPECT_FLOAT_EQ(MapControl::ContentHeight(5) - MapControl::ContentHeight(4), 96.125f);
  EXPECT_FLOAT_EQ(MapControl::ContentHeight(10), 1895);
  const std::pair<float, float> rows[] = {{1, -630}, {2, -630}, {3, -780}, {4, -860}, {5, -932}};
  for (const auto& [row, target] : rows) EXPECT_FLOAT_EQ(MapControl::ScrollTarget(row), target);
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

TEST(MiningBoxTest, EachRewardRisesInItsOwnBox) {
  const std::pair<RewardData, std::string> boxes[] = {
      {{0, 0}, "UIPrefab/MiningBox/Item_skull"},
      {{1, 120}, "UIPrefab/MiningBox/MiningBox_gold"},
      {{2, 5}, "UIPrefab/MiningBox/MiningBox_diamond"},
      {{5, 3}, "UIPrefab/MiningBox/MiningBox2"},
      {{6, 3005}, "UIPrefab/MiningBox/Gift_3"},
      {{6, 4}, "UIPrefab/MiningBox/Gift_0"},
      {{3, 1}, ""},
  };
  for (const auto& [reward, path] : boxes)
    EXPECT_EQ(MapItem::MiningBoxPath(reward), path) << "kind " << reward._type;
}

// Equipment chests and medals raise the gold column, a gift pack the blue one; common finds none.
// The chests are told apart by their rows in the table.
class MiningBeamTest : public EngineTest {};

TEST_F(MiningBeamTest, OnlyARareFindRaisesAColumnOfLight) {
  const std::pair<RewardData, MapItem::Beam> finds[] = {
      {{1, 120}, MapItem::Beam::None},   {{2, 5}, MapItem::Beam::None},
      {{0, 0}, MapItem::Beam::None},     {{4, 1001}, MapItem::Beam::None},
      {{4, 2003}, MapItem::Beam::None},  {{4, 4001}, MapItem::Beam::Rare},
      {{5, 3}, MapItem::Beam::Rare},     {{6, 3005}, MapItem::Beam::Gift},
      {{4, 99999}, MapItem::Beam::None},
  };
  for (const auto& [reward, beam] : finds)
    EXPECT_EQ(MapItem::BeamOf(reward), beam) << "kind " << reward._type << " " << reward._number;
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

// A dig on a cleared point, from the start scene that holds the profile and the digging store.
class DigTest : public EngineTest {};

TEST_F(DigTest, AShovelDigsUpARewardAndTooFewDigNothing) {
  InstallDesktopServices();
  scenes::Load(kStartScene);
  StepFrames(2);
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const Ref<MapItem> item = Object::Create("Tile")->AddComponent<MapItem>();
  item->is_Unlock = true;
  item->is_clearance = true;
  item->map_ID = 1001;
  const Ref<MapControl> map = Object::Create("Map")->AddComponent<MapControl>();
  StepFrames();
  map->OpenMapPlane();
  item->Click();
  ASSERT_TRUE(UIDatamManager::Instance().Now_Select_Map._is_mining);

  map->TenSmoke();
  EXPECT_EQ(profile.GetShovelNumber(), 0) << "ten digs want ten shovels";
  EXPECT_EQ(profile._save_data.Used_Shovl, 0);

  profile.ChangeShovel(3, false, true);
  const int64_t before =
      profile.GetGoldNumber() + profile.GetDiamondNumber() + profile.GetMilitaryExploitsNumber();
  map->BeginGame();
  EXPECT_EQ(profile.GetShovelNumber(), 2);
  EXPECT_EQ(profile._save_data.Used_Shovl, 1);
  StepSeconds(2.5f);
  EXPECT_FALSE(item->temp_MiningBox) << "the box is gone once the reward shows";
  const int64_t after =
      profile.GetGoldNumber() + profile.GetDiamondNumber() + profile.GetMilitaryExploitsNumber();
  EXPECT_TRUE(after > before || ItemLibraryManage::Instance()._save_data._is_shovel_Gift ||
              item->mining_data._type == 4 || item->mining_data._type == 0)
      << "what was dug up is granted: kind " << item->mining_data._type;
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

// The menu's own map screen: a tap far up the chapter scrolls its content all the way there, and
// the content stays, with the 3D map after it.
TEST_F(EngineTest, TheMenuMapScrollsToAFarRowAndStaysThere) {
  InstallDesktopServices();
  scenes::Load(std::string(kMenuScene));
  StepSeconds(3);
  const Ref<MapControl> map = MapControl::Find();
  ASSERT_TRUE(map && map->map_Content);
  map->OpenMapPlane();
  map->AdaptationSlider(14);
  map->ToMove(13, false);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(map->targe, -1508);
  EXPECT_NEAR(map->map_Content->local_position().y, -1508, 0.5f);
  EXPECT_NEAR(map->object().position().z, -1508 * MapControl::kFollowShare, 0.5f);
  // Back to the first rows: the content's far end keeps the view filled.
  map->ToMove(1, false);
  StepSeconds(3);
  EXPECT_NEAR(map->map_Content->local_position().y, -640, 0.5f);
}

// Medals dug up one at a time are shown, as ten digs show them, in the list of finds.
TEST_F(EngineTest, ASingleDigOfMedalsShowsThemInTheListOfFinds) {
  InstallDesktopServices();
  scenes::Load(std::string(kMenuScene));
  StepSeconds(3);
  const Ref<MiningAwardPopUp> finds = MiningAwardPopUp::Find();
  ASSERT_TRUE(finds && finds->item_parent);
  ASSERT_FALSE(finds->is_open());
  MapItem::OpenRewardPlane({5, 40});
  StepSeconds(1);
  EXPECT_TRUE(finds->is_open());
  int shown = 0;
  for (int i = 0; i < finds->item_parent->child_count(); ++i)
    if (finds->item_parent->child(i)->active_self()) ++shown;
  EXPECT_EQ(shown, 1);
}

// The menu's sea is the map's backdrop: it takes the normal chapters' deep blue, the hard ones'
// red when the player switches, and the blue again on the way back.
TEST_F(EngineTest, TheMenuSeaTakesTheTintOfTheCampaignsMode) {
  InstallDesktopServices();
  scenes::Load(std::string(kMenuScene));
  StepSeconds(3);
  const Ref<MapControl> map = MapControl::Find();
  const Ref<ChapterControl> chapters = ChapterControl::Find();
  ASSERT_TRUE(map && chapters && map->ui_map_bg);
  const Ref<MeshRenderer> sea = map->ui_map_bg->GetComponent<MeshRenderer>();
  ASSERT_TRUE(sea);
  const auto tint = [&] { return sea->material()->GetColor("_MainColor"); };
  EXPECT_NEAR(tint().b, 116 / 255.0f, 1e-3f);
  chapters->HarderOpen();
  EXPECT_NEAR(tint().r, 200 / 255.0f, 1e-3f);
  EXPECT_EQ(tint().g, 0);
  chapters->EasyOpen();
  EXPECT_NEAR(tint().g, 57 / 255.0f, 1e-3f);
}

}  // namespace
}  // namespace muster
