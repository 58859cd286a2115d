// The main window's own behaviour: the tip line, the flashing tray icon, the tray clicks,
// closing and minimising with and without a system tray, exit and the about window.
#include <gtest/gtest.h>

#include <string>

#include "presenters/about_window.h"
#include "presenters/main_window_behaviour.h"
#include "app/program.h"
#include "widgets/recording_platform.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"

namespace pk {
namespace {

// Builds a Program on a recording platform and keeps the main window's model, its tray icon and
// the tray flash timer. The window starts shown.
struct MainWindowBehaviourTest : testing::Test {
  RecordingPlatform platform;
  Program program{platform, ""};
  UiWindow& main = program.ui().Window(kMainWindow);
  WindowModel& window = main.Model();
  TrayIconModel& tray = main.Get<TrayIconModel>(kTrayIcon);
  TimerModel& flashing = main.Get<TimerModel>(kTrayFlashTimer);

  MainWindowBehaviourTest() { window.Show(); }
  // Reads part 1 of the status bar; part 0 is left to messages.
  std::string TipShown() { return main.Get<StatusBarModel>("状态条1").PartText(1); }
};

TEST_F(MainWindowBehaviourTest, TipsShowInTurnAndWrapToTheFirst) {
  TimerModel& tips = main.Get<TimerModel>(kTipTimer);
  tips.SetPeriod(10000);
  tips.Tick();  // no tips yet: nothing
  EXPECT_EQ(TipShown(), "");
  EXPECT_EQ(program.app.TipIndex, 0);

  // Three tips and five ticks: they show in order and wrap after the last, giving "abcab". The
  // list is replaced directly in program.app.
  program.app.Tips = {"a", "b", "c"};
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    tips.Tick();
    seen += TipShown();
  }
  EXPECT_EQ(seen, "abcab");
  EXPECT_EQ(main.Get<StatusBarModel>("状态条1").PartText(0), "");  // messages keep their part

  // After "abcab" the next index would be 2, past the end of a one-item list, and the tick still
  // shows "x".
  program.app.Tips = {"x"};  // a shorter list from a later bulletin read
  tips.Tick();
  EXPECT_EQ(TipShown(), "x");
}

TEST_F(MainWindowBehaviourTest, FlashingAlternatesTheProgramAndChampionIconsWhileHiddenAndStopsWhenShown) {
  // The champion "07" gives icon 7. While the window is hidden, each tick switches between the
  // program icon and 7, starting with the program icon.
  program.stats.LatestChampion.Set("07");
  flashing.SetPeriod(600);
  window.SetVisible(false);
  std::vector<int> icons;
  for (int i = 0; i < 4; ++i) {
    flashing.Tick();
    icons.push_back(tray.Icon());
  }
  EXPECT_EQ(icons, (std::vector<int>{kProgramIcon, 7, kProgramIcon, 7}));

  // Once the window is shown, the next tick stops the timer and leaves the last icon, 7, in place.
  window.Show();
  flashing.Tick();
  EXPECT_FALSE(flashing.Running());
  EXPECT_EQ(tray.Icon(), 7);  // the click that shows the window puts the program icon back
}

TEST_F(MainWindowBehaviourTest, TrayLeftClickTogglesTheWindowUnlessLocked) {
  // A left click while the window is visible hides it.
  tray.RaiseEvent(kTrayLeftClick);
  EXPECT_FALSE(window.Visible());

  // While locked, a left click neither shows the minimised window nor changes the icon set here.
  tray.SetIcon(4);
  flashing.SetPeriod(600);
  window.SetState(kWindowMinimised);
  program.app.Locked = 1;
  tray.RaiseEvent(kTrayLeftClick);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(tray.Icon(), 4);

  // Unlocked, the same click shows the window, restores it to normal, brings it to the front once,
  // puts back the program icon and stops the flash timer.
  program.app.Locked = 0;
  const int fronts = window.FrontRequests();
  tray.RaiseEvent(kTrayLeftClick);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.State(), kWindowNormal);
  EXPECT_EQ(window.FrontRequests(), fronts + 1);
  EXPECT_EQ(tray.Icon(), kProgramIcon);
  EXPECT_FALSE(flashing.Running());

  tray.RaiseEvent(kTrayRightClick);  // the GUI pops up the menu named by the icon
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(tray.Menu(), "文件");
}

TEST_F(MainWindowBehaviourTest, CloseAndMinimiseHideIntoTheTray) {
  // With a tray, RequestClose returns false and the window is hidden, not ended. Minimising also
  // hides it.
  EXPECT_FALSE(window.RequestClose());
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(platform.EndRequests(), 0);

  window.Show();
  window.ChangeState(kWindowMinimised);
  EXPECT_FALSE(window.Visible());
}

TEST_F(MainWindowBehaviourTest, WithoutATrayCloseAndMinimiseLeaveTheWindowInTheTaskBar) {
  // Without a tray, closing minimises the window and keeps it visible, and so does minimising.
  // Neither ends the program.
  platform.SetSystemTray(false);
  EXPECT_FALSE(window.RequestClose());
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.State(), kWindowMinimised);

  window.ChangeState(kWindowNormal);
  window.ChangeState(kWindowMinimised);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(platform.EndRequests(), 0);
}

TEST_F(MainWindowBehaviourTest, ExitAsksAndEndsOnlyOnYes) {
  // An icon is added so the test can see exit remove it.
  tray.Add(kProgramIcon, "tip");
  main.ChooseMenu("退出");  // unanswered: No
  EXPECT_EQ(platform.EndRequests(), 0);
  EXPECT_TRUE(tray.Present());

  // A queued Yes makes the second exit end the program once and remove the tray icon. Both exits
  // ask the same yes/no question.
  platform.QueueAnswer(MessageAnswer::Yes);
  main.ChooseMenu("退出");
  EXPECT_EQ(platform.EndRequests(), 1);
  EXPECT_FALSE(tray.Present());
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const auto& message : platform.Messages()) {
    EXPECT_EQ(message.text, "是否退出程序？");
    EXPECT_EQ(message.title, "退出");
    EXPECT_EQ(message.buttons, MessageButtons::YesNo);
  }
}

TEST_F(MainWindowBehaviourTest, AboutOpensModalWithTheVersionAndClosesOnItsButton) {
  // The version set in program.app shows in the label after its prefix.
  program.app.ProgramVersion = "1.0.1.90";
  UiWindow& about = program.ui().Window(kAboutWindow);
  EXPECT_FALSE(about.Model().Visible());
  main.ChooseMenu("关于软件");
  EXPECT_TRUE(about.Model().Visible());
  EXPECT_TRUE(about.Model().Modal());
  EXPECT_EQ(about.Model().Caption(), "关于软件");
  EXPECT_EQ(about.Get<LabelModel>("标签_版本").Text(), "版本：1.0.1.90");
  about.Get<ButtonModel>(kAboutCloseButton).Click();
  EXPECT_FALSE(about.Model().Visible());
}

}  // namespace
}  // namespace pk
