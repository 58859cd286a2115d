/*
 * Serves a grid snapshot to Qt views: table row r shows grid row r + FirstGridRow(), and when the
 * header row is the horizontal header headerData() reads it from grid row 0. CellData() answers
 * each role from the snapshot, giving check-box cells, the header row and merge anchors their own
 * look. Edits and ticks arrive through setData() and leave through the functions given to
 * SetInteraction().
 */
#include "qt_controls/grid_table_model.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

#include "qt_controls/cell_roles.h"
#include "qt_controls/qt_text.h"

namespace pk {

Align CellAlignment(const GridSnapshot& snapshot, int row, int column) {
  // Walking from the last range means a later range overrides an earlier one that also holds the
  // cell.
  for (auto it = snapshot.alignments.rbegin(); it != snapshot.alignments.rend(); ++it)
    if (it->range.Contains(row, column)) return it->align;
  return Align::Left;
}

int GridTableModel::TableRows(const GridSnapshot& snapshot) const {
  // When the header row is the table's header it is no table row: 10 grid rows give 9 table rows,
  // and an empty snapshot gives 0 rather than -1.
  return std::max(0, static_cast<int>(snapshot.rows.size()) - FirstGridRow());
}

void GridTableModel::SetSnapshot(GridSnapshot snapshot) {
  const auto shape = [this](const GridSnapshot& s) { return Shape{TableRows(s), s.column_count}; };
  // Both shapes are taken before the move; the lambda replaces snapshot_ only when the base class
  // calls it.
  TakeSnapshot(shape(snapshot_), shape(snapshot), !header_in_table_, [&] { snapshot_ = std::move(snapshot); });
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : TableRows(snapshot_);
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : snapshot_.column_count;
}

QVariant GridTableModel::CellData(int grid_row, int column, int role) const {
  // Any cell outside the snapshot answers no data for every role.
  if (grid_row < 0 || grid_row >= static_cast<int>(snapshot_.rows.size()) || column < 0 ||
      column >= snapshot_.column_count)
    return {};
  const GridCell& cell = snapshot_.rows[grid_row][column];
  // A check-box cell shows no text, only a tick, which is set just when the text is exactly "1".
  if (IsCheckBox(grid_row, column)) {
    if (role == Qt::CheckStateRole) return cell.text == "1" ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return QString();
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
      // Only texts of 16 bytes or more get a tool tip; the size counts UTF-8 bytes, not
      // characters.
      if (role == Qt::ToolTipRole && cell.text.size() < 16) return {};
      return ToDisplayText(cell.text);
    case Qt::TextAlignmentRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      const QVariant style =
          CellStyleData({CellAlignment(snapshot_, grid_row, column), cell.text_colour, cell.back_colour}, role);
      // The header row shown inside the table keeps the look of a fixed row.
      if (role == Qt::BackgroundRole && !style.isValid() && grid_row == 0) return QBrush(QColor(236, 236, 236));
      return style;
    }
    case Qt::FontRole:
      // The header row and merged title cells read as headings.
      if (grid_row == 0 || IsMergeAnchor(grid_row, column)) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    default:
      return {};
  }
}

bool GridTableModel::IsMergeAnchor(int grid_row, int column) const {
  for (const CellRange& range : snapshot_.merged)
    if (range.top == grid_row && range.left == column && (range.bottom > range.top || range.right > range.left)) return true;
  return false;
}

void GridTableModel::SetInteraction(GridInteraction interaction,
                                    std::function<void(int row, int column, std::string text)> edit) {
  // The reset makes the views ask flags() and data() again, since check boxes and editability
  // depend on the new functions.
  beginResetModel();
  interaction_ = std::move(interaction);
  edit_ = std::move(edit);
  endResetModel();
}

bool GridTableModel::IsCheckBox(int grid_row, int column) const {
  if (!interaction_.check_box || grid_row < 0 || grid_row >= static_cast<int>(snapshot_.rows.size()) || column < 0 ||
      column >= snapshot_.column_count)
    return false;
  return interaction_.check_box(grid_row, column, snapshot_.rows[grid_row][column].text);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid()) return flags;
  const int grid_row = index.row() + FirstGridRow();
  // A check-box cell is never marked editable, even where editable() would allow it.
  if (IsCheckBox(grid_row, index.column())) return flags | Qt::ItemIsUserCheckable;
  if (interaction_.editable && edit_ && interaction_.editable(grid_row, index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  const int grid_row = index.row() + FirstGridRow();
  if (role == Qt::CheckStateRole && IsCheckBox(grid_row, index.column())) {
    // The grid's owner decides what a tick does (the "全选" row ticks a whole column).
    if (interaction_.toggle) interaction_.toggle(grid_row, index.column());
    return true;
  }
  // Going through flags() takes an edit only for cells editable() allows and only when edit_ is
  // set.
  if (role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable)) {
    edit_(grid_row, index.column(), ToUtf8(value.toString()));
    return true;
  }
  return false;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  return CellData(index.row() + FirstGridRow(), index.column(), role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && !header_in_table_) {
    if (role == Qt::DisplayRole || role == Qt::TextAlignmentRole || role == Qt::ForegroundRole ||
        role == Qt::BackgroundRole)
      return CellData(0, section, role);
    return {};
  }
  // Vertical header numbers are grid rows, counting from 1 when the header row is the table's
  // header.
  if (orientation == Qt::Vertical && role == Qt::DisplayRole) return section + FirstGridRow();
  return {};
}

}  // namespace pk
