/*
 * Turns a monster's base HP and attack into its battle values by multiplying them with the factors
 * of the running mode. `CurrentScalingInputs` gathers those factors from the battle, the profile
 * and the stage tables, and the `Scale...` functions work from that snapshot alone. Stage,
 * survival, guard and cavern rules each have a small helper, and the public functions differ in
 * which helpers they combine and in what order. Each step truncates to a whole number before the
 * next one starts, so reordering steps can change a result.
 */
#include "battle/monsters/attribute_scaling.h"

#include <array>
#include <cmath>

#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/monster_manage.h"
#include "core/tables/guard_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/math/scalar.h"
#include "menu/map/chapter_control.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"

namespace muster {
namespace {

struct SurvivalGrowth {
  // The factor at level 0; each level multiplies it by `growth` once more.
  float base;
  float growth;
};

// By survival play type, from SURVIVE_1 on.
constexpr std::array<SurvivalGrowth, 28> kSurvival{{
    {3.45f, 1.06f},
    {29.0f, 1.06f},
    {317.0f, 1.06f},
    {2207.0f, 1.06f},
    {12210.0f, 1.06f},
    {51869.0f, 1.06f},
    {220332.0f, 1.06f},
    {830376.0f, 1.06f},
    {2663130.0f, 1.06f},
    {8541019.0f, 1.06f},
    {62704680.0f, 1.03f},
    {139932064.0f, 1.016f},
    {252732896.0f, 1.016f},
    {418092896.0f, 1.01f},
    {1356775936.0f, 1.005f},
    {3272155648.0f, 1.005f},
    {7891503616.0f, 1.005f},
    {19032049664.0f, 1.005f},
    {45899862016.0f, 1.005f},
    {110697340928.0f, 1.005f},
    {266970333184.0f, 1.005f},
    {643856072704.0f, 1.005f},
    {1552796745728.0f, 1.005f},
    {3744901627904.0f, 1.005f},
    {9031631503360.0f, 1.005f},
    {21781712732160.0f, 1.005f},
    {52531262652416.0f, 1.005f},
    {126690386771968.0f, 1.005f},
}};

// The late chapters hit softer; these four stages of chapter 1013 softer still.
constexpr float kLateChapterAttack = 0.7f;
constexpr float kSoftStageAttack = 0.6f;
constexpr int kEndlessGrowthBase = 60;

/// A float32 product, truncated; beyond the range it stops at the end.
int64_t Times(float factor, int64_t value) {
  // The argument's type picks the overload. Here the value itself is rounded to float32, so above
  // 2^24 single units are lost: 16777217 times 1 gives 16777216.
  return SaturateToInt64(static_cast<double>(factor * static_cast<float>(value)));
}
int64_t Times(double factor, int64_t value) {
  // Stage multiples are doubles and come here, which keeps whole numbers exact up to 2^53.
  return SaturateToInt64(factor * static_cast<double>(value));
}

bool InLateChapter(const ScalingInputs& in) {
  int chapter = in.profileChapterId;
  // An empty `panelChapterId` compares unequal to 1014, so it needs no test of its own.
  return chapter == 1011 || chapter == 1012 || chapter == 1013 || in.panelChapterId == 1014;
}

float LateChapterFactor(int stageId) {
  bool soft = stageId == 11311 || stageId == 11312 || stageId == 11313 || stageId == 11331;
  return soft ? kSoftStageAttack : kLateChapterAttack;
}

void ScaleByStage(ScaledStats& stats, const ScalingInputs& in) {
  stats.hp = Times(in.stageHpMultiple, stats.hp);
  stats.attack = Times(in.stageAttackMultiple, stats.attack);
}

void ScaleBySurvival(ScaledStats& stats, float factor) {
  stats.hp = Times(factor, stats.hp);
  stats.attack = Times(factor, stats.attack);
}

void ScaleByGuard(ScaledStats& stats, const ScalingInputs& in) {
  // The layer is the exponent, so layer 0 gives 1 and changes nothing. A `guardRadioLayer` of 1.5
  // at layer 3 gives 3.375, which takes 200 HP to 675.
  float power = std::pow(static_cast<float>(in.guardRadioLayer), static_cast<float>(in.guardLayer));
  stats.hp = Times(power, stats.hp);
  stats.attack = Times(power, stats.attack);
}

void ScaleByEndless(ScaledStats& stats, const ScalingInputs& in) {
  if (!in.endlessOpen) return;
  float n = EndlessExponent(in.cavernDifficulty, in.endlessLevel);
  // HP grows by 4% and attack by 5% per step of the exponent: at 10 they are multiplied by about
  // 1.48 and 1.63, at 0 by 1.
  stats.hp = Times(std::pow(1.04f, n), stats.hp);
  stats.attack = Times(std::pow(1.05f, n), stats.attack);
}

bool IsStagePlay(PlayType type) { return type == PlayType::NORMAL || type == PlayType::ESCAPE; }

}  // namespace

float SurvivalFactor(PlayType playType, int level) {
  if (!IsSurvival(playType)) return 1;
  // The check above keeps other play types from indexing the table. Type 101 is row 0, so a
  // survival type past 128 would need a row of its own. Type 103 at level 2 gives 317 * 1.06^2,
  // about 356.
  const SurvivalGrowth& row = kSurvival[static_cast<int>(playType) - 101];
  return row.base * std::pow(row.growth, static_cast<float>(level));
}

// From difficulty 90 and again from 120, a further 30 levels are taken off the exponent. Endless
// level 70 gives 70 at difficulty 60, 40 at 90 and 10 at 120.
float EndlessExponent(int difficulty, int endlessLevel) {
  if (difficulty < kEndlessGrowthBase) return 0;
  if (difficulty < 90) return static_cast<float>(endlessLevel);
  if (difficulty < 120) return static_cast<float>(endlessLevel - 30);
  return static_cast<float>(endlessLevel - 60);
}

// The guard rule looks at the play mode and the others at the play type, so the two can stack: a
// DEFENSE battle whose type is NORMAL takes the stage factors first and the guard power on top.
ScaledStats ScaleMonsterBase(int64_t hp, int64_t attack, const ScalingInputs& in) {
  ScaledStats stats{hp, attack, 1.0};
  if (IsStagePlay(in.playType)) {
    ScaleByStage(stats, in);
    if (InLateChapter(in)) stats.attack = Times(LateChapterFactor(in.stageId), stats.attack);
    // Leaves out the late chapter cut. With a stage multiple of 1.5, an attack of 1000 becomes
    // 1500 and then 1050 in chapter 1012, while skills still scale by 1.5.
    stats.skillAttackScale = in.stageAttackMultiple;
  }
  if (IsSurvival(in.playType)) {
    float factor = SurvivalFactor(in.playType, in.survivalLevel);
    ScaleBySurvival(stats, factor);
    stats.skillAttackScale = factor;
  }
  if (in.playMode == PlayType::DEFENSE) ScaleByGuard(stats, in);
  if (in.playType == PlayType::CAVERN) {
    stats.hp = Times(in.cavernHpMultiple, stats.hp);
    stats.attack = Times(in.cavernAttackMultiple, stats.attack);
    stats.skillAttackScale = in.cavernAttackMultiple;
    ScaleByEndless(stats, in);
  }
  return stats;
}

// The guard mode is tested first and shuts out the rest, so unlike in `ScaleMonsterBase` its power
// does not add to the stage factors. `skillAttackScale` stays 1 in every branch.
ScaledStats ScaleElite(int64_t hp, int64_t attack, const ScalingInputs& in) {
  ScaledStats stats{hp, attack, 1.0};
  if (in.playMode == PlayType::DEFENSE) {
    ScaleByGuard(stats, in);
  } else if (IsStagePlay(in.playType)) {
    stats.hp = Times(in.stageAttackMultiple, hp);
    stats.attack = Times(in.stageHpMultiple, attack);
  } else if (IsSurvival(in.playType)) {
    ScaleBySurvival(stats, SurvivalFactor(in.playType, in.survivalLevel));
  } else if (in.playType == PlayType::CAVERN) {
    stats.hp = Times(in.cavernAttackMultiple, hp);
    stats.attack = Times(in.cavernHpMultiple, attack);
    ScaleByEndless(stats, in);
  }
  return stats;
}

ScaledStats ScaleSubElite(int64_t hp, int64_t attack, const ScalingInputs& in) {
  ScaledStats stats{hp, attack, 1.0};
  if (in.playMode == PlayType::DEFENSE) ScaleByGuard(stats, in);
  return stats;
}

ScaledStats ScaleZombie(int64_t hp, int64_t attack, const ScalingInputs& in, bool withMonsterId) {
  ScaledStats stats{hp, attack, 1.0};
  if (IsStagePlay(in.playType)) ScaleByStage(stats, in);
  if (IsSurvival(in.playType)) {
    ScaleBySurvival(stats, SurvivalFactor(in.playType, in.survivalLevel));
  }
  bool guard = in.playMode == PlayType::DEFENSE;
  if (guard && withMonsterId) ScaleByGuard(stats, in);
  bool cavern = in.playType == PlayType::CAVERN;
  if (cavern) {
    // With a monster id a factor of 0 is applied like any other and brings the value to 0.
    if (withMonsterId || in.cavernHpMultiple != 0) stats.hp = Times(in.cavernHpMultiple, stats.hp);
    if (withMonsterId || in.cavernAttackMultiple != 0) {
      stats.attack = Times(in.cavernAttackMultiple, stats.attack);
    }
    ScaleByEndless(stats, in);
  }
  // The counterpart of the guard step above for zombies without an id, so the power is applied at
  // most once. In the cavern such a zombie gets none.
  if (guard && !withMonsterId && !cavern) ScaleByGuard(stats, in);
  return stats;
}

ScalingInputs CurrentScalingInputs() {
  ScalingInputs in;
  // The struct starts at `None`, which no scaling rule matches; without a battle object the stage
  // rules should still apply.
  in.playType = PlayType::NORMAL;
  if (Ref<StageDataManage> battle = StageDataManage::Find()) in.playType = battle->_now_play_type;
  if (Ref<MonsterManage> spawner = MonsterManage::Find()) {
    in.stageId = spawner->_stage_id;
    in.survivalLevel = spawner->_play_level;
  }
  if (Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    in.playMode = profile->_play_mode;
    // Replaces the spawner's stage id whenever a profile exists, so the spawner's counts only
    // without one.
    in.stageId = profile->_play_stage_id;
    in.profileChapterId = profile->now_chapter_ID;
  }
  // The guard mode grows its monsters by the layer being fought.
  if (in.playMode == PlayType::DEFENSE) {
    in.guardRadioLayer = ReadDefenseRelateData::Instance().defenseBaseProp.RadioLayer;
    in.guardLayer = DefenseStaticHelper::Instance().currLayer;
  }
  if (in.playType == PlayType::CAVERN) {
    if (const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find()) {
      const CavernStageStruct& row = cavern->GetNowCavernData();
      in.cavernHpMultiple = row.Hp_Multiple;
      in.cavernAttackMultiple = row.Attack_Multiple;
      in.endlessOpen = cavern->_save_data._is_open_endless;
      in.cavernDifficulty = cavern->_save_data._difficulty;
      in.endlessLevel = cavern->_endless_level;
    }
  }
  // A first run enters its first stage before any menu: no panel, so not chapter 1014.
  in.panelChapterId = LastShownChapter();
  // With no stage chosen, or one that the table lacks, both stage multiples stay at 1.
  if (in.stageId == 0) return in;
  if (const ReadStageStaticData& stages = ReadStageStaticData::Instance();
      stages.IsHaveByID(in.stageId)) {
    const StageStaticStruct& row = stages.GetDataByID(in.stageId);
    in.stageHpMultiple = row.HP_Multiple;
    in.stageAttackMultiple = row.Attack_Multiple;
  }
  return in;
}

}  // namespace muster
