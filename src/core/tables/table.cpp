/*
 * Reads a table's JSON file and passes its rows one by one to a callback, turning an Error from
 * the file, a row or the callback into one log line.
 */
#include "core/tables/table.h"

#include "engine/data/resources.h"

namespace muster {
namespace {

Json WithoutNulls(Json row) {
  std::erase_if(row.EditMembers(), [](const auto& member) { return member.second.is_null(); });
  return row;
}

// The index counts from 0 and the text from 1: index 2 with ID 1003 gives ", row 3 (ID 1003)".
std::string PlaceOf(const Json& row, size_t index) {
  const Json* id = row.Find("ID");
  return fmt::format(", row {}", index + 1) + (id ? fmt::format(" (ID {})", id->AsText()) : "");
}

}  // namespace

bool ForEachTableRow(std::string_view table, Nulls nulls,
                     const std::function<void(const Json&)>& take) {
  const std::string path = fmt::format("Json/{}", table);
  std::optional<Json> file;
  // Declared outside the try so that the handler can still name the row; null means the error came
  // before the first one.
  const Json* current = nullptr;
  size_t index = 0;
  try {
    file = resources::ReadJson(path);
    if (!file) throw Error("there is no such table");
    for (const Json& row : file->At(table).items()) {
      current = &row;
      if (nulls == Nulls::Skip) {
        take(WithoutNulls(row));
      } else {
        take(row);
      }
      ++index;
    }
    return true;
  } catch (const Error& error) {
    LogEngineError("{}{}: {}", path, current ? PlaceOf(*current, index) : "", error.what());
    return false;
  }
}

}  // namespace muster
