#pragma once

// Setters for the parts of a screen. A template may leave a part out: a missing one is passed
// over.

#include <string>
#include <string_view>
#include <utility>

#include "core/text/text_table.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace muster {

inline void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Shows or hides the object that carries the component.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

/// Sets the size of the object's rectangle.
inline void SetSize(const Ref<Object>& object, Vec2 size) {
  if (!object) return;
  if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>()) rect->SetSize(size);
}

/// Sets the size of the rectangle of the object that carries the component.
template <class T>
void SetSize(const Ref<T>& part, Vec2 size) {
  if (part) SetSize(Ref<Object>(part->object()), size);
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
