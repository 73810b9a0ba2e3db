/*
 * Hands a character's moves to Physics, which does the sliding and reports any block.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics.h"

namespace muster {

REGISTER_COMPONENT(CharacterController);

bool CharacterController::Move(Vec3 motion) {
  return Physics::Instance().MoveCharacter(*this, motion);
}

}  // namespace muster
