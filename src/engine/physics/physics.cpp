/*
 * Mirrors registered colliders into Bullet's world, moves bodies through it and tells components
 * what touched what. Each physics step runs in a fixed order: volumes are synced to their objects,
 * bodies move and send collision messages, volumes are synced again, then trigger contacts are
 * found and reported. Enter, stay and exit come from comparing this step's contacts with those of
 * the step before. A running test count, stamped on a volume when it is placed, shows which pairs
 * stood still, so that their last result can be reused.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_tests.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace muster {
namespace {

/// Gathers every collider that a sweep passes through.
struct PassCollector : btCollisionWorld::ConvexResultCallback {
  explicit PassCollector(std::function<bool(const Collider&)> accepts)
      : accepts(std::move(accepts)) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return Usable(collider) && accepts(*collider);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    // A collider can be listed more than once here; the caller removes repeats after sorting its
    // contacts.
    if (Collider* collider = ColliderOf(result.m_hitCollisionObject)) found.push_back(collider);
    // Keeping the fraction at 1 lets the sweep report everything along its way.
    return 1;
  }

  std::function<bool(const Collider&)> accepts;
  std::vector<Collider*> found;
};

/// Sends a contact to every component of the object, disabled ones too, as Unity-style messages
/// are: a component switched off may switch itself on in answer.
void Tell(Collider& receiver, Collider& other, void (Component::*message)(Collider&)) {
  const Object& object = receiver.object();
  if (!object.active_in_hierarchy() || object.awaiting_destruction()) return;
  // The handlers run on a copy of the list, because one may add or remove components while the
  // messages go out. The refs are tested before each call, since an earlier handler may have
  // destroyed the component or the other collider.
  std::vector<Ref<Component>> components(receiver.object().raw_components().begin(),
                                         receiver.object().raw_components().end());
  Ref<Collider> otherRef = other;
  for (const Ref<Component>& component : components) {
    if (!component || !otherRef) continue;
    Guarded(component.get(), [&] { (component.get()->*message)(*otherRef); });
  }
}

void TellBoth(Collider& a, Collider& b, void (Component::*message)(Collider&)) {
  // The message to a may destroy b, so b is held by a ref and tested before its own turn.
  Ref<Collider> second = b;
  Tell(a, b, message);
  if (second && Ref<Collider>(a)) Tell(b, a, message);
}

}  // namespace

// A pair of colliders in id order. The ids are stored beside the refs so that sorting and
// searching still work after one of the colliders is gone and its ref is empty.
struct Physics::Contact {
  Ref<Collider> a;
  Ref<Collider> b;
  uint64_t first = 0;
  uint64_t second = 0;

  Contact(Collider& x, Collider& y) {
    // Either argument order gives the same contact: ids 7 and 3 become first 3, second 7. Two
    // triggers that find each other therefore collapse into one entry.
    const bool swap = Order(x) > Order(y);
    a = swap ? y : x;
    b = swap ? x : y;
    first = Order(*a);
    second = Order(*b);
  }
  auto key() const { return std::pair(first, second); }
  bool operator<(const Contact& other) const { return key() < other.key(); }
  bool operator==(const Contact& other) const { return key() == other.key(); }
};

Physics::Physics() : world_(std::make_unique<CollisionWorld>()) {}

Physics::~Physics() {
  // The bodies belong to the colliders, so they are taken out of the world and marked as outside
  // it before the world goes.
  for (Collider* collider : colliders_) {
    world_->world.removeCollisionObject(&collider->body_->object);
    collider->body_->inWorld = false;
  }
}

LayerMask Physics::Resolve(LayerMask mask) {
  // A mask without the special bit passes unchanged, as does the mask of all layers. Otherwise bit
  // 14 is cleared and replaced: if "Player" were layer 3 and there were no "DefenseTower", 0x4200
  // would become 0x0208.
  if ((mask.bits & kSquadAndTowerMask.bits) == 0 || mask == kAllLayers) return mask;
  // The layer numbers are looked up once, at the first mask that needs them, and kept from then
  // on.
  if (!squadAndTower_) {
    squadAndTower_ = LayerMask{};
    for (const char* name : {"Player", "DefenseTower"}) {
      try {
        *squadAndTower_ = *squadAndTower_ | LayerMask{1u << LayerNumber(name)};
      } catch (const Error&) {
        // Without such a layer nothing lies on it.
      }
    }
  }
  return LayerMask{mask.bits & ~kSquadAndTowerMask.bits} | *squadAndTower_;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) throw Error("no layer pair {}, {}", a, b);
  const auto set = [&](int x, int y) {
    // Bit y of row x means that the pair is ignored. Both rows are written, so ignoring 2 and 5
    // sets bit 5 of row 2 and bit 2 of row 5, and LayersCollide needs to read just one of them.
    ignored_[x] = ignore ? ignored_[x] | 1u << y : ignored_[x] & ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

bool Physics::LayersCollide(int a, int b) const { return (ignored_[a & 31] >> (b & 31) & 1) == 0; }

bool Physics::CanTouch(const Collider& a, const Collider& b) const {
  if (&a == &b) return false;
  const Object& x = a.object();
  const Object& y = b.object();
  // Parts of one figure, such as a body's capsule and its hit box, do not touch each other.
  if (x.IsChildOf(y) || y.IsChildOf(x)) return false;
  return LayersCollide(x.layer(), y.layer());
}

// Registration.

void Physics::Add(Collider& collider) {
  ColliderBody& body = *collider.body_;
  if (body.inWorld) return;
  // The shape has to exist before the object is added, because Bullet computes the bounding box
  // from it.
  body.RefreshShape();
  body.object.setWorldTransform(body.CurrentTransform());
  body.poseVersion = collider.object().pose_version();
  // Equal to the current count, so the volume counts as moved until the next trigger test has
  // looked at it.
  body.placedAt = contactTests_;
  // Forgetting the old step position keeps a collider that is switched on again elsewhere from
  // sweeping the way between the two places.
  body.hasStepTransform = false;
  world_->world.addCollisionObject(&body.object);
  body.inWorld = true;
  colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  if (!collider.body_ || !collider.body_->inWorld) return;
  world_->world.removeCollisionObject(&collider.body_->object);
  collider.body_->inWorld = false;
  std::erase(colliders_, &collider);
}

void Physics::AddBody(Rigidbody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void Physics::RemoveBody(Rigidbody& body) { std::erase(bodies_, &body); }

void Physics::SyncOne(Collider& collider) {
  ColliderBody& body = *collider.body_;
  const uint32_t version = collider.object().pose_version();
  // An unchanged pose version ends the work here, which keeps the repeated calls to Sync cheap.
  if (version == body.poseVersion) return;
  body.poseVersion = version;
  body.placedAt = contactTests_;
  if (body.RefreshShape()) {
    // A new shape needs a fresh entry in the trees.
    world_->world.removeCollisionObject(&body.object);
    body.object.setWorldTransform(body.CurrentTransform());
    world_->world.addCollisionObject(&body.object);
    return;
  }
  body.object.setWorldTransform(body.CurrentTransform());
  world_->world.updateSingleAabb(&body.object);
}

void Physics::Sync() {
  for (Collider* collider : colliders_) SyncOne(*collider);
}

// Bodies, which move by their velocity and meet what they run into.

void Physics::MoveBodies(float seconds) {
  std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
  // Order matters, since a body that moved earlier stands at its new place when later ones sweep.
  // Sorting by id makes that order independent of when each body was registered.
  std::sort(bodies.begin(), bodies.end(),
            [](const Ref<Rigidbody>& a, const Ref<Rigidbody>& b) { return a->id() < b->id(); });
  for (const Ref<Rigidbody>& body : bodies) {
    if (!body) continue;
    Ref<Collider> own = body->GetComponent<Collider>();
    std::vector<Ref<Collider>> touching;
    const Vec3 motion = Finite(body->velocity()) ? body->velocity() * seconds : Vec3(0);
    if (own && Usable(own.get()) && own->body_ && own->body_->inWorld) {
      bool blocked = false;
      // Slide may answer a motion even when none was asked for, because it first pushes the volume
      // out of what it overlaps.
      const Vec3 made = Slide(*own, motion, blocked, &touching);
      if (made != Vec3(0)) body->object().MoveBy(made);
      SyncOne(*own);
    } else {
      body->object().MoveBy(motion);
    }

    std::vector<Ref<Collider>> before = std::move(body->touching_);
    // Stored before any message goes out. The loops below work on locals, so a handler may destroy
    // the body. With A and B before and B and C now, C gets an enter, A an exit and B nothing.
    body->touching_ = touching;
    for (const Ref<Collider>& other : touching) {
      if (std::find(before.begin(), before.end(), other) == before.end() && other && own) {
        TellBoth(*own, *other, &Component::OnCollisionEnter);
      }
    }
    for (const Ref<Collider>& other : before) {
      if (std::find(touching.begin(), touching.end(), other) == touching.end() && other && own &&
          Usable(other.get()) && Usable(own.get())) {
        TellBoth(*own, *other, &Component::OnCollisionExit);
      }
    }
  }
}

// Trigger contacts.

void Physics::FindTriggerContacts() {
  previousContacts_ = std::move(contacts_);
  contacts_.clear();
  std::vector<PairKey> touching;
  std::vector<PairKey> apart;
  std::vector<Collider*> order = colliders_;
  SortByOrder(order);

  for (Collider* collider : order) {
    ColliderBody& body = *collider->body_;
    const btTransform now = body.object.getWorldTransform();
    const bool trigger = collider->is_trigger();
    // At least one side must be a trigger. Solid colliders skip the overlap test below, as the
    // trigger's own turn finds the pair, but they still sweep when they move fast.
    const auto accepts = [this, collider, trigger](const Collider& other) {
      return (trigger || other.is_trigger()) && CanTouch(*collider, other);
    };

    if (trigger) {
      for (Collider* other : FindOverlaps(*collider, accepts, touching, apart))
        contacts_.emplace_back(*collider, *other);
    }
    // A volume that moved further than its own size since the last step may have passed through
    // something on the way: sweep the way.
    if (body.hasStepTransform) {
      const float moved = (now.getOrigin() - body.stepTransform.getOrigin()).length();
      const float smallest = std::max(body.thickness(), 1e-3f);
      // The limit is half the least size: a sphere of world radius 0.5 sweeps once it has moved
      // more than 0.5.
      if (moved > smallest) {
        PassCollector pass(accepts);
        btTransform from = body.stepTransform;
        // Taking the present rotation for the start makes the sweep a pure shift, without turning.
        from.setBasis(now.getBasis());
        world_->world.convexSweepTest(body.shape.get(), from, now, pass);
        // Swept hits are left out of the touching and apart lists, which hold overlap results
        // alone. If the pair does not overlap or get swept again, it ends at the next step.
        for (Collider* other : pass.found) contacts_.emplace_back(*collider, *other);
      }
    }
    body.stepTransform = now;
    body.hasStepTransform = true;
  }
  // SendTriggerContacts searches this list by halves, now and as the previous list next step, so
  // it must stay sorted.
  std::sort(contacts_.begin(), contacts_.end());
  contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());
  for (std::vector<PairKey>* pairs : {&touching, &apart}) {
    std::ranges::sort(*pairs);
    pairs->erase(std::unique(pairs->begin(), pairs->end()), pairs->end());
  }
  // Replaced after the loop, because FindOverlaps reads the last test's lists while it fills the
  // new ones.
  touching_ = std::move(touching);
  apart_ = std::move(apart);
  // Counted up before any trigger message is sent, so a volume that a handler moves is stamped as
  // moved for the next test.
  ++contactTests_;
}

std::vector<Collider*> Physics::FindOverlaps(Collider& trigger,
                                             const std::function<bool(const Collider&)>& accepts,
                                             std::vector<PairKey>& touching,
                                             std::vector<PairKey>& apart) {
  // Standing still means placed before the last test, which then looked at it as it stands.
  const auto still = [this](const Collider& collider) {
    // A volume placed at count 4 is not still during test 4; at test 5 it is, unless it was placed
    // again meanwhile.
    return collider.body_->placedAt < contactTests_;
  };
  const auto known = [](const std::vector<PairKey>& pairs, PairKey pair) {
    return std::binary_search(pairs.begin(), pairs.end(), pair);
  };
  const bool probeStill = still(trigger);
  std::vector<Collider*> found;
  std::vector<Collider*> looked;
  OverlapCollector overlaps(kAllLayers, &trigger.body_->object);
  // Bullet asks this for objects whose bounding boxes meet the trigger's. Answering false skips
  // the exact test, which is how a known pair saves its cost.
  overlaps.filter = [&](const Collider& other) {
    if (!accepts(other)) return false;
    const PairKey pair = std::minmax(Order(trigger), Order(other));
    if (probeStill && still(other)) {
      if (known(touching_, pair)) {
        found.push_back(const_cast<Collider*>(&other));
        // The pair is carried into the new list, or its result would be lost after one step.
        touching.push_back(pair);
        return false;
      }
      if (known(apart_, pair)) {
        apart.push_back(pair);
        return false;
      }
    }
    looked.push_back(const_cast<Collider*>(&other));
    return true;
  };
  world_->world.contactTest(&trigger.body_->object, overlaps);
  // Pairs that were tested closely but gave no contact point are noted as apart.
  for (Collider* other : looked) {
    const PairKey pair = std::minmax(Order(trigger), Order(*other));
    const bool touches = std::ranges::find(overlaps.found, other) != overlaps.found.end();
    (touches ? touching : apart).push_back(pair);
  }
  found.insert(found.end(), overlaps.found.begin(), overlaps.found.end());
  return found;
}

void Physics::SendTriggerContacts() {
  std::vector<Contact> current = contacts_;
  for (const Contact& contact : current) {
    if (!contact.a || !contact.b) continue;
    // With (3,7) and (3,9) before and (3,7) and (4,8) now, (3,7) gets a stay, (4,8) an enter and
    // then (3,9) an exit.
    const bool known =
        std::binary_search(previousContacts_.begin(), previousContacts_.end(), contact);
    TellBoth(*contact.a, *contact.b,
             known ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
  }
  for (const Contact& contact : previousContacts_) {
    if (std::binary_search(current.begin(), current.end(), contact)) continue;
    // A contact with something destroyed or switched off just ends.
    if (!contact.a || !contact.b || !Usable(contact.a.get()) || !Usable(contact.b.get())) continue;
    TellBoth(*contact.a, *contact.b, &Component::OnTriggerExit);
  }
}

void Physics::Step(Phase phase) {
  if (phase != Phase::Physics) return;
  Sync();
  MoveBodies(Time::delta());
  // The bodies and their message handlers may have moved objects, and the trigger test reads the
  // poses stored in Bullet.
  Sync();
  FindTriggerContacts();
  SendTriggerContacts();
}

}  // namespace muster
