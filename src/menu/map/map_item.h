#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "menu/map/map_generation.h"

namespace muster {

/// One tile of the chapter map: a stage, boss or survival point. It carries its stage's data,
/// builds its two props from its look, and on a tap becomes the chosen point.
class MapItem : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetData(const StageStruct& record, const MapPreferStruct& lookSet, const StageMode& look);
  /// A tap on the tile: it becomes the chosen point.
  void Click();
  /// Copies the tile into the chosen point.
  void ClickData();
  /// The index when it is below the count; otherwise a logged fault and any index in range.
  static int ArrayCrossover(int index, int count);

  int chpter_ID = 0;
  int map_ID = 0;
  std::vector<int> map_Coordinate{0, 0};
  int map_BossPoint = 0;
  int map_BossID = 0;
  int _type = 0;
  int _road_index = 0;
  PlayScene _index{};
  PlayType scence_pattern{};
  std::vector<int> _line_id;
  bool is_Unlock = false;
  bool is_clearance = false;
  bool is_supermap = false;
  bool is_click_mappalne = true;
  Ref<Object> temp_MapProp_UP;
  Ref<Object> temp_MapProp_Down;

 private:
  Ref<Object> MakeProp(const std::vector<Ref<Object>>& list, int index);
  bool MapUnlock() const;
  bool MapComplete() const;
};

}  // namespace muster
