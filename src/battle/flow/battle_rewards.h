#pragma once

#include <cstdint>
#include <optional>

#include "battle/squad/role_move_type.h"
#include "core/sound/sound_kinds.h"
#include "core/tables/enums.h"

// The rules of a battle's loot, kills and set-up that need neither a scene nor a screen.
namespace muster {

class Random;

/// The loot multiplier of the difficulty grade that the chapter map gave the stage.
float DifficultyBonus(int stageDifficulty);

/// What a pick-up of `amount` credits under the loot multiplier, truncated.
int64_t CreditedLoot(int64_t amount, float additionPro);

/// The VIP bonus of the gold collected in a battle: half of it, rounded to even.
int64_t VipGoldBonus(int64_t gold);
/// The VIP bonus of the military exploits collected: half of them, truncated.
int64_t VipExploitsBonus(int64_t exploits);

/// The amounts of the result screen's rows, given the accumulators after the bonus was added.
/// A VIP's rows split the total into the plain part and the bonus.
int64_t ShownGold(int64_t gold, bool vip);
int64_t ShownVipGold(int64_t gold, bool vip);
int64_t ShownExploits(int64_t exploits, bool vip);
int64_t ShownVipExploits(int64_t exploits, bool vip);

/// The extra military exploits of an endless cavern run at that spawner difficulty.
int64_t EndlessCavernExploits(int difficulty, bool vip);

/// Whether a chapter stage's kill-driven airdrop roll of 0..99 launches one.
bool AirdropRollHits(int killNormal, int roll, int airdropsSoFar);

/// Weather and time of day of a scene, decoded from a table's code (ten times the time of day,
/// plus the weather).
struct StageWeather {
  int weather = 0;
  int timeOfDay = 0;
  bool operator==(const StageWeather&) const = default;
};
StageWeather DecodeWeather(int code);
int RandomWeatherCode(Random& random);

/// The joystick orientation of a camera yaw; none for a yaw off the four right angles.
std::optional<RoleMoveType> MoveTypeOfYaw(int yaw);

/// The music of a battle of that play type.
EffectSoundType StageMusic(PlayType type, Random& random);

}  // namespace muster
