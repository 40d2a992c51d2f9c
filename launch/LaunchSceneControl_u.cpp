#include "LaunchSceneControl_u.h"

#include <QAccessibleWidget>

namespace {

// The painted scene is a picture to assistive technology, named and described by its owner.
QAccessibleInterface* SceneAccessible(const QString& ClassName, QObject* Object) {
  auto* Widget = qobject_cast<QWidget*>(Object);
  if (Widget != nullptr && ClassName == QLatin1String("TLaunchSceneControl")) {
    return new QAccessibleWidget(Widget, QAccessible::Graphic);
  }
  return nullptr;
}

} // namespace

TLaunchSceneControl::TLaunchSceneControl(QWidget* Parent) : QWidget(Parent) {
  // Every frame covers the whole control, so there is nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  static const bool FactoryInstalled = (QAccessible::installFactory(SceneAccessible), true);
  (void)FactoryInstalled;
}

void TLaunchSceneControl::paintEvent(QPaintEvent* /*Event*/) {
  if (OnPaint) {
    OnPaint(this);
  }
}
