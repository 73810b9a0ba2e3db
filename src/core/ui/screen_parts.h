#pragma once

// Setters for the parts of a screen. A template may leave a part out: a missing one is passed
// over.

#include <string>
#include <string_view>
#include <utility>

#include "core/text/text_table.h"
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

/// Sets a text to the current language's entry for `key`.
inline void SetUiText(const Ref<Text>& text, std::string_view key) {
  if (text) text->SetText(UiText(key));
}

/// The text on the object at `path` below `parent`.
inline Ref<Text> TextAt(const Object& parent, std::string_view path) {
  const Ref<Object> found = parent.Find(path);
  return found ? found->GetComponent<Text>() : Ref<Text>{};
}

}  // namespace muster
