/*
 * Turns the packed strings of one table row into vectors of integers. The readers fetch their
 * string through Text, split it and pass the pieces to ToInts, so a single bad piece throws and
 * the caller gets no partial result.
 */
#include "core/tables/packed_row.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace muster {
namespace {

std::vector<int> ToInts(std::string_view key, const std::vector<std::string>& fields) {
  std::vector<int> numbers;
  numbers.reserve(fields.size());
  for (const std::string& field : fields) {
    const std::optional<int> number = ParseInt(field);
    if (!number) throw Error("{}: \"{}\" is not a whole number", key, field);
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

const std::string& PackedRow::Text(std::string_view key) const {
  const Json& value = row_[key];
  if (!value.is_string()) throw Error("{}: the packed text is missing", key);
  return value.AsString();
}

std::vector<int> PackedRow::Ints(std::string_view key, char separator) const {
  return ToInts(key, Split(Text(key), separator));
}

std::vector<std::vector<int>> PackedRow::Groups(std::string_view key) const {
  std::vector<std::vector<int>> groups;
  for (const std::string& item : Split(Text(key), ';')) {
    groups.push_back(ToInts(key, Split(item, '|')));
  }
  return groups;
}

std::vector<std::vector<int>> PackedRow::Groups(std::string_view key, size_t fields,
                                                Malformed rule) const {
  std::vector<std::vector<int>> groups;
  for (const std::string& item : Split(Text(key), ';')) {
    std::vector<std::string> texts = Split(item, '|');
    if (rule == Malformed::NeedEnough) {
      if (texts.size() < fields) throw Error("{}: \"{}\" needs {} numbers", key, item, fields);
      // The surplus is cut before parsing, so with two fields "1|2|x" gives {1, 2} and the "x"
      // never throws.
      texts.resize(fields);
    }
    // With two fields, "1|2;5;3|4" gives {1,2}, {0,0}, {3,4} under Zero but {1,2}, {3,4} under
    // Skip. Each group kept has exactly `fields` numbers, which Items relies on when it copies
    // them into a fixed array.
    if (texts.size() == fields) {
      groups.push_back(ToInts(key, texts));
    } else if (rule == Malformed::Zero) {
      groups.emplace_back(fields, 0);
    }
  }
  return groups;
}

}  // namespace muster
