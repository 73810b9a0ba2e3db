#pragma once

#include <vector>

#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Sprite;

/// One wave's segment of the stage progress bar.
struct GameProgressStruct {
  /// The wave's share of all the stage's monsters; the shares add up to 1.
  float proportion = 0;
  float length = 0;
  /// 1 or more marks a wave with a boss.
  int boss_id = 0;
  Ref<Object> obj;
  bool is_complete = false;
  /// The shares of this and every earlier segment.
  float temp_proportion = 0;
};

/// The progress bar of a chapter stage: a segment per wave, as long as the wave's share, filling
/// as the spawner sends monsters in. It also sounds the boss caution.
class GameProgress : public Singleton<GameProgress> {
 public:
  void Fields(FieldList& field) override;

  void SetData(std::vector<GameProgressStruct> list);
  /// Monsters created over all the stage's monsters; the bar never moves back.
  void UpdataPublicProgress(float value);
  void InitChallengeModelBossCaution();
  void DestroyPublicProgress();

  const std::vector<GameProgressStruct>& segments() const { return publicProgress_list; }

  Ref<Object> public_gameprogress_parent;
  Ref<Object> public_gameprogress_obj;
  Asset<Sprite> public_Icon;
  Asset<Sprite> Boss_Icon;
  float gameprogress_alllength = 620;

 private:
  void Awake() override;
  void ClonePublicProgress();
  void SetPublicProgressLength(Object& segment, float length);
  void SetPublicProgressIcon(Object& segment, int bossId);
  void SetFill(const GameProgressStruct& segment, float width);
  void LightIcon(const GameProgressStruct& segment);
  static void ScaleAnimal(Object& icon);
  Routine CloseBossCaution();

  std::vector<GameProgressStruct> publicProgress_list;
  float gameprogress_public_width = 0;
  float gameprogress_boss_width = 0;
  float gameprogress_templength = 0;
  bool is_Updata_public = false;
  float temp_PublicProgress_value = 0;
};

}  // namespace muster
