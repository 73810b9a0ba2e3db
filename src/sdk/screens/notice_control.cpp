/*
 * Shows the profile's announcements as a list of pooled rows behind a menu button, opens one in a
 * detail popup and pays out its gifts. UpdateData reads the announcements into _notice_data_list
 * and hands out rows for them; a tapped row passes its own copy of the data to the popup. A claim
 * marks the popup's copy, then returns to the list by announcement id, which refreshes the row and
 * the red point. The claimed flag thus lives in list, row and popup, which have to change
 * together, while the ids recorded in the profile carry it into the next UpdateData.
 */
#include "sdk/screens/notice_control.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "profile/player_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"

namespace muster {

REGISTER_COMPONENT(UINoticeControl);
REGISTER_COMPONENT(UINoticeItem);
REGISTER_COMPONENT(UINoticePopUp);

namespace {

/// On a tall screen the menu's button columns move down, clear of the top bar.
constexpr float kTallScreenShift = -50;
constexpr float kIconBaseScale = 0.6f;
constexpr float kRowPressedScale = 1.05f;

// An empty object gives an empty reference, so a slot without that child has no picture and
// FillSlot passes over it.
Ref<Image> ImageOf(const Ref<Object>& object) {
  return object ? object->GetComponent<Image>() : Ref<Image>{};
}

Ref<Text> TextOf(const Ref<Object>& object) {
  return object ? object->GetComponentInChildren<Text>(true) : Ref<Text>{};
}

/// Sets the picture and amount of a slot, placed for its window.
void FillSlot(const NoticeGiftSlot& slot, const UIRewardStruct& gift, bool claimed,
              const notice_rules::IconPlacement& placement, std::string amount) {
  if (slot.icon) {
    const RewardItemView view =
        ViewOfIcon(gift._reward_type, notice_rules::GiftId(gift), gift._reward_number);
    slot.icon->SetSprite(view.sprite);
    // Takes the size from the current sprite, so it has to follow SetSprite.
    slot.icon->SetNativeSize();
    Object& icon = slot.icon->object();
    icon.SetActive(true);
    icon.SetLocalScale(kIconBaseScale);
    // A kind without a position of its own leaves the icon where it stands in the slot.
    if (placement.position) icon.Require<RectTransform>().SetAnchoredPosition(*placement.position);
    icon.SetLocalScale(placement.scale);
  }
  if (slot.number) {
    // The text is cleared, not left alone, because the same slot can have shown the amount of
    // another gift before.
    slot.number->SetText(notice_rules::ShowsNoAmount(gift._reward_type) ? "" : std::move(amount));
  }
  SetShown(slot.claimedMask, claimed);
}

}  // namespace

// The names must match the slot's children to the letter. The lookups run anew for each
// NoticeGiftSlot that is built, so nothing is kept between two fills.
NoticeGiftSlot::NoticeGiftSlot(Object& slot)
    : icon(ImageOf(slot.FindDescendant("图标"))),
      number(TextOf(slot.FindDescendant("文本"))),
      claimedMask(slot.FindDescendant("以领取遮罩")),
      effect(slot.FindDescendant("Effect")) {}

// The list window and its button.

void UINoticeControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("left_button_list_root", left_button_list_root)("right_button_list_root",
                                                        right_button_list_root);
  field("notice_button", notice_button)("notice_redpoint", notice_redpoint)("_mask", _mask);
  field("notice_root", notice_root)("close_button", close_button);
  field("notice_item_parent", notice_item_parent)("notice_item", notice_item);
  field("notice_title_text", notice_title_text)("is_open", is_open);
}

void UINoticeControl::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("OpenPlane", &UINoticeControl::OpenPlane)("CloseOnClick", &UINoticeControl::CloseOnClick);
}

void UINoticeControl::Start() {
  if (UIDatamManager::IsFullScreen()) {
    for (const Ref<Object>& column : {left_button_list_root, right_button_list_root}) {
      if (column) UIDatamManager::SetUIPostion(*column, kTallScreenShift);
    }
  }
  layerType = LayerType::Scale;
  Layermask = _mask;
  thisLayer = notice_root;
  if (notice_button) notice_button->on_click.Add(this, &UINoticeControl::OpenPlane);
  if (close_button) {
    close_button->on_click.Add(this, &UINoticeControl::CloseOnClick);
    ButtonLight::Give(close_button->object(), ButtonDown::Scale);
  }
  if (_mask) {
    // The dimmer closes the window only when its object also carries a button.
    if (const Ref<Button> dim = _mask->object().GetComponent<Button>()) {
      dim->on_click.Add(this, &UINoticeControl::CloseOnClick);
    }
  }
  // Announcements that reach the profile after this call stay out of the list until UpdateData
  // runs again.
  UpdateData();
}

// The button is hidden for a player whose past stages lack 1003, and whenever the list comes out
// empty. The stage check returns before the list is cleared, so it leaves _notice_data_list as it
// was. Without a profile that check is skipped, but nothing is read either, and the empty list
// hides the button.
void UINoticeControl::UpdateData() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const auto hideButton = [this] {
    if (notice_button) notice_button->object().SetActive(false);
  };
  if (profile && std::ranges::find(profile->_save_data._past_stage_list, kStageBeforeNotices) ==
                     profile->_save_data._past_stage_list.end()) {
    return hideButton();
  }
  _notice_data_list.clear();
  if (profile) {
    for (const Anoncement& notice : profile->GetanoncementRps().listAnoncement) {
      // The flag comes from the ids recorded at earlier claims, so a claimed announcement stays in
      // the list without offering its gifts again.
      _notice_data_list.push_back(
          notice_rules::ReadNotice(notice, profile->CheckHasAnoncementID(notice.anoncementid)));
    }
  }
  if (_notice_data_list.empty()) return hideButton();
  SetTitle();
  // Needs only the data, so the button and the red point are set even when no row can be made
  // below.
  UpRedPoint();
  int shown = 0;
  for (NoticeDataStruct& notice : _notice_data_list) {
    const Ref<Object> row = GetCloneItem();
    // A row is refused only when the template or the parent is missing. That holds for the
    // remaining announcements too, so the loop ends.
    if (!row) break;
    row->SetName(fmt::format("Notice{}", shown++));
    row->SetActive(true);
    // The entry remembers its row because ReceiveReward reaches the row through _obj.
    notice._obj = row;
    if (const Ref<UINoticeItem> item = row->GetComponent<UINoticeItem>()) item->SetData(notice);
    // Moves the row behind the unused ones and so keeps the order of the list. After a first fill
    // with 3 announcements, the 17 hidden rows of the batch come before Notice0, Notice1 and
    // Notice2.
    row->SetAsLastSibling();
  }
}

// Takes the front row of the pool, which is filled by a batch of 20 only when it is empty: 21
// announcements need two batches and leave 19 rows waiting. The row comes hidden, so the caller
// has to name, fill and show it.
Ref<Object> UINoticeControl::GetCloneItem() {
  if (!notice_item || !notice_item_parent) return {};
  if (_item_pool.empty()) {
    for (int i = 0; i < kRowsPerBatch; ++i) {
      const Ref<Object> row = Instantiate(notice_item, notice_item_parent);
      row->SetLocalPosition(Vec3(0));
      row->SetLocalScale(1);
      row->SetLocalRotation(kNoRotation);
      row->SetActive(false);
      _item_pool.push_back(row);
    }
  }
  const Ref<Object> row = _item_pool.front();
  _item_pool.erase(_item_pool.begin());
  return row;
}

// Both states are derived from _notice_data_list, so this has to run after a change to the list or
// to a claimed flag in it.
void UINoticeControl::UpRedPoint() {
  if (notice_button) notice_button->object().SetActive(!_notice_data_list.empty());
  SetShown(notice_redpoint, notice_rules::HasUnclaimedGifts(_notice_data_list));
}

// The loop goes on after a match, so entries that share an id are all marked. The flag is set
// before the row is looked for, so an entry without a row also stops counting for the red point.
void UINoticeControl::ReceiveReward(const std::string& onceid) {
  for (NoticeDataStruct& notice : _notice_data_list) {
    if (notice._onceID != onceid) continue;
    notice._is_receive_reward = true;
    if (!notice._obj) continue;
    // The row holds its own copy of the entry. Without this refresh a tap on it would open the
    // popup with the old flag and show the claim button again.
    if (const Ref<UINoticeItem> item = notice._obj->GetComponent<UINoticeItem>()) {
      item->SetData(notice);
    }
  }
  UpRedPoint();
}

void UINoticeControl::SetTitle() {
  if (notice_title_text) notice_title_text->SetText(UiText("Text_Message"));
}

// The is_open flag makes a repeated call harmless: no second sound and no second OpenLayer.
// ClosePlane uses it the same way.
void UINoticeControl::OpenPlane() {
  if (is_open) return;
  SetTitle();
  is_open = true;
  PlaySound(EffectSoundType::按钮_大);
  OpenLayer();
}

void UINoticeControl::ClosePlane() {
  if (!is_open) return;
  is_open = false;
  PlaySound(EffectSoundType::按钮_大);
  CloseLayer();
}

// One row.

void UINoticeItem::Fields(FieldList& field) {
  field("_tiele_text", _tiele_text)("_timer_text", _timer_text)("reward_list", reward_list);
  field("red_point", red_point);
}

void UINoticeItem::Start() {
  if (const Ref<Button> button = GetComponent<Button>()) {
    button->on_click.Add(this, &UINoticeItem::OnClick);
    ButtonLight::Give(object(), ButtonDown::Scale, kRowPressedScale, 1);
  }
}

// _data is stored first because UpRewardItem reads the claimed flag from it and not from its
// arguments. The method can run again on the same row, as it does after a claim.
void UINoticeItem::SetData(const NoticeDataStruct& m_data) {
  _data = m_data;
  _onceid = m_data._onceID;
  if (_tiele_text) _tiele_text->SetText(m_data._title_str);
  if (_timer_text) _timer_text->SetText("");
  SetShown(red_point, notice_rules::WaitsToBeClaimed(m_data));
  // Walks the slots, not the gifts. With 3 slots and 2 gifts the last slot is hidden; with 3 slots
  // and 5 gifts the last two gifts are not drawn.
  for (size_t i = 0; i < reward_list.size(); ++i) {
    if (!reward_list[i]) continue;
    const bool has = i < m_data._notice_reward_list.size();
    reward_list[i]->SetActive(has);
    if (has) UpRewardItem(*reward_list[i], m_data._notice_reward_list[i]);
  }
}

// A row writes the plain number, 1500 as "1500", and keeps the glow off whether the gift is
// claimed or not.
void UINoticeItem::UpRewardItem(Object& slot, const UIRewardStruct& gift) {
  const NoticeGiftSlot parts(slot);
  FillSlot(parts, gift, _data._is_receive_reward, notice_rules::RowIconPlacement(gift._reward_type),
           std::to_string(gift._reward_number));
  SetShown(parts.effect, false);
}

void UINoticeItem::OnClick() {
  if (const Ref<UINoticePopUp> popup = UINoticePopUp::Find()) popup->OpenPlane(_data);
}

// The detail popup.

void UINoticePopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_mask", _mask)("notice_root", notice_root)("close_button", close_button);
  field("notice_title_text", notice_title_text)("have_reward_plane", have_reward_plane);
  field("have_notice_des_text", have_notice_des_text)("have_receive_button", have_receive_button);
  field("have_receive_text", have_receive_text)("reward_list", reward_list);
  field("nohave_reward_plane", nohave_reward_plane)("nohave_notice_des_text",
                                                    nohave_notice_des_text);
  field("is_open", is_open);
}

void UINoticePopUp::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("ReceiveOnClick", &UINoticePopUp::ReceiveOnClick)("CloseOnClick",
                                                           &UINoticePopUp::CloseOnClick);
}

void UINoticePopUp::Start() {
  layerType = LayerType::Scale;
  Layermask = _mask;
  thisLayer = notice_root;
  if (close_button) {
    close_button->on_click.Add(this, &UINoticePopUp::CloseOnClick);
    ButtonLight::Give(close_button->object(), ButtonDown::Scale);
  }
  if (_mask) {
    if (const Ref<Button> dim = _mask->object().GetComponent<Button>()) {
      dim->on_click.Add(this, &UINoticePopUp::CloseOnClick);
    }
  }
  if (have_receive_button) {
    have_receive_button->on_click.Add(this, &UINoticePopUp::ReceiveOnClick);
  }
}

// The check stands before SetData, so a popup that is already open keeps its announcement when
// another row is tapped.
void UINoticePopUp::OpenPlane(const NoticeDataStruct& m_data) {
  if (is_open) return;
  is_open = true;
  PlaySound(EffectSoundType::按钮_大);
  OpenLayer();
  SetData(m_data);
}

// Runs on opening and again after a claim. The second time the flag hides the claim button, shows
// the claimed masks and turns the glow off.
void UINoticePopUp::SetData(const NoticeDataStruct& m_data) {
  _data = m_data;
  if (have_receive_text) have_receive_text->SetText(UiText("Get"));
  if (notice_title_text) notice_title_text->SetText(m_data._title_str);
  const bool hasGifts = !m_data._notice_reward_list.empty();
  SetShown(have_reward_plane, hasGifts);
  SetShown(nohave_reward_plane, !hasGifts);
  // The return leaves the gift slots and the claim button untouched; they are set again when an
  // announcement with gifts is shown.
  if (!hasGifts) {
    if (nohave_notice_des_text) nohave_notice_des_text->SetText(m_data._content_str);
    return;
  }
  if (have_notice_des_text) have_notice_des_text->SetText(m_data._content_str);
  if (have_receive_button) {
    have_receive_button->object().SetActive(!m_data._is_receive_reward);
  }
  for (size_t i = 0; i < reward_list.size(); ++i) {
    if (!reward_list[i]) continue;
    const bool has = i < m_data._notice_reward_list.size();
    reward_list[i]->SetActive(has);
    if (has) UpRewardItem(*reward_list[i], m_data._notice_reward_list[i]);
  }
}

// Reads the claimed flag from _data, so SetData has to store it before the slots are filled. The
// glow marks gifts that can still be claimed.
void UINoticePopUp::UpRewardItem(Object& slot, const UIRewardStruct& gift) {
  const NoticeGiftSlot parts(slot);
  FillSlot(parts, gift, _data._is_receive_reward,
           notice_rules::PopupIconPlacement(gift._reward_type),
           ToolControler::UnitConversion(static_cast<float>(gift._reward_number)));
  SetShown(parts.effect, !_data._is_receive_reward);
}

void UINoticePopUp::ReceiveOnClick() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // A claim is made once: a second tap, or an id that the profile already records, pays nothing.
  if (_data._is_receive_reward || (profile && profile->CheckHasAnoncementID(_data._onceID))) {
    return;
  }
  // Set before anything is granted, so a call that arrives during the payout ends at the check
  // above.
  _data._is_receive_reward = true;
  // The payout below works on this copy, so it does not depend on _data, which SetData writes to.
  const NoticeDataStruct claimed = _data;
  SetData(claimed);
  if (const Ref<UINoticeControl> list = UINoticeControl::Find())
    list->ReceiveReward(claimed._onceID);
  // The id is recorded before anything is paid, so that nothing can pay twice.
  if (profile) profile->SetAnoncementIDs(claimed._onceID);
  // Every gift is granted; only those with a slot fly from it to their counter.
  for (size_t i = 0; i < claimed._notice_reward_list.size(); ++i) {
    const UIRewardStruct& gift = claimed._notice_reward_list[i];
    // With 3 slots and 4 gifts, the gift at index 3 gets an empty slot, hence no icon, and is
    // granted by GetRewardInter without a flight. An empty slot reference or a slot without a
    // picture leads to the same branch.
    const Ref<Object> slot = i < reward_list.size() ? reward_list[i] : Ref<Object>{};
    const Ref<Image> icon = slot ? NoticeGiftSlot(*slot).icon : Ref<Image>{};
    if (icon) {
      UIDatamManager::RewardAnimMove(*icon, gift._reward_type, notice_rules::GiftId(gift),
                                     gift._reward_number, false);
    } else {
      UIDatamManager::GetRewardInter(gift._reward_type, notice_rules::GiftId(gift),
                                     gift._reward_number, false);
    }
  }
  // Comes last, after the id is recorded and the grants are called, so that the push does not fall
  // between the two.
  NetworkCheck::PushCloudSave();
}

// Leaves _data in place, so data() still returns the last announcement shown after the popup has
// closed.
void UINoticePopUp::ClosePlane() {
  if (!is_open) return;
  is_open = false;
  PlaySound(EffectSoundType::按钮_大);
  CloseLayer();
}

}  // namespace muster
