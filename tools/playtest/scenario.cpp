/*
 * Reads scenario scripts and plays them against a running game. Reading splits each line into
 * words and holds its verb and word count against one table before anything is played. A Player
 * then owns the playthrough and turns each step into touches, keys, clock changes, bot fights or
 * checks. Conditions go through one function, Check, which returns nothing when they hold and a
 * sentence when they do not, so "expect" asks it once while the waiting steps poll it. Failures
 * travel as exceptions and gain the file and line on their way out.
 */
#include "playtest/scenario.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/base/text.h"
#include "engine/data/files.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"
#include "playtest/battle_entry.h"
#include "playtest/bot.h"
#include "playtest/failure.h"
#include "playtest/https_files.h"
#include "playtest/screen_faults.h"
#include "playtest/touch.h"

namespace muster::playtest {
namespace {

/// How many words each step takes, at least and at most.
struct Arity {
  size_t least;
  size_t most;
};
// The counts leave out the verb itself. A verb must stand both here and in Player::Play: one
// absent here is refused on reading, one absent there fails only when its step is played. The
// upper bounds of the waiting steps include "within SECONDS": 6 for wait-until is a four-word
// field condition plus those two, and flee-until adds the object to flee.
const std::map<std::string, Arity, std::less<>> kVerbs{
    {"start", {0, 1}},       {"profile", {1, 1}}, {"restart", {0, 0}},    {"tap", {1, 1}},
    {"drag", {3, 4}},        {"scroll", {2, 2}},  {"steer", {2, 2}},      {"key", {1, 1}},
    {"type", {1, 1}},        {"wait", {1, 1}},    {"wait-until", {1, 6}}, {"clock", {1, 2}},
    {"expect", {1, 4}},      {"picture", {1, 1}}, {"fight", {1, 1}},      {"tap-any", {2, 64}},
    {"fight-until", {2, 6}}, {"stage", {1, 1}},   {"set", {1, 1}},        {"serve", {3, 3}},
    {"flee-until", {3, 7}}};

/// How long `wait-until` waits unless told otherwise.
constexpr float kDefaultPatience = 10;
constexpr float kDefaultDragSeconds = 0.3f;
/// Floats read back from fields differ from the written ones by their rounding.
constexpr double kFieldTolerance = 1e-4;

float ReadNumber(const std::string& word) {
  size_t used = 0;
  float number = 0;
  try {
    number = std::stof(word, &used);
  } catch (const std::exception&) {
  }
  // stof stops quietly at the first character it cannot use, so the count of characters used must
  // match the whole word: "10s" reads as 10 with 2 of 3 used and is refused. It also accepts "inf"
  // and "nan", which the second test turns away.
  if (used != word.size() || !std::isfinite(number)) throw Failure("\"{}\" is no number", word);
  return number;
}

/// The patience of a step that waits, from its closing "within SECONDS", which it takes off the
/// words; 10 s without.
float TakePatience(std::vector<std::string>& words) {
  // The size test leaves at least one word for the condition. "ended within 5" has three words,
  // gives 5 and leaves "ended"; without the closing pair the words stay untouched.
  if (words.size() <= 2 || words[words.size() - 2] != "within") return kDefaultPatience;
  const float patience = ReadNumber(words.back());
  words.resize(words.size() - 2);
  return patience;
}

/// The active object at a path, or a Failure.
Object& Find(const std::string& path) {
  const Ref<Object> found = scenes::FindObject(path);
  if (!found) throw Failure("no active object \"{}\"", path);
  return *found;
}

/// How many active objects a path names: every active object of its first name, anywhere in the
/// tree, that has the rest of the path active beneath it.
int CountActive(const std::string& path) {
  // Only the first slash splits: "List/Row/Icon" gives "List" and the rest "Row/Icon". Without a
  // slash, substr up to npos takes the whole path as the name.
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  int count = 0;
  const auto visit = [&](auto& self, const Object& object) -> void {
    // Nothing beneath an inactive object is active in the hierarchy, so the whole branch can be
    // left out.
    if (!object.active_in_hierarchy()) return;
    if (object.name() == first) {
      const Ref<Object> rest =
          slash == std::string::npos ? Ref<Object>() : object.Find(path.substr(slash + 1));
      // What is counted is the holders of the first name, not the matches beneath them. With three
      // active "Slot" objects, two of them holding an active "Icon", "Slot" counts 3 and
      // "Slot/Icon" counts 2; a second "Icon" in one slot adds nothing.
      if (slash == std::string::npos || (rest && rest->active_in_hierarchy())) ++count;
    }
    // The walk goes on beneath a match too, so objects of the same name nested in each other each
    // count.
    for (const Object* child : object.raw_children()) self(self, *child);
  };
  for (const Ref<Object>& root : scenes::Roots()) {
    if (root) visit(visit, *root);
  }
  return count;
}

Vec2 TapPoint(const std::string& path) {
  // Find throws when no active object has this path, so the failure below speaks only of an object
  // that is there but offers no point for a finger.
  const Object& object = Find(path);
  const std::optional<Vec2> point = FingerPointOf(object);
  if (!point)
    throw Failure("\"{}\" cannot be tapped: it is covered, hidden or lets touches through", path);
  return *point;
}

// A surface that only scrolls takes no tap, yet a finger pressed on it drags it.
Vec2 DragPoint(const std::string& path) {
  const Object& object = Find(path);
  if (std::optional<Vec2> point = TapPointOf(object)) return *point;
  if (std::optional<Vec2> point = DragPointOf(object)) return *point;
  // TapPoint may still find a point through FingerPointOf; if not, it throws the failure that
  // names the path.
  return TapPoint(path);
}

Text& TextOf(const std::string& path) {
  // The text is searched for among the children, so the path of a button can stand for the label
  // inside it.
  const Ref<Text> text = Find(path).GetComponentInChildren<Text>();
  if (!text) throw Failure("\"{}\" shows no text", path);
  return *text;
}

// Numbers match within an absolute tolerance: a float field set to 0.3 reads back as about
// 0.30000001 and still equals 0.3. Other values must be equal exactly, and a number never gets the
// tolerance against a string.
bool SameValue(const Json& actual, const Json& expected) {
  if (actual.is_number() && expected.is_number()) {
    return std::abs(actual.AsDouble() - expected.AsDouble()) <= kFieldTolerance;
  }
  return actual == expected;
}

/// How a field's value is compared with the one a scenario gives.
enum class Comparison { Same, AtLeast };

// Returns nothing when the comparison holds and a sentence when it does not, but throws when it
// cannot be made at all: no such object, component or field. The throw passes straight through the
// waiting steps, so a wait on a field fails at once, rather than polling, if its object is not
// there yet.
std::optional<std::string> CheckField(const std::string& path, const std::string& classAndField,
                                      const std::string& value,
                                      Comparison comparison = Comparison::Same) {
  const size_t dot = classAndField.find('.');
  if (dot == std::string::npos) throw Failure("a field is named as Class.field");
  const std::string className = classAndField.substr(0, dot);
  const std::string fieldName = classAndField.substr(dot + 1);
  // The value is read as JSON first and taken as plain text only when that fails: 5 is a number,
  // true a boolean, Anna a string. To compare with the string "5", the JSON quotes must survive
  // word splitting, so the scenario writes "\"5\"".
  const Json expected = Json::TryParse(value).value_or(Json(value));
  for (Component* component : Find(path).raw_components()) {
    // The first component of the class decides; another of the same class on this object is not
    // looked at.
    if (component_registry::NameOf(*component) != className) continue;
    FieldList fields;
    component->Fields(fields);
    // The component writes its own field list to JSON, so the names that can be checked are those
    // its Fields method gives.
    const Json written = fields.Write();
    const Json* actual = written.Find(fieldName);
    if (!actual) throw Failure("{} has no field \"{}\"", className, fieldName);
    if (comparison == Comparison::AtLeast) {
      if (!actual->is_number() || !expected.is_number()) {
        throw Failure("{} and {} are not both numbers", actual->Dump(), expected.Dump());
      }
      if (actual->AsDouble() >= expected.AsDouble()) return std::nullopt;
      return fmt::format("{} of \"{}\" is {}, below {}", classAndField, path, actual->Dump(),
                         expected.Dump());
    }
    if (SameValue(*actual, expected)) return std::nullopt;
    return fmt::format("{} of \"{}\" is {}, not {}", classAndField, path, actual->Dump(),
                       expected.Dump());
  }
  throw Failure("\"{}\" has no {}", path, className);
}

/// Whether a condition holds: nothing when it does, else what is wrong.
std::optional<std::string> Check(const std::vector<std::string>& words) {
  const std::string& what = words.at(0);
  // The count includes the condition's own name, hence the minus one in the message. The verb
  // table bounds only the step as a whole, so a condition with the wrong number of words is caught
  // here, when the step is played.
  const auto need = [&](size_t count) {
    if (words.size() != count) throw Failure("\"{}\" takes {} word(s)", what, count - 1);
  };
  if (what == "active" || what == "inactive") {
    need(2);
    // A path that finds nothing counts as not active, so "inactive" also holds for a misspelt one.
    // Unlike the text and field conditions this one does not throw for an absent object, so it can
    // be waited on before the object exists.
    const bool active = bool(scenes::FindObject(words[1]));
    if (active == (what == "active")) return std::nullopt;
    return fmt::format("\"{}\" is {}", words[1], active ? "active" : "not active");
  }
  if (what == "text" || what == "text-contains") {
    need(3);
    const std::string& shown = TextOf(words[1]).text();
    const bool holds = what == "text" ? shown == words[2] : shown.find(words[2]) != shown.npos;
    if (holds) return std::nullopt;
    return fmt::format("\"{}\" shows \"{}\"", words[1], shown);
  }
  if (what == "tappable" || what == "untappable") {
    need(2);
    const Ref<Object> object = scenes::FindObject(words[1]);
    // A missing object is merely not tappable, which makes "untappable" hold for it.
    const bool tappable = object && FingerPointOf(*object);
    if (tappable == (what == "tappable")) return std::nullopt;
    return fmt::format("\"{}\" is {}tappable", words[1], tappable ? "" : "not ");
  }
  if (what == "field") {
    need(4);
    return CheckField(words[1], words[2], words[3]);
  }
  if (what == "field-at-least") {
    need(4);
    return CheckField(words[1], words[2], words[3], Comparison::AtLeast);
  }
  if (what == "count" || what == "count-at-least") {
    need(3);
    const int count = CountActive(words[1]);
    // The cast drops any fraction: "2.9" asks for 2.
    const auto wanted = static_cast<int>(ReadNumber(words[2]));
    if (what == "count" ? count == wanted : count >= wanted) return std::nullopt;
    return fmt::format("{} active \"{}\", not {}{}", count, words[1],
                       what == "count" ? "" : "at least ", wanted);
  }
  if (what == "ended") {
    need(1);
    const World* world = World::Find();
    if (world && world->exit_request() == World::Exit::Quit) return std::nullopt;
    return std::string("the game has not asked to end");
  }
  if (what == "scene") {
    need(2);
    if (scenes::current() == words[1]) return std::nullopt;
    return fmt::format("the scene is \"{}\"", scenes::current());
  }
  throw Failure("unknown condition \"{}\"", what);
}

/// Plays the steps of one scenario.
class Player {
 public:
  Player(const Scenario& scenario, const PlaythroughOptions& options, const ScenarioOutput& output)
      : scenario_(scenario), playthrough_(options), output_(output) {}

  void Play(const Step& step);
  void End() { playthrough_.End(); }

 private:
  using Words = std::vector<std::string>;

  Input& input() { return Input::Instance(); }
  void EnterStage(const Words& words);
  void Tap(const Words& words);
  void TapAny(const Words& words);
  void Drag(const Words& words);
  void Scroll(const Words& words);
  void Steer(const Words& words);
  void PressKey(const Words& words);
  void SetClock(const Words& words);
  void WaitUntil(Words words);
  void FightUntil(Words words);
  void FleeUntil(Words words);
  void TakePicture(const Words& words);
  /// Serves a folder over https for the rest of the scenario, and points a setting at a file
  /// of it.
  void Serve(const Words& words);

  // Only a reference: the scenario must outlive the player, as it does in the free function Play.
  const Scenario& scenario_;
  Playthrough playthrough_;
  ScenarioOutput output_;
  // Set by the first step other than "set" and "serve"; until then no step has begun a world.
  bool started_ = false;
  // Kept until the player is destroyed, so a served folder stays reachable through later steps and
  // restarts.
  std::vector<std::unique_ptr<HttpsFiles>> servers_;
};

// The words are a folder beside the scenario file, a setting's name and a file in that folder.
// Both settings reach only worlds started afterwards, so a "serve" in mid-scenario needs a
// "restart" or "start" to take effect.
void Player::Serve(const Words& words) {
  auto files = std::make_unique<HttpsFiles>(scenario_.file.parent_path() / words.at(0));
  playthrough_.Set("api_certificates=" + files->authority());
  playthrough_.Set(words.at(1) + "=" + files->Url(words.at(2)));
  servers_.push_back(std::move(files));
}

void Player::Play(const Step& step) {
  const Words& words = step.words;
  // A scenario that does not say where it begins begins where the game does.
  if (step.verb == "set") return playthrough_.Set(words.at(0));
  if (step.verb == "serve") return Serve(words);
  // "start" and "profile" begin a world themselves; any other first step needs one made for it.
  if (!started_ && step.verb != "start" && step.verb != "profile") playthrough_.Restart();
  started_ = true;

  if (step.verb == "start") {
    if (words.empty()) {
      playthrough_.StartAtFirstScene();
    } else {
      playthrough_.Start(words[0]);
    }
  } else if (step.verb == "profile") {
    playthrough_.UseProfile(scenario_.file.parent_path() / words.at(0));
  } else if (step.verb == "restart") {
    playthrough_.Restart();
  } else if (step.verb == "tap") {
    Tap(words);
  } else if (step.verb == "tap-any") {
    TapAny(words);
  } else if (step.verb == "drag") {
    Drag(words);
  } else if (step.verb == "scroll") {
    Scroll(words);
  } else if (step.verb == "steer") {
    Steer(words);
  } else if (step.verb == "key") {
    PressKey(words);
  } else if (step.verb == "type") {
    input().QueueText(words.at(0));
    playthrough_.StepFrames(1);
  } else if (step.verb == "wait") {
    playthrough_.StepSeconds(ReadNumber(words.at(0)));
  } else if (step.verb == "wait-until") {
    WaitUntil(words);
  } else if (step.verb == "fight") {
    // No condition is passed and the result is not looked at, so this step does not fail over how
    // the battle goes.
    Bot(playthrough_).Fight(ReadNumber(words.at(0)));
  } else if (step.verb == "fight-until") {
    FightUntil(words);
  } else if (step.verb == "flee-until") {
    FleeUntil(words);
  } else if (step.verb == "clock") {
    SetClock(words);
  } else if (step.verb == "expect") {
    if (const std::optional<std::string> wrong = Check(words)) throw Failure("{}", *wrong);
  } else if (step.verb == "picture") {
    TakePicture(words);
  } else if (step.verb == "stage") {
    EnterStage(words);
  } else {
    throw Failure("unknown step \"{}\"", step.verb);
  }
}

void Player::EnterStage(const Words& words) {
  // The qualification is needed: inside the class, the plain name would find this member and not
  // the free function.
  playtest::EnterStage(playthrough_, static_cast<int>(ReadNumber(words.at(0))));
}

void Player::Tap(const Words& words) { Finger(playthrough_).Tap(TapPoint(words.at(0))); }

void Player::TapAny(const Words& words) {
  // The words are in order of preference: the first path that can be tapped now is tapped, and the
  // others are left alone.
  for (const std::string& path : words) {
    const Ref<Object> object = scenes::FindObject(path);
    if (object && FingerPointOf(*object)) {
      Tap({path});
      return;
    }
  }
  throw Failure("none of {} can be tapped", fmt::join(words, ", "));
}

void Player::Drag(const Words& words) {
  // Reading has already checked the count; this guards steps put together in code, since Scenario
  // and Step are open structs.
  if (words.size() < 3) throw Failure("drag PATH DX DY [SECONDS]");
  const Vec2 offset{ReadNumber(words[1]), ReadNumber(words[2])};
  const float seconds = words.size() > 3 ? ReadNumber(words[3]) : kDefaultDragSeconds;
  Finger(playthrough_).Drag(DragPoint(words[0]), offset, seconds);
}

void Player::Scroll(const Words& words) {
  if (words.size() != 2) throw Failure("scroll PATH NOTCHES");
  Finger(playthrough_).Scroll(TapPoint(words[0]), ReadNumber(words[1]));
}

void Player::Steer(const Words& words) {
  static const std::map<std::string, std::vector<Key>, std::less<>> kDirections{
      {"up", {Key::W}},
      {"down", {Key::S}},
      {"left", {Key::A}},
      {"right", {Key::D}},
      {"up-left", {Key::W, Key::A}},
      {"up-right", {Key::W, Key::D}},
      {"down-left", {Key::S, Key::A}},
      {"down-right", {Key::S, Key::D}}};
  if (words.size() != 2 || !kDirections.contains(words[0])) {
    throw Failure("steer up|down|left|right|up-left|up-right|down-left|down-right SECONDS");
  }
  const std::vector<Key>& keys = kDirections.find(words[0])->second;
  // Both keys of a diagonal are queued before any frame runs, so they go down together.
  for (Key key : keys) input().QueueKey(key, true);
  playthrough_.StepSeconds(ReadNumber(words[1]));
  for (Key key : keys) input().QueueKey(key, false);
  // One more frame lets the release take effect before the next step.
  playthrough_.StepFrames(1);
}

void Player::PressKey(const Words& words) {
  // "Shift+Right": the keys before the last are held around its press.
  std::vector<Key> keys;
  for (const std::string& name : Split(words.at(0), '+')) {
    const std::optional<Key> key = ParseEnum<Key>(name);
    // The names are all parsed before any key is pressed, so a wrong one fails with nothing held
    // down. Count is an enumerator that may parse like a name, but it is not a key.
    if (!key || *key == Key::Count) throw Failure("no key \"{}\"", name);
    keys.push_back(*key);
  }
  // One frame passes after each change, and keys come up in reverse order. "Shift+Right" is Shift
  // down, Right down, Right up, Shift up: four frames.
  for (const Key key : keys) {
    input().QueueKey(key, true);
    playthrough_.StepFrames(1);
  }
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    input().QueueKey(*key, false);
    playthrough_.StepFrames(1);
  }
}

void Player::SetClock(const Words& words) {
  const DateTime now = DateTime::FromUnixSeconds(device_clock::UnixSeconds());
  const std::string& first = words.at(0);
  if (first.starts_with('+')) {
    static const std::map<char, int> kUnits{
        {'s', 1}, {'m', kSecondsPerMinute}, {'h', kSecondsPerHour}, {'d', kSecondsPerDay}};
    const auto unit = kUnits.find(first.back());
    if (unit == kUnits.end()) throw Failure("clock +N followed by s, m, h or d");
    // Strips the plus and the unit: "+90m" leaves "90", and 90 times 60 moves the clock on by 5400
    // s. A bare "+90" never gets here, as its last character is no unit.
    const float count = ReadNumber(first.substr(1, first.size() - 2));
    device_clock::Set(now.AddSeconds(double(count) * unit->second));
  } else {
    std::string text = first;
    // An unquoted date and time arrive as two words and are joined again; a quoted one is already
    // whole.
    for (size_t i = 1; i < words.size(); ++i) text += " " + words[i];
    const std::optional<DateTime> set = DateTime::Parse(text);
    if (!set) throw Failure("clock takes +N[smhd] or \"2027-01-31 23:59:00\"");
    device_clock::Set(*set);
  }
  playthrough_.StepFrames(1);
}

void Player::WaitUntil(Words words) {
  const float patience = TakePatience(words);
  // The condition is checked before the first frame, so one that already holds costs no time, and
  // "within 0" checks exactly once. Patience is counted in game time, a sixtieth of a second a
  // frame, however long the frames take to run.
  for (float waited = 0;; waited += Playthrough::kFrameSeconds) {
    const std::optional<std::string> wrong = Check(words);
    if (!wrong) return;
    if (waited >= patience) {
      throw Failure("stalled: {} in {} s: {}", fmt::join(words, " "), patience, *wrong);
    }
    playthrough_.StepFrames(1);
  }
}

void Player::FightUntil(Words words) {
  const float patience = TakePatience(words);
  if (Bot(playthrough_).Fight(patience, [&] { return !Check(words); })) return;
  // The condition is asked again only to word the failure; value_or covers the case that it has
  // come to hold by now.
  throw Failure("stalled: the bot fought {} s and {} never held: {}", patience,
                fmt::join(words, " "), Check(words).value_or(""));
}

void Player::FleeUntil(Words words) {
  const float patience = TakePatience(words);
  // The first word names what to run from, and the rest is the condition: "Boss ended within 5"
  // gives a patience of 5, flight from "Boss" and the condition "ended".
  const std::string from = words.front();
  words.erase(words.begin());
  // Looked up afresh on each call, because the object may move, vanish or appear during the run;
  // nothing is returned while it is not found.
  const auto danger = [&]() -> std::optional<Vec3> {
    const Ref<Object> found = scenes::FindObject(from);
    return found ? std::optional<Vec3>(found->position()) : std::nullopt;
  };
  if (Bot(playthrough_).RunFrom(danger, patience, [&] { return !Check(words); })) return;
  throw Failure("stalled: the squad ran from {} for {} s and {} never held: {}", from, patience,
                fmt::join(words, " "), Check(words).value_or(""));
}

void Player::TakePicture(const Words& words) {
  const Bitmap picture = playthrough_.Picture();
  // In "menu.scenario", the step "picture start" saves menu/start.png under the picture folder.
  // Saving comes before the faults are judged, so a failed step still leaves its picture to look
  // at.
  const std::filesystem::path file =
      output_.pictureFolder / scenario_.file.stem() / (words.at(0) + ".png");
  picture.SavePng(file);
  // The faults are read from the live scene, not from the bitmap, so no frame may run between the
  // picture and this call.
  const std::vector<std::string> faults = FindScreenFaults();
  // With a callback, judging the faults is left to it, and they do not fail the step here.
  if (output_.pictured) return output_.pictured(file, picture, faults);
  if (!faults.empty()) throw Failure("{} (picture {})", fmt::join(faults, "; "), file.string());
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  // "" is a word, though an empty one.
  bool inWord = false;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A backslash escapes only inside quotes, where the next character is taken whatever it is;
    // elsewhere it is an ordinary character.
    if (quoted && c == '\\' && i + 1 < line.size()) {
      word.push_back(line[++i]);
    } else if (c == '"') {
      // A quote only switches the mode and does not end the word: a"b c"d is the single word ab
      // cd.
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && c == '#') {
      // This also cuts a word short: a#b leaves a, which is pushed after the loop.
      break;
    } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
      // Clearing inWord makes a run of spaces end one word only. A carriage return counts as
      // space, so Windows line ends leave no trace in the last word.
      if (inWord) words.push_back(std::exchange(word, {}));
      inWord = false;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (quoted) throw Failure("a quote is not closed");
  if (inWord) words.push_back(std::move(word));
  return words;
}

// Checks the verbs and word counts of the whole file before returning, so a mistyped verb on the
// last line is reported before any step is played.
Scenario Scenario::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw Failure("{}: cannot be read", file.string());
  Scenario scenario{file, {}};
  int lineNumber = 0;
  std::string_view rest = *text;
  while (!rest.empty()) {
    ++lineNumber;
    // The last line may lack its newline: for "wait 1", find gives npos, end becomes 6, and the
    // min below removes 6 characters rather than 7, which would run past the view.
    const size_t end = std::min(rest.find('\n'), rest.size());
    std::vector<std::string> words;
    try {
      words = SplitWords(rest.substr(0, end));
    } catch (const Failure& failure) {
      throw Failure("{}:{}: {}", file.string(), lineNumber, failure.what());
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // Blank and comment lines make no step but have been counted, so the line numbers in messages
    // match the file.
    if (words.empty()) continue;
    Step step{lineNumber, words.front(), {words.begin() + 1, words.end()}};
    const auto verb = kVerbs.find(step.verb);
    if (verb == kVerbs.end()) {
      throw Failure("{}:{}: unknown step \"{}\"", file.string(), lineNumber, step.verb);
    }
    if (step.words.size() < verb->second.least || step.words.size() > verb->second.most) {
      throw Failure("{}:{}: {} takes {} to {} words, not {}", file.string(), lineNumber, step.verb,
                    verb->second.least, verb->second.most, step.words.size());
    }
    scenario.steps.push_back(std::move(step));
  }
  return scenario;
}

void Play(const Scenario& scenario, const PlaythroughOptions& options,
          const ScenarioOutput& output) {
  Player player(scenario, options, output);
  for (const Step& step : scenario.steps) {
    try {
      player.Play(step);
    } catch (const std::exception& error) {
      throw Failure("{}:{}: {}: {}", scenario.file.string(), step.line, step.verb, error.what());
    }
  }
  try {
    // Ending the world explicitly lets its closing errors fail the scenario. After a failed step
    // this is skipped, and the player's destructor clears up while the exception leaves.
    player.End();
  } catch (const std::exception& error) {
    throw Failure("{}: at the end: {}", scenario.file.string(), error.what());
  }
}

}  // namespace muster::playtest
