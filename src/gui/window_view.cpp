/*
 * Shows one UiWindow as a QMainWindow: the constructor makes an adapter per control, keeps the
 * first tray adapter and the first status bar, builds the menus, lets WindowLayout build the
 * central widget and then applies the whole model. Model to screen goes through Refresh,
 * RefreshAll and RefreshWindow, which compare against the applied size and place and the seen
 * request counters so that only changes reach Qt. Screen to model goes through closeEvent,
 * changeEvent and NoteGeometry; applying_ keeps the state changes RefreshWindow itself causes from
 * being reported back. A dialog gets its owner from SetOwner and is placed over it as it shows.
 */
#include "gui/window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "qt_controls/adapter_factory.h"
#include "qt_controls/car_pictures.h"
#include "gui/menu_keys.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/status_bar_adapter.h"
#include "qt_controls/tray_icon_adapter.h"

namespace pk {

namespace {
// How long a balloon text stays in the status bar where there is no tray.
constexpr int kBalloonStatusMs = 15000;
// For this long after opening, a dialog that grows is centred again.
constexpr int kRecentreMs = 1500;
}  // namespace

WindowView::WindowView(UiWindow& window, LayoutHints hints) : window_(window) {
  setObjectName(ToQString(window.Name()));
  setWindowIcon(ProgramIcon());

  AdapterServices services;
  services.menu = [this](const std::string& caption) { return Menu(caption); };
  services.show_balloon = [this](const QString& text) { ShowBalloon(text); };
  services.widget_of = [this](const std::string& control) -> QWidget* {
    ControlAdapter* adapter = Adapter(control);
    return adapter ? adapter->widget() : nullptr;
  };

  const std::vector<Control*> controls = window.Controls();
  const std::vector<const Control*> all(controls.begin(), controls.end());
  std::vector<ControlAdapter*> placed;
  bool has_status_bar = false;
  for (Control* control : controls) {
    // An edit box becomes a box of lines only when AloneInArea says so, judged over all the
    // window's controls and not just those made so far.
    const bool multiline = control->Kind() == ControlKind::Edit && AloneInArea(all, *control);
    adapters_.push_back(CreateAdapter(*control, multiline, services));
    ControlAdapter* adapter = adapters_.back().get();
    by_name_[control->Name()] = adapter;
    placed.push_back(adapter);
    // Only the first tray adapter is used for balloons and only the first status bar becomes the
    // window's bar; a later one is not set as the window's bar.
    if (auto* tray = dynamic_cast<TrayIconAdapter*>(adapter); tray && !tray_) tray_ = tray;
    if (auto* bar = dynamic_cast<StatusBarAdapter*>(adapter); bar && !has_status_bar) {
      setStatusBar(bar->statusBar());
      has_status_bar = true;
    }
  }
  BuildMenus(window.Menus());
  layout_ = std::make_unique<WindowLayout>(placed, std::move(hints));
  setCentralWidget(layout_->Build());
  // The window manager places a window at its first showing; later places the model is
  // given are applied.
  applied_left_ = window.Model().Left();
  applied_top_ = window.Model().Top();
  // Recording the focus requests already made means the RefreshAll below acts only on requests
  // made after the view exists.
  for (Control* control : controls) seen_focus_requests_[control] = control->FocusRequests();
  RefreshAll();
}

WindowView::~WindowView() {
  // The widgets go first, while the adapters their signals call into still exist.
  delete takeCentralWidget();
  setStatusBar(nullptr);
  menuBar()->clear();
}

ControlAdapter* WindowView::Adapter(const std::string& control) const {
  auto found = by_name_.find(control);
  return found == by_name_.end() ? nullptr : found->second;
}

QMenu* WindowView::Menu(const std::string& caption) const {
  auto found = menus_.find(caption);
  return found == menus_.end() ? nullptr : found->second;
}

// An empty name refreshes the window itself and an unknown name does nothing. The stacks are
// checked again after each control because its model may have raised or lowered it.
void WindowView::Refresh(const std::string& control) {
  if (control.empty()) {
    RefreshWindow();
    return;
  }
  if (ControlAdapter* adapter = Adapter(control)) {
    adapter->Refresh();
    if (layout_->OnForm(*adapter)) ApplyFormGeometry(*adapter);
    RefreshFocus(*adapter);
    RefreshStacks();
  }
}

void WindowView::RefreshAll() {
  for (const auto& adapter : adapters_) {
    adapter->Refresh();
    if (layout_->OnForm(*adapter)) ApplyFormGeometry(*adapter);
    RefreshFocus(*adapter);
  }
  RefreshStacks();
  RefreshWindow();
}

// The model counts focus requests; any number of them since the last look gives one setFocus. A
// hidden window keeps the widget for showEvent, and a control without a widget uses the request up
// with no effect.
void WindowView::RefreshFocus(ControlAdapter& adapter) {
  const int requests = adapter.control().FocusRequests();
  int& seen = seen_focus_requests_[&adapter.control()];
  if (requests == seen) return;
  seen = requests;
  QWidget* widget = adapter.widget();
  if (!widget) return;
  if (isVisible()) {
    widget->setFocus(Qt::OtherFocusReason);
  } else {
    pending_focus_ = widget;
  }
}

void WindowView::RefreshStacks() {
  for (const WindowLayout::Stack& stack : layout_->Stacks()) {
    ControlAdapter* top = WindowLayout::Topmost(stack);
    if (top && top->widget() && stack.layout->currentWidget() != top->widget()) stack.layout->setCurrentWidget(top->widget());
  }
}

void WindowView::BuildMenus(const std::vector<MenuDescription>& menus) {
  // Equal descriptions skip the rebuild, so RefreshWindow can call this on every refresh. Old
  // menus go through deleteLater, so a menu whose action is being handled is not destroyed under
  // it.
  if (menus == built_menus_) return;
  for (auto& [caption, menu] : menus_) {
    menuBar()->removeAction(menu->menuAction());
    menu->deleteLater();
  }
  menus_.clear();
  for (const MenuDescription& description : menus) {
    QMenu* menu = menuBar()->addMenu(MenuTitle(description.caption));
    for (const std::string& item : description.items) {
      QAction* action = menu->addAction(ToQString(item));
      action->setShortcut(MenuItemShortcut(item));
      connect(action, &QAction::triggered, this, [this, item] { window_.ChooseMenu(item); });
    }
    menus_.emplace(description.caption, menu);
  }
  menuBar()->setVisible(!menus.empty());
  built_menus_ = menus;
}

void WindowView::RefreshWindow() {
  // applying_ stays set through the whole method so that changeEvent ignores the minimise and
  // restore this method itself causes.
  applying_ = true;
  WindowModel& model = window_.Model();
  const QString caption = ToQString(model.Caption());
  if (windowTitle() != caption) setWindowTitle(caption);
  setEnabled(model.Enabled());
  BuildMenus(window_.Menus());

  const int width = model.Width();
  const int height = model.Height();
  if (width != applied_width_ || height != applied_height_) {
    // The layouts decide the smallest size; the model's size applies above it.
    QSize least = applied_width_ < 0 ? sizeHint() : minimumSizeHint();
    if (keep_user_size_ && isVisible()) least = least.expandedTo(size());
    resize(std::max(width, least.width()), std::max(height, least.height()));
    applied_width_ = width;
    applied_height_ = height;
  }
  const int left = model.Left();
  const int top = model.Top();
  if (left != applied_left_ || top != applied_top_) {
    move(left, top);
    applied_left_ = left;
    applied_top_ = top;
  }

  const bool visible = model.Visible();
  // Modality is set only while the window is still hidden, since Qt applies a change of modality
  // only at the next show.
  if (visible && !isVisible()) {
    // A dialog is modal to its owner; a window of nobody's blocks the whole program.
    const Qt::WindowModality modal = owner_ ? Qt::WindowModal : Qt::ApplicationModal;
    setWindowModality(model.Modal() ? modal : Qt::NonModal);
    if (owner_) {
      // The controls' texts decide the size before the place is chosen from it.
      for (const auto& adapter : adapters_) adapter->Refresh();
      if (QLayout* own = layout()) own->activate();
      resize(size().expandedTo(minimumSizeHint()));
      PlaceOverOwner();
      // opened_ starts the time within which resizeEvent centres the dialog again.
      opened_.start();
    }
  }
  if (visible != isVisible()) setVisible(visible);
  if (visible) {
    const bool minimised = model.State() == kWindowMinimised;
    if (minimised && !isMinimized()) showMinimized();
    if (!minimised && isMinimized()) showNormal();
  }
  const int front = model.FrontRequests();
  // Like focus, front requests are counted; a request made while the window is hidden is used up
  // without raising it.
  if (front != seen_front_requests_) {
    seen_front_requests_ = front;
    if (isVisible()) {
      raise();
      activateWindow();
    }
  }
  applying_ = false;
}

void WindowView::SetOwner(WindowView* owner) {
  owner_ = owner;
  // Esc calls close(), which runs closeEvent, so the model's RequestClose can still refuse it.
  auto* escape = new QShortcut(QKeySequence::Cancel, this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void WindowView::PlaceOverOwner() {
  if (!owner_) return;
  // Both native windows exist before the one is tied to the other, so that the window
  // manager keeps the dialog above its owner and modality blocks only the owner.
  owner_->winId();
  winId();
  if (windowHandle() && owner_->windowHandle()) windowHandle()->setTransientParent(owner_->windowHandle());
  const QRect frame = owner_->isVisible() ? owner_->frameGeometry() : owner_->geometry();
  // Measured with the frame where the window manager has given it one already.
  QRect place(QPoint(0, 0), frameGeometry().size());
  place.moveCenter(frame.center());
  // Whole on the owner's screen, title bar in reach.
  if (QScreen* screen = owner_->screen()) {
    const QRect room = screen->availableGeometry();
    // With room 0..1920 and a 600-wide dialog, left -50 becomes 0 and 1500 becomes 1320; when the
    // dialog is wider than the room, the max makes both bounds room.left so std::clamp never gets
    // a low above its high.
    place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.x() + room.width() - place.width())));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.y() + room.height() - place.height())));
  }
  move(place.topLeft());
}

void WindowView::closeEvent(QCloseEvent* event) {
  // When the model refuses, the event is ignored and the window stays open; otherwise the model is
  // marked hidden before on_closed_ runs.
  if (!window_.Model().RequestClose()) {
    event->ignore();
    return;
  }
  event->accept();
  window_.Model().SetVisible(false);
  if (on_closed_) on_closed_();
}

void WindowView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || applying_) return;
  // Any state that is not minimised, maximised included, is reported as kWindowNormal.
  const int state = isMinimized() ? kWindowMinimised : kWindowNormal;
  if (state != window_.Model().State()) window_.Model().ChangeState(state);
}

void WindowView::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  NoteGeometry();
}

void WindowView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A dialog that grows with the texts its window fills in as it opens stays centred.
  if (owner_ && isVisible() && opened_.isValid() && opened_.elapsed() < kRecentreMs) PlaceOverOwner();
  NoteGeometry();
}

void WindowView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // pending_focus_ is a QPointer, so a widget deleted while the window was hidden leaves it null
  // and nothing is focused.
  if (pending_focus_) pending_focus_->setFocus(Qt::OtherFocusReason);
  pending_focus_ = nullptr;
}

void WindowView::NoteGeometry() {
  // A hidden or minimised window has no place of its own to tell.
  if (!isVisible() || isMinimized()) return;
  WindowModel& model = window_.Model();
  if (x() != applied_left_ || y() != applied_top_) {
    applied_left_ = x();
    applied_top_ = y();
    model.SetLeft(applied_left_);
    model.SetTop(applied_top_);
  }
  if (width() != applied_width_ || height() != applied_height_) {
    applied_width_ = width();
    applied_height_ = height();
    model.SetWidth(applied_width_);
    model.SetHeight(applied_height_);
  }
}

void WindowView::ShowBalloon(const QString& text) {
  if (tray_ && tray_->Showing()) {
    tray_->trayIcon()->showMessage(windowTitle(), text, QSystemTrayIcon::Information);
    return;
  }
  // Without a showing tray the text becomes one status bar line: newlines become two spaces and
  // tabs one, so "A\nB" shows as "A  B" for kBalloonStatusMs.
  QString line = text;
  line.replace(QChar('\n'), QStringLiteral("  "));
  line.replace(QChar('\t'), QChar(' '));
  statusBar()->showMessage(line.trimmed(), kBalloonStatusMs);
}

}  // namespace pk
