// pkcalc-cli omission: the omission of a number, a position or a combination after every
// archived draw of a range, its droughts and their histogram, against the stored extreme
// and the warning distance of the data folder.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/ini.h"
#include "cli/commands.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "stats/extremes_loading.h"
#include "stats/omission_series.h"
#include "store/draw_archive.h"
#include "store/draw_store.h"
#include "store/store_files.h"

namespace pk::cli {

namespace {

namespace fs = std::filesystem;

// The number of longest droughts the text output lists; the JSON output lists every drought.
constexpr size_t kListedDroughts = 10;

// Options of the omission subcommand; last 0 reads the whole archive.
struct OmissionOptions {
  std::string home = ".";
  std::string what;
  int last = 0;
  bool json = false;
};

// The stored extreme from the data folder's extremes store, when it has a readable one.
std::optional<int32_t> StoredExtreme(const std::string& home, const OmissionTarget& target) {
  StatsState stats;
  TrendPlanData trend;
  std::unique_ptr<DrawStore> store;
  // Without the extremes file the store stays null and LoadExtremes gets a null pointer; the state
  // is built fresh here and only the target's value is taken from it.
  if (fs::exists(DataFilePath(home, kExtremesFileName))) store = DrawStore::OpenExtremes(home);
  LoadExtremes(store.get(), stats, trend);
  return StoredExtremeOf(stats, target);
}

// Reads the configure text from the data folder's settings file, or empty text when no such file
// exists; the distances start value-initialized before ApplySettingsText fills them.
int32_t WarningDistance(const std::string& home, const OmissionTarget& target) {
  Settings settings;
  AlertDistances distances{};
  const std::string path = SettingsFilePath(home);
  ApplySettingsText(fs::exists(path) ? IniFile(path).Read(kSettingsSection, kConfigureKey) : std::string(),
                    settings, distances);
  return WarningDistanceOf(distances, target);
}

// series pairs draw d's period with omission[d], so omission must hold one entry per draw. A
// missing extreme or an open drought's hit period becomes null, and only histogram lengths with a
// nonzero count are listed.
nlohmann::json Json(const OmissionTarget& target, const std::vector<ArchivedDraw>& draws,
                    const OmissionSeries& series) {
  nlohmann::json out;
  out["what"] = target.Caption();
  out["draws"] = draws.size();
  out["current"] = series.current;
  out["longest"] = series.longest;
  out["extreme"] = series.extreme ? nlohmann::json(*series.extreme) : nlohmann::json();
  out["warningDistance"] = series.warningDistance;
  out["endedDroughts"] = series.ended;
  out["reachedWarning"] = series.reachedWarning;
  out["warningShare"] = series.WarningShare();
  out["series"] = nlohmann::json::array();
  for (size_t d = 0; d < draws.size(); ++d) out["series"].push_back({{"period", draws[d].period}, {"omission", series.omission[d]}});
  out["droughts"] = nlohmann::json::array();
  for (const Drought& drought : series.droughts) {
    const DroughtPeriods periods = PeriodsOf(drought, draws);
    out["droughts"].push_back({{"length", drought.length},
                               {"firstPeriod", periods.first},
                               {"lastPeriod", periods.last},
                               {"hitPeriod", periods.hit ? nlohmann::json(*periods.hit) : nlohmann::json()},
                               {"open", drought.open}});
  }
  out["histogram"] = nlohmann::json::array();
  for (size_t length = 0; length < series.histogram.size(); ++length)
    if (series.histogram[length] > 0) out["histogram"].push_back({{"length", length}, {"count", series.histogram[length]}});
  return out;
}

// share is a fraction: 0.25 becomes "25.0%".
std::string PercentText(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", share * 100);
  return text;
}

// Prints a summary, up to kListedDroughts of the longest droughts, the nonzero histogram lengths,
// then the full series.
void PrintText(const OmissionTarget& target, const std::vector<ArchivedDraw>& draws, const OmissionSeries& series) {
  std::cout << target.Caption() << ": " << draws.size() << " draws";
  // An empty range prints no periods.
  if (!draws.empty()) std::cout << ", periods " << draws.front().period << " to " << draws.back().period;
  std::cout << "\ncurrent omission " << series.current << ", longest drought " << series.longest
            << ", stored extreme " << (series.extreme ? std::to_string(*series.extreme) : std::string("none"))
            << ", warning distance " << series.warningDistance << "\n";
  std::cout << "droughts ended by a hit: " << series.ended << ", of which reached the warning distance: "
            << series.reachedWarning << " (" << PercentText(series.WarningShare()) << ")\n";
  std::cout << "\nlongest droughts (length, first period, last period, ended by)\n";
  for (const Drought& drought : LongestDroughts(series, kListedDroughts)) {
    const DroughtPeriods periods = PeriodsOf(drought, draws);
    std::cout << drought.length << "\t" << periods.first << "\t" << periods.last << "\t"
              << (periods.hit ? std::to_string(*periods.hit) : std::string("open")) << "\n";
  }
  std::cout << "\nhistogram (length, droughts)\n";
  for (size_t length = 0; length < series.histogram.size(); ++length)
    if (series.histogram[length] > 0) std::cout << length << "\t" << series.histogram[length] << "\n";
  std::cout << "\nseries (period, omission)\n";
  for (size_t d = 0; d < draws.size(); ++d) std::cout << draws[d].period << "\t" << series.omission[d] << "\n";
}

// Parses the target before touching the data folder, so a bad --what is reported even for a
// missing archive.
void RunOmission(const OmissionOptions& options) {
  const std::optional<OmissionTarget> target = ParseOmissionTarget(options.what);
  if (!target) {
    throw UsageError{"--what \"" + options.what +
                     "\" names no number (1..10), position (p1..p10) or combination of 2 to 9 cars (3,7)"};
  }
  const std::string path = DrawArchive::PathIn(options.home);
  if (!fs::is_regular_file(path)) throw UsageError{"no draw archive " + path};
  DrawRange range;
  // Only a positive --last narrows the range; 0 leaves the default range.
  if (options.last > 0) {
    range.kind = DrawRange::Kind::LastN;
    range.lastN = options.last;
  }
  std::vector<ArchivedDraw> draws;
  try {
    draws = DrawArchive(path).Read(range);
  } catch (const StoreError& e) {
    throw UsageError{"the draw archive " + path + " cannot be read: " + e.what()};
  }
  // FinishingOrdersOf keeps the draws' order, so the series lines up index for index with draws
  // when printed.
  const OmissionSeries series = ComputeOmissionSeries(FinishingOrdersOf(draws), *target, StoredExtreme(options.home, *target),
                                                      WarningDistance(options.home, *target));
  if (options.json) {
    std::cout << Json(*target, draws, series).dump(1) << "\n";
  } else {
    PrintText(*target, draws, series);
  }
}

}  // namespace

// --what is required and --last must be non-negative; the options are shared with the callback as
// in the other commands.
void AddOmissionCommand(CLI::App& app) {
  auto options = std::make_shared<OmissionOptions>();
  CLI::App* command =
      app.add_subcommand("omission", "The omission after every archived draw, its droughts and their histogram");
  command->add_option("--home", options->home, "data folder (draws.db, date.dat, UserDestop.ini)");
  command->add_option("--what", options->what, "a number (7), a position (p3) or a combination of 2 to 9 cars (3,7)")
      ->required();
  command->add_option("--last", options->last, "only the last N draws of the archive (0: all)")
      ->check(CLI::NonNegativeNumber);
  command->add_flag("--json", options->json, "print JSON instead of text");
  command->callback([options] { RunOmission(*options); });
}

}  // namespace pk::cli
