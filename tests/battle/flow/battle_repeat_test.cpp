#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "menu/guide/type_controler.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// What a battle has come to: who stands where with how much HP, and how many zombies live.
std::string BattleState() {
  std::string state = fmt::format("scene {} ", scenes::current());
  if (const Ref<MonsterManage> spawner = MonsterManage::Find())
    state += fmt::format("alive {} ", spawner->monster_life_number());
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) {
    for (const Ref<Soldier>& member : squad->_soldiers) {
      if (!member) continue;
      const Vec3 at = member->position();
      state += fmt::format("member {:.4f} {:.4f} hp {} ", at.x, at.z,
                           member->Require<RoleController>().GetHP());
    }
  }
  if (const Ref<Object> monsters = scenes::FindObject("Monster")) {
    for (const Ref<Object>& zombie : monsters->children()) {
      const Vec3 at = zombie->position();
      state += fmt::format("z {:.4f} {:.4f} ", at.x, at.z);
    }
  }
  return state;
}

class BattleRepeatTest : public EngineTest {
 protected:
  /// A new player's way into the first battle, and half a minute of it.
  std::string PlayFirstBattle() {
    std::filesystem::remove_all(options_.dataFolder);
    Restart();
    InstallDesktopServices();
    scenes::Load("Loding");
    EXPECT_TRUE(StepUntil(
        [] {
          const Ref<SoldierMgr> squad = SoldierMgr::Find();
          return squad && squad->is_ready();
        },
        60));
    // The commander's three lines, a tap for each once it is whole, then a push of the stick
    // sends the waves.
    for (int line = 0; line < 3; ++line) {
      StepSeconds(5);
      SendAction(TypeControler::Instance(), "OnMaskTap");
    }
    Input::Instance().QueueKey(Key::W, true);
    StepSeconds(0.3f);
    Input::Instance().QueueKey(Key::W, false);
    StepSeconds(30);
    return BattleState();
  }
};

TEST_F(BattleRepeatTest, TwoRunsWithOneSeedEndInTheSameState) {
  const std::string first = PlayFirstBattle();
  EXPECT_NE(first.find("z "), std::string::npos) << "the zombies came: " << first;
  EXPECT_EQ(PlayFirstBattle(), first);
}

}  // namespace
}  // namespace muster
