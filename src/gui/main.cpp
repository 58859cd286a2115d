// pkcalc, the desktop program.
#include <QApplication>

#include "gui/desktop_startup.h"
#include "gui/gui_options.h"
#include "gui/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pk::PrepareDesktopApplication();
  const pk::GuiOptions options = pk::ParseGuiOptions(QApplication::arguments());
  pk::QtPlatform platform;
  return pk::RunDesktopProgram(platform, options);
}
