/*
 * Sends a stage's monsters in waves and reports a victory once they are dead. InitMonsterData
 * loads the templates and the first wave's counters, and StarGame starts the CreateMonster
 * routine, which uses up those counters tick by tick and moves to the next wave when they reach
 * zero. After the last wave it hands over to IsGameOver, which watches the survivors and opens the
 * result screen. Templates have to be loaded before a wave starts, because the wave's pool is
 * picked from them.
 */
#include "battle/flow/spawners/normal_monster_manage.h"

#include <algorithm>

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/game_progress.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/hud/shield_pop.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "core/tables/monster_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"
#include "menu/guide/naval_guide_controler.h"

namespace muster {

REGISTER_COMPONENT(NormalMonsterManage);

namespace {

constexpr float kNearChance = 0.1f;
constexpr float kWavePauseSeconds = 10;
constexpr float kEndCheckSeconds = 1;
// From this many living monsters on, CreateMonster sets the crowd running.
constexpr int kCrowdRushAt = 100;
/// The special kinds whose first meeting is explained.
constexpr int kExplainedKinds[] = {1025, 1028, 1029, 1030, 1031};
constexpr float kTipDelay = 1;
constexpr int kShieldStage = 1201;
// Once creation is over, up to this many children of the monster parent get arrows; from 11 to 50
// the crowd rushes instead.
constexpr int kFewLeft = 10;
constexpr int kSomeLeft = 50;
constexpr int kRunState = 1;
constexpr int kRushState = 2;

// Reads back the id that AddTemplates stored in a normal template; 0 stands for a template without
// the component.
int MonsterIdOf(const Ref<Object>& original) {
  const Ref<CommonMonsterBase> zombie = original->GetComponent<CommonMonsterBase>();
  return zombie ? zombie->_monster_id : 0;
}

}  // namespace

void NormalMonsterManage::InitMonsterData(int _id) {
  _stage_data = ReadStageStaticData::Instance().GetDataByID(_id);
  _stage_id = _stage_data.ID;
  AddNormalMonster();
  AddEliteMonster();
  AddBOSSMonster();
  // The shield bearer's stage explains it every time.
  if (_stage_id == kShieldStage) Invoke(&NormalMonsterManage::ShowLayer, kTipDelay);
  // Has to precede StartWave, which compares the wave with it and would otherwise load an empty
  // StageTime.
  _max_wave = static_cast<int>(_stage_data._time_list.size());
  StartWave(0);
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->InitGameUI();
  float total = 0;
  for (const StageTime& wave : _stage_data._time_list)
    total += static_cast<float>(wave._normal_number + wave._elite_number + wave._boss_number);
  _all_create_number = total;
  _create_number = 0;
  std::vector<GameProgressStruct> segments;
  for (const StageTime& wave : _stage_data._time_list) {
    GameProgressStruct segment;
    if (wave._boss_number > 0) segment.boss_id = wave._boss_number;
    const int count = wave._normal_number + wave._elite_number + wave._boss_number;
    // Each wave's part of the progress bar: waves of 30 and 10 monsters give 0.75 and 0.25. A
    // stage without monsters gets 0 rather than a division by zero.
    segment.proportion = total > 0 ? static_cast<float>(count) / total : 0;
    segments.push_back(segment);
  }
  if (const Ref<GameProgress> progress = GameProgress::Find()) progress->SetData(segments);
  if (const Ref<GamingUI> hud = GamingUI::Find())
    hud->UpdataKillText(static_cast<int>(total), false);
  // A new player's first battles wait for the guide to send the waves.
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  if (!guide || NavalGuideControler::IsNeedSatrtGame() ||
      (NavalGuideControler::IsLevelOneGuide() &&
       guide->GuideStep == NavalGuideControler::kWavesStarted))
    StarGame();
}

// Loads the counters that the creation ticks use up. A wave past the last one gets a default
// StageTime instead of reading beyond the list.
void NormalMonsterManage::StartWave(int wave) {
  _wave = wave;
  const StageTime time = wave < _max_wave ? _stage_data._time_list[wave] : StageTime{};
  _n_number = time._normal_number;
  _e_number = time._elite_number;
  _b_number = time._boss_number;
  _down_number = time._down_number;
  _create_cd_time = _stage_data.Create_Time;
  FillWaveTemplates();
}

// Loads each distinct id once for the whole stage: waves {5, 0, 5} and {7, 5} give templates for 5
// and 7, as 0 is an empty place. An id without a template is logged and left out, so the lists may
// end up shorter or empty.
void NormalMonsterManage::AddTemplates(const std::vector<std::vector<int>>& waves,
                                       std::vector<Ref<Object>>& into, MonsterType type) {
  std::vector<int> ids;
  for (const std::vector<int>& wave : waves) {
    for (const int id : wave) {
      if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
  }
  for (const int id : ids) {
    const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(id);
    const std::string path = MonsterTemplatePath(type, row.Key);
    const Ref<Object> original = TryLoadTemplate(path);
    if (!original) {
      LogWarning("stage {} names monster {}, which has no template {}", _stage_id, id, path);
      continue;
    }
    // Elites and bosses carry their id in the template's name; the copies read it back, so a
    // stage's tier of a kind is the tier that fights.
    if (type != MonsterType::Normal) original->SetName(fmt::format("{}", id));
    // A normal template is named after its key, so its id goes into the component, where
    // FillWaveTemplates looks for it.
    if (type == MonsterType::Normal) {
      original->SetName(fmt::format("Monster_{}", row.Key));
      if (const Ref<CommonMonsterBase> zombie = original->GetComponent<CommonMonsterBase>())
        zombie->_monster_id = id;
      // A special kind is explained the first time a player meets it, a moment after it loads.
      if (std::ranges::find(kExplainedKinds, row.Key) != std::end(kExplainedKinds)) {
        _show_monster_id.push_back(row.Key);
        Invoke(&NormalMonsterManage::ShowMonsterTip, kTipDelay);
      }
    }
    into.push_back(original);
  }
}

void NormalMonsterManage::AddNormalMonster() {
  AddTemplates(_stage_data._monster_list, _n_monster, MonsterType::Normal);
}

void NormalMonsterManage::AddEliteMonster() {
  AddTemplates(_stage_data._elite_list, _e_monster, MonsterType::Elite);
}

void NormalMonsterManage::AddBOSSMonster() {
  AddTemplates(_stage_data._boss_list, _b_monster, MonsterType::Boss);
}

// Narrows the stage's normal templates to those of the current wave. An id listed twice enters the
// pool twice and is drawn more often. The pool is cleared before the range test, so a wave without
// a list has no leftovers from the one before.
void NormalMonsterManage::FillWaveTemplates() {
  _create_n_monster.clear();
  if (_wave >= static_cast<int>(_stage_data._monster_list.size())) return;
  for (const int id : _stage_data._monster_list[_wave]) {
    for (const Ref<Object>& original : _n_monster) {
      if (MonsterIdOf(original) == id) _create_n_monster.push_back(original);
    }
  }
}

// A second call while the routine runs is ignored; two routines would use up the same counters at
// double pace.
void NormalMonsterManage::StarGame() {
  if (!IsRunning(&NormalMonsterManage::CreateMonster)) Run(&NormalMonsterManage::CreateMonster);
}

Routine NormalMonsterManage::CreateMonster() {
  while (true) {
    co_await Seconds(_create_cd_time);
    UpdateCreatePoint();
    const bool noPoints = _monster_point_near.empty() && _monster_point_far.empty();
    // A tick without spawn points or with a full field leaves the counters alone, so its monsters
    // are delayed and not lost.
    if (noPoints || _monster_life_number >= _monster_max_number) continue;
    CreateTick();
    // _down_number is left out of the sum: it does not keep a wave open.
    if (_n_number + _e_number + _b_number > 0) {
      if (_monster_life_number >= kCrowdRushAt) RunCrowd(kRunState);
      continue;
    }
    // Waves are counted from 0, so with three waves the last is 2 and 2 + 1 >= 3 ends creation.
    // The victory check starts here and not earlier, because a field empty between two waves would
    // pass for a win.
    if (_wave + 1 >= _max_wave) {
      is_create_over = true;
      Run(&NormalMonsterManage::IsGameOver);
      co_return;
    }
    StartWave(_wave + 1);
    co_await Seconds(kWavePauseSeconds);
    if (_monster_life_number >= kCrowdRushAt) RunCrowd(kRunState);
  }
}

// Creates at most one normal, one elite and one boss per tick, so a wave of 20, 2 and 1 needs 20
// ticks that create.
void NormalMonsterManage::CreateTick() {
  if (_n_number > 0) CreateNormalMonster();
  if (_e_number > 0) CreateEliteMonster();
  if (_b_number > 0) CreateBossMonster();
  if (_down_number > 0) CreateDownPlayer();
}

// Prefers a far point, falls back to a near one, and answers nothing when both lists are empty.
std::optional<Vec3> NormalMonsterManage::FarPoint() const {
  if (!_monster_point_far.empty()) return RandomItem(_monster_point_far);
  if (!_monster_point_near.empty()) return RandomItem(_monster_point_near);
  return std::nullopt;
}

// The counter drops before anything can fail, and each way out calls CountCreated once, so the
// progress still adds up to the stage's total.
void NormalMonsterManage::CreateNormalMonster() {
  --_n_number;
  if (_create_n_monster.empty()) {
    // A wave whose ids have no template still counts its monsters down, so the stage can end.
    CountCreated();
    return;
  }
  const Ref<Object> original = RandomItem(_create_n_monster);
  // About one monster in ten appears near, provided there is a near point; the others go through
  // FarPoint.
  const bool near = RandomFloat(0, 1) < kNearChance && !_monster_point_near.empty();
  const std::optional<Vec3> at = near ? RandomItem(_monster_point_near) : FarPoint();
  if (!at) {
    CountCreated();
    return;
  }
  const Ref<Object> monster = Instantiate(original, *at);
  Adopt(*monster);
  if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
    zombie->SetMonsterData();
    zombie->ActivationMonster();
  }
  CountCreated();
}

// Shared by elites and bosses; the reference passed in is the wave's own counter and is lowered
// here. The pool holds the templates of the whole stage, not just the current wave's.
void NormalMonsterManage::CreateSpecial(int& left, const std::vector<Ref<Object>>& templates) {
  --left;
  const std::optional<Vec3> at = FarPoint();
  if (templates.empty() || !at) {
    CountCreated();
    return;
  }
  const Ref<Object> original = RandomItem(templates);
  const Ref<Object> monster = Instantiate(original, *at);
  Adopt(*monster);
  if (const Ref<MonsterBase> base = monster->GetComponent<MonsterBase>()) {
    // The id comes from the template's name, where AddTemplates wrote it; renaming the template
    // would give the monster other attributes.
    base->InitAttribute(LeadingInt(original->name()));
    base->ActivationMonster();
  }
  CountCreated();
}

void NormalMonsterManage::CreateEliteMonster() { CreateSpecial(_e_number, _e_monster); }

void NormalMonsterManage::CreateBossMonster() {
  CreateSpecial(_b_number, _b_monster);
  if (const Ref<GameProgress> progress = GameProgress::Find())
    progress->InitChallengeModelBossCaution();
}

// Reports the created share: the 10th of 40 monsters gives 0.25. The total cannot be 0 here, since
// callers have just used up a counter that was above 0.
void NormalMonsterManage::CountCreated() {
  ++_create_number;
  if (const Ref<GameProgress> progress = GameProgress::Find())
    progress->UpdataPublicProgress(_create_number / _all_create_number);
}

void NormalMonsterManage::MonsterDeath() {
  // The base class does its own bookkeeping first, so the text is drawn from the count after this
  // death.
  MonsterManage::MonsterDeath();
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->UpdataKillText(remaining_monsters(), false);
}

void NormalMonsterManage::RunCrowd(int state) const {
  if (!_monster_parent) return;
  for (const Ref<Object>& child : _monster_parent->children()) {
    // The parent may hold other children too, so the tag is tested before the component is looked
    // up.
    if (child->tag() != "Monster") continue;
    if (const Ref<CommonMonsterBase> zombie = child->GetComponent<CommonMonsterBase>())
      zombie->ChangeRunState(state);
  }
}

void NormalMonsterManage::ShowMonsterTip() {
  const Ref<ShieldPop> tip = ShieldPop::Find();
  if (!tip) return;
  for (const int key : _show_monster_id) tip->ShowThisLayer(key);
}

void NormalMonsterManage::ShowLayer() {
  if (const Ref<ShieldPop> tip = ShieldPop::Find()) tip->ShowThisLayer();
}

void NormalMonsterManage::PointAtTheLast() const {
  const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find();
  if (!_monster_parent || !tips) return;
  for (const Ref<Object>& child : _monster_parent->children()) {
    if (child->tag() != "Monster") continue;
    const Ref<CommonMonsterBase> zombie = child->GetComponent<CommonMonsterBase>();
    // A dead monster can still be a child of the parent and must not get an arrow.
    if (zombie && !zombie->_is_death) tips->AddArrowTip(child, ArrowUITipControl::kOrdinary);
  }
}

Routine NormalMonsterManage::IsGameOver() {
  while (!is_game_over) {
    if (_monster_life_number < 1) {
      LogInfo("GameOver Victory");
      // The flag is set before the result opens, so the loop cannot report a second victory. A
      // flag set elsewhere ends the loop without one.
      is_game_over = true;
      GameVictory();
    }
    // Counts the children, which can include dead monsters, whereas the victory test above goes by
    // the number alive.
    const int left = _monster_parent ? _monster_parent->child_count() : 0;
    if (left <= kFewLeft) PointAtTheLast();
    if (left > kFewLeft && left <= kSomeLeft) RunCrowd(kRushState);
    co_await Seconds(kEndCheckSeconds);
  }
}

void NormalMonsterManage::GameVictory() {
  if (const Ref<PublicSettlement> result = PublicSettlement::Find())
    result->SetData(GameSettlementState::Victory, 0);
}

}  // namespace muster
