#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace muster::gl {
namespace {

/// Over the ground that a battle camera shows, a texel is about as large as a pixel of the picture.
constexpr int kResolution = 1024;
constexpr float kMargin = 4;
constexpr float kSizeStep = 8;
constexpr float kHalfDepth = 150;

/// The box, in the sun's axes, round the ground (y = 0) that the view shows.
Extent VisibleGround(const View& view, const Quat& sunRotation, float distance) {
  Extent box;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const Vec3 start = view.Unproject({corner, -1});
    const Vec3 direction = glm::normalize(view.Unproject({corner, 1}) - start);
    const float toGround = direction.y < 0 && start.y > 0 ? start.y / -direction.y : distance;
    box.Add(glm::conjugate(sunRotation) * (start + direction * std::min(toGround, distance)));
  }
  return box;
}

}  // namespace

ShadowMap::ShadowMap() {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kResolution, kResolution);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::Draw(Painter& painter, const DrawQueue& queue, const Quat& sunRotation,
                     float distance, float strength, Pass& pass) {
  // The map grows in steps and moves by whole texels, or its shadows' edges would crawl.
  const Extent ground = VisibleGround(queue.view(), sunRotation, distance);
  const Vec2 size = glm::ceil((Vec2(ground.size()) + 2 * kMargin) / kSizeStep) * kSizeStep;
  const Vec2 texel = size / float(kResolution);
  const Vec3 center(glm::round(Vec2(ground.center()) / texel) * texel, ground.center().z);
  const View sun(
      sunRotation * center, sunRotation,
      glm::orthoLH_NO(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, -kHalfDepth, kHalfDepth));

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kResolution, kResolution);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  Pass casting;
  casting.values.Set("uViewProjection", sun.matrix());
  painter.DrawShadowCasters(queue, casting);

  pass.shadows = true;
  pass.values.Set("uShadowMatrix", sun.matrix());
  pass.values.SetVector("uShadow", {strength, std::max(texel.x, texel.y), 0, 0});
}

}  // namespace muster::gl
