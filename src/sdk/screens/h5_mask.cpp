/*
 * Shows and hides one cover object, treats an unbound cover as closed, and keeps the root of its
 * own object alive across scene changes.
 */
#include "sdk/screens/h5_mask.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(H5Mask);

void H5Mask::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("H5MaskPlane", H5MaskPlane);
}

void H5Mask::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("CloseH5Mask", &H5Mask::Close);
}

void H5Mask::Awake() { scenes::KeepAcrossScenes(*object().root()); }

bool H5Mask::is_open() const { return H5MaskPlane && H5MaskPlane->active_self(); }

void H5Mask::Open() {
  if (H5MaskPlane) H5MaskPlane->SetActive(true);
}

void H5Mask::Close() {
  if (H5MaskPlane) H5MaskPlane->SetActive(false);
  // Runs even when no cover is bound, so the page closes either way.
  SdkFuc::CloseLeaderboard();
}

}  // namespace muster
