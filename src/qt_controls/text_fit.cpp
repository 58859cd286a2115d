/*
 * Measures texts to find widths. FittedWidth sizes one text against a floor. FitColumnsToText
 * raises each visible column's given width to fit its header and every cell's text, and sets a
 * column's width only when it changes.
 */
#include "qt_controls/text_fit.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace pk {

int FittedWidth(const QFontMetrics& metrics, const QString& text, int least) {
  // An empty text needs no room, so the floor stands even when it is 0.
  if (text.isEmpty()) return least;
  // Example: least 60 and a text 70 pixels wide give 82.
  return std::max(least, metrics.horizontalAdvance(text) + kCellTextPadding);
}

void FitColumnsToText(QTableView& view, const std::vector<int>& given) {
  QAbstractItemModel* model = view.model();
  if (!model) return;
  // Polishing first makes the style's fonts the ones read next.
  view.ensurePolished();
  const QFontMetrics cells(view.font());
  const QFontMetrics header(view.horizontalHeader()->font());
  const int rows = model->rowCount();
  // Columns beyond the given widths are left unchanged.
  for (int column = 0; column < model->columnCount() && column < static_cast<int>(given.size()); ++column) {
    if (view.isColumnHidden(column)) continue;
    // A stretched last column has the room left over already.
    if (view.horizontalHeader()->stretchLastSection() && column == model->columnCount() - 1) continue;
    int width = given[column];
    if (!view.horizontalHeader()->isHidden())
      width = FittedWidth(header, model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), width);
    for (int row = 0; row < rows; ++row) {
      // A merged cell spreads its text over the columns it covers.
      if (view.columnSpan(row, column) > 1) continue;
      const QModelIndex index = model->index(row, column);
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      // Headings inside the table are bold.
      const QVariant font = index.data(Qt::FontRole);
      // A cell with its own font is measured in that font; the others use the view's font.
      width = font.isValid() ? FittedWidth(QFontMetrics(font.value<QFont>()), text, width) : FittedWidth(cells, text, width);
    }
    // Setting a width only when it differs avoids a relayout when nothing changed.
    if (view.columnWidth(column) != width) view.setColumnWidth(column, width);
  }
}

}  // namespace pk
