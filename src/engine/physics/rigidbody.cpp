/*
 * Keeps the body in the physics world from enabling until disabling or destruction.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace muster {

REGISTER_COMPONENT(Rigidbody);

Rigidbody::~Rigidbody() {
  // Find may yield no physics; there is then nothing to leave.
  if (Physics* physics = Physics::Find()) physics->RemoveBody(*this);
}

void Rigidbody::Fields(FieldList& field) {
  Component::Fields(field);
  field("velocity", velocity_);
}

void Rigidbody::OnEnable() { Physics::Instance().AddBody(*this); }

void Rigidbody::OnDisable() {
  touching_.clear();
  if (Physics* physics = Physics::Find()) physics->RemoveBody(*this);
}

}  // namespace muster
