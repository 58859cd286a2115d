#include "app/start_up.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/bulletin_reads.h"
#include "app/draw_arrivals.h"
#include "app/damaged_store.h"
#include "presenters/main_window_behaviour.h"
#include "widgets/platform.h"
#include "app/program.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/version.h"
#include "base/ini.h"
#include "base/numbers.h"
#include "settings/settings_file.h"
#include "app/statistics_steps.h"
#include "store/database_preparation.h"
#include "store/draw_archive_intake.h"
#include "store/draw_store.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace pk {

namespace {

// The name of the system this program runs on. Only Windows has a version number the
// names are made for; every other system is "？".
std::string CurrentOsName() {
#ifdef _WIN32
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
#pragma warning(suppress : 4996)
  if (!GetVersionExW(&info)) return OsNameOfVersion(0, 0);
  return OsNameOfVersion(static_cast<int>(info.dwMajorVersion), static_cast<int>(info.dwMinorVersion));
#else
  return OsNameOfVersion(0, 0);
#endif
}

void CreateLogFolder(const std::string& home) {
  std::error_code ignored;  // a folder that cannot be made shows when the log is written
  std::filesystem::create_directories(std::filesystem::path(home) / "log", ignored);
}

// An archive that cannot be opened leaves the intakes without it; the backtest window,
// which opens it itself, tells the user.
void OpenArchive(Program& program) {
  try {
    program.archive = OpenDrawArchive(program.home);
  } catch (const StoreError&) {
    program.archive.reset();
  }
}

// The store file is prepared and the connection opened on the calling thread, so that
// the store is in place before anything else may use it; the loading runs on a worker.
void OpenExtremesStore(Program& program) {
  if (!program.home.empty()) {
    const IniFile ini(SettingsFilePath(program.home));
    if (auto stamp = StoredLastUpdate(ini)) program.app.LastUpdate = *stamp;
    if (PrepareDatabaseFile(program.home, program.app.BuiltInDataStamp, ini) == PreparationResult::NotDeletable) {
      program.platform.ShowMessage(kStoreNotDeletableMessage, "", MessageButtons::Ok);
    }
    program.store = DrawStore::OpenExtremes(program.home, &program.statements());
    OfferStoreRestore(program);
    OpenArchive(program);
  }
  program.workers.Start([&program] { LoadExtremes(program); });
}

void AdjustHeightToSystem(Program& program) {
  WindowModel& window = program.ui().Window(kMainWindow).Model();
  if (program.app.OsName == "WinXP") window.SetHeight(kWinXpMainHeight);
  if (program.app.OsName == "Win7") window.SetHeight(kWin7MainHeight);
}

}  // namespace

bool HasSecondInstance(const std::vector<std::string>& processNames, const std::string& ownName) {
  return std::count(processNames.begin(), processNames.end(), ownName) > 1;
}

std::string OsNameOfVersion(int major, int minor) {
  const double version = major + minor / 10.0;
  struct Known {
    double version;
    const char* name;
  };
  static constexpr Known kKnown[] = {
      {5.0, "Windows 2000"}, {5.1, "WinXP"}, {5.2, "Windows Server 2003"}, {6.0, "Vista"}, {6.1, "Win7"}};
  for (const Known& known : kKnown)
    if (NumbersEqual(version, known.version)) return known.name;
  return "？";
}

std::string OwnExecutableName() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : executable.filename().string();
}

void RunStartUp(Program& program) {
  UiWindow& main = program.ui().Window(kMainWindow);

  // The main window is created: version and title, the carried store's stamp. The settings
  // and log windows and DrawLock exist with the program.
  program.app.ProgramVersion = ProgramVersionText();
  main.Model().SetCaption(kMainWindowTitle + program.app.ProgramVersion);
  program.app.BuiltInDataStamp = BuiltInDataStamp();

  if (HasSecondInstance(program.platform.ProcessNames(), OwnExecutableName())) {
    program.platform.ShowMessage(kSecondInstanceText, kSecondInstanceTitle, MessageButtons::Ok);
    program.platform.EndProgram();
    return;
  }

  // The bulletin's two reads (texts and server clock, then the date box) go to a worker:
  // a source that hangs must not hold the window back for their timeouts.
  program.workers.Start([&program] { ReadStartUpBulletin(program); });
  if (!program.home.empty()) CreateLogFolder(program.home);
  OpenExtremesStore(program);

  program.app.OsName = CurrentOsName();
  AdjustHeightToSystem(program);
  // The grid headers were set when the main window was built.
  ShowStartCarOrder(program);
  main.Get<ButtonModel>(kFetchButton).RequestFocus();
  main.Get<TrayIconModel>(kTrayIcon).Add(kProgramIcon, kTrayTip);
  main.Get<TimerModel>(kTipTimer).SetPeriod(kTipPeriodMs);
}

}  // namespace pk
