#include "menu/map/map_generation.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/map_item.h"
#include "menu/map/map_prop_random_rules.h"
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
  field("mapItem_Ver", mapItem_Ver)("public_map_scale", public_map_scale);
  field("boss_map_scale", boss_map_scale);
}

void MapGeneration::Start() { SetData(); }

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
  // content check does) shows the first chapter.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  int chapterId = ui ? ui->Now_Select_Map._chapter_id : 0;
  if (chapterId == 0) {
    const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
    chapterId = chapters ? chapters->GetLastPassChater() : ChapterDataManager::kFirstChapter;
    if (ui) ui->Now_Select_Map._chapter_id = chapterId;
  }
  BuildRecords(chapterId);
  if (stageData.empty()) {
    LogError("关卡数据错误");
    return;
  }
  MapPropRandomRules* rules = MapPropRandomRules::Find().get();
  if (rules)
    rules->InitRandomValue(mapPreferStructs, static_cast<int>(mapprop_Up.size()),
                           static_cast<int>(mapprop_Down.size()));
  CloneMapItem();
  InitClickMap();
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->SaveData();
  if (const Ref<ChapterDataManager> chapters = ChapterDataManager::Find())
    chapters->SaveData(false);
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
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return false;
  const std::vector<int>& passed = profile->_save_data._past_stage_list;
  return std::find(passed.begin(), passed.end(), stageId) != passed.end();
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
  if (!tile->GetComponent<BoxCollider>()) tile->AddComponent<BoxCollider>();
  tile->SetActive(true);
  if (std::find(mapItem_List.begin(), mapItem_List.end(), tile) == mapItem_List.end())
    mapItem_List.push_back(tile);
  if (record.Coordinate.size() > 1)
    mapItem_Dic[PointKey(record.Coordinate[0], record.Coordinate[1])] = tile;
  Ref<MapItem> item = tile->GetComponent<MapItem>();
  if (!item) item = tile->AddComponent<MapItem>();
  tile->SetTag(std::string(kMapTag));
  item->SetData(record, *lookSet, look);
}

void MapGeneration::InitClickMap() {
  // The highest unlocked point is chosen first; for a new player that is the chapter's first.
  Ref<MapItem> best;
  for (const Ref<Object>& tile : mapItem_List) {
    const Ref<MapItem> item = tile ? tile->GetComponent<MapItem>() : Ref<MapItem>{};
    if (!item || !item->is_Unlock) continue;
    if (!best || item->map_Coordinate[1] > best->map_Coordinate[1]) best = item;
  }
  if (best) best->ClickData();
}

Ref<Object> MapGeneration::GetFristMap(int stageId) const {
  for (const Ref<Object>& tile : mapItem_List)
    if (tile)
      if (const Ref<MapItem> item = tile->GetComponent<MapItem>(); item && item->map_ID == stageId)
        return tile;
  return {};
}

void MapGeneration::RecoveryMapItem() {
  ObjectPool& pool = ObjectPool::Instance();
  for (const Ref<Object>& tile : mapItem_List) {
    if (!tile) continue;
    if (const Ref<MapItem> item = tile->GetComponent<MapItem>()) Destroy(item);
    if (const Ref<BoxCollider> box = tile->GetComponent<BoxCollider>()) Destroy(box);
    // The survival tile's first child is part of its own model.
    const int keep = tile->name() == "GroundBase_Random" ? 1 : 0;
    for (int i = tile->child_count() - 1; i >= keep; --i) Destroy(tile->child(i));
    tile->SetParent(PoolRoot(), false);
    pool.Destroy(tile, tile->name());
  }
  mapItem_List.clear();
  mapItem_Dic.clear();
  _stagepoint_list.clear();
}

}  // namespace muster
