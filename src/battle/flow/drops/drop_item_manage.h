#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"

namespace muster {

/// Makes everything a battle leaves on the ground, and keeps the list of what still lies there.
class DropItemManage : public Singleton<DropItemManage> {
 public:
  void Fields(FieldList& field) override;

  /// One drop at the point. Guard and cavern battles drop less; a chest's number is its id.
  Ref<Object> DropItemByType(DropType _type, int _number, Vec3 _star_point);
  void RemoveDrop(Ref<Object> _obj);
  /// Pays everything still lying, before the battle works out its rewards.
  void GameOverDrop();

  Ref<Object> _drop_obj_gold;
  Ref<Object> _drop_obj_diamond;
  Ref<Object> _drop_obj_chest_1;
  Ref<Object> _drop_obj_chest_2;
  Ref<Object> _drop_obj_chest_3;
  Ref<Object> _drop_obj_chest_4;
  Ref<Object> _drop_obj_eq;
  Ref<Object> _drop_obj_military_exploits;
  Ref<Object> _drop_shovel;
  Ref<Object> _drop_tacticalGuide;
  Ref<Object> _drop_meat;
  std::vector<Ref<Object>> _drop_list;

 private:
  Ref<Object> TemplateOf(DropType type, int number) const;
};

/// The amount a drop carries in a battle of that play mode.
int DropAmountInMode(DropType type, int number, PlayType playMode);

}  // namespace muster
