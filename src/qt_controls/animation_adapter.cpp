/*
 * AnimationView paints each object's car picture at the object's point on a white background. It
 * is fixed in height and has a size hint for one row of ten cars. AnimationAdapter creates the
 * view and, on each Update, hands it the model's object list; the view repaints only when that
 * list differs from what it holds.
 */
#include "qt_controls/animation_adapter.h"

#include <QPainter>
#include <array>

#include "qt_controls/car_pictures.h"
#include "qt_controls/qt_text.h"

namespace pk {

namespace {

// Ten cars 29 pixels apart from x = 4, at y = 5.
constexpr int kBoxWidth = 4 + 9 * 29 + kCarPictureWidth + 4;
// 5 above, a 24-pixel car and 5 below: 34 pixels. The width works the same way: 4 + 261 + 27 + 4 =
// 296.
constexpr int kBoxHeight = 5 + kCarPictureHeight + 5;

const QPixmap& Picture(int index) {
  // The ten pictures are drawn once, on the first call, and kept for the life of the program.
  static const std::array<QPixmap, 10> pictures = [] {
    std::array<QPixmap, 10> made;
    for (int car = 1; car <= 10; ++car) made[car - 1] = CarPicture(car);
    return made;
  }();
  // An index outside 0 to 9 shows picture 0, car 1.
  return pictures[index >= 0 && index < 10 ? index : 0];
}

}  // namespace

AnimationView::AnimationView() {
  setMinimumSize(kBoxWidth, kBoxHeight);
  // Fixed vertical policy: the box never grows taller than its hint.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

QSize AnimationView::sizeHint() const { return {kBoxWidth, kBoxHeight}; }

void AnimationView::SetObjects(std::vector<AnimationObject> objects) {
  // An equal list returns without a repaint.
  if (objects == objects_) return;
  objects_ = std::move(objects);
  update();
}

void AnimationView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const AnimationObject& object : objects_) painter.drawPixmap(object.x, object.y, Picture(object.picture));
}

AnimationAdapter::AnimationAdapter(AnimationModel& animation) : ControlAdapter(animation), model_(animation) {
  view_ = new AnimationView;
  view_->setObjectName(ToQString(animation.Name()));
  SetWidget(view_);
}

void AnimationAdapter::Update() { view_->SetObjects(model_.Objects()); }

}  // namespace pk
