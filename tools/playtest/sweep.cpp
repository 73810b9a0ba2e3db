// Every stage and mode fought once by the battle bot with a squad of the stage's reference
// strength, to find the hero skills, monsters and elite and boss skills that no battle shows.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "battle/bosses/newer/boss_controller.h"
#include "battle/bosses/numbered/boss_monster.h"
#include "battle/bosses/numbered/skill_base.h"
#include "battle/flow/hud/gaming_role_skill.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/elite_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/shield_monster.h"
#include "core/tables/monster_tables.h"
#include "core/tables/role_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "menu/guard/guard_mode_control.h"
#include "playtest/battle_entry.h"
#include "playtest/bot.h"
#include "playtest/failure.h"
#include "playtest/menu_player.h"
#include "playtest/verbs.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster::playtest {
namespace {

/// Game time that the profile may take to reach the menu.
constexpr float kMenuPatience = 30;
/// Game time that a battle may take to stand up once entered.
constexpr float kEntryPatience = 30;
/// A battle still going after this much game time is left; it has shown what it shows.
constexpr float kBattleSeconds = 480;
/// A guard battle holds until its tower falls: this much of it is enough.
constexpr float kGuardSeconds = 240;
constexpr float kFightStep = 1;
/// Frames between two looks at the field: skills and clips last longer.
constexpr int kFramesPerLook = 6;
/// The guard mode's squad.
constexpr int kGuardSquad = 3;

/// Battles after which memory is taken as settled, and the most that it may have grown from there
/// after fifty.
constexpr int kSettledBattles = 5;
constexpr int kLaterBattles = 50;
constexpr double kMostGrowth = 0.10;

/// The process's resident size now, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The heap's bytes in use now, in megabytes. The allocator keeps what is freed, so the resident
/// size shows a leak only once it outgrows the largest battle; this shows it at once.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// What is looked for and what was seen, of one kind of thing.
struct Tally {
  std::set<std::string> expected;
  std::set<std::string> seen;

  void Expect(const std::string& name) { expected.insert(name); }
  void See(const std::string& name) {
    expected.insert(name);
    seen.insert(name);
  }
  std::vector<std::string> Missing() const {
    std::vector<std::string> missing;
    std::ranges::set_difference(expected, seen, std::back_inserter(missing));
    return missing;
  }
};

/// What the field shows, looked at as the battles go.
struct Sightings {
  Tally heroSkills;
  Tally monsters;
  Tally eliteSkills;
  Tally bossSkills;

  void Look();
};

std::string MonsterName(const MosterBaseAttribute& row) {
  return fmt::format("{} {}", NameOf(row.Type), row.Key);
}

void Sightings::Look() {
  // A hero's skill shows as its portrait's closing flash in the skill column.
  if (const Ref<GamingRoleSkill> column = GamingRoleSkill::Find()) {
    for (const Ref<GamingRoleSkillItem>& item : column->_roleskill_list) {
      if (item && item->is_close_animal) heroSkills.See(NameOf(item->roleType));
    }
  }
  const RowsById<MosterBaseAttribute>& table = ReadMonsterTable::Instance().AllMonsterDataDic;
  for (const Ref<CommonMonsterBase>& zombie : scenes::FindComponents<CommonMonsterBase>()) {
    if (!zombie || zombie->_is_death || !zombie->is_ActivationState) continue;
    if (const MosterBaseAttribute* row = table.Find(zombie->_monster_id))
      monsters.See(MonsterName(*row));
  }
  for (const Ref<MonsterBase>& monster : scenes::FindComponents<MonsterBase>()) {
    if (!monster || monster->_is_death || !monster->is_ActivationState) continue;
    const std::string name = MonsterName(monster->baseAttribute);
    monsters.See(name);
    if (const auto* elite = dynamic_cast<const Elite::EliteMonsterBase*>(monster.get())) {
      for (const auto& [state, skill] : elite->m_EliteSkills) {
        if (!skill) continue;
        const std::string what = fmt::format("{} {}", name, component_registry::NameOf(*skill));
        eliteSkills.Expect(what);
        if (elite->m_EliteState == state) eliteSkills.See(what);
      }
    }
    if (dynamic_cast<const BossNew::BossController*>(monster.get())) {
      for (const Ref<BossNew::BossSkillBase>& skill :
           monster->object().GetComponents<BossNew::BossSkillBase>()) {
        if (!skill || !skill->m_SkillEnable) continue;
        const std::string what =
            fmt::format("{} {} {}", name, component_registry::NameOf(*skill), skill->m_Id);
        bossSkills.Expect(what);
        if (skill->Playing()) bossSkills.See(what);
      }
    }
    if (dynamic_cast<const BossMonster*>(monster.get())) {
      for (const Ref<SkillBase>& skill : monster->object().GetComponents<SkillBase>()) {
        if (!skill) continue;
        const std::string what = fmt::format("{} {}", name, component_registry::NameOf(*skill));
        bossSkills.Expect(what);
        if (skill->IsSkillActive || skill->IsSkillCD) bossSkills.See(what);
      }
    }
  }
}

/// One battle of the sweep: a stage, or a mode entered by its own door.
struct Battle {
  /// 0 for the guard mode.
  int stage = 0;
  /// Squad slots; 0 where the stage fights with every role owned.
  int slots = 0;
  int64_t asked = 0;
};

/// The rating's levels, as the fight button shows them, from the easiest.
constexpr std::array<std::string_view, 4> kRatings = {"easy", "normal", "hard", "grandmaster"};

/// The stages of the chapters from `firstChapter` to `lastChapter` (0: no bound), and the guard
/// mode when the first is unbounded.
std::vector<Battle> BattlesToFight(int firstChapter, int lastChapter) {
  std::vector<Battle> battles;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  for (const ChapterStruct& chapter : ReadChapterData::Instance().ChapterDataList) {
    if (lastChapter != 0 && chapter.ID > lastChapter) continue;
    if (chapter.ID < firstChapter) continue;
    for (const int id : chapter._stage_list) {
      if (!stages.IsHaveByID(id)) continue;
      const StageStaticStruct& row = stages.GetDataByID(id);
      battles.push_back({id, std::max(row.Choice_Number, 0), row.Difficulty_Number});
    }
  }
  std::ranges::sort(battles, {}, &Battle::stage);
  const auto [first, last] = std::ranges::unique(battles, {}, &Battle::stage);
  battles.erase(first, last);
  if (firstChapter == 0) battles.push_back({0, kGuardSquad, 0});
  return battles;
}

/// The monsters that a stage's lists send.
void ExpectMonstersOf(int stage, Tally& monsters) {
  const StageStaticStruct& row = ReadStageStaticData::Instance().GetDataByID(stage);
  const RowsById<MosterBaseAttribute>& table = ReadMonsterTable::Instance().AllMonsterDataDic;
  for (const auto* lists : {&row._monster_list, &row._elite_list, &row._boss_list}) {
    for (const std::vector<int>& group : *lists) {
      for (const int id : group) {
        if (const MosterBaseAttribute* monster = table.Find(id))
          monsters.Expect(MonsterName(*monster));
      }
    }
  }
}

/// Whether a stage sends walkers behind a shield that only a few hero kinds break.
bool SendsShields(int stage) {
  const StageStaticStruct& row = ReadStageStaticData::Instance().GetDataByID(stage);
  const RowsById<MosterBaseAttribute>& table = ReadMonsterTable::Instance().AllMonsterDataDic;
  for (const std::vector<int>& wave : row._monster_list) {
    for (const int id : wave) {
      const MosterBaseAttribute* monster = table.Find(id);
      if (!monster) continue;
      const Ref<Object> original =
          TryLoadTemplate(MonsterTemplatePath(MonsterType::Normal, monster->Key));
      if (original && original->GetComponent<ShieldMonster>()) return true;
    }
  }
  return false;
}

/// The kinds that break a shield whatever their weapon, in turn order.
std::vector<RoleType> ShieldBreakers(const std::vector<RoleType>& kinds) {
  std::vector<RoleType> breakers;
  for (const RoleType kind : kinds) {
    // The signalman breaks one only from a weapon level that its track reaches late.
    if (kind != RoleType::Role_Signalman && ShieldMonster::BreaksCharge(kind))
      breakers.push_back(kind);
  }
  return breakers;
}

/// The role kinds that fight, in turns, so that every kind takes part.
std::vector<RoleType> Kinds() {
  std::vector<RoleType> kinds = ReadRolesData::Instance().GetAllTypeRole();
  std::ranges::sort(kinds);
  const auto [first, last] = std::ranges::unique(kinds);
  kinds.erase(first, last);
  return kinds;
}

/// A role kind's steps of rank and level, from the first.
std::vector<const RolesStruct*> StepsOf(RoleType kind) {
  std::vector<const RolesStruct*> steps;
  for (const RolesStruct& row : ReadRolesData::Instance().RolesDataList) {
    if (row.Type == kind) steps.push_back(&row);
  }
  std::ranges::sort(steps, [](const RolesStruct* a, const RolesStruct* b) {
    return std::pair(a->Rank, a->Level) < std::pair(b->Rank, b->Level);
  });
  return steps;
}

/// A squad as fielded: its combat power, and whether it stands above the strength asked only
/// because no weaker one exists (every hero bare at its first step).
struct Fielded {
  int64_t power = 0;
  bool aboveAsked = false;
};

/// Owns the squad's kinds, all on one share of their tracks, the lowest whose combat power
/// reaches the stage's reference strength, and beside them only the starting roles.
Fielded MakeSquad(const std::vector<RoleType>& squad, int64_t asked) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!roles || !profile) throw Failure("the profile has no roles");
  for (RolesDataSave& role : roles->_save_data) role._role_level = 0;
  // What a new player owns from the start is never lost: it stays, bare, at its first step.
  for (const RoleType kind : ReadRolesData::Instance().GetUserUpRoleByLevel(0)) {
    RolesDataSave* role = roles->GetRoleDataByType(kind);
    const std::vector<const RolesStruct*> steps = StepsOf(kind);
    if (!role || steps.empty()) continue;
    role->_role_rank = steps.front()->Rank;
    role->_role_level = std::max(steps.front()->Level, 1);
    role->_role_eq.clear();
    role->_role_eq_level.clear();
  }
  // A stage that lets the player choose takes the chosen squad; any other, every role owned.
  profile->_save_data._select_role_list = squad;
  std::map<RoleType, std::vector<const RolesStruct*>> tracks;
  for (const RoleType kind : squad) {
    tracks[kind] = StepsOf(kind);
    if (!roles->GetRoleDataByType(kind)) roles->AddNewType(kind);
  }
  const auto setShare = [&](int share) {
    for (auto& [kind, steps] : tracks) {
      if (steps.empty()) continue;
      const RolesStruct& step =
          *steps[std::min<size_t>(share * (steps.size() - 1) / 1000, steps.size() - 1)];
      RolesDataSave& role = *roles->GetRoleDataByType(kind);
      role._role_rank = step.Rank;
      role._role_level = std::max(step.Level, 1);
      // Only the piece that brings the skill, at its first level: the track sets the power.
      role._role_eq = {step.Skill_Eq};
      role._role_eq_level = {{step.Skill_Eq, 1}};
    }
    return roles->GetUnlockRoleNumber();
  };
  int low = 0;
  int high = 1000;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (setShare(middle) >= asked) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  const int64_t power = setShare(low);
  return {power, asked > 0 && low == 0 && power > asked};
}

class Sweep {
 public:
  /// Starts on the late player's saves, which later battles start from again.
  explicit Sweep(const VerbArguments& arguments)
      : playthrough_(arguments.playthrough), menu_(playthrough_), strength_(arguments.strength) {
    playthrough_.UseProfile(Profile());
  }

  /// Looks for the skill of each of these kinds.
  void ExpectSkillsOf(const std::vector<RoleType>& kinds) {
    for (const RoleType kind : kinds) sightings_.heroSkills.Expect(NameOf(kind));
  }

  void Fight(const Battle& battle, const std::vector<RoleType>& squad);
  int Report() const;

 private:
  void WaitFor(const std::function<bool()>& done, float patience, std::string_view what);
  static std::filesystem::path Profile() {
    return std::filesystem::path(MUSTER_MONKEY_PROFILES) / "late";
  }
  float seconds() const { return float(playthrough_.frames()) * Playthrough::kFrameSeconds; }

  Playthrough playthrough_;
  MenuPlayer menu_;
  Sightings sightings_;
  /// The share of each stage's reference strength that its squad is raised to.
  double strength_ = 1;
  int battles_ = 0;
  int won_ = 0;
  /// Battles fought and won at each level of the rating that the squad was shown.
  std::array<int, kRatings.size()> fought_{};
  std::array<int, kRatings.size()> wonAt_{};
  /// Stages whose weakest squad is above the strength asked, and of them those won: they say
  /// nothing of that strength.
  int above_ = 0;
  int wonAbove_ = 0;
  /// Game seconds of each battle.
  std::vector<float> lengths_;
  /// Resident megabytes once the first battles have settled the caches, and fifty battles in.
  double settledMegabytes_ = 0;
  double laterMegabytes_ = 0;
  /// The heap in use at the same two moments.
  double settledHeap_ = 0;
  double laterHeap_ = 0;
};

void Sweep::WaitFor(const std::function<bool()>& done, float patience, std::string_view what) {
  const float began = seconds();
  while (!done()) {
    if (seconds() - began > patience) throw Failure("{} within {:.0f} s", what, patience);
    playthrough_.StepFrames(1);
  }
}

void Sweep::Fight(const Battle& battle, const std::vector<RoleType>& squad) {
  playthrough_.UseProfile(Profile());
  WaitFor([] { return scenes::current() == "MainUIScene" && PlayerDataManage::Find(); },
          kMenuPatience, "no menu");
  // The squad's power counts the roles that this stage lets fight.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (battle.stage != 0) {
    profile->_play_mode = ReadStageStaticData::Instance().GetDataByID(battle.stage).Play_Type;
    profile->_play_stage_id = battle.stage;
  }
  const auto asked = static_cast<int64_t>(std::ceil(double(battle.asked) * strength_));
  const Fielded fielded = MakeSquad(squad, asked);
  const int rating =
      battle.stage != 0 ? std::clamp(profile->GetMapStar(battle.stage), 0, int(kRatings.size()) - 1)
                        : -1;
  if (battle.stage != 0) {
    ExpectMonstersOf(battle.stage, sightings_.monsters);
    EnterStage(playthrough_, battle.stage);
  } else {
    LoadGuardArena();
  }
  WaitFor([] { return InBattle(); }, kEntryPatience, "no battle began");
  const float began = seconds();
  const float length = battle.stage != 0 ? kBattleSeconds : kGuardSeconds;
  Bot bot(playthrough_);
  int frame = 0;
  while (InBattle() && !ShowsResult() && seconds() - began < length) {
    if (menu_.AnswerPopup()) continue;
    bot.Fight(kFightStep, [&] {
      if (frame++ % kFramesPerLook == 0) sightings_.Look();
      return ShowsResult();
    });
  }
  const bool ended = ShowsResult();
  playthrough_.StepSeconds(1);
  const bool won = ended && ShowsVictory();
  ++battles_;
  won_ += won ? 1 : 0;
  lengths_.push_back(seconds() - began);
  if (fielded.aboveAsked) {
    ++above_;
    wonAbove_ += won ? 1 : 0;
  }
  if (rating >= 0) {
    ++fought_[size_t(rating)];
    wonAt_[size_t(rating)] += won ? 1 : 0;
  }
  std::vector<std::string> names;
  for (const RoleType kind : squad) names.push_back(NameOf(kind));
  const double megabytes = ResidentMegabytes();
  if (battles_ == kSettledBattles) {
    settledMegabytes_ = megabytes;
    settledHeap_ = HeapMegabytes();
  }
  if (battles_ == kLaterBattles) {
    laterMegabytes_ = megabytes;
    laterHeap_ = HeapMegabytes();
  }
  std::cout << fmt::format("sweep {} {} {:.0f} s squad {} strength {}/{}{} {} {:.0f} MB\n",
                           battle.stage != 0 ? fmt::format("{}", battle.stage) : "guard",
                           won ? "won" : (ended ? "lost" : "held"), seconds() - began,
                           fmt::join(names, ","), fielded.power, battle.asked,
                           fielded.aboveAsked ? " (no weaker squad)" : "",
                           rating >= 0 ? kRatings.at(size_t(rating)) : "unrated", megabytes)
            << std::flush;
  playthrough_.ThrowOnEngineErrors();
}

/// The battles' lengths: shortest, median, longest, and the share that took one to four minutes.
std::string LengthsOf(std::vector<float> lengths) {
  if (lengths.empty()) return "no battle";
  std::ranges::sort(lengths);
  constexpr float kShortest = 60;
  constexpr float kLongest = 240;
  const auto fit = std::ranges::count_if(
      lengths, [](float length) { return length >= kShortest && length <= kLongest; });
  return fmt::format(
      "battles {:.0f} s shortest, {:.0f} median, {:.0f} longest, {:.0f} % of one to "
      "four minutes",
      lengths.front(), lengths[lengths.size() / 2], lengths.back(),
      100.0 * double(fit) / double(lengths.size()));
}

int Sweep::Report() const {
  int missing = 0;
  const std::pair<std::string_view, const Tally*> groups[] = {
      {"hero skill", &sightings_.heroSkills},
      {"monster", &sightings_.monsters},
      {"elite skill", &sightings_.eliteSkills},
      {"boss skill", &sightings_.bossSkills}};
  std::vector<std::string> counts;
  for (const auto& [what, tally] : groups) {
    for (const std::string& name : tally->Missing()) {
      playtest::Report(fmt::format("never seen: {} {}", what, name));
      ++missing;
    }
    counts.push_back(fmt::format("{} {}/{}", what, tally->seen.size(), tally->expected.size()));
  }
  // Battles one after another must not pile up memory: a world's leftovers would.
  const bool grew =
      laterMegabytes_ > settledMegabytes_ * (1 + kMostGrowth) && settledMegabytes_ > 0;
  if (grew) {
    playtest::Report(
        fmt::format("memory grew from {:.0f} MB after {} battles to {:.0f} MB after {}",
                    settledMegabytes_, kSettledBattles, laterMegabytes_, kLaterBattles));
  }
  const std::string memory =
      battles_ >= kLaterBattles
          ? fmt::format(
                "{:.0f} MB after {} battles, {:.0f} MB after {} (heap in use {:.1f} MB, "
                "{:.1f} MB)",
                settledMegabytes_, kSettledBattles, laterMegabytes_, kLaterBattles, settledHeap_,
                laterHeap_)
          : fmt::format("memory not judged in fewer than {} battles", kLaterBattles);
  std::vector<std::string> ratings;
  for (size_t level = 0; level < kRatings.size(); ++level) {
    if (fought_[level] > 0)
      ratings.push_back(fmt::format("{} {}/{}", kRatings[level], wonAt_[level], fought_[level]));
  }
  std::cout << fmt::format(
      "sweep: {} battles ({} won) at {:g} of the stages' strength, {} of {} won where it could be "
      "fielded, {} where no weaker squad exists ({} won); won by rating: {}; {}; seen {}; {} never "
      "seen; {}\n",
      battles_, won_, strength_, won_ - wonAbove_, battles_ - above_, above_, wonAbove_,
      ratings.empty() ? "none" : fmt::format("{}", fmt::join(ratings, ", ")), LengthsOf(lengths_),
      fmt::join(counts, ", "), missing, memory);
  return missing == 0 && !grew ? 0 : 1;
}

}  // namespace

int PlaySweep(const VerbArguments& arguments) {
  Sweep sweep(arguments);
  const std::vector<RoleType> kinds = Kinds();
  // The captain's own kind has no skill in the column.
  std::vector<RoleType> skilled = kinds;
  std::erase(skilled, RoleType::Role_Player);
  sweep.ExpectSkillsOf(skilled);
  const std::vector<RoleType> breakers = ShieldBreakers(kinds);
  size_t next = 0;
  size_t nextBreaker = 0;
  int failures = 0;
  // A stage that chooses no squad fights with every role owned: the starting ones.
  const std::vector<RoleType> starting = ReadRolesData::Instance().GetUserUpRoleByLevel(0);
  for (const Battle& battle : BattlesToFight(arguments.fromChapter, arguments.toChapter)) {
    std::vector<RoleType> squad = battle.slots == 0 ? starting : std::vector<RoleType>();
    for (int slot = 0; slot < battle.slots && !kinds.empty(); ++slot) {
      squad.push_back(kinds[next++ % kinds.size()]);
    }
    // A player who reads the stage's monsters brings a hero who breaks their shields: without
    // one, the squad's last slot goes to the next such kind.
    if (battle.stage != 0 && !squad.empty() && battle.slots > 0 && !breakers.empty() &&
        SendsShields(battle.stage) && std::ranges::none_of(squad, [&](RoleType kind) {
          return std::ranges::find(breakers, kind) != breakers.end();
        })) {
      squad.back() = breakers[nextBreaker++ % breakers.size()];
    }
    try {
      sweep.Fight(battle, squad);
    } catch (const std::exception& error) {
      Report(fmt::format("{}: {}",
                         battle.stage != 0 ? fmt::format("stage {}", battle.stage) : "guard",
                         error.what()));
      ++failures;
    }
  }
  return sweep.Report() == 0 && failures == 0 ? 0 : 1;
}

}  // namespace muster::playtest
