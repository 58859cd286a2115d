// The desktop program's text whole and its windows as in any Qt program: columns and
// labels fitted to the font, charts' axes, dialogs over their owner, the main window's
// size, place and page kept between runs, keys, Qt's Chinese texts, the notes on empty
// pages, and the tables' CSV copies.
#include <QAbstractButton>
#include <QClipboard>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QScreen>
#include <QWindow>
#include <cstdlib>

#include "presenters/about_window.h"
#include "widgets/recording_platform.h"
#include "presenters/extremes_window.h"
#include "qt_controls/chart_adapter.h"
#include "gui/empty_pages.h"
#include "qt_controls/grid_adapter.h"
#include "qt_controls/qt_text.h"
#include "gui/qt_translations.h"
#include "qt_controls/report_list_adapter.h"
#include "qt_controls/status_bar_adapter.h"
#include "qt_controls/tab_adapter.h"
#include "gui/table_export.h"
#include "qt_controls/text_fit.h"
#include "gui/window_memory.h"
#include "presenters/lock_window.h"
#include "shell_fixture.h"

namespace pk {

namespace {

QAction* MenuAction(WindowView* view, const char* menu, const char* item) {
  QMenu* found = view->Menu(menu);
  if (!found) return nullptr;
  for (QAction* action : found->actions())
    if (action->text() == QString::fromUtf8(item)) return action;
  return nullptr;
}

bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace

class DeskTests : public QObject {
  Q_OBJECT

 private slots:
  // A period or combination wider than its column's given width widens the column; a
  // short text leaves the given width; a bold heading inside the table counts as bold.
  void columnsFitTheTextsOfTheFontInUse() {
    GridModel grid("表格", 3, 3);
    grid.SetRowTexts(0, 0, {"期号", "冠", "结果"});
    grid.Merge({0, 0, 0, 1});  // the header row is shown inside the table
    grid.SetRowTexts(1, 0, {"20260301179", "1", "对"});
    grid.SetCellText(2, 2, "一个很长的备注文字一个很长的备注");
    grid.SetColumnWidth(0, 55);
    grid.SetColumnWidth(1, 32);
    GridAdapter grid_adapter(grid);
    grid_adapter.Refresh();
    QTableView* table = grid_adapter.view();
    const QFontMetrics metrics(table->font());
    QVERIFY(table->columnWidth(0) >= metrics.horizontalAdvance(QStringLiteral("20260301179")) + kCellTextPadding);
    QCOMPARE(table->columnWidth(1), 32);
    QVERIFY(table->columnWidth(2) >= metrics.horizontalAdvance(QStringLiteral("一个很长的备注文字一个很长的备注")));
    QCOMPARE(grid_adapter.FullWidth() - 2 * table->frameWidth() - 2,
             table->columnWidth(0) + table->columnWidth(1) + table->columnWidth(2));

    ReportListModel list("列表", {{"号码组", 65, Align::Left}, {"隐藏", 0, Align::Left}, {"极限值", 65, Align::Right}});
    list.SetItemTexts(list.InsertItem(), {"1234567890", "x", "12"});
    ReportListAdapter list_adapter(list);
    int widened = 0;
    list_adapter.OnWidened([&widened] { ++widened; });
    list_adapter.Refresh();
    QVERIFY(list_adapter.view()->columnWidth(0) >=
            QFontMetrics(list_adapter.view()->font()).horizontalAdvance(QStringLiteral("1234567890")));
    QCOMPARE(list_adapter.view()->columnWidth(2), 65);
    QVERIFY(list_adapter.view()->isColumnHidden(1));
    list.SetItemTexts(list.InsertItem(), {"123456789012345678901234", "y", "1"});
    list_adapter.Refresh();
    QCOMPARE(widened, 1);

    // The status line's first part takes its longest text and keeps that width.
    StatusBarModel bar("状态栏", 2);
    bar.SetPartText(0, "短");
    StatusBarAdapter bar_adapter(bar);
    bar_adapter.Refresh();
    const QString long_text = QStringLiteral("服务器时间：2026-03-01 10:03:10  距下期开奖还有 00:04:20 秒钟");
    bar.SetPartText(0, ToUtf8(long_text));
    bar_adapter.Refresh();
    QLabel* first = bar_adapter.PartLabel(0);
    QVERIFY(first->minimumWidth() >= first->fontMetrics().horizontalAdvance(long_text));
    bar.SetPartText(0, "短");
    bar_adapter.Refresh();
    QVERIFY(first->minimumWidth() >= first->fontMetrics().horizontalAdvance(long_text));
  }

  // The curves' category axis carries the periods on end and no axis cuts its labels.
  void trendChartsLabelTheirAxesWhole() {
    ChartModel chart("曲线", ControlKind::CurveChart, "奖号走势");
    std::vector<ChartPoint> points;
    for (int i = 1; i <= 30; ++i) points.push_back({"20260301" + std::to_string(100 + i), double(i % 10 + 1)});
    chart.SetPoints(points);
    ChartAdapter adapter(chart);
    adapter.Refresh();
    auto* view = qobject_cast<QChartView*>(adapter.widget());
    QVERIFY(view);
    const auto categories = view->chart()->axes(Qt::Horizontal);
    const auto values = view->chart()->axes(Qt::Vertical);
    QCOMPARE(categories.size(), 1);
    QCOMPARE(values.size(), 1);
    auto* periods = qobject_cast<QBarCategoryAxis*>(categories.front());
    QCOMPARE(periods->count(), 30);
    QCOMPARE(periods->at(0), QStringLiteral("20260301101"));
    QCOMPARE(periods->labelsAngle(), -90);
    QVERIFY(!periods->truncateLabels());
    QVERIFY(!values.front()->truncateLabels());
  }

  // The file gets the byte-order mark, the copy does not; fields that hold a comma, a
  // quote or a line break are quoted; hidden columns are left out.
  void tablesCopyAndSaveAsCsv() {
    ReportListModel list("列表", {{"号码组", 65, Align::Left}, {"备注", 0, Align::Left}, {"说明", 80, Align::Left}});
    list.SetItemTexts(list.InsertItem(), {"123456789", "隐藏", "a,b"});
    list.SetItemTexts(list.InsertItem(), {"九码", "隐藏", "说\"明\"\n二行"});
    ReportListAdapter adapter(list);
    adapter.Refresh();
    const QString expected = QStringLiteral("号码组,说明\r\n123456789,\"a,b\"\r\n九码,\"说\"\"明\"\"\n二行\"\r\n");
    QCOMPARE(TableCsv(*adapter.view()), expected);

    RecordingPlatform platform;
    QTemporaryDir folder;
    const std::string path = (folder.path() + QStringLiteral("/导出.csv")).toStdString();
    platform.QueueSavePath(path);
    QMenu menu;
    AddTableExportItems(menu, *adapter.view(), platform);
    QCOMPARE(menu.actions().size(), 2);
    menu.actions().at(1)->trigger();
    QCOMPARE(platform.SaveRequests().size(), size_t(1));
    QCOMPARE(platform.SaveRequests().front().defaultExtension, std::string(".csv"));
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());

    menu.actions().at(0)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // A folder that cannot take the file is said, not passed over.
    platform.QueueSavePath(folder.path().toStdString() + "/无此目录/导出.csv");
    menu.actions().at(1)->trigger();
    QVERIFY(!platform.Messages().empty());
  }

  // Dialogs open over the main window's centre, tied to it and modal to it; Esc closes
  // "关于软件"; a size the model gives later does not shrink what the user widened.
  void dialogsBelongToTheMainWindow() {
    test::ShellRun run;
    QTRY_VERIFY_WITH_TIMEOUT(run.ExtremesLoaded(), 20000);
    WindowView* main = run.View(kMainWindow);
    QVERIFY(run.Settle());
    QVERIFY(main->isVisible());

    main->resize(main->width() + 300, main->height());
    QTRY_COMPARE(run.Main().Model().Width(), main->width());
    const int widened = main->width();
    run.Main().Model().SetWidth(kMainWidthWithoutPartners);  // the partner column hidden
    QVERIFY(run.Settle());
    QCOMPARE(main->width(), widened);

    test::Choose(main, "帮助", "关于软件");
    QVERIFY(run.Settle());
    WindowView* about = run.View(kAboutWindow);
    QVERIFY(about->isVisible());
    QVERIFY(about->windowHandle());
    QCOMPARE(about->windowHandle()->transientParent(), main->windowHandle());
    // Over the main window's centre, as near as the screen's room allows.
    const QRect room = main->screen()->availableGeometry();
    const QRect placed = about->frameGeometry();
    const QPoint off = placed.center() - main->frameGeometry().center();
    QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height()).arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height())));
    QVERIFY(std::abs(off.x()) <= 2 || placed.left() == room.left() || placed.right() == room.right());
    QVERIFY(std::abs(off.y()) <= 2 || placed.top() == room.top() || placed.bottom() == room.bottom());
    QVERIFY(placed.intersects(main->frameGeometry()));
    QVERIFY(Activate(about));
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(run.Settle());
    QVERIFY(!about->isVisible());

    test::Choose(main, "操作", "演算极限");
    QVERIFY(run.Settle());
    WindowView* extremes = run.View(kExtremesWindow);
    QVERIFY(extremes->isVisible());
    QCOMPARE(extremes->windowHandle()->transientParent(), main->windowHandle());
    if (run.program().ui().Window(kExtremesWindow).Model().Modal()) QCOMPARE(extremes->windowModality(), Qt::WindowModal);
    extremes->close();
    QVERIFY(run.Settle());
  }

  // Ctrl+Q asks to end the program, F1 is "使用帮助", the menus have their Alt letters,
  // and Enter in the lock dialog confirms wherever the focus is.
  void keysWorkAsInAnyQtProgram() {
    test::ShellRun run;
    WindowView* main = run.View(kMainWindow);
    QVERIFY(run.Settle());
    QCOMPARE(MenuAction(main, "文件", "退出")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(MenuAction(main, "帮助", "使用帮助")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(main->Menu("文件")->title(), QStringLiteral("文件(&F)"));
    QVERIFY(Activate(main));
    run.platform.QueueAnswer(MessageAnswer::Yes);
    QTest::keySequence(main, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTRY_COMPARE(run.platform.ends.load(), 1);

    test::Choose(main, "文件", "锁定");
    QVERIFY(run.Settle());
    WindowView* lock = run.View(kLockWindow);
    QVERIFY(lock->isVisible());
    auto* password = run.Widget<QLineEdit>(kLockWindow, kLockPasswordEdit);
    auto* confirmation = run.Widget<QLineEdit>(kLockWindow, kLockConfirmEdit);
    auto* cancel = run.Widget<QPushButton>(kLockWindow, kLockCancelButton);
    QVERIFY(Activate(lock));
    QTest::keyClicks(password, QStringLiteral("pk"));
    QTest::keyClicks(confirmation, QStringLiteral("pk"));
    // Enter on the cancel button cancels, as a button's Enter does.
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(run.Settle());
    QVERIFY(!lock->isVisible());
    QCOMPARE(run.program().app.Locked.load(), 0);

    test::Choose(main, "文件", "锁定");
    QVERIFY(run.Settle());
    QVERIFY(Activate(lock));
    QTest::keyClicks(password, QStringLiteral("pk"));
    QTest::keyClicks(confirmation, QStringLiteral("pk"));
    QTest::keyClick(confirmation, Qt::Key_Return);
    QVERIFY(run.Settle());
    QCOMPARE(run.program().app.Locked.load(), 1);
  }

  // Size, place and page of the main window come back at the next start from the data
  // folder's settings file; a remembered place off the screen is left out.
  void theMainWindowOpensAsItWasLeft() {
    QTemporaryDir folder;
    int tab = 0;
    QSize size;
    {
      test::ShellRun run(false, folder.path());
      WindowView* main = run.View(kMainWindow);
      QVERIFY(run.Settle());
      main->resize(main->width() + 120, main->height() + 40);
      main->move(30, 20);
      auto* tabs = run.Widget<QTabWidget>(kMainWindow, kMainTabControl);
      tabs->setCurrentIndex(tabs->count() - 1);
      tab = tabs->count() - 1;
      QTRY_COMPARE(run.Main().Model().Width(), main->width());
      QTRY_COMPARE(run.Main().Model().Left(), 30);
      size = main->size();
    }
    const IniFile ini(SettingsFilePath(folder.path().toStdString()));
    QCOMPARE(ini.Read(kWindowSection, "Tab"), std::to_string(tab));
    {
      test::ShellRun run(false, folder.path());
      WindowView* main = run.View(kMainWindow);
      QVERIFY(run.Settle());
      QCOMPARE(main->size(), size);
      QCOMPARE(main->pos(), QPoint(30, 20));
      QCOMPARE(run.Widget<QTabWidget>(kMainWindow, kMainTabControl)->currentIndex(), tab);
    }
    ini.Write(kWindowSection, "Left", "99999");
    {
      test::ShellRun run(false, folder.path());
      QVERIFY(run.Settle());
      QVERIFY(run.View(kMainWindow)->x() < 99999 - 1000);
    }
  }

  // The pages nothing fills say so in one line; their controls stay.
  void emptyPagesSaySo() {
    test::ShellRun run;
    WindowView* main = run.View(kMainWindow);
    QVERIFY(run.Settle());
    auto note_on = [&](const char* tab, const char* page) {
      QWidget* widget = main->AdapterAs<TabAdapter>(tab)->Page(page);
      for (QLabel* label : widget->findChildren<QLabel*>())
        if (label->text() == kEmptyPageNote) return true;
      return false;
    };
    QVERIFY(note_on("总选择夹", "组合遗漏极限"));
    QVERIFY(note_on("总选择夹", "七码"));
    QVERIFY(note_on("天空选择夹", "七码"));
    QVERIFY(note_on("天空选择夹", "平投"));
    QVERIFY(note_on("高级选择夹1", "走势三"));
    QVERIFY(!note_on("总选择夹", "九码一"));
    QVERIFY(run.Widget<QTableView>(kMainWindow, "七码列表框1"));
    auto* hot = run.Widget<QTableView>(kMainWindow, "热码列表框");
    const auto notes = hot->viewport()->findChildren<QLabel*>();
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.front()->text(), kEmptyListNote);
  }

  // Qt's own buttons speak Chinese.
  void qtsOwnTextsAreChinese() {
    QVERIFY(LoadQtTranslations(*QCoreApplication::instance()));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("是")),
             qPrintable(box.button(QMessageBox::Yes)->text()));
  }
};

}  // namespace pk

int RunDeskTests(int argc, char** argv) {
  pk::DeskTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "desk_tests.moc"
