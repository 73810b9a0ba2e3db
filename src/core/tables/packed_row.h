#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace muster {

/// What becomes of a packed item with the wrong number of fields.
enum class Malformed {
  Skip,
  /// An item of zeros keeps its place.
  Zero,
  /// Too few fields are an error; further ones are ignored.
  NeedEnough,
};

/// Reads the packed strings of one table row: items parted by ";", their fields by "|". A missing
/// key or a field that is no integer throws an Error that names the key.
class PackedRow {
 public:
  explicit PackedRow(const Json& row) : row_(row) {}

  const std::string& Text(std::string_view key) const;
  /// "1|2|3", or with another separator "1;2;3".
  std::vector<int> Ints(std::string_view key, char separator = '|') const;
  /// "1|2;3".
  std::vector<std::vector<int>> Groups(std::string_view key) const;
  /// Groups that all have `fields` numbers.
  std::vector<std::vector<int>> Groups(std::string_view key, size_t fields, Malformed rule) const;

  /// `Item` is a plain record of integers, filled in the order of its fields.
  template <class Item>
  std::vector<Item> Items(std::string_view key, Malformed rule) const {
    constexpr size_t kFields = sizeof(Item) / sizeof(int);
    std::vector<Item> items;
    for (const std::vector<int>& numbers : Groups(key, kFields, rule)) {
      std::array<int, kFields> fields;
      std::copy(numbers.begin(), numbers.end(), fields.begin());
      items.push_back(std::bit_cast<Item>(fields));
    }
    return items;
  }

 private:
  const Json& row_;
};

}  // namespace muster
