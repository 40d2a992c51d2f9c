#include "Access_u.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTextEdit>

#include <functional>

namespace {

// Amber reads on the dark mission panel and the blue sky as well as on white text boxes.
const QColor FocusColour(255, 170, 0);

QString FocusFrameStyle(const char* ClassName) {
  return QStringLiteral("%1 { border: 2px solid rgb(120, 110, 140); }"
                        "%1:focus { border: 2px solid %2; }")
      .arg(QLatin1String(ClassName), FocusColour.name());
}

// The application's style with a focus frame that a keyboard player sees at a glance.
class TFocusFrameStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override {
    if (Element == PE_FrameFocusRect) {
      DrawFocusFrame(Painter, Option->rect);
      return;
    }
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
  }
  void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                   const QWidget* Widget) const override {
    QProxyStyle::drawControl(Element, Option, Painter, Widget);
    if (Element == CE_PushButton && HasKeyboardFocus(Option)) {
      DrawFocusFrame(Painter, Option->rect);
    }
  }
  void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                          const QWidget* Widget) const override {
    QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
    if (Control == CC_ComboBox && HasKeyboardFocus(Option)) {
      DrawFocusFrame(Painter, Option->rect);
    }
  }

private:
  static bool HasKeyboardFocus(const QStyleOption* Option) {
    return Option->state.testFlags(State_HasFocus | State_KeyboardFocusChange);
  }
  static void DrawFocusFrame(QPainter* Painter, const QRect& Area) {
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing);
    Painter->setPen(QPen(FocusColour, 2));
    Painter->setBrush(Qt::NoBrush);
    Painter->drawRoundedRect(QRectF(Area).adjusted(1, 1, -1, -1), 3, 3);
    Painter->restore();
  }
};

template <typename TTextBox> void PassTabOnAndFrame(QWidget* Window) {
  for (TTextBox* Box : Window->findChildren<TTextBox*>()) {
    Box->setTabChangesFocus(true);
    Box->setStyleSheet(FocusFrameStyle(TTextBox::staticMetaObject.className()));
  }
}

// A drop-down list seen by assistive technology: named like any other control (its accessible name
// or its label buddy), its current item as its value, its pop-up list as its one child.
class TAccessibleList : public QAccessibleWidget {
public:
  explicit TAccessibleList(QComboBox* Combo) : QAccessibleWidget(Combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text Kind) const override {
    const QString Own = QAccessibleWidget::text(Kind);
    if (Kind == QAccessible::Value || (Kind == QAccessible::Name && Own.isEmpty())) {
      return Combo()->currentText();
    }
    return Own;
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int Index) const override {
    return Index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    return Child != nullptr && Child->object() == Combo()->view() ? 0 : -1;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& Action) override {
    if (Action == showMenuAction() || Action == pressAction()) {
      Combo()->showPopup();
    }
  }

private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* AccessibleListFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("QComboBox")) {
    if (auto* Combo = qobject_cast<QComboBox*>(Object)) {
      return new TAccessibleList(Combo);
    }
  }
  return nullptr;
}

// The text of Labelled's label buddy without its Alt marker; empty when it has none.
QString LabelText(const QWidget* Labelled) {
  if (Labelled->parentWidget() == nullptr) {
    return {};
  }
  for (const QLabel* Label : Labelled->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (Label->buddy() == Labelled) {
      return Label->text().remove(QLatin1Char('&'));
    }
  }
  return {};
}

// Gives Named the accessible name that NameOf makes, now and again whenever the language changes.
// It listens on Watched, a child of the window: a window's own LanguageChange, which sets its labels'
// texts again, comes before its children's.
class TNameByLanguage : public QObject {
public:
  TNameByLanguage(QWidget* Watched, QWidget* Named, std::function<QString()> NameOf)
      : QObject(Watched), FNamed(Named), FNameOf(std::move(NameOf)) {
    Watched->installEventFilter(this);
    Rename();
  }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::LanguageChange) {
      Rename();
    }
    return QObject::eventFilter(Watched, Event);
  }

private:
  void Rename() { FNamed->setAccessibleName(FNameOf()); }
  QWidget* FNamed;
  std::function<QString()> FNameOf;
};

// A list tells assistive technology its own accessible name only, never its label's text.
void NameListByLabel(QListWidget* List) {
  if (List->accessibleName().isEmpty() && !LabelText(List).isEmpty()) {
    new TNameByLanguage(List, List, [List]() { return LabelText(List); });
  }
}

// A drop-down's pop-up list is named as the drop-down list is: its own name, else its label's text.
void NamePopUpList(QComboBox* Combo) {
  if (Combo->view()->accessibleName().isEmpty()) {
    new TNameByLanguage(Combo, Combo->view(), [Combo]() {
      return Combo->accessibleName().isEmpty() ? LabelText(Combo) : Combo->accessibleName();
    });
  }
}

} // namespace

void SetUpWindowAccess(QWidget* Window) {
  // Outside a dialog a push button answers only Space; players expect Enter to press it too.
  for (QPushButton* Button : Window->findChildren<QPushButton*>()) {
    Button->setAutoDefault(true);
  }
  PassTabOnAndFrame<QPlainTextEdit>(Window);
  PassTabOnAndFrame<QTextEdit>(Window);
  for (QListWidget* List : Window->findChildren<QListWidget*>()) {
    List->setStyleSheet(FocusFrameStyle("QListWidget"));
    NameListByLabel(List);
  }
  for (QComboBox* Combo : Window->findChildren<QComboBox*>()) {
    NamePopUpList(Combo);
  }
}

void SetUpProgramAccess() {
  QApplication::setStyle(new TFocusFrameStyle(QApplication::style()->name()));
  QAccessible::installFactory(AccessibleListFactory);
}
