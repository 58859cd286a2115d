#include "workshop/extremes_jobs.h"

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "base/ini.h"
#include "base/numbers.h"
#include "base/page_fetcher.h"
#include "base/time.h"
#include "store/draw_store.h"
#include "store/record_set.h"
#include "store/statements.h"
#include "store/store_reads.h"
#include "store/table_keys.h"
#include "workshop/combination_extremes.h"
#include "workshop/kill_rule_extremes.h"
#include "workshop/trend_extremes.h"

namespace pk {

namespace {

constexpr char kStagingTable[] = "PK10date";

ExtremesControl ControlFor(WorkshopState& state, std::stop_token stop) {
  return ExtremesControl{stop, [&state](int64_t done, int64_t total) {
                           state.progressTotal = static_cast<int32_t>(total);
                           state.progressCounter = static_cast<int32_t>(done);
                         }};
}

StagingMark ReadStagingMark(DrawStore& staging) {
  RecordSet records(staging);
  std::vector<std::vector<std::string>> newest = ReadNewestDraws(records);
  StagingMark mark;
  mark.rows = records.RecordCount();
  if (!newest.empty()) mark.newest = std::move(newest.back());
  return mark;
}

void ReadSnapshot(DrawStore& staging, WorkshopState& state, const ExtremesJobProgress& progress,
                  std::stop_token stop) {
  if (stop.stop_requested()) return;
  // Taken before the draws: a draw added meanwhile makes the next job read again.
  StagingMark mark = ReadStagingMark(staging);
  if (progress.readingDraws) progress.readingDraws();
  RecordSet records(staging);
  records.Open(kStagingTable);
  state.progressTotal = static_cast<int32_t>(records.RecordCount());
  state.progressCounter = 0;
  WorkshopDraws draws;
  draws.Reserve(static_cast<size_t>(records.RecordCount()));
  const int64_t count = ReadAllDraws(records, [&](const std::array<std::string, 10>& texts) {
    draws.AppendTexts(std::span<const std::string>(texts));
    ++state.progressCounter;
  });
  if (stop.stop_requested()) return;  // a later computation reads it again
  state.draws = std::move(draws);
  state.drawCount = count;
  state.snapshotMark = std::move(mark);
}

// The snapshot is read by the first computation and reused by later ones, unless the
// staging table changed since (a history update added draws): then it is read again, so
// that no draw is trimmed away without having been computed.
void TakeSnapshot(DrawStore& staging, WorkshopState& state, const ExtremesJobProgress& progress,
                  std::stop_token stop) {
  if (!state.draws.empty() && ReadStagingMark(staging) == state.snapshotMark) return;
  if (!state.draws.empty() && state.computedOnSnapshot) state.snapshotReplaced = true;
  ReadSnapshot(staging, state, progress, stop);
}

std::vector<StoredExtreme> StoredColumn(const TableSnapshot& table, std::string_view keyColumn,
                                        std::string_view valueColumn) {
  std::vector<StoredExtreme> rows;
  rows.reserve(table.RowCount());
  for (size_t r = 0; r < table.RowCount(); ++r)
    rows.push_back({std::string(table.Text(r, keyColumn)), std::string(table.Text(r, valueColumn))});
  return rows;
}

// The combination columns of a trend table: every field after the key, the last one
// included (it is a combination column like the others).
TrendTable TrendTableOf(const TableSnapshot& table) {
  TrendTable trend;
  const int fields = static_cast<int>(table.columns.size());
  for (int c = 2; c <= fields - 1; ++c) trend.columns.push_back(table.columns[c]);
  for (size_t r = 0; r < table.RowCount(); ++r) {
    trend.patterns.emplace_back(table.Text(r, kTrendKeyColumn));
    std::vector<std::string> stored;
    for (int c = 2; c <= fields - 1; ++c) stored.emplace_back(table.Cell(r, c));
    trend.stored.push_back(std::move(stored));
  }
  return trend;
}

bool IsTrendTable(const std::string& table) {
  return table == "五码走势极限" || table == "六码走势极限" || table == "七码走势极限";
}

ExtremesOutcome Compute(const ExtremesStores& stores, WorkshopState& state, const std::string& table,
                        const ExtremesJobProgress& progress, std::stop_token stop) {
  const auto status = [&progress](const std::string& text) {
    if (progress.computing) progress.computing(text);
  };
  RecordSet extremes(stores.extremes);
  const TableSnapshot snapshot = ReadExtremeTable(extremes, table);
  // A table the store lacks reads as empty, as before; a store that cannot be read at all
  // (locked past the wait, damaged) cannot even list its tables.
  TableSnapshot catalogue;
  if (snapshot.columns.empty() && !stores.extremes.ReadTable("sqlite_master", catalogue)) state.tableUnread = true;
  const ExtremesControl control = ControlFor(state, stop);
  if (IsTrendTable(table)) {
    status("正在演算" + table.substr(0, table.size() - std::string("走势极限").size()) + "组合");
    return ComputeTrendExtremes(state.draws, TrendTableOf(snapshot), control);
  }
  if (table == kKillOneTable || table == kKillOne4Table) {
    status(table == kKillOneTable ? "正在演算杀一码[1]..." : "正在演算杀一码[2]...");
    RecordSet staging(stores.staging);
    staging.Open(kStagingTable);
    return ComputeKillRuleExtremes(state.draws, StoredColumn(snapshot, kKillRuleKeyColumn, "连开极限"),
                                   staging.RecordCount() - 1, control);
  }
  status("正在演算" + table);
  return ComputeCombinationExtremes(state.draws, StoredColumn(snapshot, kCombinationKeyColumn, "遗漏极限"), control);
}

// The statements of one job go in one transaction: a raised extreme per row on a long
// history means thousands of them, and each on its own would wait for the disk. The rows
// are listed once the transaction has landed; when it has not, every row of it is marked
// for the manual update. Without a transaction each statement lands on its own.
std::vector<std::vector<std::string>> WriteResults(DrawStore& store, const std::string& table,
                                                  const ExtremesOutcome& outcome, std::stop_token stop) {
  const std::string keyColumn = ExtremesKeyColumn(table);
  const bool batched = store.Begin();
  std::vector<bool> updated;
  for (const ExtremeRow& row : outcome.rows) {
    if (stop.stop_requested()) break;
    const std::string value = std::to_string(row.new_value);
    updated.push_back(store.Run(UpdateExtreme(table, row.column, keyColumn, row.key, value)) ==
                      StatementResult::Succeeded);
  }
  if (batched && !store.Commit()) {
    store.Rollback();
    updated.assign(updated.size(), false);
  }
  std::vector<std::vector<std::string>> shown;
  for (size_t r = 0; r < updated.size(); ++r) {
    const ExtremeRow& row = outcome.rows[r];
    shown.push_back({row.shown_name, row.stored, std::to_string(row.new_value), updated[r] ? "是" : "否",
                     updated[r] ? "" : "请在演算完毕后,右键点击选择更新!", table, row.column, row.key});
  }
  return shown;
}

// Cuts the staging table to its nine newest draws. The rows to keep are read and their
// statements built before anything is deleted, and the whole runs as one transaction.
void TrimStaging(DrawStore& staging) {
  RecordSet records(staging);
  const std::vector<std::vector<std::string>> newest = ReadNewestDraws(records);
  if (newest.size() < 9) return;  // nothing older to cut away
  std::vector<std::string> inserts;
  for (const std::vector<std::string>& row : newest) {
    std::optional<std::string> insert = InsertDraw(row);
    if (!insert) return;  // a row that cannot be written back is never deleted
    inserts.push_back(std::move(*insert));
  }
  if (!staging.Begin()) return;
  bool ok = staging.Execute(ClearDraws()) == 1;
  for (const std::string& insert : inserts) ok = ok && staging.Execute(insert) == 1;
  if (!ok || !staging.Commit()) staging.Rollback();
}

// True when this job was the last of its computation.
bool LeaveJobs(WorkshopState& state, int jobId) {
  std::lock_guard lock(state.jobsMutex);
  if (state.pendingJobs.size() >= 2) {
    std::erase(state.pendingJobs, jobId);
    return false;
  }
  return true;
}

}  // namespace

const std::vector<ExtremesKind>& ExtremesKinds() {
  static const std::vector<ExtremesKind> kinds = {
      {"选择框_二码", "二码", {"二码极限"}},         {"选择框_三码", "三码", {"三码极限"}},
      {"选择框_四码", "四码", {"四码极限"}},         {"选择框_五码", "五码", {"五码极限"}},
      {"选择框_六码", "六码", {"六码极限"}},         {"选择框_七码", "七码", {"七码极限"}},
      {"选择框_八码", "八码", {"八码极限"}},         {"选择框_九码", "九码", {"九码极限"}},
      {"选择框_组合五码", "走势五码", {"五码走势极限"}}, {"选择框_组合六码", "走势六码", {"六码走势极限"}},
      {"选择框_组合七码", "走势七码", {"七码走势极限"}}, {"选择框_杀一码", "杀一码", {"kill_one", "kill_one_4"}},
  };
  return kinds;
}

std::string ExtremesKeyColumn(const std::string& table) {
  return std::string(table == kKillOneTable || table == kKillOne4Table ? kKillRuleKeyColumn : kCombinationKeyColumn);
}

ExtremesJobResult RunExtremesJob(const ExtremesStores& stores, WorkshopState& state, int jobId, const std::string& table,
                                 const ExtremesJobProgress& progress, std::stop_token stop) {
  ExtremesJobResult result;
  auto stopped = [&result] {
    result.stopped = true;
    return result;
  };
  if (!state.nothingToCompute) {
    TakeSnapshot(stores.staging, state, progress, stop);
    if (stop.stop_requested()) return stopped();
    state.progressCounter = 0;
    if (state.draws.empty()) {
      state.nothingToCompute = true;
      result.foundNoDraws = true;
    } else {
      const ExtremesOutcome outcome = Compute(stores, state, table, progress, stop);
      if (outcome.stopped || stop.stop_requested()) return stopped();
      state.computedOnSnapshot = true;
      result.resultRows = WriteResults(stores.extremes, table, outcome, stop);
      if (stop.stop_requested()) return stopped();
    }
  }
  result.last = LeaveJobs(state, jobId);
  return result;
}

FinishStep FinishComputation(DrawStore& staging, WorkshopState& state) {
  if (state.nothingToCompute) return FinishStep::NothingComputed;
  if (state.tableUnread) return FinishStep::TableUnread;
  // Only a staging table that every table of this computation has seen whole is trimmed.
  if (!state.snapshotReplaced && ReadStagingMark(staging) == state.snapshotMark) {
    TrimStaging(staging);
    state.snapshotMark = ReadStagingMark(staging);
  }
  return FinishStep::Done;
}

void RecordLastUpdate(ProgramClock& clock, const std::string& webTimeBase, const std::function<DateTime()>& computerClock,
                      const std::string& settingsFile) {
  FetchWebTime(clock, PlainHttpRead(webTimeBase + "/special/time/"));
  const std::optional<DateTime> server = clock.ServerTime();
  const DateTime now = server ? *server : computerClock();
  IniFile(settingsFile).Write("Date", "Last_Update", FormatDateTime(LongChineseText(now), "-", true));
}

}  // namespace pk
