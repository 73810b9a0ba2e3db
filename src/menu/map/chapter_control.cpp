/*
 * Runs the chapter list that opens over the map, the switch between normal and hard mode, and the
 * show played when a chapter unlocks. Opening the list refreshes the progress records, clones one
 * card for each chapter of the current mode and starts the card animation and the camera move;
 * closing it destroys the cards again. Methods that work on cards therefore find them only while
 * the list is open. Changing chapter or mode goes through initMap, which clears the map's items
 * and has UpDataMapItem rebuild them a moment later. The mode itself lives in the saved profile,
 * as IsHard.
 */
#include "menu/map/chapter_control.h"

#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/view/camera.h"
#include "engine/scene/service.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guard/guard_mode_control.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/chapter_item.h"
#include "menu/map/map_control.h"
#include "menu/map/map_generation.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ChapterControl);

namespace {

/// What the panel showed as the menu went, for the battles that follow it.
struct ShownChapter : Service<ShownChapter> {
  // Empty until a panel has been destroyed, so LastShownChapter can tell "none yet" from a
  // chapter's number.
  std::optional<int> chapter;
};

// The stage that must be among the passed ones before hard mode can be chosen. Start tests it to
// show the switch and SwitchMode tests it again before acting.
constexpr int kHardOpensAt = 11331;
constexpr int kGuideChapterButton = 80;
constexpr int kGuideListOpen = 81;
constexpr float kLargeTitleSize = 55;
constexpr float kJapaneseTitleSize = 45;
constexpr float kTallScreenShift = 50;
constexpr float kCameraStep = 0.016f;
// The distance to the target at which MoveCamera stops halving and lands on it. Halving by itself
// would go on in ever smaller steps.
constexpr float kCameraClose = 2;
constexpr float kCameraRests = 0.5f;
constexpr float kCardStep = 0.06f;
constexpr float kTitleLead = 0.08f;
constexpr float kLastBeat = 0.04f;
constexpr float kRebuildAfter = 0.2f;
constexpr Color kHardTint{200 / 255.0f, 0, 0, 1};
constexpr Color kNormalTint{27 / 255.0f, 57 / 255.0f, 116 / 255.0f, 1};
// The unlock show's beats.
constexpr float kUnlockIntro = 2;
constexpr float kUnlockOverlay = 2;
constexpr float kButtonDip = 0.8f;
constexpr float kButtonPop = 1.1f;
constexpr float kButtonBeat = 0.2f;
constexpr float kButtonSettle = 0.3f;
constexpr float kListBeat = 0.1f;
constexpr float kUnlockEnd = 1;

// Gives an empty reference for a missing card as well as for one without the component, so callers
// need a single check.
Ref<ChapterItem> CardOf(const Ref<Object>& card) {
  return card ? card->GetComponent<ChapterItem>() : Ref<ChapterItem>{};
}

bool HardMode() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->_save_data.IsHard != 0;
}

// Shifts from the present position, so each further call adds to the last. FullScence must
// therefore run once for a panel, as it does from Start.
void MoveAnchored(const Ref<Object>& object, float dy) {
  if (!object) return;
  if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(rect->anchored_position() + Vec2(0, dy));
}

}  // namespace

void ChapterControl::Fields(FieldList& field) {
  field("Chapter_Root", Chapter_Root)("openchapter_button", openchapter_button);
  field("chapter_text", chapter_text)("chapter_parent", chapter_parent);
  field("chapter_obj", chapter_obj)("BG_Mask", BG_Mask)("title_root", title_root);
  field("more_chapter", more_chapter)("mask", mask)("exp_Icon", exp_Icon);
  field("lockanimal_root", lockanimal_root)("SwitchButton", SwitchButton);
  field("new_chapter_ID", new_chapter_ID)("now_chapter_ID", now_chapter_ID);
  field("is_open_chapter", is_open_chapter)("is_open_updatamapitem", is_open_updatamapitem);
  field("is_lockanimal", is_lockanimal);
}

void ChapterControl::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("OpenChapterPlane", &ChapterControl::OpenChapterPlane);
  action("CloseChapterPlane", &ChapterControl::CloseChapterPlane);
  action("ChearChapter", &ChapterControl::ChearChapter);
  action("SwitchMode", &ChapterControl::SwitchMode);
}

void ChapterControl::OnDestroy() { ShownChapter::Instance().chapter = now_chapter_ID; }

// A live panel has the first word; the value kept by OnDestroy counts only once the panel is gone.
// The result is empty when there has been neither.
std::optional<int> LastShownChapter() {
  if (const Ref<ChapterControl> panel = ChapterControl::Find()) return panel->now_chapter_ID;
  const ShownChapter* shown = ShownChapter::Find();
  return shown ? shown->chapter : std::nullopt;
}

// The switch comes last because a scene without one leaves the method early, and the entry button
// and the layout must be set up regardless.
void ChapterControl::Start() {
  DisplayChapterButton();
  IsDisplayRed();
  FullScence();
  if (!SwitchButton) return;
  if (const Ref<Button> button = SwitchButton->GetComponent<Button>())
    button->on_click.Add(this, &ChapterControl::SwitchMode);
  // The switch has nothing to switch to before the last normal boss has fallen.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Tested once, as the panel starts: nothing else in this class shows the switch later.
  SwitchButton->SetActive(profile &&
                          std::ranges::find(profile->_save_data._past_stage_list, kHardOpensAt) !=
                              profile->_save_data._past_stage_list.end());
}

void ChapterControl::Update() {
  if (Input::DeveloperKeyPressed(Key::A)) LockAnimalBegin();
}

// The entry to the list stays hidden until the first reward of the first chapter has been reached.
// The guide's step starts only after that, when there is a button to point at.
void ChapterControl::DisplayChapterButton() {
  if (!openchapter_button) return;
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const bool reached = chapters && chapters->IsRewardReached(ChapterDataManager::kFirstChapter, 1);
  openchapter_button->SetActive(reached);
  if (!reached) return;
  ToolControler::AddTriggersListener(*openchapter_button, true, true);
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    guide->StartGuideStep(kGuideChapterButton);
}

// Counts the rewards that are reached but not yet taken, over the chapters of both modes. A
// chapter with three rewards, two reached and one of those taken, adds 1.
int ChapterControl::GetUncollectedNumber() const {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  if (!chapters) return 0;
  const ReadChapterData& table = ReadChapterData::Instance();
  int waiting = 0;
  for (const ChapterData& record : chapters->_chapter_data_list) {
    // A record with no row in the chapter table is skipped before GetDataByID is asked for it.
    if (!table.ChapterDataList.contains(record._id)) continue;
    const int count = static_cast<int>(table.GetDataByID(record._id)._reward_list.size());
    // Rewards are numbered from 1, both here and in the list of taken ones that ISReceiveReward
    // searches.
    for (int i = 1; i <= count; ++i) {
      if (chapters->IsRewardReached(record._id, i) && !ISReceiveReward(i, record._id)) ++waiting;
    }
  }
  return waiting;
}

void ChapterControl::IsDisplayRed() {
  if (!openchapter_button) return;
  if (const Ref<Object> dot = openchapter_button->Find("红点"))
    dot->SetActive(GetUncollectedNumber() > 0);
}

bool ChapterControl::ISReceiveReward(int _index, int chapter_id) const {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  if (!chapters) return false;
  const std::vector<int> taken = chapters->GetChapterRewardByID(chapter_id);
  return std::ranges::find(taken, _index) != taken.end();
}

// On a full screen the title and the list move down by 50 and the entry button moves up by 50.
void ChapterControl::FullScence() {
  if (!UIDatamManager::IsFullScreen()) return;
  if (chapter_text) MoveAnchored(Ref<Object>(chapter_text->object()), -kTallScreenShift);
  if (chapter_parent) MoveAnchored(chapter_parent->parent(), -kTallScreenShift);
  MoveAnchored(openchapter_button, kTallScreenShift);
}

// A missing holder or one without an Animator is passed over, which lets callers hand in optional
// scene references unchecked.
void ChapterControl::PlayState(const Ref<Object>& holder, std::string_view state, int layer) const {
  if (!holder) return;
  if (const Ref<Animator> animator = holder->GetComponent<Animator>())
    animator->Play(state, layer, 0.0f);
}

void ChapterControl::OpenChapterPlane() {
  if (is_open_chapter) return;
  // Set before the rest: it turns away a second call, and GetText, reached through SetData, reads
  // it to choose the titles of the open list.
  is_open_chapter = true;
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    guide->StartGuideStep(kGuideListOpen);
  PlaySound(EffectSoundType::按钮_小);
  // The records are brought up to date before SetData builds the cards from them.
  if (const Ref<ChapterDataManager> chapters = ChapterDataManager::Find())
    chapters->UpdateChapterData();
  SetData();
  PlayState(BG_Mask, "OpenBG");
  // The list's frame catches touches only while the list is open; CloseChapterPlane turns this off
  // again.
  if (chapter_parent && chapter_parent->parent())
    if (const Ref<Image> catcher = chapter_parent->parent()->GetComponent<Image>())
      catcher->SetCatchesTouches(true);
  SetShown(Chapter_Root, true);
  const Ref<Object> self(object());
  PlayState(self, "ClearButton", 3);
  // The begin panel stands over the list whenever a point is chosen, also the one chosen when
  // the map came up; shrinking a hidden panel changes nothing.
  PlayState(self, "CloseBeginGamePlane", 1);
  // A run left over from an earlier opening is stopped first, so two of them do not animate the
  // cards at the same time.
  Stop(&ChapterControl::OpenChapterAnimal);
  Run(&ChapterControl::OpenChapterAnimal);
  Run(&ChapterControl::MoveCamera, kMapView, kListView);
  ChapterLocation();
}

// Undoes OpenChapterPlane step by step, with the camera's two ends swapped. The guard matters
// because a second call would replay the closing animations and the camera move.
void ChapterControl::CloseChapterPlane() {
  if (!is_open_chapter) return;
  is_open_chapter = false;
  PlaySound(EffectSoundType::按钮_小);
  // The cards are destroyed at once, not after the closing animation, and the next opening clones
  // new ones.
  ChearChapter();
  PlayState(BG_Mask, "CloseBG");
  if (chapter_parent && chapter_parent->parent())
    if (const Ref<Image> catcher = chapter_parent->parent()->GetComponent<Image>())
      catcher->SetCatchesTouches(false);
  SetShown(Chapter_Root, false);
  const Ref<Object> self(object());
  PlayState(self, "ReductionButton", 3);
  PlayState(self, "OpenBeginGamePlane", 1);
  Run(&ChapterControl::MoveCamera, kListView, kMapView);
}

// Adds one card for each chapter of the current mode. It only appends, so chapter_obj_list must be
// empty beforehand or chapters would appear twice; ChearChapter sees to that at each closing.
void ChapterControl::SetData() {
  GetText();
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  if (!chapters) return;
  new_chapter_ID = chapters->GetLastPassChater();
  const bool hard = HardMode();
  const ReadChapterData& table = ReadChapterData::Instance();
  for (const ChapterData& record : chapters->_chapter_data_list) {
    // Type 1 marks a hard chapter and 0 a normal one. Chapters of the other mode, and those
    // without a table row, get no card.
    if (record.type != (hard ? 1 : 0) || !table.ChapterDataList.contains(record._id)) continue;
    const Ref<Object> card = CloneChapterItem();
    // With no template or parent, every further clone would fail too, so the whole build ends
    // here.
    if (!card) return;
    card->SetName(fmt::format("Chapter{}", record._id));
    if (const Ref<ChapterItem> item = CardOf(card))
      item->SetData(record, table.GetDataByID(record._id));
    if (hard)
      if (const Ref<Object> back = card->Find("背景"))
        if (const Ref<Image> image = back->GetComponent<Image>()) image->SetColor(kHardTint);
  }
  if (more_chapter) {
    // Moved behind the cards just added, since new children would otherwise come after it.
    more_chapter->SetSiblingIndex(more_chapter->parent() ? more_chapter->parent()->child_count()
                                                         : 0);
    more_chapter->SetActive(false);
  }
}

// Makes a card at the parent's origin, unscaled and unrotated, and enters it in chapter_obj_list,
// the list that ChearChapter later destroys from.
Ref<Object> ChapterControl::CloneChapterItem() {
  if (!chapter_obj || !chapter_parent) return {};
  const Ref<Object> card = Instantiate(chapter_obj, chapter_parent);
  card->SetLocalPosition(Vec3(0));
  card->SetLocalScale(Vec3(1));
  card->SetLocalEulerAngles(Vec3(0));
  card->SetActive(true);
  // The card's back starts fully transparent. Nothing in this class raises that alpha again; it is
  // left to the card itself.
  if (const Ref<Object> back = card->Find("背景"))
    if (const Ref<CanvasGroup> group = back->GetComponent<CanvasGroup>()) group->SetAlpha(0);
  chapter_obj_list.push_back(card);
  return card;
}

void ChapterControl::ChearChapter() {
  for (const Ref<Object>& card : chapter_obj_list) {
    if (card) Destroy(card);
  }
  // Emptied along with the cards, so the loops over this list do not meet references to destroyed
  // objects.
  chapter_obj_list.clear();
}

// Sets the chapter title's size and the heading's place by language. Languages not named here keep
// the size they have. The heading moves to y 0 in English at any time, and to y 10 in Chinese only
// when the list is open; in all other cases it stays where it is.
void ChapterControl::SetTitleLayout(bool listOpen) const {
  const SystemLanguage language = ReadTextConfig::Instance().language();
  if (chapter_text) {
    if (IsChineseLanguage(language) || language == SystemLanguage::English ||
        language == SystemLanguage::Korean)
      chapter_text->SetFontSize(kLargeTitleSize);
    else if (language == SystemLanguage::Japanese)
      chapter_text->SetFontSize(kJapaneseTitleSize);
  }
  if (!title_root) return;
  const Ref<Object> title = title_root->Find("界面名字提示/界面名字提示");
  if (!title) return;
  if (language == SystemLanguage::English || (listOpen && IsChineseLanguage(language)))
    title->SetLocalPosition({0, IsChineseLanguage(language) ? 10.0f : 0.0f, 0});
}

// The key is built around the number, so chapter 3 looks up "章节3名称". The layout is set as for a
// closed list, and GetText sets it again when the list is open.
void ChapterControl::ChangeChapterText() {
  if (chapter_text)
    chapter_text->SetText(
        ReadTextConfig::Instance().GetText("章节名", fmt::format("章节{}名称", now_chapter_ID)));
  SetTitleLayout(false);
}

// Writes the texts in the current language and can be called at any time. While the list is open
// it also refills the existing cards in place, without cloning. During an opening that loop finds
// no cards yet, because SetData calls this method before it makes them.
void ChapterControl::GetText() {
  const ReadTextConfig& texts = ReadTextConfig::Instance();
  ChangeChapterText();
  if (is_open_chapter) {
    SetTitleLayout(true);
    if (title_root)
      if (const Ref<Object> title = title_root->Find("界面名字提示/界面名字提示"))
        if (const Ref<Text> text = title->GetComponent<Text>())
          text->SetText(texts.GetText("UI", "CHAPTER"));
    const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
    if (chapters) new_chapter_ID = chapters->GetLastPassChater();
    const ReadChapterData& table = ReadChapterData::Instance();
    for (const Ref<Object>& card : chapter_obj_list) {
      const Ref<ChapterItem> item = CardOf(card);
      if (!item || !chapters) continue;
      if (const ChapterData* record = chapters->GetChapterDataByID(item->chapter_ID);
          record && table.ChapterDataList.contains(record->_id))
        item->SetData(*record, table.GetDataByID(record->_id));
    }
  }
  if (!more_chapter) return;
  if (const Ref<Object> title = more_chapter->Find("背景/章节文本提示"))
    if (const Ref<Text> text = title->GetComponent<Text>())
      text->SetText(texts.GetText("UI", "MoreCapterTitle"));
  if (const Ref<Object> tip = more_chapter->Find("背景/完成文本"))
    if (const Ref<Text> text = tip->GetComponent<Text>())
      text->SetText(texts.GetText("UI", "MoreCapterTip"));
}

// Scrolls the list to the latest open chapter by counting the chapters in state 1 or 2. With four
// open, the list is moved to 4 * kCardPitch - kListTop; with one or none it stays at the top.
void ChapterControl::ChapterLocation() {
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  if (!chapters || !chapter_parent) return;
  int open = 0;
  for (const ChapterData& record : chapters->_chapter_data_list) {
    const int state = chapters->GetChapterState(record._id);
    if (state == 1 || state == 2) ++open;
  }
  // The records hold both modes, but the hard list shows only its own cards. A count of
  // kNormalChapters + 3 therefore becomes 3, the place within the hard list.
  if (HardMode() && open >= kNormalChapters) open -= kNormalChapters;
  float y = 0;
  if (open > 1) {
    // Stops any scrolling still under way, which could otherwise carry the list off the place set
    // below.
    if (const Ref<Object> view = chapter_parent->parent())
      if (const Ref<ScrollView> scroll = view->GetComponent<ScrollView>()) scroll->StopMovement();
    y = kCardPitch * static_cast<float>(open) - kListTop;
  }
  if (const Ref<RectTransform> rect = chapter_parent->GetComponent<RectTransform>())
    rect->SetAnchoredPosition({0, y});
}

// Halves the remaining distance at every step, which starts fast and ends softly. From 60 to 40
// the view goes 50, 45, 42.5, 41.25, and then, being within kCameraClose, straight to 40.
Routine ChapterControl::MoveCamera(float _begin, float _end) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) co_return;
  float view = _begin;
  camera->SetFieldOfView(view);
  for (;;) {
    const bool last = std::abs(view - _end) <= kCameraClose;
    view = last ? _end : (view + _end) / 2;
    camera->SetFieldOfView(view);
    co_await Seconds(kCameraStep);
    if (last) break;
  }
  co_await Seconds(kCameraRests);
  // Both directions end on kMapView, the opening one too, so the list's view is held only for the
  // short rest before this line.
  camera->SetFieldOfView(kMapView);
}

// Brings the cards in while the mask is shown. During the unlock show, all cards take their locked
// state at once. Otherwise they follow one another: five cards take 0.08 s of lead, five times
// 0.06 s and a last 0.04 s, 0.42 s in all.
Routine ChapterControl::OpenChapterAnimal() {
  SetShown(mask, true);
  if (is_lockanimal) {
    PlayState(Chapter_Root, "CloseLock");
    for (const Ref<Object>& card : chapter_obj_list) PlayState(card, "OpenChapter_Lock_Item");
    co_await Seconds(kLastBeat);
  } else {
    PlayState(title_root, "OpenChapter_public");
    co_await Seconds(kTitleLead);
    for (const Ref<Object>& card : chapter_obj_list) {
      PlayState(card, "OpenChapter_public_Item");
      co_await Seconds(kCardStep);
    }
    PlayState(more_chapter, "OpenChapter_public_Item");
    SetShown(more_chapter, false);
    co_await Seconds(kLastBeat);
  }
  // The marker of the current chapter waits until all the cards have been started.
  for (const Ref<Object>& card : chapter_obj_list) {
    if (const Ref<ChapterItem> item = CardOf(card); item && item->is_now) item->LocationAniam(true);
  }
  SetShown(mask, false);
}

void ChapterControl::LockAnimalBegin() {
  LogError("章节解锁动画开始");
  Run(&ChapterControl::LockAnimal);
}

// Plays the unlock show with the map closed to touches from beginning to end. The waits add up to
// 5.5 s: 2 before the overlay, 2 for it, 0.3 for the button, twice 0.1 around the cards' own
// animations and 1 at the end. Leaving early by a new path would have to undo the touch block, the
// overlay and is_lockanimal.
Routine ChapterControl::LockAnimal() {
  const Ref<MapControl> map = MapControl::Find();
  if (map) map->OpenNoTouch();
  // Must be set before OpenChapterPlane below, because OpenChapterAnimal reads it to choose the
  // locked entrance over the usual one.
  is_lockanimal = true;
  const Ref<Object> overlay =
      lockanimal_root ? lockanimal_root->Find("章节克隆单元") : Ref<Object>{};
  // The overlay's card is filled while the overlay is still to be shown, so it appears with the
  // right chapter on it.
  if (overlay) {
    if (const Ref<Object> word = overlay->Find("背景/解锁文本"))
      if (const Ref<Text> text = word->GetComponent<Text>())
        text->SetText(ReadTextConfig::Instance().GetText("UI", "UNLOCK") + "!");
    const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
    const ReadChapterData& table = ReadChapterData::Instance();
    if (chapters) {
      if (const ChapterData* record = chapters->GetChapterDataByID(new_chapter_ID);
          record && table.ChapterDataList.contains(new_chapter_ID))
        if (const Ref<ChapterItem> item = CardOf(overlay))
          item->SetData(*record, table.GetDataByID(new_chapter_ID));
    }
  }
  co_await Seconds(kUnlockIntro);
  SetShown(lockanimal_root, true);
  PlaySound(EffectSoundType::解锁新章节bgm);
  PlayState(lockanimal_root, "OpenLock");
  co_await Seconds(kUnlockOverlay);
  if (openchapter_button)
    Sequence(this)
        .Append(TweenScale(openchapter_button, kButtonDip, kButtonBeat))
        .Append(TweenScale(openchapter_button, kButtonPop, kButtonBeat));
  // Shorter than the two button tweens, which take 0.4 s together, so the list begins to open
  // while the button is still growing.
  co_await Seconds(kButtonSettle);
  OpenChapterPlane();
  co_await Seconds(kListBeat);
  // The cards exist by now because OpenChapterPlane has built them. Only those marked as new play
  // their unlocking.
  for (const Ref<Object>& card : chapter_obj_list) {
    if (const Ref<ChapterItem> item = CardOf(card); item && item->is_new)
      item->Run(&ChapterItem::LockAnimal);
  }
  co_await Seconds(kListBeat);
  ChapterLocation();
  co_await Seconds(kUnlockEnd);
  if (map) map->CloseNoTouch();
  SetShown(lockanimal_root, false);
  is_lockanimal = false;
}

// Sets what the open cards answer to. Type 1 locks the cards, their rewards and the scrolling;
// type 3 frees all three; type 2 leaves only the rewards of one chapter open. With type 2 and
// chapter 4, card 4 refuses clicks but gives its rewards, and every other card refuses both. Any
// other type changes nothing. Cards cloned later are not covered, so the call has to follow the
// opening of the list.
void ChapterControl::Notouch(int type, int _chpater_id) {
  if (type < 1 || type > 3) return;
  for (const Ref<Object>& card : chapter_obj_list) {
    const Ref<ChapterItem> item = CardOf(card);
    if (!item) continue;
    item->notouch_click = type != 3;
    item->notouch_reward = type == 1 || (type == 2 && item->chapter_ID != _chpater_id);
    // A reward's badge is a button of the card too: it answers exactly when its claim is open,
    // or the one reward that the guide points at could never be taken.
    for (const Ref<Button>& button : card->GetComponentsInChildren<Button>(true)) {
      const bool reward = std::ranges::find(item->reward_list, Ref<Object>(button->object())) !=
                          item->reward_list.end();
      button->SetInteractable(reward ? !item->notouch_reward : type == 3);
    }
  }
  // Type 2 leaves scrolling as the last call with type 1 or 3 set it.
  if (type == 2 || !chapter_parent) return;
  if (const Ref<Object> view = chapter_parent->parent())
    if (const Ref<ScrollView> scroll = view->GetComponent<ScrollView>())
      scroll->SetEnabled(type == 3);
}

// Gives the first reward of the chapter's card. The result is empty while the list is closed, as
// there are no cards then, and also when the card has no rewards.
Ref<Object> ChapterControl::GetRewardButton(int _chpater_id) const {
  for (const Ref<Object>& card : chapter_obj_list) {
    const Ref<ChapterItem> item = CardOf(card);
    if (item && item->chapter_ID == _chpater_id && !item->reward_list.empty())
      return item->reward_list.front();
  }
  return {};
}

// Colours the map's backdrop and the list's together, so that the two match when the list opens
// over the map.
void ChapterControl::TintBackdrops(const Color& color) const {
  if (const Ref<MapControl> map = MapControl::Find()) map->TintBackdrop(color);
  if (BG_Mask)
    if (const Ref<Object> backdrop = BG_Mask->Find("背景底图"))
      if (const Ref<Image> image = backdrop->GetComponent<Image>()) image->SetColor(color);
}

void ChapterControl::HarderOpen() { TintBackdrops(kHardTint); }

void ChapterControl::EasyOpen() { TintBackdrops(kNormalTint); }

// Flips the saved mode, then rebuilds the map for the last chapter passed and recolours the
// screens. An open list keeps its cards, as they are built only in OpenChapterPlane.
void ChapterControl::SwitchMode() {
  LogInfo("<color=red> 切换！</color>");
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || std::ranges::find(profile->_save_data._past_stage_list, kHardOpensAt) ==
                      profile->_save_data._past_stage_list.end())
    return;
  // The button is off until UpDataMapItem turns it on again after the rebuild, so a second tap
  // cannot switch back while the map is being cleared.
  if (SwitchButton)
    if (const Ref<Button> button = SwitchButton->GetComponent<Button>())
      button->SetInteractable(false);
  // Taken before IsHard is overwritten, because the tint and the guard's icon below still depend
  // on the direction of the switch.
  const bool toNormal = profile->_save_data.IsHard != 0;
  profile->_save_data.IsHard = toNormal ? 0 : 1;
  profile->SaveData(false);
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  initMap(chapters ? chapters->GetLastPassChater() : ChapterDataManager::kFirstChapter);
  if (toNormal)
    EasyOpen();
  else
    HarderOpen();
  // The guard lobby's entry shows the mode's icon.
  if (const Ref<GuardModeControl> guard = GuardModeControl::Find())
    guard->SwitchIcon(toNormal ? 0 : 1);
}

// Makes mapID the shown chapter. The old map items go at once and the new ones come kRebuildAfter
// seconds later, in UpDataMapItem.
void ChapterControl::initMap(int mapID) {
  now_chapter_ID = mapID;
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) {
    // The selected object is dropped before the items are taken back, so the shared selection does
    // not point at one of them afterwards.
    ui->Now_Select_Map._select_obj = {};
    ui->Now_Select_Map._chapter_id = mapID;
  }
  is_open_updatamapitem = true;
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
  Invoke(&ChapterControl::UpDataMapItem, kRebuildAfter);
  // Moves the marker only if the list is open and holds this chapter; otherwise the loop finds no
  // card.
  for (const Ref<Object>& card : chapter_obj_list) {
    if (const Ref<ChapterItem> item = CardOf(card); item && item->chapter_ID == mapID)
      item->LocationAniam(false);
  }
}

// The second half of initMap, run after the delay. The switch is turned on again even when there
// is no map to fill, or it would stay off after SwitchMode.
void ChapterControl::UpDataMapItem() {
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->SetData();
  if (SwitchButton)
    if (const Ref<Button> button = SwitchButton->GetComponent<Button>())
      button->SetInteractable(true);
}

}  // namespace muster
