/*
 * At the start of the scene one texture, with its tiling and offset, is written into each listed
 * material.
 */
#include "core/scene_look/scene_mask.h"

#include "engine/data/fields.h"

namespace muster {

REGISTER_COMPONENT(ScenesMaskControl);

void ISceneMask::Fields(FieldList& field) {
  field("mats", mats)("title", title)("offset", offset)("maskTexture", maskTexture);
}

// Empty entries are skipped. The listed materials themselves are changed, not copies of them.
void ISceneMask::StartMask() const {
  for (const Asset<Material>& mat : mats) {
    if (!mat) continue;
    mat->SetTexture(kMaskTexture, maskTexture);
    mat->SetTextureScale(kMaskTexture, title);
    mat->SetTextureOffset(kMaskTexture, offset);
  }
}

void ScenesMaskControl::Fields(FieldList& field) { field("sceneMask", sceneMask); }

void ScenesMaskControl::Start() { sceneMask.StartMask(); }

}  // namespace muster
