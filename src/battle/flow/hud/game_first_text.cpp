/*
 * Looks up fixed texts under the "UI" group of the text table and writes them into whichever
 * labels are set. InitText covers all the labels and may be run again, since it just overwrites
 * them. UpdataRewardButtonTip rewrites the four reward button labels among them, so it has to come
 * after InitText: a later InitText puts the better reward wording back.
 */
#include "battle/flow/hud/game_first_text.h"

#include <utility>

#include "core/text/text_table.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(GameFirstText);

namespace {

/// A label that the screen has; the HUD and the result screen each fill only their own.
void Fill(const Ref<Text>& label, std::string_view key) {
  if (label) label->SetText(ReadTextConfig::Instance().GetText("UI", key));
}

}  // namespace

void GameFirstText::Fields(FieldList& field) {
  field("kill_tip_text", kill_tip_text)("stages_tip_text", stages_tip_text);
  field("bosscoming_text", bosscoming_text)("paused_tip_text", paused_tip_text);
  field("mission_tip_text", mission_tip_text)("mainmenu_button_text", mainmenu_button_text);
  field("continuegame_button_text", continuegame_button_text);
  field("gameover_button_text", gameover_button_text)("task_tip_text", task_tip_text);
  field("reward_tip_text", reward_tip_text)("receive_button_text", receive_button_text);
  field("betterreward_button_text", betterreward_button_text);
  field("betterreward_down_button_text", betterreward_down_button_text);
  field("betterreward_graybutton_text", betterreward_graybutton_text);
  field("betterreward_down_graybutton_text", betterreward_down_graybutton_text);
  field("replay_button_text", replay_button_text)("exit_button_text", exit_button_text);
  field("noreward_tip_tect", noreward_tip_tect)("progress_tip_text", progress_tip_text);
  field("SURVIVALSTAGES_tip_text", SURVIVALSTAGES_tip_text);
}

void GameFirstText::InitText() {
  // Each row points at the member itself, so no Ref is copied and an unset label reaches Fill as
  // an empty one. A label without a row here keeps the text it came with. Rows may share a key, as
  // the mission and task tips do.
  const std::pair<const Ref<Text>*, std::string_view> labels[] = {
      {&kill_tip_text, "RemainZombies"},
      {&stages_tip_text, "SurvivalStages"},
      {&bosscoming_text, "BossComing"},
      {&paused_tip_text, "PAUSED"},
      {&mission_tip_text, "Missions"},
      {&mainmenu_button_text, "MainMenu"},
      {&continuegame_button_text, "ContinueGame"},
      {&gameover_button_text, "GameOver"},
      {&task_tip_text, "Missions"},
      {&reward_tip_text, "Reward"},
      {&receive_button_text, "Receive"},
      {&betterreward_button_text, "BetterReward"},
      {&betterreward_down_button_text, "BetterRewardTip"},
      {&betterreward_graybutton_text, "BetterReward"},
      {&betterreward_down_graybutton_text, "BetterRewardTip"},
      {&exit_button_text, "Exit"},
      {&replay_button_text, "Replay"},
      {&noreward_tip_tect, "None"},
      {&progress_tip_text, "PROGRESS"},
      {&SURVIVALSTAGES_tip_text, "SURVIVALSTAGES"},
  };
  for (const auto& [label, key] : labels) Fill(*label, key);
}

void GameFirstText::UpdataRewardButtonTip(int kind) {
  const bool better = kind == 1;
  const std::string_view title = better ? "BetterReward" : "RecoverLostItems";
  const std::string_view tip = better ? "BetterRewardTip" : "RecoverLostItemsTip";
  // The plain and the gray button get the same words, so that swapping one for the other does not
  // change what the player reads. Kind 0, for example, gives all four the recovery texts.
  Fill(betterreward_button_text, title);
  Fill(betterreward_graybutton_text, title);
  Fill(betterreward_down_button_text, tip);
  Fill(betterreward_down_graybutton_text, tip);
}

}  // namespace muster
