/*
 * Turns plain structs into JSON and back through one Fields method each, which lists keys beside
 * references to members. ToJson and FromJson both walk that list, so reading and writing cannot
 * disagree about names. The tests use one struct holding many kinds of field and check the round
 * trip, the written form, the looser forms accepted on reading, and the error messages with their
 * paths. CopyFrom works on two such lists directly, without JSON.
 */
#include "engine/data/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace muster {

namespace {

NAMED_ENUM(Element, Fire = 1, Ice);

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Reward {
  int kind = 0;
  int64_t amount = 0;
  // Each call takes a key and a reference and returns something callable, so the fields chain. A
  // member left out here would be neither read nor written.
  void Fields(FieldList& field) { field("kind", kind)("amount", amount); }
  bool operator==(const Reward&) const = default;
};

struct Sample {
  bool flag = false;
  // Defaults other than zero, here and for speed and name, let a test tell a field that was kept
  // from one that was cleared.
  int count = 5;
  int64_t big = 0;
  float speed = 1.5f;
  std::string name = "unnamed";
  Element element = Element::Fire;
  Vec3 at{};
  Color tint = kWhite;
  Json extra;
  Reward reward;
  std::vector<Reward> rewards;
  std::array<int, 3> slots{};
  std::set<int> ids;
  std::optional<int> maybe;
  std::map<int, int> byLevel;
  std::map<Element, float> byElement;
  std::map<std::string, Reward> named;
  std::vector<bool> bits;

  void Fields(FieldList& field) {
    field("flag", flag)("count", count)("big", big)("speed", speed)("name", name)(
        "element", element)("at", at)("tint", tint)("extra", extra)("reward", reward)(
        "rewards", rewards)("slots", slots)("ids", ids)("maybe", maybe)("byLevel", byLevel)(
        "byElement", byElement)("named", named)("bits", bits);
  }
};

Sample Filled() {
  Sample sample;
  sample.flag = true;
  sample.count = -3;
  // 2^60 is beyond 2^53, so a reader that took whole numbers through a double could lose digits
  // for other values of this size.
  sample.big = int64_t{1} << 60;
  sample.speed = 0.1f;
  sample.name = "金币";
  sample.element = Element::Ice;
  sample.at = {1, 2, 3};
  sample.tint = Color::Bytes(255, 128, 0, 64);
  sample.extra = Json::Parse(R"({"free":[1,"form"]})");
  sample.reward = {2, 300};
  sample.rewards = {{1, 10}, {2, 20}};
  sample.slots = {7, 8, 9};
  sample.ids = {4, 2};
  // A present zero, which must stay distinct from an absent value after the round trip.
  sample.maybe = 0;
  sample.byLevel = {{3, 30}, {10, 100}};
  sample.byElement = {{Element::Ice, 0.5f}};
  sample.named = {{"gold", {1, 5}}};
  sample.bits = {true, false, true};
  return sample;
}

TEST(Fields, WriteAndReadRoundTrip) {
  const Sample written = Filled();
  const Json json = ToJson(written);
  EXPECT_EQ(json.members().front().first, "flag");
  // Goes through text, not just the Json object, and passes true so that a written key which no
  // field claims would be an error.
  const Sample read = FromJson<Sample>(Json::Parse(json.Dump()), true);
  // Sample has no equality of its own, so its JSON form is compared. The direct checks below catch
  // a loss that writing alone would hide.
  EXPECT_EQ(ToJson(read), json);
  EXPECT_EQ(read.big, written.big);
  EXPECT_EQ(read.speed, 0.1f);
  EXPECT_EQ(read.rewards, written.rewards);
  EXPECT_EQ(read.byLevel, written.byLevel);
  EXPECT_EQ(read.bits, written.bits);
  EXPECT_EQ(read.maybe, 0);
}

TEST(Fields, WrittenFormIsPlain) {
  const Json json = ToJson(Filled());
  EXPECT_EQ(json["speed"].Dump(), "0.1");
  EXPECT_EQ(json["element"].Dump(), "2");
  // Keys come in number order; sorted as text, 10 would stand before 3.
  EXPECT_EQ(json["byLevel"].Dump(), R"({"3":30,"10":100})");
  EXPECT_EQ(json["byElement"].Dump(), R"({"2":0.5})");
  // The hex digits run red, green, blue, alpha: 128 is 80 and 64 is 40.
  EXPECT_EQ(json["tint"].Dump(), R"("#ff800040")");
  EXPECT_EQ(json["ids"].Dump(), "[2,4]");
  EXPECT_TRUE(ToJson(Sample{})["maybe"].is_null());
  // 0.3 of 255 is 76.5, not a whole byte, so the hex form would lose precision and the colour is
  // written as a list.
  EXPECT_EQ(ToJson(Color{0.3f, 0, 0, 1}).Dump(), "[0.3,0.0,0.0,1.0]");
}

TEST(Fields, MissingKeysKeepDefaults) {
  const Sample sample = FromJson<Sample>(Json::Parse(R"({"count":9})"));
  EXPECT_EQ(sample.count, 9);
  EXPECT_EQ(sample.name, "unnamed");
  EXPECT_EQ(sample.speed, 1.5f);
  EXPECT_EQ(sample.element, Element::Fire);
  // A null document reads like an empty object and leaves the defaults.
  EXPECT_EQ(FromJson<Sample>(Json()).count, 5);
}

TEST(Fields, ReadsTheFriendlyForms) {
  // Flags may be 0 or 1, a number may stand for a string, one number fills a whole vector, a
  // colour list may omit alpha, and enum keys may be names or numbers. 4.0 passes as a whole
  // number because it has no fraction.
  const Sample sample = FromJson<Sample>(Json::Parse(R"({
    "flag": 1, "name": 12, "element": "Ice", "at": 2, "tint": [1, 0, 0],
    "byElement": {"Fire": 2, "2": 3}, "maybe": null, "count": 4.0, "bits": [1, false, 0]
  })"));
  EXPECT_EQ(sample.bits, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(sample.flag);
  EXPECT_EQ(sample.name, "12");
  EXPECT_EQ(sample.element, Element::Ice);
  EXPECT_EQ(sample.at, (Vec3{2, 2, 2}));
  EXPECT_EQ(sample.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(sample.byElement.at(Element::Fire), 2);
  EXPECT_EQ(sample.byElement.at(Element::Ice), 3);
  EXPECT_FALSE(sample.maybe);
  EXPECT_EQ(sample.count, 4);
  // An explicit null clears the string, whereas a missing key would keep "unnamed".
  EXPECT_EQ(FromJson<Sample>(Json::Parse(R"({"name": null})")).name, "");
}

TEST(Fields, ErrorsNameTheFieldPath) {
  // Each pair holds a faulty document and part of the message it must cause. List items appear in
  // the path by index, map entries by key; the last case fails at the root and so has no path.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"count":"many"})", "count: expected a whole number"},
      {R"({"count":1.5})", "count: expected a whole number"},
      {R"({"rewards":[{"kind":1},{"amount":"x"}]})", "rewards[1].amount: expected"},
      {R"({"named":{"gold":{"kind":[]}}})", "named.gold.kind: expected"},
      {R"({"byLevel":{"three":1}})", "byLevel.three: expected a whole number as key"},
      {R"({"element":"Water"})", "element: unknown name \"Water\", expected one of Fire, Ice"},
      {R"({"slots":[1,2]})", "slots: expected a list of 3"},
      {R"({"at":[1,2]})", "at: expected a list of 3 numbers"},
      {R"({"tint":"red"})", "tint: expected a colour"},
      {R"({"rewards":{"kind":1}})", "rewards: expected a list"},
      {R"({"reward":{"nope":1}})", "reward.nope: no such field"},
      {R"({"bits":[true,2]})", "bits[1]: expected true or false"},
      {R"({"ids":[1,"x"]})", "ids[1]: expected a whole number"},
      {R"({"nope":1})", "nope: no such field"},
      {R"([1])", "expected an object"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Sample>(Json::Parse(text), true); },
                ThrowsMessage<Error>(HasSubstr(message)))
        << text;
  }
  // The same unknown key is ignored once strict reading is off.
  EXPECT_NO_THROW(FromJson<Sample>(Json::Parse(R"({"nope":1})"), false));
}

TEST(Fields, OtherWholeNumbersKeepToTheirRange) {
  EXPECT_EQ(FromJson<uint8_t>(Json(255)), 255);
  EXPECT_EQ(FromJson<uint64_t>(Json(int64_t{1} << 62)), uint64_t{1} << 62);
  EXPECT_EQ(FromJson<int16_t>(Json(-3)), -3);
  EXPECT_EQ(ToJson(uint16_t{65535}).Dump(), "65535");
  // The range in the message is that of the target type, so 256 is refused and not wrapped to 0.
  EXPECT_THAT([] { FromJson<uint8_t>(Json(256)); },
              ThrowsMessage<Error>(HasSubstr("expected a whole number from 0 to 255, found 256")));
  EXPECT_THROW(FromJson<uint32_t>(Json(-1)), Error);
}

TEST(Fields, CopyTakesEveryField) {
  Sample source = Filled();
  Sample target;
  FieldList from;
  // The lists refer to the members themselves, so both structs must outlive them, and copying into
  // the second list writes straight to target.
  source.Fields(from);
  FieldList to;
  target.Fields(to);
  to.CopyFrom(from);
  EXPECT_EQ(ToJson(target), ToJson(source));

  Reward other;
  FieldList shorter;
  other.Fields(shorter);
  // Two fields against eighteen: lists of different shape are refused.
  EXPECT_THROW(to.CopyFrom(shorter), Error);
}

}  // namespace
}  // namespace muster
