/*
 * Turns each control into an ordered JSON object by switching on its kind and casting to the
 * matching model class, then builds, for every window, its own state with its controls keyed by
 * name. Grid, list, chart and window dumps use helper functions, and the other kinds are built
 * inline. Frame, and any kind without a case, falls back to kind and visibility. Ordered JSON
 * keeps insertion order, so windows and controls appear in the order the registry and windows
 * return them.
 */
#include "widgets/ui_dump.h"

#include <cmath>
#include <string>

#include "widgets/ui_models.h"

namespace pk {

namespace {

using Json = nlohmann::ordered_json;

// Chart values are counts and spans; they read best without a decimal point.
Json Number(double value) {
  // Whole finite values under 9e15 in magnitude become integers, so 12.0 dumps as 12, while 12.5
  // or an infinity stays a double; the bound keeps the cast to long long in range.
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9e15)
    return static_cast<long long>(value);
  return value;
}

Json DumpGrid(const GridModel& grid) {
  const GridSnapshot snapshot = grid.Snapshot();
  Json rows = Json::array();
  Json bg = Json::object();
  Json fg = Json::object();
  for (size_t r = 0; r < snapshot.rows.size(); ++r) {
    Json texts = Json::array();
    for (size_t c = 0; c < snapshot.rows[r].size(); ++c) {
      const GridCell& cell = snapshot.rows[r][c];
      texts.push_back(cell.text);
      // Colour keys are "row,column", for example "2,0". A cell without a colour adds no key, so
      // bg and fg hold only the coloured cells.
      const std::string key = std::to_string(r) + "," + std::to_string(c);
      if (cell.back_colour) bg[key] = *cell.back_colour;
      if (cell.text_colour) fg[key] = *cell.text_colour;
    }
    rows.push_back(std::move(texts));
  }
  return {{"kind", "grid"}, {"rows", std::move(rows)}, {"bg", std::move(bg)}, {"fg", std::move(fg)}};
}

Json DumpList(const ReportListModel& list) {
  return {{"kind", "list"}, {"rows", list.Rows()}};
}

Json DumpChart(const ChartModel& chart) {
  Json points = Json::array();
  for (const ChartPoint& point : chart.Points()) points.push_back(Json::array({point.caption, Number(point.value)}));
  return {{"kind", "chart"}, {"title", chart.Title()}, {"points", std::move(points)}};
}

Json DumpWindowState(const WindowModel& window) {
  return {{"kind", "window"},         {"caption", window.Caption()}, {"visible", window.Visible()},
          {"enabled", window.Enabled()}, {"left", window.Left()},       {"top", window.Top()},
          {"width", window.Width()},     {"height", window.Height()},   {"tag", window.Tag()},
          {"state", window.State()}};
}

}  // namespace

Json DumpControlJson(const Control& control) {
  // The inline cases use this name, while the helper dumps write their own fixed kind string.
  const std::string kind(KindName(control.Kind()));
  switch (control.Kind()) {
    case ControlKind::Grid:
      // Each cast assumes that a control reporting this kind is an object of the matching model
      // class; the same holds for every case below.
      return DumpGrid(static_cast<const GridModel&>(control));
    case ControlKind::ReportList:
      return DumpList(static_cast<const ReportListModel&>(control));
    case ControlKind::BarChart:
    case ControlKind::CurveChart:
      return DumpChart(static_cast<const ChartModel&>(control));
    case ControlKind::Button:
    case ControlKind::Radio:
    case ControlKind::CheckBox: {
      const auto& button = static_cast<const ButtonModel&>(control);
      return {{"kind", kind},
              {"text", button.Caption()},
              {"enabled", button.Enabled()},
              {"visible", button.Visible()},
              {"checked", button.Checked()}};
    }
    case ControlKind::Label: {
      const auto& label = static_cast<const LabelModel&>(control);
      return {{"kind", kind}, {"text", label.Text()}, {"enabled", label.Enabled()}, {"visible", label.Visible()}};
    }
    case ControlKind::Edit: {
      const auto& edit = static_cast<const EditModel&>(control);
      return {{"kind", kind}, {"text", edit.Text()}, {"enabled", edit.Enabled()}, {"visible", edit.Visible()}};
    }
    case ControlKind::Timer:
      return {{"kind", kind}, {"period", static_cast<const TimerModel&>(control).Period()}};
    case ControlKind::Balloon: {
      Json shown = Json::array();
      for (const BalloonShow& show : static_cast<const BalloonModel&>(control).Shown()) shown.push_back(show.text);
      return {{"kind", kind}, {"shown", std::move(shown)}};
    }
    case ControlKind::StatusBar:
      return {{"kind", kind}, {"parts", static_cast<const StatusBarModel&>(control).Parts()}};
    case ControlKind::TrayIcon: {
      const auto& tray = static_cast<const TrayIconModel&>(control);
      return {{"kind", kind}, {"icon", tray.Icon()}, {"tip", tray.Tip()}, {"present", tray.Present()}};
    }
    case ControlKind::Combo: {
      const auto& combo = static_cast<const ComboModel&>(control);
      Json items = Json::array();
      for (const ComboItem& item : combo.Items()) items.push_back(item.text);
      return {{"kind", kind}, {"items", std::move(items)}, {"selected", combo.SelectedIndex()}};
    }
    case ControlKind::Tab: {
      const auto& tab = static_cast<const TabModel&>(control);
      return {{"kind", kind}, {"tabs", tab.Tabs()}, {"current", tab.CurrentTab()}, {"width", tab.Width()}};
    }
    case ControlKind::Animation: {
      Json objects = Json::array();
      for (const AnimationObject& object : static_cast<const AnimationModel&>(control).Objects())
        objects.push_back(Json::array({object.picture, object.x, object.y}));
      return {{"kind", kind}, {"objects", std::move(objects)}};
    }
    case ControlKind::ProgressBar:
      return {{"kind", kind}, {"value", static_cast<const ProgressBarModel&>(control).Value()}};
    case ControlKind::Tree: {
      const auto& tree = static_cast<const TreeModel&>(control);
      Json items = Json::array();
      for (const TreeItem& item : tree.Items()) items.push_back(item.text);
      return {{"kind", kind}, {"items", std::move(items)}, {"selected", tree.SelectedItem()}};
    }
    case ControlKind::RichEdit:
      return {{"kind", kind}, {"text", static_cast<const RichEditModel&>(control).Text()}};
    case ControlKind::Tooltip: {
      Json hints = Json::object();
      // Hints come from a std::map, so they appear sorted by control name rather than in creation
      // order.
      for (const auto& [name, text] : static_cast<const TooltipModel&>(control).Hints()) hints[name] = text;
      return {{"kind", kind}, {"hints", std::move(hints)}};
    }
    case ControlKind::Window:
      return DumpWindowState(static_cast<const WindowModel&>(control));
    case ControlKind::Frame:
      break;
  }
  // Frame, and any kind with no case of its own, ends here with only its kind and visibility.
  return {{"kind", kind}, {"visible", control.Visible()}};
}

Json DumpWindowsJson(const UiRegistry& registry) {
  Json windows = Json::object();
  for (const UiWindow* window : registry.Windows()) {
    // The window's own fields come from the same dump as a window control, with "controls" added
    // as the last key.
    Json state = DumpWindowState(window->Model());
    Json controls = Json::object();
    // Names are unique within a window because Adopt refuses duplicates, so no control overwrites
    // another here.
    for (const Control* control : window->Controls()) controls[control->Name()] = DumpControlJson(*control);
    state["controls"] = std::move(controls);
    windows[window->Name()] = std::move(state);
  }
  return windows;
}

}  // namespace pk
