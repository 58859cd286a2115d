/*
 * Shows a frame model as a sunken styled-panel QFrame; Update() runs after Refresh() has set the
 * model's shown flag, and hides the frame again until SetHasContent(true).
 */
#include "qt_controls/frame_adapter.h"

#include "qt_controls/qt_text.h"

namespace pk {

FrameAdapter::FrameAdapter(FrameModel& frame) : ControlAdapter(frame) {
  frame_ = new QFrame;
  frame_->setObjectName(ToQString(frame.Name()));
  frame_->setFrameShape(QFrame::StyledPanel);
  frame_->setFrameShadow(QFrame::Sunken);
  SetWidget(frame_);
}

void FrameAdapter::Update() {
  if (!has_content_) frame_->setVisible(false);
}

}  // namespace pk
