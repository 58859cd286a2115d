/*
 * Mirrors a combo model in a QComboBox: Update() refills the items only when the model's list
 * differs from the one shown, then moves the current index to the model's selection, while the
 * user's picks go back through Select().
 */
#include "qt_controls/combo_adapter.h"

#include "qt_controls/qt_text.h"

namespace pk {

ComboAdapter::ComboAdapter(ComboModel& combo) : ControlAdapter(combo), model_(combo) {
  combo_ = new QComboBox;
  combo_->setObjectName(ToQString(combo.Name()));
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  SetWidget(combo_);
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this](int index) {
    if (!applying_) model_.Select(index);
  });
}

void ComboAdapter::Update() {
  // The flag keeps the currentIndexChanged signals from clear() and setCurrentIndex() below from
  // reaching the model as if the user had chosen.
  applying_ = true;
  std::vector<ComboItem> items = model_.Items();
  if (items != shown_items_) {
    combo_->clear();
    for (const ComboItem& item : items) combo_->addItem(ToQString(item.text), item.value);
    shown_items_ = std::move(items);
  }
  const int selected = model_.SelectedIndex();
  if (combo_->currentIndex() != selected) combo_->setCurrentIndex(selected);
  applying_ = false;
}

}  // namespace pk
