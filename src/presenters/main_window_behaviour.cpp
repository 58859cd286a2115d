/*
 * Handles the main window's timers, tray icon, closing, minimising and the exit and about menu
 * items. SetUpMainWindowBehaviour attaches each handler to controls that CreateMainWindow made, so
 * it must run after that. The handlers share state in desk.app: the tip index, the tray flash
 * phase and the lock flag, which keeps a tray click from showing the window while locked. The
 * flash timer stops itself once the window is visible, and RestoreMainWindow also stops it.
 */
#include "presenters/main_window_behaviour.h"

#include <vector>

#include "presenters/about_window.h"
#include "widgets/platform.h"
#include "presenters/desk.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/numbers.h"

namespace pk {

namespace {

constexpr int kTipPart = 1;  // the second part of the status bar; the first carries messages

UiWindow& Main(Desk& desk) { return desk.ui().Window(kMainWindow); }

// The icon of the newest champion; the program icon while there is none.
int ChampionIcon(const std::string& champion) {
  const int number = static_cast<int>(TextToNumber(champion));
  // A champion text that converts to 7 gives icon 7; one that converts to 0 or 11 falls back to
  // the program icon.
  return number >= 1 && number <= 10 ? number : kProgramIcon;
}

// Closing the window: into the tray, or, with no tray to come back from, into the task bar.
bool RefuseClose(Desk& desk) {
  WindowModel& window = Main(desk).Model();
  if (desk.platform.HasSystemTray()) {
    window.SetVisible(false);
  } else {
    window.SetState(kWindowMinimised);
  }
  return false;
}

void StateChanged(Desk& desk, int state) {
  // Only with a tray: minimising then also hides the window, so it is reached again through the
  // tray icon.
  if (state == kWindowMinimised && desk.platform.HasSystemTray()) Main(desk).Model().SetVisible(false);
}

}  // namespace

void ShowNextTip(Desk& desk) {
  AppState& app = desk.app;
  // The tips are copied under the bulletin lock, so that lock is not held while the status bar is
  // updated.
  const std::vector<std::string> tips = [&app] {
    std::lock_guard lock(app.BulletinTextsLock);
    return app.Tips;
  }();
  if (tips.empty()) return;
  app.TipIndex += 1;
  // The index is one-based and wraps: with three tips, index 3 becomes 4 and is reset to 1. An
  // index left out of range by a shorter list also restarts at 1.
  if (app.TipIndex > static_cast<int32_t>(tips.size()) || app.TipIndex < 1) app.TipIndex = 1;
  Main(desk).Get<StatusBarModel>(kStatusBar).SetPartText(kTipPart, tips[app.TipIndex - 1]);
}

void FlashTrayIcon(Desk& desk) {
  UiWindow& main = Main(desk);
  if (main.Model().Visible()) {
    main.Get<TimerModel>(kTrayFlashTimer).SetPeriod(0);
    return;
  }
  TrayIconModel& tray = main.Get<TrayIconModel>(kTrayIcon);
  // Any phase other than 1 shows the program icon, so a freshly reset phase starts from that icon.
  if (desk.app.TrayFlashPhase != 1) {
    tray.SetIcon(kProgramIcon);
    desk.app.TrayFlashPhase = 1;
  } else {
    tray.SetIcon(ChampionIcon(desk.stats.LatestChampion.Get()));
    desk.app.TrayFlashPhase = 0;
  }
}

void RestoreMainWindow(Desk& desk) {
  UiWindow& main = Main(desk);
  WindowModel& window = main.Model();
  window.SetState(kWindowNormal);
  window.Show();
  window.BringToFront();
  main.Get<TrayIconModel>(kTrayIcon).SetIcon(kProgramIcon);
  main.Get<TimerModel>(kTrayFlashTimer).SetPeriod(0);
}

void HandleTrayEvent(Desk& desk, int code) {
  // A right click pops up the "文件" menu: the GUI does that from the icon's menu name.
  if (code != kTrayLeftClick) return;
  WindowModel& window = Main(desk).Model();
  if (window.Visible()) {
    window.SetVisible(false);
  } else if (desk.app.Locked == 0) {
    RestoreMainWindow(desk);
  }
}

void AskExit(Desk& desk) {
  if (desk.platform.ShowMessage(kExitQuestion, kExitTitle, MessageButtons::YesNo) != MessageAnswer::Yes) return;
  Main(desk).Get<TrayIconModel>(kTrayIcon).Remove();
  desk.platform.EndProgram();
}

void SetUpMainWindowBehaviour(Desk& desk) {
  UiWindow& main = Main(desk);
  main.Get<TimerModel>(kTipTimer).OnTick([&desk] { ShowNextTip(desk); });
  main.Get<TimerModel>(kTrayFlashTimer).OnTick([&desk] { FlashTrayIcon(desk); });
  main.Get<TrayIconModel>(kTrayIcon).OnEvent([&desk](int code) { HandleTrayEvent(desk, code); });
  main.Model().OnCloseRequest([&desk] { return RefuseClose(desk); });
  main.Model().OnStateChange([&desk](int state) { StateChanged(desk, state); });
  main.OnMenu("退出", [&desk] { AskExit(desk); });
  main.OnMenu("关于软件", [&desk] { ShowAboutWindow(desk); });
}

}  // namespace pk
