/*
 * Runs the settings window: it keeps three on/off flags and a language index, draws them, and
 * passes changes on to the profile, the sound manager, the graphics switches and the text table.
 * Start copies in the saved flags and language before it draws them, and later redraws read those
 * copies. A switch tap flips its flag, slides the knob and then tells the other singletons. The
 * language page only records a choice; OnReturnSetButton applies it and reloads the texts through
 * RefreshAllText.
 */
#include "menu/settings/set_up.h"

#include "core/ui/screen_parts.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/cavern/challenge_pop_up.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/daily/vip_controlor.h"
#include "offers/windows/exchange_gift.h"
#include "offers/windows/shovel_gift_controler.h"

#include "battle/flow/hud/game_first_text.h"
#include "core/device/device_settings.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/settings.h"
#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/chest/chest_controler.h"
#include "menu/guard/guard_mode_control.h"
#include "menu/guard/guard_mode_pop_up.h"
#include "menu/layer_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/map_control.h"
#include "menu/map/new_fight_button.h"
#include "menu/roles/role_control.h"
#include "menu/settings/game_second_text.h"
#include "menu/settings/reset_data.h"
#include "menu/shop/shop_controler.h"
#include "profile/player_data_manage.h"
#include "progress/information_controler.h"
#include "sdk/screens/cloud_pop.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(SetUp);

namespace {

// The makers' pages. On the desktop nobody has set them, and their buttons stay hidden.
const Setting kFacebookPage{"facebook_page", "",
                            "the makers' Facebook page, for the settings' follow button"};
const Setting kTwitterPage{"twitter_page", "",
                           "the makers' Twitter page, for the settings' follow button"};
const Setting kForumPage{"forum_page", "", "the game's forum, for the settings' forum button"};
const Setting kChatGroup{"chat_group", "", "the players' chat group shown in the China edition"};

// The position is the language index used throughout: lanIndex, the keys of languageStrDic and the
// rows of languageButtonList all count in this order. Moving an entry means the same change in
// LanguageOfMenuIndex, the 4 in IndexOfLanguage and the buttons of the page.
constexpr std::array<std::string_view, SetUp::kLanguageCount> kLanguageNames{
    "繁體中文", "English", "한국어",   "日本語",    "简体中文", "Russian",
    "Italiano", "Deutsch", "Français", "Português", "Español"};
constexpr Color kOddButton = Color::Bytes(12, 83, 142);
constexpr Color kEvenButton = Color::Bytes(24, 51, 98);
constexpr Color kChosenButton = Color::Bytes(92, 163, 31);
constexpr float kKnobX = 45;
constexpr float kKnobSeconds = 0.1f;
constexpr float kPageSeconds = 0.3f;
// The language page waits 681 units to the right of its shown place, so opening slides it to x 0
// and returning slides it back to the same x.
constexpr Vec3 kLanguagePageRest{SetUp::kPageShift, 6, 0};

SystemLanguage Language() { return ReadTextConfig::Instance().language(); }

bool HasLink(const Setting& setting) { return !setting.value().empty(); }

// Does nothing without an address or an installed host; Installed is asked first because Get is
// called only once a host is known to be there.
void Open(const Setting& setting) {
  if (HasLink(setting) && Host::Installed()) Host::Get().OpenUrl(setting.value());
}

}  // namespace

void SetUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("setLayerTitle", setLayerTitle)("closeButton", closeButton);
  field("settingLayer", settingLayer)("laugeLayer", laugeLayer);
  field("musicText", musicText)("musicButton", musicButton)("musicOnText", musicOnText);
  field("musicYesText", musicYesText)("musicMoveIm", musicMoveIm);
  field("soundText", soundText)("soundButton", soundButton)("soundOnText", soundOnText);
  field("soundYesText", soundYesText)("soundMoveIm", soundMoveIm);
  field("effectText", effectText)("effectButton", effectButton)("effectOnText", effectOnText);
  field("effectYesText", effectYesText)("effectMoveIm", effectMoveIm);
  field("ButtonSpYes", ButtonSpYes)("ButtonSpNo", ButtonSpNo);
  field("languageText", languageText)("nowLanguage", nowLanguage);
  field("changeButton", changeButton)("changeText", changeText);
  field("lickUsText", lickUsText)("lickUsDes", lickUsDes)("commentButton", commentButton);
  field("commentDes", commentDes)("contactUsText", contactUsText);
  field("followButton_FB", followButton_FB)("followButton_TWI", followButton_TWI);
  field("exchangeGift", exchangeGift)("exchangeButton", exchangeButton);
  field("exchangeText", exchangeText)("CloudTitle", CloudTitle)("CloudDes", CloudDes);
  field("CloudButton", CloudButton)("CloudButtonText", CloudButtonText);
  field("ChangeNodelanguageText", ChangeNodelanguageText);
  field("confirmLauButton", confirmLauButton)("confirmText", confirmText);
  field("languageButtonList", languageButtonList)("AppIDBt", AppIDBt);
  field("AppIDBtText", AppIDBtText)("gameResetButton", gameResetButton);
  field("gameResetText", gameResetText)("BBSButton", BBSButton)("GMSetting", GMSetting);
}

void SetUp::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnAppIDBt", &SetUp::OnAppIDBt);
  action("OnCloseButton", &SetUp::OnCloseButton);
  action("OnMusicButton", &SetUp::OnMusicButton);
  action("OnSoundButton", &SetUp::OnSoundButton);
  action("OnEffectButton", &SetUp::OnEffectButton);
  action("OnCommentButton", &SetUp::OnCommentButton);
  action("OnFollowFBButton", &SetUp::OnFollowFBButton);
  action("OnBBSButton", &SetUp::OnBBSButton);
  action("OnFollowTWITTERButton", &SetUp::OnFollowTWITTERButton);
  action("OnChangeLaugeButton", &SetUp::OnChangeLaugeButton);
  action("OnGameResetButton", &SetUp::OnGameResetButton);
  action("OnReturnSetButton", &SetUp::OnReturnSetButton);
  action("OnExchangeGiftButton", &SetUp::OnExchangeGiftButton);
  action("OnCloudButton", &SetUp::OnCloudButton);
  action("OnSelctLanButton", &SetUp::OnSelctLanButton);
  action("SetData", &SetUp::SetData);
  action("SetResetText", &SetUp::SetResetText);
}

void SetUp::Awake() {
  // The inherited window settings are filled here so that they are in place before Start runs.
  // thisLayer is the second child, and an object with fewer than two children leaves it as it was.
  layerType = LayerType::Scale;
  Layermask = mask;
  if (object().child_count() > 1) thisLayer = object().child(1);
}

void SetUp::Start() {
  // Without a profile the flags keep their default of true. This must come before
  // SetMusicSoundButton below, or the switches would show the defaults instead of the saved
  // choice.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    isMusic = profile->_save_data._music;
    isSound = profile->_save_data._sound_effect;
    isEffect = profile->_save_data._effect;
  }
  // BT_DeviceEffectController takes no target state, so it is called only when the saved choice is
  // off while the graphics side still reports on.
  if (const Ref<GlobalConfig> graphics = GlobalConfig::Find();
      graphics && !isEffect && graphics->GetDeviceEffectController())
    graphics->BT_DeviceEffectController();
  for (const Ref<Button>& button :
       {closeButton, changeButton, gameResetButton, confirmLauButton, exchangeButton, commentButton,
        followButton_FB, BBSButton, followButton_TWI})
    if (button) ButtonLight::Give(button->object(), ButtonDown::ScaleAndLiget);
  if (CloudButton) ButtonLight::Give(CloudButton->object(), ButtonDown::ScaleAndLiget, 1.05f, 1);
  // GetText below shows languageStrDic[lanIndex], so the names and the index must both be ready
  // before it. If the page does not list the saved language, lanIndex keeps the value it had.
  languageStrDic.clear();
  for (int i = 0; i < kLanguageCount; ++i) languageStrDic[i] = std::string(kLanguageNames[i]);
  if (const std::optional<int> index = IndexOfLanguage(Language())) lanIndex = *index;
  GetText();
  TextFontSize();
  RefreshAllText();
  ShowLinkRows();
  if (exchangeGift) exchangeGift->SetActive(SdkFuc::IsOpenTime());
  SetResetText();
  SetMusicSoundButton();
  started_ = true;
}

void SetUp::ShowLinkRows() {
  // The China edition has no follow row; elsewhere a link shows only once its address is set.
  const bool china = SdkFuc::IsChiese();
  // With only the Twitter address set outside the China edition, the heading and its row show, the
  // Twitter button shows and the Facebook one hides. With neither set the whole row goes, so no
  // empty heading is left.
  const bool follow = !china && (HasLink(kFacebookPage) || HasLink(kTwitterPage));
  if (contactUsText) {
    contactUsText->object().SetActive(follow);
    if (const Ref<Object> row = contactUsText->object().parent()) row->SetActive(follow);
  }
  SetShown(followButton_FB, !china && HasLink(kFacebookPage));
  SetShown(followButton_TWI, !china && HasLink(kTwitterPage));
  if (china || !BBSButton) return;
  SetShown(BBSButton, HasLink(kForumPage));
  if (const Ref<Object> row = BBSButton->object().parent()) row->SetActive(HasLink(kForumPage));
}

std::optional<int> SetUp::IndexOfLanguage(SystemLanguage language) {
  // 简体中文 is entry 4 of kLanguageNames and is answered without asking LanguageOfMenuIndex. The rest
  // are found by search, where the first match wins; no match gives nullopt, and Start then leaves
  // lanIndex alone.
  if (language == SystemLanguage::ChineseSimplified) return 4;
  for (int i = 0; i < kLanguageCount; ++i)
    if (LanguageOfMenuIndex(i) == language) return i;
  return std::nullopt;
}

// Opening and closing.

void SetUp::OpenLayer() {
  UIBase::OpenLayer();
  // The window may have been closed with the language page in view, so both pages are put back at
  // once, without a tween: settings at x 0 and languages off to the right. Only the z of the
  // settings page is kept.
  if (settingLayer) settingLayer->SetLocalPosition({0, 0, settingLayer->local_position().z});
  if (laugeLayer) laugeLayer->SetLocalPosition(kLanguagePageRest);
  SetMusicSoundButton();
  if (SdkFuc::IsChiese() && AppIDBt) {
    AppIDBt->object().SetActive(true);
    if (AppIDBtText)
      if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
        AppIDBtText->SetText(profile->AppID);
  }
  // The pack card's glow would draw over the window.
  if (const Ref<ShopControler> shop = ShopControler::Find()) shop->SetGiftPartic(false);
}

void SetUp::CloseLayer() {
  UIBase::CloseLayer();
  PlaySound(EffectSoundType::按钮_小);
  // Gives the pack card back the glow that OpenLayer switched off; the two calls have to stay
  // paired, or the shop stays without it.
  if (const Ref<ShopControler> shop = ShopControler::Find()) shop->SetGiftPartic(true);
}

void SetUp::OpenGMSetting() {
  if (GMSetting) GMSetting->SetActive(true);
}

// The switches.

void SetUp::ShowSwitch(bool on, const Ref<Button>& button, const Ref<Text>& offText,
                       const Ref<Text>& onText, const Ref<Image>& knob, bool animate) {
  // Mind the pairing at the calls: the ...OnText members hold the word Off and arrive as offText,
  // while the ...YesText members hold the word On and arrive as onText. Swapped, a switch would
  // show the wrong word for its state.
  if (onText) onText->object().SetActive(on);
  if (offText) offText->object().SetActive(!on);
  if (button)
    if (const Ref<Image> back = button->GetComponent<Image>())
      back->SetSprite(on ? ButtonSpYes : ButtonSpNo);
  if (!knob) return;
  const float x = on ? kKnobX : -kKnobX;
  if (animate) {
    TweenLocalX(knob, x, kKnobSeconds);
  } else {
    knob->object().SetLocalPosition({x, 0, knob->object().local_position().z});
  }
}

void SetUp::SetMusicSoundButton() {
  ShowSwitch(isMusic, musicButton, musicOnText, musicYesText, musicMoveIm, false);
  ShowSwitch(isSound, soundButton, soundOnText, soundYesText, soundMoveIm, false);
  ShowSwitch(isEffect, effectButton, effectOnText, effectYesText, effectMoveIm, false);
}

void SetUp::OnMusicButton() {
  PlaySound(EffectSoundType::按钮_大);
  // Flipped first because everything after it reads the new value: a tap while music is on gives
  // false, slides the knob from 45 to -45, closes the background music and hands false to the
  // profile.
  isMusic = !isMusic;
  ShowSwitch(isMusic, musicButton, musicOnText, musicYesText, musicMoveIm, true);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
    if (isMusic) {
      sound->OpenBackgroundMusic();
    } else {
      sound->CloseBackgroundMusic();
    }
  }
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->SetMusic(isMusic);
}

void SetUp::OnSoundButton() {
  // The click is asked for before the effects are closed or opened, so the tap that silences them
  // is requested while they still have their old state.
  PlaySound(EffectSoundType::按钮_大);
  isSound = !isSound;
  ShowSwitch(isSound, soundButton, soundOnText, soundYesText, soundMoveIm, true);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->SetSoundEffect(isSound);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
    if (isSound) {
      sound->OpenAllEffectMusic();
    } else {
      sound->CloseAllEffectMusic();
    }
  }
}

void SetUp::OnEffectButton() {
  PlaySound(EffectSoundType::按钮_大);
  isEffect = !isEffect;
  ShowSwitch(isEffect, effectButton, effectOnText, effectYesText, effectMoveIm, true);
  // Saved before the graphics lookup, so the choice reaches the profile even where GlobalConfig is
  // missing.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->SetEffect(isEffect);
  // The graphics switches belong to the start scene and may be missing, as in a test world.
  if (const Ref<GlobalConfig> graphics = GlobalConfig::Find())
    graphics->BT_DeviceEffectController();
}

// The language page.

void SetUp::OnChangeLaugeButton() {
  PlaySound(EffectSoundType::按钮_大);
  SetLanButtonColorAndText();
  // Both pages move together over 0.3 seconds: settings from 0 to -681 and languages from 681 to
  // 0, so they travel side by side.
  if (settingLayer) TweenLocalX(settingLayer, -kPageShift, kPageSeconds);
  if (laugeLayer) TweenLocalX(laugeLayer, 0, kPageSeconds);
}

void SetUp::SetLanButtonColorAndText() {
  // Every button needs a name under its own index. With 11 names a list of 11 or fewer buttons
  // passes, while a twelfth stops the whole repaint and leaves colours and labels as they were.
  if (languageStrDic.size() < languageButtonList.size()) {
    LogError("语言按钮得数量大于了拥有语言得数量");
    return;
  }
  for (size_t i = 0; i < languageButtonList.size(); ++i) {
    const Ref<Button>& button = languageButtonList[i];
    if (!button) continue;
    if (const Ref<Image> back = button->GetComponent<Image>())
      back->SetColor(i % 2 == 1 ? kOddButton : kEvenButton);
    if (button->object().child_count() > 0)
      if (const Ref<Text> name = button->object().child(0)->GetComponent<Text>())
        name->SetText(languageStrDic[static_cast<int>(i)]);
  }
}

void SetUp::OnSelctLanButton(int index) {
  // Only a note of the choice; the text table changes in OnReturnSetButton.
  lanIndex = index;
  // The stripes go on first, since they would paint over the highlight. After rows 3 and then 5
  // are tapped, row 3 is back to kOddButton and only row 5 has kChosenButton.
  SetLanButtonColorAndText();
  if (index >= 0 && index < static_cast<int>(languageButtonList.size()) &&
      languageButtonList[index])
    if (const Ref<Image> back = languageButtonList[index]->GetComponent<Image>())
      back->SetColor(kChosenButton);
}

void SetUp::OnReturnSetButton() {
  PlaySound(EffectSoundType::按钮_大);
  LogInfo("Settings: language {}", languageStrDic[lanIndex]);
  // The table has to switch before RefreshAllText, or the screens would load the old language
  // again. lanIndex is used as it stands, whether or not a row was tapped.
  ReadTextConfig::Instance().ChangeLanguage(lanIndex);
  RefreshAllText();
  Sequence sequence(this);
  // Nothing moves for the first 0.3 seconds; then both pages slide back together, the second
  // joined to the first, and the return ends after 0.6 seconds.
  sequence.AppendInterval(kPageSeconds);
  if (settingLayer) sequence.Append(TweenLocalX(settingLayer, 0, kPageSeconds));
  if (laugeLayer) sequence.Join(TweenLocalX(laugeLayer, kPageShift, kPageSeconds));
}

// Texts.

void SetUp::GetText() {
  SetUiText(setLayerTitle, "Setting");
  SetUiText(musicText, "Music");
  SetUiText(soundText, "Sound");
  SetUiText(effectText, "Effect");
  for (const Ref<Text>& off : {musicOnText, soundOnText, effectOnText}) SetUiText(off, "Off");
  for (const Ref<Text>& on : {musicYesText, soundYesText, effectYesText}) SetUiText(on, "On");
  SetUiText(languageText, "Language");
  SetUiText(ChangeNodelanguageText, "Language");
  SetUiText(changeText, "Change");
  SetUiText(lickUsText, "LikeUs");
  SetUiText(lickUsDes, "LikeUsDes");
  SetUiText(commentDes, "Comment");
  SetUiText(contactUsText, "FollowUs");
  SetUiText(confirmText, "comfirm");
  SetUiText(CloudTitle, "CloudText");
  SetUiText(CloudButtonText, "CloudText");
  SetUiText(CloudDes, "CloudDes");
  SetUiText(exchangeText, "exchangeText");
  // Has to follow the table texts above, because it replaces the LikeUsDes text just set. The chat
  // group is added only for channels that HasChatGroup accepts.
  if (SdkFuc::IsChiese()) {
    SetShown(commentButton, false);
    if (lickUsDes) {
      const bool listed = ICloudPop::HasChatGroup(SdkFuc::GetChineseChannel());
      lickUsDes->SetText(listed ? "请给我们一些您的建议,官方交流群: " + kChatGroup.value()
                                : std::string("请给我们一些您的建议,联系我们"));
    }
  }
  if (nowLanguage) nowLanguage->SetText(languageStrDic[lanIndex]);
}

void SetUp::SetResetText() {
  SetUiText(gameResetText, "ResetGame");
  if (!gameResetText) return;
  switch (Language()) {
    case SystemLanguage::Italian:
    case SystemLanguage::Japanese:
    case SystemLanguage::Russian:
    case SystemLanguage::Portuguese:
    case SystemLanguage::French:
    case SystemLanguage::German:
      gameResetText->SetFontSize(30);
      break;
    default:
      break;
  }
}

void SetUp::TextFontSize() {
  const SystemLanguage language = Language();
  const float onOffSize = language == SystemLanguage::French ? 30 : 38;
  for (const Ref<Text>& label :
       {musicOnText, soundOnText, effectOnText, musicYesText, soundYesText, effectYesText})
    if (label) label->SetFontSize(onOffSize);
  // 0 stands for no size of its own: Chinese gives 30, English 31, Korean and Japanese 24, and for
  // the others lickUsDes is not resized.
  float likeUs = 0;
  if (IsChineseLanguage(language)) {
    likeUs = 30;
  } else if (language == SystemLanguage::English) {
    likeUs = 31;
  } else if (language == SystemLanguage::Korean || language == SystemLanguage::Japanese) {
    likeUs = 24;
  }
  if (lickUsDes && likeUs > 0) lickUsDes->SetFontSize(likeUs);
}

void SetUp::RefreshAllText() {
  // Called by Start and again after a language change, so everything it runs must bear repeating.
  // This window's own texts come first, then each screen that exists reloads itself; one that is
  // absent is skipped.
  GetText();
  TextFontSize();
  SetResetText();
  if (const Ref<InformationControler> information = InformationControler::Find()) {
    information->GetText();
    information->TextFontSize();
    information->GetTaskText();
    information->GetDeLayerText();
  }
  if (const Ref<ShopControler> shop = ShopControler::Find()) {
    shop->GetText();
    shop->TextFontSize();
  }
  if (const Ref<GameFirstText> battleTexts = GameFirstText::Find()) battleTexts->InitText();
  if (const Ref<NewFightButton> fight = NewFightButton::Find()) fight->GetText();
  if (const Ref<ChapterControl> chapters = ChapterControl::Find()) chapters->GetText();
  if (const Ref<GameSecondText> labels = GameSecondText::Find()) labels->InitText();
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->ShowTabNames();
  if (const Ref<MapControl> map = MapControl::Find()) map->UpdateBeginGameData();
  if (const Ref<RoleControl> roster = RoleControl::Find(); roster && roster->is_RolePlane)
    roster->UpdateRoleIcon();
  if (const Ref<ResetData> reset = ResetData::Find()) reset->GetText2();
  if (const Ref<ChestControler> chests = ChestControler::Find()) {
    chests->GetText();
    chests->TextFontSize();
  }
  if (const Ref<VipControlor> vip = VipControlor::Find()) vip->GetText();
  if (const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find()) offer->GetText();
  if (const Ref<NoAdDayGift> noAds = NoAdDayGift::Find()) noAds->GetText();
  if (const Ref<ExchangeGift> exchange = ExchangeGift::Find()) exchange->GetText();
  if (const Ref<ChallengeLayer> cavern = ChallengeLayer::Find()) {
    cavern->GetText();
    cavern->TextFontSize();
  }
  if (const Ref<ChallengePopUp> exchangePopup = ChallengePopUp::Find()) exchangePopup->GetText();
  if (const Ref<GuardModePopUp> ranks = GuardModePopUp::Find()) ranks->SetData();
  if (const Ref<GuardModeControl> guard = GuardModeControl::Find()) guard->SetData();
}

// Service rows.

void SetUp::OnCommentButton() {
  PlaySound(EffectSoundType::按钮_大);
  // The flag is set on the tap itself, ahead of AssessApp, so it records that the button was used
  // and not that a comment was written.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->_save_data._is_comment = true;
  SdkFuc::AssessApp();
}

void SetUp::OnFollowFBButton() {
  PlaySound(EffectSoundType::按钮_大);
  Open(kFacebookPage);
  LogInfo("FB");
}

void SetUp::OnFollowTWITTERButton() {
  PlaySound(EffectSoundType::按钮_大);
  Open(kTwitterPage);
  LogInfo("TWITTER");
}

void SetUp::OnBBSButton() {
  // Leaves before the click sound, so in the China edition a tap has no effect whatever.
  if (SdkFuc::IsChiese()) return;
  PlaySound(EffectSoundType::按钮_大);
  Open(kForumPage);
}

void SetUp::OnExchangeGiftButton() {
  PlaySound(EffectSoundType::按钮_小);
  if (const Ref<ExchangeGift> popup = ExchangeGift::Find()) popup->OpenLayer();
}

void SetUp::OnCloudButton() {
  PlaySound(EffectSoundType::按钮_小);
  if (const Ref<CloudPop> popup = CloudPop::Find()) popup->OpenThisLayer(1);
}

void SetUp::OnAppIDBt() {
  // Copies the same AppID that OpenLayer writes on the button, read afresh; without a profile the
  // clipboard keeps what it had.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    Input::SetClipboard(profile->AppID);
}

void SetUp::OnGameResetButton() {
  if (const Ref<ResetData> reset = ResetData::Find()) reset->OnResetRow();
}

}  // namespace muster
