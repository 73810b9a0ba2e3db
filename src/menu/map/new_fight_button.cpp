/*
 * Shows a stage's level, 0 to 3, on two copies of one button and moves a copy to another level at
 * once or by animation. Both copies share the same methods: MapCopy and WindowCopy gather pointers
 * to the fields of one copy, and the public calls pass that bundle to SetAtOnce or Change. Change
 * stops the copy's running routine and starts ChangeButtonAnim, which waits, records the new level
 * and bonus, then moves the strip, the count and the marks. The recorded level and bonus are where
 * the next change starts from.
 */
#include "menu/map/new_fight_button.h"

#include <array>
#include <cstdlib>

#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(NewFightButton);

namespace {

// This table and the next two are indexed by level, so their orders must match: level 2 is
// "FightHard", 30 percent and a strip height of -4.
constexpr std::array<std::string_view, NewFightButton::kLevels> kLabelKeys{
    "FightEasy", "FightNormal", "FightHard", "FightGandmaster"};
constexpr std::array<int, NewFightButton::kLevels> kBonus{0, 10, 30, 50};
constexpr std::array<float, NewFightButton::kLevels> kStripY{61, 29, -4, -36};
constexpr std::string_view kBonusColour = "90FF08";
constexpr float kStripStepSeconds = 0.2f;
constexpr float kMarkSeconds = 0.2f;
// The pair of marks of levels 1 to 3: images 4 and 5, 2 and 3, 0 and 1. Each has its height, its
// closed place and its open place, left and right.
struct MarkPair {
  int left;
  float y;
  float openLeft;
  float openRight;
};
// Entry 0 belongs to level 1. The right image follows the left one in the list, so the left index
// alone is stored.
constexpr std::array<MarkPair, 3> kPairs{
    {{4, -19, -149, 167}, {2, -20.68f, -166, 184}, {0, -20, -181, 199}}};
constexpr float kClosedLeft = -120;
constexpr float kClosedRight = 140;

bool IsLevel(int difficult) { return difficult >= 0 && difficult < NewFightButton::kLevels; }

}  // namespace

void NewFightButton::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("thisObj", thisObj)("difficultTextMoveObj", difficultTextMoveObj);
  field("difficultTextList", difficultTextList)("fightText", fightText);
  field("rewardbousText", rewardbousText)("difficultImage", difficultImage);
  field("difficultTextMoveObj1", difficultTextMoveObj1)("difficultTextList1", difficultTextList1);
  field("fightText1", fightText1)("rewardbousText1", rewardbousText1);
  field("difficultImage1", difficultImage1);
}

NewFightButton::Copy NewFightButton::MapCopy() {
  return {&difficultTextMoveObj, &difficultTextList, &fightText,
          &rewardbousText,       &difficultImage,    &lastDifficult,
          &lastAddNumber,        &buttonChangeIE,    &waiting_};
}

NewFightButton::Copy NewFightButton::WindowCopy() {
  return {&difficultTextMoveObj1, &difficultTextList1, &fightText1,
          &rewardbousText1,       &difficultImage1,    &lastDifficult1,
          &lastAddNumner1,        &buttonChangeIE1,    &waiting1_};
}

void NewFightButton::Start() {
  GetText();
  SetButton(0);
}

std::string NewFightButton::BonusLineOfNumber(int number) {
  return UiText("Reward") +
         ToolControler::TextColor(kBonusColour, "+" + std::to_string(number) + "%");
}

std::string NewFightButton::BonusLine(int difficult) {
  // A level outside 0 to 3 gives the reward word with an empty coloured part instead of reading
  // past kBonus.
  if (!IsLevel(difficult)) return UiText("Reward") + ToolControler::TextColor(kBonusColour, "");
  return BonusLineOfNumber(kBonus[difficult]);
}

void NewFightButton::GetText() {
  for (Ref<Text>* fight : {&fightText, &fightText1})
    if (*fight) (*fight)->SetText(UiText("Fight"));
  for (std::vector<Ref<Text>>* labels : {&difficultTextList, &difficultTextList1})
    for (size_t i = 0; i < labels->size() && i < kLabelKeys.size(); ++i)
      if ((*labels)[i]) (*labels)[i]->SetText(UiText(kLabelKeys[i]));
  if (rewardbousText) rewardbousText->SetText(BonusLine(lastDifficult));
}

void NewFightButton::SetButton(int difficult) { SetAtOnce(MapCopy(), difficult); }

void NewFightButton::SetButtonInChoose(int difficult) { SetAtOnce(WindowCopy(), difficult); }

void NewFightButton::SetAtOnce(Copy copy, int difficult) {
  // An unknown level changes the bonus line and nothing else: the recorded level, the strip and
  // the marks stay as they were.
  if (!IsLevel(difficult)) {
    if (*copy.bonus) (*copy.bonus)->SetText(BonusLine(difficult));
    return;
  }
  *copy.level = difficult;
  if (*copy.strip) (*copy.strip)->SetLocalPosition({0, kStripY[difficult], 0});
  PlaceMarks(copy, difficult);
  *copy.shownBonus = kBonus[difficult];
  if (*copy.bonus) (*copy.bonus)->SetText(BonusLine(difficult));
}

// Opens the pairs up to the level and closes those above it. Level 2 puts images 4 and 5 at -149
// and 167, images 2 and 3 at -166 and 184, and images 0 and 1 at the closed -120 and 140.
void NewFightButton::PlaceMarks(const Copy& copy, int difficult) {
  for (int level = 1; level <= static_cast<int>(kPairs.size()); ++level) {
    const MarkPair& pair = kPairs[level - 1];
    const bool open = level <= difficult;
    const int right = pair.left + 1;
    // A list too short for this pair skips it, yet later pairs have lower indexes and may still
    // fit: with four images, the pairs of levels 2 and 3 are placed.
    if (static_cast<int>(copy.marks->size()) <= right) continue;
    if (const Ref<Image>& left = (*copy.marks)[pair.left])
      left->object().SetLocalPosition({open ? pair.openLeft : kClosedLeft, pair.y, 0});
    if (const Ref<Image>& image = (*copy.marks)[right])
      image->object().SetLocalPosition({open ? pair.openRight : kClosedRight, pair.y, 0});
  }
}

void NewFightButton::ButtonDifficultAnim(const Copy& copy, int difficult, bool showorHide) {
  if (difficult < 1 || difficult > static_cast<int>(kPairs.size())) return;
  const MarkPair& pair = kPairs[difficult - 1];
  const int right = pair.left + 1;
  if (static_cast<int>(copy.marks->size()) <= right) return;
  if (const Ref<Image>& left = (*copy.marks)[pair.left])
    TweenLocalX(left, showorHide ? pair.openLeft : kClosedLeft, kMarkSeconds);
  if (const Ref<Image>& image = (*copy.marks)[right])
    TweenLocalX(image, showorHide ? pair.openRight : kClosedRight, kMarkSeconds);
}

void NewFightButton::ChangeMapSelect(int difficult) { Change(MapCopy(), difficult); }

void NewFightButton::ChangeInSelect(int difficult) { Change(WindowCopy(), difficult); }

void NewFightButton::Change(Copy copy, int difficult) {
  // A change still in its first wait has recorded nothing: it goes before the comparison, so
  // that a quick A, B, A ends on A rather than on B.
  if (*copy.waiting) {
    Stop(*copy.change);
    *copy.waiting = false;
  }
  if (difficult == *copy.level) return;
  // A change past its wait has already recorded its target, so stopping it ends its remaining mark
  // steps and the new one counts from that target.
  Stop(*copy.change);
  *copy.change = Run(&NewFightButton::ChangeButtonAnim, copy, difficult);
}

// The bundle comes by value because the routine outlives the call that made it; a reference would
// dangle after the first wait.
Routine NewFightButton::ChangeButtonAnim(Copy copy, int difficult) {
  *copy.waiting = true;
  co_await Seconds(kChangeDelay);
  *copy.waiting = false;
  if (!IsLevel(difficult)) co_return;
  // The old level and bonus are read before they are overwritten, since the steps and the count
  // start from them.
  const int from = *copy.level;
  const int startBonus = *copy.shownBonus;
  *copy.level = difficult;
  // From 1 to 3 makes two steps: the strip takes 0.4 seconds, and pair 2 opens, then pair 3. Back
  // from 3 to 1, pair 3 closes first, then pair 2.
  const int steps = std::abs(difficult - from);
  if (*copy.strip)
    TweenLocalY(*copy.strip, kStripY[difficult], static_cast<float>(steps) * kStripStepSeconds);
  *copy.shownBonus = kBonus[difficult];
  if (const Ref<Text> bonus = *copy.bonus)
    TweenInt(bonus, startBonus, kBonus[difficult], kCountSeconds,
             [bonus](int number) { bonus->SetText(BonusLineOfNumber(number)); });
  for (int step = 0; step < steps; ++step) {
    if (difficult > from)
      ButtonDifficultAnim(copy, from + 1 + step, true);
    else
      ButtonDifficultAnim(copy, from - step, false);
    co_await Seconds(kMarkSeconds);
  }
}

void NewFightButton::SetMapButton(bool showAndHide) {
  if (thisObj) thisObj->SetActive(showAndHide);
}

}  // namespace muster
