#pragma once

#include <array>

#include "core/tables/enums.h"
#include "engine/scene/component.h"

namespace muster {

/// One thing lying on a battle's ground: it hops out, spins, flies to the captain when the
/// captain comes near and pays into the battle's loot. Unfetched, it pays itself after a while;
/// meat spoils instead.
class DropItemData : public Component {
 public:
  static constexpr int kPathPoints = 30;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// A chest waits before it may be taken; meat is taken only from close by.
  void SetDataByType(DropType _type, int _number);
  /// The hop out: wide for what a kill scatters, on the spot otherwise.
  void OpenBeiserMove(bool is_curve);
  /// Sends it to another object, once.
  void SetTargetAndGet(Ref<Object> _target);
  void RewardDrop();
  /// The battle ended: pays silently, and stays where it lies.
  void GameOverDrop();
  void RestoreHPByOne();
  bool Is_Enter();
  void ShowBuffEffect();

  static std::array<Vec3, kPathPoints> GetBeizerList(Vec3 startPoint, Vec3 controlPoint,
                                                     Vec3 endPoint);
  static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

  DropType _drop_type = DropType::None;
  int _drop_number = 0;
  Ref<Object> _get_effect;
  Ref<Object> _get_obj;
  Ref<Object> _buff_effect;
  Ref<Object> _down_effect;
  Ref<Object> _target_obj;
  bool is_to_target = false;
  Vec3 _start_point{};
  float _move_pro = 0;
  bool is_move_over = false;
  bool is_bezier_over = false;
  float _time_cd = 20;
  bool _is_change_target = false;
  bool _is_receive = false;
  int _item_range = 20;
  bool _is_blink = false;
  bool _is_can_get = true;
  float _is_can_time = 1.5f;

 private:
  void Start() override;
  void Update() override;
  Routine MoveByBeizer(bool is_boss);
  Routine Starblink();
  void Lying(float delta);
  void Flying(float delta);
  /// Paid, and gone: coins and diamonds a little later, so that their sparkle shows.
  void Finish();
  int64_t PayIntoLoot() const;
};

}  // namespace muster
