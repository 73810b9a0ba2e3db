#include "standin/test_ad_player.h"

#include <cmath>

#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(TestAdPlayer);

void TestAdPlayer::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("screen", screen)("title", title)("notice", notice)("countdown", countdown);
  field("progress", progress);
}

void TestAdPlayer::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("CloseTestAd", &TestAdPlayer::CloseEarly);
}

void TestAdPlayer::Awake() { scenes::KeepAcrossScenes(*object().root()); }

void TestAdPlayer::Play(std::function<void()> completed, std::function<void()> closed) {
  Ref<TestAdPlayer> player = Find();
  if (!player) {
    const Ref<Object> original = TryLoadTemplate(kTemplate);
    const Ref<Object> made = original ? Instantiate(original) : Ref<Object>();
    player = made ? made->GetComponentInChildren<TestAdPlayer>() : Ref<TestAdPlayer>();
  }
  if (!player) {
    LogWarning("The stand-in video cannot be shown: it ends at once, unwatched");
    if (closed) closed();
    return;
  }
  player->Show(std::move(completed), std::move(closed));
}

void TestAdPlayer::Show(std::function<void()> completed, std::function<void()> closed) {
  // A video shown over another ends the first one unwatched, as a phone's ad library would.
  if (closed_) CloseEarly();
  completed_ = std::move(completed);
  closed_ = std::move(closed);
  title->SetText(UiText("TestAdTitle"));
  notice->SetText(UiText("TestAdNotice"));
  screen->SetActive(true);
  Run(&TestAdPlayer::PlayVideo);
}

// The video runs on real time: a battle paused behind it does not hold it up.
Routine TestAdPlayer::PlayVideo() {
  for (float left = kVideoSeconds; left > 0; left -= Time::unscaled_delta()) {
    countdown->SetText(
        ReplaceAll(UiText("TestAdLeft"), "{0}", std::to_string(static_cast<int>(std::ceil(left)))));
    progress->SetFill(1 - left / kVideoSeconds);
    co_await NextFrame();
  }
  End(true);
}

void TestAdPlayer::CloseEarly() {
  StopAllRoutines();
  End(false);
}

void TestAdPlayer::End(bool toTheEnd) {
  screen->SetActive(false);
  const std::function<void()> completed = std::move(completed_);
  const std::function<void()> closed = std::move(closed_);
  completed_ = nullptr;
  closed_ = nullptr;
  // A phone's ad library tells of the reward before the close, and the reward hangs on that.
  if (toTheEnd && completed) completed();
  if (closed) closed();
}

}  // namespace muster
