/*
 * Turns a text such as "a ${x + 1} b" into a value in stages: a lexer cuts each expression into
 * tokens, a recursive descent parser builds a tree, and a walk over the tree computes a Node.
 * Interpolate finds the expressions in a text and passes them to Evaluate, which takes the tree
 * from a per-thread cache and runs it against the caller's Names. Scope is one such set of names
 * and asks its outer set for those it lacks. The inner stages mostly throw std::runtime_error
 * without a place; Evaluate adds the place and the expression.
 */
#include "bake/source/expression.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "bake/source/expression_functions.h"
#include "engine/base/text.h"

namespace muster::bake {
namespace {

// ---- Reading -----------------------------------------------------------------------------------

enum class Token { End, Number, Text, Name, Symbol };

// `value` is filled for numbers and quoted texts. `text` is what the parser matches and what its
// messages show; for a quoted text it comes without quotes and with escapes resolved.
struct Lexeme {
  Token token = Token::End;
  std::string text;
  Node value;
};

// The cast matters: std::isalpha is undefined for a negative char, which bytes above 127 are where
// char is signed.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Lexeme Next() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    // The end does not move `at_`, so asking again gives End again.
    if (at_ >= text_.size()) return {};
    const char c = text_[at_];
    if (IsDigit(c) || (c == '.' && at_ + 1 < text_.size() && IsDigit(text_[at_ + 1]))) {
      return ReadNumber();
    }
    if (c == '\'' || c == '"') return ReadText(c);
    if (IsNameStart(c)) {
      const size_t start = at_;
      while (at_ < text_.size() && IsNamePart(text_[at_])) ++at_;
      return {Token::Name, std::string(text_.substr(start, at_ - start)), {}};
    }
    // Pairs go before single symbols, or "<=" would come out as "<" followed by a stray "=". A
    // lone "=", "&" or "|" is in neither set and ends in the error below.
    for (std::string_view pair : {"==", "!=", "<=", ">=", "&&", "||"}) {
      if (text_.substr(at_).starts_with(pair)) {
        at_ += 2;
        return {Token::Symbol, std::string(pair), {}};
      }
    }
    if (std::string_view("+-*/%()[],.?:<>!").find(c) != std::string_view::npos) {
      ++at_;
      return {Token::Symbol, std::string(1, c), {}};
    }
    throw std::runtime_error(fmt::format("unexpected \"{}\"", c));
  }

 private:
  // Digits alone give an integer; a fraction or an exponent gives a double, so "3" is whole while
  // "3.0" and "1e3" are not. Digits too large for 64 bits, such as 9223372036854775808, fall back
  // to a double as well.
  Lexeme ReadNumber() {
    const size_t start = at_;
    bool whole = true;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    // A dot belongs to the number when a digit follows; otherwise it is left as a symbol of its
    // own.
    if (at_ + 1 < text_.size() && text_[at_] == '.' && IsDigit(text_[at_ + 1])) {
      whole = false;
      for (++at_; at_ < text_.size() && IsDigit(text_[at_]);) ++at_;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      whole = false;
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    }
    // strtod needs a terminated string, which a view into the expression does not promise.
    const std::string text(text_.substr(start, at_ - start));
    int64_t integer = 0;
    const bool fits =
        whole && std::from_chars(text.data(), text.data() + text.size(), integer).ec == std::errc();
    Node value = fits ? Node(integer) : Node(std::strtod(text.c_str(), nullptr));
    return {Token::Number, text, std::move(value)};
  }

  // A backslash takes the next character as it is, so '\'' is a single quote and '\n' is the
  // letter n, not a line break. The other kind of quote needs no escape.
  Lexeme ReadText(char quote) {
    std::string text;
    for (++at_; at_ < text_.size() && text_[at_] != quote; ++at_) {
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      text += text_[at_];
    }
    if (at_ >= text_.size()) throw std::runtime_error("a text in quotes is not closed");
    ++at_;
    return {Token::Text, text, Node(text)};
  }

  // A view, not a copy: the caller's text must outlive the lexer. Lexemes own their strings and
  // may be kept longer.
  std::string_view text_;
  size_t at_ = 0;
};

/// A parsed expression.
struct Expr {
  enum Kind { Literal, Name, List, Unary, Binary, And, Or, Choice, Member, Index, Call };
  Kind kind = Literal;
  std::string op;  ///< The operator, the name, the key or the function.
  Node value;
  // The order is fixed by the parser and relied on by Run: left and right for Binary, And and Or;
  // condition, yes, no for Choice; the container, then the key for Index. Member has just the
  // container, with its key in `op`, and Call has its arguments.
  std::vector<std::unique_ptr<Expr>> parts;
};
using ExprPtr = std::unique_ptr<Expr>;

ExprPtr Make(Expr::Kind kind, std::string op, std::vector<ExprPtr> parts = {}) {
  auto expr = std::make_unique<Expr>();
  expr->kind = kind;
  expr->op = std::move(op);
  expr->parts = std::move(parts);
  return expr;
}

// Builds the vector by pushing, since an initializer list would have to copy its unique_ptrs. The
// arguments are taken by reference and moved inside, so in PartsOf(std::move(left), And()) `left`
// still holds its tree while And() parses.
template <class... Parts>
std::vector<ExprPtr> PartsOf(Parts&&... parts) {
  std::vector<ExprPtr> list;
  (list.push_back(std::move(parts)), ...);
  return list;
}

// One method for each level of precedence, loosest first: Choice, Or, And, Not, Compare, Sum,
// Product, Negation, Postfix, Primary. Each calls the next for its operands, so "1 + 2 * 3"
// reaches Sum with "2 * 3" already joined by Product. `now_` is the one token of lookahead; on
// return from a method it is the first token that method did not use.
class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  ExprPtr ParseAll() {
    ExprPtr expr = Choice();
    // Without this check "a b" would parse as "a" and the rest would be dropped silently.
    if (now_.token != Token::End)
      throw std::runtime_error(fmt::format("unexpected \"{}\"", now_.text));
    return expr;
  }

 private:
  void Advance() { now_ = lexer_.Next(); }
  // Words count as operators too, for "and", "or" and "not". A quoted 'or' is a Text token and
  // does not match.
  bool Is(std::string_view symbol) const {
    return (now_.token == Token::Symbol || now_.token == Token::Name) && now_.text == symbol;
  }
  bool Take(std::string_view symbol) {
    if (!Is(symbol)) return false;
    Advance();
    return true;
  }
  void Expect(std::string_view symbol) {
    if (!Take(symbol)) {
      throw std::runtime_error(fmt::format("expected \"{}\" but found \"{}\"", symbol,
                                           now_.token == Token::End ? "the end" : now_.text));
    }
  }

  ExprPtr Choice() {
    ExprPtr condition = Or();
    if (!Take("?")) return condition;
    // Both branches start again at Choice, so choices nest to the right: "a ? 1 : b ? 2 : 3" reads
    // as "a ? 1 : (b ? 2 : 3)".
    ExprPtr yes = Choice();
    Expect(":");
    ExprPtr no = Choice();
    return Make(Expr::Choice, "?", PartsOf(std::move(condition), std::move(yes), std::move(no)));
  }

  ExprPtr Or() {
    ExprPtr left = And();
    while (Take("or") || Take("||")) left = Make(Expr::Or, "or", PartsOf(std::move(left), And()));
    return left;
  }

  ExprPtr And() {
    ExprPtr left = Not();
    while (Take("and") || Take("&&"))
      left = Make(Expr::And, "and", PartsOf(std::move(left), Not()));
    return left;
  }

  // Binds looser than a comparison: "not a == b" means "not (a == b)".
  ExprPtr Not() {
    if (Take("not") || Take("!")) return Make(Expr::Unary, "not", PartsOf(Not()));
    return Compare();
  }

  // Takes at most one comparison. In "1 < x < 5" the second "<" is left over, and ParseAll reports
  // it as unexpected.
  ExprPtr Compare() {
    ExprPtr left = Sum();
    for (std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
      if (Take(op)) return Make(Expr::Binary, std::string(op), PartsOf(std::move(left), Sum()));
    }
    return left;
  }

  ExprPtr Sum() {
    ExprPtr left = Product();
    // A loop rather than recursion on the right side, so equal operators group from the left: "10
    // - 3 - 2" is 5, not 9.
    while (Is("+") || Is("-")) {
      // Copied before Advance, which overwrites `now_`.
      const std::string op = now_.text;
      Advance();
      left = Make(Expr::Binary, op, PartsOf(std::move(left), Product()));
    }
    return left;
  }

  ExprPtr Product() {
    ExprPtr left = Negation();
    while (Is("*") || Is("/") || Is("%")) {
      const std::string op = now_.text;
      Advance();
      left = Make(Expr::Binary, op, PartsOf(std::move(left), Negation()));
    }
    return left;
  }

  // Sits above Postfix, so "-a.b" negates the value of a.b.
  ExprPtr Negation() {
    if (Take("-")) return Make(Expr::Unary, "-", PartsOf(Negation()));
    return Postfix();
  }

  ExprPtr Postfix() {
    ExprPtr expr = Primary();
    while (true) {
      if (Take(".")) {
        if (now_.token != Token::Name && now_.token != Token::Number) {
          throw std::runtime_error("expected a key after \".\"");
        }
        const std::string key = now_.text;
        Advance();
        expr = Make(Expr::Member, key, PartsOf(std::move(expr)));
      } else if (Take("[")) {
        ExprPtr index = Choice();
        Expect("]");
        expr = Make(Expr::Index, "[]", PartsOf(std::move(expr), std::move(index)));
      } else if (Is("(") && expr->kind == Expr::Name) {
        // A call needs a bare name before the bracket. Functions are no values: the name moves
        // into the Call node and is looked up in Functions(), not in Names.
        Advance();
        auto call = Make(Expr::Call, expr->op);
        call->parts = Items(")");
        expr = std::move(call);
      } else {
        return expr;
      }
    }
  }

  // Reads up to and including `close`. An empty list is fine, but a comma must be followed by
  // another item, so "[1, ]" is an error.
  std::vector<ExprPtr> Items(std::string_view close) {
    std::vector<ExprPtr> items;
    if (Take(close)) return items;
    do {
      items.push_back(Choice());
    } while (Take(","));
    Expect(close);
    return items;
  }

  ExprPtr Primary() {
    // A copy, because the Advance calls below replace `now_` while the lexeme is still in use.
    const Lexeme lexeme = now_;
    if (lexeme.token == Token::Number || lexeme.token == Token::Text) {
      Advance();
      auto literal = Make(Expr::Literal, "");
      literal->value = lexeme.value;
      return literal;
    }
    if (lexeme.token == Token::Name) {
      Advance();
      auto literal = Make(Expr::Literal, "");
      if (lexeme.text == "true") literal->value = true;
      if (lexeme.text == "false") literal->value = false;
      // "null" returns the literal with its value untouched, a default Node. These three words are
      // settled here, so a bound name spelled the same cannot be reached by an expression.
      if (lexeme.text == "true" || lexeme.text == "false" || lexeme.text == "null") return literal;
      return Make(Expr::Name, lexeme.text);
    }
    if (Take("(")) {
      ExprPtr inner = Choice();
      Expect(")");
      return inner;
    }
    if (Take("[")) {
      auto list = Make(Expr::List, "");
      list->parts = Items("]");
      return list;
    }
    if (lexeme.token == Token::End) throw std::runtime_error("the expression ends too soon");
    throw std::runtime_error(fmt::format("unexpected \"{}\"", lexeme.text));
  }

  Lexer lexer_;
  Lexeme now_;
};

/// Parsing the same text again is common inside loops. Each thread keeps its own cache.
const Expr& Parsed(std::string_view text) {
  // A lookup through Names may evaluate another expression on this thread and grow the cache while
  // an outer tree is still running. The returned reference survives that because each tree has its
  // own heap allocation. Entries are not evicted, so a thread keeps one tree for each distinct
  // text until it ends.
  thread_local std::unordered_map<std::string, ExprPtr> cache;
  auto found = cache.find(std::string(text));
  if (found == cache.end()) {
    // A text that fails to parse throws before anything is stored, so it is parsed and reported
    // afresh next time.
    found = cache.emplace(std::string(text), Parser(text).ParseAll()).first;
  }
  return *found->second;
}

// ---- Evaluating --------------------------------------------------------------------------------

Node Arithmetic(const std::string& op, const Node& left, const Node& right) {
  if (op == "+") {
    if (left.is_list() && right.is_list()) {
      Node::List joined = left.AsList();
      joined.insert(joined.end(), right.AsList().begin(), right.AsList().end());
      return joined;
    }
    // One text is enough to join both sides as text. Grouping from the left shows: "1 + 2 + 'a'"
    // gives "3a", while "'a' + 1 + 2" gives "a12".
    if (left.is_string() || right.is_string()) return left.ToText() + right.ToText();
  }
  if (!left.is_number() || !right.is_number()) {
    throw std::runtime_error(
        fmt::format("\"{}\" needs numbers, not {} and {}", op, left.TypeName(), right.TypeName()));
  }
  const bool whole = left.is_integer() && right.is_integer();
  if (op == "/") {
    if (right.AsNumber() == 0) throw std::runtime_error("division by zero");
    // Division gives a double even for two integers: 7 / 2 is 3.5. Wrap it in int or floor for a
    // whole number.
    return left.AsNumber() / right.AsNumber();
  }
  if (op == "%") {
    if (right.AsNumber() == 0) throw std::runtime_error("division by zero");
    if (whole) {
      const int64_t divisor = right.AsInteger();
      // C++ lets the remainder follow the sign of the left side; adding the divisor lifts it back.
      // For -7 % 3: -1, then 2, then 2. This lets a negative offset wrap around a list.
      return ((left.AsInteger() % divisor) + divisor) % divisor;
    }
    const double rest = std::fmod(left.AsNumber(), right.AsNumber());
    return rest < 0 ? rest + std::abs(right.AsNumber()) : rest;
  }
  if (whole) {
    const int64_t a = left.AsInteger(), b = right.AsInteger();
    return op == "+" ? a + b : op == "-" ? a - b : a * b;
  }
  const double a = left.AsNumber(), b = right.AsNumber();
  return op == "+" ? a + b : op == "-" ? a - b : a * b;
}

Node Comparison(const std::string& op, const Node& left, const Node& right) {
  if (op == "==") return left == right;
  if (op == "!=") return !(left == right);
  int order = 0;
  if (left.is_number() && right.is_number()) {
    // Numbers are compared as doubles, so an integer can be ordered against a fraction.
    order = left.AsNumber() < right.AsNumber() ? -1 : left.AsNumber() > right.AsNumber() ? 1 : 0;
  } else if (left.is_string() && right.is_string()) {
    order = left.AsString().compare(right.AsString());
  } else {
    throw std::runtime_error(
        fmt::format("cannot order {} and {}", left.TypeName(), right.TypeName()));
  }
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  if (op == ">") return order > 0;
  return order >= 0;
}

// Returns a copy because `from` is often a temporary result of Run, gone once the caller's
// expression ends.
Node Lookup(const Node& from, const Node& key) {
  if (from.is_list()) {
    const auto& items = from.AsList();
    int64_t index = key.AsInteger();
    // Negative indexes count from the end: in a list of 3, -1 becomes 2, while -4 becomes -1 and
    // is rejected. The message shows the index as it was written.
    if (index < 0) index += static_cast<int64_t>(items.size());
    if (index < 0 || index >= static_cast<int64_t>(items.size())) {
      throw std::runtime_error(
          fmt::format("item {} is outside a list of {}", key.AsInteger(), items.size()));
    }
    return items[static_cast<size_t>(index)];
  }
  if (from.is_map()) {
    // Keys are looked up as text, so m[3] finds the key "3".
    const Node* found = from.Find(key.ToText());
    if (!found) throw std::runtime_error(fmt::format("there is no key \"{}\"", key.ToText()));
    return *found;
  }
  throw std::runtime_error(fmt::format("{} has no keys or items", from.TypeName()));
}

// Walks the tree depth first and returns each result by value, leaving the cached tree unchanged
// for the next run.
Node Run(const Expr& expr, const Names& names) {
  switch (expr.kind) {
    case Expr::Literal:
      return expr.value;
    case Expr::Name: {
      const Node* found = names.Find(expr.op);
      if (!found) throw std::runtime_error(fmt::format("unknown name \"{}\"", expr.op));
      return *found;
    }
    case Expr::List: {
      Node::List items;
      for (const ExprPtr& part : expr.parts) items.push_back(Run(*part, names));
      return items;
    }
    case Expr::Unary: {
      const Node value = Run(*expr.parts[0], names);
      if (expr.op == "not") return !value.Truthy();
      if (value.is_integer()) return -value.AsInteger();
      if (!value.is_number()) throw std::runtime_error("\"-\" needs a number");
      return -value.AsNumber();
    }
    case Expr::Binary: {
      const Node left = Run(*expr.parts[0], names);
      const Node right = Run(*expr.parts[1], names);
      if (std::string_view("+-*/%").find(expr.op) != std::string_view::npos) {
        return Arithmetic(expr.op, left, right);
      }
      return Comparison(expr.op, left, right);
    }
    case Expr::And: {
      Node left = Run(*expr.parts[0], names);
      // "and" and "or" give one of their operands, not a plain true or false, and run the right
      // side just when the left does not decide. So "a or b" can supply a default, but an unknown
      // name on the left still throws.
      return left.Truthy() ? Run(*expr.parts[1], names) : left;
    }
    case Expr::Or: {
      Node left = Run(*expr.parts[0], names);
      return left.Truthy() ? left : Run(*expr.parts[1], names);
    }
    case Expr::Choice:
      // Only the chosen branch is run, so "n == 0 ? 0 : 10 / n" does not divide by zero.
      return Run(*expr.parts[Run(*expr.parts[0], names).Truthy() ? 1 : 2], names);
    case Expr::Member:
      return Lookup(Run(*expr.parts[0], names), Node(expr.op));
    case Expr::Index:
      return Lookup(Run(*expr.parts[0], names), Run(*expr.parts[1], names));
    case Expr::Call: {
      const auto found = Functions().find(expr.op);
      if (found == Functions().end())
        throw std::runtime_error(fmt::format("unknown function \"{}\"", expr.op));
      Args args;
      for (const ExprPtr& part : expr.parts) args.push_back(Run(*part, names));
      const auto [least, most] = found->second.second;
      // Must come before the call: the functions index their arguments without checking how many
      // there are.
      ExpectCount(args, least, most, expr.op);
      return found->second.first(args);
    }
  }
  return {};
}

/// The end of the "${...}" that starts at `start`, past its closing brace.
size_t ClosingBrace(const std::string& text, size_t start) {
  // Braces inside quotes do not count, so "${'}'}" ends at its last brace and gives 6, its full
  // length. Quotes and backslashes are followed the way the lexer reads them; the two must agree,
  // or an expression would be cut in the wrong place.
  char quote = 0;
  for (size_t i = start + 2; i < text.size(); ++i) {
    if (quote != 0) {
      if (text[i] == '\\')
        ++i;
      else if (text[i] == quote)
        quote = 0;
    } else if (text[i] == '\'' || text[i] == '"') {
      quote = text[i];
    } else if (text[i] == '}') {
      return i + 1;
    }
  }
  return std::string::npos;
}

/// "$name", "$name.key" or "$name[2]" and nothing more.
bool IsReference(const std::string& text) {
  if (text.size() < 2 || text[0] != '$' || !IsNameStart(text[1])) return false;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsNamePart(c) && c != '.' && c != '[' && c != ']') return false;
  }
  return true;
}

}  // namespace

// Rebinding a name replaces its value here. The same name in an outer scope is hidden, not
// changed.
void Scope::Bind(std::string name, Node value) {
  for (auto& [known, bound] : names_) {
    if (known == name) {
      bound = std::move(value);
      return;
    }
  }
  names_.emplace_back(std::move(name), std::move(value));
}

// The pointer leads into `names_`, so a later Bind may leave it dangling. The outer set is
// borrowed and must outlive this scope.
const Node* Scope::Find(std::string_view name) const {
  for (const auto& [known, value] : names_) {
    if (known == name) return &value;
  }
  return outer_ ? outer_->Find(name) : nullptr;
}

Node Evaluate(std::string_view expression, const Names& names, const Location& where) {
  try {
    Node value = Run(Parsed(expression), names);
    // The result takes the place of the expression, not that of the value it was copied from.
    value.where = where;
    return value;
  } catch (const SourceError& error) {
    // An error that already names a file passes unchanged, so the innermost place is the one
    // reported.
    if (error.where().file != nullptr) throw;
    // A computed value has no place of its own: the fault is the expression's.
    throw SourceError(where, fmt::format("in \"{}\": {}", expression, error.message()));
  } catch (const std::exception& error) {
    throw SourceError(where, fmt::format("in \"{}\": {}", expression, error.what()));
  }
}

bool NeedsInterpolation(std::string_view text) { return text.find('$') != std::string_view::npos; }

Node Interpolate(const std::string& text, const Names& names, const Location& where) {
  if (IsReference(text)) return Evaluate(std::string_view(text).substr(1), names, where);
  // The comparison with the size tells one expression from several: in "${a}${b}" the first closes
  // at 4 of 8, so the text goes through the loop and gives a string. A lone "${a}" keeps the type
  // of its value.
  if (text.starts_with("${") && ClosingBrace(text, 0) == text.size()) {
    return Evaluate(std::string_view(text).substr(2, text.size() - 3), names, where);
  }
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '$' || i + 1 >= text.size()) {
      result += text[i];
    } else if (text[i + 1] == '$') {
      result += '$';
      ++i;
    } else if (text[i + 1] == '{') {
      const size_t end = ClosingBrace(text, i);
      if (end == std::string::npos) throw SourceError(where, "a \"${\" is not closed");
      const Node value = Evaluate(std::string_view(text).substr(i + 2, end - i - 3), names, where);
      try {
        result += value.ToText();
      } catch (const SourceError& error) {
        throw SourceError(where,
                          fmt::format("{} of \"{}\"", error.message(), text.substr(i, end - i)));
      }
      // One short of the end, as the loop's own step adds the last one: in "a${b}c" `end` is 5,
      // `i` becomes 4 and the loop goes on at "c".
      i = end - 1;
    } else if (IsNameStart(text[i + 1])) {
      throw SourceError(where, "inside a text, write ${name} for a value, or $$ for a dollar sign");
    } else {
      // A dollar sign before anything else, as in "$5", stays as it is.
      result += text[i];
    }
  }
  Node value(std::move(result));
  value.where = where;
  return value;
}

}  // namespace muster::bake
