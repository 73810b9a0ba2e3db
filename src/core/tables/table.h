#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/tables/packed_row.h"
#include "engine/data/fields.h"

// The pattern of every table reader. A row record has `kTable`, the name of its resource under
// "Json/" and of that file's one key; `Fields`; and `Unpack` if it holds packed strings.
namespace muster {

/// The rows of a table in their order, found by `ID`.
template <class Row>
class RowsById {
 public:
  using value_type = Row;

  /// Throws when the id is taken.
  void push_back(Row row) {
    if (!places_.emplace(row.ID, rows_.size()).second) throw Error("the id is used twice");
    rows_.push_back(std::move(row));
  }

  /// Null when there is no such row.
  const Row* Find(int id) const {
    const auto place = places_.find(id);
    return place == places_.end() ? nullptr : &rows_[place->second];
  }
  bool contains(int id) const { return places_.contains(id); }
  /// Throws when there is no such row.
  const Row& at(int id) const {
    const Row* row = Find(id);
    if (!row) throw Error("Json/{} has no row {}", Row::kTable, id);
    return *row;
  }

  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }

 private:
  std::vector<Row> rows_;
  std::unordered_map<int, size_t> places_;
};

/// Whether a null leaves its field at the default, or must suit the field's type.
enum class Nulls { Read, Skip };

/// Hands each row of a table to `take`. The first error is logged with its row, ends the reading
/// and makes the answer false.
bool ForEachTableRow(std::string_view table, Nulls nulls,
                     const std::function<void(const Json&)>& take);

/// Appends a table's rows to a vector or a RowsById. Those before a broken row stay.
template <class Rows>
bool LoadTable(Rows& rows, Nulls nulls = Nulls::Read) {
  using Row = typename Rows::value_type;
  return ForEachTableRow(Row::kTable, nulls, [&](const Json& data) {
    Row row = FromJson<Row>(data);
    if constexpr (requires { &Row::Unpack; }) row.Unpack(PackedRow(data));
    rows.push_back(std::move(row));
  });
}

/// What a search answers when nothing matches: a row of zeros, but for its id.
template <class Row, int kId = 0>
const Row& EmptyRow() {
  static const Row kEmpty = [] {
    Row row;
    row.ID = kId;
    return row;
  }();
  return kEmpty;
}

/// The first row that `matches`, or else the empty row with the id `kMissingId`.
template <int kMissingId = 0, class Rows>
const auto& FirstRow(const Rows& rows, const auto& matches) {
  const auto found = std::find_if(rows.begin(), rows.end(), matches);
  return found != rows.end() ? *found
                             : EmptyRow<std::remove_cvref_t<decltype(*found)>, kMissingId>();
}

}  // namespace muster
