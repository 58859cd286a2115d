#include "cli/cmd_web_session.h"

#include <filesystem>
#include <mutex>

#include "app/auto_mode_control.h"
#include "app/bulletin_reads.h"
#include "app/day_fetch_job.h"
#include "model/draw_history.h"
#include "presenters/acquire_view.h"
#include "base/ini.h"
#include "settings/settings_file.h"
#include "app/statistics_steps.h"
#include "store/database_preparation.h"
#include "store/draw_store.h"
#include "store/store_files.h"

namespace pk::cli {

namespace {

int DrawsHeld(Program& program) {
  std::lock_guard lock(program.drawLock);
  return static_cast<int>(program.history.size());
}

}  // namespace

void LoadExtremesStore(Program& program) { OpenAndLoadExtremes(program); }

bool FetchDay(Program& program) {
  program.acquireView().dateBox.SetText(FetchBulletin(program));
  // The fetch's run on this thread, as the click's worker runs it.
  RunDayFetch(program);
  program.workers.WaitIdle();
  return DrawsHeld(program) > 0;
}

AutoModeRun::AutoModeRun(Program& program) : program_(program), start_(DrawsHeld(program)), seen_(start_) {
  ToggleAutoMode(program);
}

AutoModeRun::~AutoModeRun() { Stop(); }

std::vector<std::string> AutoModeRun::Tick() {
  // The countdown timer runs exactly while automatic mode does.
  if (program_.app.AutoMode == 1) CountdownTick(program_);
  std::vector<std::string> lines;
  settled_ = false;
  // Draws count once their pass is done: no step and no pass is running then.
  if (program_.workers.Running() > 0) return lines;
  std::unique_lock lock(program_.drawLock, std::try_to_lock);
  if (!lock.owns_lock()) return lines;
  settled_ = true;
  const int held = static_cast<int>(program_.history.size());
  for (; seen_ < held; ++seen_) lines.push_back(ResultLine(program_.history[seen_]));
  return lines;
}

void AutoModeRun::Stop() {
  if (program_.app.AutoMode == 1) ToggleAutoMode(program_);
  program_.workers.WaitIdle();
}

}  // namespace pk::cli
