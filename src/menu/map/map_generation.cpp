#include "menu/map/map_generation.h"

#include <algorithm>
#include <cstdint>

#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/world_text.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "menu/down_difficule_pop.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/map_control.h"
#include "menu/map/map_item.h"
#include "menu/map/map_prop_random_rules.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(MapGeneration);

namespace {

constexpr std::string_view kMapTag = "MapUI";
// A line of stages longer than this is a fault of the tables, not a reason to hang.
constexpr int kMaxLineLength = 100;
// An upper prop comes from the shared list one time in six, a lower one every other time.
constexpr int kSharedUpperOdds = 6;
constexpr int kSharedLowerOdds = 2;
constexpr float kSurvivalTurn = 180;
// The lamps of a boss sign: lit for a stage of its line already passed, dark before.
constexpr std::string_view kLampLit = "#FFE88A";
constexpr std::string_view kLampDark = "#7B1100";
// A boss point outside a line counts as the third stop of its road.
constexpr int kLoneBossRoadIndex = 3;
constexpr int kFirstRow = 1;
constexpr int kGuideBossWon = 31;
constexpr int kDefeated = 2;

// A tile back from the pool has lost its collider; the new one covers its mesh.
void GiveCollider(Object& tile) {
  if (tile.GetComponent<BoxCollider>()) return;
  const Ref<BoxCollider> box = tile.AddComponent<BoxCollider>();
  if (const Ref<MeshRenderer> mesh = tile.GetComponent<MeshRenderer>(); mesh && mesh->mesh()) {
    const Extent extent = mesh->mesh()->extent();
    box->SetSize(extent.size());
    box->SetCenter(extent.center());
  }
}

void LightLamp(Object& sign, int child, bool lit) {
  if (child >= sign.child_count()) return;
  if (const Ref<MeshRenderer> lamp = sign.child(child)->GetComponent<MeshRenderer>())
    lamp->SetTint(UIDatamManager::TurnColor(lit ? kLampLit : kLampDark));
}

// Where pooled tiles wait between menu visits.
Ref<Object> PoolRoot() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  return ui ? ui->mapitem_root : Ref<Object>{};
}

}  // namespace

void MapPreferStruct::Fields(FieldList& field) {
  field("_type", _type)("unlock_str", unlock_str)("lock_str", lock_str);
  field("_Obj", _Obj)("_down", _down)("_up", _up);
}

void MapGeneration::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mapPreferStructs", mapPreferStructs)("mapprop_Up", mapprop_Up);
  field("mapprop_Down", mapprop_Down)("supermap", supermap)("map_boss", map_boss);
  field("sea_props", sea_props);
  field("streetsign", streetsign)("boss_one_streetsign", boss_one_streetsign);
  field("boss_three_streetsign", boss_three_streetsign)("click_effect", click_effect);
  field("surround_effect", surround_effect)("mining_effect", mining_effect);
  field("mining_guangzhu_effect", mining_guangzhu_effect);
  field("mining_guangzhu_effect_gift", mining_guangzhu_effect_gift);
  field("mapItem_Ver", mapItem_Ver)("public_map_scale", public_map_scale);
  field("boss_map_scale", boss_map_scale)("boss_material", boss_material);
  field("elite_material", elite_material);
}

void MapGeneration::Start() {
  // Back from a stage lost on a hard level, the map asks for the notice of easier levels.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (ui && ui->Now_Select_Map.is_init) {
    const SelectMapData& last = ui->Last_Select_Map;
    const bool chapterStage =
        last.scence_pattern == PlayType::NORMAL || last.scence_pattern == PlayType::ESCAPE;
    if (last.difficulty > 1 && last.last_GameState == kDefeated && chapterStage)
      if (const Ref<DownDifficulePop> notice = DownDifficulePop::Find()) notice->OpenLayer();
  }
  // The chapters' pass counts first: the points that open follow from them.
  if (const Ref<ChapterDataManager> chapters = ChapterDataManager::Find())
    chapters->UpdateChapterData();
  SetData();
}

std::string MapGeneration::PointKey(int column, int row) {
  return std::to_string(column) + "_" + std::to_string(row);
}

Vec3 MapGeneration::RelativePosition(const std::vector<int>& coordinate) const {
  const int c = !coordinate.empty() ? coordinate[0] : 0;
  const int r = coordinate.size() > 1 ? coordinate[1] : 0;
  float x = kMapItemHor * static_cast<float>(c);
  if (r & 1) x += kMapItemHor * -0.5f;
  return {x, 0, mapItem_Ver * static_cast<float>(r)};
}

void MapGeneration::SetData() {
  // The chosen point lives in the UI data of the start scene; a menu opened on its own (as the
  // content check does) shows the player's latest chapter.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const Ref<ChapterControl> list = ChapterControl::Find();
  if (list) {
    if (profile && profile->_save_data.IsHard == 1)
      list->HarderOpen();
    else
      list->EasyOpen();
  }
  if (profile && profile->_is_past_boss > 0)
    if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
      guide->StartGuideStep(kGuideBossWon);
  const int newest = chapters ? chapters->GetLastPassChater() : ChapterDataManager::kFirstChapter;
  if (list) list->new_chapter_ID = newest;
  int chapterId = ui ? ui->Now_Select_Map._chapter_id : 0;
  if (chapterId < 1) {
    chapterId = newest;
    if (ui) ui->Now_Select_Map._chapter_id = chapterId;
  }
  if (list) list->now_chapter_ID = chapterId;
  if (profile) profile->now_chapter_ID = chapterId;
  if (list) list->GetText();
  BuildRecords(chapterId);
  if (stageData.empty()) {
    LogError("关卡数据错误");
    return;
  }
  MapPropRandomRules* rules = MapPropRandomRules::Find().get();
  if (rules)
    rules->InitRandomValue(mapPreferStructs, static_cast<int>(mapprop_Up.size()),
                           static_cast<int>(mapprop_Down.size()));
  MapAllRow = std::max(0.0f, MapAllRow);
  CloneMapItem();
  DecorateSea();
  SetStreetSign();
  const Ref<MapControl> screen = MapControl::Find();
  if (screen) screen->AdaptationSlider(MapAllRow);
  if (!ui || !ui->Now_Select_Map.is_init || (list && list->is_open_updatamapitem)) {
    const bool switched = ui && ui->Now_Select_Map.is_init;
    if (list) list->is_open_updatamapitem = false;
    InitClickMap();
    // After a switch of chapter the open panel would still show the point chosen in the chapter
    // left, while its fight button plays the one just chosen here.
    if (switched && screen && screen->is_Openmap) screen->UpdateBeginGameData();
  } else {
    ClickMap();
    InitMapUnLockAnimal();
    PlayBossAnimal();
  }
  if (profile) profile->SaveData();
  if (chapters) chapters->SaveData(false);
}

void MapGeneration::BuildRecords(int chapterId) {
  stageData.clear();
  MapAllRow = 0;
  const ReadChapterData& chapters = ReadChapterData::Instance();
  if (!chapters.ChapterDataList.contains(chapterId)) return;
  const ChapterStruct& chapter = chapters.GetDataByID(chapterId);
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  for (const int id : chapter._stage_list) {
    const StageStaticStruct& row = stages.GetDataByID(id);
    StageStruct record;
    record.Chapter_ID = chapter.ID;
    record.ID = row.ID;
    record.Coordinate = row._position;
    record.Type = row.Type;
    record.BOSS_Point = row.BOSS_Point;
    if (row.BOSS_Point > 0 && !row._boss_list.empty() && !row._boss_list[0].empty())
      record.BOSS_ID = row._boss_list[0][0];
    record.Next_ID = row.Next;
    record.Index = row.Play_Scene;
    record.scence_pattern = row.Play_Type;
    if (record.Coordinate.size() > 1)
      MapAllRow = std::max(MapAllRow, static_cast<float>(record.Coordinate[1]));
    stageData.push_back(std::move(record));
  }
}

bool MapGeneration::MapIsComplete(int stageId) const {
  return UIDatamManager::MapIsComplete(stageId);
}

void MapGeneration::MarkLine(StageStruct& record) {
  std::vector<int> line;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  for (int id = record.ID; id > 0 && static_cast<int>(line.size()) < kMaxLineLength;) {
    line.push_back(id);
    id = stages.IsHaveByID(id) ? stages.GetDataByID(id).Next : 0;
  }
  for (size_t i = 0; i < line.size(); ++i) {
    const auto found = std::find_if(stageData.begin(), stageData.end(),
                                    [&](const StageStruct& s) { return s.ID == line[i]; });
    if (found == stageData.end()) continue;
    found->_line_id = line;
    if (i > 0) found->is_firstline = false;
  }
}

void MapGeneration::CloneMapItem() {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->UpdateStagePoint(stageData.front().Chapter_ID);
  for (size_t i = 0; i < stageData.size(); ++i) {
    StageStruct& record = stageData[i];
    const bool stagePoint =
        record.scence_pattern == PlayType::NORMAL || record.scence_pattern == PlayType::ESCAPE;
    if (!stagePoint) {
      CloneTile(record, true);
      continue;
    }
    if (record.Next_ID > 0) {
      if (record.is_firstline) MarkLine(record);
      bool successorShown = false;
      if (record.is_open_clone && MapIsComplete(record.ID)) {
        record.is_open_clone = false;
        successorShown = true;
      }
      // The successor follows its predecessor in the chapter's list.
      for (size_t j = i + 1; j < stageData.size(); ++j) {
        if (stageData[j].ID != record.Next_ID) continue;
        stageData[j].Last_ID = record.ID;
        stageData[j].is_open_clone = successorShown;
        break;
      }
    }
    if (record.is_open_clone) CloneTile(record, false);
  }
}

const MapPreferStruct* MapGeneration::GetMapModel(const StageStruct& record) const {
  for (const MapPreferStruct& look : mapPreferStructs)
    if (look._type == record.Type) return &look;
  return mapPreferStructs.empty() ? nullptr : &mapPreferStructs.front();
}

StageMode MapGeneration::GetMapModelData(int chapter, const MapPreferStruct& lookSet,
                                         const std::vector<int>& coordinate) {
  const StagePoint point{!coordinate.empty() ? coordinate[0] : 0,
                         coordinate.size() > 1 ? coordinate[1] : 0};
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const std::optional<StageMode> saved =
      chapters ? chapters->GetStagePointMode(chapter, point) : std::nullopt;
  if (saved && saved->_type == lookSet._type) return *saved;

  MapPropRandomRules* rules = MapPropRandomRules::Find().get();
  auto deal = [rules, &lookSet](int kind, bool shared) {
    return rules ? rules->GetRandomValue(
                       lookSet._type, kind,
                       shared ? MapPropRandomRules::kShared : MapPropRandomRules::kOwn)
                 : 0;
  };
  StageMode mode;
  mode._type = lookSet._type;
  mode._type_index = RandomInt(0, std::max(1, static_cast<int>(lookSet._Obj.size())));
  mode._is_up_public = RandomInt(0, kSharedUpperOdds) == 0;
  mode._up_mode = deal(MapPropRandomRules::kUpper, mode._is_up_public);
  mode._is_down_public = RandomInt(0, kSharedLowerOdds) == 0;
  mode._down_mode = deal(MapPropRandomRules::kLower, mode._is_down_public);
  if (chapters) {
    if (saved)
      chapters->ChangeStagePointMode(chapter, point, mode);
    else
      chapters->SetStagePointMode(chapter, point, mode);
  }
  return mode;
}

void MapGeneration::CloneTile(const StageStruct& record, bool survival) {
  const MapPreferStruct* lookSet = GetMapModel(record);
  if (!lookSet) return;
  const StageMode look = GetMapModelData(record.Chapter_ID, *lookSet, record.Coordinate);
  const bool boss = !survival && record.BOSS_Point > 0;
  Ref<Object> original = survival ? supermap : boss ? map_boss : Ref<Object>{};
  if (!survival && !boss && !lookSet->_Obj.empty())
    original = lookSet->_Obj[std::min<size_t>(look._type_index, lookSet->_Obj.size() - 1)];
  if (!original) return;
  const Ref<Object> tile = ObjectPool::Instance().Instantiate(
      original->name(), original, PoolRoot(), true, ObjectPool::kUntilReturned);
  tile->SetParent(Ref<Object>(object()), false);
  tile->SetLocalPosition(RelativePosition(record.Coordinate));
  tile->SetLocalScale(boss ? boss_map_scale : public_map_scale);
  tile->SetEulerAngles(Vec3(0, survival ? kSurvivalTurn : 0, 0));
  GiveCollider(*tile);
  tile->SetActive(true);
  // On the map a tile is known by its stage; the pool knows it by its template's name again.
  tile->SetName(original->name() + "_" + std::to_string(record.ID));
  if (std::find(mapItem_List.begin(), mapItem_List.end(), tile) == mapItem_List.end()) {
    mapItem_List.push_back(tile);
    poolNames_.push_back(original->name());
  }
  if (record.Coordinate.size() > 1)
    mapItem_Dic[PointKey(record.Coordinate[0], record.Coordinate[1])] = tile;
  Ref<MapItem> item = tile->GetComponent<MapItem>();
  if (!item) item = tile->AddComponent<MapItem>();
  tile->SetTag(std::string(kMapTag));
  item->SetData(record, *lookSet, look);
  if (survival) ShowSurvivalCoin(record, *item);
}

void MapGeneration::ShowSurvivalCoin(const StageStruct& record, MapItem& item) {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  if (!store) return;
  const int chapter = SurvivalChapterOf(record.scence_pattern);
  const ChapterSave& save = store->GetDataByChapter(chapter);
  item.SurperMapCoinDisplay(save._play_time > 0 && store->IsOpenQuick(chapter));
}

Ref<MapItem> MapGeneration::ItemAt(const std::vector<int>& coordinate) const {
  if (coordinate.size() < 2) return {};
  const auto found = mapItem_Dic.find(PointKey(coordinate[0], coordinate[1]));
  if (found == mapItem_Dic.end() || !found->second) return {};
  return found->second->GetComponent<MapItem>();
}

void MapGeneration::ScrollTo(const std::vector<int>& coordinate) const {
  if (coordinate.size() < 2) return;
  if (const Ref<MapControl> screen = MapControl::Find())
    screen->ToMove(static_cast<float>(coordinate[1]), false);
}

void MapGeneration::InitClickMap() {
  // The highest open point is chosen first; for a new player that is the chapter's first. The map
  // shows the highest point still to play when that one is cleared.
  const Ref<MapItem> highest = ItemAt(Coordinate_Highest);
  if (!highest) return;
  highest->ClickData();
  const bool waiting = !Coordinate_Incomplete.empty();
  ScrollTo(highest->is_clearance && waiting ? Coordinate_Incomplete_Highest : Coordinate_Highest);
}

void MapGeneration::ClickMap() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui) return;
  if (ItemAt(ui->Now_Select_Map.Coordinate)) ScrollTo(ui->Now_Select_Map.Coordinate);
}

void MapGeneration::SetStreetSign() {
  std::vector<StagePoint> order = _stagepoint_list;
  std::stable_sort(order.begin(), order.end(), [](const StagePoint& a, const StagePoint& b) {
    return a._stage_y != b._stage_y ? a._stage_y < b._stage_y : a._stage_x > b._stage_x;
  });
  int counter = 0;
  for (const StagePoint& point : order) {
    const Ref<MapItem> item = ItemAt({point._stage_x, point._stage_y});
    if (!item || !item->temp_MapProp_RoadSign) continue;
    Object& sign = *item->temp_MapProp_RoadSign;
    if (item->map_BossPoint < 1) {
      item->_road_index = ++counter;
      if (const Ref<Object> board = sign.Find("NumberBoard_01/Number"))
        if (const Ref<WorldText> number = board->GetComponent<WorldText>())
          number->SetText(std::to_string(counter));
    } else if (!item->_line_id.empty()) {
      const auto at = std::find(item->_line_id.begin(), item->_line_id.end(), item->map_ID);
      const int passed = at == item->_line_id.end()
                             ? 0
                             : static_cast<int>(std::distance(item->_line_id.begin(), at));
      item->_road_index = passed + 1;
      for (int k = 1; k < sign.child_count(); ++k)
        LightLamp(sign, k, item->is_clearance || k <= passed);
    } else {
      LightLamp(sign, 1, item->is_clearance);
      item->_road_index = kLoneBossRoadIndex;
    }
  }
}

const StageStruct* MapGeneration::GetMapData(int stageId) const {
  for (const StageStruct& record : stageData)
    if (record.ID == stageId) return &record;
  return nullptr;
}

void MapGeneration::UpwardLocation() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui) return;
  std::vector<int>& now = ui->Now_Location_Coordinate;
  const int row = now.size() > 1 ? now[1] : 0;
  for (const std::vector<int>& point : Coordinate_Incomplete) {
    if (point[1] <= row) continue;
    now = point;
    return ScrollTo(now);
  }
  now = Coordinate_Highest;
  ScrollTo(now);
}

void MapGeneration::DownwardLocation() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui) return;
  std::vector<int>& now = ui->Now_Location_Coordinate;
  const int row = now.size() > 1 ? now[1] : 0;
  for (auto point = Coordinate_Incomplete.rbegin(); point != Coordinate_Incomplete.rend();
       ++point) {
    if ((*point)[1] >= row) continue;
    now = *point;
    return ScrollTo(now);
  }
  now = {kFirstRow, kFirstRow};
  ScrollTo(now);
}

Ref<Object> MapGeneration::GetFristMap(int stageId) const {
  for (const Ref<Object>& tile : mapItem_List)
    if (tile)
      if (const Ref<MapItem> item = tile->GetComponent<MapItem>(); item && item->map_ID == stageId)
        return tile;
  return {};
}

void MapGeneration::RecoveryMapItem() {
  ClearSea();
  ObjectPool& pool = ObjectPool::Instance();
  for (size_t i = 0; i < mapItem_List.size(); ++i) {
    const Ref<Object>& tile = mapItem_List[i];
    if (!tile) continue;
    if (const Ref<MapItem> item = tile->GetComponent<MapItem>()) Destroy(item);
    if (const Ref<BoxCollider> box = tile->GetComponent<BoxCollider>()) Destroy(box);
    tile->SetName(poolNames_[i]);
    // The survival tile's first child is part of its own model.
    const int keep = tile->name() == "GroundBase_Random" ? 1 : 0;
    for (int child = tile->child_count() - 1; child >= keep; --child) Destroy(tile->child(child));
    tile->SetParent(PoolRoot(), false);
    pool.Destroy(tile, tile->name());
  }
  mapItem_List.clear();
  poolNames_.clear();
  mapItem_Dic.clear();
  _stagepoint_list.clear();
  Coordinate_Highest.clear();
  Coordinate_Incomplete.clear();
  Coordinate_Incomplete_Highest.clear();
}

}  // namespace muster
