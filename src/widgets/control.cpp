/*
 * Gives the shared Control state its locked accessors and maps each kind to its short dump name.
 * Every getter copies its field inside Read and every setter changes it inside Write, so each call
 * takes the model's lock once and every setter fires the change hook afterwards, even when the
 * value stays the same.
 */
#include "widgets/control.h"

namespace pk {

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Window: return "window";
    case ControlKind::Button: return "button";
    case ControlKind::Radio: return "radio";
    case ControlKind::CheckBox: return "check";
    case ControlKind::Label: return "label";
    case ControlKind::Edit: return "edit";
    case ControlKind::Combo: return "combo";
    case ControlKind::Tab: return "tab";
    case ControlKind::Grid: return "grid";
    case ControlKind::ReportList: return "list";
    case ControlKind::Tree: return "tree";
    case ControlKind::RichEdit: return "richedit";
    case ControlKind::Timer: return "timer";
    case ControlKind::TrayIcon: return "tray";
    case ControlKind::Balloon: return "balloon";
    case ControlKind::StatusBar: return "statusbar";
    case ControlKind::Animation: return "animation";
    // Both chart kinds share the name "chart"; Kind() still tells them apart.
    case ControlKind::BarChart:
    case ControlKind::CurveChart: return "chart";
    case ControlKind::ProgressBar: return "progress";
    case ControlKind::Tooltip: return "tooltip";
    case ControlKind::Frame: return "frame";
  }
  // Reached only for a value outside the listed enumerators, such as an integer cast to
  // ControlKind.
  return "unknown";
}

Control::Control(std::string name, ControlKind kind, std::string placement)
    : name_(std::move(name)), kind_(kind), placement_(std::move(placement)) {}

bool Control::Visible() const {
  return Read([&] { return visible_; });
}
void Control::SetVisible(bool visible) {
  Write([&] { visible_ = visible; });
}
bool Control::Enabled() const {
  return Read([&] { return enabled_; });
}
void Control::SetEnabled(bool enabled) {
  Write([&] { enabled_ = enabled; });
}
Stacking Control::StackOrder() const {
  return Read([&] { return stacking_; });
}
void Control::RaiseToTop() {
  Write([&] { stacking_ = Stacking::Top; });
}
void Control::LowerToBottom() {
  Write([&] { stacking_ = Stacking::Bottom; });
}
std::optional<ControlGeometry> Control::Geometry() const {
  return Read([&] { return geometry_; });
}
void Control::SetGeometry(ControlGeometry geometry) {
  Write([&] { geometry_ = geometry; });
}
void Control::MoveTo(int left, int top) {
  Write([&] {
    // A control with no geometry yet gets one at (left, top) with zero width and height; otherwise
    // the old width and height are kept.
    ControlGeometry moved = geometry_.value_or(ControlGeometry{});
    moved.left = left;
    moved.top = top;
    geometry_ = moved;
  });
}
int Control::FocusRequests() const {
  return Read([&] { return focus_requests_; });
}
// A counter rather than a flag, so two requests in a row show up as two separate changes.
void Control::RequestFocus() {
  Write([&] { ++focus_requests_; });
}

}  // namespace pk
