#include "playtest/touch.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/inspect.h"
#include "playtest/playthrough.h"

namespace muster::playtest {
namespace {

// A thing of the 3D world is tapped where the main camera shows its middle, when the first
// collider under that point is its own and no interface covers it. The chapter map's scroll
// surface, on its own layer, lies over the map but lets a tap through to its tiles.
std::optional<Vec2> WorldTapPoint(const Object& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !object.GetComponent<Collider>()) return std::nullopt;
  const Vec2 point = Vec2(camera->WorldToScreenPoint(object.position()));
  if (!Rect{Vec2(0), kScreenSize}.Contains(point)) return std::nullopt;
  if (const Ref<Graphic> cover = GraphicAt(point);
      cover && cover->object().layer() != LayerNumber("MapDrag"))
    return std::nullopt;
  const Camera::Ray ray = camera->ScreenPointToRay(point);
  const std::optional<RaycastHit> hit = Physics::Instance().Raycast(ray.origin, ray.direction);
  if (!hit || !hit->collider || &hit->collider->object() != &object) return std::nullopt;
  return point;
}

}  // namespace

std::optional<Vec2> FingerPointOf(const Object& object) {
  if (std::optional<Vec2> point = TapPointOf(object)) return point;
  return WorldTapPoint(object);
}

void Finger::Tap(Vec2 point) {
  Input& input = Input::Instance();
  input.QueuePointerMove(point);
  input.QueuePointerButton(point, true);
  playthrough_.StepFrames(1);
  input.QueuePointerButton(point, false);
  playthrough_.StepFrames(1);
}

void Finger::Drag(Vec2 from, Vec2 offset, float seconds) {
  Input& input = Input::Instance();
  const int moves = std::max(2, RoundToInt(seconds / Playthrough::kFrameSeconds));
  input.QueuePointerMove(from);
  input.QueuePointerButton(from, true);
  playthrough_.StepFrames(1);
  for (int i = 1; i <= moves; ++i) {
    input.QueuePointerMove(from + offset * (float(i) / float(moves)));
    playthrough_.StepFrames(1);
  }
  input.QueuePointerButton(from + offset, false);
  playthrough_.StepFrames(1);
}

void Finger::Scroll(Vec2 at, float notches) {
  Input& input = Input::Instance();
  input.QueuePointerMove(at);
  playthrough_.StepFrames(1);
  input.QueueWheel(notches);
  playthrough_.StepFrames(1);
}

}  // namespace muster::playtest
