#pragma once

#include <cstdint>
#include <optional>

#include "core/tables/enums.h"

namespace muster {

/// What a battle scales its monsters by: the play type and mode, the stage, the survival level,
/// the cavern and the guard layer. Gathered once for each monster as it is set up.
struct ScalingInputs {
  PlayType playType = PlayType::None;
  /// The profile's chosen mode; only DEFENSE matters here.
  PlayType playMode = PlayType::NORMAL;
  int stageId = 0;
  /// The chapter of the map when the player entered it.
  int profileChapterId = 0;
  /// The chapter last shown on the menu's chapter panel; none when the menu never opened (a
  /// first run goes straight into its first stage).
  std::optional<int> panelChapterId;
  double stageHpMultiple = 1;
  double stageAttackMultiple = 1;
  int survivalLevel = 1;
  float cavernHpMultiple = 1;
  float cavernAttackMultiple = 1;
  bool endlessOpen = false;
  int cavernDifficulty = 0;
  int endlessLevel = 0;
  double guardRadioLayer = 1;
  int guardLayer = 0;
};

struct ScaledStats {
  int64_t hp = 0;
  int64_t attack = 0;
  /// The attack factor that a boss's or an elite's skills apply to their own damage.
  double skillAttackScale = 1.0;
};

/// The factor of a survival play type at a level; 1 for any other play type.
float SurvivalFactor(PlayType playType, int level);
/// The power that the endless cavern raises its growth to.
float EndlessExponent(int difficulty, int endlessLevel);

/// Bosses and elites.
ScaledStats ScaleMonsterBase(int64_t hp, int64_t attack, const ScalingInputs& in);
/// Elites, by at most one rule: the chapter and cavern factors crosswise (the attack factor on HP,
/// the HP factor on attack), the survival factor, or in the guard mode the layer's power. Values
/// stop at the 64-bit range.
ScaledStats ScaleElite(int64_t hp, int64_t attack, const ScalingInputs& in);
/// The minions that elites call in: only the guard mode scales them.
ScaledStats ScaleSubElite(int64_t hp, int64_t attack, const ScalingInputs& in);
/// Ordinary zombies. Set up without a monster id, a cavern factor of 0 leaves its value alone.
ScaledStats ScaleZombie(int64_t hp, int64_t attack, const ScalingInputs& in, bool withMonsterId);

/// The inputs of the battle now running.
ScalingInputs CurrentScalingInputs();

}  // namespace muster
