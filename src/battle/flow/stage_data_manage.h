#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/squad/role_move_type.h"
#include "core/tables/enums.h"
#include "core/tables/stage_tables.h"
#include "engine/scene/singleton.h"

namespace muster {

struct SurviveStageStruct;

/// One role type's kills in the current battle.
struct KillRankStruct {
  RoleType role_type = RoleType::No_Role;
  int kill_number = 0;

  void Fields(FieldList& field);
};

/// The controller of one battle: it opens the stage, counts kills, gathers what the squad picks
/// up and pays it out when the battle ends. Every battle scene holds one.
class StageDataManage : public Singleton<StageDataManage> {
 public:
  void Fields(FieldList& field) override;

  /// Opens the battle: camera, play type, music, spawner, weather and the difficulty's bonus.
  void InitStage(int stageId);
  void InitStageCamera();
  void StartGameByStage();
  /// Ten times the time of day plus the weather; a code below 10 is rain at noon.
  void InitStageWeather(int code);

  void Kill_NORMAL(RoleType killer);
  void Kill_ELITE();
  void Kill_BOSS();
  void SaveKillMonster(RoleType killer);
  /// 0 when that role type has killed nothing.
  int GetKillNumberByType(RoleType type) const;
  int GetAllKillNumber() const { return _kill_normal; }

  /// Each adds a pick-up under the difficulty's bonus and answers what it credited; after the
  /// end they credit nothing and echo the amount.
  int64_t GetGoldCoins(int64_t amount) { return Credit(_stage_gold, amount); }
  int64_t GetDiamond(int64_t amount) { return Credit(_stage_diamond, amount); }
  int64_t GetShovel(int64_t amount) { return Credit(_stage_shovel, amount); }
  int64_t GetMilitaryExploits(int64_t amount) { return Credit(_stage_military_exploits, amount); }
  int64_t GetTacticalGuide(int64_t amount) { return Credit(_stage_tacticalGuide, amount); }
  void GetChest(int chestId);
  void GetRoleEq(int equipmentId);

  /// Ends the battle once: adds the VIP bonus and pays by outcome and play type.
  void GameOver(bool victory);
  void RewardGame();
  /// A lost chapter or escape battle keeps its gold only.
  void FailReward();
  /// Pays what `FailReward` kept back.
  void FailSurplusReward();
  /// Pays everything once more after a watched video, and doubles the amounts shown.
  void UpRewardGame();
  void UpCavernReward();
  /// The cavern store after a cavern battle: a run of five won raises the difficulty and offers
  /// the bonus; anything else keeps the levels reached.
  void SettleCavern(bool victory);
  void GameVictory();
  /// The daily tasks and achievements of a won battle of any kind, saved at once.
  void ReportVictory();

  bool IsCavernShow() const { return _cavern_show_reward; }
  float GetCavernNumber() const { return _cavern_up_pro; }
  int64_t GetGoldNumber() const;
  int64_t GetDiamondNumber() const { return _stage_diamond; }
  int64_t GetShovelNumber() const { return _stage_shovel; }
  int64_t GetMilitaryExploitsNumber() const;
  int64_t GetTacticalGuideNumber() const { return _stage_tacticalGuide; }
  int64_t GetVipGold() const;
  int64_t GetVipMilitaryExploitsNumber() const;
  /// The collected chest ids by chest type; the four types are always there.
  std::map<int, std::vector<int>> GetChestNumber() const;
  int GetRoleEqNumber() const { return static_cast<int>(_stage_eq_list.size()); }
  const std::vector<KillRankStruct>& kill_ranks() const { return _killrank_list; }

  Ref<Object> _main_camera;
  RoleMoveType _player_move_type = RoleMoveType::RoleMoveType_0;
  int _stage_id = kFirstStage;
  int _kill_normal = 0;
  int _kill_elite = 0;
  int _kill_Boss = 0;
  float _addition_pro = 1;
  int64_t _stage_gold = 0;
  int64_t _stage_diamond = 0;
  int64_t _stage_shovel = 0;
  std::vector<int> _stage_chest_list;
  std::vector<int> _stage_eq_list;
  int64_t _stage_military_exploits = 0;
  int64_t _stage_tacticalGuide = 0;
  PlayType _now_play_type = PlayType::NORMAL;
  bool _is_game_over = false;
  std::vector<int64_t> _once_id_list;
  /// What a lost battle kept: 0 nothing, 1 its gold.
  int _first_reward = 0;
  /// The daily tasks completed in this battle.
  std::vector<int> _stage_task_list;
  /// Dying monsters drop loot only while this holds.
  bool _is_monster_drop = true;
  bool _cavern_show_reward = false;
  bool _is_up_ad = false;
  float _cavern_up_pro = 1;

 private:
  void Awake() override;
  void Start() override;
  /// Every 5 s of the fight counts towards the day's time in battle and its achievement.
  Routine UpdateTimeOnline();
  int64_t Credit(int64_t& accumulator, int64_t amount);
  /// The survival row whose look the battle takes: the chapter's saved level when the menu
  /// resumes it, else level 1.
  const SurviveStageStruct& SurvivalRow() const;
  /// The survival store records the level the battle reached.
  void RecordSurvival(bool victory);
  /// From the 101st kill of a chapter battle on, each kill may call in the battle's airdrop.
  void RollAirdrop();
  /// Analytics of a chapter or escape battle's end, by the star grade of the stage.
  void ReportStageOutcome(bool victory) const;
  bool IsVip() const;
  void PayAmounts(int64_t gold, int64_t diamond, int64_t shovel, int64_t exploits, int64_t guides);

  std::vector<KillRankStruct> _killrank_list;
};

/// Whether the battle controller has ended the battle.
bool BattleIsOver();

}  // namespace muster
