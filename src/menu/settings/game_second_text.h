#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Text;

/// The fixed labels of the role tab and of the stage and reward panels, in the chosen language.
class GameSecondText : public Singleton<GameSecondText> {
 public:
  void Fields(FieldList& field) override;

  void InitText();

  Ref<Text> roleplane_text;
  Ref<Text> uplevel_button_text;
  Ref<Text> advanced_button_text;
  Ref<Text> fight_button_text;
  Ref<Text> fight_survival_button_text;
  Ref<Text> getreward_tip_text;
  Ref<Text> reciverreward_button_text;
  Ref<Text> notice_text;
  Ref<Text> limited_giftpack_text;

 private:
  void Start() override { InitText(); }
};

}  // namespace muster
