/*
 * Sets up the QApplication and drives the desktop program's life around the Qt event loop.
 * DesktopProgram builds the Program, optionally the demo run, runs start-up, then creates the GUI
 * shell, lays out the windows and shows the main window. Its destructor reverses that: it tears
 * the windows down, lets running jobs drain while still pumping events, and then frees the program
 * before the demo. RunDesktopProgram picks between a screenshot run and the normal event loop.
 */
#include "gui/desktop_startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QThread>

#include "presenters/about_window.h"
#include "app/program.h"
#include "app/start_up.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_registry.h"
#include "base/version.h"
#include "qt_controls/car_pictures.h"
#include "gui/about_view.h"
#include "gui/demo_run.h"
#include "gui/gui_shell.h"
#include "gui/program_windows.h"
#include "gui/qt_platform.h"
#include "qt_controls/qt_text.h"
#include "gui/qt_translations.h"
#include "gui/empty_pages.h"
#include "gui/window_memory.h"
#include "gui/screenshot.h"
#include "gui/table_export.h"

namespace pk {

void UseChineseFont() {
  const QString family = QStringLiteral("WenQuanYi Zen Hei");
  // Without the font installed, the application keeps its default font.
  if (!QFontDatabase::families().contains(family)) return;
  QFont font(family);
  font.setPointSize(9);
  QApplication::setFont(font);
}

void NameDesktopApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("pkcalc"));
  QCoreApplication::setApplicationVersion(ToQString(ProgramVersionText()));
}

void PrepareDesktopApplication() {
  NameDesktopApplication();
  QApplication::setQuitOnLastWindowClosed(false);
  LoadQtTranslations(*QCoreApplication::instance());
  UseChineseFont();
  QApplication::setWindowIcon(ProgramIcon());
}

DesktopProgram::DesktopProgram(QtPlatform& platform, const GuiOptions& options) : platform_(platform) {
  program_ = std::make_unique<Program>(platform, ToUtf8(options.home));
  if (options.demo) demo_ = std::make_unique<DemoRun>(*program_);
  RunStartUp(*program_);
  // Leaves started_ false and no shell made, so the destructor skips saving the window place.
  if (platform.EndRequested()) return;  // a second instance

  shell_ = std::make_unique<GuiShell>(program_->ui());
  ConnectProgramWindows(*shell_, *program_);
  if (WindowView* about = shell_->View(kAboutWindow)) LayOutAboutWindow(*about);
  platform.SetDialogParent(shell_->View(kMainWindow));
  if (WindowView* main = shell_->View(kMainWindow)) {
    NoteEmptyPages(*main);
    EnableTableExport(*main, platform);
  }
  // Restored before the window is first shown, so it opens in place.
  RestoreMainWindowPlace(*program_);
  program_->ui().Window(kMainWindow).Model().Show();
  if (demo_) demo_->Start();
  started_ = true;
}

DesktopProgram::~DesktopProgram() {
  if (started_) RememberMainWindowPlace(*program_);
  // No timer starts new work once the windows are gone; what the running jobs still
  // ask is answered without asking the user, who has left.
  shell_.reset();
  if (demo_) demo_->Stop();
  platform_.SetUnattended(true);
  // Pumping events lets jobs' queued calls to the GUI thread complete; otherwise a job waiting on
  // one would never finish.
  while (program_->workers.Running() > 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  program_.reset();
  demo_.reset();
}

int RunDesktopProgram(QtPlatform& platform, const GuiOptions& options,
                      const std::function<void(DesktopProgram&)>& started) {
  // Screenshot runs are unattended from start-up on, so no dialog waits for a user.
  platform.SetUnattended(!options.screenshot.isEmpty());
  DesktopProgram desktop(platform, options);
  // A run that ends at start-up exits with 0, but a screenshot run exits with 1.
  if (!desktop.Started()) return options.screenshot.isEmpty() ? 0 : 1;
  if (!options.screenshot.isEmpty()) {
    return RunScreenshot(desktop.shell(), desktop.program(), options);
  }
  if (started) started(desktop);
  return QApplication::exec();
}

}  // namespace pk
