/*
 * Turns marked-up UTF-8 into parallel arrays, with one entry of `characters`, `colors` and
 * `linkOf` for each decoded character. A single pass copies the text between tags, while the tags
 * push to or pop from a stack of colours and a stack of links. The top of each stack styles what
 * is appended next, so closing an inner tag brings back the outer value.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/base/text.h"

namespace muster {
namespace {

/// The value of `<name=value>`, unquoted; none unless the tag has that name.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view name) {
  if (!tag.starts_with(name)) return std::nullopt;
  std::string_view rest = Trim(tag.substr(name.size()));
  // The name was matched as a prefix only, so this test also turns away longer names: `colors=red`
  // leaves `s=red`.
  if (!rest.starts_with('=')) return std::nullopt;
  rest = Trim(rest.substr(1));
  // Two characters at least, or a lone quote would count as both ends.
  if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') &&
      rest.back() == rest.front()) {
    rest = rest.substr(1, rest.size() - 2);
  }
  return rest;
}

/// Styles that the text has anyway, so their tags only need to vanish.
bool IsIgnoredTag(std::string_view tag) {
  return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
}

}  // namespace

RichText RichText::Parse(std::string_view text, bool rich) {
  RichText result;
  std::vector<Color> colors;
  std::vector<int> links;
  auto append = [&](std::string_view part) {
    for (char32_t character : DecodeUtf8(part)) {
      result.characters.push_back(character);
      result.colors.push_back(colors.empty() ? std::nullopt : std::optional(colors.back()));
      result.linkOf.push_back(links.empty() ? -1 : links.back());
    }
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = rich ? text.find('<', at) : std::string_view::npos;
    if (open == std::string_view::npos) {
      append(text.substr(at));
      break;
    }
    append(text.substr(at, open - at));
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
      append(text.substr(open));
      break;
    }
    const std::string_view tag = Trim(text.substr(open + 1, close - open - 1));
    bool understood = true;
    if (const auto value = TagValue(tag, "color")) {
      if (const auto color = Color::Parse(*value)) {
        colors.push_back(*color);
      } else {
        understood = false;
      }
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (const auto href =
                   tag.starts_with("a ") ? TagValue(Trim(tag.substr(2)), "href") : std::nullopt) {
      // The index is read before the link is stored, so the first link gets 0. Closing a link
      // leaves `links` as it is, which keeps earlier indices valid.
      links.push_back(int(result.links.size()));
      result.links.emplace_back(*href);
    } else if (tag == "/a" && !links.empty()) {
      links.pop_back();
    } else {
      understood = IsIgnoredTag(tag);
    }
    // The tag goes out with its brackets, in the colour and link now in force.
    if (!understood) append(text.substr(open, close + 1 - open));
    at = close + 1;
  }
  return result;
}

}  // namespace muster
