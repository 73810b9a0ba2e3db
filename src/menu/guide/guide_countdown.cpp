/*
 * Answers the countdown clip's events, whose names must match those registered in Actions: the
 * tick plays one sound, the go plays two together, and the end is passed on to the guide, or
 * dropped when there is no guide.
 */
#include "menu/guide/guide_countdown.h"

#include "core/sound/sound_manager.h"
#include "menu/guide/naval_guide_controler.h"

namespace muster {

REGISTER_COMPONENT(GuideCountdown);

void GuideCountdown::Actions(ActionList& action) {
  Component::Actions(action);
  action("CountdownTick", &GuideCountdown::CountdownTick)("CountdownGo",
                                                          &GuideCountdown::CountdownGo);
  action("Challege321Over", &GuideCountdown::Challege321Over);
}

void GuideCountdown::CountdownTick() { PlaySound(EffectSoundType::倒计时_321); }

void GuideCountdown::CountdownGo() {
  PlaySound(EffectSoundType::倒计时_GO);
  PlaySound(EffectSoundType::逃亡关开始GOGOGO);
}

void GuideCountdown::Challege321Over() {
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find()) guide->Challege321Over();
}

}  // namespace muster
