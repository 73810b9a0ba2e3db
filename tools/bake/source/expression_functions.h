#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/source/node.h"

// The functions that expressions may call, by name.
namespace muster::bake {

using Args = std::vector<Node>;
using Function = std::function<Node(const Args&)>;

/// Each function with the least and most values it takes.
const std::map<std::string, std::pair<Function, std::pair<size_t, size_t>>, std::less<>>&
Functions();

/// Throws when a call gives a function too few or too many values.
void ExpectCount(const Args& args, size_t least, size_t most, std::string_view name);

}  // namespace muster::bake
