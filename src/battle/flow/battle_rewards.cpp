/*
 * Works out loot multipliers, VIP bonuses, result-screen amounts, airdrop rolls, weather codes and
 * stage music in free functions that keep no state. The bonus functions take the collected totals;
 * the Shown functions take those totals after the bonus went in. Conversions from floating point
 * saturate at the 64-bit limits, and random draws come from the generator the caller passes.
 */
#include "battle/flow/battle_rewards.h"

#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace muster {

namespace {

constexpr float kEasyBonus = 1.1f;
constexpr float kNormalBonus = 1.3f;
constexpr float kHardBonus = 1.5f;

constexpr double kVipShare = 0.5;
constexpr double kVipGoldShown = 0.8;

constexpr int64_t kEndlessExploits = 220;
constexpr int64_t kEndlessExploitsVip = 330;
constexpr int64_t kEndlessStepExploits = 340;
constexpr int64_t kEndlessStepExploitsVip = 510;
constexpr int kEndlessStepFrom = 90;
constexpr int kEndlessBase = 60;
constexpr int kEndlessStep = 30;

constexpr int kAirdropKillsBefore = 100;
constexpr float kAirdropKillShare = 0.5f;
constexpr float kAirdropBaseChance = 15;
constexpr float kAirdropChancePerDrop = 5;

constexpr int kWeatherPerTime = 10;
constexpr int kRain = 1;
constexpr int kNoon = 1;

}  // namespace

float DifficultyBonus(int stageDifficulty) {
  switch (stageDifficulty) {
    case 1:
      return kEasyBonus;
    case 2:
      return kNormalBonus;
    case 3:
      return kHardBonus;
    default:
      return 1;
  }
}

int64_t CreditedLoot(int64_t amount, float additionPro) {
  return SaturateToInt64(static_cast<float>(amount) * additionPro);
}

int64_t VipGoldBonus(int64_t gold) {
  // Halves go to the even side: 5 gold give 2.5 and so 2, 7 give 3.5 and so 4.
  return SaturateToInt64(RoundHalfToEven(static_cast<double>(gold) * kVipShare));
}

int64_t VipExploitsBonus(int64_t exploits) {
  return SaturateToInt64(static_cast<float>(exploits) * static_cast<float>(kVipShare));
}

int64_t ShownGold(int64_t gold, bool vip) {
  return vip ? SaturateToInt64(RoundHalfToEven(static_cast<double>(gold) * kVipGoldShown)) : gold;
}

// With the bonus in, a total is three halves of what was collected, so a third of it is the bonus:
// 100 gold become 150, and 150 / 3 is 50. Without VIP the row shows what the bonus would have
// been.
int64_t ShownVipGold(int64_t gold, bool vip) { return vip ? gold / 3 : VipGoldBonus(gold); }

int64_t ShownExploits(int64_t exploits, bool vip) {
  return vip ? SaturatingMul(exploits, 2) / 3 : exploits;
}

int64_t ShownVipExploits(int64_t exploits, bool vip) {
  if (vip) return exploits / 3;
  return SaturateToInt64(
      RoundHalfToEven(static_cast<float>(exploits) * static_cast<float>(kVipShare)));
}

int64_t EndlessCavernExploits(int difficulty, bool vip) {
  int64_t exploits = vip ? kEndlessExploitsVip : kEndlessExploits;
  if (difficulty >= kEndlessStepFrom) {
    // Whole steps only: 90 to 119 is one step, 220 + 340 = 560 or 840 for a VIP, and 120 starts
    // the second.
    const int64_t steps = (difficulty - kEndlessBase) / kEndlessStep;
    exploits += steps * (vip ? kEndlessStepExploitsVip : kEndlessStepExploits);
  }
  return exploits;
}

bool AirdropRollHits(int killNormal, int roll, int airdropsSoFar) {
  // At 120 kills after two airdrops this is 10 + 15 + 10 = 35, so rolls 0 to 35 hit. Below 70
  // kills with no airdrop yet it is negative and no roll hits.
  const float chance = static_cast<float>(killNormal - kAirdropKillsBefore) * kAirdropKillShare +
                       kAirdropBaseChance +
                       kAirdropChancePerDrop * static_cast<float>(airdropsSoFar);
  return static_cast<float>(roll) <= chance;
}

StageWeather DecodeWeather(int code) {
  // A code below 10 has no time digit and takes this fixed pair; 23 decodes to weather 3 at time
  // 2.
  if (code < kWeatherPerTime) return {kRain, kNoon};
  return {code % kWeatherPerTime, code / kWeatherPerTime};
}

int RandomWeatherCode(Random& random) {
  const int timeOfDay = random.Int(1, 4);
  return kWeatherPerTime * timeOfDay + random.Int(0, 4);
}

std::optional<RoleMoveType> MoveTypeOfYaw(int yaw) {
  switch (yaw) {
    case 0:
      return RoleMoveType::RoleMoveType_0;
    case 90:
      return RoleMoveType::RoleMoveType_90;
    case 180:
      return RoleMoveType::RoleMoveType_180;
    case 270:
      return RoleMoveType::RoleMoveType_270;
    default:
      return std::nullopt;
  }
}

EffectSoundType StageMusic(PlayType type, Random& random) {
  if (type == PlayType::NORMAL || type == PlayType::CAVERN) {
    constexpr int kStageTracks = 5;
    // The stage tracks must stay consecutive in the enum, starting at this one.
    return static_cast<EffectSoundType>(ToInt(EffectSoundType::关卡1) +
                                        random.Int(0, kStageTracks));
  }
  if (type == PlayType::ESCAPE) return EffectSoundType::关卡_逃亡模式;
  if (type >= PlayType::SURVIVE_1 && type <= PlayType::SURVIVE_14)
    return EffectSoundType::关卡_生存模式;
  if (type == PlayType::WORLDBOSS) return EffectSoundType::关卡_世界模式战斗;
  return EffectSoundType::关卡1;
}

}  // namespace muster
