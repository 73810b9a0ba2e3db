#pragma once

#include <functional>

#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Object;
class Text;
class Image;

/// The desktop's stand-in for a rewarded video: a three-second placeholder over the game, which
/// the player may close early. It shows no ad and tracks nothing.
class TestAdPlayer : public Singleton<TestAdPlayer> {
 public:
  static constexpr std::string_view kTemplate = "UI/Standin/TestAd";
  static constexpr float kVideoSeconds = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Plays the placeholder, made the first time. `completed` is told when it ran to its end,
  /// then `closed` when it went away, to its end or early.
  static void Play(std::function<void()> completed, std::function<void()> closed);

 private:
  void Awake() override;
  void Show(std::function<void()> completed, std::function<void()> closed);
  Routine PlayVideo();
  void CloseEarly();
  void End(bool toTheEnd);

  Ref<Object> screen;
  Ref<Text> title;
  Ref<Text> notice;
  Ref<Text> countdown;
  Ref<Image> progress;
  std::function<void()> completed_;
  std::function<void()> closed_;
};

}  // namespace muster
