/*
 * Stops the clock to explain a special enemy kind and lets it run again once the tip has closed.
 * ShowThisLayer(int) queues the kind in mosterIDList and, when no tip is up, hands it to Open,
 * which sets the time scale to 0, fills the picture and texts and starts the opening animation.
 * Closing has two halves: CloseThisLayer only starts the closing animation, and CloseEvent hides
 * the panel, restores the time scale and opens the next waiting kind.
 */
#include "battle/flow/hud/shield_pop.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ShieldPop);

namespace {

constexpr std::string_view kKeyWordColour = "DC340E";
constexpr int kJapaneseFontSize = 23;
constexpr int kFontSize = 29;

/// The kinds that have a tip, and the suffix of their text keys.
struct Kind {
  int id;
  std::string_view suffix;
};
// The order counts as well as the ids: PictureOf uses a kind's position here as its index into sp1
// to sp6, so 1028, the third entry, shows sp3.
constexpr Kind kKinds[] = {{1024, ""},  {1025, "1"}, {1028, "2"},
                           {1029, "3"}, {1030, "4"}, {1031, "5"}};

const Kind* KindOf(int id) {
  const auto found = std::ranges::find(kKinds, id, &Kind::id);
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace

// "Hit %armour% first" gives "Hit ", a coloured "armour" and " first". An unpaired "%" colours
// everything after it.
std::string ColourKeyWords(std::string_view text, std::string_view colour) {
  std::string joined;
  bool keyWord = false;
  for (size_t start = 0;;) {
    const size_t end = text.find('%', start);
    // For the last part `end` is npos; the length is then longer than what is left, and substr
    // cuts it to the end of the text.
    const std::string_view part = text.substr(start, end - start);
    joined += keyWord ? ToolControler::TextColor(colour, part) : std::string(part);
    if (end == std::string_view::npos) break;
    keyWord = !keyWord;
    start = end + 1;
  }
  return joined;
}

void ShieldPop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showCloseObj", showCloseObj)("title", title)("leftText", leftText);
  field("desText", desText)("comfirmButton", comfirmButton)("comfirmText", comfirmText);
  field("desImage", desImage)("sp1", sp1)("sp2", sp2)("sp3", sp3)("sp4", sp4)("sp5", sp5);
  field("sp6", sp6)("anim", anim);
}

void ShieldPop::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("CloseThisLayer", &ShieldPop::CloseThisLayer)("CloseEvent", &ShieldPop::CloseEvent);
}

void ShieldPop::Start() {
  SetShown(mask, false);
  SetShown(showCloseObj, false);
}

// Stays true through the closing animation, until CloseEvent hides the object, so a kind met in
// that time still queues.
bool ShieldPop::showing() const { return showCloseObj && showCloseObj->object().active_self(); }

Asset<Sprite> ShieldPop::PictureOf(int id) const {
  const Asset<Sprite> pictures[] = {sp1, sp2, sp3, sp4, sp5, sp6};
  const Kind* kind = KindOf(id);
  return kind ? pictures[kind - std::begin(kKinds)] : Asset<Sprite>();
}

void ShieldPop::ShowThisLayer(int id) {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  if (config && config->BossGuideShown(id)) return;
  // Queued before the test for an open tip, so that a kind met meanwhile is kept; one already
  // waiting is not added twice.
  if (std::ranges::find(mosterIDList, id) == mosterIDList.end()) mosterIDList.push_back(id);
  if (showing()) return;
  MonsterId = id;
  // Marked as seen on opening, not on queuing: otherwise the check at the top would turn a waiting
  // kind away when CloseEvent calls for it.
  if (config) config->AddBossGuideList(id);
  Open(id);
}

void ShieldPop::ShowThisLayer() {
  MonsterId = kShieldKind;
  Open(kShieldKind);
}

void ShieldPop::Open(int id) {
  Time::SetScale(0);
  // A kind without a picture keeps the last one shown.
  if (const Asset<Sprite> picture = PictureOf(id); picture && desImage)
    desImage->SetSprite(picture);
  GetText(id);
  SetShown(mask, true);
  SetShown(showCloseObj, true);
  if (anim) anim->Play("Open", -1, 0.0f);
}

void ShieldPop::GetText(int id) {
  if (leftText) leftText->SetText(UiText("ShieldPopNote"));
  if (comfirmText) comfirmText->SetText(UiText("comfirm"));
  if (const Kind* kind = KindOf(id)) {
    if (title) title->SetText(UiText(fmt::format("ShieldPopTitle{}", kind->suffix)));
    if (desText) {
      desText->SetText(
          ColourKeyWords(UiText(fmt::format("ShieldPopDes{}", kind->suffix)), kKeyWordColour));
    }
  }
  SetFontSize();
}

// Without a profile the text takes the larger size, 29.
void ShieldPop::SetFontSize() {
  if (!desText) return;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const bool japanese = profile && profile->_save_data.systemLanguage == SystemLanguage::Japanese;
  desText->SetFontSize(static_cast<float>(japanese ? kJapaneseFontSize : kFontSize));
}

void ShieldPop::CloseThisLayer() {
  PlaySound(EffectSoundType::按钮_大);
  if (anim) anim->Play("Close", -1, 0.0f);
}

void ShieldPop::CloseEvent() {
  SetShown(mask, false);
  SetShown(showCloseObj, false);
  // Normal speed is the fallback. During a battle the player's chosen speed replaces it, unless
  // that is below 1. This has to precede the next tip, whose Open sets the scale back to 0.
  Time::SetScale(1);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (profile && ui && ui->gameState == GameState::Gaming) {
    const float speed = profile->GetGlobleTimeScale();
    if (speed >= 1) Time::SetScale(speed);
  }
  std::erase(mosterIDList, MonsterId);
  if (mosterIDList.empty()) return;
  ShowThisLayer(mosterIDList.front());
}

}  // namespace muster
