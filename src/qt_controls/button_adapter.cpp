/*
 * Creates the Qt button that matches the control kind. A click goes to the model and is followed
 * by an immediate refresh from it. Update copies the caption and, for radios and check boxes, the
 * model's checked state.
 */
#include "qt_controls/button_adapter.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "qt_controls/qt_text.h"

namespace pk {

ButtonAdapter::ButtonAdapter(ButtonModel& button) : ControlAdapter(button), model_(button) {
  switch (button.Kind()) {
    case ControlKind::Radio: button_ = new QRadioButton; break;
    case ControlKind::CheckBox: button_ = new QCheckBox; break;
    default: button_ = new QPushButton; break;
  }
  button_->setObjectName(ToQString(button.Name()));
  // Qt must not uncheck other radios on its own; the model decides the group's state.
  button_->setAutoExclusive(false);
  SetWidget(button_);
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
    model_.Click();
    // Show the model's answer at once rather than the widget's own toggle.
    Refresh();
  });
}

void ButtonAdapter::Update() {
  const QString caption = ToQString(model_.Caption());
  if (button_->text() != caption) button_->setText(caption);
  if (model_.Kind() != ControlKind::Button) {
    // Push buttons are never made checkable; only the other kinds reach this branch.
    button_->setCheckable(true);
    button_->setChecked(model_.Checked());
  }
}

}  // namespace pk
