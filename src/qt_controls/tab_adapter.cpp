/*
 * Mirrors a model's tab captions and current tab onto a QTabWidget whose pages start empty. Update
 * pushes the model into the widget with applying_ set. The currentChanged handler passes the
 * user's switches back to the model only while applying_ is clear, so the widget's own changes are
 * not echoed back.
 */
#include "qt_controls/tab_adapter.h"

#include "qt_controls/qt_text.h"

namespace pk {

TabAdapter::TabAdapter(TabModel& tab) : ControlAdapter(tab), model_(tab) {
  tabs_ = new QTabWidget;
  tabs_->setObjectName(ToQString(tab.Name()));
  tabs_->setUsesScrollButtons(true);
  tabs_->setDocumentMode(false);
  for (const std::string& caption : tab.Tabs()) tabs_->addTab(new QWidget, ToQString(caption));
  SetWidget(tabs_);
  QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
    // Qt reports -1 when no tab is current; that is not passed to the model.
    if (!applying_ && index >= 0) model_.SetCurrentTab(index);
  });
}

QWidget* TabAdapter::Page(const std::string& caption) const {
  const QString wanted = ToQString(caption);
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->tabText(i) == wanted) return tabs_->widget(i);
  return nullptr;
}

void TabAdapter::Update() {
  applying_ = true;
  const std::vector<std::string> captions = model_.Tabs();
  const int wanted = static_cast<int>(captions.size());
  // Pages beyond the captions go; new captions get empty pages.
  while (tabs_->count() > wanted) {
    QWidget* page = tabs_->widget(tabs_->count() - 1);
    tabs_->removeTab(tabs_->count() - 1);
    // removeTab does not delete the page, so it is freed here.
    page->deleteLater();
  }
  for (int i = 0; i < wanted; ++i) {
    const QString caption = ToQString(captions[i]);
    if (i >= tabs_->count())
      tabs_->addTab(new QWidget, caption);
    else if (tabs_->tabText(i) != caption)
      tabs_->setTabText(i, caption);
  }
  const int current = model_.CurrentTab();
  // A current tab outside the captions is ignored, and the widget keeps its own.
  if (current >= 0 && current < tabs_->count() && tabs_->currentIndex() != current) tabs_->setCurrentIndex(current);
  applying_ = false;
}

}  // namespace pk
