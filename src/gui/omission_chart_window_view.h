#pragma once
// The omission chart window "遗漏走势" on screen: beside the window's own controls (the
// target and range boxes, the figures and the longest droughts), three pages: the
// omission line over the range with the stored extreme as a line and the warning
// distance as a band below it, the periods on the time axis, hover, zoom and pan; the
// histogram of the drought lengths with the extreme marked; the series as a table. The
// chart exports as PNG, the series as CSV.
//
// The window opens from the main window's "查看" menu and from the right-click menus of
// the champion omission grid, the extreme lists and the recommendation box, on the row
// clicked. These entries live here, in the Qt layer, not in the main window's model.
#include <QChartView>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <memory>
#include <optional>

#include "gui/layout_hints.h"
#include "presenters/omission_chart_window.h"

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QBarSeries;
class QValueAxis;

namespace pk {

class GuiShell;
class Platform;
struct Program;
class WindowView;

inline constexpr char kOmissionChartMenuItem[] = "遗漏走势";
inline constexpr char kOmissionExportPictureCaption[] = "导出图片…";
inline constexpr char kOmissionExportSeriesCaption[] = "导出数据…";

// The boxes in a grid above the figures; the droughts below them.
LayoutHints OmissionChartWindowHints();

// The omission line with its extreme and band. The line shows at most two points per
// pixel column of the visible range (the lowest and highest omission of the draws that
// fall there), so that half a million draws zoom and pan at once.
class OmissionTrendChart : public QChartView {
 public:
  OmissionTrendChart();

  void SetChart(std::shared_ptr<const OmissionChart> chart);
  // The visible draws, as indexes into the chart's draws (first, last).
  std::pair<double, double> VisibleRange() const { return {first_, last_}; }
  void ZoomBy(double factor, double around);
  void PanBy(double draws);
  void ResetView();
  // The draw the pointer at that index shows: of the draws its pixel column holds, the
  // one with the highest omission. Needs a drawn chart.
  size_t DrawAt(double index) const;
  // "期号 …  开奖 …  遗漏 …" of the draw at that index.
  QString HoverText(size_t draw) const;
  void OnHover(std::function<void(const QString&)> hovered) { hovered_ = std::move(hovered); }

  QLineSeries* omissionLine() const { return line_; }
  QLineSeries* extremeLine() const { return extreme_; }
  QAreaSeries* warningBand() const { return band_; }
  QCategoryAxis* periodAxis() const { return periods_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowRange();
  double IndexAt(const QPointF& position) const;

  std::shared_ptr<const OmissionChart> chart_;
  QLineSeries* line_;
  QLineSeries* extreme_;
  QLineSeries* bandTop_;
  QLineSeries* bandBottom_;
  QAreaSeries* band_;
  QCategoryAxis* periods_;
  QValueAxis* omissions_;
  double first_ = 0, last_ = 0;
  std::optional<QPointF> dragFrom_;
  double dragFirst_ = 0;
  std::function<void(const QString&)> hovered_;
};

// The drought lengths of the range as bars, the stored extreme and the warning band marked.
class OmissionHistogramChart : public QChartView {
 public:
  OmissionHistogramChart();
  void SetChart(std::shared_ptr<const OmissionChart> chart);

  QBarSeries* bars() const { return bars_; }
  QLineSeries* extremeLine() const { return extreme_; }

 private:
  QBarSeries* bars_;
  QLineSeries* extreme_;
  QValueAxis* lengths_;
  QValueAxis* counts_;
};

// The pages beside the window's controls, the hover line and the export buttons.
class OmissionChartPanel : public QWidget {
 public:
  OmissionChartPanel(OmissionChartWindow& presenter, Platform& platform);

  // Draws the presenter's chart, or clears the pages.
  void ShowChart();
  // Writes the visible page's chart (the line when the table is shown) as PNG and the
  // series as CSV (UTF-8 with a byte-order mark); false when the file cannot be written.
  bool SavePicture(const QString& path);
  bool SaveSeries(const QString& path);

  QTabWidget* pages() const { return pages_; }
  OmissionTrendChart* trend() const { return trend_; }
  OmissionHistogramChart* histogram() const { return histogram_; }
  QTableView* seriesTable() const { return table_; }
  QLabel* hoverLabel() const { return hover_; }

 private:
  void AskAndSave(bool picture);

  OmissionChartWindow& presenter_;
  Platform& platform_;
  QTabWidget* pages_;
  OmissionTrendChart* trend_;
  OmissionHistogramChart* histogram_;
  QTableView* table_;
  QLabel* hover_;
};

// The program's chart window: its presenter, the menu and right-click entries that open
// it, and its view once it is open. Lives as long as the main window's view.
// (When it goes, it waits for a computation still running.)
class OmissionChartOpener : public QObject {
 public:
  OmissionChartOpener(GuiShell& shell, Program& program, QObject* parent);
  ~OmissionChartOpener() override;

  void Open(std::optional<OmissionTarget> target);
  OmissionChartWindow& presenter() { return *presenter_; }
  OmissionChartPanel* panel() const { return panel_; }

 private:
  GuiShell& shell_;
  Platform& platform_;
  QPointer<OmissionChartPanel> panel_;
  std::unique_ptr<OmissionChartWindow> presenter_;
};

// Creates the opener for the program and adds the entries that open it to the main
// window's view; the opener, or null without a main window.
OmissionChartOpener* SetUpOmissionChartWindow(GuiShell& shell, Program& program);

}  // namespace pk
