#include "battle/flow/hud/revive_ui.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/time/time.h"

namespace muster {

REGISTER_COMPONENT(ReviveUI);

namespace {

constexpr float kSoundDelay = 1;

}  // namespace

void ReviveUI::Fields(FieldList& field) { field("animator", animator); }

void ReviveUI::Start() { animator->object().SetActive(false); }

void ReviveUI::PlayReviveFlash() {
  animator->object().SetActive(true);
  animator->SetTrigger("play");
  boom_time = kSoundDelay;
  a = 1;
}

void ReviveUI::SetIdle() { animator->object().SetActive(false); }

void ReviveUI::Update() {
  // Counted in game time, so that a paused battle holds the sound back.
  if (boom_time >= 0) boom_time -= Time::delta();
  if (boom_time < 0 && a > 0) {
    --a;
    PlaySound(EffectSoundType::复活音效);
  }
}

}  // namespace muster
