#include "menu/map/map_control.h"

#include <glm/geometric.hpp>

#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/view/camera.h"
#include "engine/ui/pointer/pointer_router.h"
#include "menu/map/begin_game_panel.h"
#include "menu/map/map_generation.h"
#include "menu/map/map_item.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(MapControl);

namespace {

constexpr std::string_view kMapTag = "MapUI";
constexpr int kLocked = 1;
constexpr int kOnlyOneStage = 2;
constexpr int kUnlocked = 3;
// A stage id is its chapter times this, plus its number in the chapter.
constexpr int kStageNumberBase = 1000;

}  // namespace

void MapControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("is_Openmap", is_Openmap)("is_click_mappalne", is_click_mappalne);
}

void MapControl::OpenMapPlane() {
  if (is_Openmap) return;
  // The background and the begin-game panel animate in here once they are on the screen.
  is_Openmap = true;
}

void MapControl::CloseMapPlane() {
  if (!is_Openmap) return;
  is_Openmap = false;
  if (const Ref<BeginGamePanel> panel = BeginGamePanel::Find()) panel->Hide();
}

void MapControl::UpdateBeginGamePlane() {
  if (!is_Openmap) return;
  UpdateBeginGameData();
}

void MapControl::UpdateBeginGameData() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!ui || !profile) return;
  SelectMapData& chosen = ui->Now_Select_Map;
  if (!chosen._select_obj) return;
  chosen.is_click = true;
  profile->_play_stage_id = chosen._id;
  chosen.difficulty = profile->GetMapStar(chosen._id);
  if (const Ref<BeginGamePanel> panel = BeginGamePanel::Find())
    panel->Show(chosen._id % kStageNumberBase, chosen.difficulty);
}

void MapControl::BeginGame() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!ui || !profile || !ui->Now_Select_Map._select_obj) return;
  const SelectMapData& chosen = ui->Now_Select_Map;
  profile->_play_mode = chosen.scence_pattern;
  profile->_play_stage_id = chosen._id;
  ui->Last_Select_Map = chosen;
  ui->Last_Select_Map.last_GameState = 0;
  ui->OpenLoad(UIDatamManager::GetScenesName(chosen._index));
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
}

bool MapControl::IsPointerOverUIObject(Vec2 point) {
  // The map's own picture lets touches through, so anything that catches one is interface.
  return static_cast<bool>(GraphicAt(point));
}

void MapControl::Update() {
  if (!is_Openmap) return;
  if (Input::pointer_pressed()) {
    click = {};
    is_move = false;
    down = Input::pointer();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Camera::Ray ray = camera->ScreenPointToRay(down);
    const std::optional<RaycastHit> hit = Physics::Instance().Raycast(ray.origin, ray.direction);
    if (hit) {
      if (IsPointerOverUIObject(down))
        is_move = true;
      else if (hit->collider && hit->collider->object().HasTag(kMapTag))
        click = Ref<Object>(hit->collider->object());
    }
  }
  if (Input::pointer_held() && glm::distance(Input::pointer(), down) > kTapSlop) is_move = true;
  if (Input::pointer_released() && !is_move && click)
    if (const Ref<MapItem> item = click->GetComponent<MapItem>()) item->Click();
}

void MapControl::MapPlaneClickControl(int _type, int id) {
  const Ref<MapGeneration> map = MapGeneration::Find();
  switch (_type) {
    case kLocked:
      is_click_mappalne = false;
      UpdateTiles();
      break;
    case kOnlyOneStage:
      is_click_mappalne = false;
      if (map)
        if (const Ref<Object> tile = map->GetFristMap(id))
          if (const Ref<MapItem> item = tile->GetComponent<MapItem>())
            item->is_click_mappalne = true;
      break;
    case kUnlocked:
      is_click_mappalne = true;
      UpdateTiles();
      break;
    default:
      break;
  }
}

void MapControl::UpdateTiles() {
  const Ref<MapGeneration> map = MapGeneration::Find();
  if (!map) return;
  for (const Ref<Object>& tile : map->mapItem_List)
    if (tile)
      if (const Ref<MapItem> item = tile->GetComponent<MapItem>())
        item->is_click_mappalne = is_click_mappalne;
}

}  // namespace muster
