/*
 * Reads the desktop program's command line in two steps. AsksForHelpOrVersion only scans the raw
 * arguments for help and version flags, before any Qt application exists, so the caller can choose
 * a QCoreApplication. ParseGuiOptions declares the options on a QCommandLineParser, lets process()
 * handle help, version and errors, then copies the values into GuiOptions.
 */
#include "gui/gui_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/program_folder.h"

namespace pk {

bool AsksForHelpOrVersion(int argc, const char* const* argv) {
  // Starts at 1 to skip the program's own name; only whole arguments match, so "--help=x" does not
  // count.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-?" ||
        argument == "-v" || argument == "--version")
      return true;
  }
  return false;
}

GuiOptions ParseGuiOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("PK10 analysis tool.\n\nExample:\n  pkcalc --home ~/.local/share/pkcalc\n  pkcalc --demo"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("Data folder (date.dat, UserDestop.ini, log); default: $PKCALC_HOME, else the program's folder."),
                                QStringLiteral("DIR"));
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Start, save a picture of a window as PNG and exit."),
                                      QStringLiteral("FILE.png"));
  // With this default, value() gives "MainWindow" when the option is absent.
  const QCommandLineOption screenshot_window(QStringLiteral("screenshot-window"),
                                             QStringLiteral("The window to picture (default MainWindow)."),
                                             QStringLiteral("NAME"), QStringLiteral("MainWindow"));
  const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Run against the built-in draw simulator."));
  const QCommandLineOption screenshot_draws(
      QStringLiteral("screenshot-draws"),
      QStringLiteral("With --demo, take the picture after the day fetch and this many live draws (default 2)."),
      QStringLiteral("N"), QStringLiteral("2"));
  parser.addOptions({home, screenshot, screenshot_window, demo, screenshot_draws});
  parser.process(arguments);

  GuiOptions options;
  // Without --home the value is empty, and DataFolder then picks the folder itself.
  options.home = QString::fromStdString(DataFolder(parser.value(home).toStdString()).string());
  options.screenshot = parser.value(screenshot);
  options.screenshot_window = parser.value(screenshot_window);
  options.demo = parser.isSet(demo);
  bool number = false;
  // An absent option reads as its default "2"; "abc", "1.5" or "-1" fail the check below and end
  // the program with status 1.
  const int draws = parser.value(screenshot_draws).toInt(&number);
  if (!number || draws < 0) {
    std::fprintf(stderr, "pkcalc: --screenshot-draws needs a whole number of 0 or more\n");
    std::exit(1);
  }
  options.screenshot_draws = draws;
  return options;
}

}  // namespace pk
