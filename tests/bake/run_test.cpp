/*
 * Runs the baker over a content folder and checks what each run bakes, leaves, removes or reports.
 * Most tests write sources with Put, bake, change something and bake again; what the first run
 * left behind decides what the second has to do, so the order of these calls matters.
 */
#include "bake/bake_fixture.h"

namespace muster::bake {
namespace {

using testing::ElementsAre;
using RunTest = BakeFixture;

// Copy builds on Base and Alone on neither, so a change to Base must reach two of the three.
constexpr const char* kTemplates = R"(
templates:
  Prop/Base: {tag: Base}
  Prop/Copy: {template: Prop/Base}
  Prop/Alone: {tag: Alone}
)";

TEST_F(RunTest, ASecondRunBakesNothing) {
  Put("props.yaml", kTemplates);
  const BakeReport first = Bake();
  // The message is evaluated only on failure, so errors[0] is not touched when the list is empty.
  ASSERT_TRUE(first.errors.empty()) << first.errors[0];
  EXPECT_EQ(first.baked, 3);
  const BakeReport second = Bake();
  EXPECT_EQ(second.baked, 0);
  EXPECT_EQ(second.upToDate, 3);
}

TEST_F(RunTest, AChangeBakesItsRecipeAndWhatNeedsIt) {
  Put("props.yaml", kTemplates);
  Bake();
  // The file's bytes differ but its recipes do not, so files are not compared as plain text.
  Put("props.yaml", std::string(kTemplates) + "  # A comment changes nothing.\n");
  EXPECT_EQ(Bake().baked, 0);
  Put("props.yaml", R"(
templates:
  Prop/Base: {tag: Changed}
  Prop/Copy: {template: Prop/Base}
  Prop/Alone: {tag: Alone}
)");
  // ElementsAre fixes number and order: Base before the Copy that needs it, and no Alone.
  EXPECT_THAT(Bake().baked_keys, ElementsAre("templates:Prop/Base", "templates:Prop/Copy"));
  EXPECT_NE(Read("Prop/Base.template").find("Changed"), std::string::npos);
}

TEST_F(RunTest, AChangedFragmentBakesOnlyItsUsers) {
  Put("define.yaml", "define: {Look: {tag: A}}");
  Put("props.yaml", "templates:\n  Prop/User: {use: Look}\n  Prop/Other: {tag: B}\n");
  Bake();
  // User and Other share an untouched file, so what is out of date is decided per recipe and
  // through the fragments it uses.
  Put("define.yaml", "define: {Look: {tag: C}}");
  EXPECT_THAT(Bake().baked_keys, ElementsAre("templates:Prop/User"));
}

TEST_F(RunTest, WhatNoRecipeMakesIsRemovedWithItsEmptyFolders) {
  Put("props.yaml", "templates:\n  Deep/Folder/Thing: {}\n  Kept: {}\n");
  Bake();
  ASSERT_TRUE(Exists("Deep/Folder/Thing.template"));
  Put("props.yaml", "templates:\n  Kept: {}\n");
  const BakeReport report = Bake();
  // Counts the one file, not the two folders that went with it.
  EXPECT_EQ(report.removed, 1);
  EXPECT_FALSE(Exists("Deep"));
  EXPECT_TRUE(Exists("Kept.template"));
}

TEST_F(RunTest, AReadyMadeFileTakesARecipesPlaceUntilItGoes) {
  Put("props.yaml", "templates:\n  Prop/Lamp: {tag: Baked}\n");
  Put("files/Prop/Lamp.template", "{\"name\":\"ReadyMade\"}");
  Put("files/Other/Picture.png", "png bytes");
  ASSERT_TRUE(Bake().errors.empty());
  EXPECT_EQ(Read("Prop/Lamp.template"), "{\"name\":\"ReadyMade\"}");
  EXPECT_EQ(Read("Other/Picture.png"), "png bytes");

  // The recipe has not changed since the last run, yet it must be baked now that nothing stands in
  // its place.
  Remove("files/Prop/Lamp.template");
  Remove("files/Other/Picture.png");
  ASSERT_TRUE(Bake().errors.empty());
  EXPECT_NE(Read("Prop/Lamp.template").find("Baked"), std::string::npos);
  EXPECT_FALSE(Exists("Other/Picture.png"));
}

TEST_F(RunTest, AFailedRecipeIsReportedAndTriedAgain) {
  Put("props.yaml", "templates:\n  Prop/Good: {}\n  Prop/Bad: {Thing#2: {}}\n");
  const BakeReport first = Bake();
  ASSERT_EQ(first.errors.size(), 1u);
  EXPECT_EQ(first.errors[0], "content/props.yaml:3: templates Prop/Bad: Thing#2 must follow Thing");
  EXPECT_TRUE(Exists("Prop/Good.template"));
  // The recipe that failed is tried again though its source is the same, while the good one is
  // left alone.
  EXPECT_THAT(Bake().baked_keys, ElementsAre("templates:Prop/Bad"));
}

TEST_F(RunTest, FaultsInTheSourcesStopTheRunBeforeAnythingChanges) {
  Put("props.yaml", "templates:\n  Prop/Good: {}\n");
  Bake();
  Put("props.yaml", "templates:\n  Prop/Good: {v: $nothing}\n");
  const BakeReport report = Bake();
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], "content/props.yaml:2: in \"nothing\": unknown name \"nothing\"");
  // The output of the earlier run survives, although its recipe can no longer be read.
  EXPECT_TRUE(Exists("Prop/Good.template"));
}

TEST_F(RunTest, ARecipeDefinedTwiceIsAnError) {
  Put("a.yaml", "templates:\n  Prop/Twice: {}\n");
  Put("b.yaml", "\ntemplates:\n  Prop/Twice: {}\n");
  const BakeReport report = Bake();
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0],
            "content/b.yaml:3: the templates Prop/Twice is already defined at content/a.yaml:2");
}

TEST_F(RunTest, AMissingContentFolderIsAnErrorAndRemovesNothing) {
  Put("props.yaml", kTemplates);
  Bake();
  // A folder that is not there must not pass for an empty one, or every output would be removed.
  const BakeReport report = RunBake({root_ / "elsewhere", resources_, 1, "test"});
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.removed, 0);
  EXPECT_TRUE(Exists("Prop/Base.template"));
}

TEST_F(RunTest, ANewBakerProgramBakesEverythingAgain) {
  Put("props.yaml", kTemplates);
  Bake();
  // The sources are unchanged; a new value in the last field is enough to put all three out of
  // date.
  EXPECT_EQ(RunBake({content_, resources_, 1, "another"}).baked, 3);
}

}  // namespace
}  // namespace muster::bake
