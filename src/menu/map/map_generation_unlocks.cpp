// What the map shows after a won stage: the points just opened rising into view, a boss tile
// handing over to the next, and the last normal boss opening hard mode.

#include <string>

#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/ui/graphics/image.h"
#include "menu/guard/guard_mode_control.h"
#include "menu/map/chapter_control.h"
#include "menu/map/map_control.h"
#include "menu/map/map_generation.h"
#include "menu/map/map_item.h"
#include "menu/map/no_ad_get_text.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {
namespace {

// The points just opened rise once the map has settled.
constexpr float kUnlockDelay = 0.6f;
// The last boss of the normal chapters opens hard mode; the last hard one ends the campaign.
constexpr int kLastNormalStage = 11331;
constexpr int kLastHardStage = 20094;
constexpr int kFirstHardChapter = 1015;
constexpr float kHardOpensAfter = 2.3f;
constexpr float kHardColourAfter = 1.02f;
// The red channel, 0.7176471, is 183 / 255; with no green or blue it gives a dark, opaque red.
constexpr Color kHardBackdrop{0.7176471f, 0, 0, 1};

}  // namespace

// Hides the tiles of the new points at once, so none is seen before its rise, and calls
// PlayMapUnLockAnimal 0.6 seconds later. Both methods read GetNewPoint for themselves: a point
// that left the list in between would keep its tile hidden.
void MapGeneration::InitMapUnLockAnimal() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  for (const StagePoint& point : profile->GetNewPoint())
    if (const Ref<MapItem> item = ItemAt({point._stage_x, point._stage_y}))
      item->object().SetActive(false);
  Invoke(&MapGeneration::PlayMapUnLockAnimal, kUnlockDelay);
}

void MapGeneration::PlayMapUnLockAnimal() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  // MapExcessiveAnimtion switches the hidden tile on again before it starts the rise. A point for
  // which ItemAt finds no tile is passed over.
  for (const StagePoint& point : profile->GetNewPoint())
    if (const Ref<MapItem> item = ItemAt({point._stage_x, point._stage_y}))
      item->MapExcessiveAnimtion();
}

// Works in two independent parts: first the boss figure on the stage's tile, then the check
// whether this win closed the chapter. A boss id below 1, or a last stage of another pattern, ends
// it before either.
void MapGeneration::PlayBossAnimal() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!profile || !ui) return;
  const int boss = profile->_is_past_boss;
  const PlayType pattern = ui->Last_Select_Map.scence_pattern;
  if (boss < 1 || (pattern != PlayType::NORMAL && pattern != PlayType::ESCAPE)) return;
  if (const StageStruct* record = GetMapData(boss)) {
    if (const Ref<MapItem> item = ItemAt(record->Coordinate)) item->BossReplaceAnimal();
  } else {
    // A missing record costs only the figure's animation; the chapter check below still runs.
    LogError("查找关卡数据错误");
  }
  const ReadChapterData& table = ReadChapterData::Instance();
  const int chapter = ui->Last_Select_Map._chapter_id;
  if (!table.ChapterDataList.contains(chapter)) return;
  const int passStage = table.GetDataByID(chapter).Pass_Stage;
  // Only the stage that closes its chapter goes on from here. With boss 11331 and Pass_Stage 11331
  // the hard mode branch is reached, while another closing boss merely starts the chapter list's
  // lock animation, and 20094 starts nothing.
  if (passStage != boss || passStage == kLastHardStage) return;
  if (boss != kLastNormalStage) {
    if (const Ref<ChapterControl> list = ChapterControl::Find()) list->LockAnimalBegin();
    return;
  }
  // China's Android edition opens it only on the channels that carry it.
  const std::string channel = SdkFuc::GetChineseChannel();
  const bool carried =
      channel == "Quorbin" || channel == "dravelin" || channel == "_default_" || channel == "zu";
  if (!SdkFuc::IsChineseAndroid() || carried) Invoke(&MapGeneration::OpenHard, kHardOpensAfter);
}

// Stores the hard mode flag first, then points the chapter list and the chosen point at chapter
// 1015, and only then calls RecoveryMapItem and SetData. Without a profile the flag is not saved,
// but the switch on screen still happens.
void MapGeneration::OpenHard() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (profile) {
    profile->_save_data.IsHard = 1;
    profile->SaveData(false);
  }
  if (const Ref<GuardModeControl> guard = GuardModeControl::Find())
    guard->DisplayHelloChaModeButton();
  if (const Ref<NoADGetText> hell = NoADGetText::Find()) {
    if (hell->zjButton) hell->zjButton->object().SetActive(false);
    hell->DoAnima();
  }
  const Ref<ChapterControl> list = ChapterControl::Find();
  if (list) {
    list->now_chapter_ID = kFirstHardChapter;
    list->is_open_updatamapitem = true;
  }
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) {
    // MapItem::Click looks here for the tile to deselect, so the reference is emptied before the
    // old chapter's tiles go.
    ui->Now_Select_Map._select_obj = {};
    ui->Now_Select_Map._chapter_id = kFirstHardChapter;
  }
  RecoveryMapItem();
  SetData();
  // The red comes 1.02 seconds after the switch, which is 3.32 seconds after PlayBossAnimal asked
  // for it.
  Invoke(&MapGeneration::ChangeChapterColor, kHardColourAfter);
}

// Colours two separate backdrops, the map screen's and the chapter list's; if one is absent the
// other is still coloured.
void MapGeneration::ChangeChapterColor() {
  const Ref<MapControl> screen = MapControl::Find();
  if (screen) screen->TintBackdrop(kHardBackdrop);
  if (const Ref<ChapterControl> list = ChapterControl::Find(); list && list->BG_Mask)
    if (const Ref<Object> backdrop = list->BG_Mask->Find("背景底图"))
      if (const Ref<Image> image = backdrop->GetComponent<Image>()) image->SetColor(kHardBackdrop);
}

}  // namespace muster
