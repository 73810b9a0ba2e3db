#pragma once

// Setters for the parts of a screen. A template may leave a part out: a missing one is passed
// over.

#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"

namespace muster {

inline void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Shows or hides the object that carries the component.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

inline void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace muster
