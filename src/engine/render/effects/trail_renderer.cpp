/*
 * Records where the object has been and draws a band back along those marks. `LateUpdate` drops
 * old marks and adds new ones; `Submit` reads them from newest to oldest and cuts the last stretch
 * at the age limit.
 */
#include "engine/render/effects/trail_renderer.h"

namespace muster {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Fields(FieldList& field) {
  Ribbon::Fields(field);
  field("seconds", seconds)("min_distance", minDistance_);
}

void TrailRenderer::LateUpdate() {
  // One mark that is too old stays, for the tail to shrink smoothly toward the next.
  const float oldest = Time::now() - seconds;
  while (marks_.size() > 1 && marks_[1].time <= oldest) marks_.erase(marks_.begin());
  if (marks_.empty() || Distance(marks_.back().position, position()) >= minDistance_) {
    marks_.push_back({position(), Time::now()});
  }
}

void TrailRenderer::Submit(DrawQueue& queue) {
  const float oldest = Time::now() - seconds;
  std::vector<Vec3> points{position()};
  Mark newer{position(), Time::now()};
  for (auto mark = marks_.rbegin(); mark != marks_.rend() && newer.time > oldest; ++mark) {
    // Where a stretch crosses the limit, the tail ends partway: between marks at 0.6 and 1.0 with
    // the limit at 0.8, it ends halfway.
    const Vec3 point =
        Lerp(mark->position, newer.position, InverseLerp(mark->time, newer.time, oldest));
    if (point != points.back()) points.push_back(point);
    newer = *mark;
  }
  SubmitThrough(points, queue);
}

}  // namespace muster
