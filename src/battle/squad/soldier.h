#pragma once

#include <functional>

#include "battle/squad/formation.h"
#include "engine/navigation/path_mover.h"
#include "engine/scene/component.h"

namespace muster {

/// The path mover of a squad member: walks to its formation slot along the nav mesh.
class SoldierMove : public PathMover {};

/// A squad member's place in the squad: its index, its formation offset and, every frame, the
/// slot around the captain that its mover walks to.
class Soldier : public Component {
 public:
  void Fields(FieldList& field) override;

  /// Wraps the member in its holder "player<id>" under its present parent, with the mover's
  /// target beside it.
  void Init(int id);
  void HandleOnFormationChange(FormationType formationType);
  /// Puts the mover's target on the slot at once, from the captain's last slot point.
  void UpdatePosition();
  void HandleOnTargetPositionChange() { UpdatePosition(); }
  /// The holder object that the squad manager removes when the member leaves.
  Ref<Object> holder() const { return object().parent(); }

  std::function<int()> _getSoldierCount;
  std::function<Vec3()> _getCaptainTarget;
  std::function<Vec3()> _getCaptainPosition;
  std::function<Vec3()> _getCaptainDir;
  FormationType _formationType = FormationType::Will;
  int _index = 0;
  bool _isCaptain = false;
  Ref<SoldierMove> _move;
  Vec3 _targetPosition{0};
  Vec3 _offset{0};
  float _space = 2;

 private:
  void Update() override;
};

}  // namespace muster
