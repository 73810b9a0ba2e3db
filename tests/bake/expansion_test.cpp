/*
 * Expands short YAML texts with Content and compares the recipes or errors that come out. Every
 * test goes through ExpandFiles, which adds the files, expands them and returns both lists in an
 * Expanded. Two tables hold most of the cases: kCases for texts that must expand without errors,
 * and kFaults for texts with the exact first error. Single tests cover several files, rand, and
 * carrying on after a fault.
 */
#include <gtest/gtest.h>

#include "bake/source/content.h"

namespace muster::bake {
namespace {

struct Expanded {
  std::vector<Recipe> recipes;
  std::vector<std::string> errors;

  /// Every recipe as "path=json", one a line.
  std::string Text() const {
    std::string text;
    // The recipes are compared as one string, so the expected texts also fix the order of the
    // recipes and of the keys inside them.
    for (const Recipe& recipe : recipes) text += recipe.path + "=" + recipe.data.Dump() + "\n";
    return text;
  }
};

Expanded ExpandFiles(const std::vector<std::pair<std::string, std::string>>& files) {
  Content content;
  for (const auto& [name, text] : files) content.AddFile(name, text);
  Expanded expanded;
  // "t" is the one kind these tests allow, which is why the `tt` row in kFaults is refused.
  expanded.recipes = content.Expand({"t"});
  // Read after Expand, because some faults can only be found there: an unknown kind, for example,
  // since AddFile is not told the kinds.
  expanded.errors = content.errors();
  return expanded;
}

struct Case {
  const char* what;
  const char* yaml;
  const char* expected;
};

class Expansion : public testing::TestWithParam<Case> {};

TEST_P(Expansion, GivesTheExpectedRecipes) {
  const Case& c = GetParam();
  const Expanded expanded = ExpandFiles({{"a.yaml", c.yaml}});
  // Comparing with an empty list, rather than calling empty(), prints the unexpected messages on
  // failure.
  ASSERT_EQ(expanded.errors, std::vector<std::string>{}) << c.what;
  EXPECT_EQ(expanded.Text(), c.expected) << c.what;
}

// Some results worth knowing: `-7 % 3` is 2, taking the sign of the divisor, and `0 or 5` gives 5,
// not true. `int(-2.7)` cuts towards zero to -2, while `round(2.5)` goes up to 3. sin and cos take
// degrees. `curve` at 15 lies halfway between the points at 10 and 20 and gives 150; at 99 it
// holds the last value, 200. `shade` by 0.5 halves each channel, 80 to 40 in hex; by 1.5 it goes
// halfway to white, 00 to 80.
const Case kCases[] = {
    {"plain values keep their types", "t: {A: {n: 1, f: 1.5, s: '1', b: true, l: [1, x]}}",
     "A={\"n\":1,\"f\":1.5,\"s\":\"1\",\"b\":true,\"l\":[1,\"x\"]}\n"},
    {"a fragment with defaults and with",
     "define: {Lamp: {params: {height: 4, lit: true}, pole: [1, $height, 1], bulb: {if: $lit, "
     "y: '${height + 0.5}'}}}\n"
     "t: {Tall: {use: Lamp, with: {height: 7}}, Dark: {use: Lamp, with: {lit: false}}}",
     "Tall={\"pole\":[1,7,1],\"bulb\":{\"y\":7.5}}\nDark={\"pole\":[1,4,1]}\n"},
    {"maps merge key by key, lists replace, null removes",
     "define: {Base: {a: {x: 1, y: 2}, l: [1, 2], gone: 3}}\n"
     "t: {M: {use: Base, a: {y: 5, z: 6}, l: [9], gone: null}}",
     "M={\"a\":{\"x\":1,\"y\":5,\"z\":6},\"l\":[9]}\n"},
    {"several fragments merge in order",
     "define: {One: {a: 1, b: 1}, Two: {b: 2, c: 2}}\nt: {M: {use: [One, Two], c: 3}}",
     "M={\"a\":1,\"b\":2,\"c\":3}\n"},
    {"each repeats an entry, with let",
     "t: {'L_${n}': {each: {n: 1..3}, let: {d: '${n * 2}'}, v: $d}}",
     "L_1={\"v\":2}\nL_2={\"v\":4}\nL_3={\"v\":6}\n"},
    {"several names give every combination, the first slowest",
     "t: {'${a}${b}': {each: {a: [x, y], b: 1..2}}}", "x1={}\nx2={}\ny1={}\ny2={}\n"},
    {"each over a list of maps and of lists",
     "t: {'${r.name}': {each: {r: [{name: p, v: 1}, {name: q, v: 2}]}, v: $r.v}, "
     "'i${p[0]}': {each: {p: [[1, a], [2, b]]}, w: '${p[1]}'}}",
     "p={\"v\":1}\nq={\"v\":2}\ni1={\"w\":\"a\"}\ni2={\"w\":\"b\"}\n"},
    {"each repeats list items, and an empty range gives none",
     "t: {R: {rows: [0, {each: {i: 1..3}, id: $i}, {each: {j: 1..0}, id: $j}]}}",
     "R={\"rows\":[0,{\"id\":1},{\"id\":2},{\"id\":3}]}\n"},
    {"splice puts a list's items in place",
     "define: {Few: [2, 3]}\nt: {S: {l: [1, {splice: $Few}, 4, {splice: ['${5}']}]}}",
     "S={\"l\":[1,2,3,4,5]}\n"},
    {"a fragment read as a name, also inside a text",
     "define: {Palette: {gold: '#ffcc00'}, Glsl: 'float x;'}\n"
     "t: {P: {c: $Palette.gold, code: 'a ${Glsl} b'}}",
     "P={\"c\":\"#ffcc00\",\"code\":\"a float x; b\"}\n"},
    {"$$ is a plain dollar sign, and a lone $ stays", "t: {D: {a: '$$name', b: '5 $', c: 'x$$'}}",
     "D={\"a\":\"$name\",\"b\":\"5 $\",\"c\":\"x$\"}\n"},
    {"operators and precedence",
     "t: {E: {a: '${1 + 2 * 3}', b: '${(1 + 2) * 3}', c: '${7 % 3}', d: '${-7 % 3}', e: '${7 / "
     "2}', f: '${2 < 3 and not (1 == 2)}', g: '${0 or 5}', h: '${1 > 2 ? \"y\" : \"n\"}', i: "
     "'${\"a\" + 1}', j: '${[1, 2] + [3]}'}}",
     "E={\"a\":7,\"b\":9,\"c\":1,\"d\":2,\"e\":3.5,\"f\":true,\"g\":5,\"h\":\"n\",\"i\":\"a1\","
     "\"j\":[1,2,3]}\n"},
    {"functions",
     "t: {F: {a: '${min(3, 1, 2)}', b: '${max([4, 9])}', c: '${abs(-2)}', d: '${floor(2.7)}', "
     "e: '${ceil(2.1)}', f: '${round(2.5)}', g: '${int(-2.7)}', h: '${sqrt(16)}', i: '${pow(2, "
     "10)}', j: '${round(sin(90) * 100)}', k: '${round(cos(60) * 100)}', l: '${clamp(5, 0, 3)}', "
     "m: '${lerp(10, 20, 0.25)}', n: '${len(\"añb\")}', o: '${pad(7, 3)}', p: '${join([1, 2], "
     "\"|\")}', q: '${curve(15, [[10, 100], [20, 200]])}', r: '${curve(99, [[10, 100], [20, "
     "200]])}'}}",
     "F={\"a\":1,\"b\":9,\"c\":2,\"d\":2,\"e\":3,\"f\":3,\"g\":-2,\"h\":4,\"i\":1024,\"j\":100,"
     "\"k\":50,\"l\":3,\"m\":12.5,\"n\":3,\"o\":\"007\",\"p\":\"1|2\",\"q\":150,\"r\":200}\n"},
    {"shade darkens below 1 and lightens above, keeping alpha",
     "t: {C: {a: '${shade(\"#804020\", 0.5)}', b: '${shade(\"#804020ff\", 2)}', c: "
     "'${shade(\"#000000\", 1.5)}'}}",
     "C={\"a\":\"#402010\",\"b\":\"#ffffffff\",\"c\":\"#808080\"}\n"},
    {"a parameter default may use an earlier one",
     "define: {Box: {params: {w: 2, h: '${w * 3}'}, size: [$w, $h]}}\nt: {B: {use: Box}}",
     "B={\"size\":[2,6]}\n"},
    {"a plain fragment serves as a whole value", "define: {Rows: [{id: 1}]}\nt: {T: {use: Rows}}",
     "T=[{\"id\":1}]\n"},
    {"fragments see their parameters, not the caller's names",
     "define: {Inner: {params: {x: 1}, v: $x}}\n"
     "t: {N: {let: {x: 5}, a: {use: Inner}, b: {use: Inner, with: {x: $x}}}}",
     "N={\"a\":{\"v\":1},\"b\":{\"v\":5}}\n"},
};

// Cases are numbered by their row, so inserting one renumbers those after it; the `what` text
// printed on failure is the steadier name.
INSTANTIATE_TEST_SUITE_P(Cases, Expansion, testing::ValuesIn(kCases));

// A uses a fragment that only the later file defines, so fragments from all files must be known
// before any recipe is expanded. The recipes still follow the order in which the files were added.
TEST(ExpansionAcrossFiles, FragmentsAreGlobalAndFilesKeepTheirOrder) {
  const Expanded expanded = ExpandFiles(
      {{"a.yaml", "t: {A: {use: FromB}}"}, {"b.yaml", "define: {FromB: {v: 1}}\nt: {B: {v: 2}}"}});
  ASSERT_TRUE(expanded.errors.empty());
  EXPECT_EQ(expanded.Text(), "A={\"v\":1}\nB={\"v\":2}\n");
  EXPECT_EQ(expanded.recipes[1].source, "b.yaml:2");
}

TEST(ExpansionAcrossFiles, RandIsRepeatableAndSpread) {
  const Expanded expanded =
      ExpandFiles({{"a.yaml",
                    "t: {'R${i}': {each: {i: 1..200}, v: '${rand(\"x\", i)}', w: "
                    "'${rand(\"x\", i)}'}}"}});
  ASSERT_TRUE(expanded.errors.empty());
  double sum = 0;
  for (const Recipe& recipe : expanded.recipes) {
    const double value = recipe.data["v"].AsDouble();
    // Exact equality is meant: v and w call rand with the same arguments, and the result must
    // depend on those alone, not on how many calls came before.
    EXPECT_EQ(value, recipe.data["w"].AsDouble());
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 1);
    sum += value;
  }
  // The mean of 200 evenly spread values has a standard deviation of about 0.289 / sqrt(200) =
  // 0.02, so 0.08 leaves room for nearly four. The divisor must match the range 1..200 in the
  // text.
  EXPECT_NEAR(sum / 200, 0.5, 0.08);
}

struct Fault {
  const char* yaml;
  const char* message;  ///< The whole first error, with its place.
};

class Faults : public testing::TestWithParam<Fault> {};

TEST_P(Faults, NameTheFileAndLine) {
  const Fault& fault = GetParam();
  const Expanded expanded = ExpandFiles({{"f.yaml", fault.yaml}});
  // Guards front(), which must not be called on an empty list. Only the first error is compared,
  // so a row may cause more.
  ASSERT_FALSE(expanded.errors.empty()) << fault.yaml;
  EXPECT_EQ(expanded.errors.front(), fault.message);
}

const Fault kFaults[] = {
    {"t:\n  A: {v: '${1 +}'}\n", "f.yaml:2: in \"1 +\": the expression ends too soon"},
    {"t:\n  A:\n    v: $nothing\n", "f.yaml:3: in \"nothing\": unknown name \"nothing\""},
    {"t:\n  A: {use: Missing}\n", "f.yaml:2: there is no fragment named \"Missing\""},
    {"define:\n  L: {params: {h: 1}, v: $h}\nt:\n  A:\n    use: L\n    with: {hh: 2}\n",
     "f.yaml:6: no fragment used here has a parameter \"hh\""},
    {"t:\n  A: {v: 1}\n  A: {v: 2}\n",
     "f.yaml:3: \"A\" is given twice in this map (also at line 2)"},
    {"t:\n  A: [1, 2\n", "f.yaml:3: end of sequence flow not found"},
    {"define:\n  L:\n    v: $oops\nt:\n  A: {use: L}\n",
     "f.yaml:3: in \"oops\": unknown name \"oops\" (used at f.yaml:5)"},
    {"define:\n  In: {v: $oops}\n  Out: {w: {use: In}}\nt:\n  A: {use: Out}\n",
     "f.yaml:2: in \"oops\": unknown name \"oops\" (used at f.yaml:3, f.yaml:5)"},
    {"define:\n  L: {use: L}\nt:\n  A: {use: L}\n",
     "f.yaml:2: the fragment L uses itself (used at f.yaml:4)"},
    {"tt:\n  A: {}\n", "f.yaml:1: there is no kind \"tt\""},
    {"t: {A: {}}\n---\nt: {B: {}}\n",
     "f.yaml:3: a content file holds one document: a second one here would be lost"},
    {"t:\n  'A_${n}': {v: 1}\n", "f.yaml:2: in \"n\": unknown name \"n\""},
    {"t:\n  A:\n    v: 'a $b c'\n",
     "f.yaml:3: inside a text, write ${name} for a value, or $$ for a dollar sign"},
    {"t:\n  A: {l: [{splice: 1}]}\n", "f.yaml:2: `splice` needs a list, not a number"},
    {"t:\n  A:\n    X:\n      each: {n: 1..2}\n", "f.yaml:3: the key \"X\" comes out twice"},
    {"t:\n  ../up: {}\n", "f.yaml:2: \"../up\" is no resource path"},
    {"t:\n  A: {v: '${pad(1)}'}\n", "f.yaml:2: in \"pad(1)\": pad takes 2 values"},
    {"t:\n  A: {v: '${int(\"x1\")}'}\n",
     "f.yaml:2: in \"int(\"x1\")\": int needs a whole number, not \"x1\""},
    {"t:\n  A: {v: '${round(1e30)}'}\n",
     "f.yaml:2: in \"round(1e30)\": the result is no whole number that fits"},
    {"t:\n  A: {v: '${1 / 0}'}\n", "f.yaml:2: in \"1 / 0\": division by zero"},
    {"t:\n  A: {v: '${len(5)}'}\n", "f.yaml:2: in \"len(5)\": expected a text, not a number"},
    {"t:\n  A: {v: '${[1][3]}'}\n", "f.yaml:2: in \"[1][3]\": item 3 is outside a list of 1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Faults, testing::ValuesIn(kFaults));

TEST(ExpansionFaults, OneBadRecipeDoesNotHideTheOthers) {
  const Expanded expanded =
      ExpandFiles({{"f.yaml", "t:\n  A: {v: $x}\n  B: {v: 1}\n  C: {v: $y}\n"}});
  // A and C each add an error and lose their recipe, while B between them still comes out.
  EXPECT_EQ(expanded.errors.size(), 2u);
  EXPECT_EQ(expanded.Text(), "B={\"v\":1}\n");
}

// Fragments share one set of names across files. The error is placed at the second definition, in
// the order the files were added, and points back to the first.
TEST(ExpansionFaults, AFragmentDefinedTwiceNamesBothPlaces) {
  const Expanded expanded =
      ExpandFiles({{"a.yaml", "define: {F: 1}"}, {"b.yaml", "define:\n  F: 2"}});
  ASSERT_EQ(expanded.errors.size(), 1u);
  EXPECT_EQ(expanded.errors[0], "b.yaml:2: the fragment F is already defined at a.yaml:1");
}

}  // namespace
}  // namespace muster::bake
