#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace muster {

class Text;

/// The panel at the foot of the map screen: the chosen stage's title, the rated fight button
/// that takes the player into it, and on a cleared point the dig buttons. The map screen fills it.
class BeginGamePanel : public Singleton<BeginGamePanel> {
 public:
  void Fields(FieldList& field) override;
  /// "BeginGame": the fight button and the dig of one shovel; "TenSmoke": the dig of ten.
  void Actions(ActionList& action) override;

  /// The title of a point: "Stage" and the number on its sign; on a boss point (`boss_id` not 0)
  /// the boss's name, or the line that a boss waits where it has none.
  static std::string StageTitle(int road_index, int boss_id);

  void Show(const std::string& title, int difficulty);
  /// A cleared point: the dig buttons with what each costs beside the shovels there are.
  void ShowMining(const std::string& title, int64_t shovels);
  /// A survival point: its button, with the day's free play as [1/1] until it is used.
  void ShowSurvival(bool freePlayLeft);
  void Hide();
  /// Shows the panel when the map is open.
  void Reveal();
  /// Whether each button takes taps: its picture catches touches and the button answers.
  void ControlBeginButtonClick(bool is_mining, bool is_begin, bool is_survival, bool is_ten_mining);

  Ref<Object> begingame_plane;
  /// The fight button, and the dig and survival buttons of cleared and survival points.
  Ref<Object> begingame_button;
  Ref<Object> mining_button;
  Ref<Object> mining_ten_button;
  Ref<Object> survival_button;
  Ref<Text> stageText;
};

}  // namespace muster
