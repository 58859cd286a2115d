/*
 * Shows the model's icon, tip, menu and presence in the system tray, and turns left and right
 * clicks into model events. Without a tray, no icon exists, so Update returns at once.
 */
#include "qt_controls/tray_icon_adapter.h"

#include "qt_controls/car_pictures.h"
#include "qt_controls/qt_text.h"

namespace pk {

TrayIconAdapter::TrayIconAdapter(TrayIconModel& tray, MenuLookup menus)
    : ControlAdapter(tray), model_(tray), menus_(std::move(menus)) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  icon_ = std::make_unique<QSystemTrayIcon>();
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                   [this](QSystemTrayIcon::ActivationReason reason) { Activate(reason); });
}

void TrayIconAdapter::Activate(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::Trigger) model_.RaiseEvent(kTrayLeftClick);
  if (reason == QSystemTrayIcon::Context) model_.RaiseEvent(kTrayRightClick);
}

void TrayIconAdapter::Update() {
  if (!icon_) return;
  const int wanted = model_.Icon();
  if (wanted != shown_icon_) {
    // Values 1 to 10 pick a champion icon, and any other value the program icon; shown_icon_ keeps
    // the icon from being set again when nothing changed.
    icon_->setIcon(wanted >= 1 && wanted <= 10 ? ChampionIcon(wanted) : ProgramIcon());
    shown_icon_ = wanted;
  }
  icon_->setToolTip(ToQString(model_.Tip()));
  if (menus_) {
    QMenu* menu = menus_(model_.Menu());
    // The menu is looked up by name on every pass and attached only when it differs from the
    // current one.
    if (icon_->contextMenu() != menu) icon_->setContextMenu(menu);
  }
  icon_->setVisible(model_.Present());
}

}  // namespace pk
