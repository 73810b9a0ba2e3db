#include "bake/tables/texts.h"

#include "core/text/text_columns.h"
#include "engine/base/text.h"
#include "engine/data/xml.h"

namespace muster::bake {
namespace {

using Translations = std::array<std::string, kTextColumns.size()>;

/// A list gives each language its own text in column order, a map names the columns it gives,
/// and anything else serves them all. A column left out stays empty, for `playtest check` to
/// report, so that a text can be used before it is translated.
Translations ReadTranslations(const Json& value) {
  if (value.is_array() && value.size() != kTextColumns.size()) {
    throw Error("has {} translations instead of {} (quote a text that holds a comma)", value.size(),
                kTextColumns.size());
  }
  Translations texts;
  for (size_t column = 0; column < texts.size(); ++column) {
    const Json& text = value.is_array()    ? value.At(column)
                       : value.is_object() ? value[kTextColumns[column]]
                                           : value;
    if (text.is_object() || text.is_array()) {
      throw Error("has no plain text in column {} (quote it)", kTextColumns[column]);
    }
    if (!text.is_null()) texts[column] = text.AsText();
  }
  for (const auto& [column, text] : value.is_object() ? value.members() : Json::Members{}) {
    if (std::find(kTextColumns.begin(), kTextColumns.end(), column) == kTextColumns.end()) {
      throw Error("names {}, which is no language column", column);
    }
  }
  return texts;
}

/// Translations, or `text` with `{name}` slots and `fill` with what goes into them.
Translations ReadEntry(const Json& entry) {
  if (!entry.is_object() || !entry.Has("text")) return ReadTranslations(entry);
  Translations texts = ReadTranslations(entry["text"]);
  for (const auto& [slot, value] : entry["fill"].members()) {
    const Translations fillings = ReadTranslations(value);
    for (size_t column = 0; column < texts.size(); ++column) {
      texts[column] = ReplaceAll(texts[column], "{" + slot + "}", fillings[column]);
    }
  }
  return texts;
}

XmlElement ToRow(const std::string& sheet, const std::string& key, const Translations& texts) {
  XmlElement row{"row", {{"Type", sheet}, {"KEY", key}}, {}};
  for (size_t column = 0; column < texts.size(); ++column) {
    row.attributes.emplace_back(kTextColumns[column], texts[column]);
  }
  return row;
}

const Kind kTexts{"texts", GroupBaker(BakeTexts)};

}  // namespace

void BakeTexts(const std::vector<const Recipe*>& sheets, Job& job) {
  std::map<std::pair<std::string, std::string>, std::string> defined;  // Where each was first.
  XmlElement root{"root", {}, {}};
  for (const Recipe* sheet : sheets) {
    if (!sheet->data.is_object() && !sheet->data.is_null()) {
      throw Error("{}: the sheet {} maps keys to texts", sheet->source, sheet->path);
    }
    for (const auto& [key, entry] : sheet->data.members()) {
      try {
        const Translations texts = ReadEntry(entry);
        const auto [known, isNew] = defined.try_emplace({sheet->path, key}, sheet->SourceOf({key}));
        if (!isNew) throw Error("is already defined at {}", known->second);
        root.children.push_back(ToRow(sheet->path, key, texts));
      } catch (const Error& error) {
        throw Error("{}: the text {}:{} {}", sheet->SourceOf({key}), sheet->path, key,
                    error.what());
      }
    }
  }
  job.Write(fmt::format("{}.xml", kTextTablePath), root.Dump());
}

}  // namespace muster::bake
