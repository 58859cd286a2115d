#include "app/program.h"

#include <filesystem>

#include "app/auto_mode_control.h"
#include "app/day_fetch_job.h"
#include "presenters/acquire_view.h"
#include "store/draw_archive.h"
#include "presenters/help_window.h"
#include "app/bulletin_reads.h"
#include "presenters/about_window.h"
#include "companion_client/companion_library.h"
#include "presenters/main_window_behaviour.h"
#include "widgets/platform.h"
#include "base/program_folder.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/ini.h"
#include "presenters/bet_plan_view.h"
#include "app/plan_steps.h"
#include "presenters/lock_window.h"
#include "settings/settings_file.h"
#include "presenters/settings_window.h"
#include "presenters/log_window.h"
#include "presenters/recommendation_view.h"
#include "store/draw_store.h"
#include "store/statement_log.h"
#include "presenters/extremes_window.h"

namespace pk {

std::string JobErrorLogPath(const std::string& home) {
  return home.empty() ? std::string() : (std::filesystem::path(home) / "log" / "errors.txt").string();
}

Program::Program(Platform& platform_, std::string home_)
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
  CreateMainWindow(*ui_);
  acquireView_ = std::make_unique<AcquireView>(ui_->Window(kMainWindow));
  ConnectBetPlan(*this);
  SetUpRecommendationBox(ui_->Window(kMainWindow));
  SetUpLogWindow(*this);
  SetUpSettingsWindow(*this);  // loads UserDestop.ini from the home folder, if there is one
  // Missing source keys are written with their defaults; without a data folder the
  // defaults hold for this run.
  sources = LoadWebSources(IniFile(home.empty() ? std::string() : SettingsFilePath(home)));
  // The companion library's scrapers read the same sources.
  if (!home.empty()) companion_->SetSourceFile(SettingsFilePath(home));
  SetUpAutoMode(*this);
  SetUpDayFetch(*this);
  SetUpKillFeedRefresh(*this);
  SetUpUpdateCheck(*this);
  SetUpHelpWindow(*this);
  SetUpAboutWindow(*this);
  SetUpLockWindow(*this);
  SetUpMainWindowBehaviour(*this);
  extremesWorkshop_ = SetUpExtremesWindow(*this);
}

// No job may outlive the records it works on.
Program::~Program() {
  extremesWorkshop_.reset();
  workers.WaitIdle();
}

}  // namespace pk
