#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Text;

/// Fills the fixed labels of the battle HUD, the pause panel and the result screen in the
/// player's language, at the start and after every change of language.
class GameFirstText : public Singleton<GameFirstText> {
 public:
  void Fields(FieldList& field) override;

  void InitText();
  /// Kind 1 offers a better reward; any other the recovery of what a defeat lost.
  void UpdataRewardButtonTip(int kind);

  Ref<Text> kill_tip_text;
  Ref<Text> stages_tip_text;
  Ref<Text> bosscoming_text;
  Ref<Text> paused_tip_text;
  Ref<Text> mission_tip_text;
  Ref<Text> mainmenu_button_text;
  Ref<Text> continuegame_button_text;
  Ref<Text> gameover_button_text;
  Ref<Text> task_tip_text;
  Ref<Text> reward_tip_text;
  Ref<Text> receive_button_text;
  Ref<Text> betterreward_button_text;
  Ref<Text> betterreward_down_button_text;
  Ref<Text> betterreward_graybutton_text;
  Ref<Text> betterreward_down_graybutton_text;
  Ref<Text> replay_button_text;
  Ref<Text> exit_button_text;
  Ref<Text> noreward_tip_tect;
  Ref<Text> progress_tip_text;
  Ref<Text> SURVIVALSTAGES_tip_text;

 private:
  void Start() override { InitText(); }
};

}  // namespace muster
