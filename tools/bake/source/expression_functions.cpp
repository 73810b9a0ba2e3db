/*
 * Holds the functions an expression can call, in one table from name to implementation and allowed
 * argument count. The evaluator finds the entry, checks the count with ExpectCount and then calls
 * it; the implementations index their arguments on the strength of that check. Wrong values are
 * reported by throwing, without a place, which the evaluator adds. The table is built on the first
 * call and constant afterwards, so threads can share it.
 */
#include "bake/source/expression_functions.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/base/text.h"

namespace muster::bake {

void ExpectCount(const Args& args, size_t least, size_t most, std::string_view name) {
  if (args.size() < least || args.size() > most) {
    if (least == most) throw std::runtime_error(fmt::format("{} takes {} values", name, least));
    throw std::runtime_error(fmt::format("{} takes {} to {} values", name, least, most));
  }
}

namespace {

double Degrees(double degrees) { return degrees * std::numbers::pi / 180; }

// The range is checked before the cast because converting a double that does not fit an int64_t is
// undefined. NaN and infinity are rejected too. The cast itself drops any fraction, so callers
// round first in the way they want.
Node Whole(double value) {
  constexpr double kLargestWhole = 9.2e18;  // Just inside a 64-bit integer.
  if (!std::isfinite(value) || std::abs(value) > kLargestWhole) {
    throw std::runtime_error("the result is no whole number that fits");
  }
  return static_cast<int64_t>(value);
}

// Scatters the bits so that hashes close to each other give unlike numbers. The arithmetic is
// unsigned and wraps by definition.
uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ull;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
  return value ^ (value >> 31);
}

/// The same arguments give the same number on every machine.
Node Random(const Args& args) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const Node& arg : args) {
    // The separator keeps the bounds between arguments: without it rand(1, 23) and rand(12, 3)
    // would hash the same characters.
    for (char c : arg.ToJson().Dump() + '\x1f') {
      // The cast gives bytes above 127 the same value whether char is signed or not.
      hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
  }
  // The shift leaves 53 bits, as many as a double holds exactly, so the result is at least 0 and
  // below 1.
  return static_cast<double>(Mix(hash) >> 11) / static_cast<double>(1ull << 53);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error("a colour is \"#rrggbb\" or \"#rrggbbaa\"");
}

/// Below 1 darkens towards black, above 1 lightens towards white (2 is white); alpha stays.
Node Shade(const std::string& colour, double factor) {
  if (!colour.starts_with('#') || (colour.size() != 7 && colour.size() != 9)) {
    throw std::runtime_error("a colour is \"#rrggbb\" or \"#rrggbbaa\"");
  }
  std::string shaded = "#";
  for (size_t i = 1; i < colour.size(); i += 2) {
    double channel = HexDigit(colour[i]) * 16 + HexDigit(colour[i + 1]);
    // Positions 1, 3 and 5 are the colour and 7 is alpha. With factor 0.5, "#804020" becomes
    // "#402010"; with 1.5 the channel 128 becomes 128 + 127 * 0.5 = 191.5, rounded to 192 or "c0".
    // Factors below 0 count as 0 and those above 2 as 2.
    if (i < 7) {
      channel = factor <= 1 ? channel * std::max(factor, 0.0)
                            : channel + (255 - channel) * std::min(factor - 1, 1.0);
    }
    shaded += fmt::format("{:02x}", static_cast<int>(std::lround(channel)));
  }
  return shaded;
}

/// Straight lines between the points [x, y], level beyond the first and the last.
Node Curve(double x, const Node& points) {
  const Node::List& list = points.AsList();
  if (list.empty()) throw std::runtime_error("curve needs points");
  const auto point = [&](size_t i) {
    const Node::List& pair = list[i].AsList();
    if (pair.size() != 2) throw std::runtime_error("a point of a curve is [x, y]");
    return std::pair{pair[0].AsNumber(), pair[1].AsNumber()};
  };
  if (x <= point(0).first) return point(0).second;
  // Finds the first point at or beyond x and interpolates from the one before: for [0, 0] and [10,
  // 5], x = 4 gives 5 * 4 / 10 = 2. Two points with the same x make a step, and x itself takes the
  // y of the first. Points are read and checked just as far as the search goes.
  for (size_t i = 1; i < list.size(); ++i) {
    const auto [x0, y0] = point(i - 1);
    const auto [x1, y1] = point(i);
    if (x1 < x0) throw std::runtime_error("the points of a curve must rise in x");
    if (x <= x1) return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  }
  return point(list.size() - 1).second;
}

Node Extreme(const Args& args, bool highest, std::string_view name) {
  // A single list stands for its items, so min([3, 1]) equals min(3, 1).
  const Args& values = args.size() == 1 && args[0].is_list() ? args[0].AsList() : args;
  if (values.empty()) throw std::runtime_error(fmt::format("{} needs values", name));
  Node best = values[0];
  for (const Node& value : values) {
    // The comparison is strict, so the first of equal values wins. The value itself is returned,
    // and an integer stays an integer.
    if (highest ? value.AsNumber() > best.AsNumber() : value.AsNumber() < best.AsNumber()) {
      best = value;
    }
  }
  return best;
}

size_t Length(const Node& value) {
  if (value.is_list()) return value.AsList().size();
  if (value.is_map()) return value.AsMap().size();
  size_t count = 0;
  // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "é" is two
  // bytes and counts as 1.
  for (char c : value.AsString()) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return count;
}

}  // namespace

const std::map<std::string, std::pair<Function, std::pair<size_t, size_t>>, std::less<>>&
Functions() {
  // The upper limit for separate arguments. For min and max a longer series can be passed as one
  // list.
  constexpr size_t kAny = 64;
  // The parameter type picks the double version of an overloaded function such as std::sqrt.
  const auto math = [](double (*f)(double)) {
    return [f](const Args& args) { return Node(f(args[0].AsNumber())); };
  };
  static const std::map<std::string, std::pair<Function, std::pair<size_t, size_t>>, std::less<>>
      functions = {
          {"min", {[](const Args& a) { return Extreme(a, false, "min"); }, {1, kAny}}},
          {"max", {[](const Args& a) { return Extreme(a, true, "max"); }, {1, kAny}}},
          {"abs",
           {[](const Args& a) {
              return a[0].is_integer() ? Node(std::abs(a[0].AsInteger()))
                                       : Node(std::abs(a[0].AsNumber()));
            },
            {1, 1}}},
          {"floor", {[](const Args& a) { return Whole(std::floor(a[0].AsNumber())); }, {1, 1}}},
          {"ceil", {[](const Args& a) { return Whole(std::ceil(a[0].AsNumber())); }, {1, 1}}},
          {"round", {[](const Args& a) { return Whole(std::round(a[0].AsNumber())); }, {1, 1}}},
          {"int",
           {[](const Args& a) {
              if (a[0].is_string()) {
                const std::optional<int64_t> number = ParseInt64(a[0].AsString());
                if (!number) {
                  throw std::runtime_error(
                      fmt::format("int needs a whole number, not \"{}\"", a[0].AsString()));
                }
                return Node(*number);
              }
              // Cuts towards zero: int(-2.7) is -2, where floor gives -3.
              return Whole(std::trunc(a[0].AsNumber()));
            },
            {1, 1}}},
          {"sqrt", {math(std::sqrt), {1, 1}}},
          {"pow",
           {[](const Args& a) { return Node(std::pow(a[0].AsNumber(), a[1].AsNumber())); },
            {2, 2}}},
          {"sin", {[](const Args& a) { return Node(std::sin(Degrees(a[0].AsNumber()))); }, {1, 1}}},
          {"cos", {[](const Args& a) { return Node(std::cos(Degrees(a[0].AsNumber()))); }, {1, 1}}},
          {"clamp",
           {[](const Args& a) {
              // std::clamp is undefined when the upper bound is below the lower, so the upper is
              // raised first: clamp(5, 10, 0) gives 10.
              return Node(std::clamp(a[0].AsNumber(), a[1].AsNumber(),
                                     std::max(a[1].AsNumber(), a[2].AsNumber())));
            },
            {3, 3}}},
          {"lerp",
           {[](const Args& a) {
              return Node(std::lerp(a[0].AsNumber(), a[1].AsNumber(), a[2].AsNumber()));
            },
            {3, 3}}},
          {"len", {[](const Args& a) { return Node(static_cast<int64_t>(Length(a[0]))); }, {1, 1}}},
          {"pad",
           {[](const Args& a) {
              // The second value is the least width, sign included: pad(7, 3) is "007" and pad(-7,
              // 3) is "-07". Longer numbers are not cut.
              return Node(fmt::format("{:0{}}", a[0].AsInteger(), a[1].AsInteger()));
            },
            {2, 2}}},
          {"join",
           {[](const Args& a) {
              std::string joined;
              const std::string separator = a.size() > 1 ? a[1].ToText() : "";
              const Node::List& items = a[0].AsList();
              for (size_t i = 0; i < items.size(); ++i) {
                // The separator goes before each item but the first, so an empty list gives an
                // empty text.
                joined += (i == 0 ? "" : separator) + items[i].ToText();
              }
              return Node(joined);
            },
            {1, 2}}},
          {"rand", {Random, {1, kAny}}},
          {"shade",
           {[](const Args& a) { return Shade(a[0].AsString(), a[1].AsNumber()); }, {2, 2}}},
          {"curve", {[](const Args& a) { return Curve(a[0].AsNumber(), a[1]); }, {2, 2}}},
      };
  return functions;
}

}  // namespace muster::bake
