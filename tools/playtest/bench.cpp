#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/render/view/lighting.h"
#include "engine/scene/scenes.h"
#include "playtest/failure.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// A phone's screen at the render scale that the game draws battles with.
constexpr int kDrawWidth = 540;
constexpr int kDrawHeight = 960;
/// Draws of a frame that are timed, after as many that warm the caches.
constexpr int kDrawSamples = 30;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(std::string_view name, double value) {
  std::cout << fmt::format("{} {:.3f}\n", name, value);
}

void Print(std::string_view name, int value) { std::cout << fmt::format("{} {}\n", name, value); }

/// Frames that the start scene may take to bring up the first battle.
constexpr int kStartPatience = 60 * 60;
/// Frames that settle a crowd before it is timed, and frames timed.
constexpr int kSettleFrames = 120;
constexpr int kTimedFrames = 120;
constexpr int kTimedDraws = 30;
/// Long enough that nobody dies while the figures are taken.
constexpr float kUnhurtSeconds = 1e6f;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

/// Keeps a running fight at `alive` zombies, with a squad that cannot fall.
void HoldCrowd(int alive) {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  if (!squad || !squad->_captain || !spawner) throw Failure("the fight has ended");
  for (const Ref<Soldier>& member : squad->_soldiers) {
    if (member) member->Require<RoleController>().SetSuperTime(kUnhurtSeconds);
  }
  spawner->_monster_max_number = std::max(spawner->_monster_max_number, alive);
  const Vec3 at = squad->_captain->position();
  while (spawner->monster_life_number() < alive) {
    if (!spawner->CreateMonsterByNormal(at)) throw Failure("the fight makes no zombies");
  }
}

/// The median time of a frame's game logic with that many zombies alive.
double StepMilliseconds(Playthrough& playthrough, int alive) {
  for (int i = 0; i < kSettleFrames; ++i) {
    HoldCrowd(alive);
    playthrough.StepFrames(1);
  }
  std::vector<double> times;
  for (int i = 0; i < kTimedFrames; ++i) {
    HoldCrowd(alive);
    const Clock::time_point start = Clock::now();
    playthrough.StepFrames(1);
    times.push_back(MillisecondsSince(start));
  }
  return Median(times);
}

/// The median time of a whole frame, logic and picture, with the high effects off.
double FrameMilliseconds(Playthrough& playthrough, int alive) {
  for (const Ref<ShadowProjector>& shadows : scenes::FindComponents<ShadowProjector>())
    shadows->SetEnabled(false);
  std::vector<double> times;
  for (int i = 0; i < 2 * kTimedDraws; ++i) {
    HoldCrowd(alive);
    const Clock::time_point start = Clock::now();
    playthrough.StepFrames(1);
    playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
    // The first half warms the caches.
    if (i >= kTimedDraws) times.push_back(MillisecondsSince(start));
  }
  return Median(times);
}

void BenchFight(Playthrough& playthrough) {
  // A new player's way in: the start scene hands over to the first battle.
  playthrough.StartAtFirstScene();
  const auto ready = [] {
    const Ref<SoldierMgr> squad = SoldierMgr::Find();
    return squad && squad->is_ready() && squad->_captain && MonsterManage::Find();
  };
  for (int i = 0; !ready(); ++i) {
    if (i > kStartPatience) throw Failure("the first battle never began");
    playthrough.StepFrames(1);
  }
  Print("step_ms_100", StepMilliseconds(playthrough, 100));
  Print("frame_ms_100", FrameMilliseconds(playthrough, 100));
  Print("draw_calls", playthrough.draw_stats().drawCalls);
  Print("step_ms_400", StepMilliseconds(playthrough, 400));
}

}  // namespace

int Bench(const VerbArguments& arguments) {
  Playthrough playthrough(arguments.playthrough);
  Clock::time_point start = Clock::now();
  if (arguments.paths.empty()) {
    playthrough.StartAtFirstScene();
  } else {
    playthrough.Start(arguments.paths.front());
  }
  Print("start_ms", MillisecondsSince(start));

  start = Clock::now();
  playthrough.StepFrames(arguments.frames);
  Print("update_ms", MillisecondsSince(start) / arguments.frames);

  for (int i = 0; i < kDrawSamples; ++i) playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
  start = Clock::now();
  for (int i = 0; i < kDrawSamples; ++i) playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
  Print("draw_ms", MillisecondsSince(start) / kDrawSamples);
  Print("start_draw_calls", playthrough.draw_stats().drawCalls);
  Print("triangles", playthrough.draw_stats().triangles);

  // A copy: the name lives in the world, which End takes down.
  std::string benched = scenes::current();
  BenchFight(playthrough);
  playthrough.End();
  std::cout << fmt::format("bench: {} frames of \"{}\", and the first battle\n", arguments.frames,
                           benched);
  return 0;
}

}  // namespace muster::playtest
