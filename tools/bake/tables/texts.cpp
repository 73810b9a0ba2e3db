#include "bake/tables/texts.h"

#include "core/text/text_columns.h"
#include "engine/base/text.h"
#include "engine/data/xml.h"

namespace muster::bake {
namespace {

using Translations = std::array<std::string, kTextColumns.size()>;

/// A list gives each language its own text; anything else serves them all.
Translations ReadTranslations(const Json& value) {
  if (value.is_array() && value.size() != kTextColumns.size()) {
    throw Error("has {} translations instead of {} (quote a text that holds a comma)", value.size(),
                kTextColumns.size());
  }
  Translations texts;
  for (size_t column = 0; column < texts.size(); ++column) {
    const Json& text = value.is_array() ? value.At(column) : value;
    if (text.is_object() || text.is_array()) {
      throw Error("has no plain text in column {} (quote it)", kTextColumns[column]);
    }
    if (!text.is_null()) texts[column] = text.AsText();
    if (texts[column].empty()) throw Error("has no translation in column {}", kTextColumns[column]);
  }
  return texts;
}

/// Either ten texts, or `text` with `{name}` slots and `fill` with what goes into them.
Translations ReadEntry(const Json& entry) {
  if (entry.is_array()) return ReadTranslations(entry);
  if (!entry.Has("text")) throw Error("is not a list of {} translations", kTextColumns.size());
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
  struct Definition {
    Translations texts;
    const Recipe* origin;
  };
  std::map<std::pair<std::string, std::string>, Definition> defined;
  XmlElement root{"root", {}, {}};
  for (const Recipe* sheet : sheets) {
    for (const auto& [key, entry] : sheet->data.members()) {
      try {
        const Translations texts = ReadEntry(entry);
        const auto [known, isNew] =
            defined.try_emplace({sheet->path, key}, Definition{texts, sheet});
        if (isNew) root.children.push_back(ToRow(sheet->path, key, texts));
        if (known->second.texts != texts) {
          throw Error("is already defined with other texts in {}", known->second.origin->source);
        }
      } catch (const Error& error) {
        throw Error("{}: the text {}:{} {}", sheet->source, sheet->path, key, error.what());
      }
    }
  }
  job.Write(fmt::format("{}.xml", kTextTablePath), root.Dump());
}

}  // namespace muster::bake
