#pragma once
// Widths taken from the font in use rather than from the pixel widths the windows were
// drawn for: a given width is the least a column or label gets, and the text decides
// when it needs more.
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QString>

class QTableView;

namespace pk {

// Room a cell or header needs beside its text (padding, grid line, focus frame).
constexpr int kCellTextPadding = 12;

// The width of the widest text plus the cell padding, and never below `least`.
int FittedWidth(const QFontMetrics& metrics, const QString& text, int least);

// For every column of the view: the given width (by column) raised to what the widest
// cell of that column and its header need. Hidden columns keep 0.
void FitColumnsToText(QTableView& view, const std::vector<int>& given);

}  // namespace pk
