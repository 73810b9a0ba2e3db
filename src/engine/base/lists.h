#pragma once

#include <algorithm>

namespace muster {

/// Whether `item` is in `list`: a vector, an array or anything else with begin and end.
template <class List, class Item>
bool ListHas(const List& list, const Item& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

}  // namespace muster
