// pkcalc-cli update-history and compute-extremes: the extremes window's two jobs over the
// stores of a data folder, run to their end, with the result rows and the labels printed.
#include <filesystem>
#include <iostream>
#include <memory>

#include "companion_client/companion_library.h"
#include "app/program.h"
#include "widgets/recording_platform.h"
#include "widgets/ui_models.h"
#include "base/ini.h"
#include "base/page_fetcher.h"
#include "base/text.h"
#include "base/web_sources.h"
#include "cli/commands.h"
#include "cli/program_dump.h"
#include "settings/settings_file.h"
#include "store/database_preparation.h"
#include "store/store_files.h"
#include "workshop/extremes_jobs.h"
#include "presenters/extremes_window.h"

namespace pk::cli {

namespace {

struct WorkshopOptions {
  std::string home = ".";
  std::string sources;
  std::string kinds;
  std::string dump;
};

// Window advice has no place in a terminal: the message that sends the user to the
// result list's right-click menu is said in terms of this command's output.
std::string TerminalText(const std::string& message) {
  if (message == "演算结束，请查看记录框中是否有未更新的极限请右击手动更新！")
    return "演算结束。“已更新”为“否”的行未能写入极限数据库，可重新运行 compute-extremes。";
  return message;
}

// The result rows under a header of the list's captions, the job's state and the
// messages, one per line.
void PrintReport(std::ostream& out, UiWindow& window, RecordingPlatform& platform, bool update) {
  const ReportListModel& list = window.Get<ReportListModel>(kExtremesResultList);
  std::vector<std::string> captions;
  for (const ListColumn& column : list.Columns()) captions.push_back(column.caption);
  out << Join(captions, "\t") << "\n";
  for (const ListItem& item : list.Snapshot().items) out << Join(item.texts, "\t") << "\n";
  if (update) {
    out << "history: " << window.Get<LabelModel>(kExtremesUpdateLabel).Text() << "\n";
  } else {
    out << "extremes: " << window.Get<LabelModel>(kExtremesStatusLabel).Text() << "\n";
  }
  for (const RecordingPlatform::Message& message : platform.Messages())
    out << "message: " << TerminalText(message.text) << "\n";
  if (platform.ShutDownRequests() > 0) out << "shut down requested\n";
}

void RunWorkshop(const WorkshopOptions& options, bool update) {
  std::filesystem::create_directories(options.home);
  const std::string ini = SettingsFilePath(options.home);
  if (!options.sources.empty()) SaveWebSources(IniFile(ini), WebSources::AllAt(options.sources));
  RecordingPlatform platform;
  Program program(platform, options.home);
  program.companion().SetSourceFile(ini);
  FetchWebTime(program.app.Clock, PlainHttpRead(program.sources.webTime + "/special/time/"));
  // A data folder without an extremes store gets the delivered one, as start-up gives it.
  if (!std::filesystem::exists(DataFilePath(options.home, kExtremesFileName)))
    PrepareDatabaseFile(options.home, BuiltInDataStamp(), IniFile(ini));
  ExtremesWorkshop& workshop = program.extremesWorkshop();
  if (!workshop.Open()) throw UsageError{"the extremes window cannot be opened"};
  UiWindow& window = workshop.window();
  if (update) {
    workshop.StartHistoryUpdate();
  } else {
    for (const std::string& wanted : Split(options.kinds, ",")) {
      bool known = false;
      for (const ExtremesKind& kind : ExtremesKinds()) {
        if (Trim(wanted) != kind.caption && Trim(wanted) != kind.tables.front()) continue;
        window.Get<ButtonModel>(kind.checkBox).SetChecked(true);
        known = true;
      }
      if (!known) {
        throw UsageError{"unknown kind \"" + Trim(wanted) +
                         "\" in --kinds; the kinds are 二码,三码,四码,五码,六码,七码,八码,九码,走势五码,走势六码,走势七码,杀一码"};
      }
    }
    workshop.StartComputation();
  }
  workshop.WaitForJobs();
  // With the dump on standard output the report goes to standard error, so that the
  // output stays one JSON document.
  PrintReport(options.dump == "-" ? std::cerr : std::cout, window, platform, update);
  if (!options.dump.empty()) WriteDump(program, options.dump);
}

CLI::App* AddCommon(CLI::App& app, const char* name, const char* description, std::shared_ptr<WorkshopOptions> options) {
  CLI::App* command = app.add_subcommand(name, description);
  command->add_option("--home", options->home, "data folder (date.dat, PK10date_new.dll, UserDestop.ini)");
  command->add_option("--sources", options->sources, "base address of every web source (written to UserDestop.ini)");
  command->add_option("--dump", options->dump, "where to write the JSON dump (- for standard output)");
  return command;
}

}  // namespace

void AddWorkshopCommands(CLI::App& app) {
  auto update = std::make_shared<WorkshopOptions>();
  AddCommon(app, "update-history", "Bring the staging history up to the newest published draw", update)
      ->callback([update] { RunWorkshop(*update, true); });
  auto compute = std::make_shared<WorkshopOptions>();
  CLI::App* command = AddCommon(app, "compute-extremes", "Compute the ticked kinds of extremes over the staging history", compute);
  command->add_option("--kinds", compute->kinds, "kinds by caption, comma-separated: 二码,…,九码,走势五码,走势六码,走势七码,杀一码")
      ->required();
  command->callback([compute] { RunWorkshop(*compute, false); });
}

}  // namespace pk::cli
