#pragma once

#include <map>
#include <vector>

#include "core/tables/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace muster {

class NavMeshAgent;
class Object;
struct DefenseStrengthData;
struct NumberOfDrop;

/// The state of the guard run in progress, for the whole game, and the guard mode's rules:
/// entries of the day, the weekly rank reward, military ranks and the airdrop items' uses.
class DefenseStaticHelper : public Service<DefenseStaticHelper> {
 public:
  static constexpr int timeFreeTotal = 1;
  static constexpr int timeFreeVip = 1;
  /// Seconds that a scroll offer stays open.
  static constexpr float timeCloseScoll = 10;
  /// The largest share of the tower's HP that one hit may take.
  static constexpr float TowerHurtThreshold = 0.08f;

  enum class StateWeekReward { CanNotReward = 0, CanReward = 1 };
  enum class EnumTowerStrength { ValueAttack = 0, SpeedAttack, HpMax, ScopeAttack, NumberAttack };
  enum class EnumEffectStrength {
    ValueAttack = 0,
    SpeedAttack,
    Hp,
    SpeedMove,
    TimeContinue,
    AttackNumber
  };

  /// Today's entries left, and the paid entries that a day has.
  struct FightTimes {
    int today_into_paytimes = 0;
    int all_today_into_paytimes = 0;
    int today_into_viptimes = 0;
    int today_into_freetimes = 0;
  };

  /// The layer being fought, from 1, and the one the run started at.
  int currLayer = 1;
  int enterLayer = 1;
  int ScollRemainTimes = 0;
  std::vector<RoleType> listBattledRole;
  /// Uses granted and spent of the four guard airdrop items.
  std::map<AirdropType, int> dicDefenseAirDrop;
  std::map<AirdropType, int> dicDefenseAirDropUsed;
  float preTimeScale = 0;

  void AddBattledRole(RoleType role);
  /// The extra reach of monsters around the large tower: 1 squared attack range, 2 chase
  /// distance, 3 attack and back-off distance. 0 outside the guard mode.
  static float GetExtScope(int type);
  /// In the guard mode, unless the monster keeps one target of its own, sends it to the tower.
  static void SetTowerToDestination(NavMeshAgent& agent, bool _is_only_one_target);

  /// A new run's items: nothing granted or spent, and the layers of the saved block.
  void InitDicDefenseAirDrop();
  /// The roles of a guard battle, at its start and at a revive: the machine gunner, then the
  /// roles that the saved block's layer has unlocked. Restarts the items' uses and the layers.
  std::vector<RoleType> BuildRoster();
  void CalcDefenseAirDropCount();
  /// Grants the uses that the fielded roles' rarities earn; a score below every step keeps them.
  void CalcAirDropTimes(AirdropType airdropType);
  /// The drop row of a guard item, or null for any other kind.
  static const NumberOfDrop* GetNumberOfDropByAirdropType(AirdropType airdropType);
  bool timesHaveByAirDropType(AirdropType Open_Type) const;
  /// Uses left, never below 0.
  int timesAirDrop(AirdropType Open_Type) const;
  /// Recounts the uses; the skill bar reads them from `timesAirDrop`.
  void UpdateTimesAirDrop();
  void MinusTimesAirDrop(AirdropType Open_Type);
  /// Spends one use, refreshes the bar and drops the item's box at once.
  void BeginAirDrop(AirdropType Open_Type);
  /// Applies a chosen strength to the items it names. An id that the table lacks does nothing.
  static void StrengthDefenseProp(int idStrength);
  /// The strength row of that id, or null.
  static const DefenseStrengthData* StrengthRow(int idStrength);
  /// Shows a strength effect "buffTower/<kind>" at `effectPoint` under `effectParent` for 5 s.
  static void SetTowerOrSoliderEffect(EnumEffectStrength typeStrength, Ref<Object> effectParent,
                                      Vec3 effectPoint, float scaleEffect);
  /// A strength value counts when it is above the smallest positive float.
  static bool IsHaveStregth(double value);

  /// The layers won in this run.
  int GetDefenResult() const { return currLayer - enterLayer; }
  /// Raises the saved rank to the highest one whose layers lie below `layer`; never lowers it.
  static void UpdateMilitaryId(int layer);
  int GetLastReceiveReward() const;
  int GetCurrCanRewardId() const;
  void SetLastReceiveReward();

  /// Resets the day's counters after a midnight, then counts what is left. Saves.
  static FightTimes GetGuardModeFightTimes();
  /// Counts one entry of the day: 0 free, 1 VIP, 2 paid. The store saves in any case.
  void SetGuardModeFightTimes(int _type);
  /// Whether the weekly rank reward waits: once on each Wednesday and each Saturday.
  static StateWeekReward GetWeeklyReward();
  static void SetWeeklyReward();

  void PauseGame();
  void ContinueGame();

 private:
  static constexpr AirdropType kGuardItems[] = {AirdropType::Battery, AirdropType::Warping_Point,
                                                AirdropType::Fire_Bomb,
                                                AirdropType::Electron_Shock};
};

}  // namespace muster
