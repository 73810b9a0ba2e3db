#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Animator;

/// The flash over the screen while the squad is revived, and the revive sound a second into it.
class ReviveUI : public Singleton<ReviveUI> {
 public:
  void Fields(FieldList& field) override;

  void PlayReviveFlash();
  /// The squad stands again: the flash goes.
  void SetIdle();

  Ref<Animator> animator;

 private:
  void Start() override;
  void Update() override;

  /// Game seconds before the sound; the sounds still owed (0 or 1).
  float boom_time = 0;
  int a = 0;
};

}  // namespace muster
