/*
 * Turns a sorted draw queue into instanced and indexed draw calls. `Upload` comes first: it writes
 * one instance record for each mesh draw, in queue order, so an index into the queue's meshes also
 * finds its record in the instance buffer. The drawing methods then join neighbouring items that
 * are alike through `ForEachBatch`, have `Device` set the program, and skip a batch whose shader
 * is not usable. Each draw call is reported to `CountDrawCall`, which keeps the statistics and may
 * flush.
 */
#include "engine/render/gl/painter.h"

#include <algorithm>
#include <utility>

#include "engine/render/material.h"

namespace muster::gl {
namespace {

/// One copy of a mesh as the vertex shader reads it.
struct Instance {
  // The matrix without its fourth row, which is 0, 0, 0, 1 for an affine transform.
  Vec4 rows[3];
  Vec4 tint;
  Vec4 state;  ///< first joint, flash
};
// The record is read as a row of vec4 inputs, 80 / 16 = 5 of them, so it must consist of whole
// Vec4s and match the shader prelude.
constexpr int kInstanceInputs = sizeof(Instance) / sizeof(Vec4);

bool IsMirrored(const MeshDraw& draw) { return glm::determinant(glm::mat3(draw.matrix)) < 0; }

// A negative `firstJoint` means no skinning. Any count above 1 becomes 4, because the shader
// blends either one joint or four.
Variant VariantOf(const MeshDraw& draw) {
  const int joints = draw.firstJoint < 0 ? 0 : draw.mesh->joints_per_vertex();
  return {.joints = joints > 1 ? 4 : joints, .instanced = true, .faceted = draw.mesh->faceted()};
}

bool SameShape(const MeshDraw& a, const MeshDraw& b) {
  return a.mesh == b.mesh && VariantOf(a) == VariantOf(b) && IsMirrored(a) == IsMirrored(b);
}

/// Calls `draw(first, count)` for each stretch of wanted items that are alike.
template <class Item>
void ForEachBatch(std::span<const Item> items, auto wanted, auto alike, auto draw) {
  // `end` passes the first item before any test, so the loop advances over unwanted items too.
  // These also end a batch, since a batch must be contiguous: wanted, wanted, unwanted, wanted
  // gives draw(0, 2) and draw(3, 1).
  for (size_t first = 0, end = 0; first < items.size(); first = end) {
    end = first + 1;
    if (!wanted(items[first])) continue;
    while (end < items.size() && wanted(items[end]) && alike(items[first], items[end])) ++end;
    draw(first, end - first);
  }
}

/// Whether _MainTex is a picture of its own, rather than the white that stands in for none: the
/// read of a white texel is the costliest thing that many shaders would do.
bool HasMainTexture(const Paint& paint) {
  if (paint.texture) return true;
  for (const ShaderValues* source :
       {paint.values, static_cast<const ShaderValues*>(paint.material)}) {
    // The first source that has the name decides, even if its texture is null, just as uniforms
    // are looked up.
    if (const ShaderValue* value = source ? source->Find("_MainTex") : nullptr) {
      const auto* texture = std::get_if<Asset<Texture>>(value);
      return texture && *texture;
    }
  }
  return false;
}

}  // namespace

Painter::Painter(Device& device) : device_(device) {
  depthOnly_.name = "shadow caster";
  depthOnly_.vertex = R"(
    void main() {
      vec3 position, normal;
      PlaceVertex(position, normal);
      gl_Position = uViewProjection * vec4(position, 1.0);
    })";
  depthOnly_.fragment = "void main() {}";

  // The vertex array remembers each input together with the buffer bound here, so later uploads
  // into the same buffer need no new setup.
  glBindVertexArray(flatLayout_);
  glBindBuffer(GL_ARRAY_BUFFER, flatVertices_);
  SetInput(kPosition, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetInput(kUv, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  SetInput(kLocal, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, local));
  SetInput(kColor, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
  SetInput(kEffect, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, additive));
}

void Painter::Upload(const DrawQueue& queue) {
  std::vector<Instance> instances;
  instances.reserve(queue.meshes().size());
  for (const MeshDraw& draw : queue.meshes()) {
    // glm indexes columns, so the transposed matrix is what gives the rows.
    const Mat4 rows = glm::transpose(draw.matrix);
    instances.push_back(
        {{rows[0], rows[1], rows[2]}, draw.tint, Vec4(draw.firstJoint, draw.flash, 0, 0)});
  }
  gl::Upload(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
  if (!queue.joint_rows().empty()) UploadJoints(queue.joint_rows());
  Upload(queue.flat());
}

void Painter::UploadJoints(std::vector<Vec4> rows) {
  // A joint takes three texels, one for each row of its matrix. The height is rounded up and the
  // data padded to whole rows, which glTexImage2D reads: 300 joints are 900 texels, (900 + 767) /
  // 768 = 2 rows, padded to 1536.
  constexpr size_t kWidth = kJointsPerRow * 3;
  const size_t height = (rows.size() + kWidth - 1) / kWidth;
  rows.resize(kWidth * height);
  glActiveTexture(GL_TEXTURE0 + kJointUnit);
  glBindTexture(GL_TEXTURE_2D, joints_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, GLsizei(height), 0, GL_RGBA, GL_FLOAT,
               rows.data());
  // ES 3 cannot filter 32-bit float textures; with any other filter this one would be incomplete.
  SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

void Painter::Upload(const FlatGeometry& geometry) {
  // The index buffer's binding belongs to the current vertex array, so the layout must be bound
  // before the indices are uploaded.
  glBindVertexArray(flatLayout_);
  gl::Upload(GL_ARRAY_BUFFER, flatVertices_, geometry.vertices, GL_STREAM_DRAW);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, flatIndices_, geometry.indices, GL_STREAM_DRAW);
}

void Painter::DrawShadowCasters(const DrawQueue& queue, const Pass& pass) {
  // The shadow map is handed over whole, when the scene's own picture is bound after it: parts of
  // it would only wait for one another.
  const int drawsPerPart = std::exchange(this->drawsPerPart, 0);
  const std::span draws(queue.meshes());
  // Paint is not compared, as depth depends on shape alone. Nor is `onScreen` asked: a mesh
  // outside the picture can still cast a shadow into it.
  ForEachBatch(
      draws, [](const MeshDraw& draw) { return draw.castsShadow; }, SameShape,
      [&](size_t first, size_t count) {
        if (device_.UseShader(depthOnly_, VariantOf(draws[first]), {&pass.values})) {
          DrawInstances(draws[first], first, count);
        }
      });
  this->drawsPerPart = drawsPerPart;
}

void Painter::Draw(const DrawQueue& queue, const Pass& pass) {
  const std::vector<MeshDraw>& meshes = queue.meshes();
  const std::span runs(queue.flat().runs);
  // Both lists are sorted: take turns, drawing from each whatever goes before the other's next.
  for (size_t mesh = 0, run = 0; mesh < meshes.size() || run < runs.size();) {
    // On a tie the mesh goes first. Each turn advances at least one list: if no mesh is next, a
    // run must be left, and the second loop takes it.
    const auto meshIsNext = [&] {
      return mesh < meshes.size() && (IsOpaque(meshes[mesh].paint) || run == runs.size() ||
                                      !DrawnBefore(runs[run], meshes[mesh]));
    };
    const size_t firstMesh = mesh, firstRun = run;
    while (meshIsNext()) ++mesh;
    DrawMeshes(queue, firstMesh, mesh, pass);
    while (run < runs.size() && !meshIsNext()) ++run;
    DrawRuns(runs.subspan(firstRun, run - firstRun), pass);
  }
}

void Painter::DrawMeshes(const DrawQueue& queue, size_t begin, size_t end, const Pass& pass) {
  const auto draws = std::span(queue.meshes()).subspan(begin, end - begin);
  ForEachBatch(
      draws, [](const MeshDraw& draw) { return draw.onScreen; },
      [](const MeshDraw& a, const MeshDraw& b) {
        return SameShape(a, b) && a.paint.Matches(b.paint);
      },
      [&](size_t first, size_t count) {
        const MeshDraw& draw = draws[first];
        // `first` counts from `begin`, but the instance buffer holds the whole queue: begin 10 and
        // first 2 start at record 12.
        if (UsePaint(draw.paint, VariantOf(draw), pass)) DrawInstances(draw, begin + first, count);
      });
}

void Painter::DrawRuns(std::span<const FlatGeometry::Run> runs, const Pass& pass) {
  ForEachBatch(
      runs, [](const auto&) { return true; },
      [](const auto& a, const auto& b) { return a.paint.Matches(b.paint); },
      [&](size_t first, size_t count) {
        FlatGeometry::Run joined = runs[first];
        const FlatGeometry::Run& last = runs[first + count - 1];
        // One range covers the batch, provided its runs follow one another in the index buffer:
        // from index 12 to a last run of 30 + 6 makes 24.
        joined.indexCount = last.firstIndex + last.indexCount - joined.firstIndex;
        DrawRun(joined, pass);
      });
}

void Painter::DrawRun(const FlatGeometry::Run& run, const Pass& pass, bool depthTest) {
  if (!UsePaint(run.paint, {}, pass)) return;
  // This must follow `UsePaint`, which sets the shader's drawing state.
  if (!depthTest) glDisable(GL_DEPTH_TEST);
  glBindVertexArray(flatLayout_);
  glFrontFace(GL_CW);
  glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
  CountDrawCall(int(run.indexCount / 3));
}

void Painter::DrawPicture(GLuint picture, const Shader& shader, const ShaderValues& values,
                          bool stretched) {
  if (!device_.UseShader(shader, {}, {&values})) return;
  glActiveTexture(GL_TEXTURE0 + kFirstMaterialUnit);
  glBindTexture(GL_TEXTURE_2D, picture);
  // Texel for pixel, one texel is enough; the software renderer would otherwise blend four.
  const GLint filter = stretched ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glBindVertexArray(emptyLayout_);
  // The empty layout feeds no inputs, so the vertex shader has to work out the three corners
  // itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDrawCall(1);
}

void Painter::DrawInstances(const MeshDraw& draw, size_t first, size_t count) {
  device_.BindMesh(*draw.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (int i = 0; i < kInstanceInputs; ++i) {
    // ES 3.0 draws have no first instance, so the batch's start goes into the offsets: with
    // `first` 3, input 0 starts at byte 240 and input 1 at 256.
    SetInput(kInstance + i, 4, GL_FLOAT, sizeof(Instance),
             first * sizeof(Instance) + i * sizeof(Vec4));
    glVertexAttribDivisor(kInstance + i, 1);
  }
  // Mirroring reverses the winding of the triangles, so the front face is swapped to match.
  glFrontFace(IsMirrored(draw) ? GL_CCW : GL_CW);
  const size_t indices = draw.mesh->indices().size();
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices), GL_UNSIGNED_INT, nullptr, GLsizei(count));
  CountDrawCall(int(indices / 3 * count));
}

void Painter::HandOver() {
  glFlush();
  drawsSinceHandOver_ = 0;
}

void Painter::CountDrawCall(int triangles) {
  ++stats.drawCalls;
  stats.triangles += triangles;
  if (drawsPerPart > 0 && ++drawsSinceHandOver_ >= drawsPerPart) HandOver();
}

bool Painter::UsePaint(const Paint& paint, Variant variant, const Pass& pass) {
  const Shader& shader = *paint.material->shader();
  // Only what a shader can tell apart is worth another variant.
  const auto mentions = [&](std::string_view word) {
    // This is a plain text search of the fragment source; a word that stands only in `common` is
    // not found.
    return shader.fragment.find(word) != std::string::npos;
  };
  variant.shadows = pass.shadows && mentions("Sunlit");
  variant.textured = HasMainTexture(paint) && mentions("TEXTURED");
  variant.detailed = pass.lod >= shader.lod;
  // Earlier sources win: the pass overrides the paint's own values, these the material's, and the
  // globals come last.
  return device_.UseShader(
      shader, variant, {&pass.values, paint.values, paint.material, pass.globals}, paint.texture);
}

}  // namespace muster::gl
