/*
 * Builds the adapter that shows one control, choosing it by the control's kind and casting the
 * control to that adapter's model type. Button, radio and check box share one adapter, and so do
 * bar and curve charts. Only the edit adapter gets multiline, and only the tray icon, balloon and
 * tooltip adapters get one of the window's service functions each. The window kind, and any kind
 * the switch does not list, gets an adapter whose Update does nothing.
 */
#include "qt_controls/adapter_factory.h"

#include "widgets/ui_models.h"
#include "qt_controls/animation_adapter.h"
#include "qt_controls/balloon_adapter.h"
#include "qt_controls/button_adapter.h"
#include "qt_controls/chart_adapter.h"
#include "qt_controls/combo_adapter.h"
#include "qt_controls/edit_adapter.h"
#include "qt_controls/frame_adapter.h"
#include "qt_controls/grid_adapter.h"
#include "qt_controls/label_adapter.h"
#include "qt_controls/progress_bar_adapter.h"
#include "qt_controls/report_list_adapter.h"
#include "qt_controls/rich_edit_adapter.h"
#include "qt_controls/status_bar_adapter.h"
#include "qt_controls/tab_adapter.h"
#include "qt_controls/timer_adapter.h"
#include "qt_controls/tooltip_adapter.h"
#include "qt_controls/tray_icon_adapter.h"
#include "qt_controls/tree_adapter.h"

namespace pk {

namespace {

// The window's own state is the window view's business; it has no adapter.
class NoAdapter : public ControlAdapter {
 public:
  using ControlAdapter::ControlAdapter;

 protected:
  // With an empty Update, changes to the window's own state reach no widget through this adapter.
  void Update() override {}
};

// A dynamic_cast to a reference throws std::bad_cast when the control is not a Model, so Kind()
// must agree with the control's real class.
template <class Model>
Model& As(Control& control) {
  return dynamic_cast<Model&>(control);
}

}  // namespace

// A kind that is not handled by the switch falls out of it and gets the NoAdapter below.
std::unique_ptr<ControlAdapter> CreateAdapter(Control& control, bool multiline, const AdapterServices& services) {
  switch (control.Kind()) {
    case ControlKind::Button:
    case ControlKind::Radio:
    case ControlKind::CheckBox: return std::make_unique<ButtonAdapter>(As<ButtonModel>(control));
    case ControlKind::Label: return std::make_unique<LabelAdapter>(As<LabelModel>(control));
    case ControlKind::Edit: return std::make_unique<EditAdapter>(As<EditModel>(control), multiline);
    case ControlKind::Combo: return std::make_unique<ComboAdapter>(As<ComboModel>(control));
    case ControlKind::Tab: return std::make_unique<TabAdapter>(As<TabModel>(control));
    case ControlKind::Grid: return std::make_unique<GridAdapter>(As<GridModel>(control));
    case ControlKind::ReportList: return std::make_unique<ReportListAdapter>(As<ReportListModel>(control));
    case ControlKind::Tree: return std::make_unique<TreeAdapter>(As<TreeModel>(control));
    case ControlKind::RichEdit: return std::make_unique<RichEditAdapter>(As<RichEditModel>(control));
    case ControlKind::Timer: return std::make_unique<TimerAdapter>(As<TimerModel>(control));
    case ControlKind::TrayIcon: return std::make_unique<TrayIconAdapter>(As<TrayIconModel>(control), services.menu);
    case ControlKind::Balloon:
      return std::make_unique<BalloonAdapter>(As<BalloonModel>(control), services.show_balloon);
    case ControlKind::StatusBar: return std::make_unique<StatusBarAdapter>(As<StatusBarModel>(control));
    case ControlKind::Animation: return std::make_unique<AnimationAdapter>(As<AnimationModel>(control));
    case ControlKind::BarChart:
    case ControlKind::CurveChart: return std::make_unique<ChartAdapter>(As<ChartModel>(control));
    case ControlKind::ProgressBar: return std::make_unique<ProgressBarAdapter>(As<ProgressBarModel>(control));
    case ControlKind::Tooltip:
      return std::make_unique<TooltipAdapter>(As<TooltipModel>(control), services.widget_of);
    case ControlKind::Frame: return std::make_unique<FrameAdapter>(As<FrameModel>(control));
    // Break rather than return, so the window reaches the shared NoAdapter below.
    case ControlKind::Window: break;
  }
  return std::make_unique<NoAdapter>(control);
}

}  // namespace pk
