#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

/// One line of the pick-up feed that waits to be shown.
struct DropStruct {
  DropType dropType = DropType::None;
  /// The amount, or the chest's id.
  int64_t drop_number = 0;
};

/// The HUD's stack of what the squad has just picked up: up to five lines of an icon and an
/// amount, the newest sliding in on top, the whole stack fading within five seconds of the last.
class PickupControl : public Singleton<PickupControl> {
 public:
  static constexpr int kLines = 5;

  void Fields(FieldList& field) override;

  /// Queues a line, unless the pick-up display is switched off.
  void DropTip(DropType dropType, int64_t drop_number);
  /// Empties the stack for the next battle; lines still queued wait for it.
  void GameOver();

  Ref<Object> drop_obj_parent;
  std::vector<Ref<Object>> DropList;
  std::vector<DropStruct> drop_list;
  /// The lines' heights from the top, newest first.
  std::vector<int> PosYList{44, 16, -13, -41, -74};
  Vec2 vector2{0, 74};
  int now_number = -1;
  bool is_turn = false;
  bool is_frist = true;

 private:
  static constexpr float kStepSeconds = 0.016f;
  static constexpr float kLineSeconds = 0.2f;
  static constexpr float kFadeSeconds = 5;

  void InitTrunList();
  Routine Timer();
  Routine TurnDropData();
  void Add(const DropStruct& data);
  static void UpdataDropObj(const DropStruct& data, Object& obj);
  void SetAlpha(float alpha);
  void SlideAll();

  TaskHandle timer;
};

}  // namespace muster
