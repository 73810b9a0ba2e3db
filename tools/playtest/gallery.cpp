#include <cmath>
#include <fstream>
#include <iostream>
#include <map>

#include "core/windows/window_base.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "playtest/contact_sheet.h"
#include "playtest/failure.h"
#include "playtest/screen_faults.h"
#include "playtest/verbs.h"

namespace muster::playtest {
namespace {

/// Long enough for opening tweens and the first steps of idle clips.
constexpr float kSettleSeconds = 1.5f;
constexpr int kModelWidth = 720;
constexpr int kModelHeight = 960;
constexpr int kSheetColumns = 6;
constexpr int kSheetCellWidth = 240;
constexpr int kSheetCellHeight = 320;
constexpr float kModelFieldOfView = 30;
/// Room left round a model's bounds.
constexpr float kModelMargin = 1.15f;
/// Nearer than this, the camera would cut into a tiny model's stage.
constexpr float kSmallestModelDistance = 1;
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
constexpr std::string_view kScreenStage = R"({"name": "GalleryCanvas", "Canvas": {}})";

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

/// What a template shows: a screen when its root has a rectangle, a model when it draws meshes as
/// it stands (a shell whose meshes are all switched off until the game fills it shows nothing).
std::optional<Category> CategoryOfTemplate(const std::string& path) {
  const Ref<Object> root = TryLoadTemplate(path);
  if (!root) return std::nullopt;
  if (root->GetComponent<RectTransform>()) return Category::Screens;
  if (!root->GetComponentsInChildren<MeshRenderer>().empty()) return Category::Models;
  return std::nullopt;
}

Ref<Object> MakeBareModel(const std::string& path) {
  return BuildObject(
      Json::MakeObject({{"name", "Model"}, {"Model", Json::MakeObject({{"path", path}})}}));
}

std::vector<Item> ListItems(Playthrough& playthrough) {
  playthrough.Start("");
  std::vector<Item> items;
  for (const std::string& name : resources::List(scenes::kExtension)) {
    items.push_back({Category::Scenes, name});
  }
  for (const std::string& path : resources::List(kTemplateExtension)) {
    if (const std::optional<Category> category = CategoryOfTemplate(path)) {
      items.push_back({*category, path});
    }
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

/// The box round everything the model draws now; empty when it draws nothing.
Extent BoundsOf(const Object& model) {
  Extent bounds;
  for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
    const Extent part = renderer->WorldExtent();
    if (part.empty()) continue;
    bounds.Add(part.min);
    bounds.Add(part.max);
  }
  return bounds;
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
  lens.SetFieldOfView(kModelFieldOfView);
  // A model larger than the stage, as the map's sea, still lies wholly inside the far plane.
  lens.farPlane = std::max(lens.farPlane, distance + Length(bounds.size()));
  camera.SetPosition(bounds.center() + kModelViewDirection * distance);
  camera.LookAt(bounds.center());
}

/// A window waits hidden until the game opens it: the picture shows it open, as a player meets it.
/// Only the screen's own window opens, and only when it keeps a layer hidden; those inside it wait
/// for what the game would put in them.
void OpenWindow(const Object& screen) {
  const Ref<UIBase> window = screen.GetComponent<UIBase>();
  if (window && window->thisLayer && !window->is_open()) window->OpenLayer();
}

Bitmap Picture(Playthrough& playthrough, const Item& item) {
  switch (item.category) {
    case Category::Scenes:
      playthrough.Start(item.path);
      playthrough.StepSeconds(kSettleSeconds);
      return playthrough.Picture();
    case Category::Screens: {
      playthrough.Start("");
      const Ref<Object> canvas = BuildObject(Json::Parse(kScreenStage));
      const Ref<Object> screen = Instantiate(item.path, canvas);
      playthrough.StepFrames(1);
      OpenWindow(*screen);
      playthrough.StepSeconds(kSettleSeconds);
      return playthrough.Picture();
    }
    case Category::Models: {
      playthrough.Start("");
      const Ref<Object> stage = BuildObject(Json::Parse(kModelStage));
      const auto make = [&] {
        return item.bare ? MakeBareModel(item.path) : Instantiate(item.path);
      };
      Ref<Object> model = make();
      playthrough.StepSeconds(kSettleSeconds);
      if (!model || !model->active_in_hierarchy() || BoundsOf(*model).empty()) {
        // It ends or hides itself, as a shot that finds no target does: pictured as it is made.
        if (model) model->SetActive(false);
        model = make();
        FrameModel(*model, *stage);
        return playthrough.Picture(kModelWidth, kModelHeight);
      }
      FrameModel(*model, *stage);
      playthrough.StepFrames(1);
      return playthrough.Picture(kModelWidth, kModelHeight);
    }
  }
  throw Failure("no such category");
}

std::string FileNameOf(const std::string& path) {
  std::string name = path;
  std::ranges::replace(name, '/', '_');
  return name;
}

}  // namespace

int MakeGallery(const VerbArguments& arguments) {
  Playthrough playthrough(arguments.playthrough);
  std::map<Category, std::vector<std::pair<std::string, Bitmap>>> pictures;
  int faults = 0;
  for (const Item& item : ListItems(playthrough)) {
    const std::string_view folder = kCategoryFolders.at(item.category);
    try {
      Bitmap picture = Picture(playthrough, item);
      const std::string name = FileNameOf(item.path) + (item.bare ? "_bare" : "");
      picture.SavePng(arguments.out / folder / (name + ".png"));
      for (const std::string& fault :
           item.category == Category::Models ? std::vector<std::string>() : FindScreenFaults()) {
        ++faults;
        Report(fmt::format("{} \"{}\": {}", folder, item.path, fault));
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
