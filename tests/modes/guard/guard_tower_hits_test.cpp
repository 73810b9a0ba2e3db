#include <gtest/gtest.h>

#include <filesystem>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/scenes/scene_names.h"
#include "core/tables/monster_tables.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "menu/guard/guard_mode_control.h"
#include "modes/guard/defense_monster_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr int kPastTheGuide = 1000;

/// A guard battle entered from the menu, its spawner stopped and its monsters gone, so that only
/// what a test puts beside the tower can hurt it.
class GuardTowerHitsTest : public EngineTest {
 protected:
  void EnterQuietGuardBattle() {
    std::filesystem::remove_all(options_.dataFolder);
    Restart();
    InstallDesktopServices();
    scenes::Load("Loding");
    StepFrames();
    // Past the guide, so the start leads to the menu and not into the first battle.
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    ASSERT_TRUE(profile);
    profile->_save_data._guideStep = kPastTheGuide;
    ASSERT_TRUE(StepUntil([] { return scenes::current() == "MainUIScene"; }, 60));
    StepSeconds(2);
    LoadGuardArena();
    ASSERT_TRUE(StepUntil(
        [] {
          const Ref<SoldierMgr> squad = SoldierMgr::Find();
          return DefenseTowerManager::Find() && squad && squad->is_ready();
        },
        60));
    StepSeconds(2);
    const Ref<MonsterManage> spawner = MonsterManage::Find();
    ASSERT_TRUE(spawner);
    spawner->StopAllRoutines();
    if (const Ref<Object> monsters = scenes::FindObject("Monster"))
      for (const Ref<Object>& monster : monsters->children()) Destroy(monster);
    // The squad stands off in a corner, out of every monster's sight.
    if (const Ref<SoldierMgr> squad = SoldierMgr::Find())
      for (const Ref<Soldier>& member : squad->_soldiers)
        if (member) member->object().SetPosition({-35, 0, -35});
    StepFrames();
  }

  /// A monster of the table made as the guard spawner makes it, on the side of the tower away
  /// from the squad, too strong to fall.
  void PutBesideTheTower(int id, MonsterType kind) {
    const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(id);
    const std::string path =
        kind == MonsterType::Boss    ? fmt::format("Prefab/Monster/Boss/Boss_{}", row.Key)
        : kind == MonsterType::Elite ? fmt::format("Prefab/Monster/Elite/Elite_{}", row.Key)
                                     : fmt::format("Prefab/Monster/Monster_{}", row.Key);
    const Ref<Object> original = LoadTemplate(path);
    const Ref<Object> monster = Instantiate(original, Vec3(0, 0, 14));
    if (const Ref<Object> parent = scenes::FindObject("Monster")) monster->SetParent(parent);
    constexpr int64_t kUnbreakable = int64_t{1} << 50;
    if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
      zombie->SetMonsterData(id);
      zombie->_max_hp = zombie->_hp = kUnbreakable;
      zombie->ActivationMonster();
    } else if (const Ref<MonsterBase> base = monster->GetComponent<MonsterBase>()) {
      base->InitAttribute(id);
      base->TotleHp = base->CurrentHp = kUnbreakable;
      base->ActivationMonster();
    }
  }
};

// The tower's reach is its collider's: elites strike round themselves and stop some 6 out, and the
// zombies with a trick of their own measure to the tower as every zombie does there. The spitter
// throws only at a member it sees, so it hurts the tower only beside one (its own tests).
TEST_F(GuardTowerHitsTest, EveryKindOfMonsterHurtsTheTowerItWalksTo) {
  struct Case {
    int id;
    MonsterType kind;
  };
  for (const Case& c : {Case{1001, MonsterType::Normal}, Case{10011, MonsterType::Elite},
                        Case{10021, MonsterType::Elite}, Case{10031, MonsterType::Elite},
                        Case{10041, MonsterType::Elite}, Case{10051, MonsterType::Elite},
                        Case{20101, MonsterType::Boss}, Case{1024, MonsterType::Normal},
                        Case{1028, MonsterType::Normal}, Case{1029, MonsterType::Normal},
                        Case{1030, MonsterType::Normal}, Case{1031, MonsterType::Normal},
                        Case{1032, MonsterType::Normal}}) {
    EnterQuietGuardBattle();
    const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find();
    const double before = tower->currHp;
    // It strikes nothing itself: what comes near stays near.
    tower->currAttackDis = 0;
    PutBesideTheTower(c.id, c.kind);
    StepSeconds(30);
    EXPECT_LT(tower->currHp, before) << "monster " << c.id;
  }
}

// Once the tower has fallen the run is over, though the result screen comes a couple of seconds
// later: a layer cleared meanwhile neither advances the layer nor opens the strength choice.
TEST_F(GuardTowerHitsTest, NoLayerIsWonAfterTheTowerFalls) {
  EnterQuietGuardBattle();
  const Ref<DefenseMonsterManage> spawner =
      scenes::FindObject("MonsterPoint")->GetComponent<DefenseMonsterManage>();
  ASSERT_TRUE(spawner);
  const int layer = DefenseStaticHelper::Instance().currLayer;
  DefenseTowerManager::Find()->currHp = 0;
  StepFrames();
  ASSERT_TRUE(DefenseTowerManager::Find()->isDeath);
  // The layer's last monster dies as the tower falls, and the watch for a cleared layer runs.
  spawner->_monster_life_number = 0;
  spawner->is_create_over = true;
  spawner->Run(&DefenseMonsterManage::NextLevel);
  StepSeconds(1.5f);
  EXPECT_EQ(DefenseStaticHelper::Instance().currLayer, layer);
  EXPECT_EQ(spawner->_play_level, 1);
}

}  // namespace
}  // namespace muster
