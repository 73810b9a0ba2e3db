/*
 * Puts one test payment to the player and passes the answer to a callback. Ask finds the dialog or
 * makes it from its template, and Show fills in the texts and stores the callback in settle_. Pay
 * and Cancel both end in Settle, which hides the dialog and calls back. A filled settle_ is also
 * the mark that a payment is waiting.
 */
#include "standin/test_store_dialog.h"

#include <fmt/format.h>

#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(TestStoreDialog);

void TestStoreDialog::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("window", window)("mask", mask)("title", title)("item", item)("description", description);
  field("price", price)("notice", notice)("payLabel", payLabel)("cancelLabel", cancelLabel);
}

void TestStoreDialog::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("TestStorePay", &TestStoreDialog::Pay);
  action("TestStoreCancel", &TestStoreDialog::Cancel);
}

void TestStoreDialog::Awake() {
  // A payment may end after the scene in which it began.
  scenes::KeepAcrossScenes(*object().root());
}

void TestStoreDialog::Ask(const TestPayment& payment, std::function<void(bool)> settle) {
  Ref<TestStoreDialog> dialog = Find();
  if (!dialog) {
    const Ref<Object> original = TryLoadTemplate(kTemplate);
    const Ref<Object> made = original ? Instantiate(original) : Ref<Object>();
    dialog = made ? made->GetComponentInChildren<TestStoreDialog>() : Ref<TestStoreDialog>();
  }
  // The refusal reaches the new caller before Ask returns, while the waiting payment keeps its
  // dialog and callback. A missing template is answered in the same way, so the caller gets an
  // answer even when nothing can be shown.
  if (!dialog || dialog->settle_) {
    LogWarning("The test store is busy: the payment for {} is refused", payment.name);
    return settle(false);
  }
  dialog->Show(payment, std::move(settle));
}

void TestStoreDialog::Show(const TestPayment& payment, std::function<void(bool)> settle) {
  settle_ = std::move(settle);
  title->SetText(UiText("TestStoreTitle"));
  item->SetText(payment.name);
  // The server often names the goods twice: a description that says no more is left out.
  description->SetText(payment.description == payment.name ? "" : payment.description);
  // Two decimals are always written: a price of 4.5 fills the placeholder with "4.50".
  price->SetText(ReplaceAll(UiText("TestStorePrice"), "{0}", fmt::format("{:.2f}", payment.price)));
  notice->SetText(UiText("TestStoreNotice"));
  payLabel->SetText(UiText("TestStorePay"));
  cancelLabel->SetText(UiText("TestStoreCancel"));
  mask->SetActive(true);
  window->SetActive(true);
}

void TestStoreDialog::Settle(bool paid) {
  // A second press after the answer finds settle_ empty and does nothing, so each payment is
  // answered at most once.
  if (!settle_) return;
  mask->SetActive(false);
  window->SetActive(false);
  // The answer may open another dialog, so this one is free before it goes out.
  const std::function<void(bool)> settle = std::move(settle_);
  // A moved-from std::function may still hold something, so it is emptied explicitly; the busy
  // test in Ask and the guard above rely on that.
  settle_ = nullptr;
  settle(paid);
}

}  // namespace muster
