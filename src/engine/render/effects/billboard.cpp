/*
 * Copies the main camera's rotation in LateUpdate, and leaves the object alone without one.
 */
#include "engine/render/effects/billboard.h"

#include "engine/render/view/camera.h"

namespace muster {

REGISTER_COMPONENT(Billboard);

void Billboard::LateUpdate() {
  if (const Ref<Camera> camera = Camera::Main()) object().SetRotation(camera->object().rotation());
}

}  // namespace muster
