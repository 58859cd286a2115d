/*
 * Shows a model's text read-only as plain text, and redraws only when the text changes.
 */
#include "qt_controls/rich_edit_adapter.h"

#include "qt_controls/qt_text.h"

namespace pk {

RichEditAdapter::RichEditAdapter(RichEditModel& edit) : ControlAdapter(edit), model_(edit) {
  edit_ = new QTextEdit;
  edit_->setObjectName(ToQString(edit.Name()));
  edit_->setReadOnly(true);
  edit_->setAcceptRichText(false);
  SetWidget(edit_);
}

void RichEditAdapter::Update() {
  std::string text = model_.Text();
  // shown_text_ is the model text as last set, so an unchanged text leaves the view alone.
  if (text == shown_text_) return;
  edit_->setPlainText(ToDisplayText(text));
  shown_text_ = std::move(text);
}

}  // namespace pk
