#pragma once

#include <vector>

#include "engine/scene/singleton.h"

namespace muster {

class Image;
class Text;

/// The fight button that shows how hard a stage is for the squad: the level's name on a strip that
/// slides, three pairs of side marks that spread wider the harder it is, and the reward bonus that
/// counts to its new value. One copy stands on the map's begin panel, one in the squad window.
class NewFightButton : public Singleton<NewFightButton> {
 public:
  static constexpr int kLevels = 4;
  /// How long a change waits before it moves anything, and each step of its marks.
  static constexpr float kChangeDelay = 0.2f;
  static constexpr float kCountSeconds = 0.4f;

  void Fields(FieldList& field) override;

  /// The static texts of both copies, and the bonus of the map's.
  void GetText();
  /// Sets a copy at once to a level.
  void SetButton(int difficult);
  void SetButtonInChoose(int difficult);
  /// Animates a copy to a level, unless it already shows it.
  void ChangeMapSelect(int difficult);
  void ChangeInSelect(int difficult);
  void SetMapButton(bool showAndHide);

  /// The bonus line of a level: the word for reward and its share in green.
  static std::string BonusLine(int difficult);
  static std::string BonusLineOfNumber(int number);

  Ref<Object> thisObj;
  Ref<Object> difficultTextMoveObj;
  std::vector<Ref<Text>> difficultTextList;
  Ref<Text> fightText;
  Ref<Text> rewardbousText;
  std::vector<Ref<Image>> difficultImage;
  int lastDifficult = 0;
  int lastAddNumber = 0;
  Ref<Object> difficultTextMoveObj1;
  std::vector<Ref<Text>> difficultTextList1;
  Ref<Text> fightText1;
  Ref<Text> rewardbousText1;
  std::vector<Ref<Image>> difficultImage1;
  int lastDifficult1 = 0;
  int lastAddNumner1 = 0;

 private:
  /// The parts of one copy and its state.
  struct Copy {
    Ref<Object>* strip;
    std::vector<Ref<Text>>* labels;
    Ref<Text>* fight;
    Ref<Text>* bonus;
    std::vector<Ref<Image>>* marks;
    int* level;
    int* shownBonus;
    TaskHandle* change;
    /// The change under way has not yet recorded its level.
    bool* waiting;
  };

  void Start() override;
  Copy MapCopy();
  Copy WindowCopy();
  void SetAtOnce(Copy copy, int difficult);
  void Change(Copy copy, int difficult);
  Routine ChangeButtonAnim(Copy copy, int difficult);
  /// Moves the pair of marks of a level (1 to 3) open or closed.
  static void ButtonDifficultAnim(const Copy& copy, int difficult, bool showorHide);
  static void PlaceMarks(const Copy& copy, int difficult);

  TaskHandle buttonChangeIE;
  TaskHandle buttonChangeIE1;
  bool waiting_ = false;
  bool waiting1_ = false;
};

}  // namespace muster
