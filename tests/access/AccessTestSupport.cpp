/*
 * Drives windows through Qt's focus and accessibility interfaces, so that tests meet the names and
 * keys a player would. Key presses go to the widget that has the focus, so a window has to be
 * shown and active before TabChain, TabTo or PressAltKey can work. UnnamedControls walks the
 * accessibility tree instead and does not depend on the focus.
 */
#include "AccessTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

QString AccessibleName(const QWidget* Widget) {
  QAccessibleInterface* Access = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(Widget));
  return Access != nullptr ? Access->text(QAccessible::Name) : QString();
}

namespace {

// The roles of the things a player works with or looks at; each must say what it is.
bool MustBeNamed(QAccessible::Role Role) {
  switch (Role) {
  case QAccessible::PushButton:
  case QAccessible::CheckBox:
  case QAccessible::RadioButton:
  case QAccessible::ComboBox:
  case QAccessible::List:
  case QAccessible::ListItem:
  case QAccessible::EditableText:
  case QAccessible::Graphic:
  case QAccessible::ProgressBar:
  case QAccessible::PageTab:
  case QAccessible::Slider:
  case QAccessible::SpinBox:
  case QAccessible::Animation:
  case QAccessible::Canvas:
    return true;
  default:
    return false;
  }
}

// Walks the tree depth first and adds a line for each nameless element whose role is in
// MustBeNamed; a name of spaces alone counts as nameless. The depth limit of 30 keeps a tree that
// loops back on itself from recursing without end.
void CollectUnnamed(QAccessibleInterface* Access, QStringList& Unnamed, int Depth) {
  if (Access == nullptr || Depth > 30) {
    return;
  }
  if (MustBeNamed(Access->role()) && Access->text(QAccessible::Name).trimmed().isEmpty()) {
    const QObject* Object = Access->object();
    Unnamed << QStringLiteral("role %1 (%2 %3)")
                   .arg(static_cast<int>(Access->role()))
                   .arg(Object != nullptr ? QLatin1String(Object->metaObject()->className())
                                          : QLatin1String("-"),
                        Object != nullptr ? Object->objectName() : QString());
  }
  for (int Index = 0; Index < Access->childCount(); ++Index) {
    CollectUnnamed(Access->child(Index), Unnamed, Depth + 1);
  }
}

} // namespace

QStringList UnnamedControls(QWidget* Window) {
  QStringList Unnamed;
  CollectUnnamed(QAccessible::queryAccessibleInterface(Window), Unnamed, 0);
  return Unnamed;
}

void ShowActive(QWidget* Window) {
  Window->show();
  Window->activateWindow();
  QApplication::setActiveWindow(Window);
  (void)QTest::qWaitForWindowActive(Window);
}

void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
  QWidget* Target = QApplication::focusWidget();
  if (Target == nullptr) {
    Target = QApplication::activeWindow();
  }
  if (Target != nullptr) {
    QTest::keyClick(Target, Key, Modifiers);
  }
}

// Stops A, B and C give A, B, C, (back to) A. If MaxSteps runs out first, the last name appears
// twice, the second time after "(back to)"; with no focus at the start the list is empty.
QStringList TabChain(bool Backwards, int MaxSteps) {
  const QWidget* First = QApplication::focusWidget();
  QStringList Names;
  if (First == nullptr) {
    return Names;
  }
  Names << AccessibleName(First);
  for (int Step = 0; Step < MaxSteps; ++Step) {
    PressKey(Backwards ? Qt::Key_Backtab : Qt::Key_Tab, Backwards ? Qt::ShiftModifier : Qt::NoModifier);
    const QWidget* Now = QApplication::focusWidget();
    if (Now == First || Now == nullptr) {
      break;
    }
    Names << AccessibleName(Now);
  }
  Names << QStringLiteral("(back to) ") + AccessibleName(QApplication::focusWidget());
  return Names;
}

void PressAltKey(Qt::Key Key) {
  // Taken before the press, because the shortcut may bring another window to the front and the
  // button is a child of this one.
  QWidget* Window = QApplication::activeWindow();
  PressKey(Key, Qt::AltModifier);
  if (Window == nullptr) {
    return;
  }
  for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
    if (Button->isDown()) {
      (void)QTest::qWaitFor([Button]() { return !Button->isDown(); }, 5000);
    }
  }
}

// Presses nothing when Target already has the focus.
bool TabTo(const QWidget* Target, int MaxSteps) {
  for (int Step = 0; Step < MaxSteps && QApplication::focusWidget() != Target; ++Step) {
    PressKey(Qt::Key_Tab);
  }
  return QApplication::focusWidget() == Target;
}
