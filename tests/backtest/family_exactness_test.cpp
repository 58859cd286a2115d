// The sky plans, the sky nine-code plan and the trend-code plans replayed from the archive
// issue, period by period, the recommendations live tracking records when the same draws
// are followed one at a time through the analysis pass, and judge them alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "app/analysis_pass.h"
#include "app/draw_arrivals.h"
#include "app/program.h"
#include "app/statistics_steps.h"
#include "backtest/replay.h"
#include "base/text.h"
#include "companion_client/companion_library.h"
#include "store/draw_archive.h"
#include "support/temp_home.h"
#include "widgets/recording_platform.h"

namespace pk {
namespace {

constexpr int kDayDraws = 40, kLiveDraws = 320;
constexpr int64_t kFirstPeriod = 730000;

struct Segment {
  int from, to;  // draw indices [from, to)
  std::vector<int> pattern;
};

// Champion gaps the sky jump plans answer: alternating, constant, cycling and doubled.
const std::vector<Segment> kGapSegments = {
    {45, 75, {0, 1}},      {90, 115, {0}},       {130, 150, {4}},      {165, 185, {2}},
    {200, 230, {0, 1, 2}}, {245, 275, {0, 0, 1, 1}}, {285, 315, {0, 0, 2}},
};
// Where each champion stood in the draw before: 2 again and again makes the cold group win
// in a row; a fresh position (-1, the longest unused of 3..10) is hot.
const std::vector<Segment> kPositionSegments = {
    {60, 100, {2}}, {150, 200, {2, -1}}, {230, 290, {-1, -1, 2, 2}}, {300, 340, {-1, -1, 2}},
};

const Segment* SegmentAt(const std::vector<Segment>& segments, int i) {
  for (const Segment& s : segments) {
    if (i >= s.from && i < s.to) return &s;
  }
  return nullptr;
}

std::vector<std::array<std::string, 10>> SkyFiringDraws(int count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<int> champions(count), positions(count, 0);
  int fresh = 0;
  for (int i = 0; i < count; ++i) {
    const Segment* gaps = i > 0 ? SegmentAt(kGapSegments, i) : nullptr;
    champions[i] = gaps ? (champions[i - 1] + gaps->pattern[(i - gaps->from) % gaps->pattern.size()]) % 10 + 1
                        : static_cast<int>(random() % 10) + 1;
    const Segment* place = SegmentAt(kPositionSegments, i);
    int position = place ? place->pattern[(i - place->from) % place->pattern.size()] : static_cast<int>(random() % 9) + 2;
    if (position < 0) position = 3 + fresh++ % 8;
    positions[i] = i > 0 && champions[i] == champions[i - 1] ? 1 : position;
  }
  std::vector<std::array<std::string, 10>> draws(count);
  for (int i = 0; i < count; ++i) {
    std::array<int, 10> order{};
    order[0] = champions[i];
    if (i + 1 < count && positions[i + 1] != 1) order[positions[i + 1] - 1] = champions[i + 1];
    std::vector<int> rest;
    for (int car = 1; car <= 10; ++car) {
      if (std::find(order.begin(), order.end(), car) == order.end()) rest.push_back(car);
    }
    std::shuffle(rest.begin(), rest.end(), random);
    for (int& slot : order) {
      if (slot == 0) {
        slot = rest.back();
        rest.pop_back();
      }
    }
    for (int p = 0; p < 10; ++p) draws[i][p] = (order[p] < 10 ? "0" : "") + std::to_string(order[p]);
  }
  return draws;
}

struct Row {
  int64_t period;
  std::string codes, remark;
  bool hit;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.period << " " << row.codes << " " << row.remark << (row.hit ? " hit" : " miss");
}

// Follows the draws through the analysis pass and keeps the rows live tracking judged.
class FamilyExactness : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    live_ = new Live;
    Live& live = *live_;
    live.program.archive = std::make_unique<DrawArchive>(DrawArchive::PathIn(live.home.Path()));
    OpenAndLoadExtremes(live.program);
    Program& program = live.program;
    // Stored trend records beyond the longest walk (so no pass writes one back) and
    // warning distances wide enough that the trend plans recommend in most passes.
    std::mt19937 random(99);
    for (auto& table : program.trend.ExtremeTables) {
      for (auto& records : table) {
        for (std::string& record : records) record = std::to_string(62 + random() % 5);
      }
    }
    for (int family = 8; family <= 10; ++family) program.distances[family] = 50;

    const auto draws = SkyFiringDraws(kDayDraws + kLiveDraws, 1812);
    std::string day;
    for (int i = 0; i < kDayDraws; ++i) day += Join(std::vector<std::string>(draws[i].begin(), draws[i].end()), " ") +
                                               "  " + std::to_string(kFirstPeriod + i) + "  ";
    std::lock_guard lock(program.drawLock);
    ASSERT_TRUE(LoadDayAnswer(program, day));
    RunFull(program);
    live.KeepTrendRows();
    for (int i = kDayDraws; i < kDayDraws + kLiveDraws; ++i) {
      DeliverFeedStep(program, {{draws[i], std::to_string(kFirstPeriod + i)}});
      live.KeepTrendRows();
    }
  }

  static void TearDownTestSuite() {
    delete live_;
    live_ = nullptr;
  }

  struct Live {
    test::TempHome home;
    RecordingPlatform platform;
    Program program{platform, home.Path()};
    std::map<std::string, std::vector<Row>> trendRows;  // by family name

    // The trend recommendations of the pass just run, judged once the next draw is in.
    std::vector<std::pair<std::string, Row>> issued;
    void KeepTrendRows() {
      const DrawRecord& newest = program.history.back();
      const int64_t period = std::stoll(newest[kPeriodColumn]);
      for (auto& [family, row] : issued) {
        if (row.period != period) continue;
        row.hit = Contains(row.codes, newest[kChampionDigitColumn]);
        trendRows[family].push_back(row);
      }
      issued.clear();
      for (const RecommendationRowTexts& texts : program.stats.Recommendations) {
        for (const char* family : {"五码走势", "六码走势", "七码走势"}) {
          if (texts[4].rfind(std::string(family) + "[", 0) != 0) continue;
          issued.push_back({family, {period + 1, texts[0].substr(std::string("买：").size()), texts[4], false}});
        }
      }
    }
  };

  // The replay of the archived draws, rows by plan name, from the first period live
  // tracking judged on.
  static std::map<std::string, std::vector<Row>> ReplayedRows(const std::string& family) {
    Program& program = live_->program;
    ReplaySources sources;
    sources.nineCodeKills = [&](const std::string& draws, int slots, int offset) {
      return program.companion().Qelmora(draws, slots, offset);
    };
    sources.trend = std::make_shared<const TrendPlanData>(program.trend);
    sources.distances = program.distances;
    std::vector<ReplayRow> rows;
    sources.onRow = [&](const ReplayRow& row) { rows.push_back(row); };
    const std::vector<ArchivedDraw> archived = program.archive->Read({});
    EXPECT_EQ(archived.size(), static_cast<size_t>(kDayDraws + kLiveDraws));
    const ReplayResult result = ReplayPlans(archived, BetSettings{}, sources);
    std::map<std::string, std::vector<Row>> byPlan;
    for (const PlanOutcome& plan : result.plans) {
      if (plan.family == family) byPlan[plan.name];
    }
    for (const ReplayRow& row : rows) {
      const PlanOutcome& plan = result.plans[row.plan];
      if (plan.family != family || row.period < kFirstPeriod + kDayDraws) continue;
      byPlan[plan.name].push_back({row.period, row.codes, row.remark, row.hit});
    }
    return byPlan;
  }

  static std::vector<Row> Judged(const std::vector<SkyIssuedRow>& rows) {
    std::vector<Row> judged;
    for (const SkyIssuedRow& row : rows) {
      if (row.judged) judged.push_back({std::stoll(row.period), row.codes, row.remark, row.hit});
    }
    return judged;
  }

  static Live* live_;
};

FamilyExactness::Live* FamilyExactness::live_ = nullptr;

TEST_F(FamilyExactness, SkyJumpPlansIssueAndJudgeTheRowsOfTheJumpGrid) {
  std::map<std::string, std::vector<Row>> live;
  for (const Row& row : Judged(live_->program.plans.SkyJumpRows)) {
    live[row.remark.substr(row.remark.find('[') + 1, row.remark.size() - row.remark.find('[') - 2)].push_back(row);
  }
  std::map<std::string, std::vector<Row>> replayed = ReplayedRows("天空");
  EXPECT_EQ(replayed.erase("天空九码"), 1u);
  EXPECT_EQ(replayed.size(), 16u);
  // The histories make most plans fire, the hot/cold plans among them.
  std::set<std::string> fired;
  for (const auto& [name, rows] : live) fired.insert(name);
  EXPECT_GE(fired.size(), 10u);
  EXPECT_TRUE(fired.count("天空-冷热AB") && fired.count("天空-热连")) << testing::PrintToString(fired);
  for (auto& [name, rows] : replayed) EXPECT_EQ(rows, live[name]) << name;
}

TEST_F(FamilyExactness, SkyNineCodePlanJudgesTheRowsOfItsGridWithTheCompanionLibrary) {
  const std::vector<Row> live = Judged(live_->program.plans.SkyNineRows);
  std::vector<Row> fromLive;
  for (const Row& row : live) {
    if (row.period >= kFirstPeriod + kDayDraws) fromLive.push_back({row.period, row.codes, "天空九码", row.hit});
  }
  ASSERT_GE(fromLive.size(), 20u);
  EXPECT_EQ(ReplayedRows("天空")["天空九码"], fromLive);
}

TEST_F(FamilyExactness, TrendPlansIssueTheRecommendationsOfEveryPass) {
  const auto replayed = ReplayedRows("走势");
  ASSERT_EQ(replayed.size(), 3u);
  for (const auto& [name, rows] : replayed) {
    const std::vector<Row>& live = live_->trendRows[name];
    EXPECT_GE(live.size(), 20u) << name;
    EXPECT_EQ(rows, live) << name;
  }
}

}  // namespace
}  // namespace pk
