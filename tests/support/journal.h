#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace muster::testing_journal {

/// What the probes of a test did, in order.
inline std::vector<std::string>& Entries() {
  static std::vector<std::string> entries;
  return entries;
}

inline void Note(const std::string& entry) { Entries().push_back(entry); }
inline std::vector<std::string> Take() { return std::exchange(Entries(), {}); }

/// Notes every hook and step, prefixed by its object's name.
class HookProbe : public Component {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  int lateUpdates = 0;

 protected:
  void Awake() override { Note(name() + ".Awake"); }
  void OnEnable() override { Note(name() + ".OnEnable"); }
  void Start() override { Note(name() + ".Start"); }
  void OnDisable() override { Note(name() + ".OnDisable"); }
  void OnDestroy() override { Note(name() + ".OnDestroy"); }

 private:
  void Update() override {
    ++updates;
    Note(name() + ".Update");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override {
    ++lateUpdates;
    Note(name() + ".LateUpdate");
  }
};

/// A world for a test whose probes write to a fresh journal.
class SceneTest : public EngineTest {
 protected:
  SceneTest() { Take(); }
};

}  // namespace muster::testing_journal
