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
#include <numeric>
#include <random>

#include "base/files.h"
#include "app/analysis_pass.h"
#include "app/program.h"
#include "backtest/replay.h"
#include "model/draw_history.h"
#include "store/draw_archive.h"
#include "widgets/recording_platform.h"

namespace {

using namespace pk;

constexpr size_t kArchiveDraws = 500000;
constexpr int kSliceHistory = 2000;  // draws held before the slice is followed
constexpr int kSliceDraws = 100;     // draws followed one at a time

std::vector<ArchivedDraw> RandomDraws(size_t count) {
  std::mt19937 random(20150405);
  std::vector<ArchivedDraw> draws(count);
  for (size_t i = 0; i < count; ++i) {
    draws[i].period = 100000 + static_cast<int64_t>(i);
    std::iota(draws[i].numbers.begin(), draws[i].numbers.end(), 1);
    std::shuffle(draws[i].numbers.begin(), draws[i].numbers.end(), random);
  }
  return draws;
}

const std::vector<ArchivedDraw>& Draws() {
  static const std::vector<ArchivedDraw> draws = RandomDraws(kArchiveDraws);
  return draws;
}

double replaySeconds = 0, liveSecondsPerDraw = 0;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ReplayFromMemory(benchmark::State& state) {
  const auto& draws = Draws();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ReplayResult result = ReplayPlans(draws, BetSettings{});
    replaySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(result);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

void ArchiveReadAndReplay(benchmark::State& state) {
  TemporaryFolder home{"pkcalc-backtest"};
  DrawArchive archive(DrawArchive::PathIn(home.Path()));
  archive.Add(Draws());
  for (auto _ : state) {
    const std::vector<ArchivedDraw> draws = archive.Read({});
    ReplayResult result = ReplayPlans(draws, BetSettings{});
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
BENCHMARK(ArchiveReadAndReplay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FollowOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (replaySeconds > 0 && liveSecondsPerDraw > 0) {
    const double scaled = liveSecondsPerDraw * static_cast<double>(kArchiveDraws);
    std::printf(
        "Replay of %zu draws: %.2f s. Following them one at a time through the analysis pass, measured on "
        "%d draws after a history of %d and scaled: %.0f s (at least; a longer history makes each pass "
        "slower). Speed-up: %.0fx. Peak resident memory: %.0f MB.\n",
        kArchiveDraws, replaySeconds, kSliceDraws, kSliceHistory, scaled, scaled / replaySeconds, PeakMegabytes());
  }
  return 0;
}
