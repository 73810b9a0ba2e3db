/*
 * Runs the guard mode as a chain of routines: CreateMonster sends out one layer and starts
 * NextLevel, which waits until the field is empty, raises the layer and starts CreateMonster
 * again. _n_number, _e_number and _b_number hold what is still to be sent, _monster_life_number
 * what is still alive, and a layer is over when all of them are used up. Templates and weights are
 * loaded before the first draw and then serve the later layers too. The chain stops once the
 * battle has ended.
 */
#include "modes/guard/defense_monster_manage.h"

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/squad_manager.h"
#include "core/tables/guard_tables.h"
#include "core/tables/monster_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/platform/host.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"
#include "modes/guard/guard_strength_choice.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(DefenseMonsterManage);

namespace {

constexpr int kNormalLow = 80;
constexpr int kNormalHigh = 99;
constexpr float kLayerTick = 0.1f;
constexpr float kNearChance = 0.3f;
constexpr int kFewLeft = 10;
constexpr float kClearCheck = 1;
constexpr int kCounterTotal = 15;
constexpr std::string_view kScrollChannels[] = {"Quorbin", "dravelin", "_default_", "zu"};

}  // namespace

// Both counts grow by whole steps and stop where the formula reaches its cap, so neither jumps
// there: layer 154 gives 154 / 5 + 5 = 35 elites, and layer 189 gives 189 / 10 + 2 = 20 bosses.
// Layer 1 sends 5 and 2.
DefenseMonsterManage::LayerCounts DefenseMonsterManage::CountsOfLayer(int layer) {
  constexpr int kEliteCapLayer = 155;
  constexpr int kBossCapLayer = 190;
  return {layer < kEliteCapLayer ? layer / 5 + 5 : 35, layer < kBossCapLayer ? layer / 10 + 2 : 20};
}

// The upper bound of RandomInt is excluded, so with 10 to come the first batch is 1 to 4. From 4
// on the range is not empty: 4 gives RandomInt(1, 2), which is 1. Smaller counts go one at a time
// until the third batch, number 2, takes the rest.
int DefenseMonsterManage::BatchSize(int count, int batch) {
  constexpr int kLastBatch = 2;
  if (batch == kLastBatch) return count;
  constexpr int kSplitFrom = 4;
  return count >= kSplitFrom ? RandomInt(1, count / 2) : 1;
}

// Each weight passed over is taken off the draw. With weights 30, 50 and 20, a draw of 60 passes
// the first, leaving 30, and 50 > 30 picks index 1. An entry of weight 0 is not picked by the
// comparison, since r does not fall below 0.
int DefenseMonsterManage::WeightedIndex(const std::map<int, int>& weights, int r) {
  for (const auto& [index, weight] : weights) {
    if (weight > r) return index;
    r -= weight;
  }
  return 0;
}

void DefenseMonsterManage::Fields(FieldList& field) {
  MonsterManage::Fields(field);
  field("_play_level", _play_level)("_n_number", _n_number)("_e_number", _e_number);
  field("_b_number", _b_number)("_monster_life_number", _monster_life_number);
  field("is_create_over", is_create_over);
}

// The argument is ignored: the cavern row comes from idStage, which
// DefenseStageDataManage::InitByData sets together with the current layer, so that has to run
// first. Without a row the HUD is still set up, but no routine starts.
void DefenseMonsterManage::InitMonsterData(int /*_stage_id*/) {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  _stage_row = ReadCavernStageData::Instance().GetDataByLevelId(store ? store->idStage : 0);
  if (_stage_row.ID != 0) {
    // LoadTemplates adds to these sums, so they have to be zero before CreateMonster starts it.
    _all_weight_n = _all_weight_e = _all_weight_b = 0;
    _wave = 0;
    _max_wave = 1;
    SetCreateNumber();
    Run(&DefenseMonsterManage::CreateMonster);
  } else {
    LogWarning("the guard row names no cavern row: no monster comes");
  }
  if (const Ref<GamingUI> hud = GamingUI::Find()) {
    hud->InitGameUI();
    hud->InitChallengeModelLevel(1);
    ShowLayer();
  }
}

// Has to run before CreateMonster starts on a layer, because that routine counts these numbers
// down and ends the layer when they are all zero.
void DefenseMonsterManage::SetCreateNumber() {
  const int layer = DefenseStaticHelper::Instance().currLayer;
  _n_number = RandomInt(kNormalLow, kNormalHigh + 1);
  const LayerCounts counts = CountsOfLayer(layer);
  _e_number = counts.elite;
  _b_number = counts.boss;
  _carete_cd = kLayerTick;
}

void DefenseMonsterManage::ShowLayer() const {
  if (const Ref<GamingUI> hud = GamingUI::Find()) {
    hud->UpdataStageDifficulty(DefenseStaticHelper::Instance().currLayer, kCounterTotal, false);
  }
}

// --- Templates ----------------------------------------------------------------------------------

Routine DefenseMonsterManage::AddNormalMonsterCortinue() {
  co_await LoadTemplates(MonsterType::Normal);
  isFinishNormalMonsterLoad = true;
}

Routine DefenseMonsterManage::AddEliteMonsterCortinue() {
  co_await LoadTemplates(MonsterType::Elite);
  isFinishElitMonsterLoad = true;
}

Routine DefenseMonsterManage::AddBOSSMonsterCortinue() {
  co_await LoadTemplates(MonsterType::Boss);
  isFinishBossMonsterLoad = true;
}

// The weight map and the template vector share one index, the position of an id among the distinct
// ids of the row. The weights are filled before the first pause, the templates one a frame.
Routine DefenseMonsterManage::LoadTemplates(MonsterType kind) {
  const bool boss = kind == MonsterType::Boss;
  const bool elite = kind == MonsterType::Elite;
  const std::vector<CavernMonster>& list =
      boss ? _stage_row._boss_list : (elite ? _stage_row._elite_list : _stage_row._monster_list);
  std::map<int, int>& weights = boss ? _b_weight_list : (elite ? _e_weight_list : _n_weight_list);
  int& sum = boss ? _all_weight_b : (elite ? _all_weight_e : _all_weight_n);
  std::vector<Ref<Object>>& templates = boss ? _b_monster : (elite ? _e_monster : _n_monster);
  std::vector<int> taken;
  for (const CavernMonster& entry : list) {
    if (boss && entry._monster_id == 0) continue;
    // An id listed again is skipped along with its weight, so the first entry decides and the
    // indices have no gaps.
    if (std::find(taken.begin(), taken.end(), entry._monster_id) != taken.end()) continue;
    const int index = static_cast<int>(taken.size());
    taken.push_back(entry._monster_id);
    weights[index] = entry._weight;
    sum += entry._weight;
  }
  for (size_t i = 0; i < taken.size(); ++i) {
    const int id = taken[i];
    const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(id);
    const std::string path = MonsterTemplatePath(kind, row.Key);
    const Ref<Object> original = TryLoadTemplate(path);
    co_await NextFrame();
    if (!original) {
      // Its weight stays, so the draw falls on the first template instead.
      LogWarning("the guard row names monster {}, which has no template {}", id, path);
      // The sum is not lowered. With weights 30, 50, 20 and the second template missing, a draw of
      // 60 becomes 30, passes 0 and 20, and WeightedIndex ends at its fallback, 0.
      weights[static_cast<int>(i)] = 0;
      continue;
    }
    if (kind == MonsterType::Normal) {
      original->SetName(fmt::format("Monster_{}", row.Key));
      if (const Ref<CommonMonsterBase> zombie = original->GetComponent<CommonMonsterBase>())
        zombie->_monster_id = id;
    } else {
      // CreateSpecial reads the id back from this name with LeadingInt, so the name has to begin
      // with the number.
      original->SetName(fmt::format("{}", id));
    }
    // Template i answers weight index i; a missing one keeps its place empty.
    templates.resize(i + 1);
    templates[i] = original;
  }
  templates.resize(taken.size());
}

// --- Creation -----------------------------------------------------------------------------------

Routine DefenseMonsterManage::CreateMonster() {
  if (!isFirstLoad) {
    isFirstLoad = true;
    Run(&DefenseMonsterManage::AddNormalMonsterCortinue);
    Run(&DefenseMonsterManage::AddEliteMonsterCortinue);
    Run(&DefenseMonsterManage::AddBOSSMonsterCortinue);
  }
  // A draw needs the sums and templates of its kind complete. The flags stay set, so later layers
  // pass straight through.
  while (!isFinishNormalMonsterLoad || !isFinishElitMonsterLoad || !isFinishBossMonsterLoad) {
    co_await NextFrame();
  }
  bool eliteStarted = false;
  bool bossStarted = false;
  while (!is_create_over) {
    co_await Seconds(_carete_cd);
    UpdateCreatePoint();
    // Without a spawn point nothing is counted down; the layer tries again after the next pause.
    if (_monster_point_far.empty() && _monster_point_near.empty()) continue;
    // One normal monster a pass: 80 of them at 0.1 seconds each take at least 8 seconds.
    if (_n_number > 0) CreateNormalMonster();
    if (_e_number > 0 && !eliteStarted) {
      // The counter stays above zero over many passes, so this flag prevents a second routine from
      // working on it.
      eliteStarted = true;
      eliteBatches_ = Run(&DefenseMonsterManage::CreateEliteMonsterIEnum);
    }
    if (_b_number > 0 && !bossStarted) {
      bossStarted = true;
      bossBatches_ = Run(&DefenseMonsterManage::CreateBossMonsterIEnum);
    }
    if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->InitLandRoleInDefense();
    // Zero means all sent, not all dead. CreateBatches lowers its counter and creates the batch
    // without a pause between, so stopping the routines here cuts no batch short.
    if (_n_number + _e_number + _b_number == 0) {
      is_create_over = true;
      if (eliteStarted) Stop(eliteBatches_);
      if (bossStarted) Stop(bossBatches_);
      Run(&DefenseMonsterManage::NextLevel);
    }
  }
}

std::optional<Vec3> DefenseMonsterManage::FarPoint() const {
  if (!_monster_point_far.empty()) return RandomItem(_monster_point_far);
  if (!_monster_point_near.empty()) return RandomItem(_monster_point_near);
  return std::nullopt;
}

void DefenseMonsterManage::CreateNormalMonster() {
  // Counted down before anything can fail, so a missing template cannot keep the layer open.
  --_n_number;
  ++_monster_life_number;
  const int index =
      WeightedIndex(_n_weight_list, _all_weight_n > 0 ? RandomInt(0, _all_weight_n) : 0);
  const Ref<Object> original = index < static_cast<int>(_n_monster.size())
                                   ? _n_monster[static_cast<size_t>(index)]
                                   : Ref<Object>();
  // About three in ten go to a near point if there is one; the rest use FarPoint.
  const bool near = RandomFloat(0, 1) < kNearChance && !_monster_point_near.empty();
  const std::optional<Vec3> at =
      near ? std::optional<Vec3>(RandomItem(_monster_point_near)) : FarPoint();
  if (!original || !at) {
    // Nothing to make it from: it is not alive after all.
    --_monster_life_number;
    return;
  }
  const Ref<Object> monster = Instantiate(original, *at);
  if (_monster_parent) monster->SetParent(_monster_parent);
  if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
    zombie->SetMonsterData();
    zombie->ActivationMonster();
  }
}

Routine DefenseMonsterManage::CreateEliteMonsterIEnum() {
  co_await CreateBatches(MonsterType::Elite);
}

Routine DefenseMonsterManage::CreateBossMonsterIEnum() {
  co_await CreateBatches(MonsterType::Boss);
}

Routine DefenseMonsterManage::CreateBatches(MonsterType kind) {
  const bool boss = kind == MonsterType::Boss;
  int& count = boss ? _b_number : _e_number;
  for (int batch = 0; count >= 1; ++batch) {
    const int size = BatchSize(count, batch);
    // The pause comes before the subtraction, so CreateMonster keeps the layer open while a batch
    // is still due.
    co_await Seconds(RandomFloat(3, 5));
    count -= size;
    for (int n = 0; n < size; ++n) CreateSpecial(kind);
  }
}

void DefenseMonsterManage::CreateSpecial(MonsterType kind) {
  const bool boss = kind == MonsterType::Boss;
  const std::map<int, int>& weights = boss ? _b_weight_list : _e_weight_list;
  const int sum = boss ? _all_weight_b : _all_weight_e;
  const std::vector<Ref<Object>>& templates = boss ? _b_monster : _e_monster;
  const int index = WeightedIndex(weights, sum > 0 ? RandomInt(0, sum) : 0);
  const Ref<Object> original = index < static_cast<int>(templates.size())
                                   ? templates[static_cast<size_t>(index)]
                                   : Ref<Object>();
  const std::optional<Vec3> at = FarPoint();
  // The batch was already taken off the counter, so a monster that cannot be made is dropped, and
  // it is not counted as alive.
  if (!original || !at) return;
  ++_monster_life_number;
  const Ref<Object> monster = Instantiate(original, *at);
  if (_monster_parent) monster->SetParent(_monster_parent);
  if (const Ref<MonsterBase> base = monster->GetComponent<MonsterBase>()) {
    base->InitAttribute(LeadingInt(original->name()));
    base->ActivationMonster();
  }
}

// --- Between layers -----------------------------------------------------------------------------

bool DefenseMonsterManage::BattleEnded() const {
  if (is_game_over) return true;
  // The tower's fall ends the run at once; the result screen that ends the battle follows it
  // a couple of seconds later.
  if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find(); tower && tower->isDeath)
    return true;
  return BattleIsOver();
}

Routine DefenseMonsterManage::NextLevel() {
  while (true) {
    if (BattleEnded()) co_return;
    if (_monster_life_number <= 0) break;
    // With ten or fewer left, the living ordinary zombies are pointed out to the player, again on
    // each check.
    if (_monster_life_number <= kFewLeft && _monster_parent) {
      if (const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find()) {
        for (const Ref<Object>& child : _monster_parent->children()) {
          if (child->tag() != "Monster") continue;
          const Ref<CommonMonsterBase> zombie = child->GetComponent<CommonMonsterBase>();
          if (zombie && !zombie->_is_death) tips->AddArrowTip(child, ArrowUITipControl::kOrdinary);
        }
      }
    }
    co_await Seconds(kClearCheck);
  }
  // A count below zero would carry over: at -2 the next layer would pass as cleared with two
  // monsters alive.
  _monster_life_number = std::max(_monster_life_number, 0);
  ++_play_level;
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  // Raised first, because the rank, the strength choice, the save and the new counts below all
  // work from the new layer.
  ++rules.currLayer;
  ScrollOffer();
  DefenseStaticHelper::UpdateMilitaryId(rules.currLayer);
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  // The test for a positive interval also guards the remainder against division by zero.
  if (rules.currLayer != rules.enterLayer && base.TimesUIStrengthShow > 0 &&
      rules.currLayer % base.TimesUIStrengthShow == 0) {
    if (const Ref<AttributeUpPopUp> choice = AttributeUpPopUp::Find()) {
      choice->OpenPlane(rules.currLayer);
    }
  }
  if (base.LayersSave > 0 && rules.currLayer % base.LayersSave == 0) {
    if (const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find()) {
      store->SaveData(false);
    }
  }
  SetCreateNumber();
  // Has to be false before CreateMonster reaches its loop, which would otherwise end without
  // sending anything.
  is_create_over = false;
  Run(&DefenseMonsterManage::CreateMonster);
  ShowLayer();
}

void DefenseMonsterManage::ScrollOffer() const {
  // Only Chinese Android builds are filtered by channel; everywhere else the offer goes straight
  // to the tower.
  if (SdkFuc::IsChiese() && SdkFuc::GetPlatform() == Platform::Android) {
    const std::string channel = SdkFuc::GetChineseChannel();
    if (std::find(std::begin(kScrollChannels), std::end(kScrollChannels), channel) ==
        std::end(kScrollChannels))
      return;
  }
  if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find()) {
    tower->CheckScrollAddProp();
  }
}

}  // namespace muster
