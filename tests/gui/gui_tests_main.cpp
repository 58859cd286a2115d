// Runs every Qt Test class of the desktop program in one QApplication.
#include <QApplication>
#include <atomic>
#include <cstdio>

#include "gui/desktop_startup.h"

// Each Run function runs one Qt Test class with the program's arguments and returns what
// QTest::qExec returns: 0 when all its tests passed, otherwise a nonzero failure count, which main
// adds up.
int RunAdapterTests(int argc, char** argv);
int RunMainWindowTests(int argc, char** argv);
int RunPlatformTests(int argc, char** argv);
int RunSettingsWindowTests(int argc, char** argv);
int RunLogWindowTests(int argc, char** argv);
int RunHelpWindowTests(int argc, char** argv);
int RunExtremesWindowTests(int argc, char** argv);
int RunShellTests(int argc, char** argv);
int RunShellWindowTests(int argc, char** argv);
int RunLockTrayTests(int argc, char** argv);
int RunDeskTests(int argc, char** argv);
int RunBacktestWindowTests(int argc, char** argv);

namespace {

// Qt's own thread checks: a widget, pixmap or timer touched off the GUI thread makes Qt
// warn; any such warning fails the run.
std::atomic<int> thread_warnings{0};
// The handler that was installed before ours; every message is passed on to it, so counting thread
// warnings does not change what gets printed.
QtMessageHandler previous_handler = nullptr;

void CountThreadWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const char* const kThreadWarnings[] = {"outside the GUI thread", "outside the main thread",
                                                "different thread", "another thread"};
  // Only warnings and worse are counted, so a debug or info line that mentions a thread never
  // fails the run; a message matching two phrases counts twice.
  if (type != QtDebugMsg && type != QtInfoMsg)
    for (const char* warning : kThreadWarnings)
      if (message.contains(QLatin1String(warning), Qt::CaseInsensitive)) ++thread_warnings;
  // Without an earlier handler the message is still written to stderr in Qt's own format, so
  // nothing is swallowed.
  if (previous_handler)
    previous_handler(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  // Installed before the QApplication exists, so warnings raised while it is constructed are
  // counted too.
  previous_handler = qInstallMessageHandler(CountThreadWarnings);
  // A platform chosen in the environment is kept; otherwise offscreen, so the tests need no
  // display. It must be set before QApplication reads it.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // The tests close and hide windows freely; this keeps the last closed window from quitting the
  // application between test classes.
  QApplication::setQuitOnLastWindowClosed(false);
  pk::UseChineseFont();
  int failures = 0;
  failures += RunAdapterTests(argc, argv);
  failures += RunMainWindowTests(argc, argv);
  failures += RunPlatformTests(argc, argv);
  failures += RunSettingsWindowTests(argc, argv);
  failures += RunLogWindowTests(argc, argv);
  failures += RunHelpWindowTests(argc, argv);
  failures += RunExtremesWindowTests(argc, argv);
  failures += RunShellTests(argc, argv);
  failures += RunShellWindowTests(argc, argv);
  failures += RunLockTrayTests(argc, argv);
  failures += RunDeskTests(argc, argv);
  failures += RunBacktestWindowTests(argc, argv);
  if (thread_warnings > 0) std::fprintf(stderr, "gui_tests: %d warnings of Qt's thread checks\n", thread_warnings.load());
  // Exit 1 if any class had a failure or any thread warning came up.
  return failures == 0 && thread_warnings == 0 ? 0 : 1;
}
