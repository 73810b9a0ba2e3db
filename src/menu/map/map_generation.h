#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "profile/player_save_data.h"

namespace muster {

class Material;

class MapItem;

/// A look set: the tints and the tile and prop templates of one tile type.
struct MapPreferStruct {
  int _type = 0;
  std::string unlock_str;
  std::string lock_str;
  std::vector<Ref<Object>> _Obj;
  std::vector<Ref<Object>> _down;
  std::vector<Ref<Object>> _up;
  void Fields(FieldList& field);
};

/// The map's record of one stage of the shown chapter.
struct StageStruct {
  int Chapter_ID = 0;
  int ID = 0;
  std::vector<int> Coordinate;
  int Type = 0;
  PlayScene Index{};
  PlayType scence_pattern{};
  int BOSS_Point = 0;
  int BOSS_ID = 0;
  int Last_ID = 0;
  int Next_ID = 0;
  bool is_firstline = true;
  std::vector<int> _line_id;
  bool is_open_clone = true;
};

/// Builds the 3D map of one chapter: a raised hexagon for each stage on a staggered grid, each
/// grid point wearing a look drawn once and kept in the chapter store.
class MapGeneration : public Singleton<MapGeneration> {
 public:
  static constexpr float kMapItemHor = -60;

  void Fields(FieldList& field) override;

  /// Builds the map of the chapter that the chosen point names, or the player's latest one.
  void SetData();
  /// Where the point (c, r) stands under the map object.
  Vec3 RelativePosition(const std::vector<int>& coordinate) const;
  static std::string PointKey(int column, int row);
  /// The tiles back to the pool, stripped to their meshes.
  void RecoveryMapItem();
  /// The look set of the record's tile type; the first one when no set has it.
  const MapPreferStruct* GetMapModel(const StageStruct& record) const;
  /// The point's saved look when it fits the look set, else a new draw that is recorded.
  StageMode GetMapModelData(int chapter, const MapPreferStruct& lookSet,
                            const std::vector<int>& coordinate);
  /// The tile of a stage of the shown chapter, if it is on the map.
  Ref<Object> GetFristMap(int stageId) const;
  /// The map's record of a stage of the shown chapter, if it has one.
  const StageStruct* GetMapData(int stageId) const;
  /// Scroll to the next point above, or below, that waits to be played.
  void UpwardLocation();
  void DownwardLocation();
  /// Lets the points just opened rise into view.
  void PlayMapUnLockAnimal();
  /// The last normal boss is down: the game switches to hard mode and shows its first chapter.
  void OpenHard();
  void ChangeChapterColor();

  std::vector<MapPreferStruct> mapPreferStructs;
  std::vector<Ref<Object>> mapprop_Up;
  std::vector<Ref<Object>> mapprop_Down;
  /// Small things of the sea (rocks, islets, buoys, boats), some of which stand in the cells round
  /// the chapter's points where no point stands.
  std::vector<Ref<Object>> sea_props;
  Ref<Object> supermap;
  Ref<Object> streetsign;
  Ref<Object> boss_one_streetsign;
  Ref<Object> boss_three_streetsign;
  Ref<Object> click_effect;
  Ref<Object> surround_effect;
  Ref<Object> mining_effect;
  /// The columns of light over a rare find: equipment or medals, and a gift pack.
  Ref<Object> mining_guangzhu_effect;
  Ref<Object> mining_guangzhu_effect_gift;
  Ref<Object> map_boss;
  /// The looks of the squad window's boss and elite previews; each preview takes a copy.
  Asset<Material> boss_material;
  Asset<Material> elite_material;
  std::vector<StageStruct> stageData;
  std::vector<Ref<Object>> mapItem_List;
  std::map<std::string, Ref<Object>> mapItem_Dic;
  std::vector<StagePoint> _stagepoint_list;
  float MapAllRow = 0;
  float mapItem_Ver = 17;
  Vec3 public_map_scale{7, 8, 6.6f};
  Vec3 boss_map_scale{8.8f, 8.8f, 8.8f};
  /// The open point of the highest row, the open points not yet cleared in build order, and the
  /// highest of those; empty for none. The first built wins a tie.
  std::vector<int> Coordinate_Highest;
  std::vector<std::vector<int>> Coordinate_Incomplete;
  std::vector<int> Coordinate_Incomplete_Highest;

 private:
  void Start() override;
  void BuildRecords(int chapterId);
  void CloneMapItem();
  void MarkLine(StageStruct& record);
  void CloneTile(const StageStruct& record, bool survival);
  /// A survival tile's coin mark shows while a quick clear waits.
  void ShowSurvivalCoin(const StageStruct& record, MapItem& item);
  void InitClickMap();
  void ClickMap();
  void SetStreetSign();
  void InitMapUnLockAnimal();
  /// After a won boss stage of the campaign, its tile hands over to the next boss.
  void PlayBossAnimal();
  bool MapIsComplete(int stageId) const;
  Ref<MapItem> ItemAt(const std::vector<int>& coordinate) const;
  void ScrollTo(const std::vector<int>& coordinate) const;
  /// Fills some of the empty cells in and round the chapter's grid with things of the sea, drawn
  /// from the chapter and the cell so that a chapter always looks the same.
  void DecorateSea();
  void ClearSea();

  std::vector<Ref<Object>> seaProps_;
  /// The template name under which each tile of `mapItem_List` goes back to the pool.
  std::vector<std::string> poolNames_;
};

}  // namespace muster
