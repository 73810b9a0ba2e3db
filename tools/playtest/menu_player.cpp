#include "playtest/menu_player.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect_transform.h"
#include "menu/map/map_item.h"
#include "playtest/battle_entry.h"
#include "playtest/playthrough.h"
#include "playtest/touch.h"

namespace muster::playtest {
namespace {

constexpr int kTabs = 5;
constexpr int kMapTab = 2;
constexpr int kChestTab = 3;
constexpr int kShopTab = 4;
/// The look of a survival camp's point on the map.
constexpr int kSurvivalTile = 4;
/// The shop's four free gifts of the day, claimed one after another.
constexpr int kShopGifts = 4;
/// Drags of the map in one direction before turning back, and in all since the last battle.
constexpr int kScrollsEachWay = 3;
constexpr int kMostScrolls = 12;
/// The buttons that take what is given: a reward, a chest, what a chest held.
const std::set<std::string, std::less<>> kClaims = {"Claim", "Open", "Receive"};
/// A button pressed this often since the last battle has shown that it leads nowhere.
constexpr int kMostPresses = 4;
/// A show that a tap carries on is left for good after this many taps since the last battle.
constexpr int kMostShowTaps = 40;
/// Typed lines come a letter at a time; a player waits for the end before going on.
constexpr float kReadSeconds = 1.5f;
/// A dig shakes the tile and lifts its find out of the ground before the find is shown.
constexpr float kDigSeconds = 3;
/// The shovels that the ten-dig button takes.
constexpr int kTenDig = 10;
/// Digs after each battle: a player who holds many shovels digs several times, while the popup
/// of each find still answers to a tap.
constexpr int kDigsPerVisit = 3;
/// Defeats in a row on one point of the map, after which it is set aside for the day.
constexpr int kLossesBeforeSettingAside = 2;

/// The text that the object shows, or nothing.
std::string ShownText(std::string_view path) {
  const Ref<Object> object = scenes::FindObject(path);
  const Ref<Text> text = object ? object->GetComponent<Text>() : nullptr;
  return text ? text->text() : std::string();
}

/// The shovels held, as a dig button shows them after its cost ("1/5"), or 0.
int ShovelsShown(std::string_view button) {
  const std::string shown = ShownText(fmt::format("{}/数量", button));
  const size_t slash = shown.find('/');
  if (slash == std::string::npos || slash + 1 >= shown.size()) return 0;
  const std::string held = shown.substr(slash + 1);
  if (!std::ranges::all_of(held, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::stoi(held);
}

/// The number that a map point's name ends with, as its sign shows it.
int NumberInName(const std::string& name) {
  const size_t digits = name.find_last_not_of("0123456789");
  const std::string number = name.substr(digits == std::string::npos ? 0 : digits + 1);
  return number.empty() ? 0 : std::stoi(number);
}

/// Whether the object is a red point: most are named so, the chapter button's in its own words.
bool IsRedPoint(const Object& object) {
  return object.active_self() && (object.name() == "RedPoint" || object.name() == "红点");
}

/// Whether an active red point sits on the object or just inside it.
bool HasRedPoint(const Object& object) {
  for (const Ref<Object>& child : object.children()) {
    if (!child->active_self()) continue;
    if (IsRedPoint(*child)) return true;
    for (const Ref<Object>& inner : child->children()) {
      if (IsRedPoint(*inner)) return true;
    }
  }
  return false;
}

/// A chapter's reward badge that glows: its share of the chapter is passed and it is not taken.
bool IsWaitingReward(const Object& object) {
  const Ref<Object> glow = object.Find("Effect");
  const Ref<Object> taken = object.Find("勾勾");
  return object.name().starts_with("Reward") && glow && glow->active_self() &&
         !(taken && taken->active_self());
}

/// The card's place among the shown cards of its list, from 0 at the front.
int PlaceInRoster(const Object& card) {
  const Ref<Object> rows = card.parent();
  if (!rows) return 0;
  int place = 0;
  for (const Ref<Object>& other : rows->children()) {
    if (other.get() == &card) return place;
    if (other->active_self()) ++place;
  }
  return place;
}

/// The bar's tab buttons, each over one page of the menu.
bool IsTab(const Object& object) {
  const Ref<Object> parent = object.parent();
  return parent && parent->name() == "Buttons" && parent->parent() &&
         parent->parent()->name() == "TabBar";
}

/// The tab whose page fills the screen: the pages lie side by side and slide.
int CurrentTab() {
  constexpr std::array<std::string_view, kTabs> kPages = {"FiveLayer/Information", "FiveLayer/Role",
                                                          "FiveLayer/Map", "FiveLayer/Chest",
                                                          "FiveLayer/Shop"};
  for (int tab = 0; tab < kTabs; ++tab) {
    const Ref<Object> page = scenes::FindObject(kPages[tab]);
    if (page && VisibleRectOf(*page).width() > kScreenSize.x / 2) return tab;
  }
  return -1;
}

}  // namespace

bool MenuPlayer::Act() {
  // What a tap would reach is looked up once a turn: finding it scans the whole screen.
  reachable_ = ReachableControls();
  // The squad window is answered by choosing, before its cards or its close button are taken
  // for anything else.
  return ReadGuide() || FollowGuidePointer() || WatchShow() || ClaimRewards() || TakeShopGift() ||
         OpenChests() || ReadNotices() || ChooseSquad() || PlaySurvival() || TrainHeroes() ||
         AnswerPopupOnScreen() || LookAtLists() || CloseChapterList() || VisitMarkedTab() ||
         LookAtChests() || Dig() || StartStage();
}

bool MenuPlayer::AnswerPopup() {
  reachable_ = ReachableControls();
  return AnswerPopupOnScreen();
}

void MenuPlayer::TapAt(Vec2 point, float settleSeconds) {
  Finger(playthrough_).Tap(point);
  playthrough_.StepSeconds(settleSeconds);
}

bool MenuPlayer::TapIfReachable(const std::string& path, float settleSeconds) {
  const Ref<Object> object = scenes::FindObject(path);
  return object && TapFresh(*object, settleSeconds);
}

bool MenuPlayer::TapFresh(const Object& object, float settleSeconds) {
  const std::optional<Vec2> point = FingerPointOf(object);
  if (!point) return false;
  int& presses = pressed_[object.path()];
  if (presses >= kMostPresses) return false;
  ++presses;
  TapAt(*point, settleSeconds);
  return true;
}

bool MenuPlayer::ReadGuide() {
  if (!Shows("Guide/Speech")) return false;
  // A line with a button of its own is answered by it; any other goes on with a tap anywhere.
  playthrough_.StepSeconds(kReadSeconds);
  if (const Ref<Object> confirm = scenes::FindObject("Guide/Speech/Commander/Confirm")) {
    if (const std::optional<Vec2> point = FingerPointOf(*confirm)) {
      TapAt(*point, 0.5f);
      return true;
    }
  }
  const Ref<Object> speech = scenes::FindObject("Guide/Speech");
  if (const std::optional<Vec2> point = speech ? FingerPointOf(*speech) : std::nullopt) {
    TapAt(*point, 0.5f);
    return true;
  }
  return false;
}

bool MenuPlayer::FollowGuidePointer() {
  // Once the dark has closed onto what it points at, the hand shows; a player taps in the hole.
  if (!Shows("Guide/Hole/Hand")) return false;
  const Ref<Image> dark = scenes::FindObject("Guide/Hole")->GetComponent<Image>();
  if (!dark || !dark->material()) return false;
  const Vec2 hole{dark->material()->GetFloat("_U"), dark->material()->GetFloat("_V")};
  TapAt(hole * kScreenSize, 1);
  return true;
}

bool MenuPlayer::AnswerPopupOnScreen() {
  // What is shown over the screen goes with its close button or a tap on its dark, or is
  // answered with its confirm button.
  for (const Ref<Control>& control : reachable_) {
    const std::string& name = control->object().name();
    if (name == "Close" || name == "Mask" || name == "Confirm") {
      if (TapFresh(control->object(), 1)) return true;
    }
  }
  return false;
}

bool MenuPlayer::ClaimRewards() {
  // Anything on the page that can be claimed or opened, carries a red point or glows as a
  // chapter's waiting reward does, is worth a tap.
  for (const Ref<Control>& control : reachable_) {
    const Object& object = control->object();
    if (IsTab(object)) continue;
    if (kClaims.contains(object.name()) || HasRedPoint(object) || IsWaitingReward(object)) {
      if (TapFresh(object, 1.2f)) return true;
    }
  }
  return false;
}

bool MenuPlayer::TakeShopGift() {
  // The shop's gift of the moment lies below its packs: the cell that neither waits nor wears
  // the tick of a claimed one. A player scrolls down to it once a visit.
  if (CurrentTab() != kShopTab) return false;
  for (int cell = 0; cell < kShopGifts; ++cell) {
    const std::string path = fmt::format("Goods/Rows/Daily/Panel/Cell{}", cell);
    const Ref<Object> gift = scenes::FindObject(path);
    if (!gift || Shows(path + "/Tick") || Shows(path + "/Wait")) continue;
    if (TapFresh(*gift, 1.2f)) return true;
    if (shopScrolled_ || !Shows("Goods")) return false;
    shopScrolled_ = true;
    constexpr Vec2 kMiddle{360, 700};
    Finger(playthrough_).Drag(kMiddle, Vec2(0, 720), 2);
    playthrough_.StepSeconds(1);
    return true;
  }
  return false;
}

bool MenuPlayer::WatchShow() {
  // A show that covers the whole screen and offers nothing but itself goes on with a tap on it,
  // as a chest turns its cards one by one and then lays them out.
  if (reachable_.size() != 1 || showTaps_ >= kMostShowTaps) return false;
  const Object& show = reachable_.front()->object();
  const Rect area = VisibleRectOf(show);
  if (area.width() < kScreenSize.x - 1 || area.height() < kScreenSize.y - 1) return false;
  const std::optional<Vec2> point = FingerPointOf(show);
  if (!point) return false;
  ++showTaps_;
  TapAt(*point, 1.2f);
  return true;
}

bool MenuPlayer::OpenChests() {
  // A chest that has run its time glows and takes a tap; one that waits or runs lets it pass.
  // The guide's chest says on its button that it opens for nothing.
  for (const Ref<Control>& control : reachable_) {
    const Object& object = control->object();
    const Ref<Object> cell = object.parent();
    if (!cell || !cell->name().starts_with("CardCell")) continue;
    const Ref<Object> free = object.Find("Free");
    const bool opens = object.name() == "Back" || (free && free->active_in_hierarchy());
    if (opens && TapFresh(object, 1)) return true;
  }
  return false;
}

bool MenuPlayer::ReadNotices() {
  // An announcement whose gifts show without the tick of a claimed one is worth opening.
  const Ref<Object> rows = scenes::FindObject("Notices/List/Window/List/Viewport/Rows");
  if (!rows) return false;
  for (const Ref<Object>& row : rows->children()) {
    const Ref<Object> gifts = row->Find("Gifts");
    if (!row->active_self() || !gifts) continue;
    const bool unclaimed = std::ranges::any_of(gifts->children(), [](const Ref<Object>& gift) {
      const Ref<Object> tick = gift->Find("以领取遮罩");
      return gift->active_self() && tick && !tick->active_self();
    });
    if (unclaimed && TapFresh(*row, 1)) return true;
  }
  return false;
}

bool MenuPlayer::LookAtLists() {
  // A page of lists may hold what is claimable on the list not shown.
  for (const Ref<Control>& control : reachable_) {
    const Object& object = control->object();
    const Ref<Object> parent = object.parent();
    if (!parent || parent->name() != "Tabs") continue;
    if (looked_.contains(object.path()) || !TapFresh(object, 1)) continue;
    looked_.insert(object.path());
    return true;
  }
  return false;
}

bool MenuPlayer::CloseChapterList() {
  // The card with the pin is the chapter being played: a tap on it closes the list onto its map,
  // as a player does before going on, rather than leave the list over the map.
  const Ref<Object> cards = scenes::FindObject("Chapters/List/View/Cards");
  if (!cards || Shows("Guide/Hole") || Shows("Guide/Speech")) return false;
  const auto shows = [](const Ref<Object>& card, std::string_view part) {
    const Ref<Object> mark = card->Find(part);
    return mark && mark->active_in_hierarchy();
  };
  // Once the map has nothing left to fight, the next chapter is one that is open and not yet
  // complete: the first such after the pinned one, as a player goes on, else an earlier one.
  if (seekChapter_) {
    std::vector<Ref<Object>> earlier;
    std::vector<Ref<Object>> later;
    bool pinned = false;
    for (const Ref<Object>& card : cards->children()) {
      if (shows(card, "背景/Here")) {
        pinned = true;
        continue;
      }
      const Ref<Object> picture = card->Find("背景/Picture");
      if (!picture || shows(card, "背景/Lock") || shows(card, "背景/Complete")) continue;
      (pinned ? later : earlier).push_back(picture);
    }
    later.insert(later.end(), earlier.begin(), earlier.end());
    for (const Ref<Object>& picture : later) {
      if (TapFresh(*picture, 1.6f)) {
        seekChapter_ = false;
        scrolls_ = 0;
        return true;
      }
    }
    // No other chapter to go on with: the points set aside are all there is to fight.
    setAside_.clear();
  }
  for (const Ref<Object>& card : cards->children()) {
    const Ref<Object> pin = card->Find("背景/Here");
    const Ref<Object> picture = card->Find("背景/Picture");
    if (pin && pin->active_in_hierarchy() && picture && TapFresh(*picture, 1.6f)) return true;
  }
  return false;
}

bool MenuPlayer::VisitMarkedTab() {
  // A red point on a tab of the bar calls the player over, once after each battle.
  const int current = CurrentTab();
  for (int tab = 0; tab < kTabs; ++tab) {
    const Ref<Object> button = scenes::FindObject(fmt::format("TabBar/Buttons/Tab{}", tab));
    if (tab == current || !button || !HasRedPoint(*button)) continue;
    if (looked_.contains(button->path()) || !TapFresh(*button, 1)) continue;
    looked_.insert(button->path());
    return true;
  }
  return false;
}

bool MenuPlayer::LookAtChests() {
  // A card chest's time runs from when its cell first shows it: a player looks in once after
  // each battle, so that the chests won start counting down.
  if (chestsSeen_ || Shows("Guide/Hole") || Shows("Guide/Speech")) return false;
  chestsSeen_ = true;
  return CurrentTab() != kChestTab &&
         TapIfReachable(fmt::format("TabBar/Buttons/Tab{}", kChestTab), 1);
}

bool MenuPlayer::TrainHeroes() {
  // A hero's card shows an arrow while its next level or rank is affordable; its window trains
  // it, as long as each step bought shows in the hero's values.
  for (const char* path : {"Details/Window/LevelUp", "Details/Window/RankUp"}) {
    const Ref<Object> button = scenes::FindObject(path);
    if (!button) continue;
    const std::string power = ShownText("Details/Window/Values/Hp/Value") + " " +
                              ShownText("Details/Window/Values/Power/Value");
    if (power != powerSeen_) pressed_.erase(button->path());
    powerSeen_ = power;
    if (TapFresh(*button, 1)) return true;
  }
  // Gold goes to the heroes who fight: the roster puts the strongest first, and once the map has
  // asked for a squad of some size, only that many cards from the front are trained.
  for (const Ref<Control>& control : reachable_) {
    const Object& card = control->object();
    const Ref<Object> arrow = card.Find("Arrow");
    if (!arrow || !arrow->active_in_hierarchy()) continue;
    if (squadSize_ > 0 && PlaceInRoster(card) >= squadSize_) continue;
    if (TapFresh(card, 1)) return true;
  }
  return false;
}

bool MenuPlayer::ChooseSquad() {
  const Ref<Object> window = scenes::FindObject("SquadWindow/Window");
  if (!window) return false;
  // Fill the open slots from the front of the roster, which puts the strongest first.
  const Ref<Object> slots = window->Find("Slots");
  const Ref<Object> roster = window->Find("Roster/Viewport/Rows");
  int open = 0;
  for (const Ref<Object>& slot : slots ? slots->children() : std::vector<Ref<Object>>{}) {
    const Ref<Object> locked = slot->Find("Locked");
    if (slot->active_self() && !(locked && locked->active_self())) ++open;
  }
  if (open > 0) squadSize_ = open;
  // The window keeps the last squad chosen: a hero who has grown past one of them, and so stands
  // among the front cards, takes the place of the chosen one furthest back.
  int chosen = 0;
  int place = 0;
  bool strongerWaits = false;
  Ref<Object> weaker;
  std::vector<Ref<Object>> free;
  for (const Ref<Object>& card : roster ? roster->children() : std::vector<Ref<Object>>{}) {
    if (!card->active_self()) continue;
    const auto shows = [&](std::string_view part) {
      const Ref<Object> mark = card->Find(part);
      return mark && mark->active_self();
    };
    if (shows("Tick")) {
      ++chosen;
      if (place >= open) weaker = card;
    } else if (!shows("Shade") && !shows("Banned")) {
      free.push_back(card);
      if (place < open) strongerWaits = true;
    } else {
      continue;
    }
    ++place;
  }
  if (chosen < open) {
    for (const Ref<Object>& card : free) {
      if (TapFresh(*card, 0.5f)) return true;
    }
  }
  if (strongerWaits && weaker && TapFresh(*weaker, 0.5f)) return true;
  return TapIfReachable("SquadWindow/Window/Fight", 1);
}

bool MenuPlayer::Dig() {
  // A cleared point's panel offers a dig where the fight was: a player who holds shovels digs
  // a few times after each battle, ten at a time while there are ten.
  if (digs_ >= kDigsPerVisit) return false;
  if (Shows("Guide/Hole") || Shows("Guide/Speech") || Shows("Chapters/List")) return false;
  const std::string one = "BeginGamePlane/MiningOne";
  if (Shows(one)) {
    const int held = ShovelsShown(one);
    const std::string button = held >= kTenDig ? "BeginGamePlane/MiningTen" : one;
    // A few digs a visit: each find is shown in a popup of its own, whose button a long run of
    // digs would wear out.
    if (held <= 0) {
      digs_ = kDigsPerVisit;
      return false;
    }
    ++digs_;
    return TapIfReachable(button, kDigSeconds);
  }
  if (CurrentTab() != kMapTab) return false;
  const Ref<Object> map = scenes::FindObject("MapWorld/Map");
  if (!map) return false;
  // Any cleared point will do: the one that shows in full colour and answers a tap.
  Ref<Object> cleared;
  const std::function<void(const Object&)> visit = [&](const Object& node) {
    for (const Ref<Object>& child : node.children()) {
      if (cleared || !child->active_self()) continue;
      if (const Ref<MapItem> tile = child->GetComponent<MapItem>()) {
        if (tile->is_Unlock && tile->is_clearance && tile->map_BossPoint < 1 &&
            FingerPointOf(*child))
          cleared = child;
        continue;
      }
      visit(*child);
    }
  };
  visit(*map);
  if (!cleared || !TapFresh(*cleared, 1)) {
    digs_ = kDigsPerVisit;
    return false;
  }
  return true;
}

bool MenuPlayer::PlaySurvival() {
  // A survival point's window: once its chapter holds ten levels, the day's sweep collects what
  // they pay; the day's first play is free, and a player who pays nothing plays only that one.
  for (const std::string variant : {"Unlocked", "Locked"}) {
    const std::string fight = variant + "/Fight/开始战斗按钮";
    if (!Shows(fight)) continue;
    const std::string sweep = variant + "/Sweep/扫荡按钮";
    if (Shows(sweep) && !looked_.contains(sweep)) {
      looked_.insert(sweep);
      if (TapIfReachable(sweep, 1.5f)) return true;
    }
    if (Shows(fight + "/免费次数") && TapIfReachable(fight, 1)) return true;
    // Paid from here on: the window is closed like any other.
    survivalPaid_ = true;
    return false;
  }
  return false;
}

bool MenuPlayer::StartStage() {
  if (TapIfReachable("BeginGamePlane/Fight", 1)) return true;
  if (!survivalPaid_ && TapIfReachable("BeginGamePlane/Survival", 1)) return true;
  if (CurrentTab() != kMapTab) return TapIfReachable("TabBar/Buttons/Tab2", 1);
  if (ChooseOpenTile() || ScrollMap()) return true;
  // Nothing on this map leads to a fight: the chapter list may show the next chapter.
  seekChapter_ = true;
  return TapIfReachable("Chapters/Button", 1);
}

bool MenuPlayer::ChooseOpenTile() {
  // The points that wait to be played wear a ring; the lowest number of them comes next.
  const Ref<Object> map = scenes::FindObject("MapWorld/Map");
  // The map is not for tapping while the chapter list or the guide's pointer stands over it.
  if (!map || Shows("Chapters/List") || Shows("Guide/Hole")) return false;
  std::vector<std::pair<int, Ref<Object>>> waiting;
  const std::function<void(const Object&)> visit = [&](const Object& node) {
    for (const Ref<Object>& child : node.children()) {
      if (!child->active_self()) continue;
      if (const Ref<MapItem> tile = child->GetComponent<MapItem>()) {
        const Ref<Object>& ring = tile->temp_MapSurroundEffect;
        const bool paid = survivalPaid_ && tile->_type == kSurvivalTile;
        if (ring && ring->active_in_hierarchy() && !paid && FingerPointOf(*child))
          waiting.emplace_back(NumberInName(child->name()), child);
        continue;
      }
      visit(*child);
    }
  };
  visit(*map);
  std::ranges::sort(waiting, {}, &std::pair<int, Ref<Object>>::first);
  for (const auto& [number, tile] : waiting) {
    if (setAside_.contains(number)) continue;
    if (TapFresh(*tile, 1)) {
      startedFrom_ = number;
      return true;
    }
  }
  return false;
}

void MenuPlayer::NoteResult(bool won) {
  // A point lost twice in a row is set aside for the day, as a player goes on along the map and
  // to the next chapter rather than try one fight again and again.
  if (won) {
    lostInARow_ = 0;
    return;
  }
  lostInARow_ = startedFrom_ == lostOn_ ? lostInARow_ + 1 : 1;
  lostOn_ = startedFrom_;
  if (lostInARow_ >= kLossesBeforeSettingAside && lostOn_ != 0) setAside_.insert(lostOn_);
}

bool MenuPlayer::ScrollMap() {
  // Farther points lie up the map: drag it down to bring them into view, then back again.
  const Ref<Object> view = scenes::FindObject("MapWorld/Scroll/View");
  if (!view || scrolls_ >= kMostScrolls) return false;
  constexpr Vec2 kMiddle{360, 700};
  const float way = (scrolls_ / kScrollsEachWay) % 2 == 0 ? -1.0f : 1.0f;
  ++scrolls_;
  Finger(playthrough_).Drag(kMiddle, Vec2(0, 400 * way), 0.4f);
  playthrough_.StepSeconds(0.8f);
  return true;
}

}  // namespace muster::playtest
