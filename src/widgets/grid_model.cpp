/*
 * Keeps a grid's cells, colours and layout in one locked model. Each row holds exactly
 * column_count_ cells and row 0 always exists, so every resize pads with column_count_ empty cells
 * and deletion skips row 0. Single cells go through Inside, colour ranges through ForRange, which
 * clips them to the grid, while alignments and merges stay stored as ranges. Snapshot copies
 * everything under one lock for the renderer.
 */
#include "widgets/grid_model.h"

#include <algorithm>

namespace pk {

// column_count_ is declared before rows_ and column_widths_, so it is already clamped when they
// are sized; asking for 0 rows still gives the header row.
GridModel::GridModel(std::string name, int rows, int columns, std::string placement)
    : Control(std::move(name), ControlKind::Grid, std::move(placement)),
      column_count_(std::max(columns, 0)),
      rows_(std::max(rows, 1), std::vector<GridCell>(column_count_)),
      column_widths_(column_count_) {}

int GridModel::RowCount() const {
  return Read([&] { return static_cast<int>(rows_.size()); });
}

void GridModel::SetRowCount(int rows) {
  Write([&] { rows_.resize(std::max(rows, 1), std::vector<GridCell>(column_count_)); });
}

int GridModel::ColumnCount() const {
  return Read([&] { return column_count_; });
}

void GridModel::SetColumnCount(int columns) {
  Write([&] {
    column_count_ = std::max(columns, 0);
    for (auto& row : rows_) row.resize(column_count_);
    column_widths_.resize(column_count_);
  });
}

std::string GridModel::CellText(int row, int column) const {
  return Read([&] { return Inside(row, column) ? rows_[row][column].text : std::string(); });
}

void GridModel::SetCellText(int row, int column, std::string text) {
  Write([&] {
    if (Inside(row, column)) rows_[row][column].text = std::move(text);
  });
}

void GridModel::SetRowTexts(int row, int first_column, const std::vector<std::string>& texts) {
  Write([&] {
    for (size_t i = 0; i < texts.size(); ++i) {
      int column = first_column + static_cast<int>(i);
      if (Inside(row, column)) rows_[row][column].text = texts[i];
    }
  });
}

MaybeColour GridModel::TextColour(int row, int column) const {
  return Read([&] { return Inside(row, column) ? rows_[row][column].text_colour : MaybeColour(); });
}

MaybeColour GridModel::BackColour(int row, int column) const {
  return Read([&] { return Inside(row, column) ? rows_[row][column].back_colour : MaybeColour(); });
}

void GridModel::SetTextColour(int row, int column, Colour colour) {
  SetTextColour(CellRange{row, column, row, column}, colour);
}

void GridModel::SetBackColour(int row, int column, Colour colour) {
  SetBackColour(CellRange{row, column, row, column}, colour);
}

template <class F>
void GridModel::ForRange(const CellRange& range, F&& f) {
  // Clips the range to the grid: with 5 rows and 3 columns, kAllCells becomes rows 0..4 and
  // columns 0..2, and a grid with no columns gives right = -1, so no cell is touched.
  int top = std::max(range.top, 0);
  int left = std::max(range.left, 0);
  int bottom = std::min<long long>(range.bottom, static_cast<long long>(rows_.size()) - 1);
  int right = std::min(range.right, column_count_ - 1);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) f(rows_[r][c]);
}

void GridModel::SetTextColour(const CellRange& range, Colour colour) {
  Write([&] { ForRange(range, [&](GridCell& cell) { cell.text_colour = colour; }); });
}

void GridModel::SetBackColour(const CellRange& range, Colour colour) {
  Write([&] { ForRange(range, [&](GridCell& cell) { cell.back_colour = colour; }); });
}

void GridModel::SetAlignment(const CellRange& range, Align align) {
  Write([&] { alignments_.push_back({range, align}); });
}

Align GridModel::Alignment(int row, int column) const {
  return Read([&] {
    Align result = Align::Left;
    // Ranges are checked in the order set, so the last one covering the cell wins; a cell covered
    // by none is Left.
    for (const auto& alignment : alignments_)
      if (alignment.range.Contains(row, column)) result = alignment.align;
    return result;
  });
}

std::optional<int> GridModel::ColumnWidth(int column) const {
  return Read([&] {
    return column >= 0 && column < column_count_ ? column_widths_[column] : std::optional<int>();
  });
}

void GridModel::SetColumnWidth(int column, int width) {
  Write([&] {
    if (column >= 0 && column < column_count_) column_widths_[column] = width;
  });
}

void GridModel::Merge(const CellRange& range) {
  Write([&] { merged_.push_back(range); });
}

std::vector<CellRange> GridModel::MergedRanges() const {
  return Read([&] { return merged_; });
}

int GridModel::InsertRow(int index) {
  // Index 0 and below become 1. For a grid of 3 rows, InsertRow(5) pads to 5 rows, inserts at 5,
  // leaves 6 rows and returns 5.
  int at = std::max(index, 1);
  Write([&] {
    if (at > static_cast<int>(rows_.size())) rows_.resize(at, std::vector<GridCell>(column_count_));
    rows_.insert(rows_.begin() + at, std::vector<GridCell>(column_count_));
    // Merged ranges starting at or below the new row move down one so they keep covering the same
    // cells.
    for (auto& range : merged_)
      if (range.top >= at) {
        ++range.top;
        ++range.bottom;
      }
    if (current_row_ >= at) ++current_row_;
  });
  return at;
}

int GridModel::AppendRow() {
  int at = 0;
  Write([&] {
    rows_.emplace_back(column_count_);
    // Taken inside the lock, so it is the row this call added even if another thread appends
    // meanwhile.
    at = static_cast<int>(rows_.size()) - 1;
  });
  return at;
}

void GridModel::DeleteRow(int index) {
  Write([&] {
    if (index < 1 || index >= static_cast<int>(rows_.size())) return;
    rows_.erase(rows_.begin() + index);
    // A current row below the deleted one moves up with it; one equal to the deleted index stays
    // and now names the row that followed.
    if (current_row_ > index) --current_row_;
  });
}

int GridModel::CurrentRow() const {
  return Read([&] { return current_row_; });
}

int GridModel::CurrentColumn() const {
  return Read([&] { return current_column_; });
}

void GridModel::SetCurrentCell(int row, int column) {
  Write([&] {
    current_row_ = row;
    current_column_ = column;
  });
  // Called after the lock is released and the change hook has run, with the values passed in, so
  // the handler may use the grid.
  Fire(current_cell_handler_, row, column);
}

void GridModel::OnCurrentCell(CurrentCellHandler handler) {
  Write([&] { current_cell_handler_ = std::move(handler); });
}

void GridModel::EnsureRowVisible(int row) {
  Write([&] { visible_row_request_ = row; });
}

std::string GridModel::ToolTip() const {
  return Read([&] { return tooltip_; });
}

void GridModel::SetToolTip(std::string text) {
  Write([&] { tooltip_ = std::move(text); });
}

GridSnapshot GridModel::Snapshot() const {
  return Read([&] {
    return GridSnapshot{column_count_, rows_,       column_widths_,       merged_, alignments_,
                        current_row_,  current_column_, visible_row_request_, tooltip_};
  });
}

}  // namespace pk
