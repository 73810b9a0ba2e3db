#include "playtest/bot.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/rect_transform.h"
#include "playtest/playthrough.h"

namespace muster::playtest {
namespace {

/// Nearer than this, a zombie is to be left behind.
constexpr float kKeepAway = 9;
/// How much farther a way must keep from each zombie.
constexpr float kMargin = 2;
/// Within this of a waiting role the squad runs for it, keeping only this far from zombies.
constexpr float kRescueReach = 24;
constexpr float kRescueKeepAway = 4;
/// Farther than this, the zombies are not coming: go and find them.
constexpr float kOutOfRange = 26;
/// Standing this long while the nearest enemy stands too, farther than this, the squad goes to
/// it: what stays away there is out of the guns' reach.
constexpr float kPatience = 4;
constexpr float kCloseIn = 12;
/// An enemy that moves less than this stands.
constexpr float kStillEnemy = 1;
constexpr float kFar = 1e9f;
/// Ways to choose from, all round.
constexpr int kDirections = 16;
constexpr float kTurn = 6.2831853f;
constexpr float kLookAhead[] = {2.5f, 6};
/// A wall nearer than this along a way spoils it.
constexpr float kWallNear = 5;
constexpr float kWallPenalty = 12;
constexpr float kGoalPull = 6;
constexpr float kRescuePull = 20;
/// How far ahead a way of flight is judged, and the free run it needs.
constexpr float kFleeRun = 10;
/// Beyond this from where the squad began, the middle pulls more and more.
constexpr float kMiddle = 16;
constexpr float kMiddlePull = 4;
/// Keeping the way it had spares the stick a dither.
constexpr float kSteady = 1.5f;
/// Worth a detour when no zombie is near.
constexpr float kFetchReach = 45;
/// Farther than this from where the squad began, turn back toward it.
constexpr float kLeash = 34;
constexpr int kFramesPerDecision = 6;
constexpr float kEyeHeight = 1;
/// A push over the ground that comes to rest this near its end went the whole way.
constexpr float kGroundSlack = 0.1f;
/// Half the captain's width, as its body collides, and how far a way out is looked along.
constexpr float kBodyRadius = 0.7f;
constexpr float kWayOutReach = 8;
constexpr float kCornerReached = 1.5f;
constexpr float kStuckSeconds = 0.6f;
/// Less than this share of the stick's speed in a decision means the captain is held.
constexpr float kStuckShare = 0.3f;
constexpr float kCaptainSpeed = 10.5f;
constexpr float kTurnSeconds = 1;
/// Held this many times with no free run of this long between, the captain leaves by the widest
/// way, for this long.
constexpr int kHeldTimes = 5;
constexpr float kFreeAgain = 3;
constexpr float kWayOutSeconds = 1.5f;
/// In an escape: this near the exit and still playing, the exit is not armed yet, or the zone
/// was entered too early: step back this far along the way and come in again.
constexpr float kAtExit = 3;
constexpr float kStepOut = 14;
/// Loot and waiting roles this near the way are worth picking up on the run.
constexpr float kEscapeFetchReach = 18;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

std::optional<Vec3> Nearest(const std::vector<Vec3>& points, Vec3 from, float reach) {
  const Vec3* best = nullptr;
  float bestDistance = reach;
  for (const Vec3& point : points) {
    const float distance = Distance(Flat(point), Flat(from));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &point;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

/// The point `distance` along the way over the nav mesh from `from` towards `to`.
Vec3 StepBack(Vec3 from, Vec3 to) {
  const std::vector<Vec3> way = Navigation::Instance().FindPath(from, to);
  float left = kStepOut;
  for (size_t i = 1; i < way.size(); ++i) {
    const float leg = Distance(way[i - 1], way[i]);
    if (leg >= left) return way[i - 1] + (way[i] - way[i - 1]) * (left / leg);
    left -= leg;
  }
  return way.empty() ? to : way.back();
}

bool Alive(const Object& enemy) {
  if (const Ref<CommonMonsterBase> zombie = enemy.GetComponent<CommonMonsterBase>())
    return !zombie->_is_death;
  if (const Ref<MonsterBase> boss = enemy.GetComponent<MonsterBase>()) return !boss->_is_death;
  return false;
}

/// Meat heals only a little and waits to be walked over: where it fell among the zombies it is
/// left there.
bool MeatAmongZombies(const Object& drop, const std::vector<Vec3>& zombies) {
  if (drop.Require<DropItemData>()._drop_type != DropType::MEAT) return false;
  return std::ranges::any_of(zombies, [&](const Vec3& zombie) {
    return Distance(Flat(zombie), Flat(drop.position())) < kKeepAway;
  });
}

/// How far the captain standing there can go along a way before a wall, up to `reach`; with
/// `ground`, also before the ground ends where the arena gives way to its scenery.
std::function<float(Vec3)> RoomFrom(Vec3 captain, float reach, bool ground) {
  const Vec3 eye = captain + Vec3(0, kEyeHeight, 0);
  return [captain, eye, reach, ground](Vec3 way) {
    const std::optional<RaycastHit> hit =
        Physics::Instance().Raycast(eye, way, reach, kObstacleMask);
    float room = hit ? hit->distance : kFar;
    if (!ground) return room;
    if (const std::optional<Vec3> rest =
            Navigation::Instance().Raycast(captain, captain + way * reach)) {
      const float left = Distance(Flat(*rest), Flat(captain));
      if (left < reach - kGroundSlack) room = std::min(room, left);
    }
    return room;
  };
}

/// How far the captain's whole body can go along a way before a wall, up to `reach`: its middle
/// and both its sides, so that a gap narrower than the captain is no way through.
float BodyRoom(Vec3 captain, Vec3 way, float reach) {
  const Vec3 eye = captain + Vec3(0, kEyeHeight, 0);
  const Vec3 side = Vec3(way.z, 0, -way.x) * kBodyRadius;
  float room = reach;
  for (const Vec3& from : {eye, eye + side, eye - side}) {
    const std::optional<RaycastHit> hit =
        Physics::Instance().Raycast(from, way, reach, kObstacleMask);
    if (hit) room = std::min(room, hit->distance);
  }
  return room;
}

/// How much nearer to safety a way leads: how much farther from the danger the captain stands
/// after a short run along it, as far as walls let it go, for each unit run.
float Escape(Vec3 me, Vec3 way, Vec3 danger, const std::function<float(Vec3)>& room) {
  const float run = std::min(kFleeRun, room(way));
  if (run <= 0) return -1;
  return (Distance(me + way * run, danger) - Distance(me, danger)) / kFleeRun;
}

/// What draws the captain along a way, each weight times how far the way goes along its
/// direction; a missing one weighs nothing.
struct Pulls {
  /// How far to keep from each zombie.
  float keep = kKeepAway;
  float goal = 0;
  Vec3 toGoal{0};
  float middle = 0;
  Vec3 toMiddle{0};
  /// The way it had.
  Vec3 previous{0};
};

/// Of the ways all round, the one that keeps clear of the zombies and the walls and goes along
/// with the pulls the most.
std::optional<Vec3> BestWay(const Bot::Sight& sight, Vec3 me, const Pulls& pulls) {
  Vec3 best{0};
  float bestScore = -kFar;
  bool found = false;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = kTurn * static_cast<float>(i) / kDirections;
    const Vec3 way{std::sin(angle), 0, std::cos(angle)};
    float score = 0;
    // Where this way leads in a moment, and a little later: keep clear of every zombie there.
    for (const float ahead : kLookAhead) {
      const Vec3 there = me + way * ahead;
      for (const Vec3& zombie : sight.zombies) {
        const float gap = pulls.keep + kMargin - Distance(there, Flat(zombie));
        if (gap > 0) score -= gap * gap;
      }
    }
    const float room = sight.room ? sight.room(way) : kFar;
    if (room < kWallNear) score -= kWallPenalty * (kWallNear - room);
    score += pulls.goal * Dot(way, pulls.toGoal);
    score += pulls.middle * Dot(way, pulls.toMiddle);
    score += kSteady * Dot(way, pulls.previous);
    if (score > bestScore) {
      bestScore = score;
      best = way;
      found = true;
    }
  }
  if (!found) return std::nullopt;
  return best;
}

}  // namespace

Bot::~Bot() { Release(); }

Vec3 Bot::WidestWay(Vec3 captain) {
  Vec3 best{0, 0, 1};
  float widest = -1;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = kTurn * static_cast<float>(i) / kDirections;
    const Vec3 way{std::sin(angle), 0, std::cos(angle)};
    const float room = BodyRoom(captain, way, kWayOutReach);
    if (room > widest) {
      widest = room;
      best = way;
    }
  }
  return best;
}

Vec3 Bot::RunningWay(Vec3 me, Vec3 danger) {
  const std::function<float(Vec3)> room = RoomFrom(me, kFleeRun, true);
  Vec3 best{0};
  float bestScore = -kFar;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = kTurn * static_cast<float>(i) / kDirections;
    const Vec3 way{std::sin(angle), 0, std::cos(angle)};
    const float score = Escape(Flat(me), way, Flat(danger), room);
    if (score > bestScore) {
      bestScore = score;
      best = way;
    }
  }
  return best;
}

std::optional<Vec3> Bot::Choose(const Sight& sight) {
  const Vec3 me = Flat(sight.captain);
  float nearest = kFar;
  for (const Vec3& zombie : sight.zombies) nearest = std::min(nearest, Distance(me, Flat(zombie)));

  // Safe enough: fetch what helps, else let the zombies come, or find the last of them. In an
  // escape only what lies near the way is fetched, and the exit is always the goal after it.
  const float fetch = sight.exit ? kEscapeFetchReach : kFetchReach;
  std::optional<Vec3> goal = Nearest(sight.waiting, me, fetch);
  // A role nearly reached is worth running past zombies for.
  const bool rescue = goal && Distance(Flat(*goal), me) < kRescueReach;
  Pulls pulls;
  pulls.keep = rescue ? kRescueKeepAway : kKeepAway;
  if (!goal) goal = Nearest(sight.loot, me, fetch);
  if (sight.exit && !goal) goal = sight.leaving ? sight.outside : *sight.exit;
  const bool stays = sight.closingIn && nearest > kCloseIn;
  if (!goal && (nearest > kOutOfRange || stays) && nearest < kFar)
    goal = Nearest(sight.zombies, me, kFar);
  const float fromHome = sight.exit ? 0 : Distance(me, Flat(sight.home));
  if (!goal && nearest >= pulls.keep && fromHome <= kLeash) return std::nullopt;
  if (!goal && nearest >= kKeepAway) goal = sight.home;

  // Round the buildings: head for the next corner of the way there.
  if (goal && sight.via) goal = sight.via(*goal);
  if (goal) {
    pulls.goal = rescue ? kRescuePull : kGoalPull;
    pulls.toGoal = Normalized(Flat(*goal) - me + Vec3(1e-4f, 0, 0));
  }
  if (fromHome > kMiddle) {
    // Corners are where a squad is caught: the farther out, the harder the middle pulls.
    const float out = (fromHome - kMiddle) / kMiddle;
    pulls.middle = kMiddlePull * out * out;
    pulls.toMiddle = Normalized(Flat(sight.home) - me);
  }
  if (sight.previous) pulls.previous = *sight.previous;
  return BestWay(sight, me, pulls);
}

Bot::Sight Bot::Look() {
  Sight sight;
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad || !squad->_captain) return sight;
  sight.captain = squad->_captain->position();
  sight.home = squad->_BirthPoint;
  sight.room = RoomFrom(sight.captain, kWallNear, false);
  sight.via = [from = sight.captain](Vec3 to) {
    for (const Vec3& corner : Navigation::Instance().FindPath(from, to)) {
      if (Distance(Flat(corner), Flat(from)) > kCornerReached) return corner;
    }
    return to;
  };
  if (const Ref<Object> exits = scenes::FindObject("EndCheck")) {
    // The exit that the stage switched on; the beacon over it shows it from afar.
    const Object* armed = nullptr;
    for (const Ref<Object>& exit : exits->children()) {
      if (exit->active_self()) armed = exit.get();
    }
    if (armed) {
      sight.exit = armed->position();
      sight.outside = StepBack(armed->position(), sight.home);
    }
  }
  for (const Ref<Soldier>& waiting : squad->_land_solid_list) {
    if (!waiting) continue;
    const RoleController& role = waiting->Require<RoleController>();
    // It joins when the captain reaches its figure.
    if (!role._is_land && role._is_can_join && !role._is_death && role._role_obj)
      sight.waiting.push_back(role._role_obj->position());
  }
  const Ref<Object> monsters = scenes::FindObject("Monster");
  if (monsters) {
    for (const Ref<Object>& enemy : monsters->children()) {
      if (Alive(*enemy)) sight.zombies.push_back(enemy->position());
    }
  }
  // What a boss calls up beside it stands in the arena too, outside the spawners' ranks.
  for (const Ref<MonsterBase>& enemy : scenes::FindComponents<MonsterBase>()) {
    if (!enemy->_is_death && enemy->object().parent().get() != monsters.get())
      sight.zombies.push_back(enemy->position());
  }
  if (const Ref<DropItemManage> drops = DropItemManage::Find()) {
    for (const Ref<Object>& drop : drops->_drop_list) {
      if (drop && !MeatAmongZombies(*drop, sight.zombies)) sight.loot.push_back(drop->position());
    }
  }
  return sight;
}

void Bot::Steer(std::optional<Vec3> direction) {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  const Ref<Camera> camera = Camera::Main();
  const Ref<Joystick> stick = squad ? squad->_joystick : Ref<Joystick>();
  if (!direction || !squad || !squad->_captain || !camera || !stick ||
      !stick->active_and_enabled()) {
    Release();
    return;
  }
  // The stick is pushed the way the direction runs on screen.
  const Vec3 at = squad->_captain->position();
  const Vec2 onScreen =
      Vec2(camera->WorldToScreenPoint(at + *direction)) - Vec2(camera->WorldToScreenPoint(at));
  if (Length(onScreen) < 1e-3f) return;
  if (!pressed_) {
    const Ref<RectTransform> area = stick->GetComponent<RectTransform>();
    if (!area) return;
    pressed_ = area->screen_rect().center();
    Input::Instance().QueuePointerMove(*pressed_);
    Input::Instance().QueuePointerButton(*pressed_, true);
    // The stick comes to the finger in this frame; it swings from the next.
    playthrough_.StepFrames(1);
  }
  Input::Instance().QueuePointerMove(*pressed_ + Normalized(onScreen) * stick->radius());
}

void Bot::Release() {
  if (!pressed_) return;
  Input::Instance().QueuePointerButton(*pressed_, false);
  pressed_.reset();
}

void Bot::Decide() {
  Sight sight = Look();
  sight.previous = heading_;
  // Still playing at the exit: step out, and come back once well out of its zone.
  if (sight.exit) {
    const float toExit = Distance(Flat(sight.captain), Flat(*sight.exit));
    if (toExit < kAtExit) leaving_ = true;
    if (Distance(Flat(sight.captain), Flat(sight.outside)) < kCornerReached * 2) leaving_ = false;
  }
  sight.leaving = leaving_;
  sight.closingIn = closingIn_;
  std::optional<Vec3> heading = Choose(sight);
  constexpr float kDecisionSeconds = kFramesPerDecision * Playthrough::kFrameSeconds;
  WatchTheStill(sight, heading.has_value(), kDecisionSeconds);
  // Held against a wall: turn aside a quarter for a while, each time the other way.
  const float moved = Distance(Flat(sight.captain), Flat(lastCaptain_));
  stuckFor_ = heading && moved < kStuckShare * kCaptainSpeed * kDecisionSeconds
                  ? stuckFor_ + kDecisionSeconds
                  : 0;
  freeFor_ = stuckFor_ > 0 ? 0 : freeFor_ + kDecisionSeconds;
  if (freeFor_ > kFreeAgain) heldTimes_ = 0;
  if (stuckFor_ > kStuckSeconds) {
    stuckFor_ = 0;
    turnFor_ = kTurnSeconds;
    ++turns_;
    // Held again and again on an escape's street, lined with wrecks and shop fronts: the way
    // leads through a gap too narrow for the captain. Leave by the widest way there is, whole
    // body and all, and look for the way on from there.
    outTheWidest_ = sight.exit && ++heldTimes_ >= kHeldTimes;
    if (outTheWidest_) {
      heldTimes_ = 0;
      wayOut_ = WidestWay(sight.captain);
      turnFor_ = kWayOutSeconds;
    }
  }
  if (heading && turnFor_ > 0) {
    const float side = turns_ % 2 == 0 ? 1.0f : -1.0f;
    heading = outTheWidest_ ? wayOut_ : Vec3(heading->z * side, 0, -heading->x * side);
    turnFor_ -= kDecisionSeconds;
  }
  lastCaptain_ = sight.captain;
  heading_ = heading;
  Steer(heading_);
}

void Bot::WatchTheStill(const Sight& sight, bool moving, float seconds) {
  // Stood for a while and the nearest enemy stood too: close in on it, until near it.
  if (!moving) closingIn_ = false;
  const std::optional<Vec3> enemy = Nearest(sight.zombies, sight.captain, kFar);
  if (moving || !enemy) {
    standingFor_ = 0;
  } else if (standingFor_ == 0) {
    standingFor_ = seconds;
    standsAt_ = *enemy;
  } else if (Distance(Flat(*enemy), Flat(standsAt_)) > kStillEnemy) {
    standingFor_ = 0;
  } else {
    standingFor_ += seconds;
  }
  if (standingFor_ > kPatience) {
    standingFor_ = 0;
    closingIn_ = true;
  }
}

bool Bot::Fight(float seconds, const std::function<bool()>& done) {
  const int frames = static_cast<int>(std::ceil(seconds / Playthrough::kFrameSeconds));
  for (int frame = 0; frame < frames; ++frame) {
    if (done && done()) {
      Release();
      return true;
    }
    if (frame % kFramesPerDecision == 0) Decide();
    playthrough_.StepFrames(1);
  }
  Release();
  playthrough_.StepFrames(1);
  return done && done();
}

}  // namespace muster::playtest
