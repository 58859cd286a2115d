#include "presenters/desk.h"

#include <filesystem>

#include "base/program_folder.h"
#include "companion_client/companion_library.h"
#include "presenters/main_window_controls.h"
#include "store/draw_archive.h"
#include "store/statement_log.h"
#include "widgets/platform.h"
#include "widgets/ui_models.h"

namespace pk {

std::string JobErrorLogPath(const std::string& home) {
  return home.empty() ? std::string() : (std::filesystem::path(home) / "log" / "errors.txt").string();
}

Desk::Desk(Platform& platform_, std::string home_)
    : platform(platform_),
      home(std::move(home_)),
      ui_(std::make_unique<UiRegistry>()),
      statements_(std::make_unique<StatementLog>()),
      // A missing companion library or export is told once, in the status bar, so that a
      // plan on a worker never waits for a message box; the library's own messages (the
      // draw page that could not be read) are message boxes.
      companion_(std::make_unique<CompanionLibrary>(
          ProgramFolder(),
          [this](const std::string& message) {
            ui_->Window(kMainWindow).Get<StatusBarModel>(kStatusBar).SetPartText(0, message);
          },
          [this](const std::string& message) { platform.ShowMessage(message, "", MessageButtons::Ok); })) {
  // A job that fails on a worker is told on standard error and in log/errors.txt.
  workers.SetErrorSink(LogErrorsTo(JobErrorLogPath(home)));
}

Desk::~Desk() { workers.WaitIdle(); }

}  // namespace pk
