/*
 * Text helpers without shared state: splitting and joining, strict number parsing, UTF-8 both ways
 * and readable type names. The Parse functions share ParseNumber, which trims, drops a plus and
 * insists on using up the whole text. Bad input is answered with nullopt, 0 or a replacement
 * character rather than an exception.
 */
#include "engine/base/text.h"

#include <cxxabi.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace muster {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// from_chars refuses a leading plus, which people write.
std::string_view NumberPart(std::string_view text) {
  text = Trim(text);
  // "+5" becomes "5". "+-5" keeps its plus and so is refused, as is a lone "+".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = NumberPart(text);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed: the error covers overflow and text that is no number, the end pointer
  // covers leftovers such as the "a" of "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::string ShortestText(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end pointer gives the length.
  return {buffer, result.ptr};
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    // The last item runs to the end of the text, so an empty text gives one empty item.
    items.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return items;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += separator;
    joined += items[i];
  }
  return joined;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` is found everywhere and would never move `start` on.
  if (from.empty()) return std::string(text);
  std::string result;
  size_t start = 0;
  for (size_t found; (found = text.find(from, start)) != std::string_view::npos;) {
    result.append(text.substr(start, found - start)).append(to);
    // Goes on behind the match in the source, so replaced text is not searched again: "aaa" with
    // "aa" to "a" gives "aa".
    start = found + from.size();
  }
  result.append(text.substr(start));
  return result;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
int LeadingInt(std::string_view text) {
  int value = 0;
  // On failure from_chars leaves `value` alone, hence the 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this many bytes. Anything below it is an overlong form, such as
    // C0 80 for 0, and is refused.
    char32_t lowest = 0;
    if (lead < 0x80) {
      decoded += lead;
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
      // A stray continuation byte, or one that can begin no sequence, is replaced by itself.
      decoded += kReplacement;
      ++i;
      continue;
    }
    int taken = 1;
    // Stops at the first byte that does not continue the sequence and leaves it for the next
    // round: E2 82 41 gives U+FFFD and then "A".
    while (taken < length && i + taken < text.size() &&
           (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
      // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
      code = code << 6 | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
      ++taken;
    }
    const bool whole = taken == length;
    const bool valid =
        whole && code >= lowest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    decoded += valid ? code : kReplacement;
    i += taken;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (char32_t code : text) {
    // Surrogates and codes past the end of Unicode have no UTF-8 form. Replacing them first keeps
    // the output valid.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    if (code < 0x80) {
      encoded += static_cast<char>(code);
    } else if (code < 0x800) {
      encoded += static_cast<char>(0xC0 | code >> 6);
      encoded += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      encoded += static_cast<char>(0xE0 | code >> 12);
      encoded += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      encoded += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      encoded += static_cast<char>(0xF0 | code >> 18);
      encoded += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      encoded += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      encoded += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return encoded;
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the result must go back through free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Removed first because its space and parentheses would not count as part of a word below.
  name = ReplaceAll(name, "(anonymous namespace)::", "");
  // Drops every qualifier, also inside template arguments: "muster::Ref<muster::Object>" gives
  // "Ref<Object>".
  std::string shortened;
  // Where the current word begins in `shortened`. At "::" the text is cut back to it: in
  // "Ref<muster::Object>" it is 4, just after the "<", so only "muster" goes.
  size_t wordStart = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      shortened.resize(wordStart);
      ++i;
      continue;
    }
    const bool partOfWord = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    shortened += c;
    if (!partOfWord) wordStart = shortened.size();
  }
  return shortened;
}

}  // namespace muster
