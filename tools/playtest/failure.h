#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace muster::playtest {

/// A failed expectation, a stall or an engine error: the run goes on to its next scenario or item,
/// and the verb fails.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace muster::playtest
