/*
 * Deals out random prop indices for each look type so that none repeats until its bag has run out.
 * InitRandomValue must come first, because it records how many props each type can choose from.
 * GetRandomValue then picks one of four bags, upper or lower and shared or own, fills it when it
 * is empty and takes one value out.
 */
#include "menu/map/map_prop_random_rules.h"

#include <algorithm>

#include "engine/math/random.h"
#include "menu/map/map_generation.h"

namespace muster {

REGISTER_COMPONENT(MapPropRandomRules);

// The first look set of a type decides its own counts. Later ones with the same _type are passed
// over, so a repeated call neither changes the counts nor disturbs bags in use.
void MapPropRandomRules::InitRandomValue(const std::vector<MapPreferStruct>& lookSets,
                                         int sharedUpper, int sharedLower) {
  for (const MapPreferStruct& look : lookSets) {
    const bool known =
        std::any_of(_randomdata.begin(), _randomdata.end(),
                    [&](const MapPropRandomData& d) { return d._type == look._type; });
    if (known) continue;
    MapPropRandomData data;
    data._type = look._type;
    data._up_public_num_ = sharedUpper;
    data._up_private_num_ = static_cast<int>(look._up.size());
    data._down_public_num_ = sharedLower;
    data._down_private_num_ = static_cast<int>(look._down.size());
    _randomdata.push_back(std::move(data));
  }
}

// An unknown kind, side or type gives 0, which a caller cannot tell from a drawn 0.
int MapPropRandomRules::GetRandomValue(int _type, int _prop_type, int _public_type) {
  const bool kindKnown = _prop_type == kUpper || _prop_type == kLower;
  const bool sideKnown = _public_type == kShared || _public_type == kOwn;
  if (!kindKnown || !sideKnown) return 0;
  for (MapPropRandomData& data : _randomdata) {
    if (data._type != _type) continue;
    const bool upper = _prop_type == kUpper;
    const bool shared = _public_type == kShared;
    // Held by reference, so that the filling and the removal below change the stored bag and the
    // next call goes on from there.
    std::optional<PropBag>& bag = upper ? (shared ? data._up_public_ : data._up_private_)
                                        : (shared ? data._down_public_ : data._down_private_);
    const int count = upper ? (shared ? data._up_public_num_ : data._up_private_num_)
                            : (shared ? data._down_public_num_ : data._down_private_num_);
    if (!bag || bag->empty()) bag = GetNumberToHashtable(bag, count);
    return GetNumber(*bag);
  }
  return 0;
}

PropBag MapPropRandomRules::GetNumberToHashtable(const std::optional<PropBag>& bag, int count) {
  if (bag && !bag->empty()) return *bag;
  // Asks for one value fewer than there are props: with 4 props a bag holds three different
  // indices out of 0 to 3, and a fresh draw decides which one is left out.
  return GetHashtableRandomNum(count - 1, 0, count);
}

int MapPropRandomRules::GetNumber(PropBag& bag) {
  if (bag.empty()) return 0;
  // The values went in in random order, so the last one in is as good as any.
  const auto last = std::prev(bag.end());
  const int value = last->second;
  bag.erase(last);
  return value;
}

PropBag MapPropRandomRules::GetHashtableRandomNum(int num, int min, int max) {
  // Widens the range when more values are asked for than it holds; with min at 0 there are then
  // always enough different ones for the loop to end.
  const int top = num < max ? max : num + 1;
  // With a count of 1 or 0 nothing can be drawn, so the bag holds the single index 0.
  if (num < 1) return PropBag{{0, 0}};
  PropBag bag;
  while (static_cast<int>(bag.size()) < num) {
    const int value = RandomInt(min, top);
    const bool taken = std::any_of(bag.begin(), bag.end(),
                                   [value](const auto& entry) { return entry.second == value; });
    // A value already in the bag is drawn again. The key is the bag's size at that moment, so keys
    // run 0, 1, 2 in the order of drawing.
    if (!taken) bag.emplace(static_cast<int>(bag.size()), value);
  }
  return bag;
}

}  // namespace muster
