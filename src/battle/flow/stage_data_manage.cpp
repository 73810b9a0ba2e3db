/*
 * Runs one battle from the opening of its stage to the pay-out. InitStage turns the camera,
 * settles the play type and puts the matching spawner to work; during the fight, kills and
 * pick-ups add up in the `_kill_` and `_stage_` fields. GameOver closes those sums, adds the VIP
 * bonus and hands them to RewardGame or FailReward, which pay through PayAmounts. The methods that
 * pay again afterwards read the same sums, so they need GameOver to have run first. Stores and
 * managers are looked up at the moment of use, and an absent one has its step skipped.
 */
#include "battle/flow/stage_data_manage.h"

#include <algorithm>

#include "battle/airdrop/item_box_manager.h"
#include "battle/flow/battle_rewards.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/spawners/normal_monster_manage.h"
#include "battle/squad/squad_manager.h"
#include "core/scene_look/scene_weather_control.h"
#include "core/sound/sound_manager.h"
#include "core/tables/loot_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "menu/guide/naval_guide_controler.h"
#include "modes/cavern/cavern_monster_manage.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "modes/guard/defense_monster_manage.h"
#include "modes/survival/survive_monster_manage.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "sdk/sdk_facade.h"
#include "shop/chest_data_manage.h"

// What this controller reports to beyond the profile (the daily tasks, the achievements, the chest
// and role stores, the spawners, the drop spawner, the HUD's kill rank and the scene's weather)
// joins as each of those lands; the places are marked below.
namespace muster {

REGISTER_COMPONENT(StageDataManage);

// A scene without a controller answers false, the same as a battle that is still running.
bool BattleIsOver() {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  return stage && stage->_is_game_over;
}

namespace {

constexpr float kCameraPitch = 56;
// Looked up by name, so the object in the scene must carry exactly this name. Without it the stage
// opens but gets no spawner, and StartGameByStage logs an error.
constexpr std::string_view kSpawnerHost = "MonsterPoint";
constexpr std::string_view kSceneDesignHost = "SceneDesignManager";
constexpr std::string_view kHudTemplate = "UIPrefab/GamingUI";
/// The message popup of the battle itself, such as the speed button's word on VIP.
constexpr std::string_view kMessageTemplate = "UI/Battle/MessagePopup";
constexpr int kQuarterTurns = 4;
constexpr float kQuarterTurn = 90;

// Asks the profile rather than `_now_play_type`: InitStageCamera needs the answer before InitStage
// has set the play type.
bool PlaysCavern() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->_play_mode == PlayType::CAVERN;
}

// Draws a whole number of quarter turns, so the yaw is a multiple of 90 degrees: a draw of 2 gives
// 180.
int RandomQuarterTurn() { return static_cast<int>(kQuarterTurn) * RandomInt(0, kQuarterTurns); }

bool EndlessCavern() {
  const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find();
  return cavern && cavern->_save_data._is_open_endless;
}

}  // namespace

void KillRankStruct::Fields(FieldList& field) {
  field("role_type", role_type)("kill_number", kill_number);
}

void StageDataManage::Fields(FieldList& field) {
  field("_main_camera", _main_camera)("_kill_normal", _kill_normal)("_kill_Boss", _kill_Boss);
}

void StageDataManage::Awake() {
  // One HUD serves the whole run: the first battle makes it, later ones find it.
  if (!GamingUI::Find()) {
    // A template that can't be loaded leaves the battle without a HUD, which is why
    // SaveKillMonster checks for one before it updates the rank.
    if (const Ref<Object> hud = TryLoadTemplate(kHudTemplate)) Instantiate(hud);
  }
  // The guided first battle teaches the game: no word on VIP there.
  if (!NavalGuideControler::IsLevelOneGuide()) {
    if (const Ref<Object> message = TryLoadTemplate(kMessageTemplate)) Instantiate(message);
  }
  _stage_gold = _stage_diamond = _stage_shovel = _stage_military_exploits = 0;
  _stage_chest_list.clear();
  _stage_eq_list.clear();
  _killrank_list.clear();
}

void StageDataManage::Start() { Run(&StageDataManage::UpdateTimeOnline); }

// Counts time in whole steps of 5 s and drops the unfinished one: a battle of 13 s counts as 10.
Routine StageDataManage::UpdateTimeOnline() {
  constexpr int kReportSeconds = 5;
  while (!_is_game_over) {
    co_await Seconds(kReportSeconds);
    // The battle may have ended during the wait. Without this second check a step would be counted
    // after GameOver has already saved the tasks and achievements.
    if (_is_game_over) co_return;
    if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
      tasks->CompleteTask(TaskType::Life_Time, kReportSeconds, 0, false);
    if (const Ref<AchievementManager> achievements = AchievementManager::Find())
      achievements->CompleteAchievementByType(AchievementType::Stage_life_time, kReportSeconds, 0,
                                              false);
  }
}

// The order matters. `_stage_id` comes first because the camera and the spawner read their stage
// row through it, and the play type must be final before the music and StartGameByStage choose by
// it.
void StageDataManage::InitStage(int stageId) {
  _stage_id = stageId;
  SdkFuc::StartLevel(std::to_string(_stage_id));
  InitStageCamera();
  _now_play_type = ReadStageStaticData::Instance().GetDataByID(_stage_id).Play_Type;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Cavern and defense are chosen in the profile and override the play type written in the stage's
  // row; any other mode leaves the row's type in force.
  if (profile &&
      (profile->_play_mode == PlayType::CAVERN || profile->_play_mode == PlayType::DEFENSE))
    _now_play_type = profile->_play_mode;
  // The stage's music first: a spawner that opens on a boss level switches to the boss's.
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(StageMusic(_now_play_type, Random::Shared()));
  StartGameByStage();
  _addition_pro = DifficultyBonus(profile ? profile->_stage_difficulty : 0);
}

void StageDataManage::InitStageCamera() {
  // The stage row's angle is the default. An endless cavern and guard mode replace it with a
  // random quarter turn, and a regular cavern takes the angle of its current cavern row.
  int yaw = ReadStageStaticData::Instance().GetDataByID(_stage_id).Degrees;
  if (PlaysCavern()) {
    const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find();
    if (EndlessCavern()) {
      yaw = RandomQuarterTurn();
    } else if (cavern) {
      yaw = cavern->GetNowCavernData().Degrees;
    }
  } else if (IsGuardMode()) {
    // The tower stands in the middle of its arena: any side of it may face the player.
    yaw = RandomQuarterTurn();
  }
  if (_main_camera) _main_camera->SetLocalEulerAngles({kCameraPitch, static_cast<float>(yaw), 0});
  // The move type has to follow the camera's yaw. A yaw that has no move type leaves the earlier
  // value in place.
  if (const auto moveType = MoveTypeOfYaw(yaw)) _player_move_type = *moveType;
}

// Works in two passes over `_now_play_type`: first the spawner, then the weather. Except for
// escape, the spawner is added to the host object here and started with the stage id at once, so
// the host must already be in the scene.
void StageDataManage::StartGameByStage() {
  // The cavern spawner joins here as it is built.
  const StageStaticStruct& stage = ReadStageStaticData::Instance().GetDataByID(_stage_id);
  if (_now_play_type == PlayType::NORMAL) {
    if (const Ref<Object> host = scenes::FindObject(kSpawnerHost)) {
      host->AddComponent<NormalMonsterManage>()->InitMonsterData(_stage_id);
    } else {
      LogError("a chapter stage without \"{}\" spawns nothing", kSpawnerHost);
    }
  }
  if (IsSurvival(_now_play_type)) {
    if (const Ref<Object> host = scenes::FindObject(kSpawnerHost)) {
      host->AddComponent<SurviveMonsterManage>()->InitMonsterData(_stage_id);
    } else {
      LogError("a survival scene without \"{}\" spawns nothing", kSpawnerHost);
    }
  }
  if (_now_play_type == PlayType::ESCAPE) {
    // An escape scene brings its rule, which is the spawner already.
    if (const Ref<MonsterManage> rule = MonsterManage::Find()) {
      rule->Init(_stage_id);
    } else {
      LogError("an escape stage without its rule spawns nothing");
    }
  }
  if (_now_play_type == PlayType::DEFENSE) {
    if (const Ref<Object> host = scenes::FindObject(kSpawnerHost)) {
      host->AddComponent<DefenseMonsterManage>()->InitMonsterData(_stage_id);
    } else {
      LogError("a guard scene without \"{}\" spawns nothing", kSpawnerHost);
    }
  }
  if (_now_play_type == PlayType::CAVERN) {
    if (const Ref<Object> host = scenes::FindObject(kSpawnerHost)) {
      host->AddComponent<CavernMonsterManage>()->InitMonsterData(_stage_id);
    } else {
      LogError("a cavern arena without \"{}\" spawns nothing", kSpawnerHost);
    }
  }
  // Each mode has its own source for the weather: the stage row for chapter and escape, a random
  // code for defense and the endless cavern, the survival row for survival, and the current cavern
  // row for a regular cavern.
  if (_now_play_type == PlayType::NORMAL || _now_play_type == PlayType::ESCAPE) {
    InitStageWeather(stage.Brightness);
  } else if (_now_play_type == PlayType::DEFENSE ||
             (_now_play_type == PlayType::CAVERN && EndlessCavern())) {
    InitStageWeather(RandomWeatherCode(Random::Shared()));
  } else if (IsSurvival(_now_play_type)) {
    InitStageWeather(SurvivalRow().Brightness);
  } else if (_now_play_type == PlayType::CAVERN) {
    if (const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find())
      InitStageWeather(cavern->GetNowCavernData().Brightness);
  }
  // Defense battles leave before the airdrop counter, so they don't add to the number that
  // RollAirdrop later reads for chapter stages.
  if (_now_play_type == PlayType::DEFENSE) return;
  if (const Ref<PlayerConfig> config = PlayerConfig::Find())
    config->AddAirDropNumber(_now_play_type, _stage_id);
}

// A scene without the design object, or without a weather control on it, keeps the look it was
// built with; nothing is logged.
void StageDataManage::InitStageWeather(int code) {
  const Ref<Object> design = scenes::FindObject(kSceneDesignHost);
  if (!design) return;
  const Ref<SceneWeatherControl> look = design->GetComponent<SceneWeatherControl>();
  if (!look) return;
  const StageWeather weather = DecodeWeather(code);
  look->SetWeather(weather.weather, weather.timeOfDay);
}

// Raises the count before the airdrop roll, so the 101st kill is itself the first that can roll.
// Elites and bosses go through their own methods and add neither to this count nor to the kill
// rank.
void StageDataManage::Kill_NORMAL(RoleType killer) {
  ++_kill_normal;
  SaveKillMonster(killer);
  // Counted without saving: the end of the battle saves both stores once.
  const int role = static_cast<int>(killer);
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find()) {
    tasks->CompleteTask(TaskType::Kill_Normal_Monster, 1, 0, false);
    tasks->CompleteTask(TaskType::Role_Kill_Monster, 1, role, false);
  }
  if (const Ref<AchievementManager> achievements = AchievementManager::Find()) {
    achievements->CompleteAchievementByType(AchievementType::Kill_Normal_Monster, 1, 0, false);
    achievements->CompleteAchievementByType(AchievementType::Role_Kill_Monster, 1, role, false);
  }
  RollAirdrop();
}

void StageDataManage::RollAirdrop() {
  constexpr int kFirstRollKill = 101;
  constexpr int kRollTop = 100;
  if (_kill_normal < kFirstRollKill || _now_play_type != PlayType::NORMAL) return;
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  // While `airdrop_show` is set no further roll is made, however many kills follow.
  if (!config || config->_save_data.airdrop_show) return;
  // The intro stage doesn't draw at random but always hands in a roll of 0. Whether a roll hits is
  // decided by AirdropRollHits from the kill count, the roll and the saved airdrop number.
  const int roll = _stage_id == ItemBoxManager::kIntroStage ? 0 : RandomInt(0, kRollTop);
  if (AirdropRollHits(_kill_normal, roll, config->GetAirDropNumber(PlayType::NORMAL))) {
    StartAirDrop(PlayType::NORMAL);
  }
}

void StageDataManage::Kill_ELITE() {
  ++_kill_elite;
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Kill_Elite_Monster, 1, 0, false);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::Kill_Elite_Monster, 1, 0, false);
}

void StageDataManage::Kill_BOSS() {
  ++_kill_Boss;
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Kill_Boss_Monster, 1, 0, false);
}

// Keeps one entry per role type, in the order of their first kills. A kill by No_Role still counts
// in `_kill_normal` but gets no entry, so the rank's numbers can sum to less than the total.
void StageDataManage::SaveKillMonster(RoleType killer) {
  if (killer == RoleType::No_Role) return;
  const auto entry =
      std::find_if(_killrank_list.begin(), _killrank_list.end(),
                   [&](const KillRankStruct& rank) { return rank.role_type == killer; });
  if (entry != _killrank_list.end()) {
    ++entry->kill_number;
  } else {
    _killrank_list.push_back({killer, 1});
  }
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->UpdataKillRank(_killrank_list);
}

// Searches from the back, but as SaveKillMonster never adds a second entry for a type, the
// direction doesn't change the result.
int StageDataManage::GetKillNumberByType(RoleType type) const {
  const auto entry =
      std::find_if(_killrank_list.rbegin(), _killrank_list.rend(),
                   [&](const KillRankStruct& rank) { return rank.role_type == type; });
  return entry == _killrank_list.rend() ? 0 : entry->kill_number;
}

// The accumulator is one of the `_stage_` sums, passed by reference so that the five kinds of loot
// share one rule. The sum stops at the type's limit instead of wrapping round. After the end the
// amount comes back without the difficulty's bonus, and the sum stays as it was paid.
int64_t StageDataManage::Credit(int64_t& accumulator, int64_t amount) {
  if (_is_game_over) return amount;
  const int64_t credited = CreditedLoot(amount, _addition_pro);
  accumulator = SaturatingAdd(accumulator, credited);
  return credited;
}

void StageDataManage::GetChest(int chestId) {
  // Duplicates are kept on purpose of the count: picking up the same chest id twice puts it in the
  // list twice, and RewardGame adds a chest for each entry.
  if (!_is_game_over) _stage_chest_list.push_back(chestId);
}

void StageDataManage::GetRoleEq(int equipmentId) {
  if (!_is_game_over) _stage_eq_list.push_back(equipmentId);
}

bool StageDataManage::IsVip() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->IsVIP();
}

void StageDataManage::PayAmounts(int64_t gold, int64_t diamond, int64_t shovel, int64_t exploits,
                                 int64_t guides) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Without a profile nothing is paid, and the caller isn't told.
  if (!profile) return;
  // One save for the lot, as soon as every balance has changed.
  profile->ChangeGold(gold, true, false);
  profile->ChangeDiamond(diamond, true, false);
  profile->ChangeShovel(shovel, true, false);
  profile->ChangeMilitaryExploits(exploits, false);
  profile->ChangeTacticalGuide(guides, false);
  profile->SaveData(false);
}

// Only the first call has an effect, so a win and a loss reported in the same moment can't both
// pay. The bonus must be in the sums before RewardGame or FailReward runs, because those pay the
// sums as they stand.
void StageDataManage::GameOver(bool victory) {
  if (_is_game_over) return;
  // The drops still lying in the field are collected first, so that they count.
  if (const Ref<DropItemManage> drops = DropItemManage::Find()) drops->GameOverDrop();
  // Credit, GetChest and GetRoleEq ignore pick-ups from here on, so this flag must be raised after
  // GameOverDrop and before the sums are read.
  _is_game_over = true;
  // The spawner stops deciding anything behind the result screen.
  if (const Ref<MonsterManage> spawner = MonsterManage::Find()) spawner->is_game_over = true;
  // Both bonuses are worked out from the plain sums before either sum grows, so the statistics
  // below record the same figures whether or not the player is VIP.
  const int64_t goldBonus = VipGoldBonus(_stage_gold);
  const int64_t exploitsBonus = VipExploitsBonus(_stage_military_exploits);
  if (IsVip()) {
    _stage_gold = SaturatingAdd(_stage_gold, goldBonus);
    _stage_military_exploits = SaturatingAdd(_stage_military_exploits, exploitsBonus);
  }
  // What VIP would have brought is summed for every player: it is paid if they join later.
  if (const Ref<PlayerConfig> config = PlayerConfig::Find()) {
    config->StatisticsGoldByVIP(goldBonus);
    config->StatisticsMilitaryExploitsByVIP(exploitsBonus);
    config->SaveData(false);
  }
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  const Ref<AchievementManager> achievements = AchievementManager::Find();
  // What the battle counted without saving is kept now.
  if (tasks) tasks->SaveData(false);
  if (achievements) achievements->SaveData(false);
  const bool chapterOrEscape =
      _now_play_type == PlayType::NORMAL || _now_play_type == PlayType::ESCAPE;
  // Only a lost chapter or escape battle is cut down to its gold. Survival, cavern and defense are
  // paid in full even when lost.
  if (victory || !chapterOrEscape) {
    RewardGame();
  } else {
    FailReward();
  }
  if (chapterOrEscape) {
    if (victory) GameVictory();
    ReportStageOutcome(victory);
  }
  if (victory) ReportVictory();
  // After the pay-out: the run that opens the endless cavern is paid as the run it was.
  if (_now_play_type == PlayType::CAVERN) SettleCavern(victory);
  if (victory) {
    if (IsSurvival(_now_play_type)) RecordSurvival(true);
    return;
  }
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->ClearNewPoint();
  if (IsSurvival(_now_play_type)) RecordSurvival(false);
}

const SurviveStageStruct& StageDataManage::SurvivalRow() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const int chapter = profile ? profile->_survive_chapter : 1;
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  // The saved level counts only while the store says it was loaded to resume a run; otherwise the
  // row of level 1 is used. A missing profile falls back to chapter 1.
  const int level =
      store && store->is_loading_data ? store->GetDataByChapter(chapter)._save_level : 1;
  return ReadSurviveStageData::Instance().GetDataByLevel(chapter, level);
}

void StageDataManage::RecordSurvival(bool victory) {
  const Ref<SurviveStageDataManage> store = SurviveStageDataManage::Find();
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!store || !spawner || !profile) return;
  store->SaveLevel(profile->_survive_chapter, spawner->_play_level);
  if (!victory) return;
  store->SaveData(false);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::Survive_level,
                                            spawner->_play_level - 1, ToInt(_now_play_type), true);
}

void StageDataManage::RewardGame() {
  // Entry i of this list belongs to entry i of `_stage_chest_list`. UpRewardGame relies on that
  // pairing to upgrade the right chest.
  _once_id_list.clear();
  if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
    for (const int id : _stage_chest_list) _once_id_list.push_back(chests->AddChestByID(id));
  }
  if (const Ref<RolesDataManage> roles = RolesDataManage::Find()) {
    for (const int id : _stage_eq_list) roles->UnlockEqByID(id);
  }
  // The cast gives null for any other spawner, so the extra exploits are added only in an endless
  // cavern. They join the sum after GameOver's VIP bonus, so EndlessCavernExploits is told about
  // VIP itself.
  const Ref<CavernMonsterManage> cavern = MonsterManage::Find().As<CavernMonsterManage>();
  if (cavern && PlaysCavern() && EndlessCavern()) {
    _stage_military_exploits = SaturatingAdd(
        _stage_military_exploits, EndlessCavernExploits(cavern->_play_difficulty, IsVip()));
  }
  PayAmounts(_stage_gold, _stage_diamond, _stage_shovel, _stage_military_exploits,
             _stage_tacticalGuide);
}

void StageDataManage::FailReward() {
  _first_reward = 0;
  const bool collected = _stage_gold > 0 || _stage_diamond > 0 || _stage_shovel > 0 ||
                         _stage_military_exploits > 0 || _stage_tacticalGuide > 0 ||
                         !_stage_chest_list.empty();
  if (!collected) return;
  // Set when anything counted above was picked up, even if the gold itself is 0.
  _first_reward = 1;
  PayAmounts(_stage_gold, 0, 0, 0, 0);
}

void StageDataManage::FailSurplusReward() {
  // Gold is passed as 0 because FailReward has already paid it.
  PayAmounts(0, _stage_diamond, _stage_shovel, _stage_military_exploits, _stage_tacticalGuide);
  if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
    for (const int id : _stage_chest_list) {
      if (id != _first_reward) chests->AddChestByID(id);
    }
  }
}

// Pays first and doubles after. With 300 gold, RewardGame has paid 300, this pays 300 more, and
// the sum shown becomes 600; doubling first would bring the total paid to 900.
void StageDataManage::UpRewardGame() {
  PayAmounts(_stage_gold, _stage_diamond, _stage_shovel, _stage_military_exploits,
             _stage_tacticalGuide);
  if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
    // Without a chest store RewardGame leaves `_once_id_list` empty, so the shorter length keeps
    // the index inside both lists. The upgraded id replaces the old one, and GetChestNumber then
    // lists the new chest.
    const size_t granted = std::min(_once_id_list.size(), _stage_chest_list.size());
    for (size_t i = 0; i < granted; ++i) _stage_chest_list[i] = chests->UpChestID(_once_id_list[i]);
  }
  _is_up_ad = true;
  for (int64_t* amount : {&_stage_gold, &_stage_diamond, &_stage_shovel, &_stage_military_exploits,
                          &_stage_tacticalGuide}) {
    *amount = SaturatingMul(*amount, 2);
  }
}

void StageDataManage::UpCavernReward() {
  // Turns the bonus factor into the part still owed: 1.5 becomes 0.5, since RewardGame has already
  // paid the amounts once. The field stays lowered, so GetCavernNumber answers 0.5 from then on,
  // and the method fits one call per battle.
  _cavern_up_pro -= 1;
  const auto share = [&](int64_t amount) { return CreditedLoot(amount, _cavern_up_pro); };
  PayAmounts(share(_stage_gold), share(_stage_diamond), share(_stage_shovel),
             share(_stage_military_exploits), share(_stage_tacticalGuide));
}

void StageDataManage::SettleCavern(bool victory) {
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  constexpr int kRunLevels = CavernMonsterManage::kRunLevels;
  // The level must have passed kRunLevels, not just reached it; a win that stops at that level
  // takes the path below, without a bonus.
  if (victory && spawner && spawner->_play_level > kRunLevels) {
    constexpr float kLeastBonus = 1.2f;
    constexpr float kMostBonus = 1.8f;
    _cavern_show_reward = true;
    _cavern_up_pro = RandomFloat(kLeastBonus, kMostBonus);
    if (store) store->CavernDifficultyUp();
    return;
  }
  _cavern_show_reward = false;
  if (store) store->SaveData(0, false);
}

void StageDataManage::ReportVictory() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  // Soldiers still alive are counted at the moment of victory; with no squad the count is 0 and is
  // still reported.
  const int alive = squad ? squad->HandleOnGetSoldierCount() : 0;
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find()) {
    tasks->CompleteTask(TaskType::Life_Number, alive, 0, true);
    tasks->CompleteTask(TaskType::Game_Success, 1, 0, true);
  }
  if (const Ref<AchievementManager> achievements = AchievementManager::Find()) {
    achievements->CompleteAchievementByType(AchievementType::Life_Number, alive, 0, true);
    achievements->CompleteAchievementByType(AchievementType::Game_Success, 1, 0, true);
  }
}

void StageDataManage::ReportStageOutcome(bool victory) const {
  // Both arrays are indexed by the star grade from 0 to 3 and must stay equally long, since the
  // range check measures only the first. A grade outside them sends no star event, but OutLevel
  // still closes the level that StartLevel opened.
  static constexpr SdkEventName kVictoryByStars[] = {
      SdkEventName::Stage_Star_0_Victory, SdkEventName::Stage_Star_1_Victory,
      SdkEventName::Stage_Star_2_Victory, SdkEventName::Stage_Star_3_Victory};
  static constexpr SdkEventName kDefeatByStars[] = {
      SdkEventName::Stage_Star_0_Fail, SdkEventName::Stage_Star_1_Fail,
      SdkEventName::Stage_Star_2_Fail, SdkEventName::Stage_Star_3_Fail};
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const int stars = profile ? profile->GetMapStar(_stage_id) : 0;
  if (stars >= 0 && stars < static_cast<int>(std::size(kVictoryByStars)))
    SdkFuc::LogEvent(victory ? kVictoryByStars[stars] : kDefeatByStars[stars]);
  SdkFuc::OutLevel(std::to_string(_stage_id), victory);
}

void StageDataManage::GameVictory() {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->AddPastStage(_stage_id);
}

// GameOver adds the bonus to a VIP's stored sum, so the stored figure means different things by
// player; the helper gets the VIP state along with it.
int64_t StageDataManage::GetGoldNumber() const { return ShownGold(_stage_gold, IsVip()); }

int64_t StageDataManage::GetMilitaryExploitsNumber() const {
  return ShownExploits(_stage_military_exploits, IsVip());
}

int64_t StageDataManage::GetVipGold() const { return ShownVipGold(_stage_gold, IsVip()); }

int64_t StageDataManage::GetVipMilitaryExploitsNumber() const {
  return ShownVipExploits(_stage_military_exploits, IsVip());
}

std::map<int, std::vector<int>> StageDataManage::GetChestNumber() const {
  std::map<int, std::vector<int>> byType;
  for (const ChestType type : {ChestType::CHEST_GOlD, ChestType::CHEST_DIAMOND,
                               ChestType::CHEST_PIECE, ChestType::ROLE_EQ}) {
    // Indexing creates the empty list, so a reader finds all four types even when no chest was
    // collected.
    byType[ToInt(type)];
  }
  if (_stage_chest_list.empty()) return byType;
  const ReadChestData& chests = ReadChestData::Instance();
  for (const int id : _stage_chest_list) {
    const ChestStruct* chest = chests.ChestDataList.Find(id);
    // An id missing from the chest table is left out, and so is a chest whose type isn't among the
    // four above.
    if (!chest) continue;
    const auto list = byType.find(ToInt(chest->Type));
    if (list != byType.end()) list->second.push_back(id);
  }
  return byType;
}

}  // namespace muster
