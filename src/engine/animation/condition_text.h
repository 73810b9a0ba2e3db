#pragma once

#include <cctype>
#include <optional>
#include <string_view>

#include "engine/base/text.h"

namespace muster {

/// One condition of an animator transition as written in content: "isDie" (a bool is true, or a
/// trigger is set), "!isDie", or a comparison of a number with a constant, "speed > 0.1",
/// "weapon == 2". The bake's checker and the loader share this reading.
struct ConditionText {
  enum class Test { IsSet, IsNotSet, Greater, Less, Equal, NotEqual };

  std::string_view parameter;
  Test test = Test::IsSet;
  float threshold = 0;

  /// Absent when the text is no condition.
  static std::optional<ConditionText> Parse(std::string_view text) {
    text = Trim(text);
    ConditionText condition;
    if (!text.empty() && text.front() == '!') {
      condition.test = Test::IsNotSet;
      text = Trim(text.substr(1));
    }
    const size_t nameEnd = NameLength(text);
    if (nameEnd == 0) return std::nullopt;
    condition.parameter = text.substr(0, nameEnd);
    const std::string_view rest = Trim(text.substr(nameEnd));
    if (rest.empty()) return condition;
    if (condition.test == Test::IsNotSet) return std::nullopt;
    return ParseComparison(condition, rest);
  }

 private:
  static bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
           static_cast<unsigned char>(c) >= 0x80;
  }

  static size_t NameLength(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && IsNameCharacter(text[length])) ++length;
    return length;
  }

  static std::optional<ConditionText> ParseComparison(ConditionText condition,
                                                      std::string_view rest) {
    struct Operator {
      std::string_view text;
      Test test;
    };
    // Two-character operators come first, so that "!=" is not read as "!".
    static constexpr Operator kOperators[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};
    for (const Operator& op : kOperators) {
      if (!rest.starts_with(op.text)) continue;
      const std::optional<float> threshold = ParseFloat(Trim(rest.substr(op.text.size())));
      if (!threshold) return std::nullopt;
      condition.test = op.test;
      condition.threshold = *threshold;
      return condition;
    }
    return std::nullopt;
  }
};

}  // namespace muster
