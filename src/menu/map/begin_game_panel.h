#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Text;

/// The panel at the foot of the map screen: the chosen stage's number and how hard it looks for
/// the squad, and the fight button that takes the player into it. The map screen fills it.
class BeginGamePanel : public Singleton<BeginGamePanel> {
 public:
  void Fields(FieldList& field) override;
  /// "BeginGame": the fight button.
  void Actions(ActionList& action) override;

  void Show(int stage_number, int difficulty);
  void Hide();

  Ref<Object> begingame_plane;
  Ref<Text> stageText;
  Ref<Text> difficultyText;
  Ref<Text> fightText;
};

}  // namespace muster
