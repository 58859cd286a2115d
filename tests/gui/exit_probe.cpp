// The desktop program in a process of its own, as pkcalc runs it (the demo, its windows,
// the event loop), with one user: once automatic mode follows the draws, it chooses
// 文件 → 退出 from the main window's menu and answers "是". The process must then end by
// itself with status 0; the test that starts it only waits. `--tray` gives the program a
// system tray, so that closing hides to it.
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <cstring>

#include "app/program.h"
#include "app/start_up.h"
#include "presenters/main_window_controls.h"
#include "gui/desktop_startup.h"
#include "gui/gui_shell.h"
#include "gui/qt_platform.h"
#include "qt_controls/qt_text.h"

namespace {

class ProbePlatform : public pk::QtPlatform {
 public:
  bool tray = false;
  bool HasSystemTray() override { return tray; }
  // Only this process: another pkcalc on the machine is no second instance of the probe.
  std::vector<std::string> ProcessNames() override { return {pk::OwnExecutableName()}; }
};

void ChooseExit(pk::DesktopProgram& desktop) {
  QMenu* file = desktop.shell().View(pk::kMainWindow)->Menu("文件");
  for (QAction* action : file->actions())
    if (action->text() == QStringLiteral("退出")) action->trigger();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pk::PrepareDesktopApplication();
  ProbePlatform platform;
  pk::GuiOptions options;
  options.demo = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tray") == 0) platform.tray = true;
    if (std::strcmp(argv[i], "--home") == 0 && i + 1 < argc) options.home = QString::fromLocal8Bit(argv[++i]);
  }
  QTimer watch;
  return pk::RunDesktopProgram(platform, options, [&](pk::DesktopProgram& desktop) {
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (desktop.program().app.AutoMode.load() == 0) return;
      watch.stop();
      platform.QueueAnswer(pk::MessageAnswer::Yes);
      ChooseExit(desktop);
    });
    watch.start(100);
  });
}
