/*
 * Wraps a snapshot swap in the notices Qt's views need.
 */
#include "qt_controls/snapshot_table_model.h"

namespace pk {

void SnapshotTableModel::TakeSnapshot(Shape before, Shape after, bool horizontalHeader,
                                      const std::function<void()>& take) {
  // Any change in the column count resets the whole model; rows are compared only when the columns
  // agree.
  if (after.columns != before.columns) {
    beginResetModel();
    take();
    endResetModel();
    return;
  }
  if (after.rows > before.rows) {
    beginInsertRows({}, before.rows, after.rows - 1);
    take();
    endInsertRows();
  } else if (after.rows < before.rows) {
    beginRemoveRows({}, after.rows, before.rows - 1);
    take();
    endRemoveRows();
  } else {
    take();
  }
  // All cells are marked changed even after a pure insert, since `take` may also have altered
  // existing rows.
  if (after.rows > 0 && after.columns > 0) emit dataChanged(index(0, 0), index(after.rows - 1, after.columns - 1));
  if (horizontalHeader && after.columns > 0) emit headerDataChanged(Qt::Horizontal, 0, after.columns - 1);
}

}  // namespace pk
