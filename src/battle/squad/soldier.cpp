/*
 * Keeps each follower's path mover aimed at its slot around the captain. `Init` comes first, since
 * it finds the mover and makes its target; a formation change then sets the offset, and each frame
 * turns it with the captain's heading. The captain itself is skipped.
 */
#include "battle/squad/soldier.h"

#include <fmt/format.h>

#include "engine/data/fields.h"
#include "engine/scene/object.h"

namespace muster {

void Soldier::Fields(FieldList& field) {
  Component::Fields(field);
  field("_space", _space);
}

void Soldier::Init(int id) {
  _index = id;
  _move = GetComponent<SoldierMove>();
  const Ref<Object> holder = Object::Create(fmt::format("player{}", id), object().parent());
  object().SetParent(holder);
  if (_move) _move->target = Object::Create(fmt::format("MosterMove_{}", id), holder);
}

void Soldier::HandleOnFormationChange(FormationType formationType) {
  if (_isCaptain) return;
  _formationType = formationType;
  // Without a count callback the squad is taken as one member.
  _offset = Formation::Compute(_index, _getSoldierCount ? _getSoldierCount() : 1, formationType);
  UpdatePosition();
}

void Soldier::UpdatePosition() {
  if (!_move || !_move->target) return;
  _move->target->SetPosition((_getCaptainTarget ? _getCaptainTarget() : Vec3(0)) + _offset);
}

void Soldier::Update() {
  if (_isCaptain || !_getCaptainPosition || !_getCaptainDir) return;
  // The unsigned angle makes headings mirrored across the x axis share one turn, as the squad
  // has always stood.
  const Quat turn = AngleAxis(-Angle(_getCaptainDir(), kRight), kUp);
  // The offset is in slots: 1 slot at a `_space` of 2 is 2 units.
  _targetPosition = _getCaptainPosition() + turn * _offset * _space;
  if (_move && _move->target) _move->target->SetPosition(_targetPosition);
}

REGISTER_COMPONENT(SoldierMove);
REGISTER_COMPONENT(Soldier);

}  // namespace muster
