#include "devtools/gm.h"

namespace muster {

// Only a development build can hold the developer record in a scene.
#if MUSTER_DEVELOPMENT
REGISTER_COMPONENT(GM);
#endif

void GMSaveData::Fields(FieldList& field) {
  field("_role_invincible", _role_invincible)("_hide_hit_effect", _hide_hit_effect)("_unlock_map",
                                                                                    _unlock_map);
}

GMSaveData GM::Flags() {
  const Ref<GM> gm = Find();
  return gm ? gm->_save_data : GMSaveData{};
}

}  // namespace muster
