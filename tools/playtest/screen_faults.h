#pragma once

#include <string>
#include <vector>

namespace muster::playtest {

/// What a picture of the screen must not show, a line each: a text that overflows its box, lacks
/// a glyph or stands for a missing text, and a control within a finger's reach that is too small
/// to hit without fail.
std::vector<std::string> FindScreenFaults();

}  // namespace muster::playtest
