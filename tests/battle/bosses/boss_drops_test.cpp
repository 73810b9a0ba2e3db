#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/monster_base.h"
#include "core/tables/monster_tables.h"
#include "engine/scene/templates.h"
#include "menu/map/item_library_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Every boss of the shipped tables, built from its own template as the spawner builds it,
// falls with its loot on the ground and its kill counted.
class BossDrops : public EngineTest {
 protected:
  BossDrops() {
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    drops_ = Instantiate("Prefab/Battle/DropItemManage")->GetComponent<DropItemManage>();
    Build(R"({"name": "Library", "ItemLibraryManage": {}})");
    Build(R"({"name": "Monster"})");
    Build(R"({"name": "AllBullet"})");
    StepFrames();
  }

  Ref<StageDataManage> stage_;
  Ref<DropItemManage> drops_;
};

TEST_F(BossDrops, EveryBossFallsWithItsGoldAndDiamondsAndItsKill) {
  std::set<int> keys;
  int bosses = 0;
  for (const MosterBaseAttribute& row : ReadMonsterTable::Instance().AllMonsterDataDic) {
    const int id = row.ID;
    if (row.Type != MonsterType::Boss) continue;
    SCOPED_TRACE(fmt::format("boss {}", id));
    ++bosses;
    keys.insert(row.Key);
    const Ref<Object> original =
        TryLoadTemplate(fmt::format("Prefab/Monster/Boss/Boss_{}", row.Key));
    ASSERT_TRUE(original);
    const Ref<Object> boss = Instantiate(original, Vec3(0));
    const Ref<MonsterBase> base = boss->GetComponent<MonsterBase>();
    ASSERT_TRUE(base);
    base->InitAttribute(id);
    base->ActivationMonster();
    StepFrames();

    const size_t before = drops_->_drop_list.size();
    const int killsBefore = stage_->_kill_Boss;
    base->UpdateHp(-(base->TotleHp + 1));
    StepFrames();

    EXPECT_TRUE(base->_is_death);
    EXPECT_EQ(stage_->_kill_Boss, killsBefore + 1);
    std::set<DropType> kinds;
    for (size_t i = before; i < drops_->_drop_list.size(); ++i) {
      if (const Ref<Object>& drop = drops_->_drop_list[i])
        kinds.insert(drop->GetComponent<DropItemData>()->_drop_type);
    }
    EXPECT_TRUE(kinds.contains(DropType::GOLD));
    EXPECT_TRUE(kinds.contains(DropType::DIAMOND));
    Destroy(boss);
    StepFrames();
  }
  // Eight numbered and nine newer bosses, three tiers each, and a row at a share for each place.
  EXPECT_EQ(keys.size(), 17u);
  EXPECT_EQ(bosses, 102);
}

}  // namespace
}  // namespace muster
