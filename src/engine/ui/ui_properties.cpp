// The values of the UI that clips and tweens drive. They are registered here, apart from the
// classes, because this file needs none of the renderer's headers.
#include "engine/animation/property.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace muster {

REGISTER_PROPERTY(RectTransform, "size", &RectTransform::size, &RectTransform::SetSize);
REGISTER_PROPERTY(RectTransform, "anchoredPosition", &RectTransform::anchored_position,
                  &RectTransform::SetAnchoredPosition);
REGISTER_PROPERTY(Graphic, "color", &Graphic::color, &Graphic::SetColor);
REGISTER_PROPERTY(Image, "fill", &Image::fill, &Image::SetFill);
REGISTER_PROPERTY(Text, "fontSize", &Text::font_size, &Text::SetFontSize);
REGISTER_PROPERTY(CanvasGroup, "alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);

}  // namespace muster
