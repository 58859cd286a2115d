// The backtest window through its widgets: opened from "操作" → "计划回测", a replay over a
// small archive fills the table, the chart holds a line per ticked plan and follows the
// ticks, and the export button writes the table as CSV with a byte-order mark.
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/replay_sources.h"
#include "backtest/replay.h"
#include "presenters/backtest_table.h"
#include "presenters/backtest_window.h"
#include "presenters/main_window_controls.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/report_list_adapter.h"
#include "gui/backtest_window_view.h"
#include "support/random_draws.h"
#include "support/file_bytes.h"
#include "window_test_program.h"

namespace pk {

class BacktestWindowTests : public QObject {
  Q_OBJECT

  static QStringList SeriesNames(QChartView& chart) {
    QStringList names;
    for (QAbstractSeries* series : chart.chart()->series()) names << series->name();
    return names;
  }

 private slots:
  void aReplayFromTheMenuFillsTheTableChartAndCsv() {
    test::WindowTestProgram app;
    const std::vector<ArchivedDraw> draws = test::RandomDraws(300);
    DrawArchive(DrawArchive::PathIn(app.home())).Add(draws);
    app.ShowWindows();
    QVERIFY(app.Settle());

    QMenu* operate = app.View(kMainWindow).Menu("操作");
    QVERIFY(operate);
    QAction* entry = nullptr;
    for (QAction* action : operate->actions())
      if (action->text() == kBacktestMenuItem) entry = action;
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(app.Settle());
    WindowView& view = app.View(kBacktestWindowName);
    QVERIFY(view.isVisible());
    QCOMPARE(view.windowTitle(), QStringLiteral("计划回测"));

    auto* start = app.Find<QAbstractButton>(kBacktestWindowName, kBacktestStartButton);
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);
    auto* message = app.Find<QLabel>(kBacktestWindowName, kBacktestMessage);
    QVERIFY(message);
    QTRY_VERIFY_WITH_TIMEOUT(message->text().startsWith(QStringLiteral("回测完成")), 20000);
    QVERIFY(app.Settle());

    // The table as the replay gives it with the program's sources: every family the
    // program can replay (the nine-code plan through its companion library).
    const ReplayResult expected = ReplayPlans(draws, BetSettings{0, 10, 2, 100}, ProgramReplaySources(app.program()));
    QVERIFY(std::any_of(expected.plans.begin(), expected.plans.end(),
                        [](const PlanOutcome& plan) { return plan.name == "天空九码"; }));
    const auto rows = BacktestRows(expected);
    QTableView* table = view.AdapterAs<ReportListAdapter>(kBacktestTable)->view();
    QCOMPARE(table->model()->rowCount(), static_cast<int>(rows.size()));
    QCOMPARE(table->model()->index(0, 8).data().toString(), ToQString(rows[0][8]));

    // A line per ticked plan: the first ones, each ending at the plan's final profit.
    auto* chart = view.findChild<QChartView*>(kBacktestChartView);
    QVERIFY(chart);
    const size_t ticked = std::min<size_t>(kBacktestFirstTicks, rows.size());
    QStringList names;
    for (size_t i = 0; i < ticked; ++i) names << ToQString(rows[i][0]);
    QCOMPARE(SeriesNames(*chart), names);
    auto* first = qobject_cast<QLineSeries*>(chart->chart()->series().front());
    QVERIFY(first);
    QCOMPARE(first->count(), static_cast<int>(expected.plans[0].profitPath.size()));
    QCOMPARE(first->points().back().x(), static_cast<double>(draws.back().period));
    QCOMPARE(first->points().back().y(), expected.plans[0].finalProfit);

    // A click on the first plan of the tick list takes its line away.
    QTableView* ticks = view.AdapterAs<ReportListAdapter>(kBacktestTicks)->view();
    const QModelIndex firstPlan = ticks->model()->index(0, 1);
    QTest::mouseClick(ticks->viewport(), Qt::LeftButton, {}, ticks->visualRect(firstPlan).center());
    QVERIFY(app.Settle());
    names.removeFirst();
    QCOMPARE(SeriesNames(*chart), names);

    // The export: UTF-8 with its byte-order mark, the captions, a line per plan.
    auto* save = app.Find<QPushButton>(kBacktestWindowName, kBacktestExportButton);
    QVERIFY(save);
    const std::string file = app.home() + "/回测.csv";
    app.platform().QueueSavePath(file);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(app.platform().SaveRequests().back().filter, std::string("CSV 文件（.csv）|*.csv"));
    const std::string csv = test::FileBytes(file);
    QVERIFY(csv.rfind("\xEF\xBB\xBF计划,推荐期数,中,错,命中率,最长连错,当前连错,投注总额,最终盈亏,最大回撤\r\n", 0) == 0);
    QCOMPARE(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')), rows.size() + 1);
    QVERIFY(csv.find(rows[0][0] + "," + rows[0][1] + ",") != std::string::npos);
  }
};

}  // namespace pk

int RunBacktestWindowTests(int argc, char** argv) {
  pk::BacktestWindowTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "backtest_window_tests.moc"
