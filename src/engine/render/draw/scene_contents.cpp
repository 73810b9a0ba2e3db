/*
 * Walks object trees for the enabled components that matter to a picture, then fills a draw queue
 * and the view's uniforms from them. The walk visits an object before its children, and where one
 * light, atmosphere, shadow projector or post process is wanted, the first one met wins. Raw
 * pointers are kept, so the result must not outlive the components.
 */
#include "engine/render/draw/scene_contents.h"

#include "engine/render/drawable.h"
#include "engine/render/overlay.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

const Vec3 kStudioSunAngles{28, 30, 0};

template <class T>
void KeepFirst(const T*& kept, const Component& component) {
  if (!kept) kept = dynamic_cast<const T*>(&component);
}

void SetLighting(ShaderValues& values, const Sunlight& sun, const Air& air) {
  const float fogDepth = air.fogEnd - air.fogStart;
  values.SetVector("uSunLight", ToVec4(sun.color) * sun.intensity);
  values.SetColor("uSkyLight", air.sky);
  values.SetColor("uGroundLight", air.ground);
  values.SetColor("uRimLight", air.rim);
  values.SetColor("uFogColor", air.fog);
  // The second number is one over the fog's depth: from 20 to 70 it is 0.02. An end at or before
  // the start gives 0 instead of a division by zero.
  values.SetVector("uFogRange", {air.fogStart, fogDepth > 0 ? 1 / fogDepth : 0, 0, 0});
}

}  // namespace

SceneContents SceneContents::OfWorld() {
  SceneContents contents;
  for (const Ref<Object>& root : scenes::Roots()) contents.AddTree(*root, true);
  // Stable, so that cameras of equal order stay in the order of the tree.
  std::ranges::stable_sort(contents.cameras, {}, &Camera::order);
  std::ranges::stable_sort(contents.overlays, {}, &OverlaySource::overlay_order);
  return contents;
}

SceneContents SceneContents::Under(const Object& root) {
  SceneContents contents;
  contents.AddTree(root, false);
  return contents;
}

void SceneContents::AddTree(const Object& object, bool stopAtOverlays) {
  if (!object.active_in_hierarchy()) return;
  // An overlay ends the walk here even when it is disabled, so its children and its object's other
  // components stay out of the world's lists. Under() walks on through it.
  if (const Ref<OverlaySource> overlay =
          stopAtOverlays ? object.GetComponent<OverlaySource>() : nullptr) {
    if (overlay->enabled()) overlays.push_back(overlay.get());
    return;
  }
  for (Component* component : object.raw_components()) {
    if (component->enabled()) Add(*component);
  }
  for (const Object* child : object.raw_children()) AddTree(*child, stopAtOverlays);
}

void SceneContents::Add(Component& component) {
  if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
    drawables_.push_back(drawable);
    return;
  }
  if (auto* camera = dynamic_cast<Camera*>(&component)) cameras.push_back(camera);
  KeepFirst(sun_, component);
  KeepFirst(atmosphere_, component);
  KeepFirst(shadows, component);
  KeepFirst(postProcess, component);
}

void SceneContents::Submit(DrawQueue& queue, LayerMask layers) const {
  for (Drawable* drawable : drawables_) {
    if (layers.Has(drawable->object().layer())) Guarded(drawable, [&] { drawable->Submit(queue); });
  }
  // Comes after the last drawable, as sorting rearranges only what the queue already holds.
  queue.Sort();
}

Quat SceneContents::SunRotation(const View& view) const {
  return sun_ ? sun_->object().rotation()
              : LookRotation(view.forward(), view.up()) * Euler(kStudioSunAngles);
}

ShaderValues SceneContents::ViewValues(const View& view) const {
  ShaderValues values;
  values.Set("uViewProjection", view.matrix());
  values.SetVector("uViewerPosition", {view.position(), 1});
  values.SetVector("uToViewer", {-view.forward(), 0});
  // Light travels along the sun's forward axis, so the way to the sun is its opposite. The 0 in w
  // marks a direction.
  values.SetVector("uToSun", {SunRotation(view) * -kForward, 0});
  values.SetFloat("uTime", Time::unscaled_now());
  SetLighting(values, sun_ ? sun_->sun : Sunlight(), atmosphere_ ? atmosphere_->air : Air());
  return values;
}

}  // namespace muster
