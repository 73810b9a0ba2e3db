/*
 * Carries one drop from its hop to its payment. The maker calls SetDataByType and OpenBeiserMove;
 * when the hop routine ends it sets is_bezier_over, and from then on Update runs Lying until the
 * target is near or time runs out, then Flying. Both can end in RewardDrop, which pays the stage's
 * loot or, for meat, heals a soldier. Two flags keep this in order: is_move_over stops Update once
 * the drop is done, and _is_receive lets a drop be paid a single time, whether by RewardDrop or by
 * GameOverDrop.
 */
#include "battle/flow/drops/drop_item_data.h"

#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/hud/pickup_control.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(DropItemData);

namespace {

constexpr int kMeatRange = 3;
constexpr float kStepSeconds = 0.016f;
constexpr float kWideArcHeight = 5;
constexpr float kHopHeight = 3;
constexpr float kLeastSpread = 0.1f;
constexpr float kMostSpread = 3;
constexpr float kBuffDelay = 0.5f;
constexpr float kSpinDegrees = 5;
constexpr float kBlinkFrom = 3;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kFlightSpeed = 3;
constexpr float kRemovalDelay = 2;
constexpr float kMeatReach = 5;
constexpr int64_t kMeatHealPercent = 10;
constexpr float kHealEffectSeconds = 1;

// Kinds that swap their model for the pick-up effect when taken.
bool Sparkles(DropType type) {
  return type == DropType::GOLD || type == DropType::DIAMOND || type == DropType::MEAT;
}

// Empty while there is no squad or captain; Update then asks again on its next run.
Ref<Object> CurrentCaptain() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad || !squad->_captain) return {};
  return &squad->_captain->object();
}

}  // namespace

void DropItemData::Fields(FieldList& field) {
  field("_drop_type", _drop_type)("_drop_number", _drop_number)("_get_effect", _get_effect);
  field("_get_obj", _get_obj)("_buff_effect", _buff_effect)("_down_effect", _down_effect);
  field("_time_cd", _time_cd)("_item_range", _item_range)("_is_can_time", _is_can_time);
}

void DropItemData::Actions(ActionList& action) {
  action("ShowBuffEffect", &DropItemData::ShowBuffEffect);
}

void DropItemData::Start() {
  if (!_target_obj) _target_obj = CurrentCaptain();
}

void DropItemData::SetDataByType(DropType _type, int _number) {
  _drop_type = _type;
  _drop_number = _number;
  // The wait is counted down in Update, so it starts after the hop has ended, not when the chest
  // appears.
  if (_type == DropType::CHEST) _is_can_get = false;
  if (_type == DropType::MEAT) _item_range = kMeatRange;
}

void DropItemData::OpenBeiserMove(bool is_curve) { Run(&DropItemData::MoveByBeizer, is_curve); }

// Three points make a quadratic curve with weights u², 2ut and t². Halfway they are 0.25, 0.5 and
// 0.25, so a control point 3 above level ends lifts the drop 1.5 at its peak.
Vec3 DropItemData::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::array<Vec3, DropItemData::kPathPoints> DropItemData::GetBeizerList(Vec3 startPoint,
                                                                        Vec3 controlPoint,
                                                                        Vec3 endPoint) {
  std::array<Vec3, kPathPoints> path;
  // Starts at 1 because the drop already lies at the start point; the last step has t = 1 and
  // lands exactly on the end point.
  for (int i = 1; i <= kPathPoints; ++i) {
    const float t = static_cast<float>(i) / kPathPoints;
    path[i - 1] = CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint);
  }
  return path;
}

Routine DropItemData::MoveByBeizer(bool is_boss) {
  const int quadrant = RandomInt(0, 4);
  const float dx = is_boss ? RandomFloat(kLeastSpread, kMostSpread) : 0;
  const float dz = is_boss ? RandomFloat(kLeastSpread, kMostSpread) : 0;
  const float height = is_boss ? kWideArcHeight : kHopHeight;
  // The quadrant picks the signs: 0 is +x +z, 1 is -x +z, 2 is +x -z and 3 is -x -z.
  const float sx = quadrant % 2 == 0 ? 1 : -1;
  const float sz = quadrant < 2 ? 1 : -1;
  const Vec3 start = object().local_position();
  const Vec3 end = start + Vec3(sx * dx, 0, sz * dz);
  const Vec3 control = start + Vec3(sx * dx / 2, height, sz * dz / 2);
  for (const Vec3& point : GetBeizerList(start, control, end)) {
    object().SetLocalPosition(point);
    // Thirty points at 0.016 s make the hop last about half a second.
    co_await Seconds(kStepSeconds);
  }
  _start_point = end;
  // Update does nothing before this is set, so the captain can't draw the drop in while it is
  // still hopping.
  is_bezier_over = true;
  if (_drop_type == DropType::CHEST) {
    if (_down_effect) _down_effect->SetActive(true);
    Invoke(&DropItemData::ShowBuffEffect, kBuffDelay);
  }
}

void DropItemData::ShowBuffEffect() {
  // The call arrives half a second after landing, so a chest already on its way to the target
  // keeps this effect off.
  if (_buff_effect && !is_to_target) _buff_effect->SetActive(true);
}

// Not a plain test: success also sets is_to_target, which switches Update from Lying to Flying for
// good. Squared lengths spare a root: a range of 20 compares with 400, and a drop exactly 20 away
// is still out of reach.
bool DropItemData::Is_Enter() {
  if (!_is_can_get || !_target_obj) return false;
  const Vec3 apart = _target_obj->position() - position();
  if (glm::dot(apart, apart) >= static_cast<float>(_item_range * _item_range)) return false;
  is_to_target = true;
  return true;
}

void DropItemData::Update() {
  // A paid object can live on for two seconds while its effect plays, so it must not move or pay
  // again in that time.
  if (!is_bezier_over || is_move_over) return;
  const float delta = Time::delta();
  if (!_is_can_get) {
    _is_can_time -= delta;
    if (_is_can_time <= 0) _is_can_get = true;
  }
  if (!_target_obj) _target_obj = CurrentCaptain();
  // Without a target the lifetime stands still too, because Lying is not reached.
  if (!_target_obj) return;
  object().Rotate({0, kSpinDegrees, 0});
  if (is_to_target) {
    Flying(delta);
  } else {
    Lying(delta);
  }
}

void DropItemData::Lying(float delta) {
  // Tested before the clock, so a drop in reach on its last frame is still fetched.
  if (Is_Enter()) return;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // An escape's drops wait for the squad however long it takes.
  if (_time_cd <= 0 || (profile && profile->_play_mode == PlayType::ESCAPE)) return;
  _time_cd -= delta;
  // With the default 20 seconds the meat starts blinking after 17. _is_blink keeps later frames
  // from starting a second routine.
  if (_time_cd <= kBlinkFrom && _drop_type == DropType::MEAT && !_is_blink)
    Run(&DropItemData::Starblink);
  if (_time_cd > 0) return;
  is_move_over = true;
  if (_drop_type == DropType::MEAT) {
    // Spoilt: nobody is healed.
    if (const Ref<DropItemManage> drops = DropItemManage::Find()) drops->RemoveDrop(&object());
    Destroy(&object());
    return;
  }
  RewardDrop();
  Finish();
}

void DropItemData::Flying(float delta) {
  // Meat does not fly: it heals on the first update after the captain came into range.
  if (_drop_type == DropType::MEAT) {
    is_move_over = true;
    RewardDrop();
    Destroy(&object(), kRemovalDelay);
    return;
  }
  // Progress grows by 3 a second, so a flight takes a third of a second at any distance. The
  // target's position is read anew each frame, and the cap at 1 makes the drop end exactly on it
  // even if the target moves.
  _move_pro = std::min(_move_pro + kFlightSpeed * delta, 1.0f);
  object().SetPosition(glm::mix(_start_point, _target_obj->position(), _move_pro));
  if (_move_pro < 1) return;
  is_move_over = true;
  RewardDrop();
  Finish();
}

void DropItemData::Finish() {
  const bool sparkle = _drop_type == DropType::GOLD || _drop_type == DropType::DIAMOND;
  Destroy(&object(), sparkle ? kRemovalDelay : 0);
}

// Returns the amount for the pick-up tip, which is what the stage reports rather than the raw
// number. Without a stage nothing is credited and the raw number comes back. A chest's number is
// its id, not an amount.
int64_t DropItemData::PayIntoLoot() const {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  if (!stage) return _drop_number;
  switch (_drop_type) {
    case DropType::GOLD:
      return stage->GetGoldCoins(_drop_number);
    case DropType::DIAMOND:
      return stage->GetDiamond(_drop_number);
    case DropType::SHOVEL:
      return stage->GetShovel(_drop_number);
    case DropType::MILITARYEXPLOITS:
      return stage->GetMilitaryExploits(_drop_number);
    case DropType::TACTICALGUIDE:
      return stage->GetTacticalGuide(_drop_number);
    case DropType::CHEST:
      stage->GetChest(_drop_number);
      return _drop_number;
    default:
      return 0;
  }
}

void DropItemData::RewardDrop() {
  if (_is_receive) return;
  // Set before paying, so a second call from another path returns at once.
  _is_receive = true;
  if (const Ref<DropItemManage> drops = DropItemManage::Find()) drops->RemoveDrop(&object());
  if (Sparkles(_drop_type)) {
    if (_get_obj) _get_obj->SetActive(false);
    if (_get_effect) _get_effect->SetActive(true);
  }
  if (_drop_type == DropType::MEAT) {
    RestoreHPByOne();
    // Meat has its own sound and adds no loot, so it skips the tip and the coin sound.
    return;
  }
  const int64_t paid = PayIntoLoot();
  if (const Ref<PickupControl> feed = PickupControl::Find()) feed->DropTip(_drop_type, paid);
  PlaySound(EffectSoundType::金币_小);
}

// Unlike RewardDrop this leaves the drop on the manager's list and shows no tip. Meat is marked as
// received without healing anyone.
void DropItemData::GameOverDrop() {
  if (_is_receive) return;
  _is_receive = true;
  if (_drop_type != DropType::MEAT) PayIntoLoot();
}

// Heals the soldier with the lowest share of HP, not the lowest HP: 60 of 200 goes before 50 of
// 100. On a tie the earlier one in the list wins.
void DropItemData::RestoreHPByOne() {
  PlaySound(EffectSoundType::吃鸡腿);
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return;
  Ref<RoleController> weakest;
  float lowest = 1;
  for (const Ref<Soldier>& soldier : squad->_soldiers) {
    if (!soldier) continue;
    const Ref<RoleController> role = soldier->GetComponent<RoleController>();
    // Full soldiers need nothing, and a maximum of zero would break the division below.
    if (!role || role->GetMaxHP() <= 0 || role->GetHP() >= role->GetMaxHP()) continue;
    const float ratio = static_cast<float>(role->GetHP()) / static_cast<float>(role->GetMaxHP());
    if (!weakest || ratio < lowest) weakest = role, lowest = ratio;
  }
  if (!weakest) return;
  weakest->RestoreHP(kMeatHealPercent);
  if (_get_effect) {
    const Ref<Object> heal = Instantiate(_get_effect, weakest->position());
    // Parented to the soldier so that the effect moves along with them.
    heal->SetParent(&weakest->object());
    heal->SetActive(true);
    Destroy(heal, kHealEffectSeconds);
  }
}

// Meat within 5 units is eaten on the spot; farther meat stays untouched and may be asked for
// again. Other kinds merely change target, the first caller winning, and still start flying
// through Is_Enter once the new target is in range.
void DropItemData::SetTargetAndGet(Ref<Object> _target) {
  if (!_target) return;
  if (_drop_type == DropType::MEAT) {
    const Vec3 apart = _target->position() - position();
    if (glm::dot(apart, apart) >= kMeatReach * kMeatReach) return;
    is_move_over = true;
    RewardDrop();
    Destroy(&object(), kRemovalDelay);
    return;
  }
  if (_is_change_target) return;
  _is_change_target = true;
  _target_obj = _target;
}

Routine DropItemData::Starblink() {
  _is_blink = true;
  while (true) {
    if (_get_obj) _get_obj->SetActive(false);
    // Checked right after hiding, so meat that has been eaten stays invisible until its delayed
    // removal.
    if (is_move_over) co_return;
    co_await Seconds(kBlinkSeconds);
    if (_get_obj) _get_obj->SetActive(true);
    co_await Seconds(kBlinkSeconds);
  }
}

}  // namespace muster
