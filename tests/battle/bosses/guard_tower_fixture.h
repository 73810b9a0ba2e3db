#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/data/files.h"
#include "engine/scene/object.h"
#include "modes/guard/defense_tower_manager.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"

namespace muster {

/// A boss test that can turn its battle into a guard battle, with the tower standing somewhere.
template <class Base>
class GuardTowerTest : public Base {
 protected:
  using Base::Base;

  /// Switches the profile to the guard mode and sets up a tower with plenty of HP at the point.
  /// The tower and the profile read the game's tables; the monsters stay those of the test.
  DefenseTowerManager& GuardTowerAt(Vec3 at) {
    std::error_code error;
    const std::filesystem::path baked =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
        "resources" / "Json";
    for (const auto& table : std::filesystem::directory_iterator(baked)) {
      const std::string name = table.path().filename().string();
      if (name != "monster.json" && name != "monster_skill.json")
        this->AddResource("Json/" + name, ReadFile(table.path()).value_or(""));
    }
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    const Ref<PlayerDataManage> profile = holder->AddComponent<PlayerDataManage>();
    this->StepFrames(1);
    profile->_play_mode = PlayType::DEFENSE;
    Ref<Object> tower = this->Build(R"({"name": "Tower", "tag": "DefenseTower", "layer": "Player",
        "CapsuleCollider": {"radius": 1, "height": 4, "center": [0, 2, 0]},
        "DefenseTowerManager": {}})");
    tower->SetPosition(at);
    DefenseTowerManager& guard = tower->template Require<DefenseTowerManager>();
    guard.currHp = guard.currHpMax = kTowerHp;
    return guard;
  }

  static constexpr double kTowerHp = 100000;
};

}  // namespace muster
