// The escape rule's timed sequences: the camera's flight over the map, the leaping groups with
// their breaks, and the walk out through the exit.
#include <algorithm>

#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/role_animator.h"
#include "battle/squad/role_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/view/follow_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/escape/escape_game_rule.h"
#include "modes/escape/escape_rules.h"

namespace muster {
namespace {

// The fly-over.
constexpr int kWelcomePerPlace = 5;
constexpr float kWelcomeAhead = 10;
constexpr float kWelcomeScatter = 5;
constexpr float kCameraBack = 27;
constexpr float kCameraHeight = 39.79381f;
// The flight covers a share of what remains and so slows without quite arriving; within this
// distance it counts as there.
constexpr float kCameraArrived = 0.5f;
// Share of the remaining way covered per second: 0.06 of it in a frame of 0.02 seconds.
constexpr float kCameraPace = 3;
constexpr float kMarkerFlownScale = 3;
// The leaps.
constexpr float kBreakDelay = 0.3f;
constexpr float kLeapInterval = 0.1f;
// The walk out.
constexpr float kWalkInvincibleSeconds = 100;
constexpr float kFollowerSpacing = 2;
constexpr float kPointReached = 0.5f;
constexpr float kTurnPace = 10;
constexpr float kWalkSpeed = 10;
constexpr float kMonsterSpeed = 5;

Vec3 Flat(Vec3 v) { return WithY(v, 0); }

/// Turns `mover` toward `goal` by a share of the way and answers its new forward.
Vec3 TurnToward(Object& mover, Vec3 goal, float seconds) {
  const Vec3 toward = Normalized(goal - mover.position());
  // The share is capped at 1 so that a long frame cannot turn past the goal. A frame of 0.02
  // seconds closes a fifth of the angle, one of 0.1 seconds or more the whole of it.
  const Vec3 facing =
      Normalized(Slerp(mover.forward(), toward, std::min(1.0f, kTurnPace * seconds)));
  if (SqrLength(facing) > 0) mover.SetForward(facing);
  return mover.forward();
}

Ref<FollowCamera> BattleCamera() {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  return stage && stage->_main_camera ? stage->_main_camera->GetComponent<FollowCamera>()
                                      : Ref<FollowCamera>();
}

/// The model that stands for a member: the animated figure beside it in its holder.
Ref<Object> ModelOf(const Soldier& member) {
  // Prefers the role's own figure while it is active, else the first active child of the holder
  // that has an animator. Null is a valid answer, which HandOverToModels keeps as an empty slot.
  const RoleController& role = member.Require<RoleController>();
  if (role._role_obj && role._role_obj->active_self()) return role._role_obj;
  const Ref<Object> holder = member.holder();
  if (!holder) return {};
  for (const Ref<Object>& child : holder->children()) {
    if (child->active_self() && child->GetComponent<RoleAnimatorController>()) return child;
  }
  return {};
}

}  // namespace

// --- The fly-over -----------------------------------------------------------------------------

void EscapeGameRule::WelcomeAtTheExit() {
  const Ref<Object> places = scenes::FindObject("EndSoldiers");
  const Ref<Object> variant = places ? places->Find(m_EndIndex) : Ref<Object>();
  if (!variant || _n_monster.empty()) return;
  const Vec3 towardStart = Normalized(m_StartPoint - m_EndPoint);
  for (const Ref<Object>& place : variant->children()) {
    for (int i = 0; i < kWelcomePerPlace; ++i) {
      // Five zombies per place, up to 5 units off on either ground axis around a point 10 units
      // from it toward the start.
      const Vec3 at = place->position() + kWelcomeAhead * towardStart +
                      Vec3(RandomFloat(-kWelcomeScatter, kWelcomeScatter), 0,
                           RandomFloat(-kWelcomeScatter, kWelcomeScatter));
      const Ref<Object> monster = Instantiate(RandomItem(_n_monster), at);
      Adopt(*monster);
      if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
        zombie->SetMonsterData();
        // Woken at once, since these belong to no group whose zone would do it.
        zombie->ActivationMonster();
      }
    }
  }
}

Routine EscapeGameRule::MoveCameraC(std::function<void()> moveMiddle, std::function<void()> moveEnd,
                                    float waitTime) {
  WelcomeAtTheExit();
  const Ref<FollowCamera> follow = BattleCamera();
  // Without a battle camera neither callback runs and the flag is left to the clock in Update; the
  // zombies at the exit have been made by then.
  if (!follow) co_return;
  Object& camera = follow->object();
  // Flattened so that the camera's tilt does not shorten the offset, and taken once so that both
  // ends of the flight are seen from the same side.
  const Vec3 back = kCameraBack * Normalized(Flat(camera.forward()));
  const Vec3 end = WithY(m_EndPoint - back, kCameraHeight);
  const Vec3 start = WithY(m_StartPoint - back, kCameraHeight);
  camera.SetPosition(start);
  // Released so that following does not work against the positions set below; the captain is
  // followed again at the end.
  follow->SetFollow({});
  follow->SetLookAt({});
  if (m_FXEndPoint) m_FXEndPoint->SetLocalScale(kMarkerFlownScale);
  while (Distance(camera.position(), end) > kCameraArrived) {
    camera.SetPosition(camera.position() +
                       (end - camera.position()) * (kCameraPace * Time::delta()));
    co_await NextFrame();
  }
  if (moveMiddle) moveMiddle();
  co_await Seconds(waitTime);
  // Zero means waiting for the exit to be armed, which passes at once if that has already
  // happened.
  if (waitTime == 0) {
    while (!m_MoveMiddleEndFlag) co_await NextFrame();
  }
  // Arms the exit after a fixed wait too, even if the clock in Update has not run out.
  m_MoveMiddleEndFlag = true;
  while (Distance(camera.position(), start) > kCameraArrived) {
    camera.SetPosition(camera.position() +
                       (start - camera.position()) * (kCameraPace * Time::delta()));
    co_await NextFrame();
  }
  if (m_FXEndPoint) m_FXEndPoint->SetLocalScale(1.0f);
  if (const Ref<Object> captain = CaptainObject()) {
    const Ref<Object> camTarget = captain->Find("CamTarget");
    follow->SetFollow(camTarget ? camTarget : captain);
    follow->SetLookAt(camTarget ? camTarget : captain);
  }
  if (moveEnd) moveEnd();
}

// --- The leaps --------------------------------------------------------------------------------

Routine EscapeGameRule::CreateJumpMonsterC(int count, Ref<Object> startGroup,
                                           Ref<Object> endGroup) {
  // Take-off places that have had their break, so that a place breaks once per run however many
  // zombies leap from it.
  std::vector<int> used;
  while (count >= 1) {
    if (!startGroup || !endGroup || startGroup->child_count() == 0 ||
        endGroup->child_count() == 0) {
      LogError("a leaping group lacks its take-off or landing places");
      co_return;
    }
    const int from = RandomInt(0, startGroup->child_count());
    const Vec3 s = startGroup->child(from)->position();
    // The take-off is random while landings go round: five leaps onto three places land on 1, 0,
    // 2, 1, 0.
    const Vec3 e =
        endGroup->child(escape_rules::LandingPlace(count, endGroup->child_count()))->position();
    if (const Ref<Object> monster = CreateJumpMonster(s, e))
      if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>())
        zombie->ActivationMonster();
    // Lowered even if no zombie was made, which keeps the loop finite without templates.
    --count;
    if (std::ranges::find(used, from) == used.end()) {
      // A routine of its own, so the delay before the break does not hold up the next leap, due
      // 0.1 seconds later.
      Run(&EscapeGameRule::DelayPlayEffect, kBreakDelay, s, e);
      used.push_back(from);
    }
    co_await Seconds(kLeapInterval);
  }
}

Routine EscapeGameRule::DelayPlayEffect(float delay, Vec3 startPoint, Vec3 endPoint) {
  co_await Seconds(delay);
  const std::string_view sound = escape_rules::BreakSound(startPoint.y, endPoint.y);
  // The sound's name must match an EffectSoundType entry; if it does not, that is logged and the
  // visual effect still follows.
  if (const std::optional<EffectSoundType> kind = ParseEnum<EffectSoundType>(sound)) {
    PlaySound(*kind);
  } else {
    LogError("{}:音效不存在", sound);
  }
  if (!m_FXJump) co_return;
  // Height is left out so that the effect faces along the ground; a leap straight down has no such
  // direction and takes the default forward.
  Vec3 facing = Flat(endPoint - startPoint);
  if (SqrLength(facing) <= 0) facing = kForward;
  ObjectPool::Instance().Instantiate(m_FXJump->name(), m_FXJump, Ref<Object>(&object()), startPoint,
                                     facing, true, 0);
}

// --- The walk out -----------------------------------------------------------------------------

std::vector<Vec3> EscapeGameRule::HandOverToModels(std::vector<Ref<Object>>& models) const {
  std::vector<Vec3> offsets;
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return offsets;
  // A slot is pushed even for a missing member or model, since SuccessC uses one index for models,
  // offsets, next points and walking flags.
  for (const Ref<Soldier>& member : squad->_soldiers) {
    Ref<Object> model;
    if (member) {
      RoleController& role = member->Require<RoleController>();
      role.SetSuperTime(kWalkInvincibleSeconds);
      role.StopAttackMoster();
      model = ModelOf(*member);
      member->object().SetActive(false);
      if (model) {
        if (const Ref<RoleAnimatorController> figure =
                model->GetComponent<RoleAnimatorController>())
          figure->PlayAnimation(RoleAnimationType::StopAttackState);
        if (const Ref<RoleBase> logic = model->GetComponent<RoleBase>()) logic->is_attack = false;
      }
    }
    models.push_back(model);
  }
  // Needs the full list, as offsets are taken from the first model. A follower at z -5 with the
  // leader at z 0 gets (0, 0, 2); the leader and empty slots get zero.
  for (size_t k = 0; k < models.size(); ++k) {
    offsets.push_back(k == 0 || !models[k] || !models[0]
                          ? Vec3(0)
                          : kFollowerSpacing *
                                Normalized(models[0]->position() - models[k]->position()));
  }
  return offsets;
}

void EscapeGameRule::SendMonstersToTheExit(
    std::vector<std::pair<Ref<Object>, Ref<Object>>>& followers) const {
  std::vector<Ref<Object>> soldiers;
  for (const Ref<Soldier>& soldier : m_EndSoldierList) {
    if (soldier) soldiers.emplace_back(&soldier->object());
  }
  if (!_monster_parent || soldiers.empty()) return;
  for (const Ref<Object>& monster : _monster_parent->children()) {
    const Ref<Object> soldier = RandomItem(soldiers);
    if (const Ref<MonsterBase> leader = monster->GetComponent<MonsterBase>()) {
      if (leader->_is_death) continue;
      // Elites and bosses get one destination for their navigation agent, while ordinary zombies
      // are listed in `followers` and moved by SuccessC.
      if (leader->_mesh_agent) leader->_mesh_agent->SetDestination(soldier->position());
      leader->is_ActivationState = false;
    } else if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
      if (zombie->_is_death) continue;
      zombie->SetTargetObj(soldier);
      followers.emplace_back(monster, soldier);
    }
  }
}

Routine EscapeGameRule::SuccessC(std::vector<Ref<Object>> target) {
  // Starts true so that the first pass is not taken for the end of the walk.
  bool moved = true;
  std::vector<Ref<Object>> models;
  const std::vector<Vec3> offsets = HandOverToModels(models);
  // Models head for the second point first; a path of fewer than two points moves nobody and ends
  // in victory on the next frame.
  std::vector<size_t> next(models.size(), 1);
  std::vector<bool> walking(models.size(), false);
  // The camera goes with the captain's figure, not the captain left standing at the exit.
  if (const Ref<FollowCamera> follow = BattleCamera(); follow && !models.empty() && models[0]) {
    follow->SetFollow(models[0]);
    follow->SetLookAt(models[0]);
  }
  if (const Ref<DropItemManage> drops = DropItemManage::Find();
      drops && !models.empty() && models[0]) {
    // Iterates over a copy, so that the loop holds even if collecting a drop changes the list.
    for (const Ref<Object>& drop : std::vector<Ref<Object>>(drops->_drop_list)) {
      if (const Ref<DropItemData> item = drop ? drop->GetComponent<DropItemData>() : nullptr)
        item->SetTargetAndGet(models[0]);
    }
  }
  std::vector<std::pair<Ref<Object>, Ref<Object>>> followers;
  SendMonstersToTheExit(followers);
  while (true) {
    // A whole frame without a model walking or passing a point ends the sequence; the monsters
    // behind do not count.
    if (!moved) {
      EndSuccess();
      co_return;
    }
    moved = false;
    const float seconds = Time::delta();
    for (size_t k = 0; k < models.size(); ++k) {
      const Ref<Object> model = models[k];
      if (!model || next[k] >= target.size() || !target[next[k]]) continue;
      const Vec3 point = target[next[k]]->position();
      const Ref<RoleAnimatorController> figure = model->GetComponent<RoleAnimatorController>();
      // Taking off the offset is the same as aiming at the point plus the offset, which is where
      // TurnToward below sends the model.
      if (Distance(model->position() - offsets[k], point) < kPointReached) {
        if (next[k] + 1 < target.size()) {
          // Counts as movement, or a frame in which the models only switch points would end the
          // walk early.
          ++next[k];
          moved = true;
        } else if (walking[k] && figure) {
          // The walking flag lets the stop animation start once; later frames at the last point
          // skip it.
          figure->PlayAnimation(RoleAnimationType::StopRun);
          walking[k] = false;
        }
        continue;
      }
      if (!walking[k] && figure) figure->PlayAnimation(RoleAnimationType::StartRun);
      walking[k] = true;
      const Vec3 heading = TurnToward(*model, point + offsets[k], seconds);
      // Moves along the turned heading, not straight at the goal, so the path bends round corners.
      model->SetPosition(model->position() + heading * (kWalkSpeed * seconds));
      moved = true;
    }
    for (const auto& [monster, soldier] : followers) {
      const Ref<CommonMonsterBase> zombie =
          monster ? monster->GetComponent<CommonMonsterBase>() : nullptr;
      if (!zombie || zombie->_is_death || !soldier) continue;
      TurnToward(*monster, soldier->position(), seconds);
      monster->SetPosition(
          MoveTowards(monster->position(), soldier->position(), kMonsterSpeed * seconds));
    }
    co_await NextFrame();
  }
}

}  // namespace muster
