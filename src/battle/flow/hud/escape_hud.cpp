// What the battle HUD does for escape stages only: the briefing as the run begins and the red
// warning as a boss or an elite wakes.
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/stage_data_manage.h"
#include "engine/animation/animator.h"
#include "menu/guide/naval_guide_controler.h"
#include "profile/player_data_manage.h"

namespace muster {
namespace {

constexpr int kFirstEscapeBriefing = 20;
constexpr int kClearLayer = 3;
constexpr int kGlowLayer = 4;
constexpr float kWarningSeconds = 3;
constexpr float kAlarmSpacing = 1;
constexpr int kAlarms = 3;

}  // namespace

void GamingUI::StartEscapeBriefing() const {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!stage || stage->_now_play_type != PlayType::ESCAPE || !guide || !profile) return;
  // The first escape gets the long briefing with its countdown, every later one the short.
  if (profile->_save_data._guideChanlenge) {
    guide->EscapeGuidanceBegin();
  } else {
    guide->StartGuideStep(kFirstEscapeBriefing);
  }
}

void GamingUI::InitRedWarning() {
  for (int i = 0; i < kAlarms; ++i) Invoke(&GamingUI::BossSound, i * kAlarmSpacing);
  if (RedWarning) {
    RedWarning->Play("None", kClearLayer, 0.0f);
    RedWarning->Play("OpenBoss_loop01", kGlowLayer, 0.0f);
  }
  Invoke(&GamingUI::CloseRedWarning, kWarningSeconds);
}

void GamingUI::CloseRedWarning() {
  if (RedWarning) RedWarning->Play("None", kGlowLayer, 0.0f);
}

}  // namespace muster
