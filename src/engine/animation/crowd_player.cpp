/*
 * Keeps a clip index and a running time, and hands both to a CrowdRenderer as the pose to show.
 * Play, Stop and Advance change that state and then push it through ShowPose; the other queries
 * derive from it and from the renderer's model.
 */
#include "engine/animation/crowd_player.h"

#include "engine/animation/animation_system.h"
#include "engine/render/model/crowd_renderer.h"

namespace muster {

REGISTER_COMPONENT(CrowdPlayer);

void CrowdPlayer::Fields(FieldList& field) {
  Component::Fields(field);
  field("speed", speed_)("unscaled", unscaled_);
}

// Searched for on first use and then kept; while none is found, each call searches again.
const CrowdRenderer* CrowdPlayer::renderer() const {
  if (!renderer_) renderer_ = object().GetComponentInChildren<CrowdRenderer>(true);
  return renderer_.get();
}

CrowdRenderer* CrowdPlayer::renderer() {
  return const_cast<CrowdRenderer*>(std::as_const(*this).renderer());
}

void CrowdPlayer::OnEnable() {
  if (CrowdRenderer* shown = renderer()) shown->SetEnabled(true);
  // Disabling leaves the flag set, so enabling again doesn't add the player a second time.
  if (!registered_) {
    AnimationSystem::Instance().Add(*this);
    registered_ = true;
  }
}

void CrowdPlayer::OnDisable() {
  if (CrowdRenderer* shown = renderer()) shown->SetEnabled(false);
}

void CrowdPlayer::Validate() {
  if (!renderer()) throw Error("there is no CrowdRenderer on or below it");
}

void CrowdPlayer::Play(std::string_view clip) {
  if (clip == clipName_ && clip_ >= 0) return;
  const CrowdRenderer* shown = renderer();
  const int index = shown && shown->model() ? shown->model()->FindClip(clip) : -1;
  // An unknown name returns before anything is changed, so the current clip plays on.
  if (index < 0) {
    LogWarning("{}: the crowd figure has no clip \"{}\"", object().path(), clip);
    return;
  }
  clip_ = index;
  clipName_ = clip;
  time_ = 0;
  ShowPose();
}

void CrowdPlayer::Stop() {
  clip_ = -1;
  clipName_.clear();
  time_ = 0;
  ShowPose();
}

float CrowdPlayer::length() const {
  const CrowdRenderer* shown = renderer();
  return clip_ >= 0 && shown && shown->model() ? shown->model()->clips[clip_].length : 0;
}

bool CrowdPlayer::loop() const {
  const CrowdRenderer* shown = renderer();
  return clip_ >= 0 && shown && shown->model() && shown->model()->clips[clip_].loop;
}

float CrowdPlayer::seconds() const {
  const float clipLength = length();
  if (clipLength <= 0) return 0;
  // With 2.5 seconds played of a 1 second clip, a loop is at 0.5 and a one-shot holds 1.
  return loop() ? Repeat(time_, clipLength) : std::min(time_, clipLength);
}

// Counts both ends: a clip of 1 second has 31 frames, 0 to 30. At rest the length is 0, which
// leaves 1.
int CrowdPlayer::frame_count() const {
  return std::max(1, RoundToInt(length() * kFramesPerSecond) + 1);
}

int CrowdPlayer::frame() const {
  return std::min(frame_count() - 1, FloorToInt(seconds() * kFramesPerSecond));
}

void CrowdPlayer::Advance(float seconds) {
  if (clip_ < 0) return;
  // A one-shot clip stops counting at its end, so that it never runs out of float precision.
  time_ += std::max(0.0f, seconds * speed_);
  if (!loop()) time_ = std::min(time_, length());
  ShowPose();
}

// At rest this passes -1 and 0 seconds.
void CrowdPlayer::ShowPose() {
  if (CrowdRenderer* shown = renderer()) shown->SetPose(clip_, seconds());
}

}  // namespace muster
