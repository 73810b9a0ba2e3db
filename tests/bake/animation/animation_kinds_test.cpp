/*
 * Bakes short YAML texts and checks the errors that come back. BakeErrors writes each text as
 * graph.yaml beside kClips, runs the bake in a scratch folder and hands the errors to the test.
 * One test expects no errors, one compares two messages in full with their line numbers, and a
 * table of BadCase rows expects exactly one error for each row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bake/run/bake_run.h"

namespace muster::bake {
namespace {

// Baked along with every text below, so a graph can name Clip/Idle and Clip/Shot without declaring
// them. A fault in here would add an error to each test and break the count of one that the
// BadCase rows rely on. Keys are spelt both ways on purpose of coverage: a map of time to value,
// and a list of [time, value] pairs.
constexpr std::string_view kClips = R"(
clips:
  Clip/Idle: {loop: true, tracks: {.: {scale: {0: 1, 1: 1.1}}}}
  Clip/Shot:
    tracks: {Arm: {rotation: [[0, [0, 0, 0]], [0.2, [-40, 0, 0]]]}}
    events: [{time: 0.1, name: Fire, int: 2}]
)";

/// Bakes a content file beside a file of good clips, in a scratch folder, and answers the errors.
std::vector<std::string> BakeErrors(std::string_view yaml) {
  // Named after the running test, so tests do not share a folder. In a parameterised test the name
  // ends in "/0", "/1" and so on, which makes the root a nested folder and needs
  // create_directories rather than create_directory.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("animation_kinds_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Clears what an interrupted earlier run may have left, as stale files would be baked too.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "content");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before RunBake reads it.
  std::ofstream(root / "content" / "graph.yaml") << yaml;
  std::ofstream(root / "content" / "clips.yaml") << kClips;
  const BakeReport report =
      RunBake({.content = root / "content", .resources = root / "out", .threads = 1});
  std::filesystem::remove_all(root);
  return report.errors;
}

TEST(AnimationKinds, BakeAGoodGraphAndItsClips) {
  // Mixes the accepted spellings: a state as a bare clip name, as a map or empty, and `when` as
  // one name or as a list.
  const std::string yaml = R"(
animators:
  Animator/Test:
    parameters: {isShot: trigger, Speed: {float: 1}, isDie: bool}
    layers:
      Base:
        states:
          Idle: Clip/Idle
          Shot: {clip: Clip/Shot, speedParameter: Speed}
          Dead: {}
        transitions:
          - {from: Idle, to: Shot, when: isShot, duration: 0.1}
          - {from: Shot, to: Idle, exit: 1}
          - {from: any, to: Dead, when: [isDie, "Speed > 0.5"]}
      Upper: {weight: 0, mask: [Arm], states: {None: {}}}
)";
  EXPECT_EQ(BakeErrors(yaml), std::vector<std::string>{});
}

TEST(AnimationKinds, PointAtTheLineOfTheFaultyTransitionAndEvent) {
  const std::vector<std::string> errors = BakeErrors(R"(animators:
  Animator/Test:
    layers:
      Base:
        states: {Idle: {}, Run: {}}
        transitions:
          - {from: Idle, to: Run, exit: 1}
          - {from: Run, to: Walk, exit: 1}
clips:
  Clip/Odd:
    events:
      - {time: 0, name: Step}
      - {time: 0.5}
)");
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "content/graph.yaml:8: animators Animator/Test: layer \"Base\": "
                        "transition 2: to: no state \"Walk\"",
                        "content/graph.yaml:13: clips Clip/Odd: events: event 2 has no name"}));
}

struct BadCase {
  const char* what;
  const char* yaml;
  const char* message;
};

class AnimationKindsRejects : public testing::TestWithParam<BadCase> {};

TEST_P(AnimationKindsRejects, NamingTheFileAndLine) {
  const BadCase& c = GetParam();
  const std::vector<std::string> errors = BakeErrors(c.yaml);
  // Stops here when the list is empty, since errors[0] is read next. Demanding exactly one also
  // shows that a fault sets off no follow-up errors.
  ASSERT_EQ(errors.size(), 1u) << c.what;
  EXPECT_NE(errors[0].find("graph.yaml:"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(c.message), std::string::npos) << c.what << ": " << errors[0];
}

// The rows with an unknown state carry `exit: 1`, because a transition with neither `when` nor
// `exit` is an error itself, as the "needs a condition" row shows.
INSTANTIATE_TEST_SUITE_P(
    Graphs, AnimationKindsRejects,
    testing::Values(
        BadCase{
            "a transition to an unknown state",
            "animators: {A: {layers: {Base: {states: {Idle: {}}, transitions: [{from: Idle, to: "
            "Run, exit: 1}]}}}}",
            "to: no state \"Run\""},
        BadCase{"a transition from an unknown state",
                "animators: {A: {layers: {Base: {states: {Idle: {}}, transitions: [{from: Walk, "
                "to: Idle, exit: 1}]}}}}",
                "from: no state \"Walk\""},
        BadCase{"an unknown parameter in a condition",
                "animators: {A: {parameters: {isDie: bool}, layers: {Base: {states: {Idle: {}, "
                "Dead: {}}, transitions: [{from: any, to: Dead, when: \"isDead\"}]}}}}",
                "unknown parameter \"isDead\""},
        BadCase{"an unknown parameter in a comparison",
                "animators: {A: {layers: {Base: {states: {Idle: {}, Run: {}}, transitions: "
                "[{from: Idle, to: Run, when: [\"speed > 0.1\"]}]}}}}",
                "unknown parameter \"speed\""},
        BadCase{"a transition that could never wait",
                "animators: {A: {layers: {Base: {states: {Idle: {}, Run: {}}, transitions: "
                "[{from: Idle, to: Run}]}}}}",
                "needs a condition"},
        BadCase{"a missing clip",
                "animators: {A: {layers: {Base: {states: {Idle: Clip/Nothing}}}}}",
                "no clip \"Clip/Nothing\""},
        BadCase{"a parameter of no type",
                "animators: {A: {parameters: {x: double}, layers: {Base: {states: {I: {}}}}}}",
                "\"double\" is no type"},
        BadCase{"an event without a name",
                "clips: {Clip/Bad: {tracks: {.: {alpha: {0: 0, 1: 1}}}, events: [{time: 0.5}]}}",
                "event 1 has no name"},
        BadCase{"an event with two arguments",
                "clips: {Clip/Bad: {events: [{time: 0, name: Hit, int: 1, text: a}]}}",
                "more than one argument"},
        BadCase{"an unknown ease",
                "clips: {Clip/Bad: {tracks: {.: {alpha: {keys: {0: 0, 1: 1}, ease: Wobbly}}}}}",
                "no ease \"Wobbly\""}));

}  // namespace
}  // namespace muster::bake
