#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>
#include <vector>

#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "core/scene_look/transparent_control.h"
#include "core/tables/stage_tables.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "playtest/battle_entry.h"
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

/// Frames that the game may take to bring up the menu, and then the battle.
constexpr int kStartPatience = 60 * 60;
/// The fight of the figures: the first battle, fought by thirteen heroes, one of each kind, as
/// the saves of a player who has them all bring them in.
constexpr const char* kSquadProfile = MUSTER_BENCH_PROFILE;
constexpr int kHeroKinds = 13;
/// Frames that settle a crowd before it is timed, and frames timed.
constexpr int kSettleFrames = 120;
constexpr int kTimedFrames = 120;
/// Drawn frames that warm the caches before any is timed; drawn frames timed, long enough that
/// the game's own saves of the fight fall among them.
constexpr int kWarmDraws = 30;
constexpr int kTimedDraws = 300;
constexpr int kTimedHighDraws = 60;
/// The scene switches at the end of the first frame and is laid out in the second.
constexpr int kFramesToLayOutScene = 2;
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

/// Switches the high-effects mode (post-processing, and the shadows with it) as the settings'
/// toggle does, and lets the cameras follow at once.
void SetHighEffects(bool on) {
  const Ref<GlobalConfig> config = GlobalConfig::Find();
  if (!config) throw Failure("the battle has no display switches");
  if (config->GetDeviceEffectController() != on) config->BT_DeviceEffectController();
  for (const Ref<TransparentControl>& camera : scenes::FindComponents<TransparentControl>())
    camera->UpdatePostPrecessController();
}

/// Whole frames, logic and picture, each timed.
std::vector<double> TimeFrames(Playthrough& playthrough, int alive, int frames) {
  std::vector<double> times;
  for (int i = 0; i < kWarmDraws + frames; ++i) {
    HoldCrowd(alive);
    const Clock::time_point start = Clock::now();
    playthrough.StepFrames(1);
    playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
    if (i >= kWarmDraws) times.push_back(MillisecondsSince(start));
  }
  return times;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

/// The largest resident size of the process so far.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

/// Steps until `ready` holds, or throws `failure`.
void StepUntil(Playthrough& playthrough, auto ready, std::string_view failure) {
  for (int i = 0; !ready(); ++i) {
    if (i > kStartPatience) throw Failure("{}", failure);
    playthrough.StepFrames(1);
  }
}

/// Brings the squad's saves into the first battle, and makes sure that every kind fights once.
void BeginFight(Playthrough& playthrough) {
  playthrough.UseProfile(kSquadProfile);
  StepUntil(
      playthrough, [] { return scenes::current() == "MainUIScene"; }, "the menu never came");
  EnterStage(playthrough, kFirstStage);
  StepUntil(
      playthrough,
      [] {
        const Ref<SoldierMgr> squad = SoldierMgr::Find();
        return squad && squad->is_ready() && squad->_captain && MonsterManage::Find();
      },
      "the first battle never began");
  std::set<RoleType> kinds;
  const std::vector<Ref<Soldier>>& members = SoldierMgr::Find()->_soldiers;
  for (const Ref<Soldier>& member : members)
    kinds.insert(member->Require<RoleController>()._role_type);
  if (members.size() != kHeroKinds || kinds.size() != kHeroKinds) {
    throw Failure("{} heroes of {} kinds fight, not one of each of {}", members.size(),
                  kinds.size(), kHeroKinds);
  }
}

void BenchFight(Playthrough& playthrough) {
  Print("step_ms_100", StepMilliseconds(playthrough, 100));
  SetHighEffects(false);
  const std::vector<double> frames = TimeFrames(playthrough, 100, kTimedDraws);
  Print("frame_ms_100", Median(frames));
  Print("frame_p99_ratio", Percentile(frames, 0.99) / Median(frames));
  Print("draw_calls", playthrough.draw_stats().drawCalls);
  SetHighEffects(true);
  Print("frame_ms_100_high", Median(TimeFrames(playthrough, 100, kTimedHighDraws)));
  Print("step_ms_400", StepMilliseconds(playthrough, 400));
}

/// Loads each scene in a world of its own and answers the slowest, from the call to load it to
/// its first frame laid out; the world's own start-up is not counted.
std::pair<std::string, double> SlowestSceneLoad(Playthrough& playthrough) {
  std::pair<std::string, double> slowest;
  for (const std::string& name : resources::List(scenes::kExtension)) {
    playthrough.Start("");
    const Clock::time_point start = Clock::now();
    scenes::Load(name);
    playthrough.StepFrames(kFramesToLayOutScene);
    const double took = MillisecondsSince(start);
    if (took > slowest.second) slowest = {name, took};
  }
  return slowest;
}

}  // namespace

int Bench(const VerbArguments& arguments) {
  Clock::time_point start = Clock::now();
  Playthrough playthrough(arguments.playthrough);
  if (arguments.paths.empty()) {
    playthrough.StartAtFirstScene();
  } else {
    playthrough.Start(arguments.paths.front());
  }
  Print("start_ms", MillisecondsSince(start));
  playthrough.DrawOffscreen(kDrawWidth, kDrawHeight);
  Print("first_frame_ms", MillisecondsSince(start));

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
  BeginFight(playthrough);
  BenchFight(playthrough);
  const auto [slowestScene, sceneMilliseconds] = SlowestSceneLoad(playthrough);
  Print("scene_load_ms", sceneMilliseconds);
  Print("peak_mb", PeakMegabytes());
  playthrough.End();
  std::cout << fmt::format(
      "bench: {} frames of \"{}\", the first battle fought by {} heroes, and every scene "
      "(slowest \"{}\")\n",
      arguments.frames, benched, kHeroKinds, slowestScene);
  return 0;
}

}  // namespace muster::playtest
