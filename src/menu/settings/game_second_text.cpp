/*
 * Writes the fixed labels of several panels from the text table, then fits the font size of three
 * of them to the language. Start runs InitText once, and since nothing here listens for a change
 * of language, InitText must be called again after one.
 */
#include "menu/settings/game_second_text.h"

#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(GameSecondText);

namespace {

// A label that isn't assigned is skipped, so a layout may leave some out.
void Size(const Ref<Text>& text, float size) {
  if (text) text->SetFontSize(size);
}

}  // namespace

void GameSecondText::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("roleplane_text", roleplane_text)("uplevel_button_text", uplevel_button_text);
  field("advanced_button_text", advanced_button_text)("fight_button_text", fight_button_text);
  field("fight_survival_button_text", fight_survival_button_text);
  field("getreward_tip_text", getreward_tip_text);
  field("reciverreward_button_text", reciverreward_button_text)("notice_text", notice_text);
  field("limited_giftpack_text", limited_giftpack_text);
}

// Both fight buttons share the key "Fight" and so read the same.
void GameSecondText::InitText() {
  SetUiText(roleplane_text, "CHARACTER");
  SetUiText(uplevel_button_text, "LevelUp");
  SetUiText(advanced_button_text, "Advanced");
  SetUiText(fight_button_text, "Fight");
  SetUiText(fight_survival_button_text, "Fight");
  SetUiText(getreward_tip_text, "CONGRATULATIONS");
  SetUiText(reciverreward_button_text, "RECEIVEAWARD");
  SetUiText(notice_text, "Text_Message");
  SetUiText(limited_giftpack_text, "Text_limiteddiscount");
  // The title keeps its place in its ribbon: only its size follows the language.
  switch (ReadTextConfig::Instance().language()) {
    // The three Chinese settings are separate values and must all be listed to get these sizes.
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::Chinese:
    case SystemLanguage::Korean:
      Size(roleplane_text, 65);
      Size(uplevel_button_text, 50);
      Size(advanced_button_text, 50);
      break;
    case SystemLanguage::English:
      Size(roleplane_text, 70);
      Size(uplevel_button_text, 50);
      Size(advanced_button_text, 50);
      break;
    case SystemLanguage::Japanese:
      // Japanese gets the smallest sizes: the advanced button has 30 where the other listed
      // languages have 50.
      Size(roleplane_text, 50);
      Size(uplevel_button_text, 35);
      Size(advanced_button_text, 30);
      break;
    // Any other language leaves the sizes as they are at that moment.
    default:
      break;
  }
}

}  // namespace muster
