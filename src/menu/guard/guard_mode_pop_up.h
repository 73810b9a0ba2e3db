#pragma once

#include <map>
#include <vector>

#include "core/tables/guard_tables.h"
#include "core/windows/window_base.h"

namespace muster {

class Image;
class Text;

/// The rank help of the guard lobby: every military rank, grouped by its tier, with each group's
/// weekly reward and each rank's layer and one-time rewards.
class GuardModePopUp : public Singleton<GuardModePopUp, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "ClosePlane", for the close button and the mask.
  void Actions(ActionList& action) override;

  void OpenPlane();
  void ClosePlane();
  /// Builds the list anew, one entry a tier.
  void SetData();
  /// Groups the rank table by tier, tiers rising, ranks in table order.
  void Updata();
  Ref<Object> CloneItem(bool is_complex);
  void DestroyAllStep();

  Ref<Object> anim_root;
  Ref<Image> _mask;
  Ref<Text> title_text;
  Ref<Object> clone_parent;
  Ref<Object> clone_obj_single;
  Ref<Object> clone_obj_repeated;
  Ref<Object> close_button;
  bool is_open = false;
  std::map<int, std::vector<MilitaryRankData>> tempAllList;
  std::vector<Ref<Object>> all_step_list;

 private:
  void Awake() override;
  void Start() override;
};

/// A tier of several ranks in the rank help.
class GuardModePopUpItem : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetData(const std::vector<MilitaryRankData>& rows);
  void UpMinStepItem(Object& row, const MilitaryRankData& data);
  void UpRewardItem(Object& cell, const ThreeIntValueClass& reward);
  Ref<Object> CloneMinStep();
  void DestroyList();

  Ref<Text> title_text;
  Ref<Text> weekly_reward_text;
  Ref<Object> weekly_reward_item;
  Ref<Object> min_step_item;
  std::vector<MilitaryRankData> _data;
  std::vector<Ref<Object>> min_step_list;
};

/// A tier of one rank in the rank help.
class GuardModePopUpItemSingle : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetData(const MilitaryRankData& row);
  void UpRewardItem(Object& cell, const ThreeIntValueClass& reward);

  Ref<Text> title_text;
  Ref<Text> weekly_reward_text;
  Ref<Text> min_step_text;
  Ref<Image> min_step_icon;
  Ref<Text> min_step_tip;
  Ref<Object> weekly_reward_item;
  Ref<Object> reward_root;
  MilitaryRankData _data;
};

/// "How a rank is earned", coloured as the help shows it.
std::string RankStepTip(const MilitaryRankData& row);
/// The rank's name, and its level after it when it has one.
std::string RankName(const MilitaryRankData& row, bool withLevel);

}  // namespace muster
