// Plays the game as a restless child would: random taps, drags, back presses and pauses, from
// save folders of players early, midway and late in the game, looking for what no scenario
// thought to try.

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <deque>
#include <iostream>
#include <random>
#include <set>

#include "battle/flow/stage_data_manage.h"
#include "core/scenes/scene_names.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/inspect.h"
#include "playtest/failure.h"
#include "playtest/verbs.h"
#include "playtest/watchdog.h"
#include "profile/player_data_manage.h"

namespace muster::playtest {
namespace {

/// Game minutes from one save folder before the next one takes over.
constexpr float kLongestLegMinutes = 10;
/// The last steps that a fault report shows.
constexpr size_t kStepsShown = 12;
constexpr float kSecondsPerMinute = 60;
/// A screen is read once it has stood this long, when the tweens that open it are over.
constexpr float kSettledSeconds = 1;

/// Tells a stall from play: a screen that nothing has left for too long, or a scene away from the
/// menu that goes on for longer than any battle can. Times are game seconds.
class StallWatch {
 public:
  /// The same scene with the same controls in reach, however much is tapped.
  static constexpr float kLongestOnOneScreen = 180;
  /// A battle takes a few minutes; a scene other than the start and the menu that lasts this long
  /// never ends.
  static constexpr float kLongestAwayFromMenu = 20 * 60;

  /// Notes what shows at `now`; answers what is wrong once it has stalled.
  std::optional<std::string> Note(const std::string& scene, const std::string& screen, float now) {
    if (!seen_ || scene != scene_) {
      scene_ = scene;
      sceneSince_ = now;
    }
    if (!seen_ || screen != screen_) {
      screen_ = screen;
      screenSince_ = now;
    }
    seen_ = true;
    if (now - screenSince_ > kLongestOnOneScreen) {
      return fmt::format("stalled: nothing left the screen of \"{}\" for {:.0f} s", scene,
                         now - screenSince_);
    }
    const bool home = scene == kStartScene || scene == kMenuScene;
    if (!home && now - sceneSince_ > kLongestAwayFromMenu) {
      return fmt::format("stalled: \"{}\" has gone on for {:.0f} s", scene, now - sceneSince_);
    }
    return std::nullopt;
  }

  void Reset() { seen_ = false; }

 private:
  std::string scene_;
  std::string screen_;
  float sceneSince_ = 0;
  float screenSince_ = 0;
  bool seen_ = false;
};

/// Every balance of the profile and of the battle under way that must never go below zero.
std::vector<std::string> FindNegativeBalances() {
  std::vector<std::string> found;
  const auto check = [&](std::string_view owner, std::string_view what, int64_t amount) {
    if (amount < 0) found.push_back(fmt::format("{} {} is {}", owner, what, amount));
  };
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    check("the profile's", "gold", profile->GetGoldNumber());
    check("the profile's", "diamonds", profile->GetDiamondNumber());
    check("the profile's", "shovels", profile->GetShovelNumber());
    check("the profile's", "military exploits", profile->GetMilitaryExploitsNumber());
    check("the profile's", "tactical guides", profile->GetTacticalGuideNumber());
  }
  if (const Ref<StageDataManage> battle = StageDataManage::Find()) {
    check("the battle's", "gold", battle->GetGoldNumber());
    check("the battle's", "diamonds", battle->GetDiamondNumber());
    check("the battle's", "shovels", battle->GetShovelNumber());
    check("the battle's", "military exploits", battle->GetMilitaryExploitsNumber());
    check("the battle's", "tactical guides", battle->GetTacticalGuideNumber());
  }
  return found;
}

// What a crash leaves to say: the report is written before each step, so that a signal handler
// need only copy it out.
std::array<char, 4096> crashReport{};

void SayCrashReport(int signal) {
  const char* name = strsignal(signal);
  const std::string_view head = "FAIL crashed: ";
  [[maybe_unused]] ssize_t ignored = write(STDOUT_FILENO, head.data(), head.size());
  ignored = write(STDOUT_FILENO, name, std::strlen(name));
  ignored = write(STDOUT_FILENO, crashReport.data(), std::strlen(crashReport.data()));
  ignored = write(STDOUT_FILENO, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void ReportCrashes() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    std::signal(signal, SayCrashReport);
  }
  // A frame that never ends says the same.
  FrameWatchdog::SetStallNote(crashReport.data());
}

/// The saves speak the machine's language, as if their player had chosen it, so that a run in
/// each language reads that language's texts.
PlaythroughOptions InMachineLanguage(PlaythroughOptions options) {
  options.profilesInMachineLanguage = true;
  return options;
}

/// One monkey on one playthrough.
class Monkey {
 public:
  Monkey(const VerbArguments& arguments, uint64_t seed)
      : arguments_(arguments),
        seed_(seed),
        playthrough_(InMachineLanguage(arguments.playthrough)),
        random_(seed) {}

  /// Plays from a save folder for that many game seconds; answers the faults it found.
  int PlayLeg(const std::filesystem::path& profile, float seconds);

  int64_t actions() const { return actions_; }
  size_t screens() const { return screensSeen_.size(); }
  const std::set<std::string>& scenes() const { return scenesSeen_; }

 private:
  Input& input() { return Input::Instance(); }
  float now() const { return float(playthrough_.frames()) * Playthrough::kFrameSeconds; }
  float Uniform(float least, float most) {
    return std::uniform_real_distribution<float>(least, most)(random_);
  }
  Vec2 AnyPoint() { return {Uniform(0, kScreenWidth), Uniform(0, kScreenHeight)}; }

  void Act();
  void TapControl();
  void TapAt(Vec2 point);
  void Drag();
  void PressBack();
  void Wait(float seconds);
  /// Starts the game again after it asked to end, as its player would.
  void RelaunchIfEnded();
  /// Throws a Failure for a stall or a negative balance; reports each text that does not fit.
  void Look();
  void ReadTexts(const std::string& screen);
  /// The scene and the controls in reach, in a line.
  static std::string Screen();

  void Note(std::string step);
  void WriteCrashReport();
  /// Reports a fault with the last steps and a picture, and counts it.
  void ReportFault(const std::string& fault);

  const VerbArguments& arguments_;
  uint64_t seed_;
  Playthrough playthrough_;
  std::mt19937_64 random_;
  std::string profileName_;
  StallWatch stalls_;
  std::deque<std::string> steps_;
  std::set<std::string> screensSeen_;
  std::set<std::string> scenesSeen_;
  std::set<std::string> screensRead_;
  std::set<std::string> textFaults_;
  std::string lastScreen_;
  float lastScreenSince_ = 0;
  int64_t actions_ = 0;
  int legs_ = 0;
  int faults_ = 0;
};

int Monkey::PlayLeg(const std::filesystem::path& profile, float seconds) {
  profileName_ = profile.filename().string();
  ++legs_;
  steps_.clear();
  stalls_.Reset();
  faults_ = 0;
  try {
    Note("start from " + profileName_);
    playthrough_.UseProfile(profile);
    const float end = now() + seconds;
    while (now() < end) {
      Act();
      RelaunchIfEnded();
      Look();
    }
    playthrough_.End();
  } catch (const std::exception& error) {
    ReportFault(error.what());
  }
  return faults_;
}

void Monkey::Act() {
  ++actions_;
  // Weights of a tap on a control, a tap anywhere, a drag, the back key and a pause.
  static constexpr std::array<int, 5> kWeights{50, 14, 20, 4, 12};
  switch (std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(random_)) {
    case 0:
      TapControl();
      break;
    case 1:
      TapAt(AnyPoint());
      break;
    case 2:
      Drag();
      break;
    case 3:
      PressBack();
      break;
    default:
      Note("wait");
      Wait(Uniform(0.5f, 4));
      return;
  }
  // A finger lifts and looks before it strikes again.
  Wait(Uniform(0.1f, 1));
}

void Monkey::TapControl() {
  std::vector<std::pair<std::string, Vec2>> targets;
  for (const Ref<Control>& control : ReachableControls()) {
    if (!control) continue;
    if (const std::optional<Vec2> point = TapPointOf(control->object())) {
      targets.emplace_back(control->object().path(), *point);
    }
  }
  if (targets.empty()) return TapAt(AnyPoint());
  const auto& [path, point] =
      targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)];
  Note("tap " + path);
  input().QueuePointerMove(point);
  input().QueuePointerButton(point, true);
  playthrough_.StepFrames(1);
  input().QueuePointerButton(point, false);
  playthrough_.StepFrames(1);
}

void Monkey::TapAt(Vec2 point) {
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  input().QueuePointerMove(point);
  input().QueuePointerButton(point, true);
  playthrough_.StepFrames(1);
  input().QueuePointerButton(point, false);
  playthrough_.StepFrames(1);
}

void Monkey::Drag() {
  // From a short flick over a list to a long push of the stick across a battle.
  const Vec2 start = AnyPoint();
  const Vec2 offset{Uniform(-400, 400), Uniform(-400, 400)};
  const float seconds = Uniform(0.1f, 3);
  Note(fmt::format("drag from {:.0f} {:.0f} by {:.0f} {:.0f} over {:.1f} s", start.x, start.y,
                   offset.x, offset.y, seconds));
  const int moves = std::max(2, RoundToInt(seconds / Playthrough::kFrameSeconds));
  input().QueuePointerMove(start);
  input().QueuePointerButton(start, true);
  playthrough_.StepFrames(1);
  for (int i = 1; i <= moves; ++i) {
    input().QueuePointerMove(start + offset * std::min(1.0f, 4 * float(i) / float(moves)));
    playthrough_.StepFrames(1);
  }
  input().QueuePointerButton(start + offset, false);
  playthrough_.StepFrames(1);
}

void Monkey::PressBack() {
  Note("key Escape");
  input().QueueKey(Key::Escape, true);
  playthrough_.StepFrames(1);
  input().QueueKey(Key::Escape, false);
  playthrough_.StepFrames(1);
}

void Monkey::Wait(float seconds) { playthrough_.StepSeconds(seconds); }

void Monkey::RelaunchIfEnded() {
  const World* world = World::Find();
  if (!world || world->exit_request() == World::Exit::None) return;
  Note(world->exit_request() == World::Exit::Quit ? "the game ended: start it again"
                                                  : "the game starts afresh");
  stalls_.Reset();
  playthrough_.Restart();
}

void Monkey::Look() {
  const std::string screen = Screen();
  screensSeen_.insert(screen);
  scenesSeen_.insert(scenes::current());
  if (screen != lastScreen_) {
    lastScreen_ = screen;
    lastScreenSince_ = now();
  } else if (now() - lastScreenSince_ >= kSettledSeconds) {
    ReadTexts(screen);
  }
  if (std::optional<std::string> stall = stalls_.Note(scenes::current(), screen, now())) {
    throw Failure("{}", *stall);
  }
  const std::vector<std::string> negative = FindNegativeBalances();
  if (!negative.empty()) throw Failure("{}", fmt::join(negative, "; "));
}

void Monkey::ReadTexts(const std::string& screen) {
  if (!screensRead_.insert(screen).second) return;
  for (const std::string& fault : FindTextFaults()) {
    // A text that does not fit is one fault, whatever it says at the time.
    if (textFaults_.insert(fault.substr(0, fault.find(": "))).second) ReportFault(fault);
  }
}

std::string Monkey::Screen() {
  std::set<std::string> controls;
  for (const Ref<Control>& control : ReachableControls()) {
    if (control) controls.insert(control->object().path());
  }
  return fmt::format("{}: {}", scenes::current(), fmt::join(controls, ", "));
}

void Monkey::Note(std::string step) {
  steps_.push_back(fmt::format("{:8.1f} s  {}", now(), step));
  if (steps_.size() > kStepsShown) steps_.pop_front();
  WriteCrashReport();
}

void Monkey::WriteCrashReport() {
  std::string report =
      fmt::format(" (seed {}, profile {}, game second {:.1f})\n  last steps:\n    {}", seed_,
                  profileName_, now(), fmt::join(steps_, "\n    "));
  report.resize(std::min(report.size(), crashReport.size() - 1));
  std::ranges::copy(report, crashReport.begin());
  crashReport[report.size()] = '\0';
}

void Monkey::ReportFault(const std::string& fault) {
  ++faults_;
  std::string picture;
  try {
    const std::filesystem::path file =
        arguments_.out / "monkey" /
        fmt::format("seed-{}-leg-{}-{}-{}.png", seed_, legs_, profileName_, faults_);
    playthrough_.Picture().SavePng(file);
    picture = "\n  picture: " + file.string();
  } catch (const std::exception& error) {
    picture = fmt::format("\n  no picture: {}", error.what());
  }
  Report(fmt::format("{} (seed {}, profile {}, game second {:.1f})\n  last steps:\n    {}{}", fault,
                     seed_, profileName_, now(), fmt::join(steps_, "\n    "), picture));
}

/// The save folders named, with a folder that holds only folders standing for those inside it.
std::vector<std::filesystem::path> FindProfiles(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> profiles;
  for (const std::filesystem::path path : paths) {
    if (!std::filesystem::is_directory(path))
      throw Failure("there is no profile folder {}", path.string());
    std::vector<std::filesystem::path> inside;
    bool onlyFolders = true;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_directory()) {
        inside.push_back(entry.path());
      } else {
        onlyFolders = false;
      }
    }
    if (onlyFolders && !inside.empty()) {
      std::ranges::sort(inside);
      profiles.insert(profiles.end(), inside.begin(), inside.end());
    } else {
      profiles.push_back(path);
    }
  }
  return profiles;
}

}  // namespace

int PlayMonkey(const VerbArguments& arguments) {
  std::vector<std::string> paths = arguments.paths;
  if (paths.empty()) paths.push_back(MUSTER_MONKEY_PROFILES);
  const std::vector<std::filesystem::path> profiles = FindProfiles(paths);
  ReportCrashes();
  // The minutes are shared out in legs, from each save folder in turn.
  const float total = arguments.minutes * kSecondsPerMinute;
  const float leg =
      std::min(kLongestLegMinutes * kSecondsPerMinute, total / float(profiles.size()));
  Monkey monkey(arguments, arguments.playthrough.seed);
  int faults = 0;
  int legs = 0;
  for (float played = 0; played + 1 < total; played += leg, ++legs) {
    faults +=
        monkey.PlayLeg(profiles[size_t(legs) % profiles.size()], std::min(leg, total - played));
  }
  std::cout << fmt::format("scenes: {}\n", fmt::join(monkey.scenes(), " "));
  std::cout << fmt::format(
      "monkey: {:g} game minutes in {} legs from {} profiles, seed {}, {} actions, {} screens, {} "
      "faults\n",
      arguments.minutes, legs, profiles.size(), arguments.playthrough.seed, monkey.actions(),
      monkey.screens(), faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace muster::playtest
