#pragma once
// The window "计划回测" on screen: the range, bet settings and run boxes in a strip above
// the table of the plans with the tick list beside it, and below them a Qt Charts line
// chart of the ticked plans' cumulative profit over the periods, with a button that saves
// the table as CSV. The window and its controller are made at the first choice of
// "计划回测" in the main window's "操作" menu, an entry of the Qt layer only.
#include <QString>

#include "gui/layout_hints.h"

namespace pk {

class BacktestWindow;
class GuiShell;
struct Program;

inline const QString kBacktestMenuItem = QStringLiteral("计划回测");
inline const QString kBacktestExportCaption = QStringLiteral("导出CSV…");
// Object names of the chart view and the export button.
inline constexpr char kBacktestChartView[] = "图表_累计盈亏";
inline constexpr char kBacktestExportButton[] = "按钮_导出CSV";

LayoutHints BacktestWindowHints();

// Adds "计划回测" to the main window's "操作" menu, once.
void AddBacktestMenuEntry(GuiShell& shell, Program& program);

// Opens the window as the menu entry does: the controller and the view are made at the
// first call and kept with the main window's view; null without a main window.
BacktestWindow* OpenBacktestWindow(GuiShell& shell, Program& program);

}  // namespace pk
