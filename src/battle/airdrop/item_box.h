#pragma once

#include <vector>

#include "battle/airdrop/air_drop_control.h"
#include "core/tables/loot_tables.h"
#include "engine/scene/component.h"

namespace muster {

class Animator;

/// One airdrop box: it falls with its parachute, counts down while the captain stands near it,
/// opens, and flies its content to the captain or sets its battle item down on the spot.
class ItemBox : public Component {
 public:
  static constexpr float kWaitSeconds = 1.5f;
  static constexpr float kDropHeight = 20;
  static constexpr float kSettleSeconds = 1;
  static constexpr float kSpinDegrees = 5;
  static constexpr float kFlightPace = 2;
  static constexpr float kHideBoxSeconds = 1.5f;
  static constexpr float kShowItemSeconds = 1.2f;
  static constexpr float kCreateItemSeconds = 0.3f;
  static constexpr float kMoveItemSeconds = 1;

  void Fields(FieldList& field) override;

  /// Takes the row (the guard mode's strengthened copy there) and shows its content model.
  void SetData(int id);
  /// The guard mode drops no box body, parachute or lid.
  void HideBoxLook();
  /// The content kind shown for a row: a chest by its chest row.
  static AirDropObjType ObjTypeOf(const AirdropStruct& row);

  AirdropType _type = AirdropType::Gold;
  float _wait_time = kWaitSeconds;
  float _box_range = 5;
  Ref<Animator> _jump_obj;
  Vec3 _start_point{0};
  Vec3 _end_point{0};
  float _point_pro = 0;
  bool _is_jump_over = false;
  Ref<Object> _pro_obj;
  Ref<Object> _pro_mater;
  bool _is_open_item = false;
  Ref<Object> _range_obj;
  Ref<Object> _item_obj;
  Ref<Object> _open_effect;
  Ref<Object> _hide_box;
  Ref<Object> _hide_san;
  Ref<Object> _hide_gai;
  Vec3 _item_start_point{0};
  bool _is_move_state = false;
  float _move_pro = 0;
  std::vector<AirDropObj> _obj_list;
  AirdropStruct _airdrop_data;
  bool _is_reward = false;
  Ref<Object> _create_obj;
  bool _is_create_obj = false;

 private:
  void Start() override;
  void Update() override;

  void Fall();
  void CountDown(bool captainNear);
  void ShowFill();
  void HideJumpObj() { _is_jump_over = true; }
  void OpenBox();
  void OpenBoxNew();
  void HideBox();
  void ShowItem();
  void CreateObjMode();
  void MoveItem();
  void GetReward();
  void RemoveBox();
  Ref<Object> ModelOf(AirDropObjType type) const;
};

}  // namespace muster
