// The backtest over 500,000 draws: the replay of every plan family from memory, and the
// archive read plus the replay as the window runs it. Against it, the same draws followed
// one at a time through the analysis pass, measured on a slice and scaled (the pass
// rebuilds its tables over the whole history, so a pass on a longer history costs more:
// the scaled figure is a lower bound). Peak memory is the process's peak resident size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "base/files.h"
#include "base/program_folder.h"
#include "app/analysis_pass.h"
#include "app/program.h"
#include "app/statistics_steps.h"
#include "backtest/replay.h"
#include "companion_client/companion_library.h"
#include "model/draw_history.h"
#include "store/draw_archive.h"
#include "support/random_draws.h"
#include "widgets/recording_platform.h"

namespace {

using namespace pk;

constexpr size_t kArchiveDraws = 500000;
constexpr int kSliceHistory = 2000;  // draws held before the slice is followed
constexpr int kSliceDraws = 100;     // draws followed one at a time

const std::vector<ArchivedDraw>& Draws() {
  static const std::vector<ArchivedDraw> draws = test::RandomDraws(kArchiveDraws);
  return draws;
}

double replaySeconds = 0, liveSecondsPerDraw = 0;
size_t plansReplayed = 0;

// The delivered store's trend records and the companion library, as the program has them.
struct Sources {
  TemporaryFolder home{"pkcalc-backtest"};
  RecordingPlatform platform;
  Program program{platform, home.Path()};
  CompanionLibrary library{ProgramFolder()};
  ReplaySources all, nineCodeOnly, trendOnly;

  Sources() {
    OpenAndLoadExtremes(program);
    all.trend = trendOnly.trend = std::make_shared<const TrendPlanData>(program.trend);
    all.distances = nineCodeOnly.distances = trendOnly.distances = program.distances;
    all.nineCodeKills = nineCodeOnly.nineCodeKills = [this](const std::string& draws, int slots, int offset) {
      return library.Qelmora(draws, slots, offset);
    };
  }
};

Sources& TheSources() {
  static Sources sources;
  return sources;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Every family: the kill formulas, the sky jump plans, the sky nine-code plan through the
// companion library and the trend-code plans over the delivered store's records.
void ReplayFromMemory(benchmark::State& state) {
  const auto& draws = Draws();
  const ReplaySources& sources = TheSources().all;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ReplayResult result = ReplayPlans(draws, BetSettings{}, sources);
    replaySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    plansReplayed = result.plans.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

// The families one by one, for what each costs: the kill formulas and the sky jump plans
// need no source; the nine-code plan adds the library's calls; the trend plans the rest.
void ReplayWithoutSources(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReplayPlans(Draws(), BetSettings{}));
}

void ReplayWithNineCodeOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReplayPlans(Draws(), BetSettings{}, TheSources().nineCodeOnly));
}

void ReplayWithTrendOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReplayPlans(Draws(), BetSettings{}, TheSources().trendOnly));
}

void ArchiveReadAndReplay(benchmark::State& state) {
  TemporaryFolder home{"pkcalc-backtest"};
  DrawArchive archive(DrawArchive::PathIn(home.Path()));
  archive.Add(Draws());
  for (auto _ : state) {
    const std::vector<ArchivedDraw> draws = archive.Read({});
    ReplayResult result = ReplayPlans(draws, BetSettings{}, TheSources().all);
    benchmark::DoNotOptimize(result);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::array<std::string, 10> Texts(const ArchivedDraw& draw) {
  std::array<std::string, 10> texts;
  for (int p = 0; p < 10; ++p) texts[p] = TwoDigits(draw.numbers[p]);
  return texts;
}

void FollowOneAtATime(benchmark::State& state) {
  const auto& draws = Draws();
  for (auto _ : state) {
    state.PauseTiming();
    TemporaryFolder home{"pkcalc-backtest"};
    RecordingPlatform platform;
    Program program(platform, home.Path());
    OpenAndLoadExtremes(program);  // so that the trend plans run as well
    std::vector<std::string> fields;
    for (int i = 0; i < kSliceHistory; ++i) {
      for (const std::string& text : Texts(draws[i])) fields.push_back(text);
      fields.insert(fields.end(), {"", std::to_string(draws[i].period), ""});
    }
    std::lock_guard lock(program.drawLock);
    LoadDay(program, fields);
    RunFull(program);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = kSliceHistory; i < kSliceHistory + kSliceDraws; ++i) {
      AppendDraw(program, Texts(draws[i]), std::to_string(draws[i].period));
      RunIncremental(program);
    }
    liveSecondsPerDraw = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSliceDraws;
  }
  state.counters["s_per_draw"] = liveSecondsPerDraw;
}

BENCHMARK(ReplayFromMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReplayWithoutSources)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReplayWithNineCodeOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReplayWithTrendOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ArchiveReadAndReplay)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FollowOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (replaySeconds > 0 && liveSecondsPerDraw > 0) {
    const double scaled = liveSecondsPerDraw * static_cast<double>(kArchiveDraws);
    std::printf(
        "Replay of %zu draws, every family (%zu plans): %.2f s. Following them one at a time through the analysis pass, measured on "
        "%d draws after a history of %d and scaled: %.0f s (at least; a longer history makes each pass "
        "slower). Speed-up: %.0fx. Peak resident memory: %.0f MB.\n",
        kArchiveDraws, plansReplayed, replaySeconds, kSliceDraws, kSliceHistory, scaled, scaled / replaySeconds, PeakMegabytes());
  }
  return 0;
}
