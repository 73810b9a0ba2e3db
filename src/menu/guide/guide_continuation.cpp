#include "menu/guide/guide_continuation.h"

#include <functional>

#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/windows/rate_us.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/guide/main_scene_guide.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/guide/type_controler.h"
#include "menu/layer_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/map_control.h"
#include "menu/map/map_generation.h"
#include "menu/map/map_item.h"
#include "modes/escape/escape_game_rule.h"
#include "profile/player_data_manage.h"

namespace muster {
namespace {

constexpr float kChapterHole = 0.05f;

void Close() {
  if (const Ref<TypeControler> panel = TypeControler::Find()) panel->HideAllSpeak(false);
}

// After the single-role line: back to the information tab, with the first stage chosen. The way
// there went through the second stage's pointer, which had locked the tab bar and the top bar and
// still darkens the screen: it goes, and the bars take touches again, or the player could never
// leave the information tab.
void AfterSingleRole() {
  Close();
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find()) overlay->CloseThisGuide();
  if (const Ref<LayerControler> menu = LayerControler::Find())
    menu->OnButtonChangeLayer(LayerControler::kInformationTab, {}, true);
  if (const Ref<MapGeneration> map = MapGeneration::Find())
    if (const Ref<Object> tile = map->GetFristMap(kFirstStage))
      if (const Ref<MapItem> item = tile->GetComponent<MapItem>()) item->Click();
  if (const Ref<MapControl> map = MapControl::Find())
    map->MapPlaneClickControl(MapControl::kUnlocked, kFirstStage);
}

}  // namespace

void RunContinuation() {
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<TypeControler> panel = TypeControler::Find();
  if (!guide || !profile || !panel) return;
  NavalGuideControler& g = *guide;
  const PlayerSaveData& save = profile->_save_data;
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const bool inBattle = ui && ui->gameState == GameState::Gaming;
  const bool inMenu = !inBattle;
  const Ref<NavalGuideControler> self = guide;
  std::function<void()> tap;
  const auto call = [self](void (NavalGuideControler::*step)()) {
    return [self, step] {
      if (self) (self.get()->*step)();
    };
  };

  const int track = save._guideStep;
  if (track == 0 && g.GuideStep == 1) tap = call(&NavalGuideControler::SpeakTwo);
  if (track == 0 && g.GuideStep == 2) tap = call(&NavalGuideControler::SpeakThree);
  if (track == 0 && g.GuideStep == 3)
    tap = [self] {
      Close();
      if (self) self->OpenGuideTouch();
    };
  if (track == 1 && g.GuideStep == NavalGuideControler::kMenuLineShown && !g.UnlockTwoRole)
    tap = [] {
      const Ref<LayerControler> menu = LayerControler::Find();
      const Ref<MainSceneGuide> overlay = MainSceneGuide::Find();
      if (menu && overlay && !menu->_buttonIcon.empty() && menu->_buttonIcon[0])
        overlay->ShowThisGuideInfo(Ref<Object>(menu->_buttonIcon[0]->object()));
      Close();
    };
  if (track == 2 && g.GuideStep == NavalGuideControler::kInformationEntered)
    tap = [] {
      if (const Ref<TypeControler> speaker = TypeControler::Find()) speaker->HideAllSpeak(true);
    };
  // The briefing of the second battle ends by itself: the waves start as soon as it is whole.
  // In the menu this state only lingers from a battle that was lost, so it does nothing there.
  if (track == 3 && g.GuideStep == 2 && inBattle) {
    Close();
    g.StartWaves();
  }
  if (track == 3 && g.GuideStep == 0) tap = call(&NavalGuideControler::SpeakTwoStageTwo);
  if (track == 3 && g.GuideStep == 1) tap = call(&NavalGuideControler::SpeakThreeStageTwo);
  if (track == NavalGuideControler::kTrackDone && g.GuideStep == 0)
    tap = call(&NavalGuideControler::InMainSceneSpeakTwo);
  if (track == NavalGuideControler::kTrackDone && g.GuideStep == 1)
    tap = call(&NavalGuideControler::InMainSceneSpeakThree);
  if (track == NavalGuideControler::kTrackDone && g.GuideStep == 2) tap = Close;
  if (!save._guideShovel && g.GuideShovelStep == 1)
    tap = [] {
      Close();
      if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find())
        overlay->ShowThisGuideShovelMap();
    };
  if (save._firstClickBoss && inMenu && g.ClickBoosStep == 1) {
    Close();
    g.ClickBoosStep = 2;
  }
  if (save._firstVectoryBoss && g.VectoryBoss) {
    g.VectoryBoss = false;
    tap = Close;
  }
  if (save._firstClickEndless && g.ClickEndless) {
    g.ClickEndless = false;
    tap = Close;
  }
  if (!save._unlockOneRole && g.UnlockTwoRole) {
    g.UnlockTwoRole = false;
    panel->ConfirmListenerChange(AfterSingleRole);
    if (panel->comfirmText) panel->comfirmText->SetText(UiText("comfirm"));
    tap = AfterSingleRole;
  }
  if (save._chapterGuide == NavalGuideControler::kChapterLineGiven)
    tap = [] {
      Close();
      const Ref<MainSceneGuide> overlay = MainSceneGuide::Find();
      const Ref<ChapterControl> list = ChapterControl::Find();
      if (overlay && list && list->openchapter_button)
        overlay->PointToPoint(list->openchapter_button, kChapterHole);
    };
  // A chapter tip that is over, or was never needed, closes with the next line of any kind. When
  // that line is the shovel's, its hole still follows, or the begin panel's buttons that the
  // shovel tip locked would stay locked.
  if (save._chapterGuide == NavalGuideControler::kChapterTipSkipped) {
    profile->SetStep(&PlayerSaveData::_chapterGuide, NavalGuideControler::kChapterTipClosed);
    const bool shovelWaits = !save._guideShovel && g.GuideShovelStep == 1;
    tap = [shovelWaits] {
      Close();
      if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OpenAllButton();
      if (const Ref<ChapterControl> list = ChapterControl::Find())
        list->Notouch(3, ChapterDataManager::kFirstChapter);
      if (const Ref<Compolent> rate = Compolent::Find()) rate->OpenLayer();
      if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find(); overlay && shovelWaits)
        overlay->ShowThisGuideShovelMap();
    };
  }
  // The squad tip closes on its tap and is done at once, so that it catches no later line.
  if (save._roleSelectionGuide == 1 && g.RoleSelectStep == 1) {
    g.RoleSelectStep = 0;
    tap = Close;
  }
  // The escape briefings: a tap flies the camera to the exit and back, the blocker keeping the
  // stick still meanwhile.
  const auto fly = [](std::function<void()> middle, std::function<void()> end, float wait) {
    return [middle = std::move(middle), end = std::move(end), wait] {
      // Outside an escape nothing would lift the blocker again.
      if (const Ref<EscapeGameRule> rule = EscapeGameRule::Current()) {
        if (const Ref<TypeControler> speaker = TypeControler::Find(); speaker && speaker->mask)
          speaker->mask->SetActive(true);
        rule->MoveCamera(middle, end, wait);
      }
      Close();
    };
  };
  const bool escapeShort = g.EscapeGuidance && inBattle;
  constexpr float kShortFlightWait = 1;
  if (escapeShort) tap = fly({}, call(&NavalGuideControler::EscapeGuidanceEnd), kShortFlightWait);
  if (!escapeShort && save._guideChanlenge && inBattle && g.NavalGuideChallengeStep == 1)
    tap = fly(call(&NavalGuideControler::ChallengeGuide2),
              call(&NavalGuideControler::ChallengeGuide3), 0);
  if (!escapeShort && save._guideChanlenge && inBattle && g.NavalGuideChallengeStep == 2)
    tap = [] {
      if (const Ref<EscapeGameRule> rule = EscapeGameRule::Current())
        rule->m_MoveMiddleEndFlag = true;
      Close();
    };
  if (tap) panel->MaskButtonListenerChange(std::move(tap));
}

}  // namespace muster
