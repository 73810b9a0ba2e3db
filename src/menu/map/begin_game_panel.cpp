#include "menu/map/begin_game_panel.h"

#include <algorithm>
#include <array>

#include "core/text/text_table.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/map_control.h"

namespace muster {

REGISTER_COMPONENT(BeginGamePanel);

namespace {

// The ratings of the profile, from easy to grandmaster.
constexpr std::array<std::string_view, 4> kDifficultyKeys = {
    "DifficultyEasy", "DifficultyNormal", "DifficultyHard", "DifficultyGrandmaster"};

}  // namespace

void BeginGamePanel::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("begingame_plane", begingame_plane)("stageText", stageText);
  field("difficultyText", difficultyText)("fightText", fightText);
}

void BeginGamePanel::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("BeginGame", [] {
    if (const Ref<MapControl> map = MapControl::Find()) map->BeginGame();
  });
}

void BeginGamePanel::Show(int stage_number, int difficulty) {
  if (stageText) stageText->SetText(UiText("BeginStage") + " " + std::to_string(stage_number));
  const auto rating = static_cast<size_t>(std::clamp(difficulty, 0, 3));
  if (difficultyText) difficultyText->SetText(UiText(kDifficultyKeys[rating]));
  if (fightText) fightText->SetText(UiText("BeginFight"));
  if (begingame_plane) begingame_plane->SetActive(true);
}

void BeginGamePanel::Hide() {
  if (begingame_plane) begingame_plane->SetActive(false);
}

}  // namespace muster
