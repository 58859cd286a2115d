// The extremes computations, fast against the reference versions, in one run:
// - reference and fast versions of each computation on the same 100,000-draw history;
// - the fast versions alone on 1,000,000 draws;
// then a summary with the speed-ups, the checks the engine is held to, and the peak memory.
//
// The reference trend procedure takes minutes on 100,000 draws; it is measured on a few
// columns of each trend table (every row) and scaled to all columns, which is exact enough
// because every column costs the same: nine passes over all draws per row.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "store/table_keys.h"
#include "workshop/combination_extremes.h"
#include "workshop/kill_rule_extremes.h"
#include "workshop/trend_extremes.h"

namespace {

using namespace pk;

// Sizes the shared history on which each reference and fast pair is timed, so every speed-up below
// compares the two versions on identical draws.
constexpr size_t kReferenceDraws = 100'000;
constexpr size_t kLargeDraws = 1'000'000;
// Columns each trend table keeps in its subset; the subset total is this times the number of trend
// tables, and PrintSummary divides the full column count by it to scale the reference time.
constexpr size_t kReferenceTrendColumnsPerTable = 2;

// Each draw reshuffles the previous order in place, so every draw is a permutation of cars 1 to
// 10; a fixed seed gives the same history on every run and every count.
WorkshopDraws RandomHistory(size_t count, uint64_t seed) {
  std::mt19937_64 random(seed);
  WorkshopDraws draws;
  draws.Reserve(count);
  std::array<uint8_t, 10> cars{};
  std::iota(cars.begin(), cars.end(), uint8_t{1});
  for (size_t i = 0; i < count; ++i) {
    std::shuffle(cars.begin(), cars.end(), random);
    draws.AppendNumbers(cars);
  }
  return draws;
}

// Pairs each key with an empty text as its second field, one row per key, in the order the key
// list gives.
std::vector<StoredExtreme> Rows(const std::vector<std::string>& keys) {
  std::vector<StoredExtreme> rows;
  for (const std::string& key : keys) rows.push_back({key, ""});
  return rows;
}

struct Workload {
  std::vector<std::vector<StoredExtreme>> combination_tables;  // sizes 2..9
  std::vector<TrendTable> trend_tables;                        // sizes 5..7
  std::vector<TrendTable> trend_subsets;                       // a few columns of each
  std::vector<std::vector<StoredExtreme>> kill_tables;         // kill_one, kill_one_4
  size_t trend_columns = 0;
  size_t trend_subset_columns = 0;

  // Copying each trend table into its subset must happen before the table is moved into
  // trend_tables; after the move the table's columns would no longer be there to copy.
  Workload() {
    for (int size = kMinCombinationSize; size <= kMaxCombinationSize; ++size)
      combination_tables.push_back(Rows(CombinationKeys(size)));
    for (int size = kMinTrendSize; size <= kMaxTrendSize; ++size) {
      TrendTable table;
      table.columns = TrendColumns(size);
      table.patterns = TrendPatterns();
      trend_columns += table.columns.size();
      TrendTable subset = table;
      subset.columns.resize(kReferenceTrendColumnsPerTable);
      trend_subset_columns += subset.columns.size();
      trend_tables.push_back(std::move(table));
      trend_subsets.push_back(std::move(subset));
    }
    kill_tables.push_back(Rows(KillRuleKeys(3)));
    kill_tables.push_back(Rows(KillRuleKeys(4)));
  }
};

// Built on the first call and kept for the process, so every benchmark and the summary see the
// same tables and column counts.
const Workload& Tables() {
  static const Workload workload;
  return workload;
}

// Each count's history is made on its first request and then kept; references handed out stay
// valid because std::map never moves its nodes when later entries are inserted.
const WorkshopDraws& History(size_t count) {
  static std::map<size_t, WorkshopDraws> histories;
  auto it = histories.find(count);
  if (it == histories.end()) it = histories.emplace(count, RandomHistory(count, 20150405)).first;
  return it->second;
}

// Returns the total row count over all combination tables; it becomes the benchmark's rows counter
// and keeps the work from being optimised away.
size_t Combinations(const WorkshopDraws& draws, ExtremesMethod method) {
  size_t rows = 0;
  for (const auto& table : Tables().combination_tables)
    rows += ComputeCombinationExtremes(draws, table, {}, method).rows.size();
  return rows;
}

// The caller chooses the tables, so the same routine times either the full trend tables or their
// column subsets.
size_t Trends(const WorkshopDraws& draws, ExtremesMethod method, const std::vector<TrendTable>& tables) {
  size_t rows = 0;
  for (const auto& table : tables) rows += ComputeTrendExtremes(draws, table, {}, method).rows.size();
  return rows;
}

size_t Kills(const WorkshopDraws& draws, ExtremesMethod method) {
  size_t rows = 0;
  // The last draw's index, for example 99,999 for 100,000 draws; an empty history would give -1.
  const int64_t v = static_cast<int64_t>(draws.size()) - 1;
  for (const auto& table : Tables().kill_tables)
    rows += ComputeKillRuleExtremes(draws, table, v, {}, method).rows.size();
  return rows;
}

// Keeps every benchmark's time per iteration (milliseconds) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Keyed by the registered name such as "combination/fast/100k"; values are milliseconds because
  // every benchmark is registered with kMillisecond.
  std::map<std::string, double> milliseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

// Each iteration is one computation run over a snapshot just read: a fresh copy of the
// history (made outside the timing), so that nothing derived from an earlier run is reused.
void Register(const std::string& name, size_t draws, bool once,
              std::function<size_t(const WorkshopDraws&)> work) {
  // draws and work are captured by value because the registered benchmark runs after Register has
  // returned; rows ends up holding the last iteration's count.
  auto* bench = benchmark::RegisterBenchmark(name.c_str(), [draws, work](benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // Copying from the cached history gives each iteration a fresh snapshot while the cache
      // itself stays untouched for later benchmarks.
      const WorkshopDraws snapshot = History(draws);
      state.ResumeTiming();
      benchmark::DoNotOptimize(rows = work(snapshot));
    }
    state.counters["rows"] = static_cast<double>(rows);
  });
  bench->Unit(benchmark::kMillisecond)->UseRealTime();
  // Reference versions run a single iteration because they are slow; fast versions let the library
  // choose how many.
  if (once) bench->Iterations(1);
}

void RegisterAll() {
  using M = ExtremesMethod;
  const auto& tables = Tables();
  Register("combination/reference/100k", kReferenceDraws, true,
           [](const WorkshopDraws& d) { return Combinations(d, M::kReference); });
  Register("combination/fast/100k", kReferenceDraws, false,
           [](const WorkshopDraws& d) { return Combinations(d, M::kFast); });
  // The reference trend run uses only the subsets; "trend/fast-subset/100k" times the fast version
  // on the same columns for a like-for-like ratio, and "trend/fast/100k" supplies the full-table
  // figure compared against the scaled reference.
  Register("trend/reference-subset/100k", kReferenceDraws, true,
           [&](const WorkshopDraws& d) { return Trends(d, M::kReference, tables.trend_subsets); });
  Register("trend/fast-subset/100k", kReferenceDraws, false,
           [&](const WorkshopDraws& d) { return Trends(d, M::kFast, tables.trend_subsets); });
  Register("trend/fast/100k", kReferenceDraws, false,
           [&](const WorkshopDraws& d) { return Trends(d, M::kFast, tables.trend_tables); });
  Register("kill/reference/100k", kReferenceDraws, true, [](const WorkshopDraws& d) { return Kills(d, M::kReference); });
  Register("kill/fast/100k", kReferenceDraws, false, [](const WorkshopDraws& d) { return Kills(d, M::kFast); });
  Register("combination/fast/1m", kLargeDraws, false, [](const WorkshopDraws& d) { return Combinations(d, M::kFast); });
  Register("trend/fast/1m", kLargeDraws, false,
           [&](const WorkshopDraws& d) { return Trends(d, M::kFast, tables.trend_tables); });
  Register("kill/fast/1m", kLargeDraws, false, [](const WorkshopDraws& d) { return Kills(d, M::kFast); });
}

void PrintSummary(const std::map<std::string, double>& ms) {
  // A benchmark left out by a filter reads as 0 here; ratio then yields 0 instead of dividing by
  // zero, and its target prints NOT MET.
  const auto get = [&](const char* name) {
    const auto it = ms.find(name);
    return it == ms.end() ? 0.0 : it->second;
  };
  // For instance, 30 columns in all over 6 measured gives 10, so a 1,200 ms subset time stands for
  // 12,000 ms.
  const double scale = static_cast<double>(Tables().trend_columns) / static_cast<double>(Tables().trend_subset_columns);
  const double combination_reference = get("combination/reference/100k");
  const double trend_reference = get("trend/reference-subset/100k") * scale;
  const double kill_reference = get("kill/reference/100k");
  const double combination_fast = get("combination/fast/100k");
  const double trend_fast = get("trend/fast/100k");
  const double kill_fast = get("kill/fast/100k");
  const double all_large = get("combination/fast/1m") + get("trend/fast/1m") + get("kill/fast/1m");
  const auto ratio = [](double slow, double fast) { return fast > 0 ? slow / fast : 0.0; };
  const auto verdict = [](bool ok) { return ok ? "met" : "NOT MET"; };
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes; it covers the whole
  // process, including both cached histories and the tables.
  const double peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;

  std::printf("\nSpeed-up over the reference procedure on %zu draws (same history, same run):\n", kReferenceDraws);
  std::printf("  combination omission  %10.1f ms -> %8.2f ms  %8.0fx  (target 50x: %s)\n", combination_reference,
              combination_fast, ratio(combination_reference, combination_fast),
              verdict(ratio(combination_reference, combination_fast) >= 50));
  std::printf("  trend runs            %10.1f ms -> %8.2f ms  %8.0fx  (target 500x: %s)\n", trend_reference, trend_fast,
              ratio(trend_reference, trend_fast), verdict(ratio(trend_reference, trend_fast) >= 500));
  std::printf("      reference trend time measured on %zu of %zu columns (all 60 rows) and scaled by %.1f;\n"
              "      on those columns alone the fast version is %.0fx faster\n",
              Tables().trend_subset_columns, Tables().trend_columns, scale,
              ratio(get("trend/reference-subset/100k"), get("trend/fast-subset/100k")));
  std::printf("  kill rule opens       %10.1f ms -> %8.2f ms  %8.0fx  (target 50x: %s)\n", kill_reference, kill_fast,
              ratio(kill_reference, kill_fast), verdict(ratio(kill_reference, kill_fast) >= 50));
  std::printf("All three fast on %zu draws: %.1f ms (combination %.1f, trend %.1f, kill %.1f)\n", kLargeDraws,
              all_large, get("combination/fast/1m"), get("trend/fast/1m"), get("kill/fast/1m"));
  // Sets all three fast computations on the large history against the reference combination
  // omission alone on the smaller one.
  std::printf("  against the reference combination omission on %zu draws, %.1f ms: %s\n", kReferenceDraws,
              combination_reference, verdict(all_large < combination_reference));
  std::printf("Peak memory of this whole run: %.0f MB (target for %zu draws: under 200 MB: %s)\n", peak_mb,
              kLargeDraws, verdict(peak_mb < 200));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Unknown arguments end the run before anything is registered or timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Registration must precede the run; the reporter collects times as runs finish, and the summary
  // is printed from them before Shutdown.
  RegisterAll();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.milliseconds);
  benchmark::Shutdown();
  return 0;
}
