#pragma once

#include <deque>
#include <string>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Text;

/// The banner that drops in at the top of the screen when an achievement is reached, in any
/// scene; several in a row wait their turn.
class AchievementPopUp : public Singleton<AchievementPopUp> {
 public:
  static constexpr float kShownSeconds = 2.2f;

  void Fields(FieldList& field) override;
  void ShowComplete(AchievementType type, int target_id, int level);

  bool is_showing() const { return showing_; }

  Ref<Object> banner;
  Ref<Text> title_text;
  Ref<Text> describe_text;
  Ref<Animator> anim;

 private:
  void Awake() override;
  Routine ShowQueued();

  std::deque<std::string> waiting_;
  bool showing_ = false;
};

}  // namespace muster
