/*
 * Finds a proxy's methods and fields by name and throws for one that was not defined.
 */
#include "engine/platform/host_object.h"

namespace muster {

HostValue HostProxy::Call(std::string_view method, const HostArguments& arguments) {
  // The argument count is part of the key, so a two-argument method is not found with one.
  const auto found = methods_.find({std::string(method), arguments.size()});
  if (found == methods_.end()) {
    throw Error("{} has no method {} with {} arguments", className_, method, arguments.size());
  }
  return found->second(arguments);
}

HostValue HostProxy::Field(std::string_view name) {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw Error("{} has no field {}", className_, name);
  return found->second;
}

}  // namespace muster
