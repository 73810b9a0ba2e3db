#pragma once

#include <span>

#include "engine/render/draw/draw_queue.h"
#include "engine/render/draw/draw_stats.h"
#include "engine/render/gl/device.h"

namespace muster::gl {

/// What all the draws of one pass share.
struct Pass {
  ShaderValues values;  ///< the view, the light and the fog
  const ShaderValues* globals = nullptr;
  int lod = 0;
  bool shadows = false;
};

/// Turns queues into as few draw calls as their order allows.
class Painter {
 public:
  explicit Painter(Device& device);

  /// Sends a sorted queue's instances, joints and flat geometry to the card.
  void Upload(const DrawQueue& queue);
  /// These draw the queue that was uploaded last.
  void DrawShadowCasters(const DrawQueue& queue, const Pass& pass);
  void Draw(const DrawQueue& queue, const Pass& pass);

  void Upload(const FlatGeometry& geometry);
  /// Draws a run of the geometry that was uploaded last.
  void DrawRun(const FlatGeometry::Run& run, const Pass& pass, bool depthTest = true);

  /// Fills the viewport with a shader that reads the texture `picture` as its only sampler.
  /// `stretched` when the picture is not of the viewport's size, and must be read between texels.
  void DrawPicture(GLuint picture, const Shader& shader, const ShaderValues& values,
                   bool stretched);

  /// A software renderer starts on the draws sent so far when told to, and goes on drawing them
  /// while the next ones are prepared: with this many draw calls a part, the pixels of one part
  /// are filled in while the next is set up. 0 leaves it to the driver.
  int drawsPerPart = 0;
  /// Starts the draws sent so far.
  void HandOver();

  DrawStats stats;

 private:
  void CountDrawCall(int triangles);
  void UploadJoints(std::vector<Vec4> rows);
  void DrawMeshes(const DrawQueue& queue, size_t begin, size_t end, const Pass& pass);
  void DrawRuns(std::span<const FlatGeometry::Run> runs, const Pass& pass);
  void DrawInstances(const MeshDraw& draw, size_t first, size_t count);
  bool UsePaint(const Paint& paint, Variant variant, const Pass& pass);

  Device& device_;
  Shader depthOnly_;
  Buffer instances_, flatVertices_, flatIndices_;
  VertexArray flatLayout_, emptyLayout_;
  TextureName joints_;
  int drawsSinceHandOver_ = 0;
};

}  // namespace muster::gl
