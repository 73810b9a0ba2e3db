/*
 * Bakes recipes that hold lists of rows into one JSON file per table path. BakeTables first
 * gathers and checks the rows of all recipes, then writes, so a bad row stops it before any table
 * is written. On the way ReadRow flattens list fields into packed texts.
 */
#include "bake/baker.h"
#include "engine/base/text.h"

namespace muster::bake {
namespace {

constexpr char kItemSeparator = ';';
constexpr char kFieldSeparator = '|';

// Keeps packing to two levels: in [[1, [2]]] the inner [2] arrives here and is refused.
std::string Scalar(const Json& value) {
  if (value.is_object() || value.is_array() || value.is_null()) {
    throw Error("a packed list holds only numbers and texts");
  }
  return value.AsText();
}

/// [[1, 100], [2, 50]] gives "1|100;2|50"; [1, 2, 3] gives "1;2;3".
std::string Pack(const Json& list) {
  std::vector<std::string> items;
  for (const Json& item : list.items()) {
    if (!item.is_array()) {
      items.push_back(Scalar(item));
      continue;
    }
    std::vector<std::string> fields;
    for (const Json& field : item.items()) fields.push_back(Scalar(field));
    items.push_back(Join(fields, std::string(1, kFieldSeparator)));
  }
  return Join(items, std::string(1, kItemSeparator));
}

Json ReadRow(const Json& row) {
  if (!row.is_object()) throw Error("a row is a map of fields");
  Json out = Json::MakeObject();
  for (const auto& [field, value] : row.members()) {
    if (value.is_object())
      throw Error("the field {} is a map; a field is a value or a list", field);
    // Single values, null included, keep their JSON type: {id: 3, drop: [[1, 100], [2, 50]]}
    // becomes {id: 3, drop: "1|100;2|50"}.
    out.Set(field, value.is_array() ? Json(Pack(value)) : value);
  }
  return out;
}

/// Each table is one object whose one key, the path's last step, holds the rows. Several files
/// may add rows to one table; they follow in the order of the files.
void BakeTables(const std::vector<const Recipe*>& recipes, Job& job) {
  std::map<std::string, Json::Array> tables;
  std::vector<std::string> order;
  for (const Recipe* recipe : recipes) {
    if (!recipe->data.is_array()) {
      throw Error("{}: the table {} is a list of rows", recipe->source, recipe->path);
    }
    // The map sorts by path, so first appearances are kept apart. This test must precede the
    // lookup below, which creates the entry.
    if (!tables.contains(recipe->path)) order.push_back(recipe->path);
    Json::Array& rows = tables[recipe->path];
    for (size_t i = 0; i < recipe->data.size(); ++i) {
      try {
        rows.push_back(ReadRow(recipe->data.At(i)));
      } catch (const Error& error) {
        throw Error("{}: the table {}, row {}: {}", recipe->SourceOf({std::to_string(i)}),
                    recipe->path, i + 1, error.what());
      }
    }
  }
  for (const std::string& path : order) {
    // The path data/stages writes data/stages.json with its rows under "stages".
    const std::string root = Split(path, '/').back();
    job.Write(path + ".json",
              Json::MakeObject({{root, Json::MakeArray(std::move(tables[path]))}}).Dump());
  }
}

const Kind kTables{"tables", GroupBaker(BakeTables)};

}  // namespace
}  // namespace muster::bake
