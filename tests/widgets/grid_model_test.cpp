/*
 * Tests GridModel, whose row 0 is a header that shrinking, inserting and deleting never remove.
 * The tests also check that rows which come back after a shrink start empty, and that text and
 * background colours are optional per cell, so an unset colour reads as no value and differs from
 * black. Writes and reads outside the grid are dropped or read empty, and alignment ranges also
 * cover rows added later. Each test builds a small grid with a name, a row count and a column
 * count, then traces cells through resizes, inserts and deletes.
 */
#include "widgets/grid_model.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// Column 0 of row r reads "r<r>".
void Number(GridModel& grid) {
  // The labels let a test see where each original row went after an insert or a delete, since an
  // empty row carries no label.
  for (int r = 0; r < grid.RowCount(); ++r) grid.SetCellText(r, 0, "r" + std::to_string(r));
}

TEST(GridModelTest, RowCountOneLeavesOnlyTheHeaderAndGrowingKeepsCells) {
  GridModel grid("g", 1, 3);
  grid.SetRowTexts(0, 0, {"期号", "冠", "结果"});
  grid.SetRowCount(4);
  grid.SetCellText(2, 1, "x");
  grid.SetBackColour(2, 1, kRed);

  grid.SetRowCount(6);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.CellText(2, 1), "x");
  EXPECT_EQ(grid.BackColour(2, 1), kRed);
  EXPECT_EQ(grid.CellText(5, 1), "");

  // Shrinking to one row keeps the header row and its texts, as the next lines show.
  grid.SetRowCount(1);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.CellText(0, 0), "期号");
  EXPECT_EQ(grid.CellText(0, 2), "结果");

  // Rows that come back after shrinking are empty, not the old ones.
  grid.SetRowCount(4);
  EXPECT_EQ(grid.CellText(2, 1), "");
  EXPECT_FALSE(grid.BackColour(2, 1).has_value());

  // The header row is never removed.
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.CellText(0, 0), "期号");
}

TEST(GridModelTest, InsertAboveRowOneShiftsTextsAndColoursDown) {
  GridModel grid("g", 3, 3);
  Number(grid);
  grid.SetBackColour(1, 0, kGreen);
  grid.SetTextColour(2, 2, kBlue);

  // InsertRow returns the index of the new empty row: old row 1 moves to 2 with its green
  // background, and old row 2 moves to 3 with its blue text.
  EXPECT_EQ(grid.InsertRow(1), 1);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.CellText(0, 0), "r0");
  EXPECT_EQ(grid.CellText(1, 0), "");
  EXPECT_FALSE(grid.BackColour(1, 0).has_value());
  EXPECT_EQ(grid.CellText(2, 0), "r1");
  EXPECT_EQ(grid.BackColour(2, 0), kGreen);
  EXPECT_EQ(grid.CellText(3, 0), "r2");
  EXPECT_EQ(grid.TextColour(3, 2), kBlue);
}

TEST(GridModelTest, InsertAndDeleteAtTheEdges) {
  GridModel grid("g", 2, 3);
  Number(grid);
  // Past the end: padded so that the new row gets the index asked for.
  EXPECT_EQ(grid.InsertRow(4), 4);
  EXPECT_EQ(grid.RowCount(), 5);
  // Above the header is refused: the header stays row 0.
  EXPECT_EQ(grid.InsertRow(0), 1);
  EXPECT_EQ(grid.CellText(0, 0), "r0");
  EXPECT_EQ(grid.CellText(2, 0), "r1");

  grid.DeleteRow(0);  // the header cannot be deleted
  grid.DeleteRow(99);
  // Both deletes were ignored, so all six rows remain.
  EXPECT_EQ(grid.RowCount(), 6);
  // Removing the empty row 1 brings "r1" back up to index 1 and leaves five rows, so the next
  // AppendRow returns index 5.
  grid.DeleteRow(1);
  EXPECT_EQ(grid.CellText(1, 0), "r1");
  EXPECT_EQ(grid.AppendRow(), 5);
}

TEST(GridModelTest, NoColourIsDistinctFromBlackAndRangesAreClipped) {
  GridModel grid("g", 3, 3);
  EXPECT_FALSE(grid.TextColour(1, 1).has_value());
  grid.SetTextColour(CellRange{1, 1, 1, 1}, kBlack);
  EXPECT_EQ(grid.TextColour(1, 1), kBlack);

  // The range is clipped to the 3×3 grid, so it colours rows and columns 1 to 2 only, and row 0
  // and column 0 stay uncoloured.
  grid.SetBackColour(CellRange{1, 1, 100, 100}, kWhite);
  EXPECT_EQ(grid.BackColour(2, 2), kWhite);
  EXPECT_FALSE(grid.BackColour(0, 0).has_value());
  EXPECT_FALSE(grid.BackColour(1, 0).has_value());
}

TEST(GridModelTest, OutsideTheGridWritesAreIgnoredAndReadsEmpty) {
  GridModel grid("g", 2, 2);
  grid.SetCellText(5, 0, "x");
  grid.SetCellText(0, -1, "x");
  grid.SetBackColour(0, 7, kRed);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.CellText(5, 0), "");
  EXPECT_FALSE(grid.BackColour(0, 7).has_value());
}

TEST(GridModelTest, AlignmentRangesCoverRowsAddedLaterAndTheLastSetWins) {
  GridModel grid("g", 1, 13);
  grid.SetAlignment(kAllCells, Align::Centre);
  // The later single-cell setting overrides the earlier whole-grid one only at row 0, column 12;
  // row 1 of that column keeps Centre.
  grid.SetAlignment({0, 12, 0, 12}, Align::Right);
  grid.SetRowCount(100);
  EXPECT_EQ(grid.Alignment(99, 5), Align::Centre);
  EXPECT_EQ(grid.Alignment(0, 12), Align::Right);
  EXPECT_EQ(grid.Alignment(1, 12), Align::Centre);
}

TEST(GridModelTest, CurrentCellEventReachesTheHandlerWhichMayUseTheGrid) {
  GridModel grid("g", 3, 3);
  Number(grid);
  grid.SetCellText(2, 1, "第1期,共3期[天空-AB]");
  // The handler reads and writes the grid from inside the event, so this passes only if the grid
  // allows that re-entry; the header row is skipped.
  grid.OnCurrentCell([&](int row, int column) {
    if (row > 0) grid.SetToolTip(grid.CellText(row, column));
  });
  grid.SetCurrentCell(2, 1);
  EXPECT_EQ(grid.CurrentRow(), 2);
  EXPECT_EQ(grid.CurrentColumn(), 1);
  EXPECT_EQ(grid.ToolTip(), "第1期,共3期[天空-AB]");
}

}  // namespace
}  // namespace pk
