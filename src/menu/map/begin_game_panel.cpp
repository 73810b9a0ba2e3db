/*
 * Fills the panel in one of three forms, for a fight, for digging or for a survival point, and
 * passes its taps on to the map. Each form switches off the buttons of the other two, writes the
 * title and ends in Reveal, which shows the panel only when the map allows it. Showing a button
 * and letting it take taps are separate: the forms do the first, ControlBeginButtonClick the
 * second. The scene references are checked before use, so a form still fills what is there when a
 * part is missing.
 */
#include "menu/map/begin_game_panel.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/tables/monster_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/map_control.h"
#include "menu/map/new_fight_button.h"

namespace muster {

REGISTER_COMPONENT(BeginGamePanel);

void BeginGamePanel::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("begingame_plane", begingame_plane)("stageText", stageText);
  field("begingame_button", begingame_button)("mining_button", mining_button);
  field("mining_ten_button", mining_ten_button)("survival_button", survival_button);
}

// The handlers keep no reference to the map but look it up at each tap, so a tap with no map in
// the scene does nothing.
void BeginGamePanel::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("BeginGame", [] {
    if (const Ref<MapControl> map = MapControl::Find()) map->BeginGame();
  });
  action("TenSmoke", [] {
    if (const Ref<MapControl> map = MapControl::Find()) map->TenSmoke();
  });
}

namespace {

// A count of shovels is green while there are enough of them, orange when short.
constexpr std::string_view kEnough = "#039132";
constexpr std::string_view kShort = "#C96809";
constexpr int kTenShovels = 10;
// The same word serves twice: here it names the sheet, and in kBossAwaits it is a key inside that
// sheet.
constexpr std::string_view kBossSheet = "BossDescription";
constexpr std::string_view kBossAwaits = "BossDescription";

// Finds the caption and the count by the names of the button's children, so renaming those in the
// scene leaves their texts unset.
void SetDigButton(const Ref<Object>& button, std::string_view caption, int cost, int64_t shovels) {
  if (!button) return;
  button->SetActive(true);
  if (const Ref<Object> label = button->Find("文本说明"))
    if (const Ref<Text> text = label->GetComponent<Text>()) text->SetText(UiText(caption));
  if (const Ref<Object> count = button->Find("数量"))
    if (const Ref<Text> text = count->GetComponent<Text>()) {
      // The cost comes first: ten shovels' work with 7 in hand reads "10/7" in orange, while
      // "10/10" is green because exactly enough is not short.
      text->SetText(std::to_string(cost) + "/" + std::to_string(shovels));
      text->SetColor(UIDatamManager::TurnColor(shovels < cost ? kShort : kEnough));
    }
}

}  // namespace

// A boss's key is the common word followed by its Key from the monster table, so a Key of 7 looks
// up "BossDescription7". If the sheet lacks that key, the bare word is used instead.
std::string BeginGamePanel::StageTitle(int road_index, int boss_id) {
  if (boss_id == 0) return UiText("BeginStage") + " " + std::to_string(road_index);
  const ReadTextConfig& texts = ReadTextConfig::Instance();
  const std::string name =
      fmt::format("BossDescription{}", ReadMonsterTable::Instance().GetDataByID(boss_id).Key);
  return texts.GetText(kBossSheet, texts.HasText(kBossSheet, name) ? name : kBossAwaits);
}

void BeginGamePanel::Reveal() {
  // Filled while another tab shows, as after a change of language or a gift of shovels, it waits
  // hidden until the map opens again.
  const Ref<MapControl> map = MapControl::Find();
  // No map at all counts as an open one. This method only shows; when the map is closed it leaves
  // the panel as it is.
  if (begingame_plane && (!map || map->is_Openmap)) begingame_plane->SetActive(true);
}

// Too few shovels change only the colour of the count: both dig buttons are shown whatever the
// number, and neither is disabled here.
void BeginGamePanel::ShowMining(const std::string& title, int64_t shovels) {
  if (stageText) stageText->SetText(title);
  if (begingame_button) begingame_button->SetActive(false);
  if (survival_button) survival_button->SetActive(false);
  SetDigButton(mining_button, "Mining1", 1, shovels);
  SetDigButton(mining_ten_button, "Mining10", kTenShovels, shovels);
  Reveal();
}

void BeginGamePanel::ShowSurvival(bool freePlayLeft) {
  for (const Ref<Object>& other : {begingame_button, mining_button, mining_ten_button})
    if (other) other->SetActive(false);
  if (stageText) stageText->SetText(UiText("SURVIVE"));
  if (survival_button) {
    survival_button->SetActive(true);
    if (const Ref<Object> caption = survival_button->Find("开始文本提示"))
      caption->Require<Text>().SetText(UiText("Fight"));
    if (const Ref<Object> count = survival_button->Find("次数提示")) {
      // Only the unused play is coloured, through markup inside the text; the used one keeps the
      // text's own colour.
      const std::string plays = freePlayLeft ? "[<color=#5ccb3b>1/1</color>]" : "[0/1]";
      count->Require<Text>().SetText(UiText("DailyFree") + plays + UiText("Time"));
    }
    // The advertisement mark is hidden whether or not the free play is left.
    if (const Ref<Object> ad = survival_button->Find("AD图标")) ad->SetActive(false);
  }
  Reveal();
}

void BeginGamePanel::Show(const std::string& title, int difficulty) {
  if (survival_button) survival_button->SetActive(false);
  if (begingame_button) begingame_button->SetActive(true);
  for (const Ref<Object>& dig : {mining_button, mining_ten_button})
    if (dig) dig->SetActive(false);
  if (stageText) stageText->SetText(title);
  if (const Ref<NewFightButton> rating = NewFightButton::Find())
    rating->ChangeMapSelect(difficulty);
  Reveal();
}

// Sets all four buttons at every call, so a caller must pass the wanted state of each, not just
// the one it means to change. The Show methods do not undo a lock made here, because they only
// switch objects on and off.
void BeginGamePanel::ControlBeginButtonClick(bool is_mining, bool is_begin, bool is_survival,
                                             bool is_ten_mining) {
  const std::pair<Ref<Object>, bool> buttons[] = {{mining_button, is_mining},
                                                  {mining_ten_button, is_ten_mining},
                                                  {begingame_button, is_begin},
                                                  {survival_button, is_survival}};
  for (const auto& [button, on] : buttons) {
    if (!button) continue;
    if (const Ref<Image> image = button->GetComponent<Image>()) image->SetCatchesTouches(on);
    if (const Ref<Button> control = button->GetComponent<Button>()) control->SetInteractable(on);
  }
}

// Hides the plane and keeps its contents, so a later Reveal brings back the form that was filled
// last.
void BeginGamePanel::Hide() {
  if (begingame_plane) begingame_plane->SetActive(false);
}

}  // namespace muster
