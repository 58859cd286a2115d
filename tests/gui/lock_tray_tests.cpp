// The tray icon's clicks and the screen lock, driven through the widgets and the tray
// adapter as the user drives them.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

#include "presenters/main_window_behaviour.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/tray_icon_adapter.h"
#include "gui/window_view.h"
#include "presenters/lock_window.h"
#include "shell_fixture.h"

namespace pk {

// Each test builds its own test::ShellRun; the flag is true in the tests that use a tray and false
// in the one without.
class LockTrayTests : public QObject {
  Q_OBJECT

 private slots:
  void leftClickOnTheTrayHidesAndShowsTheMainWindow() {
    test::ShellRun run(true);
    WindowView* main = run.View(kMainWindow);
    auto* tray = main->AdapterAs<TrayIconAdapter>(kTrayIcon);
    QVERIFY(tray);
    QVERIFY(run.Settle());
    // A left click (Trigger) on the tray while the window is shown hides it.
    tray->Activate(QSystemTrayIcon::Trigger);
    QVERIFY(run.Settle());
    QVERIFY(!main->isVisible());

    // Hidden, the icon flashes; a click brings the window back and stops it.
    run.Main().Get<TimerModel>(kTrayFlashTimer).SetPeriod(600);
    // Any icon other than kProgramIcon and a nonzero period will do; the click below must put back
    // kProgramIcon and stop the timer with period 0.
    run.Main().Get<TrayIconModel>(kTrayIcon).SetIcon(4);
    tray->Activate(QSystemTrayIcon::Trigger);
    QVERIFY(run.Settle());
    QVERIFY(main->isVisible() && !main->isMinimized());
    QCOMPARE(run.Main().Get<TrayIconModel>(kTrayIcon).Icon(), kProgramIcon);
    QCOMPARE(run.Main().Get<TimerModel>(kTrayFlashTimer).Period(), 0);

    // A right click pops the menu up and changes nothing else.
    tray->Activate(QSystemTrayIcon::Context);
    // After the Context activation the window stays shown.
    QVERIFY(run.Settle());
    QVERIFY(main->isVisible());
  }

  void lockAndUnlockThroughTheLockWindow() {
    test::ShellRun run(true);
    WindowView* main = run.View(kMainWindow);
    QVERIFY(run.Settle());
    test::Choose(main, "文件", "锁定");
    QVERIFY(run.Settle());
    WindowView* lock = run.View(kLockWindow);
    QVERIFY(lock->isVisible());
    // The lock dialog is the modal window, so the main window can't be used while it asks.
    QCOMPARE(QGuiApplication::modalWindow(), lock->windowHandle());
    QCOMPARE(lock->windowTitle(), QStringLiteral("锁定"));
    // 180 x 130 is the lock layout with both fields; the unlock layout below is smaller.
    QCOMPARE(lock->size(), QSize(180, 130));
    auto* password = run.Widget<QLineEdit>(kLockWindow, kLockPasswordEdit);
    auto* confirmation = run.Widget<QLineEdit>(kLockWindow, kLockConfirmEdit);
    auto* confirm = run.Widget<QPushButton>(kLockWindow, kLockConfirmButton);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(confirmation->echoMode(), QLineEdit::Password);
    QCOMPARE(confirm->text(), QStringLiteral("锁定"));
    // In this layout the confirmation field lies inside the window, unlike in the unlock layout.
    QVERIFY(lock->rect().contains(confirmation->geometry()));

    // Enter in the password field moves on to the confirmation; passwords that differ
    // in letter case only are told apart.
    QTest::keyClicks(password, QStringLiteral("Pk10"));
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(run.Settle());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(confirmation));
    QTest::keyClicks(confirmation, QStringLiteral("pk10"));
    // The answer is queued before the key that brings up the warning box, so the box is answered
    // as soon as it is shown; Asked() records what it showed.
    run.platform.QueueAnswer(MessageAnswer::Ok);
    QTest::keyClick(confirmation, Qt::Key_Return);
    QCOMPARE(run.platform.Asked().back().text, std::string(kDifferentPasswordsText));
    QCOMPARE(run.platform.Asked().back().icon, MessageIcon::Warning);
    QVERIFY(run.Settle());
    QVERIFY(lock->isVisible());
    // A mismatch leaves the dialog open and Locked at 0.
    QCOMPARE(run.program().app.Locked.load(), 0);

    // Only the confirmation is retyped; the password field still holds Pk10.
    confirmation->clear();
    QTest::keyClicks(confirmation, QStringLiteral("Pk10"));
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(run.Settle());
    QCOMPARE(run.program().app.Locked.load(), 1);
    QVERIFY(!lock->isVisible());
    // Locking hides the main window together with the dialog.
    QVERIFY(!main->isVisible());

    // Locked, a click on the tray brings nothing back.
    auto* tray = main->AdapterAs<TrayIconAdapter>(kTrayIcon);
    // Unlike in the first test, Trigger doesn't show the window while Locked is 1.
    tray->Activate(QSystemTrayIcon::Trigger);
    QVERIFY(run.Settle());
    QVERIFY(!main->isVisible());

    // The tray menu's "锁定" opens the unlock dialog: the small layout, the confirmation
    // row out of sight below it.
    test::Choose(main, "文件", "锁定");
    QVERIFY(run.Settle());
    QVERIFY(lock->isVisible());
    QCOMPARE(lock->windowTitle(), QStringLiteral("解锁"));
    // Unlock layout: 236 x 70, and the button moves to (168, 11), beside the password field rather
    // than over it.
    QCOMPARE(lock->size(), QSize(236, 70));
    QCOMPARE(confirm->text(), QStringLiteral("解锁"));
    QCOMPARE(confirm->pos(), QPoint(168, 11));
    QVERIFY(!confirm->geometry().intersects(password->geometry()));
    // The confirmation field still exists, but it starts at or below the central widget's height,
    // so it can't be seen.
    QVERIFY(confirmation->y() >= lock->centralWidget()->height());
    // The field is empty when the dialog reopens, so the lock password typed earlier doesn't show.
    QVERIFY(password->text().isEmpty());

    // pk10 differs from Pk10 only in letter case and is refused with the wrong-password text.
    QTest::keyClicks(password, QStringLiteral("pk10"));
    run.platform.QueueAnswer(MessageAnswer::Ok);
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(run.platform.Asked().back().text, std::string(kWrongPasswordText));
    QVERIFY(run.Settle());
    QVERIFY(lock->isVisible());
    QVERIFY(!main->isVisible());

    password->clear();
    QTest::keyClicks(password, QStringLiteral("Pk10"));
    // In the unlock layout Enter in the password field unlocks; the button isn't needed.
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(run.Settle());
    QCOMPARE(run.program().app.Locked.load(), 0);
    QVERIFY(!lock->isVisible());
    QVERIFY(main->isVisible());

    // The password is kept: "锁定" locks at once.
    test::Choose(main, "文件", "锁定");
    // With a password already stored, 锁定 locks straight away and shows no dialog.
    QVERIFY(run.Settle());
    QCOMPARE(run.program().app.Locked.load(), 1);
    QVERIFY(!main->isVisible());
    QVERIFY(!lock->isVisible());
  }

  void withoutATrayTheUnlockDialogStaysWhileLocked() {
    test::ShellRun run(false);
    QVERIFY(run.Settle());
    // Setting LockPassword directly skips the step that sets a password, so 锁定 opens the unlock
    // dialog at once.
    run.program().app.LockPassword = "x";
    test::Choose(run.View(kMainWindow), "文件", "锁定");
    QVERIFY(run.Settle());
    WindowView* lock = run.View(kLockWindow);
    QVERIFY(lock->isVisible());
    QVERIFY(!run.View(kMainWindow)->isVisible());
    QTest::mouseClick(run.Widget<QPushButton>(kLockWindow, kLockCancelButton), Qt::LeftButton);
    // Cancel doesn't dismiss it, and close() returns false: while locked with no tray to hide
    // into, the dialog refuses to close.
    QVERIFY(!lock->close());
    QVERIFY(run.Settle());
    QVERIFY(lock->isVisible());
  }
};

}  // namespace pk

// Returns qExec's result, which main adds to its failure count.
int RunLockTrayTests(int argc, char** argv) {
  pk::LockTrayTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "lock_tray_tests.moc"
