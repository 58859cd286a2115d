#pragma once
// What the grid's and the report list's table models share: each shows a snapshot of its
// control and takes a new one whole.
#include <QAbstractTableModel>

#include <functional>

namespace pk {

class SnapshotTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

 protected:
  // The rows and columns a snapshot shows as a table.
  struct Shape {
    int rows = 0;
    int columns = 0;
  };

  // Runs `take`, which puts the new snapshot in place, inside the notice the views need:
  // a reset when the columns change; otherwise rows inserted or removed at the end, so
  // that the views keep their scroll position, then every cell and, with
  // `horizontalHeader`, the captions marked changed.
  void TakeSnapshot(Shape before, Shape after, bool horizontalHeader, const std::function<void()>& take);
};

}  // namespace pk
