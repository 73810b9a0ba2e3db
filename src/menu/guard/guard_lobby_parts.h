#pragma once

// What the guard lobby's files share among themselves.

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"

namespace muster::guard_lobby {

/// The trusted-time gate's answer that lets a claim or a fight go on.
constexpr int kTrusted = 1;
/// The message popup's kind for a refused time check.
constexpr int kNoNetworkMessage = 1;

inline void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace muster::guard_lobby
