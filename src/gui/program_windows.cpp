/*
 * Chooses the layout hints for a window by its name and wires each program window's view to the
 * program. ConnectProgramWindows can be run again after more windows are created. Unconnected
 * marks each view it hands out with the "pkcalc-connected" property, so every view is connected at
 * most once. A window whose view does not exist yet is skipped until a later run.
 */
#include "gui/program_windows.h"

#include "presenters/backtest_window.h"
#include "presenters/help_window.h"
#include "presenters/main_window_controls.h"
#include "gui/backtest_window_view.h"
#include "gui/extremes_window_view.h"
#include "gui/gui_shell.h"
#include "gui/help_window_view.h"
#include "gui/lock_window_view.h"
#include "gui/log_window_view.h"
#include "gui/settings_window_view.h"
#include "presenters/lock_window.h"
#include "presenters/settings_window.h"
#include "presenters/log_window.h"
#include "presenters/extremes_window.h"

namespace pk {

LayoutHints ProgramWindowHints(const std::string& window) {
  if (window == kMainWindow) return MainWindowHints();
  if (window == kExtremesWindow) return ExtremesWindowHints();
  if (window == kBacktestWindowName) return BacktestWindowHints();
  // Any window not named above gets default-constructed hints.
  return {};
}

namespace {

// The view of a window not wired yet (a window created later is wired when this runs again).
WindowView* Unconnected(GuiShell& shell, const char* window) {
  WindowView* view = shell.View(window);
  // No view yet, or one already marked, gives null, so its connections are never made twice.
  if (!view || view->property("pkcalc-connected").toBool()) return nullptr;
  view->setProperty("pkcalc-connected", true);
  return view;
}

}  // namespace

void ConnectProgramWindows(GuiShell& shell, Program& program) {
  if (WindowView* settings = Unconnected(shell, kSettingsWindow)) ConnectSettingsWindow(*settings, program);
  if (WindowView* help = Unconnected(shell, kHelpWindow)) ConnectHelpWindow(*help, program);
  if (WindowView* log = Unconnected(shell, kLogWindow)) ConnectLogWindow(*log);
  if (WindowView* extremes = Unconnected(shell, kExtremesWindow)) ConnectExtremesWindow(*extremes);
  if (WindowView* lock = Unconnected(shell, kLockWindow)) ConnectLockWindow(*lock);
  // This runs on every call, outside the once-per-view guard above.
  AddBacktestMenuEntry(shell, program);
}

}  // namespace pk
