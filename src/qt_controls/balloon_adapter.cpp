/*
 * Shows only the newest balloon text, and only when the model's show list has grown beyond the
 * count already seen, starting from the count at construction.
 */
#include "qt_controls/balloon_adapter.h"

#include "qt_controls/qt_text.h"

namespace pk {

BalloonAdapter::BalloonAdapter(BalloonModel& balloon, ShowFunction show)
    : ControlAdapter(balloon), model_(balloon), show_(std::move(show)), seen_(balloon.Shown().size()) {}

void BalloonAdapter::Update() {
  const std::vector<BalloonShow> shown = model_.Shown();
  if (shown.size() <= seen_) return;
  seen_ = shown.size();
  if (show_) show_(ToDisplayText(shown.back().text));
}

}  // namespace pk
