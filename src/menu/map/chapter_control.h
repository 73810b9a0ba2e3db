#pragma once

#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Text;

/// The chapter list over the map: its button and the chapter's name on the map, the list of
/// chapter cards of the current mode that switch the map, the normal and hard tints and switch,
/// the unlock show of a new chapter, and input locks for the guide.
class ChapterControl : public Singleton<ChapterControl> {
 public:
  static constexpr float kCardPitch = 273;
  static constexpr float kListTop = 688;
  static constexpr int kNormalChapters = 14;
  static constexpr float kMapView = 60;
  static constexpr float kListView = 110;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OpenChapterPlane();
  void CloseChapterPlane();
  void SetData();
  void GetText();
  void ChangeChapterText();
  Ref<Object> CloneChapterItem();
  void ChearChapter();
  void DisplayChapterButton();
  void IsDisplayRed();
  int GetUncollectedNumber() const;
  bool ISReceiveReward(int _index, int chapter_id) const;
  void FullScence();
  void ChapterLocation();
  Routine MoveCamera(float _begin, float _end);
  Routine OpenChapterAnimal();
  void LockAnimalBegin();
  Routine LockAnimal();
  /// 1 blocks every card, 2 every card but the rewards of `_chpater_id`'s, 3 frees them all.
  void Notouch(int type, int _chpater_id);
  Ref<Object> GetRewardButton(int _chpater_id) const;
  void HarderOpen();
  void EasyOpen();
  void SwitchMode();
  void initMap(int mapID);
  void UpDataMapItem();

  Ref<Object> Chapter_Root;
  Ref<Object> openchapter_button;
  Ref<Text> chapter_text;
  Ref<Object> chapter_parent;
  Ref<Object> chapter_obj;
  Ref<Object> BG_Mask;
  Ref<Object> title_root;
  Ref<Object> more_chapter;
  Ref<Object> mask;
  Ref<Object> exp_Icon;
  Ref<Object> lockanimal_root;
  Ref<Object> SwitchButton;
  std::vector<Ref<Object>> chapter_obj_list;
  int new_chapter_ID = -1;
  int now_chapter_ID = -1;
  bool is_open_chapter = false;
  bool is_open_updatamapitem = false;
  bool is_lockanimal = false;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PlayState(const Ref<Object>& holder, std::string_view state, int layer = 0) const;
  void TintBackdrops(const Color& color) const;
  void SetTitleLayout(bool listOpen) const;
};

/// The chapter the chapter panel showed last in this run, still known in the battles after the
/// menu has gone; none while no panel has been made.
std::optional<int> LastShownChapter();

}  // namespace muster
