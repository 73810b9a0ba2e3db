#pragma once

#include <cstdint>

#include "core/tables/enums.h"
#include "engine/scene/ref.h"

namespace muster {

class Object;

/// A row of the general reward popup: a reward kind, the id of a chest or a role, an amount, and
/// the object it is shown on.
struct GeneralRewardStruct {
  AllResouresIcon _type = AllResouresIcon::Diamond;
  int32_t ID = 0;
  int64_t numer = 0;
  Ref<Object> _obj;

  bool operator==(const GeneralRewardStruct&) const = default;
};

}  // namespace muster
