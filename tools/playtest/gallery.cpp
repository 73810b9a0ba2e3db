#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "core/windows/window_base.h"
#include "engine/render/material.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "playtest/contact_sheet.h"
#include "playtest/failure.h"
#include "playtest/scenario.h"
#include "playtest/screen_faults.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

/// Long enough for opening tweens and the first steps of idle clips.
constexpr float kSettleSeconds = 1.5f;
constexpr int kModelWidth = 720;
constexpr int kModelHeight = 960;
/// A camera always sees the screen's shape: a model is drawn at that shape and the middle
/// `kModelHeight` rows are kept, so that it is neither stretched nor cut at the sides.
constexpr int kModelDrawnHeight = kModelWidth * kScreenHeight / kScreenWidth;
constexpr int kSheetColumns = 6;
constexpr int kSheetCellWidth = 240;
constexpr int kSheetCellHeight = 320;
/// Across the rows kept.
constexpr float kModelFieldOfView = 30;
/// Room left round a model's bounds.
constexpr float kModelMargin = 1.15f;
/// Nearer than this, the camera would cut into a tiny model's stage.
constexpr float kSmallestModelDistance = 1;
/// The stage camera's nearest plane, and how far towards a model's nearest point it may move.
constexpr float kModelNearPlane = 0.1f;
constexpr float kNearShare = 0.5f;
/// From the model towards the camera: in front, a little to the side and above, as a store
/// page would show a figure.
const Vec3 kModelViewDirection = Normalized(Vec3{0.45f, 0.55f, 1});

/// A camera and light round the origin, for a model on its own.
constexpr std::string_view kModelStage = R"({
  "name": "GalleryStage",
  "children": {
    "Camera": {"tag": "MainCamera", "Camera": {"near": 0.1, "far": 400}},
    "Sun": {"rotation": [50, -30, 0], "Light": {}},
    "Air": {"Atmosphere": {}}
  }
})";

enum class Category { Scenes, Screens, Models };

const std::map<Category, std::string_view> kCategoryFolders{
    {Category::Scenes, "scenes"}, {Category::Screens, "screens"}, {Category::Models, "models"}};

struct Item {
  Category category;
  std::string path;
  /// A baked model shown as it is, rather than a template.
  bool bare = false;
};

constexpr std::string_view kModelExtension = ".glb";
constexpr std::string_view kScenarioExtension = ".scenario";
/// Scenarios that walk to every screen as a player meets it, filled as the game fills it, and
/// picture it.
constexpr const char* kTourFolder = MUSTER_GALLERY_TOUR;

/// A template that draws meshes as it stands is a model (a shell whose meshes are all switched
/// off until the game fills it shows nothing). A screen's template shows nothing of worth on its
/// own: screens are pictured on the tour, filled as the game fills them.
bool IsModelTemplate(const Ref<Object>& root) {
  return root && !root->GetComponent<RectTransform>() &&
         !root->GetComponentsInChildren<MeshRenderer>().empty();
}

/// Windows that no screen of the game opens here: the notice of easier stages is asked for but
/// its opening does nothing, nothing opens the shovel count, and the tip of lowered effects is
/// for weak phones only.
const std::set<std::string, std::less<>> kWindowsNeverOpened{"DownDifficulePop", "ShovePopUp",
                                                             "SystemTipsControl"};

/// The classes of the windows that an object holds, shown or not.
void AddWindowKinds(const Object& object, std::set<std::string>& kinds) {
  for (const Ref<UIBase>& window :
       object.GetComponentsInChildren<UIBase>(/*includeInactive=*/true)) {
    kinds.insert(component_registry::NameOf(*window));
  }
}

/// The classes of the windows on screen now.
std::set<std::string> ShownWindowKinds() {
  std::set<std::string> kinds;
  for (const Ref<Object>& root : scenes::Roots()) {
    if (!root->active_self()) continue;
    for (const Ref<UIBase>& window : root->GetComponentsInChildren<UIBase>()) {
      if (!window->thisLayer || window->is_open())
        kinds.insert(component_registry::NameOf(*window));
    }
  }
  return kinds;
}

Ref<Object> MakeBareModel(const std::string& path) {
  return BuildObject(
      Json::MakeObject({{"name", "Model"}, {"Model", Json::MakeObject({{"path", path}})}}));
}

/// The scenes, model templates and models to picture, and the kinds of window that the tour must
/// show.
std::vector<Item> ListItems(Playthrough& playthrough, std::set<std::string>& windowKinds) {
  playthrough.Start("");
  std::vector<Item> items;
  for (const std::string& name : resources::List(scenes::kExtension)) {
    items.push_back({Category::Scenes, name});
  }
  for (const std::string& path : resources::List(kTemplateExtension)) {
    const Ref<Object> root = TryLoadTemplate(path);
    if (!root) continue;
    AddWindowKinds(*root, windowKinds);
    if (IsModelTemplate(root)) items.push_back({Category::Models, path});
  }
  // Every model, also one that no template dresses yet; a bare skeleton, which only holds the
  // pieces bound to it, draws nothing of its own.
  for (const std::string& path : resources::List(kModelExtension)) {
    const Ref<Object> model = MakeBareModel(path);
    if (!model->GetComponentsInChildren<MeshRenderer>().empty()) {
      items.push_back({Category::Models, path, /*bare=*/true});
    }
    Destroy(model);
  }
  return items;
}

/// An additive mesh only lights what lies behind it, and on the empty stage nothing does.
bool AddsLight(MeshRenderer& renderer) {
  const Asset<Material>& material = renderer.material();
  return material && material->GetFloat("_Additive") > 0;
}

/// The box round everything the model draws now; empty when it draws nothing. Additive meshes
/// count only where the model draws nothing else: the tower's wide range disc, all but unseen
/// on the stage, would leave the tower small in its frame.
Extent BoundsOf(const Object& model) {
  Extent solid;
  Extent glowing;
  for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
    const Extent part = renderer->WorldExtent();
    if (part.empty()) continue;
    Extent& bounds = AddsLight(*renderer) ? glowing : solid;
    bounds.Add(part.min);
    bounds.Add(part.max);
  }
  return solid.empty() ? glowing : solid;
}

/// Points the stage's camera at everything the model draws.
void FrameModel(const Object& model, Object& stage) {
  const Extent bounds = BoundsOf(model);
  if (bounds.empty()) throw Failure("draws nothing");
  // The camera stands back until every corner of the bounds is inside the picture, with a
  // margin: a sphere round the bounds would leave a tall, narrow figure small in its frame.
  const float halfHeightAngle = kModelFieldOfView / 2 * kDegToRad;
  const float tanHalfHeight = std::tan(halfHeightAngle);
  const float tanHalfWidth = tanHalfHeight * float(kModelWidth) / float(kModelHeight);
  const Vec3 right = Normalized(Cross(Vec3(0, 1, 0), -kModelViewDirection));
  const Vec3 up = Cross(-kModelViewDirection, right);
  float distance = kSmallestModelDistance;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x,
                     corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z};
    const Vec3 offset = point - bounds.center();
    const float towardsCamera = Dot(offset, kModelViewDirection);
    distance = std::max({distance,
                         towardsCamera + kModelMargin * std::abs(Dot(offset, right)) / tanHalfWidth,
                         towardsCamera + kModelMargin * std::abs(Dot(offset, up)) / tanHalfHeight});
  }
  Object& camera = stage.Child("Camera");
  Camera& lens = camera.Require<Camera>();
  const float drawnTanHalfHeight = tanHalfHeight * float(kModelDrawnHeight) / float(kModelHeight);
  lens.SetFieldOfView(2 * std::atan(drawnTanHalfHeight) / kDegToRad);
  // A model larger than the stage, as the map's sea, still lies wholly inside the far plane, and
  // the near plane moves up to it: one left by the camera while the model lies far off leaves
  // too little depth precision to tell its faces apart (the sea's shallows fought with the water
  // under them).
  lens.farPlane = std::max(lens.farPlane, distance + Length(bounds.size()));
  lens.nearPlane = std::max(kModelNearPlane, (distance - Length(bounds.size()) / 2) * kNearShare);
  camera.SetPosition(bounds.center() + kModelViewDirection * distance);
  camera.LookAt(bounds.center());
}

/// The model's picture: the middle of what the screen-shaped camera sees.
Bitmap ModelPicture(Playthrough& playthrough) {
  const Bitmap drawn = playthrough.Picture(kModelWidth, kModelDrawnHeight);
  Bitmap kept(kModelWidth, kModelHeight);
  const int top = (kModelDrawnHeight - kModelHeight) / 2;
  std::copy_n(drawn.pixels.begin() + ptrdiff_t(top) * kModelWidth, kept.pixels.size(),
              kept.pixels.begin());
  return kept;
}

Bitmap Picture(Playthrough& playthrough, const Item& item) {
  switch (item.category) {
    case Category::Screens:
      break;
    case Category::Scenes:
      playthrough.Start(item.path);
      playthrough.StepSeconds(kSettleSeconds);
      return playthrough.Picture();
    case Category::Models: {
      playthrough.Start("");
      const Ref<Object> stage = BuildObject(Json::Parse(kModelStage));
      const auto make = [&] {
        return item.bare ? MakeBareModel(item.path) : Instantiate(item.path);
      };
      Ref<Object> model = make();
      playthrough.StepSeconds(kSettleSeconds);
      // A model that brings its own camera, as the chapter map does, is shown through that
      // camera alone: beside the stage's camera, its signs turned to the stage's and read
      // backwards.
      if (model && !model->GetComponentsInChildren<Camera>().empty()) {
        stage->Child("Camera").SetActive(false);
        return ModelPicture(playthrough);
      }
      if (!model || !model->active_in_hierarchy() || BoundsOf(*model).empty()) {
        // It ends or hides itself, as a shot that finds no target does: pictured as it is made.
        if (model) model->SetActive(false);
        model = make();
        FrameModel(*model, *stage);
        return ModelPicture(playthrough);
      }
      FrameModel(*model, *stage);
      playthrough.StepFrames(1);
      return ModelPicture(playthrough);
    }
  }
  throw Failure("screens are pictured on the tour");
}

std::string FileNameOf(const std::string& path) {
  std::string name = path;
  std::ranges::replace(name, '/', '_');
  return name;
}

/// Plays the tour, each of its scenarios in a world of its own, and keeps its pictures; answers
/// the faults. A scenario that fails keeps the pictures it took before.
int PlayTour(const VerbArguments& arguments, std::vector<std::pair<std::string, Bitmap>>& taken,
             std::set<std::string>& shownWindows) {
  PlaythroughOptions options = arguments.playthrough;
  options.profilesInMachineLanguage = true;
  const std::filesystem::path folder = arguments.out / kCategoryFolders.at(Category::Screens);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kTourFolder)) {
    if (entry.path().extension() == kScenarioExtension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  int faults = 0;
  for (const std::filesystem::path& file : files) {
    const auto keep = [&](const std::filesystem::path& saved, const Bitmap& picture,
                          const std::vector<std::string>& wrong) {
      taken.emplace_back(fmt::format("{}_{}", file.stem().string(), saved.stem().string()),
                         picture);
      shownWindows.merge(ShownWindowKinds());
      for (const std::string& fault : wrong) {
        ++faults;
        Report(fmt::format("screens \"{}\": {}", saved.string(), fault));
      }
    };
    try {
      Play(Scenario::Read(file), options, {.pictureFolder = folder, .pictured = keep});
    } catch (const std::exception& error) {
      ++faults;
      Report(fmt::format("screens: {}", error.what()));
    }
  }
  if (files.empty()) {
    ++faults;
    Report(fmt::format("screens: no tour in {}", kTourFolder));
  }
  return faults;
}

}  // namespace

int MakeGallery(const VerbArguments& arguments) {
  Playthrough playthrough(arguments.playthrough);
  std::map<Category, std::vector<std::pair<std::string, Bitmap>>> pictures;
  std::set<std::string> windowKinds;
  int faults = 0;
  for (const Item& item : ListItems(playthrough, windowKinds)) {
    const std::string_view folder = kCategoryFolders.at(item.category);
    try {
      Bitmap picture = Picture(playthrough, item);
      const std::string name = FileNameOf(item.path) + (item.bare ? "_bare" : "");
      picture.SavePng(arguments.out / folder / (name + ".png"));
      if (item.category == Category::Scenes) {
        for (const std::string& fault : FindScreenFaults()) {
          ++faults;
          Report(fmt::format("{} \"{}\": {}", folder, item.path, fault));
        }
        for (const Ref<Object>& root : scenes::Roots()) AddWindowKinds(*root, windowKinds);
      }
      pictures[item.category].emplace_back(name, std::move(picture));
    } catch (const std::exception& error) {
      ++faults;
      Report(fmt::format("{} \"{}\": {}", folder, item.path, error.what()));
    }
  }

  try {
    playthrough.End();
  } catch (const std::exception& error) {
    ++faults;
    Report(fmt::format("the last world: {}", error.what()));
  }

  std::set<std::string> shownWindows;
  faults += PlayTour(arguments, pictures[Category::Screens], shownWindows);
  for (const std::string& kind : windowKinds) {
    if (shownWindows.contains(kind) || kWindowsNeverOpened.contains(kind)) continue;
    ++faults;
    Report(fmt::format("screens: no picture of the tour shows a window of kind {}", kind));
  }

  int count = 0;
  for (const auto& [category, taken] : pictures) {
    std::vector<const Bitmap*> cells;
    std::ofstream index(arguments.out / (std::string(kCategoryFolders.at(category)) + ".txt"));
    for (const auto& [path, picture] : taken) {
      cells.push_back(&picture);
      index << path << '\n';
    }
    MakeContactSheet(cells, kSheetColumns, kSheetCellWidth, kSheetCellHeight)
        .SavePng(arguments.out / (std::string(kCategoryFolders.at(category)) + ".png"));
    count += int(taken.size());
  }
  std::cout << fmt::format("gallery: {} pictures in {}, {} faults\n", count, arguments.out.string(),
                           faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace muster::playtest
