#pragma once

#include "engine/scene/singleton.h"

namespace muster {

/// The map screen: it turns a press on the 3D map into a tap on a tile, unless the press began on
/// the interface or moved into a drag, and it locks the map while the guide speaks.
class MapControl : public Singleton<MapControl> {
 public:
  /// A press that moves further than this, in pixels, is a drag.
  static constexpr float kTapSlop = 5;

  void Fields(FieldList& field) override;

  void OpenMapPlane();
  void CloseMapPlane();
  /// 1 locks the map, 2 lets only the tile of stage `id` take taps, 3 unlocks it.
  void MapPlaneClickControl(int _type, int id);
  /// After a tile tap filled the chosen point: opens the begin-game panel on it.
  void UpdateBeginGamePlane();
  /// Fills the panel from the chosen point; the profile's stage becomes the chosen one.
  void UpdateBeginGameData();
  /// The fight button: the chosen stage's battle, behind the loading cover.
  void BeginGame();
  /// Whether a touch at that point of the screen would reach the interface.
  static bool IsPointerOverUIObject(Vec2 point);

  bool is_Openmap = false;
  bool is_click_mappalne = true;
  bool is_move = false;
  Ref<Object> click;
  Vec2 down{0};

 private:
  void Update() override;
  void UpdateTiles();
};

}  // namespace muster
