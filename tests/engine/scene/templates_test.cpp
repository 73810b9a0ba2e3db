/*
 * Builds objects from JSON, copies them and switches scenes, then checks fields, refs and the
 * order of hooks. Each fixture adds its resources in the constructor; tests then ask for them by
 * path without the extension, and component names in the data are resolved through
 * REGISTER_COMPONENT. A template stays asleep outside the scene, while Instantiate makes a live
 * copy that wakes inside the call. Scene loads are only requests until the end of a frame, so
 * those tests step frames between asking and checking.
 */
#include "engine/scene/templates.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/journal.h"

namespace muster {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_journal::Note;
using testing_journal::Take;

// Holds one ref of each kind that data can express: a child, the object itself, another template
// and a component on some object.
class TrapPart : public Component {
 public:
  void Fields(FieldList& field) override {
    // The strings are the keys used in the data. A key that is not listed here is an error, as the
    // "radios" case below shows.
    field("radius", radius)("flame", flame)("self", self)("burst", burst)("probe", probe);
  }
  float radius = 1;
  Ref<Object> flame;
  Ref<Object> self;
  Ref<Object> burst;
  Ref<testing_journal::HookProbe> probe;

 protected:
  // Notes the radius to prove that fields are filled in before Awake runs.
  void Awake() override { Note(fmt::format("{} awake, radius {}", name(), radius)); }
  void Start() override { Note(fmt::format("{} start", name())); }
};
REGISTER_COMPONENT(TrapPart);

class Chime : public Component {
 public:
  void Fields(FieldList& field) override { field("volume", volume); }
  float volume = 1;
};
REGISTER_COMPONENT(Chime);

}  // namespace

namespace testing_journal {
// Registered inside the namespace of the type, yet the data names it plainly as HookProbe.
REGISTER_COMPONENT(HookProbe);
}

namespace {

class TemplatesTest : public testing_journal::SceneTest {
 protected:
  TemplatesTest() {
    AddResource("Effect/Flame.template", R"({"name": "Flame", "Chime": {"volume": 0.5}})");
    // A plain name refers to an object in the tree, "." to the object itself, and "template:" to a
    // template outside the tree. "Chime#2" adds a second component of the same type. A child with
    // "template" starts from that template and lays its own keys over it, and "attach" hangs a
    // child under a named object, so Grip ends up below hand_r.
    AddResource("Prefab/Trap.template", R"({
      "name": "Trap", "tag": "Monster", "position": [0, 1, 0],
      "TrapPart": {"radius": 3, "flame": "Flame", "self": ".", "burst": "template:Effect/Flame",
               "probe": "Grip"},
      "Chime": {"volume": 0.25},
      "Chime#2": {"enabled": false},
      "children": {
        "Body": {"children": {"hand_r": {}}},
        "Flame": {"template": "Effect/Flame", "scale": 2},
        "Grip": {"attach": "hand_r", "HookProbe": {}}
      }})");
  }
};

TEST_F(TemplatesTest, ATemplateLoadsOnceAndGetsNoSteps) {
  const Ref<Object> trap = LoadTemplate("Prefab/Trap");
  ASSERT_TRUE(trap);
  EXPECT_TRUE(trap->is_template());
  // Its own data does not switch it off; a template counts as inactive, which keeps its hooks and
  // steps from running.
  EXPECT_FALSE(trap->active_in_hierarchy());
  // The second request returns the same object and does not build another.
  EXPECT_EQ(TryLoadTemplate("Prefab/Trap").get(), trap.get());
  // A missing file is a false ref here. A file that exists but holds bad data throws, as tested
  // below.
  EXPECT_FALSE(TryLoadTemplate("Prefab/Missing"));
  StepFrames();
  EXPECT_THAT(Take(), ::testing::IsEmpty());
  EXPECT_TRUE(scenes::Roots().empty());
}

TEST_F(TemplatesTest, DataDescribesObjectsComponentsChildrenAndRefs) {
  const Ref<Object> trap = LoadTemplate("Prefab/Trap");
  const TrapPart& component = trap->Require<TrapPart>();
  EXPECT_EQ(component.radius, 3);
  EXPECT_EQ(component.flame.get(), trap->Find("Flame").get());
  EXPECT_EQ(component.self.get(), trap.get());
  EXPECT_EQ(component.burst.get(), TryLoadTemplate("Effect/Flame").get());
  // Grip is written as a child of Trap but is found under the object it is attached to. Its ref
  // names the object, and the field's type picks the component on it.
  EXPECT_EQ(component.probe.get(),
            trap->Find("Body/hand_r/Grip")->GetComponent<testing_journal::HookProbe>().get());
  EXPECT_EQ(trap->tag(), "Monster");
  EXPECT_EQ(trap->local_position(), Vec3(0, 1, 0));
  const std::vector<Ref<Chime>> sounds = trap->GetComponents<Chime>();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0]->volume, 0.25f);
  EXPECT_FALSE(sounds[1]->enabled());
  const Ref<Object> flame = trap->Find("Flame");
  // The scale comes from the child's own entry and the volume of 0.5 from the template it uses.
  EXPECT_EQ(flame->local_scale(), Vec3(2));
  EXPECT_EQ(flame->Require<Chime>().volume, 0.5f);
}

TEST_F(TemplatesTest, InstantiatingCopiesFieldsRemapsRefsAndWakesInsideTheCall) {
  const Ref<Object> parent = Object::Create("Arena");
  const Ref<Object> copy = Instantiate("Prefab/Trap", parent);
  // Radius 3 shows that the copied fields are in place before Awake. The Chimes override no hooks
  // and leave no entries.
  EXPECT_THAT(Take(), ElementsAre("Trap awake, radius 3", "Grip.Awake", "Grip.OnEnable"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->parent().get(), parent.get());
  TrapPart& trap = copy->Require<TrapPart>();
  // Refs that point into the copied tree are turned to the matching object of the copy.
  EXPECT_EQ(trap.flame.get(), copy->Find("Flame").get());
  EXPECT_EQ(trap.self.get(), copy.get());
  // This ref points outside the copied tree, so it is kept and still means the shared template.
  EXPECT_EQ(trap.burst.get(), TryLoadTemplate("Effect/Flame").get());
  EXPECT_TRUE(trap.probe->object().IsChildOf(*copy));
  trap.radius = 7;
  StepFrames();
  EXPECT_THAT(Take(), ElementsAre("Trap start", "Grip.Start", "Grip.Update", "Grip.LateUpdate"));
  // A copy of a live object carries its changed fields.
  const Ref<Object> second = Instantiate(copy, Vec3(5, 0, 0), Euler(0, 90, 0));
  EXPECT_EQ(second->Require<TrapPart>().radius, 7);
  EXPECT_TRUE(Approximately(second->position(), Vec3(5, 0, 0)));
  // The source was itself a copy, and its refs are remapped in the same way, so the second trap
  // does not use the first one's flame.
  EXPECT_EQ(second->Require<TrapPart>().flame.get(), second->Find("Flame").get());
}

TEST_F(TemplatesTest, ChangesToATemplateShowInLaterCopies) {
  const Ref<Object> trap = LoadTemplate("Prefab/Trap");
  trap->SetName("BigTrap");
  // Changes the one shared template object, so every copy made from it afterwards starts with 9.
  trap->Require<TrapPart>().radius = 9;
  const Ref<Object> copy = Instantiate(trap);
  EXPECT_EQ(copy->name(), "BigTrap");
  EXPECT_EQ(copy->Require<TrapPart>().radius, 9);
}

// Each case pairs broken data with a part of the message it must cause. In the Twin case both
// matches lie equally deep in different branches, so neither can be preferred.
TEST_F(TemplatesTest, BadDataNamesTheFileAndTheField) {
  struct Case {
    const char* data;
    const char* error;
  };
  const Case cases[] = {
      {R"({"Nothing": {}})", "Bad.template: Bad: Nothing: unknown component"},
      {R"({"TrapPart": {"radios": 2}})", "radios"},
      {R"({"TrapPart": {"radius": "big"}})", "radius"},
      {R"({"TrapPart": {"flame": "Nowhere"}})", "no object \"Nowhere\""},
      {R"({"TrapPart": {"flame": "Twin"}, "children": {"A": {"children": {"Twin": {}}},
                                                    "B": {"children": {"Twin": {}}}}})",
       "ambiguous"},
      {R"({"TrapPart": {"probe": "."}})", "has no HookProbe"},
      {R"({"colour": 1})", "colour: unknown key"},
      {R"({"children": {"A": {"attach": "bone"}}})", "no \"bone\" to attach to"},
      {R"({"children": {"A": {"template": "Missing"}}})", "no template \"Missing\""},
  };
  for (const Case& test : cases) {
    // The same path is replaced for each case. This works only if a failed load leaves nothing
    // behind that the next request would get.
    AddResource("Bad.template", test.data);
    try {
      TryLoadTemplate("Bad");
      // Not FAIL, which would return from the test and skip the remaining cases.
      ADD_FAILURE() << "no error for " << test.data;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(test.error)) << test.data;
      EXPECT_THAT(error.what(), HasSubstr("Bad.template")) << test.data;
    }
  }
}

TEST_F(TemplatesTest, NamesAreLookedForBelowThenUnderEachAncestor) {
  const Ref<Object> built = Build(R"({"name": "Root", "children": {
      "Target": {},
      "Panel": {"children": {"Button": {"TrapPart": {"flame": "Target"}},
                             "Deep": {"children": {"Target": {}}}}}}})");
  const TrapPart& trap = built->Find("Panel/Button")->Require<TrapPart>();
  // Nothing lies below Button, so the search goes on under Panel and finds Deep/Target. Root would
  // come next, so its own Target is never reached although it lies higher in the tree.
  EXPECT_EQ(trap.flame.get(), built->Find("Panel/Deep/Target").get());
}

TEST_F(TemplatesTest, AMissingTemplateIsAnEngineError) {
  // Instantiating by path logs the error and returns a false ref, while passing a false ref is a
  // mistake of the caller and throws.
  EXPECT_FALSE(Instantiate("Prefab/Nothing"));
  ExpectEngineError("no template \"Prefab/Nothing\"");
  EXPECT_THROW(Instantiate(Ref<Object>()), Error);
}

class ScenesTest : public testing_journal::SceneTest {
 protected:
  ScenesTest() {
    AddResource("Battle.scene", R"({"name": "Battle", "children": {
        "First": {"HookProbe": {}, "children": {"Inner": {"HookProbe": {}}}},
        "Second": {"HookProbe": {}}}})");
    // Children may also be a list, in which each entry carries its own name.
    AddResource("Menu.scene",
                R"({"name": "Menu", "children": [{"name": "Map", "HookProbe": {}}]})");
  }
};

TEST_F(ScenesTest, ASwitchHappensAtTheFrameEndWithAllCreationsBeforeAllStarts) {
  scenes::Load("Battle");
  // Load only notes the request; the world is unchanged until the frame ends.
  EXPECT_EQ(scenes::current(), "");
  EXPECT_THAT(Take(), ::testing::IsEmpty());
  StepFrames();
  EXPECT_EQ(scenes::current(), "Battle");
  // Objects wake depth first, parent before child, and the first Start comes after the last
  // OnEnable. There is no Update yet, because the frame's steps were over when the scene came in.
  EXPECT_THAT(Take(), ElementsAre("First.Awake", "First.OnEnable", "Inner.Awake", "Inner.OnEnable",
                                  "Second.Awake", "Second.OnEnable", "First.Start", "Inner.Start",
                                  "Second.Start"));
  const Ref<Object> kept = Object::Create("Kept");
  scenes::KeepAcrossScenes(*kept);
  const Ref<Object> first = scenes::FindObject("First");
  scenes::Load("Menu");
  StepFrames();
  const std::vector<std::string> entries = Take();
  EXPECT_THAT(entries, ::testing::Contains("First.OnDestroy"));
  // The hooks of the old scene come before the Start of the new one.
  EXPECT_EQ(entries.back(), "Map.Start");
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept);
  // Kept and Map; both roots of Battle are gone.
  EXPECT_EQ(scenes::Roots().size(), 2u);
}

TEST_F(ScenesTest, ABackgroundLoadHoldsAtNineTenthsUntilAllowed) {
  const std::shared_ptr<SceneLoad> load = scenes::LoadInBackground("Battle");
  // Must be set before the first frame, or the scene would switch as soon as it is ready.
  load->allow_activation = false;
  StepFrames(3);
  // All that can be done ahead is done, but the load reports neither done nor a new current scene
  // while it is held.
  EXPECT_FLOAT_EQ(load->progress, SceneLoad::kHeldProgress);
  EXPECT_FALSE(load->done);
  EXPECT_EQ(scenes::current(), "");
  load->allow_activation = true;
  StepFrames();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(scenes::current(), "Battle");
}

TEST_F(ScenesTest, AMissingSceneChangesNothing) {
  scenes::Load("Battle");
  StepFrames();
  scenes::Load("Nowhere");
  StepFrames();
  ExpectEngineError("no scene \"Nowhere\"");
  // The name is checked before the old scene is given up, so a bad request costs only the logged
  // error.
  EXPECT_EQ(scenes::current(), "Battle");
  EXPECT_TRUE(scenes::FindObject("Second"));
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

/// Loads the next scene behind itself and notes when it is there.
class Loader : public Component {
 public:
  // The name is taken by value because a coroutine keeps its own copy of such a parameter; a
  // reference could outlive its argument across a wait.
  Routine LoadNext(std::string name) {
    const std::shared_ptr<SceneLoad> load = scenes::LoadInBackground(name);
    co_await scenes::UntilLoaded(load);
    Note(fmt::format("loaded {} at {}", scenes::current(), load->progress));
  }
};

TEST_F(ScenesTest, ARoutineOfAKeptObjectWaitsForALoad) {
  const Ref<Object> loader = Object::Create("Loader");
  // Without this the switch would destroy the Loader together with its routine, and nothing would
  // be left to note the end of the load.
  scenes::KeepAcrossScenes(*loader);
  loader->AddComponent<Loader>()->Run(&Loader::LoadNext, std::string("Menu"));
  StepFrames(3);
  EXPECT_THAT(Take(), ::testing::Contains("loaded Menu at 1"));
  // A failed load also ends with progress 1 and leaves Menu current, so it notes the same text as
  // the good one. The Take above has emptied the journal, so the entry found below must be new.
  loader->Require<Loader>().Run(&Loader::LoadNext, std::string("Nowhere"));
  StepFrames(2);
  ExpectEngineError("no scene \"Nowhere\"");
  // A load that fails ends, so that nothing waits for it for ever; the scene stays.
  EXPECT_THAT(Take(), ::testing::Contains("loaded Menu at 1"));
}

}  // namespace
}  // namespace muster
