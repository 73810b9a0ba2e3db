#pragma once

#include <functional>

#include "engine/scene/singleton.h"
#include "standin/desktop_host.h"

namespace muster {

class Object;
class Text;

/// The desktop test store's payment dialog: what is bought, for how much, and plainly that this
/// is a test store in which no money moves. It asks one payment at a time.
class TestStoreDialog : public Singleton<TestStoreDialog> {
 public:
  static constexpr std::string_view kTemplate = "UI/Standin/TestStore";

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Shows the dialog, made the first time; `settle` learns once whether the player paid. A
  /// payment asked while another waits is refused at once.
  static void Ask(const TestPayment& payment, std::function<void(bool paid)> settle);

 private:
  void Awake() override;
  void Show(const TestPayment& payment, std::function<void(bool paid)> settle);
  void Pay() { Settle(true); }
  void Cancel() { Settle(false); }
  void Settle(bool paid);

  Ref<Object> window;
  Ref<Object> mask;
  Ref<Text> title;
  Ref<Text> item;
  Ref<Text> description;
  Ref<Text> price;
  Ref<Text> notice;
  Ref<Text> payLabel;
  Ref<Text> cancelLabel;
  std::function<void(bool)> settle_;
};

}  // namespace muster
