#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/tables/monster_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Every monster that a survival or cavern row names has a row and a model: a missing one would
// leave its share of the level's monsters out of the fight.
class ModeMonsters : public EngineTest {
 protected:
  static std::string PathOf(const MosterBaseAttribute& row) {
    switch (row.Type) {
      case MonsterType::Boss:
        return fmt::format("Prefab/Monster/Boss/Boss_{}", row.Key);
      case MonsterType::Elite:
        return fmt::format("Prefab/Monster/Elite/Elite_{}", row.Key);
      default:
        return fmt::format("Prefab/Monster/Monster_{}", row.Key);
    }
  }

  void ExpectModels(const std::vector<WeightedMonster>& list, int rowId) {
    const ReadMonsterTable& monsters = ReadMonsterTable::Instance();
    for (const WeightedMonster& entry : list) {
      if (entry._monster_id == 0) continue;
      SCOPED_TRACE(fmt::format("row {} monster {}", rowId, entry._monster_id));
      ASSERT_TRUE(monsters.AllMonsterDataDic.contains(entry._monster_id));
      EXPECT_TRUE(TryLoadTemplate(PathOf(monsters.AllMonsterDataDic.at(entry._monster_id))));
    }
  }
};

TEST_F(ModeMonsters, EverySurvivalAndCavernMonsterHasItsModel) {
  for (const SurviveStageStruct& row : ReadSurviveStageData::Instance().StageDataList) {
    ExpectModels(row._monster_list, row.ID);
    ExpectModels(row._elite_list, row.ID);
    ExpectModels(row._boss_list, row.ID);
  }
  for (const CavernStageStruct& row : ReadCavernStageData::Instance().StageDataList) {
    ExpectModels(row._monster_list, row.ID);
    ExpectModels(row._elite_list, row.ID);
    ExpectModels(row._boss_list, row.ID);
  }
}

}  // namespace
}  // namespace muster
