#pragma once

#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace muster {

/// Dates in save records: one fixed ASCII pattern ("2026-12-31 23:59:59"), whatever the locale,
/// so that a file moves between devices and a cloud restore reads what another device wrote.
inline std::string SaveTimeText(const DateTime& time) { return time.ToText(); }

/// An unreadable or empty text counts as empty: the earliest time there is.
inline DateTime ReadSaveTime(std::string_view text) {
  return DateTime::Parse(text).value_or(DateTime());
}

}  // namespace muster
