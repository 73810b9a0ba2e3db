#pragma once

#include "battle/monsters/monster_manage.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

namespace muster {

NAMED_ENUM(TriggerCheckType, Spawn = 0, Attack);

/// One group of zombies waiting along an escape road, and what its spawn zone made of it.
class EscapeMonstersGroup : public Component {
 public:
  MonsterGroup m_Monsters;
};

/// A zone of an escape group that fires once, for the first hero of the squad to enter it: a
/// spawn zone fills its group, by the kind of group it stands in, and an attack zone wakes it.
class TriggerCheck : public Component {
 public:
  void Fields(FieldList& field) override;
  void OnTriggerEnter(Collider& other) override;

  TriggerCheckType m_CheckType = TriggerCheckType::Spawn;

 private:
  void Spawn(Ref<Object> member);
  void Attack(Ref<Object> member);
};

/// The exit of an escape stage: once it is armed, the captain entering it wins the battle, and its
/// children are the points the squad walks through on its way out.
class EndCheck : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Whether the collider is a hero of the squad, not one still waiting to join.
bool IsJoinedMember(const Object& other);

}  // namespace muster
