// A new player's way through the chapters, by touch alone, as one who pays nothing.

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "battle/squad/squad_manager.h"
#include "core/tables/stage_tables.h"
#include "engine/data/resources.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect_transform.h"
#include "menu/map/chapter_data_manager.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "playtest/battle_entry.h"
#include "playtest/bot.h"
#include "playtest/failure.h"
#include "playtest/menu_player.h"
#include "playtest/touch.h"
#include "playtest/verbs.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster::playtest {
namespace {

/// Game time in the menus with no battle begun, after which the menu has stalled.
constexpr float kMenuPatience = 240;
/// A battle that has not ended in this much game time has stalled.
constexpr float kBattlePatience = 900;
/// A fight still going after this long is one the squad holds but cannot win: a player leaves it
/// from the pause panel, as a defeat.
constexpr float kGiveUpSeconds = 480;
/// From the result screen back to the menu.
constexpr float kLeavePatience = 40;
/// A player reads the result screen before leaving it.
constexpr float kResultSeconds = 3;
constexpr float kIdleStep = 0.5f;
constexpr float kFightStep = 1;
/// Defeats in a row on one stage, after which the player waits for the next day's rewards.
constexpr int kDefeatsBeforeWaiting = 3;
/// Days waited in a row without a win, after which the campaign is stuck for good.
constexpr int kMostDaysWaiting = 30;
/// The rating's levels, as the fight button shows them, from the easiest.
constexpr std::array<std::string_view, 4> kRatings = {"easy", "normal", "hard", "grandmaster"};
/// From the last chapter's boss falling to the map's switch to hard mode, with room for the
/// chapter's unlock show.
constexpr float kHardModePatience = 30;
/// The chapters through which a new player should keep meeting something new.
constexpr int kFirstsThroughChapter = 1005;

/// What the campaign reports of one battle.
struct BattleRecord {
  /// Game minutes since the start when the battle ended.
  float endedAt = 0;
  int stage = 0;
  bool won = false;
  float seconds = 0;
  std::vector<std::string> squad;
  int64_t strength = 0;
  int64_t asked = 0;
  int rating = 0;
  /// The top bar's gold and player level once the result is paid.
  int64_t gold = 0;
  int level = 0;
  /// The chapter whose stage list holds the stage, or 0.
  int chapter = 0;
  /// What the player meets here for the first time: heroes, monsters, bosses, a kind of battle.
  std::vector<std::string> firsts;
};

std::string Describe(const BattleRecord& battle) {
  return fmt::format(
      "battle {} {} {:.0f} s squad {} strength {}/{} {} at {:.1f} min, gold {}, level {}{}",
      battle.stage, battle.won ? "won" : "lost", battle.seconds, fmt::join(battle.squad, ","),
      battle.strength, battle.asked, kRatings.at(battle.rating), battle.endedAt, battle.gold,
      battle.level,
      battle.firsts.empty() ? std::string()
                            : fmt::format("; new: {}", fmt::join(battle.firsts, ", ")));
}

/// The chapter whose stage list holds the stage, or 0.
int ChapterOf(int stage) {
  for (const ChapterStruct& chapter : ReadChapterData::Instance().ChapterDataList) {
    if (std::ranges::find(chapter._stage_list, stage) != chapter._stage_list.end())
      return chapter.ID;
  }
  return 0;
}

/// The kind of battle a stage is, as the player tells them apart.
std::string ModeOf(const StageStaticStruct& stage) {
  if (IsSurvival(stage.Play_Type)) return "survival";
  switch (stage.Play_Type) {
    case PlayType::NORMAL:
      return stage.Next != 0 ? "boss line" : "street";
    case PlayType::ESCAPE:
      return "escape";
    case PlayType::CAVERN:
      return "cavern";
    default:
      return NameOf(stage.Play_Type);
  }
}

/// Remembers what the player has met, and names what a battle brings for the first time.
class Firsts {
 public:
  std::vector<std::string> Meet(const StageStaticStruct& stage, const RolesDataManage* roles) {
    std::vector<std::string> met;
    if (roles) {
      for (const RoleType role : AllOf<RoleType>()) {
        if (roles->IsRoleUnLock(role) && heroes_.insert(role).second)
          met.push_back("hero " + NameOf(role));
      }
    }
    const auto meet = [&](std::set<int>& seen, int id, std::string_view kind) {
      if (id > 0 && seen.insert(id).second) met.push_back(fmt::format("{} {}", kind, id));
    };
    if (IsSurvival(stage.Play_Type)) {
      // The camp's levels from the one its play begins at.
      const int chapter = SurvivalChapterOf(stage.Play_Type);
      const Ref<SurviveStageDataManage> camps = SurviveStageDataManage::Find();
      const int level = camps ? camps->GetStartLevel(chapter) : 1;
      for (const SurviveStageStruct& row : ReadSurviveStageData::Instance().StageDataList) {
        if (row.Chapter != chapter || level < row._min_level || level > row._max_level) continue;
        for (const WeightedMonster& monster : row._monster_list)
          meet(monsters_, monster._monster_id, "monster");
        for (const WeightedMonster& monster : row._elite_list)
          meet(monsters_, monster._monster_id, "elite");
        for (const WeightedMonster& monster : row._boss_list)
          meet(bosses_, monster._monster_id, "boss");
      }
    } else {
      for (const std::vector<int>& wave : stage._monster_list) {
        for (const int id : wave) meet(monsters_, id, "monster");
      }
      for (const std::vector<int>& wave : stage._elite_list) {
        for (const int id : wave) meet(monsters_, id, "elite");
      }
      for (const std::vector<int>& wave : stage._boss_list) {
        for (const int id : wave) meet(bosses_, id, "boss");
      }
      if (stage.Play_Type == PlayType::ESCAPE) meet(monsters_, stage.Pursuit_ID, "monster");
    }
    if (const std::string mode = ModeOf(stage); modes_.insert(mode).second)
      met.push_back("mode " + mode);
    return met;
  }

 private:
  std::set<RoleType> heroes_;
  std::set<int> monsters_;
  std::set<int> bosses_;
  std::set<std::string> modes_;
};

/// A hero as its rank and level, as in "Role_MachineGun 1.47".
std::string DescribeHero(const RolesDataManage& roles, RoleType role) {
  const RolesDataSave* state = roles.GetRoleDataByType(role);
  return state ? fmt::format("{} {}.{}", NameOf(role), state->_role_rank, state->_role_level)
               : NameOf(role);
}

/// What the player holds to train heroes with: the balances, then each hero's rank, level and
/// fragments, so that a wall shows which of them is short.
std::string DescribeHoldings() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!profile || !roles) return "nothing";
  const PlayerSaveData& save = profile->_save_data;
  std::vector<std::string> heroes;
  for (const RolesDataSave& role : roles->_save_data) {
    if (role._role_level > 0)
      heroes.push_back(fmt::format("{} {}.{} ({} fragments)", NameOf(role._role_type),
                                   role._role_rank, role._role_level, role._role_fragment));
  }
  return fmt::format("gold {}, diamonds {}, tactical guides {}, shovels {}, level {}; {}",
                     save._gold, save._diamond, save._tacticalGuide, save._shovel, save._user_level,
                     fmt::join(heroes, ", "));
}

/// The controls a tap would reach now, as a line, for the report of a stall.
std::string DescribeScreen() {
  std::vector<std::string> names;
  for (const Ref<Control>& control : ReachableControls()) names.push_back(control->object().path());
  return fmt::format(
      "scene {}; reachable: {}", scenes::current(),
      names.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(names, ", ")));
}

class Campaign {
 public:
  explicit Campaign(const VerbArguments& arguments)
      : arguments_(arguments), playthrough_(arguments.playthrough), menu_(playthrough_) {}

  /// Plays until the chapter is cleared; throws a Failure on a stall or an engine error.
  void Play();
  void PrintSummary(bool reached) const;

 private:
  /// How often the chapters of a new player bring something new.
  void PrintFirsts() const;
  bool Reached() const;
  /// Whether the chapter played to is the last normal one, whose boss opens hard mode.
  bool OpensHardMode() const;
  /// Waits on the map for hard mode to open; throws a Failure when it does not.
  void AwaitHardMode();
  void PlayBattle();
  BattleRecord BeginRecord();
  /// Pushes the stick as the guide's moving hand shows.
  void FollowMoveHand();
  /// Takes a step towards leaving the battle from the pause panel; false when neither the pause
  /// button nor the panel's way out is there to tap.
  bool GiveUp();
  void LeaveResult();
  void WaitForNextDay();
  [[noreturn]] void Stall(const std::string& what);
  float seconds() const { return float(playthrough_.frames()) * Playthrough::kFrameSeconds; }

  const VerbArguments& arguments_;
  Playthrough playthrough_;
  MenuPlayer menu_;
  std::vector<BattleRecord> battles_;
  Firsts firsts_;
  /// Game minutes at which hard mode opened, or below 0.
  float hardModeAt_ = -1;
  int defeatsInARow_ = 0;
  int daysWaited_ = 0;
  int daysWaitedInARow_ = 0;
};

bool Campaign::Reached() const {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  return chapters && chapters->IsPassChapter(arguments_.toChapter);
}

void Campaign::Play() {
  playthrough_.Restart();
  if (!ReadChapterData::Instance().ChapterDataList.contains(arguments_.toChapter))
    throw Failure("there is no chapter {}", arguments_.toChapter);
  float lastBattle = seconds();
  while (!Reached()) {
    if (InBattle()) {
      PlayBattle();
      lastBattle = seconds();
      menu_.Refresh();
      if (defeatsInARow_ >= kDefeatsBeforeWaiting) WaitForNextDay();
      continue;
    }
    if (!menu_.Act()) playthrough_.StepSeconds(kIdleStep);
    if (seconds() - lastBattle > kMenuPatience)
      Stall(fmt::format("{:.0f} s in the menus and no battle begun", kMenuPatience));
  }
  if (OpensHardMode()) AwaitHardMode();
}

bool Campaign::OpensHardMode() const {
  const auto& chapters = ReadChapterData::Instance().ChapterDataList;
  const ChapterStruct* next = chapters.Find(arguments_.toChapter + 1);
  return chapters.at(arguments_.toChapter).type == 0 && next && next->type == 1;
}

void Campaign::AwaitHardMode() {
  // The map switches by itself once the last boss's point has been handed over: a player only
  // closes what stands over it.
  const float began = seconds();
  const auto open = [] {
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    return profile && profile->_save_data.IsHard != 0;
  };
  while (!open()) {
    if (seconds() - began > kHardModePatience)
      Stall(fmt::format("hard mode has not opened {:.0f} s after chapter {} was passed",
                        kHardModePatience, arguments_.toChapter));
    if (!menu_.AnswerPopup()) playthrough_.StepSeconds(kIdleStep);
  }
  hardModeAt_ = seconds() / 60;
  std::cout << fmt::format("hard mode opened at {:.1f} min\n", hardModeAt_);
}

BattleRecord Campaign::BeginRecord() {
  BattleRecord battle;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (profile) {
    battle.stage = profile->_play_stage_id;
    battle.rating = std::clamp(profile->_stage_difficulty, 0, int(kRatings.size()) - 1);
    const ReadStageStaticData& stages = ReadStageStaticData::Instance();
    if (stages.IsHaveByID(battle.stage)) {
      const StageStaticStruct& stage = stages.GetDataByID(battle.stage);
      battle.asked = stage.Difficulty_Number;
      battle.firsts = firsts_.Meet(stage, roles ? roles.get() : nullptr);
    }
    battle.chapter = ChapterOf(battle.stage);
  }
  if (roles) {
    battle.strength = roles->GetUnlockRoleNumber();
    for (const RoleType role : roles->GetUnlockRole(1))
      battle.squad.push_back(DescribeHero(*roles, role));
  }
  return battle;
}

void Campaign::FollowMoveHand() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  const Ref<Joystick> stick = squad ? squad->_joystick : Ref<Joystick>();
  const Ref<RectTransform> area = stick ? stick->GetComponent<RectTransform>() : nullptr;
  if (!area) return playthrough_.StepSeconds(kIdleStep);
  constexpr Vec2 kPush{0, 120};
  Finger(playthrough_).Drag(area->screen_rect().center(), kPush, kFightStep);
}

void Campaign::PlayBattle() {
  BattleRecord battle = BeginRecord();
  const float began = seconds();
  Bot bot(playthrough_);
  while (InBattle() && !Shows("GamingUI/Settlement/Plane")) {
    if (seconds() - began > kBattlePatience)
      Stall(fmt::format("stage {} has not ended in {:.0f} s", battle.stage, kBattlePatience));
    if (seconds() - began > kGiveUpSeconds && !Shows("Guide/Speech") && GiveUp()) continue;
    if (Shows("Guide/Speech") || Shows("Guide/Hole/Hand")) {
      menu_.Act();
    } else if (menu_.AnswerPopup()) {
    } else if (Shows("Guide/MoveHand")) {
      FollowMoveHand();
    } else {
      bot.Fight(kFightStep,
                [] { return Shows("Guide/Speech") || Shows("GamingUI/Settlement/Plane"); });
    }
  }
  battle.seconds = seconds() - began;
  battle.endedAt = seconds() / 60;
  // The result screen comes in with a show; a player reads it once it stands.
  playthrough_.StepSeconds(kResultSeconds);
  battle.won = ShowsVictory();
  LeaveResult();
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    battle.gold = profile->_save_data._gold;
    battle.level = profile->_save_data._user_level;
  }
  defeatsInARow_ = battle.won ? 0 : defeatsInARow_ + 1;
  menu_.NoteResult(battle.won);
  if (battle.won) daysWaitedInARow_ = 0;
  std::cout << Describe(battle) << std::endl;
  battles_.push_back(std::move(battle));
}

bool Campaign::GiveUp() {
  for (const char* path : {"GamingUI/StopPlane/Window/MainMenu", "GamingUI/Gaming_Plane/Pause"}) {
    const Ref<Object> button = scenes::FindObject(path);
    if (const std::optional<Vec2> point = button ? FingerPointOf(*button) : std::nullopt) {
      Finger(playthrough_).Tap(*point);
      playthrough_.StepSeconds(kIdleStep);
      return true;
    }
  }
  return false;
}

void Campaign::LeaveResult() {
  const float began = seconds();
  while (InBattle()) {
    if (seconds() - began > kLeavePatience) Stall("the result screen does not lead back");
    if (!menu_.Act()) {
      const bool left = [&] {
        for (const char* path : {"GamingUI/Settlement/Plane/结算界面/Receive",
                                 "GamingUI/Settlement/Plane/结算界面/Exit"}) {
          const Ref<Object> button = scenes::FindObject(path);
          if (const std::optional<Vec2> point = button ? FingerPointOf(*button) : std::nullopt) {
            Finger(playthrough_).Tap(*point);
            return true;
          }
        }
        return false;
      }();
      playthrough_.StepSeconds(left ? 1 : kIdleStep);
    }
  }
}

void Campaign::WaitForNextDay() {
  if (++daysWaitedInARow_ > kMostDaysWaiting)
    Stall(fmt::format("{} days waited and stage {} still lost", kMostDaysWaiting,
                      battles_.empty() ? 0 : battles_.back().stage));
  ++daysWaited_;
  defeatsInARow_ = 0;
  // As a player who puts the phone away until tomorrow, then opens the game again.
  device_clock::Set(
      DateTime::FromUnixSeconds(device_clock::UnixSeconds()).AddSeconds(kSecondsPerDay));
  std::cout << fmt::format("day {} waited, holding {}\n", daysWaited_, DescribeHoldings());
  menu_.NewDay();
  playthrough_.Restart();
}

void Campaign::Stall(const std::string& what) {
  const std::filesystem::path file = arguments_.out / "campaign" / "stall.png";
  std::string where = DescribeScreen();
  try {
    playthrough_.Picture().SavePng(file);
    where += fmt::format(" (picture {})", file.string());
  } catch (const std::exception& error) {
    where += fmt::format(" (no picture: {})", error.what());
  }
  throw Failure("stalled: {}: {}", what, where);
}

void Campaign::PrintSummary(bool reached) const {
  const auto won = std::ranges::count_if(battles_, &BattleRecord::won);
  // Victories against battles for each level of the rating that was fought at.
  std::vector<std::string> byRating;
  for (size_t rating = 0; rating < kRatings.size(); ++rating) {
    const auto at = [&](const BattleRecord& battle) { return size_t(battle.rating) == rating; };
    const auto fought = std::ranges::count_if(battles_, at);
    const auto wins = std::ranges::count_if(
        battles_, [&](const BattleRecord& battle) { return at(battle) && battle.won; });
    if (fought > 0) byRating.push_back(fmt::format("{} {}/{}", kRatings[rating], wins, fought));
  }
  std::cout << fmt::format(
      "campaign: {} chapter {} after {} battles ({} won, {} lost; {}), {:.1f} game minutes, {} "
      "days waited{}\n",
      reached ? "reached the end of" : "did not reach the end of", arguments_.toChapter,
      battles_.size(), won, battles_.size() - won, fmt::join(byRating, ", "), seconds() / 60,
      daysWaited_,
      hardModeAt_ >= 0 ? fmt::format(", hard mode open at {:.1f} min", hardModeAt_) : "");
  std::cout << fmt::format("holding {}\n", DescribeHoldings());
  PrintFirsts();
}

void Campaign::PrintFirsts() const {
  // The longest run of stages, counted once each, that brought nothing new to a new player.
  std::set<int> plain;
  int longest = 0;
  int from = 0;
  int to = 0;
  int first = 0;
  for (const BattleRecord& battle : battles_) {
    if (battle.chapter == 0 || battle.chapter > kFirstsThroughChapter) continue;
    if (!battle.firsts.empty()) {
      plain.clear();
      continue;
    }
    if (plain.empty()) first = battle.stage;
    plain.insert(battle.stage);
    if (int(plain.size()) > longest) {
      longest = int(plain.size());
      from = first;
      to = battle.stage;
    }
  }
  std::cout << fmt::format("through chapter {}: at most {} stages in a row with nothing new{}\n",
                           kFirstsThroughChapter, longest,
                           longest > 0 ? fmt::format(" ({} to {})", from, to) : "");
}

}  // namespace

int PlayCampaign(const VerbArguments& arguments) {
  if (arguments.toChapter == 0) throw Error("campaign needs --to-chapter ID");
  Campaign campaign(arguments);
  bool reached = false;
  try {
    campaign.Play();
    reached = true;
  } catch (const std::exception& error) {
    Report(error.what());
  }
  campaign.PrintSummary(reached);
  return reached ? 0 : 1;
}

}  // namespace muster::playtest
