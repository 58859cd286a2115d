// pkcalc, the desktop program.
#include <QApplication>

#include "gui/desktop_startup.h"
#include "gui/gui_options.h"
#include "gui/qt_platform.h"

int main(int argc, char** argv) {
  if (pk::AsksForHelpOrVersion(argc, argv)) {
    // A window system may be missing (a terminal, a server): these texts need none.
    QCoreApplication app(argc, argv);
    pk::NameDesktopApplication();
    pk::ParseGuiOptions(QCoreApplication::arguments());  // prints and exits
    return 0;
  }
  QApplication app(argc, argv);
  pk::PrepareDesktopApplication();
  const pk::GuiOptions options = pk::ParseGuiOptions(QApplication::arguments());
  pk::QtPlatform platform;
  return pk::RunDesktopProgram(platform, options);
}
