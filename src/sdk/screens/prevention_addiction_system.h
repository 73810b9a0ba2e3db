#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Object;
class Text;

/// The minors' notice layer: how long a minor has played, the night and day limits, and the
/// spending limits. Two kinds end the game when acknowledged.
class PreventionAddictionSystem : public Singleton<PreventionAddictionSystem> {
 public:
  /// Half an hour played today; the day's play used up; night; no purchases; one purchase too
  /// large; the month's purchases used up.
  enum Kind { kPlayedToday = 0, kPlayUsedUp, kNight, kNoPurchase, kPurchaseTooLarge, kMonthUsedUp };

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Ignored while a notice is open. `lastTime` is the hours played today, for the first kind.
  void ShowPreventionAddictionLayer(int type, float lastTime);
  void OnclickBtn();
  bool is_open() const;

  int layerType = -1;

 private:
  void Awake() override;

  Ref<Object> PreventionAddictionLayer;
  Ref<Text> title;
  Ref<Text> tipText;
  Ref<Text> tipBtText;
};

}  // namespace muster
