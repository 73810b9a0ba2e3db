#pragma once

#include "battle/monsters/common_monster_base.h"

namespace muster {

/// A zombie carrying a chest of loot: it makes an extra drop roll per coin when it dies, and
/// grows its chest by eating the mines and traps it finds, in any direction.
class TreasureChestMonster : public CommonMonsterBase {
 public:
  static constexpr int kFirstCoins = 10;
  static constexpr float kBiteDelay = 0.5f;
  static constexpr float kBiteRecovery = 1;

  void Fields(FieldList& field) override;
  Routine DetectionPlayer() override;
  bool MonsterDie(RoleType killer, bool noBurst) override;

  int _chest_number = kFirstCoins;

 private:
  Ref<Object> ChooseAnyTarget(float& best);
  Routine Bite(Ref<Object> target, float best);
  bool OnSquadLayer(const Object& target) const;
};

}  // namespace muster
