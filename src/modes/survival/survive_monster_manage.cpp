/*
 * Runs a survival battle as two routines that hand over to each other. CreateMonster works through
 * a level's wave lines, making at most one monster of each rank per tick, then starts NextWave and
 * ends; NextWave watches the living count and either begins the next level, with a new
 * CreateMonster, or reports the victory. They share _play_level, _wave and the counts left to
 * spawn, which SetCreateNumber refills for each line. InitMonsterData has to come first, since it
 * chooses the block and loads the templates.
 */
#include "modes/survival/survive_monster_manage.h"

#include <algorithm>

#include "battle/airdrop/item_box_manager.h"
#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "core/tables/monster_tables.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "progress/task_data_manage.h"

namespace muster {

REGISTER_COMPONENT(SurviveMonsterManage);

namespace {

constexpr float kNearChance = 0.3f;
constexpr float kEliteBase = 0.1f;
constexpr float kEliteStep = 0.04f;
constexpr float kBossBase = 0.05f;
constexpr float kBossStep = 0.02f;
constexpr int kAirdropBase = 5;
constexpr int kAirdropTop = 100;
constexpr float kWaveLinePause = 5;
constexpr float kLevelCheckSeconds = 1;
constexpr float kBannerDelay = 1;
constexpr int kFewLeft = 10;

}  // namespace

void SurviveMonsterManage::Fields(FieldList& field) {
  MonsterManage::Fields(field);
  field("_play_level", _play_level)("_start_level", _start_level)("_end_level", _end_level);
  field("_n_number", _n_number)("_e_number", _e_number)("_b_number", _b_number);
  field("_down_number", _down_number)("_max_role_number", _max_role_number);
  field("_monster_life_number", _monster_life_number)("_wave", _wave)("_max_wave", _max_wave);
  field("is_create_over", is_create_over)("is_game_over", is_game_over);
}

// Counts whole blocks by integer division: best level 14 gives 14 / 10 * 10 = 10 and so {11, 20},
// while 1 gives {1, 10}. The test for 30 comes first, as the division would otherwise lead to {31,
// 40}, past the chapter's end.
std::pair<int, int> SurviveMonsterManage::BlockAfter(int maxLevel) {
  if (maxLevel >= kLevelsPerChapter) return {1, kLevelsPerChapter};
  const int passed = maxLevel / kBlockLevels * kBlockLevels;
  return {passed + 1, passed + kBlockLevels};
}

float SurviveMonsterManage::EliteChance(float missedLines) {
  return kEliteBase + kEliteStep * missedLines;
}

// After five failed rolls this is 0.05 + 0.02 * 5 = 0.15.
float SurviveMonsterManage::BossChance(float missedRolls) {
  return kBossBase + kBossStep * missedRolls;
}

bool SurviveMonsterManage::AsksForRole(int level, int divisor) {
  return divisor >= 1 && level % divisor == 0;
}

// With weights 30 and 70, a roll of 45 passes the first entry, becomes 15 and lands on index 1. An
// empty map, or a roll at or past the sum, gives 0, so callers still check the index against their
// templates.
int SurviveMonsterManage::WeightedIndex(const std::map<int, int>& weights, int r) {
  for (const auto& [index, weight] : weights) {
    if (r < weight) return index;
    r -= weight;
  }
  return 0;
}

void SurviveMonsterManage::InitMonsterData(int /*_id*/) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const int chapter = profile ? profile->_survive_chapter : 1;
  _play_chapter = chapter;
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  const int best = store ? store->GetDataByChapter(chapter)._max_level : 1;
  std::tie(_start_level, _end_level) = BlockAfter(best);
  _play_level = _start_level;
  // Chapter 3 adds 60, so its level 11 is shown as 71. ShowSurviveLevel reads this, so it is set
  // before the first HUD update.
  _chapter_show_level = (chapter - 1) * kLevelsPerChapter;
  const Ref<GamingUI> hud = GamingUI::Find();
  if (hud) hud->UpdataSurvivalStages(ShowSurviveLevel());
  row_ = ReadSurviveStageData::Instance().GetDataByLevel(chapter, _play_level);
  if (row_.ID != 0) {
    _create_cd_time = row_.Create_Time;
    _all_weight_n = _all_weight_e = _all_weight_b = 0;
    // Templates and weights come from the row of the block's first level only. Later levels bring
    // their own counts and times but draw from these same lists.
    AddNormalMonster();
    AddEliteMonster();
    AddBOSSMonster();
    _wave = 0;
    _max_wave = static_cast<int>(row_._survive_time.size());
    SetCreateNumber();
    Run(&SurviveMonsterManage::CreateMonster);
  } else {
    LogError("survival chapter {} has no row for level {}: nothing comes", chapter, _play_level);
  }
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Game_Special, 1, 0, true);
  if (hud) hud->InitGameUI();
  Invoke(&SurviveMonsterManage::ShowGamingUI, kBannerDelay);
}

void SurviveMonsterManage::ShowGamingUI() {
  if (const Ref<GamingUI> hud = GamingUI::Find())
    hud->UpdataSurvivalStagesTipAnimal(ShowSurviveLevel());
}

// --- Templates ----------------------------------------------------------------------------------

void SurviveMonsterManage::AddTemplates(const std::vector<SurviveMonster>& list, MonsterType type,
                                        std::map<int, int>& weights, int& sum,
                                        std::vector<Ref<Object>>& templates,
                                        std::vector<int>& ids) {
  // An id already taken is skipped together with its weight, so entries 0, 7 (weight 30), 7
  // (weight 20) and 9 (weight 70) leave weights {0: 30, 1: 70} and add 100 to the sum. Keys start
  // at 0 while templates and ids are appended to, so both lists must be empty on entry for the
  // indices to agree.
  std::vector<int> taken;
  for (const SurviveMonster& entry : list) {
    // Id 0 is how the tables write "none".
    if (entry._monster_id == 0) continue;
    if (std::ranges::find(taken, entry._monster_id) != taken.end()) continue;
    weights[static_cast<int>(taken.size())] = entry._weight;
    sum += entry._weight;
    taken.push_back(entry._monster_id);
  }
  for (const int id : taken) {
    const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(id);
    const std::string path = MonsterTemplatePath(type, row.Key);
    // Index for index with the weights, even when a template is missing: a pick of that index
    // then makes nothing.
    templates.push_back(TryLoadTemplate(path));
    ids.push_back(id);
    if (!templates.back()) LogWarning("survival monster {} has no template {}", id, path);
  }
}

void SurviveMonsterManage::AddNormalMonster() {
  AddTemplates(row_._monster_list, MonsterType::Normal, _n_weight_list, _all_weight_n, _n_monster,
               _n_monster_id);
}

void SurviveMonsterManage::AddEliteMonster() {
  AddTemplates(row_._elite_list, MonsterType::Elite, _e_weight_list, _all_weight_e, _e_monster,
               _e_monster_id);
}

void SurviveMonsterManage::AddBOSSMonster() {
  AddTemplates(row_._boss_list, MonsterType::Boss, _b_weight_list, _all_weight_b, _b_monster,
               _b_monster_id);
}

// --- Wave lines ---------------------------------------------------------------------------------

const SurviveStageStruct& SurviveMonsterManage::LevelRow() {
  // ID 0 marks a row that was not found. Only a found row overwrites row_, and the returned
  // reference shows the new content after the next call.
  const SurviveStageStruct& row =
      ReadSurviveStageData::Instance().GetDataByLevel(_play_chapter, _play_level);
  if (row.ID != 0) {
    row_ = row;
  } else {
    LogWarning("survival chapter {} has no row for level {}: the last row goes on", _play_chapter,
               _play_level);
  }
  return row_;
}

void SurviveMonsterManage::SetCreateNumber() {
  const SurviveStageStruct& row = LevelRow();
  _max_wave = static_cast<int>(row._survive_time.size());
  _create_cd_time = row.Create_Time;
  // Guards the index below: a level without wave lines gets no counts, and CreateMonster then ends
  // it on its next tick that is free to spawn.
  if (_wave >= _max_wave) {
    _n_number = _e_number = _b_number = _down_number = 0;
    return;
  }
  const SurviveTime& line = row._survive_time[_wave];
  _n_number = line._monster_number;
  _down_number = AsksForRole(_play_level, line._down_number) ? 1 : 0;
  // _max_role_number is a budget across levels, charged here when a line asks for a role.
  if (_max_role_number < 1) {
    _down_number = 0;
  } else {
    _max_role_number -= _down_number;
  }
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  float missedElite = store ? store->_no_create_wave_elite : 0;
  float missedBoss = store ? store->_no_create_wave_boss : 0;
  // An elite ends the rolls: the line gets neither a boss nor an airdrop roll, and the count of
  // missed bosses stays as it was. _e_number and _b_number are not cleared first, because
  // CreateMonster moves on to another line only when both have run out.
  if (RandomFloat(0, 1) <= EliteChance(missedElite)) {
    _e_number = 1;
    if (store) store->_no_create_wave_elite = 0;
    return;
  }
  if (store) store->_no_create_wave_elite = missedElite + 1;
  if (RandomFloat(0, 1) <= BossChance(missedBoss)) {
    _b_number = 1;
    missedBoss = 0;
  } else {
    missedBoss += 1;
  }
  if (store) store->_no_create_wave_boss = missedBoss;
  RollAirdrop();
}

void SurviveMonsterManage::RollAirdrop() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const Ref<StageDataManage> stage = StageDataManage::Find();
  if (!config || config->_save_data.airdrop_show) return;
  const PlayType type = stage ? stage->_now_play_type : PlayType::SURVIVE_1;
  const int missed = config->GetAirDropNumber(type);
  const int r = RandomInt(0, kAirdropTop);
  // The roll runs from 0 to 99, so with no misses 6 of the 100 values win, and after ten misses
  // the limit is 25 and 26 values win.
  if (static_cast<float>(r) <= static_cast<float>(2 * missed + kAirdropBase)) {
    StartAirDrop(type);
  } else {
    config->AddAirDropNumber(type, stage ? stage->_stage_id : 0);
  }
}

// --- Spawning -----------------------------------------------------------------------------------

Routine SurviveMonsterManage::CreateMonster() {
  while (true) {
    co_await Seconds(_create_cd_time);
    UpdateCreatePoint();
    const bool noPoints = _monster_point_near.empty() && _monster_point_far.empty();
    // Such a tick uses nothing up: without a spawn point, or at the living limit, the line waits
    // and tries again after the next pause.
    if (noPoints || _monster_life_number >= _monster_max_number) continue;
    if (_n_number > 0) CreateNormalMonster();
    if (_e_number > 0) CreateEliteMonster();
    if (_b_number > 0) CreateBossMonster();
    if (_down_number > 0) CreateDownPlayer();
    // _down_number is left out of the sum, so a role drop does not hold up the line. The three
    // monster calls lower their counts even when they make nothing, which is why the sum reaches
    // 0.
    if (_n_number + _e_number + _b_number > 0) continue;
    ++_wave;
    if (_wave < _max_wave) {
      SetCreateNumber();
      co_await Seconds(kWaveLinePause);
      continue;
    }
    is_create_over = true;
    Run(&SurviveMonsterManage::NextWave);
    co_return;
  }
}

std::optional<Vec3> SurviveMonsterManage::FarPoint() const {
  if (!_monster_point_far.empty()) return RandomItem(_monster_point_far);
  if (!_monster_point_near.empty()) return RandomItem(_monster_point_near);
  return std::nullopt;
}

std::optional<Vec3> SurviveMonsterManage::NormalPoint() const {
  // Near points get about 30 percent of the normal monsters while both lists have points; if one
  // list is empty, the other takes them all.
  if (RandomFloat(0, 1) < kNearChance && !_monster_point_near.empty())
    return RandomItem(_monster_point_near);
  return FarPoint();
}

int SurviveMonsterManage::Pick(const std::map<int, int>& weights, int sum) const {
  return WeightedIndex(weights, RandomInt(0, sum));
}

void SurviveMonsterManage::CreateNormalMonster() {
  // Counted before the checks that may give up, so a missing template uses up its share of the
  // line instead of being retried for ever.
  --_n_number;
  const int index = Pick(_n_weight_list, _all_weight_n);
  if (index >= static_cast<int>(_n_monster.size()) || !_n_monster[index]) return;
  const std::optional<Vec3> at = NormalPoint();
  if (!at) return;
  const Ref<Object> monster = Instantiate(_n_monster[index], *at);
  Adopt(*monster);
  if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
    // Two ids may share a template, so the id is written on the new instance, and before
    // SetMonsterData, which is not given it.
    zombie->_monster_id = _n_monster_id[index];
    zombie->SetMonsterData();
    zombie->ActivationMonster();
  }
}

void SurviveMonsterManage::CreateSpecial(int& left, const std::map<int, int>& weights, int sum,
                                         const std::vector<Ref<Object>>& templates,
                                         const std::vector<int>& ids) {
  if (templates.empty()) {
    // A row without elites or bosses drops what the roll asked for.
    left = 0;
    return;
  }
  // left is the caller's own _e_number or _b_number, so lowering it here is what lets the wave
  // line finish.
  --left;
  const int index = Pick(weights, sum);
  if (index >= static_cast<int>(templates.size()) || !templates[index]) return;
  const std::optional<Vec3> at = FarPoint();
  if (!at) return;
  const Ref<Object> monster = Instantiate(templates[index], *at);
  monster->SetName(std::to_string(ids[index]));
  Adopt(*monster);
  if (const Ref<MonsterBase> base = monster->GetComponent<MonsterBase>()) {
    base->InitAttribute(ids[index]);
    base->ActivationMonster();
  }
}

void SurviveMonsterManage::CreateEliteMonster() {
  CreateSpecial(_e_number, _e_weight_list, _all_weight_e, _e_monster, _e_monster_id);
}

void SurviveMonsterManage::CreateBossMonster() {
  CreateSpecial(_b_number, _b_weight_list, _all_weight_b, _b_monster, _b_monster_id);
}

// --- Levels -------------------------------------------------------------------------------------

Routine SurviveMonsterManage::NextWave() {
  while (!is_game_over) {
    if (_play_level >= _end_level) {
      // The block's last level needs an empty field, while earlier levels give way with up to 50
      // still alive. Those survivors still count toward the living limit in CreateMonster during
      // the next level.
      if (_monster_life_number < 1) {
        is_game_over = true;
        // Steps one past the block, so that level - 1, which SurviveStageDataManage::SaveLevel
        // takes as the completed level, is the one just cleared.
        ++_play_level;
        LogInfo("SurviveMonsterManage GameOver Victory");
        if (const Ref<PublicSettlement> result = PublicSettlement::Find())
          result->SetData(GameSettlementState::Victory, 0);
        co_return;
      }
      if (_monster_parent && _monster_parent->child_count() <= kFewLeft) PointAtTheLast();
    } else if (_monster_life_number <= kNextLevelAlive) {
      BeginNextLevel();
      co_return;
    }
    co_await Seconds(kLevelCheckSeconds);
  }
}

void SurviveMonsterManage::BeginNextLevel() {
  // The level and _wave change before SetCreateNumber, which finds the row by one and the line by
  // the other.
  ++_play_level;
  is_create_over = false;
  _wave = 0;
  SetCreateNumber();
  Run(&SurviveMonsterManage::CreateMonster);
  if (const Ref<GamingUI> hud = GamingUI::Find()) {
    hud->UpdataSurvivalStages(ShowSurviveLevel());
    hud->UpdataSurvivalStagesTipAnimal(ShowSurviveLevel());
  }
}

void SurviveMonsterManage::PointAtTheLast() const {
  const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find();
  if (!tips) return;
  for (const Ref<Object>& child : _monster_parent->children()) {
    if (child->tag() != "Monster") continue;
    const Ref<CommonMonsterBase> zombie = child->GetComponent<CommonMonsterBase>();
    if (zombie && !zombie->_is_death) tips->AddArrowTip(child, ArrowUITipControl::kOrdinary);
  }
}

}  // namespace muster
