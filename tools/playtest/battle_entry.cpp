#include "playtest/battle_entry.h"

#include <algorithm>

#include "battle/squad/squad_manager.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "modes/survival/survive_monster_manage.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "playtest/failure.h"
#include "playtest/playthrough.h"
#include "profile/player_data_manage.h"

namespace muster::playtest {

void EnterStage(Playthrough& playthrough, int id) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!profile || !ui) throw Failure("no profile yet to enter stage {} from", id);
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  if (!stages.IsHaveByID(id)) throw Failure("no stage {}", id);
  const StageStaticStruct& row = stages.GetDataByID(id);
  profile->_play_mode = row.Play_Type;
  profile->_play_stage_id = id;
  // The point as a tap on its map tile chooses it: the battle reads the chosen point (its
  // damage, its speed button), and the map picks up from the remembered one on the way back.
  SelectMapData point;
  point._id = id;
  point.Coordinate = row._position;
  point.is_init = true;
  point.scence_pattern = row.Play_Type;
  point._index = row.Play_Scene;
  point._boss_point = row.BOSS_Point;
  point.difficulty = profile->GetMapStar(id);
  if (row.BOSS_Point > 0 && !row._boss_list.empty() && !row._boss_list[0].empty())
    point._boss_id = row._boss_list[0][0];
  for (const ChapterStruct& chapter : ReadChapterData::Instance().ChapterDataList) {
    if (std::ranges::find(chapter._stage_list, id) != chapter._stage_list.end())
      point._chapter_id = chapter.ID;
  }
  ui->Now_Select_Map = point;
  ui->Last_Select_Map = point;
  PlayScene scene = row.Play_Scene;
  // A survival camp is launched from its window: the battle plays the camp's own chapter, from
  // the block after its record, in the arena of that chapter's first level.
  if (IsSurvival(row.Play_Type)) {
    const int chapter = SurvivalChapterOf(row.Play_Type);
    if (const Ref<SurviveStageDataManage> survival = SurviveStageDataManage::Find()) {
      survival->StartPlay(chapter);
      survival->is_loading_data = false;
      survival->GetDataByChapter(chapter);
    }
    profile->_survive_chapter = chapter;
    scene =
        static_cast<PlayScene>(ReadSurviveStageData::Instance().GetDataByLevel(chapter, 1).Type);
  }
  ui->OpenLoad(UIDatamManager::GetScenesName(scene));
  playthrough.StepFrames(1);
}

bool InBattle() { return bool(SoldierMgr::Find()); }

bool Shows(std::string_view path) { return bool(scenes::FindObject(path)); }

bool ShowsResult() { return Shows("GamingUI/Settlement/Plane"); }

bool ShowsVictory() {
  // A survival run's result screen shows the same end icon however it went: the block is won
  // only where its last level was emptied.
  if (const Ref<SurviveMonsterManage> survival = MonsterManage::Find().As<SurviveMonsterManage>())
    return survival->is_game_over && survival->_play_level > survival->_end_level;
  constexpr std::string_view kVictoryPicture = "UI/Result/Victory";
  const Ref<Object> icon = scenes::FindObject("GamingUI/Settlement/Plane/结算界面/结束图标");
  const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr;
  return image && image->sprite() && resources::PathOf(image->sprite().get()) == kVictoryPicture;
}

}  // namespace muster::playtest
