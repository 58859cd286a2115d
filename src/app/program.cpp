#include "app/program.h"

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
#include "presenters/extremes_window.h"

namespace pk {

Program::Program(Platform& platform_, std::string home_) : Desk(platform_, std::move(home_)) {
  CreateMainWindow(ui());
  acquireView_ = std::make_unique<AcquireView>(ui().Window(kMainWindow));
  ConnectBetPlan(*this);
  SetUpRecommendationBox(ui().Window(kMainWindow));
  SetUpLogWindow(*this);
  SetUpSettingsWindow(*this);  // loads UserDestop.ini from the home folder, if there is one
  // Missing source keys are written with their defaults; without a data folder the
  // defaults hold for this run.
  sources = LoadWebSources(IniFile(home.empty() ? std::string() : SettingsFilePath(home)));
  // The companion library's scrapers read the same sources.
  if (!home.empty()) companion().SetSourceFile(SettingsFilePath(home));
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
