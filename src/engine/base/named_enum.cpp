/*
 * Reads the text of an enumerator list back into names and values, numbering as the compiler does:
 * "Left = 1, Right" gives 1 and 2.
 */
#include "engine/base/named_enum.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace muster {

std::vector<EnumEntry> ParseEnumerators(std::string_view list) {
  std::vector<EnumEntry> entries;
  int next = 0;
  for (const std::string& item : Split(list, ',')) {
    const std::string_view enumerator = Trim(item);
    if (enumerator.empty()) continue;  // a trailing comma
    const size_t equals = enumerator.find('=');
    // Without an equals sign `equals` is npos, and substr takes the whole item.
    EnumEntry entry{std::string(Trim(enumerator.substr(0, equals))), next};
    if (equals != std::string_view::npos) {
      const auto value = ParseInt(enumerator.substr(equals + 1));
      if (!value) throw Error("enumerator '{}' needs a plain decimal value", enumerator);
      entry.value = *value;
    }
    // An explicit value restarts the count from there.
    next = entry.value + 1;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace muster
