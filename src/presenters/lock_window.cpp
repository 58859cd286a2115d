#include "presenters/lock_window.h"

#include <string>

#include "presenters/help_window.h"
#include "presenters/about_window.h"
#include "widgets/platform.h"
#include "presenters/desk.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "presenters/settings_window.h"
#include "presenters/log_window.h"
#include "presenters/extremes_window.h"
#include "presenters/backtest_window.h"

namespace pk {

namespace {

constexpr const char* kPasswordLabel = "透明标签1";
constexpr const char* kLockCaption = "锁定";
constexpr const char* kUnlockCaption = "解锁";
constexpr const char* kPlacement = "form";

// The dialog's form for choosing a password: two rows of label and field, the buttons below.
struct FormPlace {
  const char* control;
  ControlGeometry geometry;
};
constexpr FormPlace kChooseLayout[] = {
    {kPasswordLabel, {12, 14, 40, 16}},      {kLockPasswordEdit, {56, 11, 104, 20}},
    {kLockConfirmLabel, {12, 42, 40, 16}},   {kLockConfirmEdit, {56, 39, 104, 20}},
    {kLockConfirmButton, {20, 70, 60, 24}},  {kLockCancelButton, {96, 70, 60, 24}},
};
constexpr int kChooseWidth = 180, kChooseHeight = 130;
// The unlock button stands beside the password field (which ends at 160), not over it.
constexpr int kUnlockWidth = 236, kUnlockHeight = 70;
constexpr int kUnlockHiddenTop = 75;  // below the unlock dialog's visible area
constexpr int kUnlockButtonLeft = 168, kUnlockButtonTop = 11;

UiWindow& LockDialog(Desk& desk) { return desk.ui().Window(kLockWindow); }
EditModel& Edit(Desk& desk, const char* name) { return LockDialog(desk).Get<EditModel>(name); }
bool Locked(const Desk& desk) { return desk.app.Locked != 0; }

void Tell(Desk& desk, const char* text, MessageIcon icon) {
  desk.platform.ShowIconMessage(text, "", MessageButtons::Ok, icon);
}

// The layout for choosing a password (none set yet) or for unlocking (one set).
void ApplyLayout(Desk& desk) {
  UiWindow& window = LockDialog(desk);
  WindowModel& model = window.Model();
  for (const FormPlace& place : kChooseLayout) window.Find(place.control).SetGeometry(place.geometry);
  ButtonModel& confirm = window.Get<ButtonModel>(kLockConfirmButton);
  if (desk.app.LockPassword.empty()) {
    model.SetCaption(kLockCaption);
    model.SetWidth(kChooseWidth);
    model.SetHeight(kChooseHeight);
    confirm.SetCaption(kLockCaption);
    return;
  }
  model.SetCaption(kUnlockCaption);
  model.SetWidth(kUnlockWidth);
  model.SetHeight(kUnlockHeight);
  for (const char* name : {kLockConfirmLabel, kLockConfirmEdit}) {
    Control& control = window.Find(name);
    control.MoveTo(control.Geometry()->left, kUnlockHiddenTop);
  }
  confirm.MoveTo(kUnlockButtonLeft, kUnlockButtonTop);
  confirm.SetCaption(kUnlockCaption);
}

// Loads the dialog afresh: empty fields, the layout for the lock state, the focus in the
// password field, shown modal.
void OpenDialog(Desk& desk) {
  Edit(desk, kLockPasswordEdit).SetText("");
  Edit(desk, kLockConfirmEdit).SetText("");
  ApplyLayout(desk);
  Edit(desk, kLockPasswordEdit).RequestFocus();
  LockDialog(desk).Model().Show(true);
}

// Without a system tray the unlock dialog is the only way back to a locked program: it
// stays on screen for as long as the program is locked.
bool DialogMustStay(Desk& desk) { return Locked(desk) && !desk.platform.HasSystemTray(); }

void CloseDialog(Desk& desk) {
  if (DialogMustStay(desk)) return;
  LockDialog(desk).Model().SetVisible(false);
}

void HideOtherWindows(Desk& desk) {
  UiRegistry& ui = desk.ui();
  for (const char* name :
       {kLogWindow, kSettingsWindow, kExtremesWindow, kAboutWindow, kHelpWindow, kBacktestWindowName}) {
    if (!ui.HasWindow(name)) continue;
    WindowModel& window = ui.Window(name).Model();
    if (!window.Visible()) continue;
    window.SetVisible(false);
    // The open settings window keeps the main window disabled; hidden by the lock, it
    // must not leave the main window disabled after unlocking.
    if (std::string(name) == kSettingsWindow) ui.Window(kMainWindow).Model().SetEnabled(true);
  }
}

void Unlock(Desk& desk) {
  WindowModel& main = desk.ui().Window(kMainWindow).Model();
  main.Show();
  desk.app.Locked = 0;
  CloseDialog(desk);
}

void EnterInPassword(Desk& desk) {
  if (Locked(desk)) {
    ConfirmLock(desk);
  } else {
    Edit(desk, kLockConfirmEdit).RequestFocus();
  }
}

}  // namespace

void LockNow(Desk& desk) {
  desk.ui().Window(kMainWindow).Model().SetVisible(false);
  HideOtherWindows(desk);
  desk.app.Locked = 1;
  if (!desk.platform.HasSystemTray()) OpenDialog(desk);
}

void ChooseLock(Desk& desk) {
  if (!desk.app.LockPassword.empty() && !Locked(desk)) {
    LockNow(desk);
  } else {
    OpenDialog(desk);
  }
}

void ConfirmLock(Desk& desk) {
  const std::string password = Edit(desk, kLockPasswordEdit).Text();
  if (Locked(desk)) {
    if (password != desk.app.LockPassword) {
      Tell(desk, kWrongPasswordText, MessageIcon::Warning);
      return;
    }
    Unlock(desk);
    return;
  }

  const std::string confirmation = Edit(desk, kLockConfirmEdit).Text();
  if (password.empty() || confirmation.empty()) {
    Tell(desk, kEmptyPasswordText, MessageIcon::Error);
    return;
  }
  if (password != confirmation) {
    Tell(desk, kDifferentPasswordsText, MessageIcon::Warning);
    return;
  }
  desk.app.LockPassword = password;
  LockDialog(desk).Model().SetVisible(false);
  LockNow(desk);
}

void SetUpLockWindow(Desk& desk) {
  UiWindow& window = desk.ui().AddWindow(kLockWindow, kLockCaption);
  window.Add<LabelModel>(kPasswordLabel, "密码：", kPlacement);
  EditModel& password = window.Add<EditModel>(kLockPasswordEdit, "", kPlacement);
  window.Add<LabelModel>(kLockConfirmLabel, "确认：", kPlacement);
  EditModel& confirmation = window.Add<EditModel>(kLockConfirmEdit, "", kPlacement);
  ButtonModel& confirm = window.Add<ButtonModel>(kLockConfirmButton, ControlKind::Button, kLockCaption, kPlacement);
  ButtonModel& cancel = window.Add<ButtonModel>(kLockCancelButton, ControlKind::Button, "取消", kPlacement);
  password.SetMasked(true);
  confirmation.SetMasked(true);
  ApplyLayout(desk);

  confirm.OnClick([&desk] { ConfirmLock(desk); });
  cancel.OnClick([&desk] { CloseDialog(desk); });
  password.OnEnter([&desk] { EnterInPassword(desk); });
  confirmation.OnEnter([&desk] { ConfirmLock(desk); });
  // The close box cancels.
  window.Model().OnCloseRequest([&desk] {
    CloseDialog(desk);
    return false;
  });
  desk.ui().Window(kMainWindow).OnMenu(kLockCaption, [&desk] { ChooseLock(desk); });
}

}  // namespace pk
