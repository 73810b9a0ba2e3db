#pragma once

#include <optional>
#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"

namespace muster {

/// The launcher of a battle's airdrops. In chapter, survival and cavern battles a flare rises
/// above the captain, the HUD's plane crosses the screen and the box falls where the captain
/// then stands; the guard mode's buttons drop a box at once. It lives in the battle scene, so
/// leaving the battle cancels a launch on its way.
class ItemBoxManager : public Singleton<ItemBoxManager> {
 public:
  static constexpr float kFlareLift = 2;
  static constexpr float kFlareRise = 10;
  static constexpr float kFlareSeconds = 3;
  static constexpr float kPlaneSeconds = 4;
  static constexpr float kSamePlace = 0.00001f;
  /// The stage that introduces airdrops, and the row it always drops.
  static constexpr int kIntroStage = 1106;
  static constexpr int kIntroRow = 4001;

  void Fields(FieldList& field) override;

  /// Fires the flare for a weighted random row of that scene kind.
  void LaunchBullet(AirdropScenes scene);
  /// Fires the flare for the first row of that content type.
  void LaunchBulletInDefenseMode(AirdropType type);
  /// Drops a box of the first row of that content type at the captain at once.
  void LaunchBulletInDefenseModeImme(AirdropType type);
  /// Drops the pending box where the captain stands now; nothing without a captain.
  void StartDown();
  /// Creates a box at the point; true, and nothing made, when a listed box already stands there.
  bool AddBoxByList(int id, Vec3 point);
  void RemoveBoxByList(Ref<Object> box);
  void ClearBoxList();
  bool GetLaunchState() const { return _is_launch; }

  Ref<Object> _create_obj;
  std::vector<Ref<Object>> _item_box_list;
  Ref<Object> _open_item_gun;
  Ref<Object> _launch_obj;
  Vec3 _start_point{0};
  float _launch_time = 0;
  bool _is_launch = false;
  int _airDrop_id = 1001;

 private:
  void Update() override;
  void FireFlare();
  void FlareRisen();
};

/// Drops the battle's airdrop of that play type when the player is far enough for airdrops: the
/// profile counts it, and the battle's launcher fires the flare.
void StartAirDrop(PlayType type);

/// The squad's captain's place, if there is a captain.
std::optional<Vec3> CaptainPosition();

}  // namespace muster
