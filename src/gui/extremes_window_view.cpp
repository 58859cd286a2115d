/*
 * Arranges the extremes window and wires its view. ExtremesWindowHints puts two framed boxes in
 * strip column 0, the update box above the compute box, gives each listed control both a placement
 * and a grid cell, and sends the result list to the centre. ConnectExtremesWindow then hides the
 * menu bar and keeps the result list wide enough for its columns.
 */
#include "gui/extremes_window_view.h"

#include <QMenuBar>
#include <QTableView>

#include "qt_controls/report_list_adapter.h"
#include "gui/window_view.h"
#include "presenters/extremes_window.h"

namespace pk {

namespace {

constexpr char kUpdateBox[] = "top/update";
constexpr char kComputeBox[] = "top/compute";
constexpr char kResultMenu[] = "更新";

// The kinds' check boxes, four to a row as in the window's form.
constexpr const char* kKindBoxes[] = {"选择框_二码",     "选择框_三码",     "选择框_四码",     "选择框_五码",
                                      "选择框_六码",     "选择框_七码",     "选择框_八码",     "选择框_九码",
                                      "选择框_组合五码", "选择框_组合六码", "选择框_组合七码", "选择框_杀一码"};

}  // namespace

LayoutHints ExtremesWindowHints() {
  LayoutHints hints;
  hints.strip_columns = {{kUpdateBox, {0, 0}}, {kComputeBox, {0, 1}}};
  hints.stretching_column = 0;
  hints.framed_areas = {kUpdateBox, kComputeBox};
  hints.area_titles = {{kUpdateBox, "更新数据库"}};
  for (const char* name : {kExtremesUpdateLabel, kExtremesUpdateButton, kExtremesUpdateBar}) hints.placements[name] = kUpdateBox;
  hints.cells = {
      {kExtremesUpdateLabel, {0, 0, 3}},
      {kExtremesUpdateButton, {0, 3}},
      {kExtremesUpdateBar, {1, 0, 4}},
  };
  // Index i goes to row i / 4 and column i % 4, so the twelve boxes fill rows 0 to 2; box 5 lands
  // at row 1, column 1.
  for (int i = 0; i < 12; ++i) {
    hints.placements[kKindBoxes[i]] = kComputeBox;
    hints.cells[kKindBoxes[i]] = {i / 4, i % 4};
  }
  // These start at row 3, under the three rows of kind boxes; a third number is a column span over
  // the four columns.
  const std::pair<const char*, GridSlot> compute[] = {
      {kExtremesShutDownChoice, {3, 0, 2}}, {kExtremesStartButton, {3, 2, 2}}, {kExtremesHintLabel, {4, 0, 4}},
      {kExtremesStatusLabel, {5, 0, 3}},        {kExtremesPercentLabel, {5, 3}},      {kExtremesProgressBar, {6, 0, 4}},
  };
  for (const auto& [name, slot] : compute) {
    hints.placements[name] = kComputeBox;
    hints.cells[name] = slot;
  }
  hints.placements[kExtremesResultList] = "centre";
  return hints;
}

void ConnectExtremesWindow(WindowView& view) {
  // The window's only menu belongs to the result list.
  view.menuBar()->hide();
  if (auto* list = view.AdapterAs<ReportListAdapter>(kExtremesResultList)) {
    list->SetContextMenu([&view] { return view.Menu(kResultMenu); });
    // Every visible column in sight without scrolling sideways.
    list->view()->setMinimumWidth(list->FullWidth());
    // The window is sized after the minimum width is set, so it opens showing every column.
    view.resize(view.sizeHint());
    list->OnWidened([list] { list->view()->setMinimumWidth(list->FullWidth()); });
  }
}

}  // namespace pk
