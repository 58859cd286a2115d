/*
 * Declares the adapter that keeps a plain-text QLabel showing a label model's text.
 */
#pragma once
// Label and transparent label.
#include <QLabel>

#include "widgets/label_model.h"
#include "qt_controls/control_adapter.h"

namespace pk {

class LabelAdapter : public ControlAdapter {
 public:
  explicit LabelAdapter(LabelModel& label);
  QLabel* label() const { return label_; }

 protected:
  void Update() override;

 private:
  LabelModel& model_;
  QLabel* label_;
};

}  // namespace pk
