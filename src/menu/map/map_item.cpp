#include "menu/map/map_item.h"

#include <algorithm>

#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"
#include "menu/map/map_control.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(MapItem);

namespace {

constexpr float kPropTurn = 180;

bool HasPoint(const std::vector<StagePoint>& points, const std::vector<int>& coordinate) {
  const StagePoint point{coordinate[0], coordinate[1]};
  return std::find(points.begin(), points.end(), point) != points.end();
}

}  // namespace

void MapItem::Fields(FieldList& field) {
  field("chpter_ID", chpter_ID)("map_ID", map_ID)("map_Coordinate", map_Coordinate);
  field("map_BossPoint", map_BossPoint)("map_BossID", map_BossID)("_type", _type);
  field("_road_index", _road_index)("is_Unlock", is_Unlock)("is_clearance", is_clearance);
  field("is_supermap", is_supermap)("is_click_mappalne", is_click_mappalne);
}

void MapItem::SetData(const StageStruct& record, const MapPreferStruct& lookSet,
                      const StageMode& look) {
  chpter_ID = record.Chapter_ID;
  map_ID = record.ID;
  map_Coordinate = record.Coordinate;
  map_Coordinate.resize(2, 0);
  map_BossPoint = record.BOSS_Point;
  map_BossID = record.BOSS_ID;
  _type = record.Type;
  _index = record.Index;
  scence_pattern = record.scence_pattern;
  _line_id = record._line_id;
  is_supermap =
      record.scence_pattern != PlayType::NORMAL && record.scence_pattern != PlayType::ESCAPE;
  is_Unlock = MapUnlock();
  is_clearance = MapComplete();
  if (const Ref<MapGeneration> map = MapGeneration::Find())
    map->_stagepoint_list.push_back({map_Coordinate[0], map_Coordinate[1]});

  const Ref<MapGeneration> map = MapGeneration::Find();
  const std::vector<Ref<Object>>& up = look._is_up_public && map ? map->mapprop_Up : lookSet._up;
  const std::vector<Ref<Object>>& down =
      look._is_down_public && map ? map->mapprop_Down : lookSet._down;
  temp_MapProp_UP = MakeProp(up, look._up_mode);
  temp_MapProp_Down = MakeProp(down, look._down_mode);
  // A boss point shows its figure over the upper prop alone; a survival tile shows its own model.
  if (map_BossPoint > 0 && temp_MapProp_Down) temp_MapProp_Down->SetActive(false);
  if (is_supermap) {
    if (temp_MapProp_UP) temp_MapProp_UP->SetActive(false);
    if (temp_MapProp_Down) temp_MapProp_Down->SetActive(false);
  }
}

Ref<Object> MapItem::MakeProp(const std::vector<Ref<Object>>& list, int index) {
  if (list.empty()) return {};
  const Ref<Object> prop =
      Instantiate(list[ArrayCrossover(index, static_cast<int>(list.size()))], object());
  prop->SetLocalPosition(Vec3(0));
  prop->SetLocalScale(1.0f);
  prop->SetEulerAngles(Vec3(0, kPropTurn, 0));
  return prop;
}

int MapItem::ArrayCrossover(int index, int count) {
  if (index >= 0 && index < count) return index;
  LogError("随机地图数据错误");
  return RandomInt(0, count);
}

bool MapItem::MapUnlock() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && HasPoint(profile->GetLockPoint(), map_Coordinate);
}

bool MapItem::MapComplete() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && HasPoint(profile->GetCompletePoint(), map_Coordinate);
}

void MapItem::Click() {
  if (!is_click_mappalne || !is_Unlock) return;
  ClickData();
  if (const Ref<MapControl> map = MapControl::Find()) map->UpdateBeginGamePlane();
}

void MapItem::ClickData() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui) return;
  SelectMapData& chosen = ui->Now_Select_Map;
  chosen._last_same = chosen._select_obj && chosen._type == _type;
  chosen.Coordinate = map_Coordinate;
  chosen._select_obj = Ref<Object>(object());
  chosen._chapter_id = chpter_ID;
  chosen._id = map_ID;
  chosen._boss_point = map_BossPoint;
  chosen._boss_id = map_BossID;
  chosen._type = _type;
  chosen._is_mining = is_clearance;
  chosen._is_supermap = is_supermap;
  chosen._road_index = _road_index;
  chosen._index = _index;
  chosen.scence_pattern = scence_pattern;
}

}  // namespace muster
