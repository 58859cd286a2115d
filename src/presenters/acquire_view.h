#pragma once
// The main window's acquisition controls, held once: what the day fetch, the live feeds and
// automatic mode show (the results box, the cars, the status bar, the date box, the
// countdown) and the buttons they enable. It formats the acquisition's results; it
// decides nothing.
#include <array>
#include <cstdint>
#include <string>

#include "acquire/draw_intake.h"
#include "widgets/ui_models.h"
#include "widgets/ui_registry.h"

namespace pk {

struct AcquireView {
  explicit AcquireView(UiWindow& main);

  UiWindow& main;
  EditModel& resultsBox;
  AnimationModel& carBox;
  StatusBarModel& statusBar;
  EditModel& dateBox;
  ButtonModel& fetchButton;
  ButtonModel& cancelFetchButton;
  ButtonModel& autoButton;
  ButtonModel& championChoice;
  ButtonModel& periodChoice;
  LabelModel& countdownLabel;
  TimerModel& countdownTimer;
  TrayIconModel& trayIcon;

  // The result lines of draws that came in, and the cars of the newest one.
  void ShowDrawsTaken(const DrawsTaken& taken);
  void ShowCarOrder(const std::array<int, 10>& cars);
  void ClearResults() { resultsBox.SetText(""); }
  bool ResultsEmpty() const { return resultsBox.Text().empty(); }

  // Part 0 of the status bar.
  void ShowStatus(const std::string& text) { statusBar.SetPartText(0, text); }

  // "获取" and "自动" usable, and the cancel beside them shown while they are not.
  void EnableFetchButtons(bool enabled);
  // Automatic mode running or stopped: the button's caption, the day controls, the timer
  // and, when stopped, the countdown label's invitation.
  void ShowAutoMode(bool running);
  void ShowCountdown(int32_t secondsLeft);
};

}  // namespace pk
