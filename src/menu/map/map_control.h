#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace muster {

class ScrollView;
class RectTransform;

/// The map screen: a scroll view whose content the 3D map follows, the turning of a press on the
/// map into a tap on a tile (unless it began on the interface or dragged), the begin-game panel
/// and the locks that the guide puts on the map.
class MapControl : public Singleton<MapControl> {
 public:
  /// A press that moves further than this, in pixels, is a drag.
  static constexpr float kTapSlop = 5;
  /// How far the 3D map moves for a unit of the scroll content.
  static constexpr float kFollowShare = 0.23f;
  /// The content's height for a map of up to four rows.
  static constexpr float kShortMapHeight = 1340;
  /// Where the content rests when the screen starts.
  static constexpr float kStartOffset = -640;

  void Fields(FieldList& field) override;
  /// "Move" for the scroll view, "InitState", "BeginGame".
  void Actions(ActionList& action) override;

  void OpenMapPlane();
  void CloseMapPlane();
  void HideMap();
  void DisPlayMap();
  /// What MapPlaneClickControl does with taps on the map.
  static constexpr int kLocked = 1;
  /// Only the tile of stage `id` takes taps.
  static constexpr int kOnlyOneStage = 2;
  static constexpr int kUnlocked = 3;
  /// Locks the map, lets only one tile take taps, or unlocks it.
  void MapPlaneClickControl(int _type, int id);
  /// Sizes the scroll content for a map of that many rows, then moves the map after it.
  void AdaptationSlider(float map_alllength);
  static float ContentHeight(float rows);
  /// The 3D map follows the scroll content.
  void Move();
  /// Scrolls so that map row `_value` is in view; `is_init` jumps almost at once.
  void ToMove(float _value, bool is_init);
  static float ScrollTarget(float row);
  /// After a tile tap filled the chosen point: opens the begin-game panel on it.
  void UpdateBeginGamePlane();
  /// While a point is chosen, the begin panel comes back or makes way for a lobby over the menu.
  void OpenBeginPlane();
  void CloseBeginPlane();
  /// Fills the panel from the chosen point; the profile's stage becomes the chosen one.
  void UpdateBeginGameData();
  /// The fight button: the chosen stage's battle, behind the loading cover; on a cleared point the
  /// dig of one shovel.
  void BeginGame();
  /// The dig of ten shovels.
  void TenSmoke();
  /// Whether each button of the begin-game panel takes taps.
  void ControlBeginButtonClick(bool is_mining, bool is_begin, bool is_survival, bool is_ten_mining);
  /// The fight button of the begin-game panel, which the guide points at.
  Ref<Object> FightButton() const;
  /// The blocker over the whole screen while an animation must not be interrupted.
  void OpenNoTouch();
  void CloseNoTouch();
  void InitState() { is_move = false; }
  /// Whether a touch at that point of the screen would reach the interface, rather than the map's
  /// own scroll surface.
  static bool IsPointerOverUIObject(Vec2 point);
  /// Tints the map's backdrop by the campaign's mode: a picture takes the colour as it is, the
  /// sea's mesh takes it as its light's colour.
  void TintBackdrop(const Color& color) const;

  Ref<Object> map_slider;
  Ref<Object> map_Content;
  Ref<Object> NoTouch;
  Ref<Object> ui_map_bg;
  float Screen_W = 720;
  bool is_Openmap = false;
  bool is_click_mappalne = true;
  bool is_move = false;
  float targe = 0;
  Ref<Object> click;
  Vec2 down{0};

 private:
  void PlayBeginPlane(std::string_view state);
  void Awake() override;
  void Start() override;
  void OfferDailyPopups();
  void Update() override;
  void UpdateTiles();
  Ref<ScrollView> Scroll() const;
  Ref<RectTransform> Content() const;
  Routine Scrolling(float smoothing);
  /// A survival point: the first press opens its window, the window's fight press launches.
  void BeginSurvival();
  void LaunchSurvival();
  /// Takes the shovels of a dig, or opens the shop when there are too few.
  bool PayShovels(int shovels);

  float velocity_ = 0;
  std::string launchScene_;
};

}  // namespace muster
