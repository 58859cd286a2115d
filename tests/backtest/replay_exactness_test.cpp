// The replay judges every plan as live tracking does: draws followed one at a time
// through the analysis pass, kept in the archive by the intakes, replayed from the
// archive, give the same outcomes and runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "acquire/draw_intake.h"
#include "app/draw_arrivals.h"
#include "app/analysis_pass.h"
#include "app/program.h"
#include "backtest/replay.h"
#include "app/statistics_steps.h"
#include "store/draw_archive.h"
#include "support/temp_home.h"
#include "widgets/recording_platform.h"

namespace pk {
namespace {

// Builds one random finishing order by shuffling 1 to 10 and writing each number with two digits,
// so 7 becomes "07" and 10 stays "10". Each call advances the generator, so the seed fixes the
// whole sequence of orders.
std::array<std::string, 10> RandomOrder(std::mt19937& random) {
  std::array<int, 10> cars;
  std::iota(cars.begin(), cars.end(), 1);
  std::shuffle(cars.begin(), cars.end(), random);
  std::array<std::string, 10> numbers;
  for (int p = 0; p < 10; ++p) numbers[p] = (cars[p] < 10 ? "0" : "") + std::to_string(cars[p]);
  return numbers;
}

TEST(ReplayExactness, KillFormulasMatchLiveTrackingOverSeveralHundredDraws) {
  // Forty draws arrive together as one day text and three hundred arrive one at a time through the
  // feed step, so the history must end with 340 draws.
  constexpr int kDayDraws = 40, kLiveDraws = 300;
  test::TempHome home;
  RecordingPlatform platform;
  Program program(platform, home.Path());
  program.archive = std::make_unique<DrawArchive>(DrawArchive::PathIn(home.Path()));
  OpenAndLoadExtremes(program);

  std::mt19937 random(1804);
  int64_t period = 730000;
  std::string day;
  // Each draw is ten two-digit numbers, each followed by a space, then one more space, the period
  // and two spaces, with periods counting up from 730000.
  for (int i = 0; i < kDayDraws; ++i) {
    for (const std::string& number : RandomOrder(random)) day += number + " ";
    day += " " + std::to_string(period++) + "  ";
  }
  {
    // The day load, the full analysis and every feed step all run while the program's draw lock is
    // held.
    std::lock_guard lock(program.drawLock);
    ASSERT_TRUE(LoadDayAnswer(program, day));
    RunFull(program);
    for (int i = 0; i < kLiveDraws; ++i) DeliverFeedStep(program, {{RandomOrder(random), std::to_string(period++)}});
  }
  ASSERT_EQ(program.history.size(), static_cast<size_t>(kDayDraws + kLiveDraws));

  // The archive must hold one row for each history entry, or the replay would judge a shorter
  // sequence than live tracking did.
  const std::vector<ArchivedDraw> archived = program.archive->Read({});
  ASSERT_EQ(archived.size(), program.history.size());
  const ReplayResult replay = ReplayPlans(archived, BetSettings{});
  ASSERT_FALSE(replay.stopped);
  ASSERT_GE(replay.plans.size(), 10u);
  // Only the first ten plans are compared, one for each live tracker, and plan k must carry the
  // name 公式 followed by k+1.
  for (int k = 0; k < 10; ++k) {
    const PlanOutcome& plan = replay.plans[k];
    EXPECT_EQ(plan.name, "公式" + std::to_string(k + 1));
    int64_t hits = 0, misses = 0;
    // Live counts come from the k-th outcome of each kill row. Any outcome other than Hit or Miss
    // adds to neither, which is why issued is expected to equal their sum.
    for (const KillRow& row : program.kills.KillTable) {
      hits += row.outcomes[k] == KillOutcome::Hit;
      misses += row.outcomes[k] == KillOutcome::Miss;
    }
    EXPECT_EQ(plan.hits, hits) << plan.name;
    EXPECT_EQ(plan.misses, misses) << plan.name;
    EXPECT_EQ(plan.issued, hits + misses) << plan.name;
    const PlanTracker& live = program.kills.Trackers[k];
    EXPECT_EQ(plan.runs.CurrentHits, live.CurrentHits) << plan.name;
    EXPECT_EQ(plan.runs.CurrentMisses, live.CurrentMisses) << plan.name;
    EXPECT_EQ(plan.runs.MaxHits, live.MaxHits) << plan.name;
    EXPECT_EQ(plan.runs.MaxMisses, live.MaxMisses) << plan.name;
  }
}

TEST(ReplayExactness, AStopInTheMiddleKeepsNoOutcome) {
  // A hundred thousand shuffled draws with periods from 1 make the replay long enough for progress
  // to be reported many times before it ends.
  std::vector<ArchivedDraw> draws(100000);
  std::mt19937 random(7);
  for (size_t i = 0; i < draws.size(); ++i) {
    draws[i].period = static_cast<int64_t>(i + 1);
    std::iota(draws[i].numbers.begin(), draws[i].numbers.end(), 1);
    std::shuffle(draws[i].numbers.begin(), draws[i].numbers.end(), random);
  }
  std::stop_source stop;
  double seen = 0;
  // The callback asks for a stop once progress passes 0.3. The result must then be marked stopped
  // and keep no plan, and the last progress seen must lie strictly between 0.3 and 1, showing that
  // the replay ended early.
  const ReplayResult result = ReplayPlans(draws, BetSettings{}, [&](double done) {
    seen = done;
    if (done > 0.3) stop.request_stop();
  }, stop.get_token());
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.plans.empty());
  EXPECT_GT(seen, 0.3);
  EXPECT_LT(seen, 1.0);
}

}  // namespace
}  // namespace pk
