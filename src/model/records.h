#pragma once
// The program-wide records every module shares: the draw history, the statistics
// state, the application state, the plan states and the settings. All are plain data;
// `DrawLock` guards the history, its header fields and the per-draw series.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/time.h"

namespace pk {

// One draw: 13 text cells, columns numbered from 1 as the trade writes them.
enum DrawColumn : int {
  kChampionColumn = 1,       // columns 1..10: the car at positions 1..10
  kChampionDigitColumn = 11, // last character of column 1 ("0" for car 10)
  kPeriodColumn = 12,
  kPrevPositionColumn = 13,  // where this champion stood in the previous draw
};

struct DrawRecord {
  std::array<std::string, 13> cells;

  std::string& operator[](int column) { return cells[column - 1]; }
  const std::string& operator[](int column) const { return cells[column - 1]; }
};

// Oldest draw first: row 1 of the trade is rows[0].
using DrawHistory = std::vector<DrawRecord>;

// One row of a combination table: the combination and its extreme as the store holds them,
// the current omission once a pass counted it and the distance to the extreme once a pass
// measured it.
struct CombinationRow {
  std::string combination, extreme;
  std::optional<int32_t> current;
  std::optional<double> distance;
};

constexpr int kCombinationSizes = 8;  // tables for 2..9 codes, index k - 2
constexpr std::array<int, kCombinationSizes> kCombinationRows = {45, 120, 210, 252, 210, 120, 45, 10};

// Rows of the champion omission table.
enum ChampionOmissionRow : int {
  kCurrentNumberOmission = 0,
  kCurrentPositionOmission = 1,
  kNumberExtreme = 2,
  kPositionExtreme = 3,
};

using RecommendationRowTexts = std::array<std::string, 5>;

struct HotNumberStats {
  std::array<std::array<int32_t, 2>, 10> counts{};  // (number, champion count in the window)
  std::string hotDigits;
};

// A text that feed workers write while the window thread reads it (the tray flash): each
// read is a whole copy taken under the guard.
class GuardedText {
 public:
  void Set(std::string text) {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
  }
  std::string Get() const {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

struct StatsState {
  std::string LatestPeriod;
  GuardedText LatestChampion;
  int32_t DrawCount = 0;
  int32_t ComboWindowStart = 0;
  std::atomic<int32_t> Countdown{0};  // written by the countdown timer and by feed steps
  std::array<std::vector<CombinationRow>, kCombinationSizes> CombinationTable;
  std::array<std::array<int32_t, 10>, 4> ChampionOmissionTable{};
  std::vector<std::array<std::string, 10>> AttributeTable;
  std::array<std::array<int32_t, 2>, 30> TrendCurvePoints{};
  HotNumberStats HotNumbers;
  std::vector<RecommendationRowTexts> Recommendations;
  int32_t RecommendationRow = 1;
  // How many draws of the history the running counts have taken in: an incremental pass
  // counts only the draws after them, so a catch-up of several draws counts each once and
  // a pass that brought none counts nothing again.
  int32_t ChampionOmissionCounted = 0;
  int32_t CombinationCounted = 0;
  // The period whose recommendations the event log wrote last.
  std::string LoggedPeriod;
  // Set by the extremes loading when no store could be read: the extremes in memory are
  // then no extremes at all, so nothing is compared with them, recommended or written.
  std::atomic<bool> ExtremesUnreadable{false};

  StatsState();
};

struct AppState {
  // Guards the texts of the online bulletin (LatestVersion, DownloadUrl, UpdateNotes, Tips,
  // HelpTexts): start-up reads them on a worker while the tip timer and the help window
  // read them on the window thread.
  mutable std::mutex BulletinTextsLock;
  std::string ProgramVersion;
  std::string DownloadUrl;
  std::string OsName;
  std::string LatestVersion;
  std::vector<std::string> UpdateNotes;
  std::vector<std::string> Tips;
  int32_t TipIndex = 0;
  ProgramClock Clock;  // ServerTime
  DateTime LastUpdate;
  DateTime BuiltInDataStamp = MakeDateTime(2015, 4, 5, 16, 24, 11);
  std::string LockPassword;
  std::atomic<int32_t> Locked{0};
  std::vector<std::string> HelpTexts;
  int32_t TrayFlashPhase = 0;
  std::string AlertText;
  std::atomic<int32_t> AutoMode{0};
  // A day log file could not be written and the user was told; cleared by the next write.
  std::atomic<bool> DayLogFailureTold{false};
};

// The three trend families, in the order of their stored tables.
enum TrendFamily : int { kFiveCodes = 0, kSixCodes = 1, kSevenCodes = 2 };
constexpr std::array<int, 3> kTrendCandidates = {120, 210, 120};

// A per-draw table of hit values: 1 when the candidate holds the draw's champion digit, 2 otherwise.
struct TrendHitTable {
  int columns = 0;
  std::vector<uint8_t> cells;  // rows * columns, row-major

  int Rows() const { return columns ? static_cast<int>(cells.size() / columns) : 0; }
  int Hit(int row, int column) const { return cells[static_cast<size_t>(row) * columns + column]; }
};

// The best record of one family for the current candidate.
struct TrendBestRecord {
  bool filled = false;
  std::string pattern, buyText, storedRecord, currentRun, distance;
};

struct TrendPlanData {
  // Stored run extremes: per family up to 60 records x candidates, as text.
  std::array<std::vector<std::vector<std::string>>, 3> ExtremeTables;
  // Candidate combinations (the trend tables' column names); fixed lengths 120, 210, 120
  // until the extremes are loaded.
  std::array<std::vector<std::string>, 3> Candidates;
  // The 60 pattern keys of the five-code table.
  std::vector<std::string> Patterns;
  std::array<TrendHitTable, 3> HitTables;
  std::array<std::array<int32_t, 9>, 60> PatternDigits{};
  std::array<TrendBestRecord, 3> Best;

  TrendPlanData();
};

// Current and longest hit and miss runs of one plan.
struct PlanTracker {
  int32_t CurrentHits = 0, CurrentMisses = 0, MaxHits = 0, MaxMisses = 0;
};

enum class KillOutcome : int8_t { Pending, Hit, Miss };

// One draw's row of the kill formulas: the codes it names for the next draw and, once
// that draw is known, how each fared.
struct KillRow {
  // Kept as text: a code is judged as text against the champion digit ("10" never matches).
  std::array<std::string, 10> codes;
  std::array<KillOutcome, 10> outcomes{};
  int32_t hits = 0;
  double predictedPeriod = 0;
};

struct KillFormulaState {
  std::vector<KillRow> KillTable;  // one row per draw of the history
  std::array<PlanTracker, 10> Trackers{};
  int32_t FullRun = 0;
  // The draws the kill grid showed after the last pass: an incremental pass rewrites the
  // rows from the newest of them on, so none stays pending.
  int32_t ShownDraws = 0;
};

struct PositionOmission {
  int32_t position = 0, omission = 0;
};

// One recommendation of a sky grid: the period it is for (as shown), its codes and remark,
// and once that draw is known the champion digit it met (empty while pending).
struct SkyIssuedRow {
  std::string period, codes, remark, drawn;
  bool judged = false, hit = false;
};

struct PlanState {
  std::vector<int32_t> ChampionGapSeries;
  // Hot numbers' position data, rebuilt by every pass.
  std::vector<std::string> PositionTrace;
  std::array<PositionOmission, 10> RecentPositionOmission{};
  std::array<PositionOmission, 10> HotRanking{};
  std::array<std::string, 2> HotGroupDigits;
  std::vector<int32_t> HotColdFlags;
  // Sky plans.
  std::vector<std::pair<std::string, std::string>> SkyBuyList;  // code text, remark
  std::vector<std::string> SkyNineList;
  int32_t SkyFullRun = 0;
  // The rows of the two sky grids as issued and judged: grid row r shows rows[r - 1]. The
  // jump grid starts again with every full run; the nine-code grid keeps its rows.
  std::vector<SkyIssuedRow> SkyJumpRows;
  std::vector<SkyIssuedRow> SkyNineRows;
};

// The twelve warning distances, by position.
constexpr int kAlertDistanceCount = 12;
using AlertDistances = std::array<int32_t, kAlertDistanceCount>;

struct SettingsEntry {
  std::string name;
  std::string distance;
};

struct Settings {
  std::array<SettingsEntry, kAlertDistanceCount> entries;
  Settings();
};

// The one re-entrant lock: held by the day fetch, each live feed step, the extremes
// loading and every extremes-window job for their whole run.
using DrawLock = std::recursive_mutex;

// Whether an analysis pass starts from the whole history or takes in only the draws
// appended since the previous one.
enum class PassMode : int { Incremental = 0, Full = 1 };

// Every record one running program keeps: the draws and what the passes derived from
// them. The domain works on these; the Program adds the windows, the platform and the
// store around them.
struct Records {
  DrawHistory history;
  StatsState stats;
  AppState app;
  PlanState plans;
  KillFormulaState kills;
  TrendPlanData trend;
  Settings settings;
  AlertDistances distances{7, 6, 5, 4, 4, 3, 2, 2, 4, 3, 2, 0};
};

}  // namespace pk
