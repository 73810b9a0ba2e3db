/*
 * Names the data fields of CanvasGroup and makes RectMask require the RectTransform whose
 * rectangle bounds its subtree.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/rect_transform.h"

namespace muster {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

void CanvasGroup::Fields(FieldList& field) {
  field("alpha", alpha_)("interactable", interactable_)("catchTouches", catchesTouches_);
}

void RectMask::Validate() { Require<RectTransform>(); }

}  // namespace muster
