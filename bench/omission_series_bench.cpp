// The omission series of one target over 500,000 draws: the engine against a plain walk
// over the draws that tests the champion's digit against the combination's text, as the
// combination table's rows are counted. Prints whether the engine meets its target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/files.h"
#include "stats/omission_series.h"
#include "store/draw_archive.h"

namespace {

constexpr size_t kDraws = 500000;
constexpr double kTargetMs = 100;  // "well under a second"

const std::vector<pk::FinishingOrder>& Draws() {
  static const std::vector<pk::FinishingOrder> draws = [] {
    std::mt19937 random(500000);
    std::vector<pk::FinishingOrder> all(kDraws);
    for (pk::FinishingOrder& draw : all) {
      for (int p = 0; p < 10; ++p) draw[p] = static_cast<uint8_t>(p + 1);
      for (int i = 9; i > 0; --i) std::swap(draw[i], draw[random() % (i + 1)]);
    }
    return all;
  }();
  return draws;
}

// The same figures from a plain walk over the draws: the champion's digit looked up in the
// combination's text, the droughts and the histogram in growing containers.
struct Walked {
  std::vector<int32_t> omission;
  std::vector<std::pair<int32_t, size_t>> droughts;  // length, hit
  std::map<int32_t, int32_t> histogram;
};

Walked PlainWalk(const std::vector<pk::FinishingOrder>& draws, const std::string& key) {
  Walked walked;
  int32_t current = 0;
  for (size_t d = 0; d < draws.size(); ++d) {
    const std::string digit = std::to_string(draws[d][0] % 10);
    if (key.find(digit) != std::string::npos) {
      walked.droughts.emplace_back(current, d);
      ++walked.histogram[current];
      current = 0;
    } else {
      ++current;
    }
    walked.omission.push_back(current);
  }
  return walked;
}

const pk::OmissionTarget kNineCodes = *pk::ParseOmissionTarget("1,2,3,4,5,6,7,8,9");
const pk::OmissionTarget kFiveCodes = *pk::ParseOmissionTarget("1,3,5,7,9");

double engineMs = 0, walkMs = 0, windowMs = 0;

void BM_EngineNineCodes(benchmark::State& state) {
  const auto& draws = Draws();
  for (auto _ : state) benchmark::DoNotOptimize(pk::ComputeOmissionSeries(draws, kNineCodes, 20, 2));
}
BENCHMARK(BM_EngineNineCodes)->Unit(benchmark::kMillisecond);

void BM_EngineFiveCodes(benchmark::State& state) {
  const auto& draws = Draws();
  for (auto _ : state) benchmark::DoNotOptimize(pk::ComputeOmissionSeries(draws, kFiveCodes, 20, 4));
}
BENCHMARK(BM_EngineFiveCodes)->Unit(benchmark::kMillisecond);

void BM_EnginePosition(benchmark::State& state) {
  const auto& draws = Draws();
  const pk::OmissionTarget position = *pk::ParseOmissionTarget("p3");
  for (auto _ : state) benchmark::DoNotOptimize(pk::ComputeOmissionSeries(draws, position, 80, 30));
}
BENCHMARK(BM_EnginePosition)->Unit(benchmark::kMillisecond);

void BM_PlainWalkNineCodes(benchmark::State& state) {
  const auto& draws = Draws();
  const std::string key = kNineCodes.Key();
  for (auto _ : state) benchmark::DoNotOptimize(PlainWalk(draws, key));
}
BENCHMARK(BM_PlainWalkNineCodes)->Unit(benchmark::kMillisecond);

// What the chart window computes off its thread for "全部": the whole archive read from
// draws.db, then the nine-code series.
void BM_WindowFromArchive(benchmark::State& state) {
  const auto& orders = Draws();
  pk::TemporaryFolder home{"pkcalc-omission-bench"};
  pk::DrawArchive archive(pk::DrawArchive::PathIn(home.Path()));
  std::vector<pk::ArchivedDraw> draws(orders.size());
  for (size_t d = 0; d < orders.size(); ++d) draws[d] = {static_cast<int64_t>(700001 + d), "", orders[d]};
  archive.Add(draws);
  for (auto _ : state) {
    const std::vector<pk::ArchivedDraw> read = archive.Read({});
    benchmark::DoNotOptimize(pk::ComputeOmissionSeries(pk::FinishingOrdersOf(read), kNineCodes, 20, 2));
  }
}
BENCHMARK(BM_WindowFromArchive)->Unit(benchmark::kMillisecond);

// Collects the nine-code figures for the summary.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime();
      if (run.benchmark_name() == "BM_EngineNineCodes") engineMs = ms;
      if (run.benchmark_name() == "BM_PlainWalkNineCodes") walkMs = ms;
      if (run.benchmark_name() == "BM_WindowFromArchive") windowMs = ms;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Draws();  // generated once, outside the timings
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  if (engineMs > 0) {
    std::printf("\nnine-code series over %zu draws: engine %.2f ms (target under %.0f ms: %s)", kDraws, engineMs,
                kTargetMs, engineMs < kTargetMs ? "met" : "MISSED");
    if (walkMs > 0) std::printf(", plain walk %.2f ms, %.1fx", walkMs, walkMs / engineMs);
    std::printf("\n");
  }
  if (windowMs > 0) std::printf("the chart window's archive read plus the series: %.0f ms\n", windowMs);
  benchmark::Shutdown();
  return 0;
}
