#pragma once

#include <vector>

#include "core/windows/window_base.h"

namespace muster {

class Image;
class Text;

/// One row of the quick-clear popup: a reward kind and its amount. For chests the amount is
/// their count and `_chest_id` the config id of the first of them, which gives the picture and
/// the chest that flies to the chest tab.
struct SweepAwayRewardStruct {
  int _type = 0;
  int _number = 0;
  int _chest_id = 0;
  Ref<Object> _obj;
};

/// The popup that shows what a survival chapter's quick clear won: a row per kind, revealed one
/// after another under a firework, each flying to its counter when the popup closes. The
/// survival store pays the rewards; this only shows them.
class SweepAwayReward : public Singleton<SweepAwayReward, UIBase> {
 public:
  static constexpr float kRevealDelay = 0.2f;
  static constexpr float kRevealStep = 0.1f;

  void Fields(FieldList& field) override;
  /// "CloseRewardPlane" for the receive button.
  void Actions(ActionList& action) override;

  void OpenRewardPlane(const std::vector<SweepAwayRewardStruct>& rows);
  void CloseRewardPlane();

  Ref<Object> reward_parent;
  Ref<Object> reward_obj;
  Ref<Object> firework_effect;
  Ref<Object> receive_button;
  Ref<Image> graymask;
  Ref<Object> reward_plane;
  /// The popup's title and the receive button's caption.
  Ref<Text> title_text;
  Ref<Text> receive_text;
  bool is_open_rewardpalne = false;
  std::vector<SweepAwayRewardStruct> reward_list;

 private:
  void Awake() override;
  void Start() override;
  void SetData(const std::vector<SweepAwayRewardStruct>& rows);
  Ref<Object> CloneReward();
  void UpdateRewardData(SweepAwayRewardStruct& row) const;
  void DestroyRewardData();
  void RewardReceiveAnimal() const;
  Routine RewardOpenAnimal();
};

}  // namespace muster
