#pragma once

#include <span>

#include "bake/models/mesh_builder.h"

// Shapes are made round their own origin, in the builder's space; parts then move them.
namespace muster::bake {

/// A box whose top may be narrower and moved aside, with its edges cut off.
struct BoxShape {
  Vec3 size{1};
  /// The top's width and depth as shares of the bottom's.
  Vec2 taper{1};
  /// How far the top is moved in x and z.
  Vec2 shift{0};
  /// How much of each edge is cut off, in units.
  float bevel = 0;
};
void AddBox(MeshBuilder& builder, const BoxShape& box, const Surface& surface);

/// An outline of (radius, height) points turned round the y axis. A solid starts and ends on the
/// axis, from the bottom round the outside to the top; one that does not is closed with flat caps.
struct LatheShape {
  std::vector<Vec2> profile;
  int segments = 8;
  /// Stretches the round in x and z.
  Vec2 scale{1};
  /// Turns the first corner away from +x, in degrees.
  float angle = 0;
};
void AddLathe(MeshBuilder& builder, const LatheShape& lathe, const Surface& surface);

/// The profile of a low sphere of radius 1 with `rings` bands from pole to pole.
std::vector<Vec2> SphereProfile(int rings);
/// A cylinder or cone standing on y = -height / 2, with its edges cut off by `bevel`.
std::vector<Vec2> CylinderProfile(float bottomRadius, float topRadius, float height, float bevel);
/// A pipe: the outside from the bottom up, then the inside down.
std::vector<Vec2> TubeProfile(float outerRadius, float innerRadius, float height);

/// A simple outline in the x-y plane, either way round, thickened to `depth` along z round z = 0.
void AddExtrusion(MeshBuilder& builder, std::span<const Vec2> outline, float depth,
                  const Surface& surface);

}  // namespace muster::bake
