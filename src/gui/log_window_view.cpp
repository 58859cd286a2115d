#include "gui/log_window_view.h"

#include <QTableView>

#include "qt_controls/report_list_adapter.h"
#include "gui/window_view.h"
#include "presenters/log_window.h"

namespace pk {

namespace {
// Room for about a dozen rows below the header.
constexpr int kLogListHeight = 280;
}  // namespace

void ConnectLogWindow(WindowView& view) {
  auto* list = view.AdapterAs<ReportListAdapter>(kLogList);
  if (!list) return;
  list->view()->setMinimumSize(list->FullWidth(), kLogListHeight);
  view.resize(view.sizeHint());
  // Every column stays whole as the rows' texts widen them.
  list->OnWidened([list, &view] {
    list->view()->setMinimumWidth(list->FullWidth());
    if (view.width() < view.minimumSizeHint().width()) view.resize(view.minimumSizeHint().width(), view.height());
  });
}

}  // namespace pk
