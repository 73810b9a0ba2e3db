#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

#include "engine/math/vector.h"

namespace muster {
class Control;
class Object;
}  // namespace muster

namespace muster::playtest {

class Playthrough;

/// A sensible player of the menus who pays nothing, by touch alone: it reads the guide's lines
/// and taps where its hand points, closes popups, claims what is free (the shop's daily gifts
/// among it), follows red points, trains the heroes who fight with the gold it has, digs with the
/// shovels it holds, plays a survival camp's free play of the day and sweeps it, chooses a squad
/// when asked and starts the next open stage on the map. It sees what a player sees: the screen's
/// active elements, their names and their texts.
class MenuPlayer {
 public:
  explicit MenuPlayer(Playthrough& playthrough) : playthrough_(playthrough) {}

  /// Does the one thing a player would do next on the screen shown; answers whether it found
  /// anything to do.
  bool Act();
  /// Closes what stands over the screen, or answers it with its confirm button.
  bool AnswerPopup();
  /// Takes in how the battle begun from the map went.
  void NoteResult(bool won);
  /// A new day: the points set aside are tried again.
  void NewDay() { setAside_.clear(); }
  /// Forgets which buttons led nowhere, as after a battle, when the menu is new again.
  void Refresh() {
    pressed_.clear();
    looked_.clear();
    scrolls_ = 0;
    showTaps_ = 0;
    seekChapter_ = false;
    digs_ = 0;
    shopScrolled_ = false;
    survivalPaid_ = false;
    chestsSeen_ = false;
  }

 private:
  bool AnswerPopupOnScreen();
  bool ReadGuide();
  bool FollowGuidePointer();
  bool ClaimRewards();
  /// Takes the shop's free gift that is ready.
  bool TakeShopGift();
  bool OpenChests();
  bool ReadNotices();
  bool WatchShow();
  bool LookAtLists();
  bool CloseChapterList();
  bool VisitMarkedTab();
  /// Looks at the chest page once after each battle, which starts the new card chests' time.
  bool LookAtChests();
  bool TrainHeroes();
  bool ChooseSquad();
  /// Sweeps a survival camp's levels and plays its free play of the day.
  bool PlaySurvival();
  /// Digs with the shovels held, on a cleared point of the map.
  bool Dig();
  bool StartStage();
  bool ChooseOpenTile();
  bool ScrollMap();

  /// Taps the object at `path` when a tap would reach it, and lets the screen settle.
  bool TapIfReachable(const std::string& path, float settleSeconds = 0.6f);
  /// Taps the object, unless it has been tapped so often lately that it plainly leads nowhere.
  bool TapFresh(const Object& object, float settleSeconds = 0.6f);
  void TapAt(Vec2 point, float settleSeconds);

  Playthrough& playthrough_;
  /// The controls that a tap reaches, as the turn began.
  std::vector<Ref<Control>> reachable_;
  /// How often each button was tapped since the last battle.
  std::map<std::string, int> pressed_;
  /// The lists looked at since the last battle.
  std::set<std::string> looked_;
  int scrolls_ = 0;
  /// The hero's values as its window showed them before the last level bought.
  std::string powerSeen_;
  /// This chapter's map has nothing left to fight: the chapter list shows where to go on.
  bool seekChapter_ = false;
  /// Taps that went on through a show since the last battle.
  int showTaps_ = 0;
  /// The digs since the last battle; the most a visit once the shovels are gone or no cleared
  /// point answers.
  int digs_ = 0;
  /// The shop has been scrolled down to its free gifts since the last battle.
  bool shopScrolled_ = false;
  /// The survival camp's play of the day has been taken: further plays cost diamonds.
  bool survivalPaid_ = false;
  /// The chest page has been looked at since the last battle.
  bool chestsSeen_ = false;
  /// The number of the map point that the last battle was begun from, the point lost on last,
  /// the defeats on it in a row, and the points set aside after losing on them again and again.
  int startedFrom_ = 0;
  int lostOn_ = 0;
  int lostInARow_ = 0;
  std::set<int> setAside_;
  /// The heroes that the last squad window let fight, or 0 while every hero fights.
  int squadSize_ = 0;
};

}  // namespace muster::playtest
