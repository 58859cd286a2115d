// The omission chart window through its widgets: opened from the "查看" menu and from the
// right-click menus of the omission grid and the lists on the row clicked, its line,
// extreme and band, the droughts beside it, zoom and pan, and the PNG and CSV exports.
#include <QAction>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "gui/omission_chart_window_view.h"
#include "gui/table_export.h"
#include "presenters/main_window_controls.h"
#include "presenters/omission_view.h"
#include "presenters/recommendation_view.h"
#include "qt_controls/grid_adapter.h"
#include "qt_controls/report_list_adapter.h"
#include "store/draw_archive.h"
#include "store/table_keys.h"
#include "widgets/ui_models.h"
#include "support/file_bytes.h"
#include "window_test_program.h"

namespace pk {

// Each test builds its own WindowTestProgram with draws archived in its home folder, so no test
// sees another's draws.
class OmissionChartWindowTests : public QObject {
  Q_OBJECT

  // Draws with champions 1, 2, 3, … in turn from period 800001 (each order: the champion,
  // then the other cars ascending).
  static void ArchiveDraws(const std::string& home, int count) {
    // Worked example: i = 1 gives period 800002 with numbers 2 1 3 4 5 6 7 8 9 10; i = 10 brings
    // champion 1 back at 800011.
    std::vector<ArchivedDraw> draws;
    for (int i = 0; i < count; ++i) {
      ArchivedDraw draw;
      draw.period = 800001 + i;
      const int champion = 1 + i % 10;
      draw.numbers[0] = static_cast<uint8_t>(champion);
      // p counts the slots filled after the champion, so the other nine cars fill slots 1 to 9 in
      // ascending order.
      for (int car = 1, p = 1; car <= 10; ++car)
        if (car != champion) draw.numbers[p++] = static_cast<uint8_t>(car);
      draws.push_back(draw);
    }
    // Written to the archive in the program's home, which is where the chart's draws come from in
    // these tests.
    DrawArchive(DrawArchive::PathIn(home)).Add(draws);
  }

  static OmissionChartOpener& Opener(test::WindowTestProgram& app) {
    // Found by object name under the main window; it throws instead of returning null, so a
    // missing opener fails the test loudly.
    QObject* opener = app.View(kMainWindow).findChild<QObject*>(QStringLiteral("pkcalc-omission-chart-opener"));
    if (!opener) throw std::logic_error("no omission chart opener");
    return *static_cast<OmissionChartOpener*>(opener);
  }

  // Lets the computation end and its chart reach the view.
  static bool Drawn(test::WindowTestProgram& app) {
    // Waits for the background computation first, then lets the window's events carry the result
    // to the view.
    Opener(app).presenter().WaitForChart();
    return app.Settle();
  }

  // Chooses "遗漏走势" in the right-click menu the view pops up at the index.
  static bool ChooseFromContextMenu(QAbstractItemView* view, const QModelIndex& index) {
    // Emitting the signal plays a right click at the centre of the cell without any mouse input.
    emit view->customContextMenuRequested(view->visualRect(index).center());
    // Only menus owned by the view that are currently shown are searched.
    for (QMenu* menu : view->findChildren<QMenu*>()) {
      if (!menu->isVisible()) continue;
      for (QAction* action : menu->actions()) {
        if (action->text() != QString::fromUtf8(kOmissionChartMenuItem)) continue;
        // Ours comes first, before what every table offers.
        if (menu->actions().first() != action) return false;
        action->trigger();
        // Closed so that a later call finds no stale menu still shown.
        menu->close();
        return true;
      }
    }
    // False when no menu is shown or none offers the item.
    return false;
  }

  static std::string Target(test::WindowTestProgram& app) {
    // The target as the chart window's edit shows it, such as 7, p2 or 3,7.
    return app.program().ui().Window(kOmissionChartWindow).Get<EditModel>(kOmissionTargetEdit).Text();
  }

 private slots:
  void openedFromTheMenuItDrawsTheLineTheExtremeAndTheBand() {
    test::WindowTestProgram app;
    ArchiveDraws(app.home(), 60);
    // Number 1's extreme (index 0) is set to 40; the extreme line, the band and the histogram all
    // read it.
    app.program().stats.ChampionOmissionTable[kNumberExtreme][0] = 40;
    app.ShowWindows();
    QVERIFY(!app.program().ui().HasWindow(kOmissionChartWindow));  // not before it is opened

    QMenu* view = app.View(kMainWindow).Menu("查看");
    QVERIFY(view);
    QAction* item = nullptr;
    for (QAction* action : view->actions())
      if (action->text() == QString::fromUtf8(kOmissionChartMenuItem)) item = action;
    QVERIFY(item);
    item->trigger();
    QVERIFY(Drawn(app));
    QVERIFY(app.View(kOmissionChartWindow).isVisible());
    OmissionChartPanel* panel = Opener(app).panel();
    QVERIFY(panel);

    // Number 1 over the 60 draws: every point, 0 after each hit and 9 before it.
    OmissionTrendChart* trend = panel->trend();
    // Number 1 wins at draws 0, 10, 20 and so on, so its omission is 0 there and climbs to 9 at
    // draw 9.
    QCOMPARE(trend->omissionLine()->count(), 60);
    QCOMPARE(trend->omissionLine()->at(0), QPointF(0, 0));
    QCOMPARE(trend->omissionLine()->at(9), QPointF(9, 9));
    QCOMPARE(trend->omissionLine()->at(10), QPointF(10, 0));
    QCOMPARE(trend->extremeLine()->at(0).y(), 40.0);
    QCOMPARE(trend->extremeLine()->name(), QStringLiteral("遗漏极限 40"));
    // The band: from the extreme down by the warning distance of a number, 30.
    QCOMPARE(trend->warningBand()->upperSeries()->at(0).y(), 40.0);
    QCOMPARE(trend->warningBand()->lowerSeries()->at(0).y(), 10.0);
    QVERIFY(trend->warningBand()->isVisible());
    QVERIFY(trend->periodAxis()->categoriesLabels().contains(QStringLiteral("800001")));
    // Point 10 is period 800011, where champion 1 comes back: its numbers are in order and the
    // omission is 0.
    QCOMPARE(trend->HoverText(10), QStringLiteral("期号 800011　开奖 01 02 03 04 05 06 07 08 09 10　遗漏 0"));

    // The histogram: 5 ended droughts of 9 and the first hit's drought of 0; the extreme marked.
    QBarSet* bars = panel->histogram()->bars()->barSets().value(0);
    QVERIFY(bars);
    // Ten bars: bar 0 holds the single drought of 0 before the first hit, and bar 9 holds the
    // droughts of 9 ended by the hits at draws 10, 20, 30, 40 and 50, five in all.
    QCOMPARE(bars->count(), 10);
    QCOMPARE(bars->at(0), 1.0);
    QCOMPARE(bars->at(9), 5.0);
    // The histogram marks the extreme at x = 40.
    QCOMPARE(panel->histogram()->extremeLine()->at(0).x(), 40.0);

    // The longest droughts beside the chart.
    auto* droughts = app.View(kOmissionChartWindow).AdapterAs<ReportListAdapter>(kOmissionDroughtList);
    QVERIFY(droughts && droughts->view()->isVisible());
    // The longest droughts are all 9 long; the first one listed starts at 800002, the draw after
    // the first hit.
    QCOMPARE(droughts->view()->model()->index(0, 1).data().toString(), QStringLiteral("800002"));

    // Zoom and pan with the keys.
    trend->setFocus();
    QTest::keyClick(trend, Qt::Key_Plus);
    const auto zoomed = trend->VisibleRange();
    // The full range is 0 to 59, a width of 59, and Plus must narrow it.
    QVERIFY(zoomed.second - zoomed.first < 59);
    QTest::keyClick(trend, Qt::Key_Right);
    QVERIFY(trend->VisibleRange().first > zoomed.first);
    QTest::keyClick(trend, Qt::Key_Home);
    // Home brings back the whole range of 0 to 59.
    QCOMPARE(trend->VisibleRange(), std::make_pair(0.0, 59.0));
    // The wheel zooms, a drag to the left shows later draws.
    const QPoint middle = trend->viewport()->rect().center();
    // An angle delta of 240 is two wheel notches of 120; the width must drop below 0.7 × 59, about
    // 41.3.
    QWheelEvent wheel(middle, trend->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(trend->viewport(), &wheel);
    const auto wheeled = trend->VisibleRange();
    QVERIFY(wheeled.second - wheeled.first < 59 * 0.7);
    const auto drag = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
      QMouseEvent event(type, at, trend->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(trend->viewport(), &event);
    };
    drag(QEvent::MouseButtonPress, middle, Qt::LeftButton);
    // Dragging 100 pixels to the left moves the range to later draws; the width stays the same.
    drag(QEvent::MouseMove, middle - QPoint(100, 0), Qt::LeftButton);
    drag(QEvent::MouseButtonRelease, middle - QPoint(100, 0), Qt::NoButton);
    QVERIFY(trend->VisibleRange().first > wheeled.first);
    QCOMPARE(trend->VisibleRange().second - trend->VisibleRange().first, wheeled.second - wheeled.first);
    // Back to the whole range before the exports.
    QTest::keyClick(trend, Qt::Key_Home);

    // The exports where the save dialog says.
    const std::string png = app.home() + "/走势.png", csv = app.home() + "/走势.csv";
    auto* picture = panel->findChild<QPushButton*>(QStringLiteral("按钮_导出图片"));
    auto* series = panel->findChild<QPushButton*>(QStringLiteral("按钮_导出数据"));
    QVERIFY(picture && series);
    QCOMPARE(picture->text(), QStringLiteral("导出图片…"));
    // Each save path is queued just before the click whose dialog takes it.
    app.platform().QueueSavePath(png);
    QTest::mouseClick(picture, Qt::LeftButton);
    QVERIFY(test::FileBytes(png).rfind("\x89PNG", 0) == 0);
    app.platform().QueueSavePath(csv);
    QTest::mouseClick(series, Qt::LeftButton);
    QCOMPARE(app.platform().SaveRequests().back().filter, std::string("CSV 文件（.csv）|*.csv"));
    const std::string text = test::FileBytes(csv);
    // The header, then one row per draw: at 800002 number 1 is in second place, not first, so its
    // omission is 1.
    QVERIFY(text.rfind("\xEF\xBB\xBF期号,开奖号码,遗漏\r\n800001,01 02 03 04 05 06 07 08 09 10,0\r\n"
                       "800002,02 01 03 04 05 06 07 08 09 10,1\r\n", 0) == 0);
    // 61 newlines: the header plus one row for each of the 60 draws.
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 61L);
  }

  void rightClickOpensOnTheRowClicked() {
    test::WindowTestProgram app;
    ArchiveDraws(app.home(), 60);
    app.ShowWindows();
    EnableTableExport(app.View(kMainWindow), app.platform());  // as the desktop program does
    UiWindow& main = app.program().ui().Window(kMainWindow);
    ReportListModel& twoCodes = main.Get<ReportListModel>(ExtremeListName(2));
    // A two-code row whose first column is 37; choosing the item on it opens the target 3,7.
    twoCodes.SetItemTexts(twoCodes.InsertItem(), {"37", "10", "3", "7"});
    ReportListModel& box = main.Get<ReportListModel>(kRecommendationBox);
    // A recommendation row 买：13579 of kind 天空 opens the target 1,3,5,7,9.
    box.SetItemTexts(box.InsertItem(), {"买：13579", "", "", "", "天空"});
    app.View(kMainWindow).show();
    QVERIFY(app.Settle());

    // The grid's number rows open the column's number, its position rows the position.
    QTableView* grid = app.View(kMainWindow).AdapterAs<GridAdapter>(kChampionOmissionGrid)->view();
    // Grid rows are shifted by FirstGridRow to find their row in the table model.
    const int first = app.View(kMainWindow).AdapterAs<GridAdapter>(kChampionOmissionGrid)->tableModel()->FirstGridRow();
    // Worked example: cell (3, 7) lies in a number row and opens number 7; cell (8, 2) lies in a
    // position row and opens position 2, written p2.
    const std::pair<int, int> cells[] = {{3, 7}, {8, 2}};
    const char* expected[] = {"7", "p2"};
    for (int c = 0; c < 2; ++c) {
      QVERIFY(ChooseFromContextMenu(grid, grid->model()->index(cells[c].first - first, cells[c].second)));
      QVERIFY(Drawn(app));
      QCOMPARE(Target(app), std::string(expected[c]));
    }
    // The title follows the last target opened, position 2.
    QCOMPARE(Opener(app).panel()->trend()->chart()->title(), QStringLiteral("位置2 遗漏走势"));

    const std::pair<const char*, const char*> lists[] = {{"极限二码列表框", "3,7"}, {kRecommendationBox, "1,3,5,7,9"}};
    for (const auto& [list, target] : lists) {
      QTableView* view = app.View(kMainWindow).AdapterAs<ReportListAdapter>(list)->view();
      QVERIFY(ChooseFromContextMenu(view, view->model()->index(0, 0)));
      QVERIFY(Drawn(app));
      QCOMPARE(Target(app), std::string(target));
      // Each list target leaves a computed chart behind.
      QVERIFY(Opener(app).presenter().Chart());
    }
  }

  // Writes the documentation's pictures over 500,000 draws into the folder named by
  // PKCALC_OMISSION_SCREENSHOTS; skipped without it.
  void picturesOverHalfAMillionDraws() {
    const QByteArray folder = qgetenv("PKCALC_OMISSION_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("PKCALC_OMISSION_SCREENSHOTS names no folder");
    test::WindowTestProgram app;
    std::vector<ArchivedDraw> draws(500000);
    // A fixed seed, so every run writes the same pictures.
    std::mt19937 random(500000);
    for (size_t d = 0; d < draws.size(); ++d) {
      draws[d].period = 700001 + static_cast<int64_t>(d);
      for (int p = 0; p < 10; ++p) draws[d].numbers[p] = static_cast<uint8_t>(p + 1);
      // A Fisher–Yates shuffle of cars 1 to 10, from the last slot down.
      for (int i = 9; i > 0; --i) std::swap(draws[d].numbers[i], draws[d].numbers[random() % (i + 1)]);
    }
    DrawArchive(DrawArchive::PathIn(app.home())).Add(draws);
    StatsState& stats = app.program().stats;
    // Extremes for number 7 (index 6) and position 3 (index 2), which give the pictures their
    // extreme lines.
    stats.ChampionOmissionTable[kNumberExtreme][6] = 118;
    stats.ChampionOmissionTable[kPositionExtreme][2] = 121;
    // Combination 13579 goes into the size-5 table, whose index counts from kMinCombinationSize.
    stats.CombinationTable[5 - kMinCombinationSize].push_back({"13579", "24", {}, {}});
    app.ShowWindows();
    const std::pair<const char*, const char*> pictures[] = {
        {"7", "omission-number.png"}, {"p3", "omission-position.png"}, {"1,3,5,7,9", "omission-combination.png"}};
    for (const auto& [target, file] : pictures) {
      // Opened directly from the parsed target, without any menu.
      Opener(app).Open(ParseOmissionTarget(target));
      QVERIFY(Drawn(app));
      WindowView& view = app.View(kOmissionChartWindow);
      // A fixed size, so the pictures come out the same from run to run.
      view.resize(1280, 720);
      QVERIFY(app.Settle());
      OmissionTrendChart* trend = Opener(app).panel()->trend();
      const std::shared_ptr<const OmissionChart> chart = Opener(app).presenter().Chart();
      const Drought longest = LongestDroughts(chart->series, 1).front();
      // The combination's sawtooth shows only closer in: 600 draws around its longest drought.
      if (chart->target.kind == OmissionTarget::Kind::Combination)
        trend->ZoomBy(600.0 / chart->draws.size(), static_cast<double>(longest.hit));
      // The pointer over the top of the longest drought.
      const size_t top = longest.hit - 1;
      // The data point is mapped to a chart position, then to the scene, then to view coordinates
      // for the event.
      const QPointF at = trend->chart()->mapToPosition(QPointF(top, chart->series.omission[top]), trend->omissionLine());
      const QPoint point = trend->mapFromScene(trend->chart()->mapToScene(at));
      QMouseEvent move(QEvent::MouseMove, point, trend->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      // A move with no button held, so the hover text shows in the picture.
      QCoreApplication::sendEvent(trend->viewport(), &move);
      QVERIFY(app.Settle());
      QVERIFY(view.grab().save(QString::fromUtf8(folder) + "/" + file, "PNG"));
      if (chart->target.kind == OmissionTarget::Kind::Number) {
        // Page 1 of the panel shows the histogram; it is taken only for the number target.
        Opener(app).panel()->pages()->setCurrentIndex(1);
        QVERIFY(app.Settle());
        QVERIFY(view.grab().save(QString::fromUtf8(folder) + "/omission-histogram.png", "PNG"));
        // Back to the trend page before the next target opens.
        Opener(app).panel()->pages()->setCurrentIndex(0);
      }
    }
  }
};

}  // namespace pk

// Returns qExec's result, the same as the other Run functions.
int RunOmissionChartWindowTests(int argc, char** argv) {
  pk::OmissionChartWindowTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "omission_chart_window_tests.moc"
