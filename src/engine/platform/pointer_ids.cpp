/*
 * Keeps a short list of held pointers, each pairing a desktop source with its game id.
 */
#include "engine/platform/pointer_ids.h"

#include <algorithm>

namespace muster {

std::optional<int> PointerIds::Press(int64_t source) {
  if (Find(source)) return std::nullopt;
  // With 0 and 1 held, releasing 0 makes the next press 2's, as 1 is taken and 0 waits for an
  // empty list.
  int id = held_.empty() ? 0 : 1;
  while (std::ranges::any_of(held_, [id](const Held& held) { return held.id == id; })) ++id;
  held_.push_back({source, id});
  return id;
}

std::optional<int> PointerIds::Find(int64_t source) const {
  const auto held = std::ranges::find(held_, source, &Held::source);
  if (held == held_.end()) return std::nullopt;
  return held->id;
}

std::optional<int> PointerIds::Release(int64_t source) {
  const auto held = std::ranges::find(held_, source, &Held::source);
  if (held == held_.end()) return std::nullopt;
  const int id = held->id;
  held_.erase(held);
  return id;
}

}  // namespace muster
