#pragma once

// Inside the engine only: it includes Detour.

#include <DetourCrowd.h>

#include <optional>

#include "engine/navigation/nav_mesh.h"

namespace muster {

class NavMeshAgent;

/// Detour's crowd, which steers the agents and keeps them apart. Ways are searched here directly
/// and handed to the agents' corridors: the crowd's own queue serves a few requests a frame and
/// starves a horde.
class AgentCrowd {
 public:
  explicit AgentCrowd(const NavMesh& mesh);
  ~AgentCrowd();
  AgentCrowd(const AgentCrowd&) = delete;
  AgentCrowd& operator=(const AgentCrowd&) = delete;

  /// Answers the agent's slot, or -1 when the crowd is full.
  int Add(const NavPlace& place, NavMeshAgent& agent);
  void Remove(int slot);
  /// Sends the agent's settings, if they changed; a halted agent gets no speed.
  void Configure(NavMeshAgent& agent, bool halted);

  enum class Plan { Stretched, Searched, Failed, Deferred };
  /// Gives the agent a way to `goal`, or to the nearest point it can reach, and puts where the
  /// way ends in `end`. It first tries stretching the current way, which is far cheaper, if
  /// `mayStretch`; it searches the way in full only if `maySearch`.
  Plan PlanWay(int slot, Vec3 goal, bool mayStretch, bool maySearch, Vec3& end);
  void Halt(int slot);
  /// Takes a place that code moved the agent's object to, answering the place on the mesh.
  NavPlace Follow(int slot, Vec3 point);

  void Update(float seconds);
  Vec3 position(int slot) const;
  Vec3 velocity(int slot) const;
  /// Along the agent's way to its end; a lower bound when the way is long.
  float Remaining(int slot) const;

 private:
  const NavMesh& mesh_;
  dtCrowd* crowd_;
  bool warnedFull_ = false;
};

}  // namespace muster
