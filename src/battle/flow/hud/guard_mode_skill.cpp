/*
 * Runs the bar of airdrop buttons in a guard battle. The bar's SetData gives its buttons
 * consecutive airdrop ids, and each button reads its uses left from DefenseStaticHelper. A press
 * starts the airdrop and goes back through the bar, which puts the buttons in view into cooldown
 * together. From there each button counts down by itself in FixedUpdate until it is ready again.
 * UpSkillUI draws both states, so a new count or state reaches the screen through it.
 */
#include "battle/flow/hud/guard_mode_skill.h"

#include "core/sound/sound_manager.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "modes/guard/defense_static_helper.h"

namespace muster {

REGISTER_COMPONENT(GuardModeSkillControl);
REGISTER_COMPONENT(GuardModeSkillItem);

namespace {

constexpr Color kReadyFrame = Color::Bytes(255, 214, 25);
constexpr Color kGreyFrame = Color::Bytes(83, 83, 84);
// The cooldown falls in steps of this many seconds rather than every tick.
constexpr float kCooldownStep = 0.5f;
constexpr float kFillSeconds = 0.2f;
constexpr float kPressedScale = 1.1f;
constexpr float kRestScale = 1;
constexpr int kAttackCode = 1;
constexpr int kRangeCode = 5;
constexpr int kTimeCode = 6;

// An effect that is still active from the last time would not react to SetActive(true) alone, so
// it is switched off first.
void Restart(const Ref<Object>& effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

void GuardModeSkillControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("skill_clone_parent", skill_clone_parent)("skill_clone_obj", skill_clone_obj);
  field("skill_list", skill_list);
}

// Hides every button first, so that entries beyond kSkillCount stay out of view. A shorter list is
// allowed and gives fewer buttons.
void GuardModeSkillControl::SetData() {
  DestroySkillList();
  for (int i = 0; i < kSkillCount && i < static_cast<int>(skill_list.size()); ++i) {
    const Ref<GuardModeSkillItem>& item = skill_list[static_cast<size_t>(i)];
    if (!item) continue;
    item->object().SetActive(true);
    // The id comes from the position in the list: entry 0 is Battery, entry 2 is Battery + 2. An
    // empty entry still uses up its id, so the buttons after it keep theirs. This needs the
    // airdrop kinds to stay consecutive in the enum.
    item->SetData(static_cast<AirdropType>(static_cast<int>(AirdropType::Battery) + i),
                  kSkillCooldown);
  }
}

// Only hides the buttons; they stay in skill_list for the next SetData. The other methods of the
// bar test active_self, so a hidden button gets no updates, cooldowns or effects.
void GuardModeSkillControl::DestroySkillList() {
  for (const Ref<GuardModeSkillItem>& item : skill_list) {
    if (item) item->object().SetActive(false);
  }
}

void GuardModeSkillControl::UpdateTimesAirDrop(AirdropType type, int /*times*/) {
  for (const Ref<GuardModeSkillItem>& item : skill_list) {
    if (item && item->object().active_self() && item->ID == type) item->UpUseTimes();
  }
}

// Buttons without uses cool down too, as only visibility is tested here.
void GuardModeSkillControl::SkillIntoCD() {
  for (const Ref<GuardModeSkillItem>& item : skill_list) {
    if (item && item->object().active_self()) item->IntoCD();
  }
}

void GuardModeSkillControl::PlayUpLevelEffect(AirdropType type, int code) {
  for (const Ref<GuardModeSkillItem>& item : skill_list) {
    if (item && item->object().active_self() && item->ID == type) item->PlayUpLevelEffect(code);
  }
}

// The copy is not added to skill_list, so the bar does not drive it. Without a template the result
// is empty, which the caller has to test.
Ref<Object> GuardModeSkillControl::CloneItem() {
  if (!skill_clone_obj) return {};
  const Ref<Object> item = Instantiate(skill_clone_obj, skill_clone_parent);
  item->SetLocalPosition(Vec3(0));
  item->SetLocalScale(1);
  item->SetLocalRotation(kNoRotation);
  return item;
}

// --- One button ---------------------------------------------------------------------------------

void GuardModeSkillItem::Fields(FieldList& field) {
  Component::Fields(field);
  field("anim_root", anim_root)("skill_button", skill_button)("skill_mask_ash", skill_mask_ash);
  field("skill_mask_bright", skill_mask_bright)("skill_icon_ash", skill_icon_ash);
  field("skill_icon_bright", skill_icon_bright)("outframe_icon", outframe_icon);
  field("progress_icon", progress_icon)("Effect", Effect)("UPLevel_Effect_Att", UPLevel_Effect_Att);
  field("UPLevel_Effect_AttRange", UPLevel_Effect_AttRange);
  field("UPLevel_Effect_Timer", UPLevel_Effect_Timer)("times_text", times_text);
  // temp_skill_CD and _temp_timer are not listed: they belong to a running cooldown, and IntoCD
  // sets both at its start.
  field("ID", ID)("skill_CD", skill_CD)("skill_state", skill_state)("use_times", use_times);
}

void GuardModeSkillItem::Actions(ActionList& action) {
  Component::Actions(action);
  action("OnClick", &GuardModeSkillItem::OnClick);
}

// Also resets a used button: it starts ready, with no cooldown left, whatever state the last
// battle left it in.
void GuardModeSkillItem::SetData(AirdropType m_id, int m_cd) {
  ID = m_id;
  temp_skill_CD = 0;
  skill_state = kReady;
  skill_CD = static_cast<float>(m_cd);
  if (skill_button) {
    ToolControler::AddButtonScaleAndLiget(skill_button, ButtonDown::Scale, kPressedScale,
                                          kRestScale);
  }
  // Needs ID and skill_state from above, since it looks up the count by the one and draws by the
  // other.
  UpUseTimes();
  const std::string icon = fmt::format("UI/AirDrop/{}", static_cast<int>(ID));
  if (skill_icon_ash) skill_icon_ash->LoadSprite(icon);
  if (skill_icon_bright) skill_icon_bright->LoadSprite(icon);
  SetShown(UPLevel_Effect_Att, false);
  SetShown(UPLevel_Effect_AttRange, false);
  SetShown(UPLevel_Effect_Timer, false);
}

// Redraws with the current state, so a count that changes during a cooldown does not make the
// button usable early.
void GuardModeSkillItem::UpUseTimes() {
  use_times = DefenseStaticHelper::Instance().timesAirDrop(ID);
  UpSkillUI(skill_state);
}

// Any state but kReady and kCooling leaves the button as it was.
void GuardModeSkillItem::UpSkillUI(int state) {
  if (state != kReady && state != kCooling) return;
  const bool usable = state == kReady && use_times >= 1;
  if (times_text) {
    // A ready button with no uses shows no number, while a cooling one shows its count even at 0.
    times_text->SetText(state == kReady && use_times < 1 ? "" : fmt::format("{}", use_times));
  }
  if (progress_icon) progress_icon->object().SetActive(state == kCooling);
  SetShown(skill_mask_bright, usable);
  SetShown(skill_mask_ash, !usable);
  if (outframe_icon) outframe_icon->SetColor(usable ? kReadyFrame : kGreyFrame);
  SetShown(Effect, usable);
  UpSkillButtonClickState(usable);
}

// Without a Button on this object nothing is switched, but OnClick still refuses a press by its
// own test.
void GuardModeSkillItem::UpSkillButtonClickState(bool clickable) {
  if (const Ref<Button> own = GetComponent<Button>()) own->SetInteractable(clickable);
}

void GuardModeSkillItem::OnClick() {
  PlaySound(EffectSoundType::按钮_大);
  // skill_state turns to kCooling at once in IntoCD, while the look changes only in the middle of
  // the turn, so this test stops a second press in between.
  if (use_times <= 0 || skill_state == kCooling) return;
  DefenseStaticHelper::Instance().BeginAirDrop(ID);
  if (const Ref<GuardModeSkillControl> bar = GuardModeSkillControl::Find()) bar->SkillIntoCD();
}

// The zero timer makes the first tick take a step right away. The state is set before the
// animation starts, so counting does not wait for it.
void GuardModeSkillItem::IntoCD() {
  skill_state = kCooling;
  _temp_timer = 0;
  temp_skill_CD = skill_CD;
  Run(&GuardModeSkillItem::TurnAnimtion, kCooling);
}

void GuardModeSkillItem::FixedUpdate() {
  if (skill_state == kCooling) CDTimer();
}

// With a cooldown of 5 the first tick leaves 4.5, and ten more steps of half a second bring it to
// 0 and then to -0.5, which ends it: eleven steps with ten waits between them, or about 5 seconds.
void GuardModeSkillItem::CDTimer() {
  _temp_timer -= Time::delta();
  UpdataCDProgress();
  if (_temp_timer >= 0) return;
  _temp_timer = kCooldownStep;
  temp_skill_CD -= kCooldownStep;
  // Tested as below zero, not as zero, so the step that reaches 0 still gets its wait and the fill
  // has time to run out.
  if (temp_skill_CD < 0) {
    temp_skill_CD = 0;
    skill_state = kReady;
    Run(&GuardModeSkillItem::TurnAnimtion, kReady);
  }
}

void GuardModeSkillItem::UpdataCDProgress() {
  // The test on skill_CD keeps a cooldown of 0 from dividing by zero. With 2.5 of 5 seconds left
  // the fill goes to 0.5.
  if (progress_icon && skill_CD > 0) {
    TweenFill(progress_icon, temp_skill_CD / skill_CD, kFillSeconds);
  }
}

Routine GuardModeSkillItem::TurnAnimtion(int state) {
  constexpr float kShrunk = 0.4f;
  constexpr float kTurnSeconds = 0.1f;
  const Ref<Object> root = anim_root ? anim_root : Ref<Object>(&object());
  TweenScale(root, kShrunk, kTurnSeconds);
  co_await Seconds(kTurnSeconds);
  UpSkillUI(state);
  Sequence(root).Append(TweenScale(root, 1.1f, 0.2f)).Append(TweenScale(root, 1.0f, 0.1f));
}

// The three codes exclude each other, so one call restarts at most one effect.
void GuardModeSkillItem::PlayUpLevelEffect(int code) {
  if (code == kAttackCode) Restart(UPLevel_Effect_Att);
  if (code == kRangeCode) Restart(UPLevel_Effect_AttRange);
  if (code == kTimeCode) Restart(UPLevel_Effect_Timer);
}

}  // namespace muster
