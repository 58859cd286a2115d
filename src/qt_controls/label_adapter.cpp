#include "qt_controls/label_adapter.h"

#include "qt_controls/qt_text.h"
#include <algorithm>

namespace pk {

LabelAdapter::LabelAdapter(LabelModel& label) : ControlAdapter(label), model_(label) {
  label_ = new QLabel;
  label_->setObjectName(ToQString(label.Name()));
  label_->setTextFormat(Qt::PlainText);
  SetWidget(label_);
}

void LabelAdapter::Update() {
  const QString text = ToDisplayText(model_.Text());
  if (label_->text() == text) return;
  label_->setText(text);
  // A label keeps the width of its longest text so far: the text is whole, and a shorter
  // text later does not make the controls beside it move back and forth.
  if (!label_->wordWrap() && !text.contains(QChar('\n')))
    label_->setMinimumWidth(std::max(label_->minimumWidth(), label_->fontMetrics().horizontalAdvance(text)));
}

}  // namespace pk
