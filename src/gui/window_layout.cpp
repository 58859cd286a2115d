/*
 * Puts a window's control widgets into Qt layouts, guided by each control's placement path:
 * segments separated by slashes that lead through areas, tab pages and frames. Build first
 * resolves every adapter's path, or the hint that overrides it, into a tree of Nodes, creating
 * area widgets as they are first named. It then arranges every node with one strategy that Arrange
 * picks: the root grid, the top strip, a fixed form, a stacked layout, hinted cells, a caption
 * panel or rows. FitOf sorts each entry into a size class that decides how rows share the space.
 * Stacked members go into stacks_, and form members into on_form_.
 */
#include "gui/window_layout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <algorithm>

#include "widgets/grid_model.h"
#include "presenters/main_window_controls.h"
#include "widgets/label_model.h"
#include "base/text.h"
#include "qt_controls/edit_adapter.h"
#include "qt_controls/frame_adapter.h"
#include "qt_controls/grid_adapter.h"
#include "qt_controls/label_adapter.h"
#include "qt_controls/qt_text.h"
#include "qt_controls/report_list_adapter.h"
#include "qt_controls/tab_adapter.h"

namespace pk {

namespace {

constexpr int kPageMargin = 4;
constexpr int kSpacing = 4;
// A list at most this wide stands beside a chart rather than under it.
constexpr int kNarrowListWidth = 260;
// A grid created with more than one and at most this many rows keeps them all in sight.
constexpr int kFewRows = 12;
// An empty side column: the main window is this much wider with its partner links.
constexpr int kSideColumnWidth = kMainWidthWithPartners - kMainWidthWithoutPartners;

// These kinds get no place in an area, so AloneInArea does not count them as neighbours.
bool HasWidget(ControlKind kind) {
  switch (kind) {
    case ControlKind::Window:
    case ControlKind::Timer:
    case ControlKind::TrayIcon:
    case ControlKind::Balloon:
    case ControlKind::Tooltip: return false;
    default: return true;
  }
}

// The segments of a placement path; empty segments ("a//b", a trailing "/") name nothing.
std::vector<std::string> SplitPath(const std::string& path) {
  // For example, "centre//chart/" gives the two segments centre and chart.
  std::vector<std::string> parts = Split(path, "/");
  std::erase_if(parts, [](const std::string& part) { return part.empty(); });
  return parts;
}

// Node keys are full paths from the root: Join("", "top") is "top", and Join("top", "a") is
// "top/a".
std::string Join(const std::string& key, const std::string& segment) { return key.empty() ? segment : key + "/" + segment; }

// Topmost prefers the higher rank; a value outside the switch counts as Default.
int StackRank(Stacking stacking) {
  switch (stacking) {
    case Stacking::Top: return 2;
    case Stacking::Default: return 1;
    case Stacking::Bottom: return 0;
  }
  return 1;
}

}  // namespace

// Only a strictly higher rank replaces the current pick, so on a tie the earliest member wins; an
// empty stack gives null.
ControlAdapter* WindowLayout::Topmost(const Stack& stack) {
  ControlAdapter* top = nullptr;
  for (ControlAdapter* member : stack.members)
    if (!top || StackRank(member->control().StackOrder()) > StackRank(top->control().StackOrder())) top = member;
  return top;
}

// A control with no placement is never alone, and controls of kinds without a widget do not count
// as sharing its area.
bool AloneInArea(const std::vector<const Control*>& controls, const Control& control) {
  if (control.Placement().empty()) return false;
  for (const Control* other : controls)
    if (other != &control && HasWidget(other->Kind()) && other->Placement() == control.Placement()) return false;
  return true;
}

// key is the node's full path, and entries hold its controls and child areas in the order they
// were first placed there.
struct WindowLayout::Node {
  std::string key;
  QWidget* widget = nullptr;
  bool bare = false;  // an area without a border of its own, flush with its surroundings
  std::vector<Entry> entries;
};

WindowLayout::WindowLayout(const std::vector<ControlAdapter*>& adapters, LayoutHints hints)
    : adapters_(adapters), hints_(std::move(hints)) {
  // If two adapters share a name, the later one is kept; Resolve uses this map to tell tab and
  // frame segments from plain areas.
  for (ControlAdapter* adapter : adapters_) by_name_[adapter->control().Name()] = adapter;
}

WindowLayout::~WindowLayout() = default;

QWidget* WindowLayout::Build() {
  // The root is keyed by the empty string, so an empty placement puts a control straight into the
  // window.
  auto root = std::make_unique<Node>();
  root->widget = new QWidget;
  Node& root_node = *root;
  nodes_[""] = std::move(root);
  node_order_.push_back(&root_node);

  for (ControlAdapter* adapter : adapters_) {
    // Adapters without a widget and the status bar get no place in this tree.
    if (!adapter->widget() || adapter->control().Kind() == ControlKind::StatusBar) continue;
    auto placed = hints_.placements.find(adapter->control().Name());
    const std::string& placement = placed == hints_.placements.end() ? adapter->control().Placement() : placed->second;
    Resolve(placement).entries.push_back({adapter, nullptr});
  }
  // Every entry is gathered before any node is arranged, because arranging a node asks FitOf about
  // its child areas, and that answer depends on their complete entry lists.
  for (Node* node : node_order_) Arrange(*node);
  KeepSideColumns();
  return root_node.widget;
}

// A frame that makes a column beside the window's centre on its own (the partner-link
// column) is shown and hidden with its model even while nothing is inside it yet, at
// the width the window gives that column.
void WindowLayout::KeepSideColumns() {
  for (ControlAdapter* adapter : adapters_) {
    auto* frame = dynamic_cast<FrameAdapter*>(adapter);
    if (!frame) continue;
    const std::string& placement = frame->control().Placement();
    // Only frames placed somewhere under the left or right area are kept this way.
    if (!placement.starts_with("left/") && !placement.starts_with("right/")) continue;
    frame->SetHasContent(true);
    // A frame whose widget got no layout, as when no control was placed inside it, still takes the
    // side column's width.
    if (frame->frame()->layout() == nullptr) frame->frame()->setFixedWidth(kSideColumnWidth);
  }
}

WindowLayout::Node& WindowLayout::AreaNode(Node& parent, const std::string& key) {
  // Because areas are looked up by full key, two controls with the same path reach one node, and
  // that node joins its parent's entries only once, on first use.
  auto found = nodes_.find(key);
  if (found != nodes_.end()) return *found->second;
  auto node = std::make_unique<Node>();
  node->key = key;
  // A titled area becomes a group box, a framed one a styled panel, and any other a bare plain
  // widget.
  if (const auto title = hints_.area_titles.find(key); title != hints_.area_titles.end()) {
    node->widget = new QGroupBox(ToQString(title->second));
  } else if (hints_.framed_areas.count(key)) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    node->widget = frame;
  } else {
    node->widget = new QWidget;
    node->bare = true;
  }
  node->widget->setObjectName(ToQString(key));
  Node& made = *node;
  parent.entries.push_back({nullptr, &made});
  nodes_[key] = std::move(node);
  node_order_.push_back(&made);
  return made;
}

WindowLayout::Node& WindowLayout::Resolve(const std::string& placement) {
  // Nodes for tab pages and frames are not added to the parent's entries, since the tab or frame
  // widget is placed through its own adapter's placement. For example, "centre/tabs/P/x", where
  // tabs is a tab control with page P, yields the nodes "centre", "centre/tabs/P" and
  // "centre/tabs/P/x".
  const std::vector<std::string> segments = SplitPath(placement);
  Node* current = nodes_[""].get();
  std::string key;
  for (size_t i = 0; i < segments.size(); ++i) {
    const std::string& segment = segments[i];
    auto named = by_name_.find(segment);
    ControlAdapter* control = named == by_name_.end() ? nullptr : named->second;
    auto* tab = dynamic_cast<TabAdapter*>(control);
    // A tab's name that is not followed by one of its page names falls through and counts as a
    // plain area.
    if (tab && i + 1 < segments.size() && tab->Page(segments[i + 1])) {
      const std::string page_key = Join(Join(key, segment), segments[i + 1]);
      auto& slot = nodes_[page_key];
      if (!slot) {
        slot = std::make_unique<Node>();
        slot->key = page_key;
        slot->widget = tab->Page(segments[i + 1]);
        node_order_.push_back(slot.get());
      }
      current = slot.get();
      key = page_key;
      // The page segment is consumed here together with the tab's segment.
      ++i;
      continue;
    }
    if (auto* frame = dynamic_cast<FrameAdapter*>(control)) {
      key = Join(key, segment);
      auto& slot = nodes_[key];
      if (!slot) {
        slot = std::make_unique<Node>();
        slot->key = key;
        slot->widget = frame->frame();
        node_order_.push_back(slot.get());
        frame->SetHasContent(true);
      }
      current = slot.get();
      continue;
    }
    key = Join(key, segment);
    current = &AreaNode(*current, key);
  }
  return *current;
}

QWidget* WindowLayout::WidgetOf(const Entry& entry) const {
  return entry.adapter ? entry.adapter->widget() : entry.area->widget;
}

bool WindowLayout::IsSmall(const ControlAdapter& adapter) const {
  switch (adapter.control().Kind()) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::Radio:
    case ControlKind::CheckBox:
    case ControlKind::Combo:
    case ControlKind::ProgressBar: return true;
    // An edit counts as small only when its adapter has a single-line editor.
    case ControlKind::Edit: return dynamic_cast<const EditAdapter&>(adapter).lineEdit() != nullptr;
    default: return false;
  }
}

bool WindowLayout::AllSmall(const Node& node) const {
  // An empty area is neither all small nor a form, and any nested area in the entries rules both
  // out.
  if (node.entries.empty()) return false;
  for (const Entry& entry : node.entries)
    if (!entry.adapter || !IsSmall(*entry.adapter)) return false;
  return true;
}

bool WindowLayout::IsForm(const Node& node) const {
  if (node.entries.empty()) return false;
  for (const Entry& entry : node.entries)
    if (!entry.adapter || !entry.adapter->control().Geometry()) return false;
  return true;
}

WindowLayout::Fit WindowLayout::FitOf(const Entry& entry) const {
  // The checks run in order: a form area is Large even if all its controls are small, and a grid
  // with 1 row or with 13 rows is Large rather than FewRows.
  if (entry.area && IsForm(*entry.area)) return Fit::Large;
  if (entry.area) return AllSmall(*entry.area) ? Fit::Panel : Fit::Large;
  if (IsSmall(*entry.adapter)) return Fit::Small;
  if (entry.adapter->control().Kind() == ControlKind::Animation) return Fit::FixedHeight;
  if (auto* list = dynamic_cast<ReportListAdapter*>(entry.adapter)) {
    if (list->FullWidth() <= kNarrowListWidth) return Fit::NarrowList;
  }
  if (entry.adapter->control().Kind() == ControlKind::Grid) {
    const int rows = dynamic_cast<const GridModel&>(entry.adapter->control()).RowCount();
    if (rows > 1 && rows <= kFewRows) return Fit::FewRows;
  }
  return Fit::Large;
}

void WindowLayout::Arrange(Node& node) {
  // Order of precedence: root, the area keyed exactly "top", form, stack (a non-default stacking
  // among more than one entry), hinted cells, a panel of more than two labels, and rows for
  // everything else.
  if (node.key.empty()) return ArrangeRoot(node);
  if (node.key == "top") return ArrangeStrip(node);
  if (IsForm(node)) return ArrangeForm(node);
  for (const Entry& entry : node.entries)
    if (entry.adapter && entry.adapter->control().StackOrder() != Stacking::Default && node.entries.size() > 1)
      return ArrangeStack(node);
  for (const Entry& entry : node.entries)
    if (entry.adapter && hints_.cells.count(entry.adapter->control().Name())) return ArrangeCells(node);
  bool labels_only = !node.entries.empty();
  for (const Entry& entry : node.entries)
    labels_only = labels_only && entry.adapter && dynamic_cast<LabelAdapter*>(entry.adapter);
  if (labels_only && node.entries.size() > 2) return ArrangeLabelPanel(node);
  ArrangeRows(node);
}

// The window: the top strip above the centre, a left column and a right column beside
// both, and everything else in rows below them. Without a centre, the right column (a
// reading pane beside a list on the left) takes the spare width.
void WindowLayout::ArrangeRoot(Node& node) {
  auto* grid = new QGridLayout(node.widget);
  // A window that is one fixed form keeps the form's pixels where the form says.
  const bool one_form = node.entries.size() == 1 && node.entries[0].area && IsForm(*node.entries[0].area);
  const int margin = one_form ? 0 : kPageMargin;
  grid->setContentsMargins(margin, margin, margin, margin);
  grid->setSpacing(kSpacing);
  std::vector<Entry> rest;
  bool middle = false;
  bool sides = false;
  for (const Entry& entry : node.entries) {
    QWidget* widget = WidgetOf(entry);
    const std::string key = entry.area ? entry.area->key : std::string();
    // An area that received no controls is hidden rather than laid out.
    if (entry.area && entry.area->entries.empty()) {
      widget->hide();
    } else if (key == "top") {
      grid->addWidget(widget, 0, 1);
      middle = true;
    } else if (key == "centre") {
      grid->addWidget(widget, 1, 1);
      grid->setRowStretch(1, 1);
      middle = true;
    } else if (key == "left") {
      grid->addWidget(widget, 0, 0, 2, 1);
      sides = true;
    } else if (key == "right") {
      grid->addWidget(widget, 0, 2, 2, 1);
      sides = true;
    } else {
      rest.push_back(entry);
    }
  }
  if (middle) {
    grid->setColumnStretch(1, 1);
  } else if (sides) {
    grid->setColumnStretch(0, 1);
    // Without a middle column, the right column gets twice the left column's share of the spare
    // width.
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(1, 1);
  }
  if (!rest.empty()) {
    auto* rows = new QVBoxLayout;
    // A stretch goes below the rows only when none of the rows stretches, so small controls stay
    // at the top.
    if (!ArrangeRows(rest, rows)) rows->addStretch(1);
    grid->addLayout(rows, 2, 0, 1, 3);
    if (!middle && !sides) grid->setRowStretch(2, 1);
  }
}

void WindowLayout::ArrangeStrip(Node& node) {
  auto* strip = new QHBoxLayout(node.widget);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(kSpacing);
  // Column → (order, entry); areas without a slot get a column of their own, after the others.
  std::map<int, std::vector<std::pair<std::pair<int, int>, Entry>>> columns;
  // Areas without a hinted column sort after any hinted column numbered below 1000, each in its
  // own column.
  int extra_column = 1000;
  int sequence = 0;
  for (const Entry& entry : node.entries) {
    const std::string key = entry.area ? entry.area->key : std::string();
    auto slot = hints_.strip_columns.find(key);
    if (slot == hints_.strip_columns.end())
      columns[extra_column++].push_back({{0, sequence++}, entry});
    else
      columns[slot->second.column].push_back({{slot->second.order, sequence++}, entry});
  }
  for (auto& [column, items] : columns) {
    // The comparator looks only at the hinted order, and the sort is stable, so entries with equal
    // order keep the order they arrived in.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first.first < b.first.first; });
    auto* stack = new QVBoxLayout;
    stack->setSpacing(kSpacing);
    bool all_panels = true;
    for (const auto& [slot, entry] : items) {
      stack->addWidget(WidgetOf(entry));
      all_panels = all_panels && FitOf(entry) == Fit::Panel;
    }
    // A column of small controls keeps them at the top rather than spread out.
    if (all_panels) stack->addStretch(1);
    // Only the hinted stretching column takes spare width.
    strip->addLayout(stack, column == hints_.stretching_column ? 1 : 0);
  }
}

void WindowLayout::ArrangeStack(Node& node) {
  auto* layout = new QStackedLayout(node.widget);
  Stack stack{layout, {}};
  for (const Entry& entry : node.entries) {
    layout->addWidget(WidgetOf(entry));
    if (entry.adapter) {
      // A stacked layout decides which member is visible, so the adapters stop managing their own
      // visibility.
      entry.adapter->SetManageVisibility(false);
      stack.members.push_back(entry.adapter);
    }
  }
  stacks_.push_back(std::move(stack));
}

void WindowLayout::ArrangeCells(Node& node) {
  auto* grid = new QGridLayout(node.widget);
  grid->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  grid->setSpacing(kSpacing);
  int last_row = 0;
  int last_column = 0;
  // The first pass finds the last hinted row and the rightmost occupied column (column + span −
  // 1). For example, cells at row 0, column 0, span 2 and at row 1, column 1 give row 1 and column
  // 1, so unhinted entries fill rows 2, 3 and on across the full width.
  for (const Entry& entry : node.entries) {
    auto slot = entry.adapter ? hints_.cells.find(entry.adapter->control().Name()) : hints_.cells.end();
    if (slot == hints_.cells.end()) continue;
    last_row = std::max(last_row, slot->second.row);
    last_column = std::max(last_column, slot->second.column + slot->second.column_span - 1);
  }
  int free_row = last_row + 1;
  for (const Entry& entry : node.entries) {
    auto slot = entry.adapter ? hints_.cells.find(entry.adapter->control().Name()) : hints_.cells.end();
    if (slot == hints_.cells.end())
      grid->addWidget(WidgetOf(entry), free_row++, 0, 1, -1);
    else
      grid->addWidget(WidgetOf(entry), slot->second.row, slot->second.column, 1, slot->second.column_span);
  }
  // The row after the last entry and the column after the last hinted one take the spare space, so
  // the cells stay packed at the top left.
  grid->setRowStretch(free_row, 1);
  grid->setColumnStretch(last_column + 1, 1);
}

// Caption and value labels: a caption (ending in "：") starts a line, the labels after
// it stand beside it.
void WindowLayout::ArrangeLabelPanel(Node& node) {
  auto* grid = new QGridLayout(node.widget);
  grid->setContentsMargins(kPageMargin, 0, kPageMargin, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  int row = -1;
  int column = 0;
  for (const Entry& entry : node.entries) {
    auto* label = dynamic_cast<LabelAdapter*>(entry.adapter);
    const std::string text = dynamic_cast<const LabelModel&>(label->control()).Text();
    // The full-width colon takes three bytes in UTF-8, so the last three bytes of the text are
    // compared.
    const bool caption = text.size() >= 3 && text.compare(text.size() - 3, 3, "：") == 0;
    // The first label opens row 0 even if it is not a caption.
    if (caption || row < 0) {
      ++row;
      column = 0;
    }
    grid->addWidget(label->widget(), row, column++);
  }
  grid->setRowStretch(row + 1, 1);
  // Column 3 absorbs the spare width, so a caption and the next two values keep their natural
  // widths.
  grid->setColumnStretch(3, 1);
}

void ApplyFormGeometry(ControlAdapter& adapter) {
  const std::optional<ControlGeometry> geometry = adapter.control().Geometry();
  // A control without a model geometry or without a widget is left where it is.
  if (!geometry || !adapter.widget()) return;
  adapter.widget()->setGeometry(geometry->left, geometry->top, geometry->width, geometry->height);
}

// No layout: the widgets keep their model's places, and a control moved out of the area
// (below a dialog's visible part) is simply out of sight.
void WindowLayout::ArrangeForm(Node& node) {
  node.widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  for (const Entry& entry : node.entries) {
    // The widget is put straight on the area widget with no layout, so its geometry is in the
    // area's coordinates.
    entry.adapter->widget()->setParent(node.widget);
    on_form_.insert(entry.adapter);
    ApplyFormGeometry(*entry.adapter);
  }
}

void WindowLayout::ArrangeRows(Node& node) {
  auto* column = new QVBoxLayout(node.widget);
  // A bare area sits flush with no margin, and any other area gets the page margin.
  const int margin = node.bare ? 0 : kPageMargin;
  column->setContentsMargins(margin, margin, margin, margin);
  // Pages keep their controls at the top; a bare area takes only the room they need.
  if (!ArrangeRows(node.entries, column) && !node.bare) column->addStretch(1);
}

// A label of more than this many characters is a line of text of its own.
constexpr int kShortLabel = 12;

// Builds horizontal rows inside the vertical column and returns whether any row stretches
// vertically. Small controls share a row until a long label closes it; a panel, or a narrow list
// after a chart, joins the row above it at no stretch; large entries get their own stretching row.
bool WindowLayout::ArrangeRows(const std::vector<Entry>& entries, QVBoxLayout* column) {
  struct Row {
    Fit fit;
    QBoxLayout* layout;
    bool has_chart = false;
    bool closed = false;  // a line of text that nothing joins
  };
  column->setSpacing(kSpacing);
  std::vector<Row> rows;
  bool any_stretch = false;

  auto new_row = [&](Fit fit, int stretch) -> Row& {
    auto* line = new QHBoxLayout;
    line->setSpacing(kSpacing);
    column->addLayout(line, stretch);
    any_stretch = any_stretch || stretch > 0;
    rows.push_back({fit, line});
    return rows.back();
  };

  for (const Entry& entry : entries) {
    QWidget* widget = WidgetOf(entry);
    const Fit fit = FitOf(entry);
    // Any previous row that is not Small counts here, Panel and FixedHeight rows included.
    const bool after_large = !rows.empty() && rows.back().fit != Fit::Small;
    switch (fit) {
      case Fit::Small: {
        // A long label is a line of text of its own.
        const bool long_label = entry.adapter->control().Kind() == ControlKind::Label &&
                                ToQString(dynamic_cast<const LabelModel&>(entry.adapter->control()).Text()).size() > kShortLabel;
        const bool joins = !rows.empty() && rows.back().fit == Fit::Small && !rows.back().closed && !long_label;
        Row& row = joins ? rows.back() : new_row(Fit::Small, 0);
        row.layout->addWidget(widget);
        // A long label closes its row, so the next small control starts a new one.
        row.closed = long_label;
        break;
      }
      case Fit::Panel:
        if (after_large)
          rows.back().layout->addWidget(widget, 0);
        else
          new_row(Fit::Panel, 0).layout->addWidget(widget);
        break;
      case Fit::NarrowList: {
        auto* list = dynamic_cast<ReportListAdapter*>(entry.adapter);
        if (after_large && rows.back().has_chart) {
          // The list is fixed at its full width so that the chart beside it takes the spare width.
          widget->setFixedWidth(list->FullWidth());
          rows.back().layout->addWidget(widget, 0);
        } else {
          new_row(Fit::Large, 1).layout->addWidget(widget, 1);
        }
        break;
      }
      case Fit::FixedHeight: {
        Row& row = new_row(Fit::FixedHeight, 0);
        row.layout->addWidget(widget, 0);
        row.layout->addStretch(1);
        break;
      }
      case Fit::FewRows: {
        auto* grid = dynamic_cast<GridAdapter*>(entry.adapter);
        // The grid is fixed at the full size of its rows and columns, and the stretch after it
        // keeps it at the left.
        widget->setFixedSize(grid->FullWidth(), grid->FullHeight());
        Row& row = new_row(Fit::FewRows, 0);
        row.layout->addWidget(widget, 0);
        row.layout->addStretch(1);
        break;
      }
      case Fit::Large: {
        Row& row = new_row(Fit::Large, 1);
        row.layout->addWidget(widget, 1);
        row.has_chart = entry.adapter && (entry.adapter->control().Kind() == ControlKind::BarChart ||
                                          entry.adapter->control().Kind() == ControlKind::CurveChart);
        break;
      }
    }
  }
  // Rows of small controls end in a stretch, so their controls pack to the left.
  for (Row& row : rows)
    if (row.fit == Fit::Small) row.layout->addStretch(1);
  return any_stretch;
}

}  // namespace pk
