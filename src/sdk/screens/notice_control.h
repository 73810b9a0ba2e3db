#pragma once

#include <string>
#include <vector>

#include "core/windows/window_base.h"
#include "engine/scene/singleton.h"
#include "sdk/screens/notice_rules.h"

namespace muster {

class Button;
class Image;
class Text;

/// One gift slot of a row or of the detail popup: its picture, amount, claimed mask and glow,
/// found by their names under the slot.
struct NoticeGiftSlot {
  explicit NoticeGiftSlot(Object& slot);

  Ref<Image> icon;
  Ref<Text> number;
  Ref<Object> claimedMask;
  Ref<Object> effect;
};

/// The menu's announcements button with its red point, and the list window it opens: a row for
/// each announcement that the start fetched, in the server's order, named "Notice0", "Notice1"
/// and so on.
class UINoticeControl : public Singleton<UINoticeControl, UIBase> {
 public:
  static constexpr int kStageBeforeNotices = 1003;
  static constexpr int kRowsPerBatch = 20;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Builds the list once, from the profile's announcements of this run.
  void UpdateData();
  Ref<Object> GetCloneItem();
  void UpRedPoint();
  /// Marks every row of the announcement as claimed.
  void ReceiveReward(const std::string& onceid);
  void OpenPlane();
  void CloseOnClick() { ClosePlane(); }
  void ClosePlane();

  const std::vector<NoticeDataStruct>& notices() const { return _notice_data_list; }

  Ref<Object> left_button_list_root;
  Ref<Object> right_button_list_root;
  Ref<Button> notice_button;
  Ref<Object> notice_redpoint;
  Ref<Image> _mask;
  Ref<Object> notice_root;
  Ref<Button> close_button;
  Ref<Object> notice_item_parent;
  Ref<Object> notice_item;
  Ref<Text> notice_title_text;
  bool is_open = false;

 private:
  void Start() override;
  void SetTitle();

  std::vector<Ref<Object>> _item_pool;
  std::vector<NoticeDataStruct> _notice_data_list;
};

/// One row of the announcement list: its title and the first few gifts.
class UINoticeItem : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetData(const NoticeDataStruct& m_data);
  void OnClick();
  const NoticeDataStruct& data() const { return _data; }

  Ref<Text> _tiele_text;
  Ref<Text> _timer_text;
  std::vector<Ref<Object>> reward_list;
  /// Shown while the row's gifts wait to be claimed: the button's red point leads to it.
  Ref<Object> red_point;

 private:
  void Start() override;
  void UpRewardItem(Object& slot, const UIRewardStruct& gift);

  NoticeDataStruct _data;
  std::string _onceid;
};

/// The detail popup of one announcement: its text, and its gifts with the claim button.
class UINoticePopUp : public Singleton<UINoticePopUp, UIBase> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OpenPlane(const NoticeDataStruct& m_data);
  void SetData(const NoticeDataStruct& m_data);
  /// Grants every gift once, records the announcement as claimed and pushes a cloud save.
  void ReceiveOnClick();
  void CloseOnClick() { ClosePlane(); }
  void ClosePlane();

  const NoticeDataStruct& data() const { return _data; }

  Ref<Image> _mask;
  Ref<Object> notice_root;
  Ref<Button> close_button;
  Ref<Text> notice_title_text;
  Ref<Object> have_reward_plane;
  Ref<Text> have_notice_des_text;
  Ref<Button> have_receive_button;
  Ref<Text> have_receive_text;
  std::vector<Ref<Object>> reward_list;
  Ref<Object> nohave_reward_plane;
  Ref<Text> nohave_notice_des_text;
  bool is_open = false;

 private:
  void Start() override;
  void UpRewardItem(Object& slot, const UIRewardStruct& gift);

  NoticeDataStruct _data;
};

}  // namespace muster
