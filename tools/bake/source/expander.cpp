/*
 * Expands content that uses fragments, loops, locals and conditions into plain nodes. For a map
 * entry or list item, ForEach opens a scope for each combination of loop values, Prepare adds the
 * locals and tests the condition, and Finish expands the remaining keys and lays them over the
 * fragments used. Fragments go through UseAll, Instantiate and ExpandFragment back to Expand, so
 * all of this recurses. Every Define must come before the first expansion; after that, threads
 * share only the cache of plain values, which has a lock.
 */
#include "bake/source/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace muster::bake {
namespace {

// Finish leaves these keys out of the result. `params` is not among them: ExpandFragment removes
// it from a fragment's body.
constexpr std::array<std::string_view, 6> kReserved = {"use", "with", "each",
                                                       "let", "if",   "splice"};
// Instantiate both writes this text and searches for it, to tell whether a message already lists
// places.
constexpr std::string_view kUsedAt = "(used at ";
/// Deeper than any sensible content: a fragment that uses itself.
constexpr size_t kDeepestUse = 64;

bool IsReserved(std::string_view key) {
  return std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end();
}

// "_a1" is a name; "1a", "a-b" and an empty text are not. The casts matter because isalpha and
// isalnum are undefined for negative values.
bool IsName(std::string_view text) {
  if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) {
    return false;
  }
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

/// The fragments being expanded on this thread, innermost last.
thread_local std::vector<std::string_view> tUsing;

// Pops the name even when an exception passes through, so a fault in one entry leaves no stale
// name for the next entry on the same thread.
struct UseGuard {
  explicit UseGuard(std::string_view name) { tUsing.push_back(name); }
  ~UseGuard() { tUsing.pop_back(); }
};

// The number must fill the whole text: "12" gives 12, while "12a", " 3", an empty text or a number
// too large for 64 bits gives nothing.
std::optional<int64_t> ReadWhole(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// "1..3" gives 1, 2, 3; a range whose end lies before its start gives nothing.
std::optional<Node::List> ReadRange(const Node& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.AsString();
  const size_t dots = text.find("..");
  if (dots == std::string::npos) return std::nullopt;
  const auto first = ReadWhole(text.substr(0, dots));
  const auto last = ReadWhole(text.substr(dots + 2));
  if (!first || !last) return std::nullopt;
  Node::List items;
  for (int64_t i = *first; i <= *last; ++i) items.emplace_back(i);
  return items;
}

// The value has been expanded by now, so the ends of a range may come from names in scope. Text
// that only resembles a range, such as "1..x", ends in the error below.
Node::List EachItems(const Node& value) {
  if (auto range = ReadRange(value)) return *range;
  if (value.is_list()) return value.AsList();
  throw SourceError(value.where, fmt::format("`each` takes a range such as 1..3 or a list, not {}",
                                             value.TypeName()));
}

}  // namespace

// What a map's `let` and `if` come to: the scope for its other keys, and whether it stays at all.
// A map without `if` stays.
struct Expander::Prepared {
  Scope scope;
  bool kept = true;
};

void Expander::Define(const Node& defines) {
  if (defines.is_null()) return;
  for (const Node::Entry& entry : defines.AsMap()) {
    if (!IsName(entry.key)) {
      throw SourceError(entry.where, fmt::format("\"{}\" is no name for a fragment: use letters, "
                                                 "digits and _",
                                                 entry.key));
    }
    if (const auto known = fragments_.find(entry.key); known != fragments_.end()) {
      throw SourceError(entry.where, fmt::format("the fragment {} is already defined at {}",
                                                 entry.key, known->second.where.Text()));
    }
    // The body is copied first and `params` is looked up in that copy. The pointer holds only as
    // long as the stored body is neither moved nor edited.
    Fragment& fragment = fragments_[entry.key];
    fragment.body = entry.value;
    fragment.where = entry.where;
    if (const Node* params = fragment.body.Find("params")) {
      if (!params->is_map()) throw SourceError(params->where, "`params` maps names to defaults");
      fragment.params = params;
    }
  }
}

// Gives the value of a fragment without parameters, made at its first use and then kept. Null
// means that there is no such fragment.
const Node* Expander::Find(std::string_view name) const {
  const auto found = fragments_.find(name);
  if (found == fragments_.end()) return nullptr;
  {
    // The lock covers only the lookup. Instantiate below may come back here for another fragment,
    // so it runs without the lock.
    const std::lock_guard lock(cacheGuard_);
    if (const auto cached = plainValues_.find(name); cached != plainValues_.end()) {
      return cached->second.get();
    }
  }
  const Fragment& fragment = found->second;
  // An empty `params` map counts as having none.
  if (fragment.params && !fragment.params->AsMap().empty()) {
    throw SourceError(fragment.where,
                      fmt::format("{} has parameters: `use` it rather than read it", name));
  }
  auto value = std::make_unique<Node>(Instantiate(found->first, Node(), fragment.where));
  // Two threads may have made the same value meanwhile. try_emplace keeps the first, so a pointer
  // already handed out stays good, and the second copy is dropped.
  const std::lock_guard lock(cacheGuard_);
  return plainValues_.try_emplace(found->first, std::move(value)).first->second.get();
}

// Returns nothing, as opposed to a null node, when an `if` turns the value down; callers then
// leave out the key or the item.
std::optional<Node> Expander::Expand(const Node& value, const Names& scope) const {
  if (value.is_string()) {
    if (!NeedsInterpolation(value.AsString())) return value;
    return Interpolate(value.AsString(), scope, value.where);
  }
  if (value.is_list()) return ExpandList(value, scope);
  if (!value.is_map()) return value;
  // ExpandEntry and ExpandList deal with `each` themselves and then call Finish directly, so one
  // that arrives here stands in the wrong place.
  if (const Node* each = value.Find("each")) {
    throw SourceError(each->where,
                      "`each` repeats a map entry or a list item, and this is neither");
  }
  if (const Node* splice = value.Find("splice")) {
    throw SourceError(splice->where, "`splice` stands only as an item of a list");
  }
  Prepared prepared = Prepare(value, scope);
  if (!prepared.kept) return std::nullopt;
  return Finish(value, prepared.scope);
}

// Calls `take` once for each result: not at all when `if` fails, and several times under `each`.
void Expander::ExpandEntry(const Node::Entry& entry, const Names& scope, const Take& take) const {
  if (!entry.value.is_map()) {
    // A value that is no map has no loops or locals of its own, so the key is filled in from the
    // outer scope.
    const std::string key = NeedsInterpolation(entry.key)
                                ? Interpolate(entry.key, scope, entry.where).ToText()
                                : entry.key;
    if (auto value = Expand(entry.value, scope)) take(key, entry.where, std::move(*value));
    return;
  }
  if (const Node* splice = entry.value.Find("splice")) {
    throw SourceError(splice->where, "`splice` stands only as an item of a list");
  }
  ForEach(entry.value, scope, [&](const Names& inner) {
    // Runs anew for each combination, so `let` and `if` can use the loop's names.
    Prepared prepared = Prepare(entry.value, inner);
    if (!prepared.kept) return;
    // The key is filled in after `let`, so it may use locals as well as loop names. That is how
    // three turns of a loop get three different keys.
    const std::string key = NeedsInterpolation(entry.key)
                                ? Interpolate(entry.key, prepared.scope, entry.where).ToText()
                                : entry.key;
    take(key, entry.where, Finish(entry.value, prepared.scope));
  });
}

void Expander::ForEach(const Node& value, const Names& scope,
                       const std::function<void(const Names&)>& body) const {
  const Node* each = value.Find("each");
  // Without `each` the body runs exactly once, in the scope as it is.
  if (!each) return body(scope);
  if (!each->is_map() || each->AsMap().empty()) {
    throw SourceError(each->where, "`each` maps names to ranges or lists");
  }
  std::vector<std::pair<std::string, Node::List>> loops;
  for (const Node::Entry& loop : each->AsMap()) {
    if (!IsName(loop.key))
      throw SourceError(loop.where, fmt::format("\"{}\" is no name", loop.key));
    // Expanded in the outer scope, so one loop's range cannot refer to another loop's name. A
    // value turned down by its `if` becomes an empty list.
    const std::optional<Node> items = Expand(loop.value, scope);
    loops.emplace_back(loop.key, items ? EachItems(*items) : Node::List{});
  }
  // Every combination, the first name changing slowest.
  std::vector<size_t> at(loops.size(), 0);
  // One empty loop leaves no combination at all. Returning here also keeps the code below from
  // reading the first item of an empty list.
  if (std::any_of(loops.begin(), loops.end(),
                  [](const auto& loop) { return loop.second.empty(); })) {
    return;
  }
  while (true) {
    Scope inner(&scope);
    for (size_t i = 0; i < loops.size(); ++i) inner.Bind(loops[i].first, loops[i].second[at[i]]);
    body(inner);
    // Counts like an odometer from the last name. With a in 1..2 and b in 1..3, after (1, 3) b
    // returns to its start and a moves on, giving (2, 1). After (2, 3) both have returned, carry
    // reaches 0 and the loop ends.
    size_t carry = loops.size();
    while (carry > 0 && ++at[carry - 1] == loops[carry - 1].second.size()) at[--carry] = 0;
    if (carry == 0) return;
  }
}

Expander::Prepared Expander::Prepare(const Node& map, const Names& scope) const {
  // The new scope refers to the outer one by address, so the result must not outlive it.
  Prepared prepared{Scope(&scope)};
  if (const Node* let = map.Find("let")) {
    if (!let->is_map()) throw SourceError(let->where, "`let` maps names to values");
    for (const Node::Entry& local : let->AsMap()) {
      if (!IsName(local.key))
        throw SourceError(local.where, fmt::format("\"{}\" is no name", local.key));
      // Expanded in the scope being filled, so a local may build on those above it but not on
      // those below.
      std::optional<Node> value = Expand(local.value, prepared.scope);
      // A local turned down by its own `if` is still bound, to null.
      prepared.scope.Bind(local.key, value ? std::move(*value) : Node());
    }
  }
  // Comes after `let`, so the condition can test locals. A condition that itself yields nothing
  // counts as false.
  if (const Node* condition = map.Find("if")) {
    const std::optional<Node> value = Expand(*condition, prepared.scope);
    prepared.kept = value && value->Truthy();
  }
  return prepared;
}

Node Expander::Finish(const Node& map, const Names& scope) const {
  Node own = Node::Map{};
  own.where = map.where;
  for (const Node::Entry& entry : map.AsMap()) {
    if (IsReserved(entry.key)) continue;
    ExpandEntry(entry, scope, [&](std::string key, const Location& where, Node value) {
      // Keys that differ as written can become equal once names are filled in. Setting the second
      // would hide the first, so it is an error.
      if (own.Find(key)) {
        throw SourceError(where, fmt::format("the key \"{}\" comes out twice", key));
      }
      own.Set(key, std::move(value), where);
    });
  }
  if (!map.Find("use")) {
    if (const Node* with = map.Find("with"))
      throw SourceError(with->where, "`with` goes with `use`");
    return own;
  }
  Node base = UseAll(map, scope);
  // With no keys of its own, the map becomes whatever the fragments give, which may just as well
  // be a number or a list.
  if (own.AsMap().empty()) return base;
  if (!base.is_map() && !base.is_null()) {
    throw SourceError(map.where, fmt::format("the fragment used here is {}, so it takes no keys "
                                             "of its own",
                                             base.TypeName()));
  }
  // The map's own keys win over those of the fragments, and a null among them removes the
  // fragment's key.
  Node merged = Merge(std::move(base), own);
  merged.where = map.where;
  return merged;
}

Node Expander::UseAll(const Node& map, const Names& scope) const {
  const Node* use = map.Find("use");
  // The names are expanded too, so a scope can choose the fragment, and an `if` that fails means
  // that none is used.
  const std::optional<Node> names = Expand(*use, scope);
  Node::List list;
  if (names && names->is_list()) {
    list = names->AsList();
  } else if (names) {
    list.push_back(*names);
  }
  Node with;
  if (const Node* given = map.Find("with")) {
    if (auto expanded = Expand(*given, scope)) with = std::move(*expanded);
    if (!with.is_map() && !with.is_null())
      throw SourceError(given->where, "`with` maps parameters to values");
  }
  // Must run before the parameter check, which looks up each name and uses the result without
  // testing it.
  for (const Node& name : list) {
    if (!name.is_string() || !fragments_.contains(name.AsString())) {
      throw SourceError(use->where,
                        fmt::format("there is no fragment named \"{}\"",
                                    name.is_string() ? name.AsString() : name.ToJson().Dump()));
    }
  }
  if (with.is_map()) {
    for (const Node::Entry& given : with.AsMap()) {
      // It is enough for one of the fragments to take the parameter, since all of them get the
      // same `with`. A misspelt parameter is taken by none and so is reported.
      const bool taken = std::any_of(list.begin(), list.end(), [&](const Node& name) {
        const Fragment& fragment = fragments_.find(name.AsString())->second;
        return fragment.params && fragment.params->Find(given.key);
      });
      if (!taken) {
        throw SourceError(given.where.file ? given.where : use->where,
                          fmt::format("no fragment used here has a parameter \"{}\"", given.key));
      }
    }
  }
  // The base starts as null, so the first merge returns the first fragment whole. Where two maps
  // share a key, the later one wins: with `use` listing a and then b, b's value stays.
  Node base;
  for (const Node& name : list)
    base = Merge(std::move(base), Instantiate(name.AsString(), with, use->where));
  return base;
}

Node Expander::Instantiate(const std::string& name, const Node& with, const Location& where) const {
  const auto found = fragments_.find(name);
  // Points at the key stored in the map rather than at the argument, so the view on the stack
  // lasts as long as the fragment.
  const std::string_view known = found->first;
  // A name already on the stack means that the fragment uses itself, directly or through others.
  // The name must have been looked up by the caller, as it is not tested here.
  if (std::find(tUsing.begin(), tUsing.end(), known) != tUsing.end() ||
      tUsing.size() > kDeepestUse) {
    throw SourceError(where, fmt::format("the fragment {} uses itself", name));
  }
  const UseGuard guard(known);
  try {
    return ExpandFragment(found->second, with);
  } catch (const SourceError& error) {
    // The places of the uses follow the fault, innermost first, back to the recipe.
    if (where.file == nullptr) throw;
    // The first use adds "(used at A)" to the message, and the next one out writes into the same
    // bracket, giving "(used at A, B)". The error keeps the place of the fault itself.
    std::string message = error.message();
    if (message.ends_with(')') && message.find(kUsedAt) != std::string::npos) {
      message.insert(message.size() - 1, ", " + where.Text());
    } else {
      message += fmt::format(" {}{})", kUsedAt, where.Text());
    }
    throw SourceError(error.where(), message);
  }
}

Node Expander::ExpandFragment(const Fragment& fragment, const Node& with) const {
  // The scope hangs from the expander, not from the caller, so a body sees its parameters and
  // plain fragments but none of the names around its use.
  Scope params(this);
  if (fragment.params) {
    for (const Node::Entry& param : fragment.params->AsMap()) {
      // A given value was already expanded in the caller's scope, so it is bound as it stands.
      if (const Node* given = with.Find(param.key)) {
        params.Bind(param.key, *given);
        continue;
      }
      // Defaults are expanded in order, so one may refer to the parameters above it.
      std::optional<Node> value = Expand(param.value, params);
      params.Bind(param.key, value ? std::move(*value) : Node());
    }
  }
  // Works on a copy, because the stored body is shared between threads and its `params` must stay
  // for the next use.
  Node body = fragment.body;
  if (fragment.params) body.Erase("params");
  std::optional<Node> value = Expand(body, params);
  return value ? std::move(*value) : Node();
}

std::optional<Node> Expander::ExpandList(const Node& list, const Names& scope) const {
  Node::List items;
  for (const Node& item : list.AsList()) {
    if (!item.is_map()) {
      // An item turned down by its `if` is left out, so the list gets shorter rather than holding
      // a null.
      if (auto value = Expand(item, scope)) items.push_back(std::move(*value));
      continue;
    }
    ForEach(item, scope, [&](const Names& inner) {
      Prepared prepared = Prepare(item, inner);
      if (!prepared.kept) return;
      const Node* splice = item.Find("splice");
      if (!splice) {
        items.push_back(Finish(item, prepared.scope));
        return;
      }
      for (const Node::Entry& entry : item.AsMap()) {
        // `use` and `with` are refused here too: a spliced item gives way to its list and has no
        // map to merge keys into.
        if (entry.key != "splice" && entry.key != "each" && entry.key != "let" &&
            entry.key != "if") {
          throw SourceError(entry.where, "`splice` takes no other keys");
        }
      }
      const std::optional<Node> spliced = Expand(*splice, prepared.scope);
      if (!spliced) return;
      if (!spliced->is_list()) {
        throw SourceError(splice->where,
                          fmt::format("`splice` needs a list, not {}", spliced->TypeName()));
      }
      // Puts the items in place of the splice, one level deep: 1, a splice of [2, 3], and 4 become
      // [1, 2, 3, 4].
      items.insert(items.end(), spliced->AsList().begin(), spliced->AsList().end());
    });
  }
  Node result(std::move(items));
  // The new list takes over the old one's place, so that later faults can point to it.
  result.where = list.where;
  return result;
}

// Maps merge key by key at every depth; anything else is replaced whole, lists included. {a: 1, b:
// {c: 2, d: 3}} under {b: {c: null, e: 4}} gives {a: 1, b: {d: 3, e: 4}}.
Node Merge(Node base, const Node& over) {
  if (!base.is_map() || !over.is_map()) return over;
  for (const Node::Entry& entry : over.AsMap()) {
    if (entry.value.is_null()) {
      base.Erase(entry.key);
    } else if (Node* known = base.Find(entry.key)) {
      *known = Merge(std::move(*known), entry.value);
    } else {
      // A key new to the base is copied as it is, with any nulls deeper inside it. StripNulls
      // takes those out at the end.
      base.Set(entry.key, entry.value, entry.where);
    }
  }
  return base;
}

// Removes null entries from maps at every depth, but keeps null items in lists, where removal
// would shift the items after them: {a: null, b: [null, 1]} becomes {b: [null, 1]}. Run it only
// after the last merge, since Merge needs the nulls to erase keys.
void StripNulls(Node& node) {
  if (node.is_list()) {
    for (Node& item : node.EditList()) StripNulls(item);
  } else if (node.is_map()) {
    Node::Map& map = node.EditMap();
    std::erase_if(map, [](const Node::Entry& entry) { return entry.value.is_null(); });
    for (Node::Entry& entry : map) StripNulls(entry.value);
  }
}

}  // namespace muster::bake
