#include "gui/lock_window_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QShortcut>

#include "gui/window_view.h"
#include "presenters/lock_window.h"

namespace pk {

void ConnectLockWindow(WindowView& view) {
  ControlAdapter* confirm = view.Adapter(kLockConfirmButton);
  auto* button = confirm ? qobject_cast<QAbstractButton*>(confirm->widget()) : nullptr;
  if (!button) return;
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), &view);
    enter->setContext(Qt::WindowShortcut);
    QObject::connect(enter, &QShortcut::activated, &view, [&view, button] {
      QWidget* focus = QApplication::focusWidget();
      // A field does what Enter does in it (the password field may move on to the
      // confirmation); a focused button is pressed; elsewhere the dialog is confirmed.
      if (auto* field = qobject_cast<QLineEdit*>(focus); field && view.isAncestorOf(field)) {
        emit field->returnPressed();
      } else if (auto* pressed = qobject_cast<QAbstractButton*>(focus); pressed && view.isAncestorOf(pressed)) {
        pressed->click();
      } else if (button->isVisible() && button->isEnabled()) {
        button->click();
      }
    });
  }
}

}  // namespace pk
