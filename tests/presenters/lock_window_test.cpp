// The screen lock: choosing a password, locking at once the second time, unlocking, the
// dialog's two layouts, Enter in each field, the windows hidden, and the lock without a
// system tray.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presenters/help_window.h"
#include "presenters/about_window.h"
#include "presenters/main_window_behaviour.h"
#include "app/program.h"
#include "widgets/recording_platform.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "presenters/lock_window.h"
#include "presenters/settings_window.h"
#include "presenters/log_window.h"
#include "presenters/backtest_window.h"

namespace pk {
namespace {

// Builds a Program on a recording platform and keeps references into program.ui() for the main
// window, the lock dialog, its two edits and its two buttons. Members are initialised in
// declaration order, so platform and program must stay declared above the references that are
// taken from them.
struct LockTest : testing::Test {
  RecordingPlatform platform;
  Program program{platform, ""};
  UiWindow& main = program.ui().Window(kMainWindow);
  UiWindow& dialog = program.ui().Window(kLockWindow);
  EditModel& password = dialog.Get<EditModel>(kLockPasswordEdit);
  EditModel& confirmation = dialog.Get<EditModel>(kLockConfirmEdit);
  ButtonModel& confirm = dialog.Get<ButtonModel>(kLockConfirmButton);
  ButtonModel& cancel = dialog.Get<ButtonModel>(kLockCancelButton);

  // The main window starts shown so each test can check that locking hides it and unlocking shows
  // it again.
  LockTest() { main.Model().Show(); }

  // Only fills the password and confirmation edits; nothing is submitted until a button is clicked
  // or Enter is pressed.
  void Type(const std::string& first, const std::string& second) {
    password.SetText(first);
    confirmation.SetText(second);
  }
  // Locks with a freshly chosen password through the menu and the dialog.
  void LockWith(const std::string& chosen) {
    // Meant for a program with no password yet. Once a password exists, the menu locks at once
    // with no dialog, so the typing and click below would go to a hidden dialog.
    main.ChooseMenu("锁定");
    Type(chosen, chosen);
    confirm.Click();
  }
  // Locked is an integer in program.app, and any value other than zero counts as locked.
  bool Locked() const { return program.app.Locked != 0; }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : platform.Messages()) texts.push_back(message.text);
    return texts;
  }
};

TEST_F(LockTest, ChoosingAPasswordChecksBothFieldsBeforeLocking) {
  struct Case {
    const char* first;
    const char* second;
    const char* message;
    MessageIcon icon;
  };
  // Every refused pair must show its own message with its own icon, keep the dialog open, leave
  // the program unlocked and store no password. An empty field, in either edit, is reported before
  // any mismatch, and the comparison is case sensitive ("abc" against "ABC").
  const Case refused[] = {
      {"", "", "密码不能为空！", MessageIcon::Error},
      {"abc", "", "密码不能为空！", MessageIcon::Error},
      {"", "abc", "密码不能为空！", MessageIcon::Error},
      {"abc", "abd", "两次输入的密码不同！", MessageIcon::Warning},
      {"abc", "ABC", "两次输入的密码不同！", MessageIcon::Warning},
  };
  // With no password chosen, the menu opens the choosing dialog, and it is modal.
  main.ChooseMenu("锁定");
  EXPECT_TRUE(dialog.Model().Visible());
  EXPECT_TRUE(dialog.Model().Modal());
  for (const Case& c : refused) {
    Type(c.first, c.second);
    confirm.Click();
    // Guards the back() calls below against an empty message list.
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, c.message) << c.first << "/" << c.second;
    EXPECT_EQ(platform.Messages().back().icon, c.icon);
    EXPECT_TRUE(dialog.Model().Visible());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(program.app.LockPassword, "");
    EXPECT_TRUE(main.Model().Visible());
  }

  Type("Secret", "Secret");
  confirm.Click();
  EXPECT_TRUE(Locked());
  EXPECT_EQ(program.app.LockPassword, "Secret");
  EXPECT_FALSE(main.Model().Visible());
  EXPECT_FALSE(dialog.Model().Visible());
  // The successful lock adds no message, so the count equals the five refusals exactly.
  EXPECT_EQ(platform.Messages().size(), std::size(refused));
}

TEST_F(LockTest, TheDialogHasTheChoosingLayoutWithoutAPasswordAndTheUnlockLayoutWithOne) {
  main.ChooseMenu("锁定");
  EXPECT_EQ(dialog.Model().Caption(), "锁定");
  EXPECT_EQ(dialog.Model().Width(), 180);
  EXPECT_EQ(dialog.Model().Height(), 130);
  EXPECT_EQ(confirm.Caption(), "锁定");
  EXPECT_TRUE(password.Masked() && confirmation.Masked());
  // Keeps the confirmation edit's geometry from the choosing layout, to compare its left edge with
  // the unlock layout further down.
  const ControlGeometry formConfirmation = *confirmation.Geometry();
  EXPECT_LT(formConfirmation.top + formConfirmation.height, 130);

  Type("pw", "pw");
  confirm.Click();
  main.ChooseMenu("锁定");  // locked: the unlock dialog
  EXPECT_EQ(dialog.Model().Caption(), "解锁");
  EXPECT_EQ(dialog.Model().Width(), 236);
  // In the unlock layout the confirmation edit and its label sit at top 75, past the dialog height
  // of 70, while the confirmation edit keeps its left edge.
  EXPECT_EQ(dialog.Model().Height(), 70);
  EXPECT_EQ(confirm.Caption(), "解锁");
  // The confirm button moves up beside the password field, at left 168 and top 11.
  EXPECT_EQ(confirm.Geometry()->left, 168);
  EXPECT_EQ(confirm.Geometry()->top, 11);
  EXPECT_EQ(confirmation.Geometry()->top, 75);
  EXPECT_EQ(dialog.Get<LabelModel>(kLockConfirmLabel).Geometry()->top, 75);
  EXPECT_EQ(confirmation.Geometry()->left, formConfirmation.left);
  EXPECT_EQ(password.Text(), "");  // each opening starts empty
}

TEST_F(LockTest, UnlockingTakesTheExactPasswordAndShowsOnlyTheMainWindow) {
  // Two registered windows are opened before locking so the test can see the lock hide them.
  program.ui().Window(kLogWindow).Model().Show();
  program.ui().Window(kAboutWindow).Model().Show(true);
  // A window made when first opened is hidden as well.
  BacktestWindow backtest(
      program.ui(), program.workers, [](const DrawRange&) { return std::vector<ArchivedDraw>{}; },
      [] { return std::string("2026-03-01"); });
  backtest.Open();
  LockWith("Secret");
  EXPECT_FALSE(program.ui().Window(kLogWindow).Model().Visible());
  EXPECT_FALSE(program.ui().Window(kAboutWindow).Model().Visible());
  EXPECT_FALSE(backtest.window().Model().Visible());

  main.ChooseMenu("锁定");
  // Empty, a different case, a trailing space and a prefix are all refused with a warning. The
  // program stays locked, the dialog stays open and the main window stays hidden, so only an exact
  // match unlocks.
  for (const char* wrong : {"", "secret", "Secret ", "Secre"}) {
    password.SetText(wrong);
    confirm.Click();
    EXPECT_EQ(platform.Messages().back().text, "密码错误！") << wrong;
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(dialog.Model().Visible());
    EXPECT_FALSE(main.Model().Visible());
  }
  // Unlocking shows only the main window. The windows hidden by the lock stay hidden, and the
  // password is kept.
  password.SetText("Secret");
  confirm.Click();
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(main.Model().Visible());
  EXPECT_FALSE(dialog.Model().Visible());
  EXPECT_FALSE(program.ui().Window(kLogWindow).Model().Visible());
  EXPECT_FALSE(program.ui().Window(kAboutWindow).Model().Visible());
  EXPECT_FALSE(backtest.window().Model().Visible());
  EXPECT_EQ(program.app.LockPassword, "Secret");  // kept for the rest of the run
}

TEST_F(LockTest, TheSecondLockIsImmediateAndCancelLeavesTheProgramLocked) {
  // The first lock, then the unlock, both go through the dialog. The ASSERT stops the test if
  // unlocking failed, because the rest needs an unlocked program with a stored password.
  LockWith("pw");
  main.ChooseMenu("锁定");
  password.SetText("pw");
  confirm.Click();
  ASSERT_FALSE(Locked());

  // The count taken here proves that none of the steps below shows a message.
  const size_t messages = platform.Messages().size();
  // With a stored password and the program unlocked, the menu locks straight away.
  main.ChooseMenu("锁定");
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(main.Model().Visible());
  EXPECT_FALSE(dialog.Model().Visible());  // no dialog the second time

  // While locked, the menu opens the unlock dialog. Cancel closes it and the program stays locked.
  main.ChooseMenu("锁定");
  cancel.Click();
  EXPECT_FALSE(dialog.Model().Visible());
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(main.Model().Visible());
  main.Get<TrayIconModel>(kTrayIcon).RaiseEvent(kTrayLeftClick);  // the tray does not open a locked program
  EXPECT_FALSE(main.Model().Visible());

  main.ChooseMenu("锁定");  // the tray menu's item opens the dialog again
  EXPECT_TRUE(dialog.Model().Visible());
  EXPECT_FALSE(dialog.Model().RequestClose());  // the close box cancels too
  EXPECT_FALSE(dialog.Model().Visible());
  EXPECT_TRUE(Locked());
  // The immediate lock, the cancel and the close box add no message between them.
  EXPECT_EQ(platform.Messages().size(), messages);
}

TEST_F(LockTest, EnterMovesToTheConfirmationWhenChoosingAndConfirmsWhenUnlocking) {
  main.ChooseMenu("锁定");
  Type("pw", "pw");
  // FocusRequests is a running count, so it is read first and the check is made relative to it.
  const int focus = confirmation.FocusRequests();
  // While choosing, Enter in the password field only asks for focus on the confirmation field. It
  // does not lock, even though both fields already match.
  password.PressEnter();
  EXPECT_EQ(confirmation.FocusRequests(), focus + 1);
  EXPECT_FALSE(Locked());
  // Enter in the confirmation field submits like the confirm button.
  confirmation.PressEnter();
  EXPECT_TRUE(Locked());

  // Now locked, so the menu opens the unlock dialog, and there Enter in the password field submits
  // at once.
  main.ChooseMenu("锁定");
  password.SetText("pw");
  password.PressEnter();
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(main.Model().Visible());
}

TEST_F(LockTest, TheOpenSettingsWindowIsHiddenWithoutLeavingTheMainWindowDisabled) {
  // The ASSERT checks the precondition that opening the settings window disables the main window.
  main.ChooseMenu("配置选项");
  ASSERT_FALSE(main.Model().Enabled());
  // The lock hides the settings window. After unlocking, the main window must come back enabled,
  // not disabled with no settings window left open.
  LockWith("pw");
  EXPECT_FALSE(program.ui().Window(kSettingsWindow).Model().Visible());
  main.ChooseMenu("锁定");
  password.SetText("pw");
  confirm.Click();
  EXPECT_TRUE(main.Model().Visible());
  EXPECT_TRUE(main.Model().Enabled());
}

TEST_F(LockTest, WithoutATrayTheUnlockDialogStaysWhileLocked) {
  // The tray is turned off before locking, so no tray icon is left to reach the program from.
  platform.SetSystemTray(false);
  // With no tray, the dialog does not close after the lock. It stays open in the unlock layout as
  // the only way back.
  LockWith("pw");
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(main.Model().Visible());
  EXPECT_TRUE(dialog.Model().Visible());
  EXPECT_EQ(dialog.Model().Caption(), "解锁");

  // While locked without a tray, neither cancel nor the close box gets rid of the dialog.
  // RequestClose returns false and the dialog stays visible.
  cancel.Click();
  EXPECT_FALSE(dialog.Model().RequestClose());
  EXPECT_TRUE(dialog.Model().Visible());

  password.SetText("pw");
  confirm.Click();
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(main.Model().Visible());
  EXPECT_FALSE(dialog.Model().Visible());

  main.ChooseMenu("锁定");  // locks at once, and the dialog comes back for the way out
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(dialog.Model().Visible());
}

}  // namespace
}  // namespace pk
