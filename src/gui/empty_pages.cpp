#include "gui/empty_pages.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QLabel>
#include <QTableView>

#include "qt_controls/report_list_adapter.h"
#include "qt_controls/tab_adapter.h"
#include "gui/window_view.h"

namespace pk {

namespace {

struct EmptyPage {
  const char* tab;
  const char* page;
};

// Pages whose controls no part of the program writes.
constexpr EmptyPage kEmptyPages[] = {
    {"总选择夹", "组合遗漏极限"}, {"总选择夹", "七码"},   {"天空选择夹", "七码"},
    {"天空选择夹", "平投"},       {"高级选择夹1", "走势三"},
};
// Lists on a page that has other content.
constexpr const char* kEmptyLists[] = {"热码列表框", "热码列表框1"};

QLabel* NoteLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("空页说明"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setStyleSheet(QStringLiteral("color: #606060;"));
  return label;
}

void NotePage(QWidget& page) {
  QLabel* label = NoteLabel(kEmptyPageNote);
  if (auto* column = qobject_cast<QBoxLayout*>(page.layout())) {
    column->insertWidget(0, label);
    return;
  }
  if (!page.layout()) {
    auto* column = new QVBoxLayout(&page);
    column->addWidget(label);
    column->addStretch(1);
    return;
  }
  // A page laid out otherwise gets the note over its top edge.
  label->setParent(&page);
  label->move(8, 4);
  label->adjustSize();
  label->raise();
}

// The note lies over the list's empty rows and goes when an item comes.
void NoteList(QTableView& view) {
  QLabel* label = NoteLabel(kEmptyListNote);
  label->setParent(view.viewport());
  label->move(6, 4);
  label->adjustSize();
  QAbstractItemModel* model = view.model();
  auto follow = [label, model] { label->setVisible(model->rowCount() == 0); };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, label, follow);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, label, follow);
  QObject::connect(model, &QAbstractItemModel::modelReset, label, follow);
  follow();
}

}  // namespace

void NoteEmptyPages(WindowView& main) {
  for (const EmptyPage& empty : kEmptyPages) {
    auto* tab = main.AdapterAs<TabAdapter>(empty.tab);
    QWidget* page = tab ? tab->Page(empty.page) : nullptr;
    if (page) NotePage(*page);
  }
  for (const char* name : kEmptyLists)
    if (auto* list = main.AdapterAs<ReportListAdapter>(name)) NoteList(*list->view());
}

}  // namespace pk
