/*
 * Draws attack areas, as a filled sector mesh or a rectangle outline, and measures angles between
 * directions. Sectors all go through one shared object, so a newly drawn sector replaces the one
 * before. Outlines use a line renderer on the object they are drawn for. The rectangle check
 * gathers nearby colliders and writes their angles to the log.
 */
#include "battle/squad/kinds/sector_mesh.h"

#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/object.h"

namespace muster {

namespace {

constexpr float kSectorHeight = 0.1f;
constexpr float kLineWidth = 0.1f;

float UnsignedAngle(Vec3 from, Vec3 to) {
  // A zero vector has no direction and gives 0 instead of a division by zero. The clamp is needed
  // because rounding can push the cosine just past 1, where acos returns NaN.
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths <= 0) return 0;
  return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void DrawSectorSolid::Fields(FieldList& field) {
  Component::Fields(field);
  field("length", length)("width", width);
}

Ref<Object> DrawSectorSolid::ToDrawSectorSolid(const Object& t, Vec3 center, float angle,
                                               float radius) {
  // The centre must come first, as CreateMesh uses vertex 0 as the hub of its fan. The rim then
  // runs from -angle / 2 to +angle / 2 around the forward direction: a 90 degree sector goes from
  // -45 to 45, with kRimSteps + 1 points since both ends are included.
  std::vector<Vec3> vertices{center};
  for (int i = 0; i <= kRimSteps; ++i) {
    const float turn = -angle / 2 + static_cast<float>(i) * angle / kRimSteps;
    vertices.push_back(AngleAxis(turn, kUp) * t.forward() * radius + center);
  }
  return CreateMesh(vertices);
}

Ref<Object> DrawSectorSolid::CreateMesh(const std::vector<Vec3>& vertices) {
  std::vector<Vertex> corners;
  const Rgba red = Rgba::From(Color(1, 0, 0, 1));
  for (const Vec3& point : vertices) {
    Vertex corner;
    corner.position = point;
    corner.color = red;
    corners.push_back(corner);
  }
  std::vector<uint32_t> triangles;
  // Five vertices give the triangles (0,1,2), (0,2,3) and (0,3,4). Writing the bound as k + 1 <
  // size avoids subtracting from an unsigned size, so an empty list simply gives no triangles.
  for (uint32_t k = 1; k + 1 < corners.size(); ++k) {
    triangles.insert(triangles.end(), {0, k, k + 1});
  }
  SectorObject& shared = SectorObject::Instance();
  // Object, height and material are set up once; later calls only swap the mesh. Callers all
  // receive the same object, so moving or destroying it affects every holder.
  if (!shared.go) {
    shared.go = Object::Create("mesh");
    shared.go->SetPosition({0, kSectorHeight, 0});
    const Ref<MeshRenderer> renderer = shared.go->AddComponent<MeshRenderer>();
    renderer->SetMaterial(Load<Material>("Material/Flat"));
  }
  shared.go->Require<MeshRenderer>().SetMesh(
      std::make_shared<Mesh>(std::move(corners), std::move(triangles)));
  return shared.go;
}

void DrawSectorSolid::ToDrawRectangle(Object& t, Vec3 bottomMiddle, float length, float width) {
  const Vec3 across = t.right() * (width / 2);
  const Vec3 ahead = t.forward() * length;
  // The first corner is repeated as the fifth point to close the outline. The given point is the
  // middle of the near edge, not the centre of the rectangle.
  GetLineRenderer(t)->SetPoints({bottomMiddle - across, bottomMiddle - across + ahead,
                                 bottomMiddle + across + ahead, bottomMiddle + across,
                                 bottomMiddle - across});
}

Ref<LineRenderer> DrawSectorSolid::GetLineRenderer(Object& t) {
  Ref<LineRenderer> line = t.GetComponent<LineRenderer>();
  if (!line) {
    line = t.AddComponent<LineRenderer>();
    // Set only on a line renderer made here; one already on the object keeps its own widths.
    line->startWidth = line->endWidth = kLineWidth;
  }
  return line;
}

// Extends the unsigned angle to a full turn, using the sign of the cross product's z, so it suits
// vectors in the xy plane. From (1,0,0) to (0,1,0) z is 1 and the result 90; the other way round z
// is -1 and the result 270.
float DrawSectorSolid::AngleGet(Vec3 from, Vec3 to) {
  const float angle = UnsignedAngle(from, to);
  return glm::cross(from, to).z > 0 ? angle : 360 - angle;
}

float DrawSectorSolid::CalcAngle(Vec3 from, Vec3 to) {
  const float angle = UnsignedAngle(from, to);
  LogInfo("angle = {}", angle);
  return angle;
}

void DrawSectorSolid::RectCheckEnemy(const Object& center) const {
  const Vec3 at = center.position();
  const Vec3 right = center.right();
  const Vec3 ahead = center.forward();
  const Vec3 a = at - right * (width / 2);
  const Vec3 b = at + right * (width / 2);
  const Vec3 c = at - right * (length / 2) + ahead * length;
  const Vec3 d = at + right * (length / 2) + ahead * length;
  const std::vector<Ref<Collider>> found = Physics::Instance().OverlapSphere(position(), length);
  LogInfo(" enemy length = {}", found.size());
  for (const Ref<Collider>& collider : found) {
    const Vec3 p = collider->object().position();
    const float a1 = UnsignedAngle(a - p, b - p);
    const float a2 = UnsignedAngle(b - p, d - p);
    const float a3 = UnsignedAngle(d - p, c - p);
    const float a4 = UnsignedAngle(c - p, a - p);
    LogInfo("a1 = {} a2 = {} a3 = {} a4 = {} sum = {}", a1, a2, a3, a4, a1 + a2 + a3 + a4);
  }
}

REGISTER_COMPONENT(DrawSectorSolid);

}  // namespace muster
