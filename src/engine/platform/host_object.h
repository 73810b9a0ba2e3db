#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"

namespace muster {

class HostObject;
using HostRef = std::shared_ptr<HostObject>;

/// What crosses between the game and its host; the first alternative is null.
using HostValue =
    std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>, HostRef>;
using HostArguments = std::vector<HostValue>;

/// Null reads as an empty text or object; any other mismatch throws.
template <class T>
T HostCast(const HostValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  if (value.index() == 0 && !std::is_arithmetic_v<T>) return T{};
  throw Error("a host value has the wrong type");
}

/// An object or class on either side of the host boundary, called by method name.
class HostObject {
 public:
  /// The method of a class that makes an instance.
  static constexpr std::string_view kConstructor = "<init>";

  virtual ~HostObject() = default;

  /// These throw for a missing member or wrong arguments, and pass on what the callee throws.
  virtual HostValue Call(std::string_view method, const HostArguments& arguments = {}) = 0;
  virtual HostValue Field(std::string_view name) = 0;

  template <class T>
  T Ask(std::string_view method, const HostArguments& arguments = {}) {
    return HostCast<T>(Call(method, arguments));
  }
};

/// A host object whose methods are C++ functions. Overloads differ in their number of arguments.
class HostProxy : public HostObject {
 public:
  explicit HostProxy(std::string className) : className_(std::move(className)) {}

  template <class F>
  void Define(std::string_view method, F body) {
    Bind(method, std::function(std::move(body)));
  }
  void SetField(std::string name, HostValue value) { fields_[std::move(name)] = std::move(value); }

  const std::string& class_name() const { return className_; }
  HostValue Call(std::string_view method, const HostArguments& arguments = {}) override;
  HostValue Field(std::string_view name) override;

 private:
  using Signature = std::pair<std::string, size_t>;

  template <class R, class... Args>
  void Bind(std::string_view method, std::function<R(Args...)> body) {
    methods_[{std::string(method), sizeof...(Args)}] = [body](const HostArguments& arguments) {
      return Apply(body, arguments, std::index_sequence_for<Args...>());
    };
  }

  template <class R, class... Args, size_t... I>
  static HostValue Apply(const std::function<R(Args...)>& body,
                         [[maybe_unused]] const HostArguments& arguments,
                         std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      body(HostCast<std::decay_t<Args>>(arguments[I])...);
      return {};
    } else {
      return body(HostCast<std::decay_t<Args>>(arguments[I])...);
    }
  }

  std::string className_;
  std::map<Signature, std::function<HostValue(const HostArguments&)>> methods_;
  std::map<std::string, HostValue, std::less<>> fields_;
};

}  // namespace muster
