/*
 * Wraps each statistics function in a program-level step. Each step reads the history and
 * statistics records and passes the result to a presenter of the main window. Where the function
 * returns changed extremes, the step hands them to WriteStoredExtremes. LoadExtremes holds the
 * draw lock for the whole load: it fills the statistics and trend records first and only then the
 * main window's lists. OpenAndLoadExtremes prepares a missing store file, opens the connection and
 * then loads.
 */
#include "app/statistics_steps.h"

#include <filesystem>
#include <mutex>

#include "companion_client/companion_library.h"
#include "app/extreme_writes.h"
#include "base/ini.h"
#include "model/draw_history.h"
#include "presenters/attribute_groups_view.h"
#include "presenters/hot_numbers_view.h"
#include "presenters/log_window.h"
#include "presenters/main_window_controls.h"
#include "presenters/omission_view.h"
#include "presenters/recommendation_view.h"
#include "presenters/trend_curves_view.h"
#include "settings/settings_file.h"
#include "stats/attribute_groups.h"
#include "stats/champion_omission.h"
#include "stats/combination_omission.h"
#include "stats/event_log.h"
#include "stats/extremes_loading.h"
#include "stats/hot_numbers.h"
#include "stats/recommendations.h"
#include "stats/trend_curves.h"
#include "store/database_preparation.h"
#include "store/draw_store.h"
#include "store/store_files.h"
#include "widgets/platform.h"
#include "widgets/ui_models.h"

namespace pk {

namespace {

UiWindow& Main(Program& program) { return program.ui().Window(kMainWindow); }

// Logging and the day file name both use this clock: the server's once it has answered, the
// computer's until then.
DateTime LogClock(Program& program) {
  if (std::optional<DateTime> server = program.app.Clock.ServerTime()) return *server;
  return program.platform.ComputerClock();
}

std::string DateBoxText(Program& program) { return Main(program).Get<EditModel>(kDateBox).Text(); }

}  // namespace

// Resets the records first, then empties the box.
void ResetRecommendations(Program& program) {
  ResetRecommendations(program.stats);
  RecommendationView::Of(Main(program)).box.DeleteAll();
}

void CountHotNumbers(Program& program) {
  ShowHotNumbers(HotNumbersView::Of(Main(program)), CountHotNumbers(program.history, program.stats, program.plans));
}

// The extremes this update changed go to the store; the view then reads the updated statistics.
void UpdateChampionOmission(Program& program, PassMode mode) {
  const ExtremeChanges changes = UpdateChampionOmission(program.history, program.stats, mode);
  WriteStoredExtremes(program, changes);
  ShowChampionOmission(OmissionView::Of(Main(program)), program.stats);
}

// Only the changed extremes are written; no view is refreshed here.
void UpdateCombinationOmission(Program& program, PassMode mode) {
  WriteStoredExtremes(program, UpdateCombinationOmission(program.history, program.stats, program.distances, mode));
}

// The view gets the number of rows the update added, along with the mode.
void UpdateAttributeGroups(Program& program, PassMode mode) {
  const int newRows = UpdateAttributeGroups(program.history, program.stats, mode);
  ShowAttributeGroups(AttributeGroupsView::Of(Main(program)), program.stats, mode, newRows);
}

void ShowRecommendations(Program& program) {
  // The alert text is kept from the same recommendations before the box is filled.
  program.app.AlertText = AlertText(program.history, program.stats.Recommendations);
  ShowRecommendations(RecommendationView::Of(Main(program)), program.stats.Recommendations);
}

void LogRecommendations(Program& program, PassMode mode) {
  const std::optional<LoggedRecommendations> logged =
      LogRecommendations(program.stats, program.home, DateBoxText(program), LogClock(program), mode);
  // Nothing was logged in this pass, so no rows go to the window and the failure flag stays as it
  // is.
  if (!logged) return;
  // Said once until a write succeeds again: automatic mode logs every five minutes.
  if (!logged->rows.empty()) {
    if (!logged->unwrittenDayFile) {
      // A successful write clears the flag, so the next failure is shown again.
      program.app.DayLogFailureTold = false;
    } else if (!program.app.DayLogFailureTold.exchange(true)) {
      program.platform.ShowIconMessage(DayLogNotWrittenText(*logged->unwrittenDayFile), kLogWindowTitle,
                                       MessageButtons::Ok, MessageIcon::Error);
    }
  }
  // Rows reach the log window even when the day file was not written.
  AppendLogRows(program.ui().Window(kLogWindow), logged->rows);
}

void ShowTrendCurves(Program& program) {
  ShowTrendCurves(TrendCurvesView::Of(Main(program)), ComputeTrendCurves(program.history, program.stats));
}

void FillExtremeLists(Program& program) { FillExtremeLists(OmissionView::Of(Main(program)), program.stats); }

std::string DayLogFileName(Program& program) { return DayLogFileName(DateBoxText(program), LogClock(program)); }

void LoadExtremes(Program& program) {
  // Held across the whole load, so the statistics and trend records are never read half filled
  // through this lock.
  std::lock_guard lock(program.drawLock);
  ExtremesLoad load = LoadExtremes(program.store.get(), program.stats, program.trend);
  // An unreadable store leaves the candidates and the companion library untouched; the status
  // text, lists and fetch button are still updated.
  if (load.readable) {
    // Only families with a loaded candidate list replace their candidates; the loop index is cast
    // to TrendFamily.
    for (int family = kFiveCodes; family <= kSevenCodes; ++family) {
      auto& names = load.trendCandidates[family];
      if (names) SetTrendCandidates(program, static_cast<TrendFamily>(family), std::move(*names));
    }
    program.companion().GetJXdate(load.positionExtremesText);
  }
  UiWindow& main = Main(program);
  // An empty status text leaves part 0 of the status bar as it is.
  if (!load.statusText.empty()) main.Get<StatusBarModel>(kStatusBar).SetPartText(0, load.statusText);
  FillExtremeLists(program);
  // Enabled last, once the lists are filled.
  main.Get<ButtonModel>(kFetchButton).SetEnabled(true);
}

void OpenAndLoadExtremes(Program& program) {
  // Only a missing extremes file gets the delivered store; an existing one is used as it is.
  if (!std::filesystem::exists(DataFilePath(program.home, kExtremesFileName))) {
    PrepareDatabaseFile(program.home, BuiltInDataStamp(), IniFile(SettingsFilePath(program.home)));
  }
  // Replaces any store already held with a new connection that uses the program's statement log.
  program.store = DrawStore::OpenExtremes(program.home, &program.statements());
  LoadExtremes(program);
}

}  // namespace pk
