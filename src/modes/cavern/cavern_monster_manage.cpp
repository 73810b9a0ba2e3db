/*
 * Runs a cavern battle as a chain of routines. InitMonsterData picks the table row, loads the
 * monster templates once and sets the first level's counts. CreateMonster spends those counts on a
 * timer and then starts NextLevel, which waits until no monster is alive and calls StartNextLevel.
 * That either sets new counts and runs CreateMonster again or declares victory. The remaining
 * counts, the number of living monsters and is_create_over are the state these steps share, so
 * they must be set before a routine is started.
 */
#include "modes/cavern/cavern_monster_manage.h"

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
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/player_config.h"
#include "progress/task_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(CavernMonsterManage);

namespace {

constexpr float kNearChance = 0.3f;
constexpr float kEndlessInterval = 0.1f;
constexpr int kEndlessNormalTop = 200;
constexpr int kRescueBudget = 9;
constexpr int kFewLeft = 10;
constexpr float kClearCheck = 1;
constexpr int kDrawTop = 100;
constexpr int kAirdropFactor = 10;
constexpr int kTopDifficulty = CavernStageDataManage::kTopDifficulty;

Ref<CavernStageDataManage> Store() { return CavernStageDataManage::Find(); }

void CountTask(TaskType type) {
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(type, 1, 0, true);
}

const std::vector<CavernMonster>& ListOf(const CavernStageStruct& row, MonsterType kind) {
  if (kind == MonsterType::Boss) return row._boss_list;
  if (kind == MonsterType::Elite) return row._elite_list;
  return row._monster_list;
}

}  // namespace

// With weights 5, 3 and 2 a draw of 6 passes the first (6 - 5 = 1) and stops at the second, since
// 3 > 1. A weight of 0 is never picked by the loop, and an empty map gives 0, which ChooseKind
// must check against the templates.
int CavernMonsterManage::WeightedIndex(const std::map<int, int>& weights, int r) {
  for (const auto& [index, weight] : weights) {
    if (weight > r) return index;
    r -= weight;
  }
  return 0;
}

// Over draws of 0 to 99 this gives none, one, two or three elites in 10, 55, 30 and 5 of 100
// cases.
int CavernMonsterManage::EndlessElites(int draw) {
  if (draw < 10) return 0;
  if (draw < 65) return 1;
  if (draw < 95) return 2;
  return 3;
}

// The odds shift every ten levels and settle at level 50. At level 0, none, one, two or three
// bosses come in 20, 50, 25 and 5 of 100 cases. At level 50, k is 5 and the limits are 0, 80 and
// 105, so one boss comes in 80 cases and two in 20.
int CavernMonsterManage::EndlessBosses(int draw, int endlessLevel) {
  constexpr int kMostSteps = 5;
  const int k = std::min(endlessLevel / 10, kMostSteps);
  if (draw < 20 - 4 * k) return 0;
  if (draw < 2 * k + 70) return 1;
  if (draw < 2 * k + 95) return 2;
  return 3;
}

int CavernMonsterManage::EndlessRescues(int draw) {
  if (draw < 65) return 0;
  if (draw < 90) return 1;
  return 2;
}

// A difficulty 47 past the top starts at 30, because the integer division 47 / 30 gives 1. A
// checkpoint other than 0 wins over the difficulty.
int CavernMonsterManage::EndlessStart(int checkpoint, int difficulty) {
  if (checkpoint != 0 || difficulty <= kTopDifficulty) return checkpoint;
  return (difficulty - kTopDifficulty) / kCheckpointLevels * kCheckpointLevels;
}

// The cap keeps a saved difficulty above the top from counting its surplus in addition to the
// endless level.
int CavernMonsterManage::EndlessScore(int difficulty, int endlessLevel) {
  return std::min(difficulty, kTopDifficulty) + endlessLevel;
}

void CavernMonsterManage::Fields(FieldList& field) {
  MonsterManage::Fields(field);
  field("_play_difficulty", _play_difficulty)("_play_level", _play_level)("_n_number", _n_number);
  field("_e_number", _e_number)("_b_number", _b_number)("_down_number", _down_number);
  field("_monster_life_number", _monster_life_number)("is_create_over", is_create_over);
  field("_carete_cd", _carete_cd)("_max_number_d", _max_number_d);
}

// --- The start ----------------------------------------------------------------------------------

void CavernMonsterManage::InitMonsterData(int /*_stage_id*/) {
  _play_level = 1;
  const Ref<CavernStageDataManage> store = Store();
  // Without a store the battle falls back to difficulty 1 and the normal variant.
  _play_difficulty = store ? store->_save_data._difficulty : 1;
  endless_ = store && store->_save_data._is_open_endless;
  if (endless_) {
    _max_number_d = kRescueBudget;
    const int checkpoint = store->_save_data._endless_level_new;
    store->_endless_level = EndlessStart(checkpoint, _play_difficulty);
    // A start derived from the difficulty is written back as the checkpoint, so the next battle
    // reads it directly instead of deriving it again.
    if (checkpoint == 0 && store->_endless_level != 0)
      store->SaveData(store->_endless_level, false);
    // These two are the table key of the endless row for the lookup below; they get their display
    // values near the end of this method.
    _play_level = kEndlessLevel;
    _play_difficulty = kEndlessDifficulty;
  }
  row_ = ReadCavernStageData::Instance().GetDataByLevel(_play_difficulty, _play_level);
  if (row_.ID != 0) {
    _all_weight_n = _all_weight_e = _all_weight_b = 0;
    // The templates have to be loaded before SetCreateNumber, which sets the count of a class
    // without templates to 0.
    AddNormalMonster();
    AddEliteMonster();
    AddBOSSMonster();
    _wave = 0;
    _max_wave = 1;
    SetCreateNumber();
    Run(&CavernMonsterManage::CreateMonster);
  } else {
    LogWarning("the cavern has no row for difficulty {} level {}: no monster comes",
               _play_difficulty, _play_level);
  }
  CountTask(TaskType::Game_Special);
  const Ref<GamingUI> hud = GamingUI::Find();
  if (hud) {
    hud->InitGameUI();
    hud->InitChallengeModelLevel(_play_difficulty);
  }
  if (endless_) {
    // From here on the two members only feed ShowLevel, which adds them; the endless branch of
    // SetCreateNumber looks up no row. A start at endless level 30 shows the top plus 31, and each
    // cleared level adds one through _play_level.
    _play_difficulty = kTopDifficulty + 1 + (store ? store->_endless_level : 0);
    _play_level = 0;
  }
  ShowLevel();
}

void CavernMonsterManage::AddNormalMonster() { AddKinds(MonsterType::Normal); }
void CavernMonsterManage::AddEliteMonster() { AddKinds(MonsterType::Elite); }
void CavernMonsterManage::AddBOSSMonster() { AddKinds(MonsterType::Boss); }

// Position i in the templates, position i in the ids and key i in the weights mean the same kind,
// so a skipped entry must leave all of them untouched. The sum must match the stored weights,
// because ChooseKind draws below it.
void CavernMonsterManage::AddKinds(MonsterType kind) {
  const bool boss = kind == MonsterType::Boss;
  const bool elite = kind == MonsterType::Elite;
  std::map<int, int>& weights = boss ? _b_weight_list : (elite ? _e_weight_list : _n_weight_list);
  int& sum = boss ? _all_weight_b : (elite ? _all_weight_e : _all_weight_n);
  std::vector<Ref<Object>>& templates = boss ? _b_monster : (elite ? _e_monster : _n_monster);
  std::vector<int>& ids = boss ? _b_monster_id : (elite ? _e_monster_id : _n_monster_id);
  for (const CavernMonster& entry : ListOf(row_, kind)) {
    // 0 is how a row says "none"; the boss lists use it most.
    if (entry._monster_id == 0) continue;
    // For an id listed twice the first weight counts and the later one is dropped.
    if (std::find(ids.begin(), ids.end(), entry._monster_id) != ids.end()) continue;
    const MosterBaseAttribute& monster =
        ReadMonsterTable::Instance().GetDataByID(entry._monster_id);
    const std::string path = MonsterTemplatePath(kind, monster.Key);
    const Ref<Object> original = TryLoadTemplate(path);
    // A kind without a template adds no weight either, so its share of the draws falls to the
    // other kinds.
    if (!original) {
      LogWarning("the cavern row {} names monster {}, which has no template {}", row_.ID,
                 entry._monster_id, path);
      continue;
    }
    // The size before the push is the index that the id and the template are about to get.
    weights[static_cast<int>(ids.size())] = entry._weight;
    sum += entry._weight;
    ids.push_back(entry._monster_id);
    templates.push_back(original);
  }
}

// --- The counts of a level ----------------------------------------------------------------------

void CavernMonsterManage::SetCreateNumber() {
  if (endless_) {
    const Ref<CavernStageDataManage> store = Store();
    const int reached = store ? store->_endless_level : 0;
    // All three draws can come out as 0. The level then has nothing to create, and CreateMonster
    // goes on to NextLevel on its first pass with room for monsters.
    _n_number = RandomInt(0, kEndlessNormalTop);
    _e_number = EndlessElites(RandomInt(0, kDrawTop));
    _b_number = EndlessBosses(RandomInt(0, kDrawTop), reached);
    if (_max_number_d >= 1) {
      // The budget covers the whole battle: with 1 left, a draw of two rescues is cut to 1 and the
      // budget drops to 0.
      _down_number = std::min(EndlessRescues(RandomInt(0, kDrawTop)), _max_number_d);
      _max_number_d -= _down_number;
    }
    _carete_cd = kEndlessInterval;
  } else {
    const CavernStageStruct& row =
        ReadCavernStageData::Instance().GetDataByLevel(_play_difficulty, _play_level);
    // A later level that the table lacks plays the counts of the last row again.
    if (row.ID != 0) {
      row_ = row;
    } else {
      LogWarning("the cavern has no row for difficulty {} level {}: the last row serves",
                 _play_difficulty, _play_level);
    }
    // Only the first entry of the time list is used, as a level is a single wave.
    const StageTime counts = row_._time_list.empty() ? StageTime{} : row_._time_list.front();
    _n_number = counts._normal_number;
    _e_number = counts._elite_number;
    _b_number = counts._boss_number;
    _down_number = counts._down_number;
    _carete_cd = row_.Create_Time;
  }
  // A class that has no kind cannot send any: its count would never run out.
  if (_n_monster.empty()) _n_number = 0;
  if (_e_monster.empty()) _e_number = 0;
  if (_b_monster.empty()) _b_number = 0;
}

void CavernMonsterManage::ShowLevel() const {
  const Ref<GamingUI> hud = GamingUI::Find();
  if (!hud) return;
  if (endless_) {
    hud->UpdataStageDifficulty(_play_level + _play_difficulty, kCounterTotal, false);
  } else {
    // The last argument tells whether the level has a boss, so ShowLevel must run after
    // SetCreateNumber and before CreateBossMonster lowers the count.
    hud->UpdataStageDifficulty(_play_level, kCounterTotal, _b_number > 0);
  }
}

// --- Creation -----------------------------------------------------------------------------------

std::optional<std::pair<Ref<Object>, int>> CavernMonsterManage::ChooseKind(MonsterType kind) const {
  const bool boss = kind == MonsterType::Boss;
  const bool elite = kind == MonsterType::Elite;
  const std::map<int, int>& weights =
      boss ? _b_weight_list : (elite ? _e_weight_list : _n_weight_list);
  const int sum = boss ? _all_weight_b : (elite ? _all_weight_e : _all_weight_n);
  const std::vector<Ref<Object>>& templates = boss ? _b_monster : (elite ? _e_monster : _n_monster);
  const std::vector<int>& ids = boss ? _b_monster_id : (elite ? _e_monster_id : _n_monster_id);
  // If all weights are 0 the draw is 0 and WeightedIndex falls back to the first kind. With no
  // kinds at all that same index fails the range check below.
  const int index = WeightedIndex(weights, sum > 0 ? RandomInt(0, sum) : 0);
  if (index < 0 || index >= static_cast<int>(templates.size())) return std::nullopt;
  return std::pair{templates[static_cast<size_t>(index)], ids[static_cast<size_t>(index)]};
}

std::optional<Vec3> CavernMonsterManage::FarPoint() const {
  if (!_monster_point_far.empty()) return RandomItem(_monster_point_far);
  if (!_monster_point_near.empty()) return RandomItem(_monster_point_near);
  return std::nullopt;
}

std::optional<Vec3> CavernMonsterManage::NearPoint() const {
  if (!_monster_point_near.empty()) return RandomItem(_monster_point_near);
  // FarPoint never calls back into NearPoint, so two empty lists end in nullopt rather than in a
  // loop.
  return FarPoint();
}

void CavernMonsterManage::CreateNormalMonster() {
  // The count drops even when no kind or point is found; otherwise CreateMonster would wait
  // forever for it to reach 0. The elite and boss versions keep the same rule.
  --_n_number;
  const auto kind = ChooseKind(MonsterType::Normal);
  const std::optional<Vec3> at = RandomFloat(0, 1) < kNearChance ? NearPoint() : FarPoint();
  if (!kind || !at) return;
  Place(kind->first, *at, MonsterType::Normal, kind->second);
}

void CavernMonsterManage::CreateEliteMonster() {
  --_e_number;
  const auto kind = ChooseKind(MonsterType::Elite);
  const std::optional<Vec3> at = FarPoint();
  if (!kind || !at) return;
  Place(kind->first, *at, MonsterType::Elite, kind->second);
}

void CavernMonsterManage::CreateBossMonster() {
  --_b_number;
  const auto kind = ChooseKind(MonsterType::Boss);
  const std::optional<Vec3> at = FarPoint();
  if (!kind || !at) return;
  Place(kind->first, *at, MonsterType::Boss, kind->second);
}

void CavernMonsterManage::Place(const Ref<Object>& original, Vec3 at, MonsterType kind, int id) {
  // This count both limits creation and holds back NextLevel, so each placed monster has to be
  // counted here.
  ++_monster_life_number;
  const Ref<Object> monster = Instantiate(original, at);
  if (_monster_parent) monster->SetParent(_monster_parent);
  if (kind == MonsterType::Normal) {
    if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
      // The id goes onto the copy before its data is set and it is activated. Elites and bosses
      // take theirs through InitAttribute and also carry it as their object name.
      zombie->_monster_id = id;
      zombie->SetMonsterData();
      zombie->ActivationMonster();
    }
    return;
  }
  monster->SetName(fmt::format("{}", id));
  if (const Ref<MonsterBase> base = monster->GetComponent<MonsterBase>()) {
    base->InitAttribute(id);
    base->ActivationMonster();
  }
}

bool CavernMonsterManage::BattleEnded() const {
  if (is_game_over) return true;
  return BattleIsOver();
}

Routine CavernMonsterManage::CreateMonster() {
  co_await Seconds(_carete_cd);
  while (!BattleEnded()) {
    UpdateCreatePoint();
    const bool anyPoint = !_monster_point_near.empty() || !_monster_point_far.empty();
    // The limit is tested once per pass, while a pass can add one monster of each class. With a
    // limit of 20 and 19 alive, a normal, an elite and a boss still come, which makes 22.
    if (anyPoint && _monster_life_number < _monster_max_number) {
      if (_n_number > 0) CreateNormalMonster();
      if (_e_number > 0) CreateEliteMonster();
      if (_b_number > 0) CreateBossMonster();
      if (_down_number > 0) CreateDownPlayer();
      // Rescued roles are left out of the sum, so a level does not wait for _down_number to run
      // out.
      if (_n_number + _e_number + _b_number <= 0) {
        is_create_over = true;
        Run(&CavernMonsterManage::NextLevel);
      }
    }
    if (is_create_over) co_return;
    co_await Seconds(_carete_cd);
  }
}

// --- The end of a level -------------------------------------------------------------------------

void CavernMonsterManage::PointAtTheLast() const {
  const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find();
  if (!tips || !_monster_parent) return;
  for (const Ref<Object>& child : _monster_parent->children()) {
    if (child->tag() != "Monster") continue;
    const Ref<CommonMonsterBase> zombie = child->GetComponent<CommonMonsterBase>();
    // Only living children with a CommonMonsterBase get an arrow; a dead one may still hang under
    // the parent.
    if (zombie && !zombie->_is_death) tips->AddArrowTip(child, ArrowUITipControl::kOrdinary);
  }
}

Routine CavernMonsterManage::NextLevel() {
  while (true) {
    // The end of the battle is tested before the count, so a battle that ended during the wait
    // does not move on to another level.
    if (BattleEnded()) co_return;
    if (_monster_life_number <= 0) break;
    if (_monster_life_number <= kFewLeft) PointAtTheLast();
    co_await Seconds(kClearCheck);
  }
  // The test above also lets a negative count through. Carried over, it would let the next level
  // exceed its limit and end before its last monsters are dead.
  _monster_life_number = 0;
  ++_play_level;
  StartNextLevel();
}

void CavernMonsterManage::StartNextLevel() {
  const Ref<CavernStageDataManage> store = Store();
  if (endless_) {
    if (store) {
      // The level is raised before SetCreateNumber, which reads it for the boss odds.
      ++store->_endless_level;
      // Reaching level 60 stores 60, so a squad that falls at 75 starts its next battle from 60.
      if (store->_endless_level % kCheckpointLevels == 0) {
        store->SaveData(store->_endless_level, false);
      }
      SdkFuc::PostScore(EndlessScore(store->_save_data._difficulty, store->_endless_level),
                        SdkLeaderboard::Infinite_Mode);
    }
    SetCreateNumber();
    // The flag must be cleared before the routine runs, because CreateMonster returns after its
    // first pass while it is set.
    is_create_over = false;
    CountTask(TaskType::Game_Cavern_level);
    Run(&CavernMonsterManage::CreateMonster);
    ShowLevel();
    return;
  }
  // NextLevel has already raised _play_level, so clearing the fifth level arrives here with 6 and
  // goes to the victory below.
  if (_play_level <= kRunLevels) {
    if (store) store->CavernLevelUp();
    SetCreateNumber();
    ShowLevel();
    is_create_over = false;
    Run(&CavernMonsterManage::CreateMonster);
    constexpr int kLastAirdropLevel = 4;
    if (_play_level <= kLastAirdropLevel) {
      const Ref<PlayerConfig> config = PlayerConfig::Find();
      // An airdrop number of 3 gives 30, which is at least the draw in 31 of 100 cases (0 to 30).
      // The roll is made on entering levels 2 to 4, and only while airdrop_show is not set.
      if (config && !config->_save_data.airdrop_show &&
          kAirdropFactor * config->GetAirDropNumber(PlayType::CAVERN) >= RandomInt(0, kDrawTop)) {
        StartAirDrop(PlayType::CAVERN);
      }
    }
    return;
  }
  if (const Ref<PublicSettlement> result = PublicSettlement::Find()) {
    result->SetData(GameSettlementState::Victory, 0);
  }
  // This is set even when no settlement window is found, so BattleEnded holds and routines that
  // test it stop.
  is_game_over = true;
}

}  // namespace muster
