#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace muster {

class Collider;
class CharacterController;
class Rigidbody;
struct CollisionWorld;

/// Layer 9 holds the obstacles that block sight lines and shots.
inline constexpr int kObstacleLayer = 9;
inline constexpr LayerMask kObstacleMask{1u << kObstacleLayer};
/// Bit 14 of a query's mask stands for the layers "Player" and "DefenseTower", wherever the layer
/// settings put them: older content writes the squad and the guard tower as mask 0x4000.
inline constexpr LayerMask kSquadAndTowerMask{0x4000};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// The collision world of the scene's colliders: queries, contacts, character moves and bodies.
///
/// Queries see every enabled collider on an active object, triggers and characters included, as
/// the objects stand at the moment of the call. They give each collider at most once, overlaps
/// in the order the colliders were made, rays nearest first. Contacts are found at each physics
/// step; layer pairs switched off there see no contacts and do not block moves.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics() override;

  /// Colliders whose volume meets the sphere.
  std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);
  /// Colliders whose volume meets the box of half sizes `halfExtents`, turned by `rotation`.
  std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                        LayerMask mask = kAllLayers);
  /// The first collider along the ray within `maxDistance`. Colliders that hold the ray's origin
  /// are not hit.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                    LayerMask mask = kAllLayers);
  /// Every collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                     LayerMask mask = kAllLayers);

  /// Whether colliders on these layers touch, trigger and block each other. All pairs start on.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool LayersCollide(int a, int b) const;

  /// Every collider that queries see, in the order they were made.
  std::vector<Ref<Collider>> AllColliders();

  void Step(Phase phase) override;

  /// What a query's mask lets through, with the special bit expanded.
  LayerMask Resolve(LayerMask mask);

 private:
  friend class Collider;
  friend class CharacterController;
  friend class Rigidbody;
  friend struct ColliderBody;
  struct Contact;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  /// Brings every moved collider's volume up to date.
  void Sync();
  void SyncOne(Collider& collider);

  void MoveBodies(float seconds);
  void FindTriggerContacts();
  /// The ids of two colliders, the smaller first.
  using PairKey = std::pair<uint64_t, uint64_t>;
  /// What a trigger overlaps now, taken from the last test for a pair where neither has moved
  /// since; notes what it finds of each pair in `touching` or `apart`.
  std::vector<Collider*> FindOverlaps(Collider& trigger,
                                      const std::function<bool(const Collider&)>& accepts,
                                      std::vector<PairKey>& touching, std::vector<PairKey>& apart);
  void SendTriggerContacts();
  bool MoveCharacter(CharacterController& character, Vec3 motion);
  bool Blocks(const Collider& mover, const Collider& other) const;
  bool CanTouch(const Collider& a, const Collider& b) const;
  /// Moves a collider's volume from `from` by `motion`, sliding along what blocks it. Answers the
  /// motion made and whether anything blocked it; `touched` gets what it met.
  Vec3 Slide(Collider& mover, Vec3 motion, bool& blocked, std::vector<Ref<Collider>>* touched);

  std::unique_ptr<CollisionWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Contact> contacts_;
  std::vector<Contact> previousContacts_;
  /// What the last trigger test found by overlap alone, of each pair that it looked at closely,
  /// by the pair's ids in order: a pair of volumes that both stood still since is not looked at
  /// again.
  std::vector<PairKey> touching_;
  std::vector<PairKey> apart_;
  /// Trigger tests so far, counted from 1.
  uint64_t contactTests_ = 1;
  std::array<uint32_t, 32> ignored_{};
  std::optional<LayerMask> squadAndTower_;
};

}  // namespace muster
