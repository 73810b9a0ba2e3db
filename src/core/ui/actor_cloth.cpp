/*
 * Changes a figure's outfit: the tagged pieces go, then a fresh copy of each non-null template
 * joins the figure and its skinned meshes, inactive ones included, are bound to the given
 * skeleton.
 */
#include "core/ui/actor_cloth.h"

#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {

void ActorCloth::ChangeClothDontCombine(Ref<Object> bonesRoot,
                                        const std::vector<Ref<Object>>& parts,
                                        Object& clothParent) {
  for (const Ref<Object>& worn : clothParent.children()) {
    if (!worn->HasTag(kClothTag)) continue;
    worn->SetActive(false);
    Destroy(worn);
  }
  for (const Ref<Object>& part : parts) {
    if (!part) continue;
    const Ref<Object> piece = Instantiate(part, &clothParent);
    piece->SetLocalPosition({0, 0, 0});
    piece->SetLocalRotation(kNoRotation);
    piece->SetLocalScale({1, 1, 1});
    // The tag lets the next change find and remove this piece.
    piece->SetTag(std::string(kClothTag));
    piece->SetActive(true);
    // Without a skeleton the piece still appears, unbound.
    if (!bonesRoot) continue;
    for (const Ref<SkinnedMeshRenderer>& skin :
         piece->GetComponentsInChildren<SkinnedMeshRenderer>(true))
      skin->BindBones(*bonesRoot);
  }
}

}  // namespace muster
