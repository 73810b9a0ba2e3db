/*
 * Turns a list of won rewards into popup rows and plays them in and out. Opening copies the
 * caller's list, clones one hidden row per entry and starts a routine that reveals the rows in
 * turn. Closing stops that routine, starts the flights from the rows and only then destroys them.
 * The open flag lets each open be answered by one close, and the list carries each clone from one
 * step to the next.
 */
#include "menu/survival/sweep_away_reward.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "progress/fly_ins.h"

namespace muster {

REGISTER_COMPONENT(SweepAwayReward);

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kShovels = 3;
constexpr int kChest = 4;
constexpr int kExploits = 5;
constexpr std::string_view kRowBody = "奖励1";
constexpr std::string_view kMissingRewards = "缺少奖励数据";

/// How a row of each kind shows: its picture, its place across the row and its size.
struct RowLook {
  std::string_view sprite;
  float x = 0;
  Vec2 size{0};
};

// A kind without a look gives nullopt, and UpdateRewardData then leaves the clone as the template
// made it; the row is still revealed.
std::optional<RowLook> LookOf(int type) {
  switch (type) {
    case kGold:
      return RowLook{"UI/公用/icon-gold", 0, {88, 85.8f}};
    case kDiamonds:
      return RowLook{"UI/公用/icon-dimond", 0, {88, 85.8f}};
    case kShovels:
      return RowLook{"UI/公用/icon-shovel", -2, {83.2f, 88}};
    case kChest:
      // The path is not read for a chest, because UpdateRewardData takes that picture by chest id.
      return RowLook{"", 4, {112, 90}};
    case kExploits:
      return RowLook{"UI/公用/货币勋章icon", 0, {80, 78}};
    default:
      return std::nullopt;
  }
}

}  // namespace

void SweepAwayReward::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("reward_parent", reward_parent)("reward_obj", reward_obj);
  field("firework_effect", firework_effect)("receive_button", receive_button);
  field("graymask", graymask)("reward_plane", reward_plane);
  field("title_text", title_text)("receive_text", receive_text);
  field("is_open_rewardpalne", is_open_rewardpalne);
}

void SweepAwayReward::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseRewardPlane", &SweepAwayReward::CloseRewardPlane);
}

void SweepAwayReward::Awake() {
  layerType = LayerType::Scale;
  popup = Popup::RewardPopUp;
  Layermask = graymask;
  thisLayer = reward_plane;
}

void SweepAwayReward::Start() {
  if (receive_button) ToolControler::AddTriggersListener(*receive_button, true, true);
  if (title_text) title_text->SetText(UiText("CONGRATULATIONS"));
  if (receive_text) receive_text->SetText(UiText("RECEIVEAWARD"));
}

void SweepAwayReward::OpenRewardPlane(const std::vector<SweepAwayRewardStruct>& rows) {
  // A call while the popup is open is dropped with its rows. Going on would overwrite reward_list
  // and lose the only references by which the shown clones get destroyed.
  if (is_open_rewardpalne) return;
  is_open_rewardpalne = true;
  PlaySound(EffectSoundType::按钮_小);
  // The rows must exist before the routine starts, since it walks reward_list and skips entries
  // without a clone. An empty list still opens the popup, with no rows.
  SetData(rows);
  OpenLayer();
  Run(&SweepAwayReward::RewardOpenAnimal);
}

void SweepAwayReward::SetData(const std::vector<SweepAwayRewardStruct>& rows) {
  reward_list = rows;
  if (reward_list.empty()) {
    LogError("{}", kMissingRewards);
    return;
  }
  for (SweepAwayRewardStruct& row : reward_list) {
    row._obj = CloneReward();
    // Without a template or a parent the entry keeps an empty _obj, which each later loop over the
    // list skips.
    if (!row._obj) continue;
    UpdateRewardData(row);
    row._obj->SetActive(true);
    // The row itself is active but its body stays hidden until RewardOpenAnimal reaches it.
    if (const Ref<Object> body = row._obj->Find(kRowBody)) body->SetActive(false);
  }
}

Ref<Object> SweepAwayReward::CloneReward() {
  if (!reward_obj || !reward_parent) return {};
  const Ref<Object> row = Instantiate(reward_obj, reward_parent);
  row->SetLocalPosition(Vec3(0));
  row->SetLocalScale(Vec3(1));
  row->SetLocalEulerAngles(Vec3(0));
  return row;
}

void SweepAwayReward::UpdateRewardData(SweepAwayRewardStruct& row) const {
  const std::optional<RowLook> look = LookOf(row._type);
  if (!look) return;
  const Ref<Object> icon = row._obj->Find("奖励1/奖励图片");
  const Ref<Object> amount = row._obj->Find("奖励1/数量");
  if (icon) {
    if (const Ref<Image> image = icon->GetComponent<Image>()) {
      if (row._type == kChest) {
        image->SetSprite(UIDatamManager::GetSpriteByChestID(row._chest_id));
      } else {
        image->LoadSprite(look->sprite);
      }
    }
    if (const Ref<RectTransform> box = icon->GetComponent<RectTransform>()) {
      // Only x comes from the look; y keeps the template's value, so a change of the template's
      // height still takes effect.
      box->SetAnchoredPosition({look->x, box->anchored_position().y});
      box->SetSize(look->size);
    }
  }
  if (amount)
    if (const Ref<Text> text = amount->GetComponent<Text>())
      text->SetText(ToolControler::UnitConversion(static_cast<float>(row._number)));
}

Routine SweepAwayReward::RewardOpenAnimal() {
  // With no row skipped, the first body shows after about 0.2 s, the second after 0.3 s and the
  // third after 0.4 s. A row without a clone costs no step.
  co_await Seconds(kRevealDelay);
  PlaySound(EffectSoundType::奖励小弹窗);
  if (firework_effect) firework_effect->SetActive(true);
  for (size_t i = 0; i < reward_list.size(); ++i) {
    const Ref<Object> row = reward_list[i]._obj;
    if (!row) continue;
    if (const Ref<Object> body = row->Find(kRowBody)) body->SetActive(true);
    if (const Ref<Animator> animator = row->GetComponent<Animator>())
      animator->Play("RewardItem", -1, 0.0f);
    co_await Seconds(kRevealStep);
  }
}

void SweepAwayReward::CloseRewardPlane() {
  if (!is_open_rewardpalne) return;
  is_open_rewardpalne = false;
  PlaySound(EffectSoundType::按钮_小);
  // The routine has to stop before the rows go, as closing early would otherwise leave it
  // revealing rows of a cleared list. The flights take the row objects as arguments, so they start
  // before DestroyRewardData.
  Stop(&SweepAwayReward::RewardOpenAnimal);
  RewardReceiveAnimal();
  DestroyRewardData();
  CloseLayer();
}

void SweepAwayReward::RewardReceiveAnimal() const {
  if (firework_effect) firework_effect->SetActive(false);
  if (reward_list.empty()) {
    LogError("{}", kMissingRewards);
    return;
  }
  const Ref<GetGoldDimondsControler> flights = GetGoldDimondsControler::Find();
  const Ref<GetChestBox> chests = GetChestBox::Find();
  for (const SweepAwayRewardStruct& row : reward_list) {
    if (!row._obj) continue;
    switch (row._type) {
      case kGold:
        if (flights) flights->GetGold(*row._obj, row._number);
        break;
      case kDiamonds:
        if (flights) flights->GetDimond(*row._obj, row._number);
        break;
      case kShovels:
        if (flights) flights->GetShovol(*row._obj);
        break;
      case kChest:
        if (chests) chests->StartAnim(*row._obj, row._chest_id);
        break;
      // Exploits and unknown kinds start no flight; their rows just disappear with the popup.
      default:
        break;
    }
  }
}

void SweepAwayReward::DestroyRewardData() {
  for (const SweepAwayRewardStruct& row : reward_list)
    if (row._obj) Destroy(row._obj);
  reward_list.clear();
}

}  // namespace muster
