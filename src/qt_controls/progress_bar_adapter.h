/*
 * Declares the adapter that sets a QProgressBar, ranged 0 to 100, to its model's value on each
 * refresh.
 */
#pragma once
// Progress bar, 0 to 100.
#include <QProgressBar>

#include "widgets/progress_bar_model.h"
#include "qt_controls/control_adapter.h"

namespace pk {

class ProgressBarAdapter : public ControlAdapter {
 public:
  explicit ProgressBarAdapter(ProgressBarModel& bar);

 protected:
  void Update() override;

 private:
  ProgressBarModel& model_;
  QProgressBar* bar_;
};

}  // namespace pk
