/*
 * Feeds picked-up items one after another into a small stack of reused lines. DropTip queues an
 * item and restarts the fade, while the endless routine TurnDropData takes the queue apart and
 * lets Add place each line. The order of the parent's children is the order of age, newest first,
 * and both the sliding and the reuse of lines depend on it. GameOver stops the routines and resets
 * the flags so that the next DropTip starts the feed again.
 */
#include "battle/flow/hud/pickup_control.h"

#include "core/device/device_settings.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(PickupControl);

namespace {

// An empty path means there is no picture for the type; chests get theirs by id in UpdataDropObj.
std::string_view IconOf(DropType type) {
  switch (type) {
    case DropType::GOLD:
      return "UI/公用/icon-gold";
    case DropType::DIAMOND:
      return "UI/公用/icon-dimond";
    case DropType::SHOVEL:
      return "UI/公用/icon-shovel";
    case DropType::MILITARYEXPLOITS:
      return "UI/公用/货币勋章icon";
    case DropType::TACTICALGUIDE:
      return "UI/公用/icon_战术指南";
    default:
      return {};
  }
}

}  // namespace

void PickupControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("drop_obj_parent", drop_obj_parent)("DropList", DropList)("PosYList", PosYList);
  field("vector2", vector2);
}

void PickupControl::DropTip(DropType dropType, int64_t drop_number) {
  const Ref<GlobalConfig> config = GlobalConfig::Find();
  // With the display off the item is dropped, not kept for later.
  if (config && !config->GetbShowPickUp()) return;
  drop_list.push_back({dropType, drop_number});
  // Only the first item after a reset starts the feed; without the flag each item would start
  // another endless routine on the same queue.
  if (is_frist) {
    is_frist = false;
    InitTrunList();
  }
  if (is_turn) {
    // The old fade has to stop first, or two routines would set the alpha against each other.
    Stop(timer);
  } else {
    is_turn = true;
    SetAlpha(1);
  }
  timer = Run(&PickupControl::Timer);
}

void PickupControl::InitTrunList() {
  for (const Ref<Object>& line : DropList) {
    if (line) line->SetActive(false);
  }
  now_number = -1;
  Run(&PickupControl::TurnDropData);
}

void PickupControl::SetAlpha(float alpha) {
  for (const Ref<Object>& line : DropList) {
    if (!line) continue;
    if (const Ref<CanvasGroup> group = line->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
  }
}

Routine PickupControl::TurnDropData() {
  for (;;) {
    if (!drop_list.empty()) {
      SetAlpha(1);
      // Copied, because the erase below would leave a reference dangling.
      const DropStruct next = drop_list.front();
      drop_list.erase(drop_list.begin());
      Add(next);
      co_await Seconds(kLineSeconds);
    }
    // Also waits when the queue is empty; without it the loop would never give up control. A line
    // takes about 0.216 seconds in all, so its slide is over before the next one starts.
    co_await Seconds(kStepSeconds);
  }
}

void PickupControl::Add(const DropStruct& data) {
  if (!drop_obj_parent) return;
  Ref<Object> line;
  for (const Ref<Object>& candidate : DropList) {
    if (candidate && !candidate->active_self()) {
      line = candidate;
      break;
    }
  }
  if (line) {
    line->SetActive(true);
    line->SetLocalPosition(Vec3(vector2, 0));
    line->SetAsFirstSibling();
  }
  ++now_number;
  // The first four lines go straight to their places: now_number 0 takes entry 3 of PosYList,
  // which is -41, and now_number 3 takes entry 0, which is 44.
  if (now_number < kLines - 1) {
    if (!line) return;
    UpdataDropObj(data, *line);
    // The first lines fill the stack from the bottom up.
    TweenLocalY(line, static_cast<float>(PosYList[static_cast<size_t>(kLines - 2 - now_number)]),
                kLineSeconds);
    return;
  }
  // The fifth line enters on top and pushes the others down one place, so the last entry, -74,
  // comes into use.
  if (now_number == kLines - 1) {
    if (line) UpdataDropObj(data, *line);
    SlideAll();
    return;
  }
  // A full stack reuses its oldest line as the newest.
  now_number = kLines;
  // Each new line is made the first child, so the last child is the oldest.
  const Ref<Object> oldest = drop_obj_parent->child(drop_obj_parent->child_count() - 1);
  UpdataDropObj(data, *oldest);
  oldest->SetLocalPosition(Vec3(vector2, 0));
  oldest->SetAsFirstSibling();
  SlideAll();
}

// PosYList needs at least kLines entries, as it is read without a check.
void PickupControl::SlideAll() {
  const int count = std::min<int>(drop_obj_parent->child_count(), kLines);
  for (int i = 0; i < count; ++i) {
    TweenLocalY(drop_obj_parent->child(i), static_cast<float>(PosYList[static_cast<size_t>(i)]),
                kLineSeconds);
  }
}

void PickupControl::UpdataDropObj(const DropStruct& data, Object& obj) {
  Image& icon = obj.Require<Image>("图标");
  Text& amount = obj.Require<Text>("数量");
  // For a chest drop_number is an id, so the amount shown is 1.
  if (data.dropType == DropType::CHEST) {
    icon.SetSprite(UIDatamManager::GetSpriteByChestID(static_cast<int>(data.drop_number)));
    amount.SetText(ToolControler::UnitConversion(1));
    return;
  }
  const std::string_view path = IconOf(data.dropType);
  if (path.empty()) {
    icon.SetSprite({});
    return;
  }
  icon.LoadSprite(path);
  amount.SetText(ToolControler::UnitConversion(static_cast<float>(data.drop_number)));
}

// The alpha falls evenly from 1, to 0.5 after 2.5 seconds counted in steps. The last step
// overshoots 5 slightly, so the alpha is set to exactly 0 at the end.
Routine PickupControl::Timer() {
  for (float shown = 0;;) {
    shown += kStepSeconds;
    SetAlpha(1 - shown / kFadeSeconds);
    if (shown >= kFadeSeconds) break;
    co_await Seconds(kStepSeconds);
  }
  is_turn = false;
  SetAlpha(0);
}

void PickupControl::GameOver() {
  for (const Ref<Object>& line : DropList) {
    if (line) line->SetActive(false);
  }
  // Reset by hand, since the fade that would clear it is stopped below.
  is_turn = false;
  now_number = -1;
  is_frist = true;
  StopAllRoutines();
}

}  // namespace muster
