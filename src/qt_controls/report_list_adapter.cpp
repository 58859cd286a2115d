/*
 * Shows a report list model in a QTableView with whole-row selection. Header clicks, item clicks
 * and right-clicks go to the model, and a right-click on an item selects it first. Update() copies
 * the model's snapshot into the table model, then brings the header, the columns, the selected row
 * and the scroll request in line, with applying_ keeping these changes from going back to the
 * model. ApplyColumns() fits the widths to the texts and calls on_widened_ when the list grew
 * wider.
 */
#include "qt_controls/report_list_adapter.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

#include "qt_controls/qt_text.h"
#include "qt_controls/text_fit.h"

namespace pk {

namespace {
constexpr int kRowHeight = 20;
}  // namespace

ReportListAdapter::ReportListAdapter(ReportListModel& list) : ControlAdapter(list), list_(list) {
  view_ = new QTableView;
  view_->setObjectName(ToQString(list.Name()));
  table_ = new ReportListTableModel(view_);
  table_->SetSnapshot(list.Snapshot());
  view_->setModel(table_);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  view_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  view_->horizontalHeader()->setMinimumSectionSize(0);
  view_->horizontalHeader()->setHighlightSections(false);
  view_->horizontalHeader()->setSectionsClickable(true);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view_->setShowGrid(false);
  view_->setWordWrap(false);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The fitted widths from the start, so that the window sizes the list by them.
  view_->horizontalHeader()->setVisible(table_->Snapshot().report_style);
  ApplyColumns();
  SetWidget(view_);

  QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, view_,
                   [this](int column) { list_.ClickColumn(column); });
  QObject::connect(view_, &QAbstractItemView::clicked, view_, [this](const QModelIndex& index) {
    // A left click is passed with 1 as the second argument; the right-click handler below passes
    // 2.
    if (index.isValid()) list_.ClickItem(index.row(), 1);
  });
  QObject::connect(view_, &QWidget::customContextMenuRequested, view_, [this](const QPoint& point) {
    const QModelIndex index = view_->indexAt(point);
    QMenu* own = nullptr;
    if (index.isValid()) {
      // The item the menu acts on is the one under the pointer.
      view_->selectRow(index.row());
      list_.SetSelectedItem(index.row());
      list_.ClickItem(index.row(), 2);
      // With no context_menu_, or a null menu from it, own stays null and only the shared items
      // are offered.
      own = context_menu_ ? context_menu_() : nullptr;
    }
    const QPoint at = view_->viewport()->mapToGlobal(point);
    // Without extend_menu_ the window's own menu pops up alone, and a missing or empty one shows
    // nothing.
    if (!extend_menu_) {
      if (own && !own->isEmpty()) own->popup(at);
      return;
    }
    // The window's own items first, then what every list offers.
    auto* menu = new QMenu(view_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (own && !own->isEmpty()) {
      // The actions are added to this menu, not moved, so the window's menu keeps them.
      menu->addActions(own->actions());
      menu->addSeparator();
    }
    extend_menu_(*menu);
    menu->popup(at);
  });
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, view_,
                   [this](const QModelIndex& current, const QModelIndex&) {
                     if (!applying_ && current.isValid()) list_.SetSelectedItem(current.row());
                   });
}

int ReportListAdapter::FullWidth() const {
  view_->ensurePolished();
  // Beyond the visible columns: the frame on both sides, 2 pixels, and room for a vertical scroll
  // bar whether or not one is shown.
  int width = 2 * view_->frameWidth() + 2 + view_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < table_->columnCount(); ++column)
    if (!view_->isColumnHidden(column)) width += view_->columnWidth(column);
  return width;
}

void ReportListAdapter::Update() {
  applying_ = true;
  ReportListSnapshot snapshot = list_.Snapshot();
  table_->SetSnapshot(std::move(snapshot));
  const ReportListSnapshot& shown = table_->Snapshot();
  view_->horizontalHeader()->setVisible(shown.report_style);
  ApplyColumns();

  const int selected = shown.selected;
  // -1 when there is no current row, so a selection of -1 then needs no change.
  const int current = view_->selectionModel()->currentIndex().isValid() ? view_->currentIndex().row() : -1;
  if (selected != current) {
    // A selection outside the rows clears the view's selection instead.
    if (selected >= 0 && selected < table_->rowCount())
      view_->selectRow(selected);
    else
      view_->clearSelection();
  }
  // Compared with the last request applied, not with the view's position, so the same request does
  // not pull the list back after the user scrolls.
  if (shown.visible_item_request != applied_visible_request_) {
    applied_visible_request_ = shown.visible_item_request;
    const QModelIndex item = table_->index(shown.visible_item_request, 0);
    if (item.isValid()) view_->scrollTo(item);
  }
  applying_ = false;
}

void ReportListAdapter::ApplyColumns() {
  const auto& columns = table_->Snapshot().columns;
  if (columns != applied_columns_) {
    // A column of width 0 or less is hidden; comparing with applied_columns_ keeps this from being
    // redone on every refresh.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) view_->setColumnHidden(i, columns[i].width <= 0);
    // A last column of text (a remark) takes the room left over; numbers keep their width.
    view_->horizontalHeader()->setStretchLastSection(!columns.empty() && columns.back().align == Align::Left);
    applied_columns_ = columns;
  }
  // The given widths are the least; the items' texts in the font in use decide beyond.
  const int before = FullWidth();
  std::vector<int> given;
  // One entry per column, with negative widths counted as 0.
  for (const ListColumn& column : columns) given.push_back(std::max(column.width, 0));
  FitColumnsToText(*view_, given);
  if (on_widened_ && FullWidth() > before) on_widened_();
}

}  // namespace pk
