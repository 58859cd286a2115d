// pkcalc-cli analyze: loads draws from a file as a day fetch and the live feed would,
// runs the analysis passes and dumps the state of every window control.
#include <filesystem>

#include "app/draw_arrivals.h"
#include "app/analysis_pass.h"
#include "widgets/recording_platform.h"
#include "cli/commands.h"
#include "cli/draw_file.h"
#include "cli/program_dump.h"
#include "settings/settings_file.h"
#include "app/statistics_steps.h"
#include "base/ini.h"
#include "base/text.h"
#include "store/database_preparation.h"
#include "store/draw_store.h"
#include "store/store_files.h"

namespace pk::cli {

namespace {

struct AnalyzeOptions {
  std::string home = ".";
  std::string draws;
  std::string then = "0";
  std::string dump = "-";
  std::string settings;
};

IncomingDraw DrawOf(const DrawFileLine& line) { return {line.numbers, line.period}; }

// The feed steps of "--then": a single count N is N steps of one draw; a list such as
// "1,3,0,2" gives each step's number of draws.
std::vector<size_t> FeedSteps(const std::string& text) {
  const std::vector<std::string> items = Split(text, ",");
  std::vector<size_t> steps;
  for (const std::string& item : items) {
    if (item.empty() || item.size() > 6 || item.find_first_not_of("0123456789") != std::string::npos)
      throw UsageError{"--then takes a number of draws or a list of step sizes such as 1,3,0,2"};
    steps.push_back(std::stoul(item));
  }
  if (items.size() == 1) steps.assign(steps.front(), 1);
  return steps;
}

void RunAnalyze(const AnalyzeOptions& options) {
  const std::vector<DrawFileLine> lines = ReadDrawFile(options.draws);
  const std::vector<size_t> steps = FeedSteps(options.then);
  size_t fed = 0;
  for (size_t step : steps) fed += step;
  if (fed > lines.size()) {
    throw UsageError{"--then must be between 0 and the number of draws in " + options.draws};
  }
  std::filesystem::create_directories(options.home);
  // Another settings file: it becomes the data folder's before the program loads it.
  if (!options.settings.empty()) {
    const std::filesystem::path target = std::filesystem::path(options.home) / kSettingsFileName;
    if (!std::filesystem::is_regular_file(options.settings)) throw UsageError{"no settings file " + options.settings};
    if (!std::filesystem::exists(target) || !std::filesystem::equivalent(options.settings, target))
      std::filesystem::copy_file(options.settings, target, std::filesystem::copy_options::overwrite_existing);
  }

  RecordingPlatform platform;
  Program program(platform, options.home);
  // The extremes store is loaded as start-up loads it, so that the passes compare with the
  // stored extremes and write the passed ones back. A data folder without one gets the
  // delivered store; a store already there is used as given, whatever its time stamp.
  OpenAndLoadExtremes(program);
  const size_t dayCount = lines.size() - fed;
  {
    std::lock_guard lock(program.drawLock);
    std::vector<IncomingDraw> day;
    for (size_t i = 0; i < dayCount; ++i) day.push_back(DrawOf(lines[i]));
    if (LoadDraws(program, day)) RunFull(program);
    auto next = lines.begin() + static_cast<std::ptrdiff_t>(dayCount);
    for (size_t step : steps) {
      std::vector<IncomingDraw> draws;
      for (size_t i = 0; i < step; ++i, ++next) draws.push_back(DrawOf(*next));
      DeliverFeedStep(program, draws);
    }
  }
  WriteDump(program, options.dump);
}

}  // namespace

void AddAnalyzeCommand(CLI::App& app) {
  auto options = std::make_shared<AnalyzeOptions>();
  CLI::App* command = app.add_subcommand("analyze", "Load draws as a day fetch plus live draws, run the passes, dump");
  command->add_option("--home", options->home, "data folder (date.dat, UserDestop.ini, log/)");
  command->add_option("--draws", options->draws, "one draw per line: period and ten two-digit numbers")->required();
  command->add_option("--then", options->then, "the last N draws arrive one at a time through the live feed, or a list of step sizes (1,3,0,2)");
  command->add_option("--settings", options->settings, "a UserDestop.ini to use (copied into the data folder)");
  command->add_option("--dump", options->dump, "where to write the JSON dump (- for standard output)");
  command->callback([options] { RunAnalyze(*options); });
}

}  // namespace pk::cli
