/*
 * Loads a scene in the background and holds back its activation until a per-frame counter is full.
 * loadScene shows a tip, waits, starts the load and raises is_begin; Update then moves _nowprocess
 * towards the load's progress, fills the bar, and at 100 releases the scene and has the cover
 * closed after a delay.
 */
#include "core/scenes/asynchronous_load.h"

#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(AsynchronousLoad);

namespace {

// A lookup key for the text object under loading_plane, not a displayed string, so it must match
// the scene's data.
constexpr std::string_view kTipName = "游戏小提示";
constexpr int kTipDraws = 100;
constexpr float kLargeTipSize = 30;
constexpr float kSmallTipSize = 24;
constexpr float kTipLineSpacing = 1.2f;

/// Scripts that stay legible at the larger size; the others need the room.
bool TakesLargeTips(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::Chinese:
    case SystemLanguage::Korean:
    case SystemLanguage::English:
    case SystemLanguage::Japanese:
    case SystemLanguage::French:
      return true;
    default:
      return false;
  }
}

}  // namespace

void AsynchronousLoad::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("loading_plane", loading_plane)("progress_bar", progress_bar);
}

Routine AsynchronousLoad::loadScene(std::string m_Scenename) {
  UpdataLoadTip();
  co_await Seconds(kTipSeconds);
  // Checked after the wait, so of two calls made within those 0.4 seconds only the first to wake
  // starts a load.
  if (is_begin) co_return;
  async = scenes::LoadInBackground(m_Scenename);
  async->allow_activation = false;
  _nowprocess = 0;
  is_begin = true;
  co_await scenes::UntilLoaded(async);
}

void AsynchronousLoad::Update() {
  if (!is_begin || !async) return;
  // A held load counts as full from kHeldProgress on; below that, a progress of 0.5 gives a target
  // of 50.
  const unsigned target = async->progress >= SceneLoad::kHeldProgress
                              ? kFull
                              : static_cast<unsigned>(async->progress * kFull);
  if (_nowprocess < target) ++_nowprocess;
  if (progress_bar) progress_bar->SetFill(static_cast<float>(_nowprocess) / kFull);
  if (_nowprocess < kFull) return;
  async->allow_activation = true;
  is_begin = false;
  if (const Ref<UIDatamManager> data = UIDatamManager::Find())
    data->Invoke(&UIDatamManager::CloseLoad, kCloseDelay);
}

void AsynchronousLoad::UpdataLoadTip() {
  int drawn = _index;
  // drawn starts equal to _index, so at least one draw is made; the limit keeps repeated equal
  // draws from hanging the frame.
  for (int draw = 0; draw < kTipDraws && drawn == _index; ++draw)
    drawn = RandomInt(1, kDrawnTips + 1);
  if (drawn == _index) {
    LogError("产生随机提示 死循环");
    return;
  }
  _index = drawn;
  // _index keeps the drawn tip even when tip 15 is shown in its place, so the next draw still
  // avoids it.
  const int shown = RandomInt(0, 2) == 0 ? _index : kLastTip;
  if (!loading_plane) return;
  Text& tip = loading_plane->Require<Text>(kTipName);
  tip.SetText(UiText(fmt::format("LoadTip{}", shown)));
  const SystemLanguage language = ReadTextConfig::Instance().language();
  tip.SetFontSize(TakesLargeTips(language) ? kLargeTipSize : kSmallTipSize);
  tip.SetLineSpacing(kTipLineSpacing);
  tip.SetColor(kWhite);
}

}  // namespace muster
