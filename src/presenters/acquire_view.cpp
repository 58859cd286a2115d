/*
 * Binds the main window's acquisition controls by name once, in the constructor, so every control
 * must already be in the window. Draws go to the results box and the car animation, the fetch
 * state toggles the buttons, and automatic mode toggles the day controls and the countdown label.
 */
#include "presenters/acquire_view.h"

#include "base/numbers.h"
#include "base/text.h"
#include "presenters/main_window_controls.h"

namespace pk {

AcquireView::AcquireView(UiWindow& window)
    : main(window),
      resultsBox(window.Get<EditModel>(kResultsBox)),
      carBox(window.Get<AnimationModel>(kCarAnimationBox)),
      statusBar(window.Get<StatusBarModel>(kStatusBar)),
      dateBox(window.Get<EditModel>(kDateBox)),
      fetchButton(window.Get<ButtonModel>(kFetchButton)),
      cancelFetchButton(window.Get<ButtonModel>(kCancelFetchButton)),
      autoButton(window.Get<ButtonModel>(kAutoButton)),
      championChoice(window.Get<ButtonModel>(kChampionChoice)),
      periodChoice(window.Get<ButtonModel>(kPeriodChoice)),
      countdownLabel(window.Get<LabelModel>(kCountdownLabel)),
      countdownTimer(window.Get<TimerModel>(kCountdownTimer)),
      trayIcon(window.Get<TrayIconModel>(kTrayIcon)) {}

void AcquireView::ShowCarOrder(const std::array<int, 10>& cars) {
  carBox.Clear();
  // Car numbers 1..10 become animation objects 0..9, and slot i sits at x = (i-1)*29+4, y = 5. For
  // example, car 7 in slot 3 becomes object 6 at x 62.
  for (int i = 1; i <= 10; ++i) carBox.AddObject(cars[i - 1] - 1, (i - 1) * 29 + 4, 5);
}

void AcquireView::ShowDrawsTaken(const DrawsTaken& taken) {
  // A rebuild replaces the whole text with the lines joined with no separator and scrolls to the
  // end. Otherwise each line is appended after the existing text.
  if (taken.rebuilt) {
    resultsBox.SetText(Join(taken.resultLines, ""));
    resultsBox.ScrollToEnd();
  } else {
    for (const std::string& line : taken.resultLines) resultsBox.Append(line);
  }
  if (taken.lineDown) resultsBox.LineDown();
  // The car row is redrawn only when the intake carries the newest draw's cars.
  if (taken.newestCars) ShowCarOrder(*taken.newestCars);
}

void AcquireView::EnableFetchButtons(bool enabled) {
  fetchButton.SetEnabled(enabled);
  autoButton.SetEnabled(enabled);
  // The cancel button is visible exactly while fetch and auto are disabled.
  cancelFetchButton.SetVisible(!enabled);
}

void AcquireView::ShowAutoMode(bool running) {
  for (Control* control : std::initializer_list<Control*>{&dateBox, &championChoice, &periodChoice})
    control->SetEnabled(!running);
  autoButton.SetCaption(running ? "停止" : "自动");
  if (!running) countdownLabel.SetText("点击自动");
}

void AcquireView::ShowCountdown(int32_t secondsLeft) { countdownLabel.SetText(NumberToText(secondsLeft) + " 秒"); }

}  // namespace pk
