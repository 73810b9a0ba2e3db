#pragma once

#include <cstdint>

#include "core/tables/enums.h"

namespace muster {

/// Pays one entry of a gift pack into the store that owns it, each store saving its change.
/// `id` is the chest or role that a box or a role entry names.
void GrantGift(GiftType type, int64_t amount, int id);

/// Pays every entry of the pack, `times` over; answers whether the pack exists.
bool GrantGiftPackage(int giftId, int times = 1);

}  // namespace muster
