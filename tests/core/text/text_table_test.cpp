/*
 * Checks how the text reader finds a text by sheet, key and language, and how the chosen language
 * is changed and kept. Every test reads the same small XML table, which the fixture registers
 * before the reader is first used. Most tests set the language on the reader directly, while the
 * last one lets it come from the player's profile and checks that menu choices are written back
 * there.
 */
#include <gtest/gtest.h>

#include "core/text/text_columns.h"
#include "core/text/text_table.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class TextTableTest : public EngineTest {
 protected:
  void SetUp() override {
    // The second row repeats the sheet and key of the first to show which one wins. The third has
    // the same key on another sheet and fills the English column alone.
    AddResource(std::string(kTextTablePath) + ".xml", R"(<?xml version="1.0"?>
<root>
  <row Type="UI" KEY="Start" Chiese="开始" Che="開始" Eng="Start" Fre="Démarrer" Ger="Starten"
       Ita="Inizia" Jap="スタート" Kor="시작" Por="Iniciar" Rus="Старт" />
  <row Type="UI" KEY="Start" Chiese="第二" Che="第二" Eng="Second" />
  <row Type="职业" KEY="Start" Eng="Job" />
</root>)");
  }
};

TEST_F(TextTableTest, LooksUpBySheetAndKeyAndNamesWhatIsMissing) {
  auto& texts = ReadTextConfig::Instance();
  texts.UseLanguage(SystemLanguage::English);
  EXPECT_EQ(texts.GetText("UI", "Start"), "Start") << "the first of two equal rows";
  EXPECT_EQ(texts.GetText("职业", "Start"), "Job");
  // A missing row reads as a visible error text that names the sheet and key asked for.
  EXPECT_EQ(texts.GetText("UI", "Nope"), "错误文本:UI:Nope");
  EXPECT_EQ(texts.GetText("ui", "Start"), "错误文本:ui:Start") << "case counts";
  texts.UseLanguage(SystemLanguage::French);
  // The row exists, so this is an empty text and not the error text.
  EXPECT_EQ(texts.GetText("职业", "Start"), "") << "a column a row lacks reads empty";
}

TEST_F(TextTableTest, EachLanguageReadsItsColumn) {
  // Spanish and Unknown have no column of their own and read the English one. Chinese and
  // ChineseSimplified share a column.
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::Chinese, "开始"},
      {SystemLanguage::ChineseSimplified, "开始"},
      {SystemLanguage::ChineseTraditional, "開始"},
      {SystemLanguage::Spanish, "Start"},
      {SystemLanguage::Unknown, "Start"},
      {SystemLanguage::German, "Starten"},
      {SystemLanguage::Russian, "Старт"},
      {SystemLanguage::Korean, "시작"},
  };
  auto& texts = ReadTextConfig::Instance();
  for (const auto& [language, text] : cases) {
    texts.UseLanguage(language);
    EXPECT_EQ(texts.GetText("UI", "Start"), text) << ToInt(language);
  }
}

TEST_F(TextTableTest, TheMenuPicksALanguageAndAnyOtherIndexKeepsIt) {
  auto& texts = ReadTextConfig::Instance();
  // The argument is a position in the menu: 4 picks Chinese and 0 picks ChineseTraditional.
  texts.ChangeLanguage(4);
  EXPECT_EQ(texts.language(), SystemLanguage::Chinese);
  EXPECT_EQ(texts.GetText("UI", "Start"), "开始");
  texts.ChangeLanguage(0);
  EXPECT_EQ(texts.language(), SystemLanguage::ChineseTraditional);
  // 11 is no menu entry, so both the language and the texts stay as they were.
  texts.ChangeLanguage(11);
  EXPECT_EQ(texts.language(), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(texts.GetText("UI", "Start"), "開始");
}

TEST_F(TextTableTest, ThePlayersChoiceIsKeptInTheProfile) {
  const Ref<Object> holder = Object::Create("LoadJsonData");
  holder->AddComponent<WriteReadDJsonData>();
  holder->AddComponent<PlayerConfig>();
  const Ref<PlayerDataManage> profile = holder->AddComponent<PlayerDataManage>();
  StepFrames();
  // The language must be in the profile before the reader is first asked for, since the reader
  // takes its starting language from there.
  profile->SetSysTemLanguageChange(SystemLanguage::Korean);
  auto& texts = ReadTextConfig::Instance();
  EXPECT_EQ(texts.GetText("UI", "Start"), "시작") << "the profile's language is the first";
  texts.ChangeLanguage(7);
  // Picking from the menu also writes the language to the profile's save data; an index outside
  // the menu leaves that untouched.
  EXPECT_EQ(profile->_save_data.systemLanguage, SystemLanguage::German);
  texts.ChangeLanguage(11);
  EXPECT_EQ(profile->_save_data.systemLanguage, SystemLanguage::German);
  EXPECT_EQ(texts.GetText("UI", "Start"), "Starten");
}

}  // namespace
}  // namespace muster
