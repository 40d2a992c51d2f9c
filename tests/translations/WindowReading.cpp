/*
 * Gathers the texts a Qt window shows or paints and files a fault for one that looks untranslated,
 * cut short, too large for its place or run into by another. Read grabs the window and judges the
 * painted texts, then goes through the child controls: ReadTexts sends their strings to
 * Translated, ReadShape measures them and collects places in window coordinates. Once that list is
 * complete, the places are compared in pairs. ReadPainting takes just the painted path. Both set
 * the window's name and state first, since Fault puts them before each line; the fault list grows
 * from one read to the next.
 */
#include "WindowReading.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// SizeForTheWalk uses this both as the size it asks for and as the upper limit it accepts.
const QSize WalkSize(1024, 600);

// A figure: digits with the player's separators.
bool EndsWithFigure(const QString& Before) {
  // At most one character may stand between the digit and the end, so "320,000 " and "5%" count,
  // while "12 % " does not, having three characters after its last digit.
  static const QRegularExpression Figure(QStringLiteral("\\d[%\\s\\x{00A0}\\x{202F}]?$"));
  return Figure.match(Before).hasMatch();
}

// A short word touching a figure is its unit: "kg", "m/s", "gal", the "M" of "$88.0 M".
bool IsUnit(const QString& Word, const QString& Before) {
  // Slashes are left out of the length: "km/s" counts as three letters and passes, "left" has four
  // and does not, whatever stands before it.
  return QString(Word).remove(QLatin1Char('/')).size() <= 3 && EndsWithFigure(Before);
}

QString WithoutMnemonic(QString Text) {
  // The character after the ampersand is kept, so "&Save" becomes "Save" and the escaped "A && B"
  // becomes "A & B".
  static const QRegularExpression Mnemonic(QStringLiteral("&(.)"));
  return Text.replace(Mnemonic, QStringLiteral("\\1"));
}

QString PlainText(const QLabel& Label) {
  // AutoText leaves the choice to Qt's guess, so the same guess is made here; otherwise the names
  // of tags would be read as untranslated words.
  const bool Rich = Label.textFormat() == Qt::RichText ||
                    (Label.textFormat() == Qt::AutoText && Qt::mightBeRichText(Label.text()));
  return Rich ? QTextDocumentFragment::fromHtml(Label.text()).toPlainText() : Label.text();
}

// Qt's own buttons (OK, Save, Cancel) speak through Qt's catalogue, which has no pseudo-language.
bool IsQtsOwnButton(const QAbstractButton& Button) {
  // standardButton takes a non-const pointer; the cast only lets the button be looked up.
  auto* Button_ = const_cast<QAbstractButton*>(&Button);
  // A button the program added to the box with a text of its own has no standard value, so the
  // answer is false and its caption is read like other captions.
  if (const auto* Box = qobject_cast<const QDialogButtonBox*>(Button.parentWidget())) {
    return Box->standardButton(Button_) != QDialogButtonBox::NoButton;
  }
  // In a message box the button can sit several parents down, so the climb goes on until a message
  // box is found or the parents run out.
  for (const QWidget* Up = Button.parentWidget(); Up != nullptr; Up = Up->parentWidget()) {
    if (const auto* Box = qobject_cast<const QMessageBox*>(Up)) {
      return Box->standardButton(Button_) != QMessageBox::NoButton;
    }
  }
  return false;
}

// Parts that Qt builds inside its own controls: their texts are Qt's.
bool IsQtsOwnPart(const QWidget& Widget) {
  // Only direct children of a tab bar or combo box count, so a tab bar or combo in an ordinary
  // parent still has its own texts read. A scroll bar counts under whichever parent it has.
  const QWidget* Parent = Widget.parentWidget();
  return Parent != nullptr && (qobject_cast<const QTabBar*>(Parent) != nullptr ||
                               qobject_cast<const QComboBox*>(Parent) != nullptr ||
                               qobject_cast<const QScrollBar*>(&Widget) != nullptr);
}

QStringList Lines(const QString& Text) {
  return Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString RectText(const QRectF& R) {
  return QStringLiteral("%1x%2 at %3,%4").arg(R.width()).arg(R.height()).arg(R.x()).arg(R.y());
}

// The room the text of a push button, check box or radio button has inside it.
QRect ButtonContents(const QAbstractButton& Button) {
  // initFrom copies only what widgets have in common, such as rectangle, state and font metrics;
  // caption and icon have to be added before the style is asked.
  QStyleOptionButton Option;
  Option.initFrom(&Button);
  Option.text = Button.text();
  Option.icon = Button.icon();
  Option.iconSize = Button.iconSize();
  // A button that is neither a check box nor a radio button is measured as a push button. For
  // those two the style leaves out the room of the indicator.
  QStyle::SubElement Element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&Button) != nullptr) {
    Element = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(&Button) != nullptr) {
    Element = QStyle::SE_RadioButtonContents;
  }
  return Button.style()->subElementRect(Element, &Option, &Button);
}

// Asks the style for the part of the combo that shows the current item, without the arrow.
// Editability is passed on because a style may lay out the two kinds differently.
QRect ComboField(const QComboBox& Combo) {
  QStyleOptionComboBox Option;
  Option.initFrom(&Combo);
  Option.editable = Combo.isEditable();
  return Combo.style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, &Combo);
}

QString NameOf(const QWidget& Widget) {
  return Widget.objectName().isEmpty() ? QString::fromUtf8(Widget.metaObject()->className())
                                       : Widget.objectName();
}

// Box must be a QPlainTextEdit or a QTextEdit: the second cast is dereferenced without a test.
// ReadShape lets only these two kinds through to TextBoxShape, which calls this.
double DocumentMargin(const QAbstractScrollArea& Box) {
  if (const auto* Plain = qobject_cast<const QPlainTextEdit*>(&Box)) {
    return Plain->document()->documentMargin();
  }
  return qobject_cast<const QTextEdit*>(&Box)->document()->documentMargin();
}

// Where a line of text puts ink: its box without the room a font keeps above the capitals, below the
// descenders and beside the glyphs.
QRectF Ink(const QRectF& Line) {
  return Line.adjusted(1, 0.15 * Line.height(), -1, -0.2 * Line.height());
}

// Both boxes are shrunk first, and inks that merely share an edge do not count as crossing.
bool Crosses(const QRectF& A, const QRectF& B) {
  return Ink(A).intersects(Ink(B));
}

// The outer box gets one unit of slack on each side, so a text that starts at 9.5 in a room that
// starts at 10 is still held.
bool Holds(const QRectF& Outer, const QRectF& Inner) {
  return Outer.adjusted(-1, -1, 1, 1).contains(Inner);
}

// A line runs through a text's ink unless it was painted first and the text's panel, painted over
// it, hides where they meet.
bool CrossesInk(const TTextOnPanel& Text, const TPaintedText& Line, std::size_t LineOrder) {
  // Only the text is shrunk to its ink; the line's box is used as told. The panel has to hide just
  // this meeting place, so a line that sticks out beyond the panel can still count as hidden.
  const QRectF Met = Ink(Text.Text.Box).intersected(Line.Box);
  if (Met.isEmpty()) {
    return false;
  }
  return !(Text.Panel && LineOrder < Text.PanelOrder && Text.Panel->contains(Met));
}

} // namespace

QStringList UntranslatedWords(const QString& Text, const QStringList& Data) {
  // Data, then paths, are blanked out of this copy, and the plain letters that remain are judged.
  // Units are recognised by what stands before them in the same blanked copy.
  QString Left = Text;
  for (const QString& Datum : Data) {
    // An empty datum would match at each position and break the words apart with spaces.
    if (!Datum.isEmpty()) {
      // A space is put in rather than nothing, so that the words on both sides do not join into
      // one.
      Left.replace(Datum, QStringLiteral(" "), Qt::CaseInsensitive);
    }
  }
  // A file's path is data too: slashes between names, with a file name's dot or underscore or more
  // than one slash, unlike the one slash of a unit ("m/s").
  static const QRegularExpression Path(QStringLiteral("[^\\s/]*(?:/[^\\s/]+)+/?"));
  // The iterator keeps the subject it was given while Left changes. The blanks are exactly as long
  // as the token they replace, so the positions of later matches still hold.
  for (auto Match = Path.globalMatch(Left); Match.hasNext();) {
    const QRegularExpressionMatch Found = Match.next();
    const QString Token = Found.captured();
    // "Assets/Base_Models/Rocket_1_1.png" has two slashes and goes; "3.5 m/s" yields only the
    // token "m/s", with one slash, no dot and no underscore, and stays for IsUnit to judge.
    if (Token.count(QLatin1Char('/')) > 1 || Token.contains(QLatin1Char('.')) ||
        Token.contains(QLatin1Char('_'))) {
      Left.replace(Found.capturedStart(), Found.capturedLength(),
                   QString(Found.capturedLength(), QLatin1Char(' ')));
    }
  }
  // Accented letters lie outside A to Z, so pseudo-translated words give no match. Letters joined
  // by slashes are taken as one word, which lets "km/s" reach IsUnit whole.
  static const QRegularExpression Word(QStringLiteral("[A-Za-z]+(?:/[A-Za-z]+)*"));
  QStringList Words;
  for (auto Match = Word.globalMatch(Left); Match.hasNext();) {
    const QRegularExpressionMatch Found = Match.next();
    // In "12 km/s up" the text before "km/s" ends in "12 ", so it is a unit; the text before "up"
    // ends in "km/s ", so "up" is reported.
    if (!IsUnit(Found.captured(), Left.left(Found.capturedStart()))) {
      Words.append(Found.captured());
    }
  }
  // Finds a "%1", "%L1" or "%n" that no argument replaced. The percent sign of "12,5 %" has no
  // digit behind it and passes. Several placeholders still add a single entry.
  static const QRegularExpression Unfilled(QStringLiteral("%L?\\d|%n"));
  if (Unfilled.match(Left).hasMatch()) {
    Words.append(QStringLiteral("(an unfilled placeholder)"));
  }
  return Words;
}

QString SizeForTheWalk(QWidget& Window) {
  // Qt keeps the size within the window's minimum and maximum, so the size asked for may not be
  // the size got.
  Window.resize(WalkSize);
  // Delivers layout requests still queued, so that the size checked below is the settled one.
  QCoreApplication::sendPostedEvents();
  // A window of a fixed, smaller size fits as it is.
  if (Window.width() <= WalkSize.width() && Window.height() <= WalkSize.height()) {
    // An empty answer means that the window fits.
    return {};
  }
  return QStringLiteral("the window is %1x%2, not %3x%4 (its least size is %5x%6)")
      .arg(Window.width())
      .arg(Window.height())
      .arg(WalkSize.width())
      .arg(WalkSize.height())
      .arg(Window.minimumWidth())
      .arg(Window.minimumHeight());
}

// One control's text area as ReadShape found it, moved into the window's coordinates so that
// places of different controls can be compared. Widget is borrowed and has to stay alive while the
// window is read.
struct TWindowReader::TPlace {
  const QWidget* Widget;
  QRect Area; // in the window
  QString Text;
};

// Builds one line such as "fixture | as built, 1x | label cut short: [Çúţ ŝĥóŕ…". Line breaks in
// the text become " / ", so a fault stays on one line of the report.
void TWindowReader::Fault(const QString& What, const QString& Text) {
  const std::string Line =
      (FWindow + QStringLiteral(" | ") + FState + QStringLiteral(" | ") + What + QStringLiteral(": ") +
       QString(Text).replace(QLatin1Char('\n'), QStringLiteral(" / ")))
          .toStdString();
  // A state read twice, or a text met twice in it, adds its fault once. Read puts the pixel ratio
  // into the state, so the same fault at another scale is a line of its own.
  if (std::find(FFaults.begin(), FFaults.end(), Line) == FFaults.end()) {
    FFaults.push_back(Line);
  }
}

// A pseudo-translated text ends with its bracket: one that lost it was cut short or elided.
void TWindowReader::Translated(const QString& What, const QString& Text, bool Whole) {
  // Empty texts are not counted, which lets Read and ReadPainting tell from zero that nothing was
  // there. They raise no fault here either, so callers pass strings on without a test.
  FTextsRead += Text.isEmpty() ? 0 : 1;
  const QStringList Words = UntranslatedWords(Text, FData);
  if (!Words.isEmpty()) {
    Fault(What + QStringLiteral(" not translated (") + Words.join(QLatin1Char(' ')) + QLatin1Char(')'), Text);
  }
  // "[Çúţ ŝĥóŕ…" has one opening and no closing bracket. A text without brackets balances at zero
  // to zero and is left to the word check above.
  if (Whole && Text.count(QLatin1Char('[')) != Text.count(QLatin1Char(']'))) {
    Fault(What + QStringLiteral(" cut short"), Text);
  }
}

// The brackets are weighed over the whole text, because one translated text may open on one line
// and close on another; the lines then go to Translated without that check. This fault quotes at
// most 80 characters.
void TWindowReader::ReadLines(const QString& What, const QString& Text) {
  if (Text.count(QLatin1Char('[')) != Text.count(QLatin1Char(']'))) {
    Fault(What + QStringLiteral(" cut short"), Text.simplified().left(80));
  }
  for (const QString& Line : Lines(Text)) {
    Translated(What, Line, false);
  }
}

// Inside the window and each control around it; none cuts it off.
void TWindowReader::ReadPlace(const QWidget& Window, const TPlace& Place) {
  // Starts with the control that shows the text and climbs to the window, so the fault names the
  // innermost control that cuts it.
  for (const QWidget* Around = Place.Widget; Around != nullptr && Around != Window.parentWidget();
       Around = Around->parentWidget()) {
    const QRect Area(Around->mapTo(&Window, QPoint(0, 0)), Around->size());
    if (!Area.contains(Place.Area)) {
      Fault(QStringLiteral("text cut off by %1 (%2 outside %3)")
                .arg(Around == &Window ? QStringLiteral("the window") : Around->metaObject()->className(),
                     RectText(Place.Area), RectText(Area)),
            Place.Text);
      // The first control that cuts the text ends the climb, so a place gives one such fault at
      // most.
      return;
    }
    if (Around->isWindow()) {
      return;
    }
  }
}

void TWindowReader::Read(QWidget& Window, const QString& Name, const QString& State) {
  FWindow = Name;
  FState = State + QStringLiteral(", %1x").arg(Window.devicePixelRatioF());
  FTextsRead = 0;
  // Pending layout work has to be done before the grab and the measuring, or they would work from
  // old positions.
  QCoreApplication::sendPostedEvents();
  {
    // Heard is in place before the grab, whose picture is thrown away: only the painting it causes
    // is wanted. The block ends Heard before the controls are read.
    const THeardTexts Heard;
    Window.grab();
    ReadPainted(Heard);
  }
  Translated(QStringLiteral("window title"), Window.windowTitle());
  ReadTexts(Window);
  std::vector<TPlace> Places;
  for (QWidget* Widget : Window.findChildren<QWidget*>()) {
    // Child dialogs and popups are windows of their own and are left out. isVisibleTo asks whether
    // the control would show along with the window, so controls on a hidden page are skipped.
    if (Widget->window() == &Window && Widget->isVisibleTo(&Window) && !IsQtsOwnPart(*Widget)) {
      ReadTexts(*Widget);
      ReadShape(*Widget, Places);
    }
  }
  if (FTextsRead == 0) {
    Fault(QStringLiteral("no text to read"), QString());
  }
  // J starts after I, so a pair gives one fault, filed under the text found first and quoting the
  // other.
  for (std::size_t I = 0; I < Places.size(); ++I) {
    ReadPlace(Window, Places[I]);
    for (std::size_t J = I + 1; J < Places.size(); ++J) {
      const QWidget* A = Places[I].Widget;
      const QWidget* B = Places[J].Widget;
      // A control normally lies inside its ancestor, so an overlap between those two says nothing.
      if (!A->isAncestorOf(B) && !B->isAncestorOf(A) && Crosses(Places[I].Area, Places[J].Area)) {
        Fault(QStringLiteral("text runs into \"") + Places[J].Text + QLatin1Char('"'), Places[I].Text);
      }
    }
  }
}

// Paint runs while Heard listens, and only painted texts are judged: no title, tool tips or
// control sizes. State is used as given, without a pixel ratio.
void TWindowReader::ReadPainting(const std::function<void()>& Paint, const QString& Name,
                                 const QString& State) {
  FWindow = Name;
  FState = State;
  FTextsRead = 0;
  const THeardTexts Heard;
  Paint();
  ReadPainted(Heard);
  if (FTextsRead == 0) {
    Fault(QStringLiteral("no text to read"), QString());
  }
}

// Reads the three strings any widget can have, then the texts of the first kind that matches. A
// widget of no listed kind still has those three read.
void TWindowReader::ReadTexts(QWidget& Widget) {
  Translated(QStringLiteral("tooltip"), Widget.toolTip());
  Translated(QStringLiteral("accessible name"), Widget.accessibleName());
  Translated(QStringLiteral("accessible description"), Widget.accessibleDescription());
  if (const auto* Label = qobject_cast<const QLabel*>(&Widget)) {
    Translated(QStringLiteral("label"), PlainText(*Label));
  } else if (const auto* Button = qobject_cast<const QAbstractButton*>(&Widget)) {
    // Skips only the caption; the button's tool tip and accessible texts were read above.
    if (!IsQtsOwnButton(*Button)) {
      Translated(QStringLiteral("button"), WithoutMnemonic(Button->text()));
    }
  } else if (const auto* Combo = qobject_cast<const QComboBox*>(&Widget)) {
    // Reads each item and not just the current one, since opening the combo would show the others.
    for (int I = 0; I < Combo->count(); ++I) {
      Translated(QStringLiteral("combo item"), Combo->itemText(I));
    }
  } else if (const auto* Group = qobject_cast<const QGroupBox*>(&Widget)) {
    Translated(QStringLiteral("group title"), WithoutMnemonic(Group->title()));
  } else if (const auto* Tabs = qobject_cast<const QTabBar*>(&Widget)) {
    for (int I = 0; I < Tabs->count(); ++I) {
      Translated(QStringLiteral("tab"), WithoutMnemonic(Tabs->tabText(I)));
      Translated(QStringLiteral("tab tooltip"), Tabs->tabToolTip(I));
    }
  } else if (const auto* Line = qobject_cast<const QLineEdit*>(&Widget)) {
    Translated(QStringLiteral("typed text"), Line->text());
    Translated(QStringLiteral("placeholder"), Line->placeholderText());
  } else if (const auto* Plain = qobject_cast<const QPlainTextEdit*>(&Widget)) {
    // toPlainText gives the whole document, including what is scrolled out of sight.
    ReadLines(QStringLiteral("text box"), Plain->toPlainText());
  } else if (const auto* Rich = qobject_cast<const QTextEdit*>(&Widget)) {
    ReadLines(QStringLiteral("text box"), Rich->toPlainText());
  } else if (const auto* List = qobject_cast<const QListWidget*>(&Widget)) {
    for (int I = 0; I < List->count(); ++I) {
      Translated(QStringLiteral("list item"), List->item(I)->text());
      Translated(QStringLiteral("list item tooltip"), List->item(I)->toolTip());
    }
  } else if (const auto* Bar = qobject_cast<const QProgressBar*>(&Widget);
             Bar != nullptr && Bar->isTextVisible()) {
    Translated(QStringLiteral("progress bar"), Bar->text());
  } else if (const auto* Table = qobject_cast<const QTableView*>(&Widget)) {
    ReadTable(*Table);
  }
}

// Every column's header and every cell the table shows: translated, and not elided to fit its column
// unless its tool tip shows it whole.
void TWindowReader::ReadTable(const QTableView& Table) {
  // The table must have a model, as it is used without a test.
  const QAbstractItemModel* Model = Table.model();
  const QHeaderView* Header = Table.horizontalHeader();
  for (int Column = 0; Column < Model->columnCount(); ++Column) {
    if (Table.isColumnHidden(Column)) {
      continue;
    }
    const QString Title = Model->headerData(Column, Qt::Horizontal).toString();
    Translated(QStringLiteral("column header"), Title);
    // Every column shows without scrolling sideways.
    const int Left = Header->sectionViewportPosition(Column);
    // Positions count from the viewport's left edge, so a negative one means scrolled off to the
    // left. A column at 480 that is 100 wide ends at 580 and is a fault in a viewport of 500.
    if (Left < 0 || Left + Header->sectionSize(Column) > Table.viewport()->width()) {
      Fault(QStringLiteral("column out of view (%1 to %2 of %3)")
                .arg(Left)
                .arg(Left + Header->sectionSize(Column))
                .arg(Table.viewport()->width()),
            Title);
    }
    // A hidden header shows no title to clip, though the title was still checked for translation
    // above.
    if (Header->isVisible() && Header->sectionSizeHint(Column) > Header->sectionSize(Column)) {
      Fault(QStringLiteral("column header wider than its column (%1 < %2)")
                .arg(Header->sectionSize(Column))
                .arg(Header->sectionSizeHint(Column)),
            Title);
    }
    // Goes by the model's rows, so cells scrolled out of sight are read as well.
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
      const QModelIndex Cell = Model->index(Row, Column);
      Translated(QStringLiteral("table cell"), Cell.data().toString());
      Translated(QStringLiteral("table cell tooltip"), Cell.data(Qt::ToolTipRole).toString());
      // A cell may give way where its tool tip shows it whole.
      if (Table.sizeHintForIndex(Cell).width() > Table.columnWidth(Column) &&
          Cell.data(Qt::ToolTipRole).toString() != Cell.data().toString()) {
        Fault(QStringLiteral("table cell wider than its column (%1 < %2)")
                  .arg(Table.columnWidth(Column))
                  .arg(Table.sizeHintForIndex(Cell).width()),
              Cell.data().toString());
      }
    }
  }
}

// Picks the measuring method for the kind of control and adds its place to Places. Kinds without
// one, such as tab bars, group boxes, line edits and tables, take no part in the overlap and
// cut-off checks.
void TWindowReader::ReadShape(QWidget& Widget, std::vector<TPlace>& Places) {
  std::optional<TShape> Shape;
  if (const auto* Label = qobject_cast<const QLabel*>(&Widget)) {
    Shape = LabelShape(*Label);
  } else if (const auto* Button = qobject_cast<const QAbstractButton*>(&Widget)) {
    Shape = ButtonShape(*Button);
  } else if (const auto* Combo = qobject_cast<const QComboBox*>(&Widget)) {
    Shape = ComboShape(*Combo);
  } else if (const auto* List = qobject_cast<const QListWidget*>(&Widget)) {
    Shape = ListShape(*List);
  } else if (const auto* Box = qobject_cast<const QAbstractScrollArea*>(&Widget);
             Box != nullptr &&
             (qobject_cast<const QPlainTextEdit*>(Box) || qobject_cast<const QTextEdit*>(Box))) {
    Shape = TextBoxShape(*Box);
  }
  // Shapes come in the control's own coordinates; moving them by the control's corner in the
  // window makes them comparable.
  if (Shape) {
    const QPoint At = Widget.mapTo(Widget.window(), QPoint(0, 0));
    Places.push_back({&Widget, Shape->Area.translated(At), Shape->Text});
  }
}

std::optional<TWindowReader::TShape> TWindowReader::LabelShape(const QLabel& Label) {
  const QString Text = PlainText(Label);
  if (Text.isEmpty()) {
    return std::nullopt;
  }
  // Alignment decides where in the label the text lies and wrapping how it breaks, so the measured
  // area needs both.
  const int Flags = static_cast<int>(Label.alignment()) | (Label.wordWrap() ? Qt::TextWordWrap : 0);
  // Wrapped text gives way in height, so only the height for the present width counts; unwrapped
  // text is held to its size hint in both directions.
  if (Label.wordWrap() && Label.heightForWidth(Label.width()) > Label.height()) {
    Fault(QStringLiteral("label lower than its wrapped text needs (%1 < %2)")
              .arg(Label.height())
              .arg(Label.heightForWidth(Label.width())),
          Text);
  } else if (!Label.wordWrap() &&
             (Label.sizeHint().width() > Label.width() || Label.sizeHint().height() > Label.height())) {
    Fault(QStringLiteral("label smaller than its text (%1x%2 < %3x%4)")
              .arg(Label.width())
              .arg(Label.height())
              .arg(Label.sizeHint().width())
              .arg(Label.sizeHint().height()),
          Text);
  }
  const QRect Room = Label.contentsRect();
  // Cut to the label's contents, so the part of a text that overflows its label is not also taken
  // to run into a neighbour.
  return TShape{Label.fontMetrics().boundingRect(Room, Flags, Text) & Room, Text};
}

// Measures the caption against the room the style leaves, and returns that whole room rather than
// the caption's own extent, so overlaps are judged by the room.
std::optional<TWindowReader::TShape> TWindowReader::ButtonShape(const QAbstractButton& Button) {
  const QString Text = WithoutMnemonic(Button.text());
  if (Text.isEmpty()) {
    return std::nullopt;
  }
  const QRect Room = ButtonContents(Button);
  // A caption of one line needs the height of its ink; a caption of several, their lines.
  QSize Needed = Button.fontMetrics().size(Qt::TextShowMnemonic, Button.text());
  if (!Text.contains(QLatin1Char('\n'))) {
    Needed.setHeight(Button.fontMetrics().tightBoundingRect(Text).height());
  }
  if (!Button.icon().isNull()) {
    // The icon shares the room with the caption: one 16 wide adds 20 to the width needed.
    Needed.rwidth() += Button.iconSize().width() + 4;
  }
  if (Needed.width() > Room.width() || Needed.height() > Room.height()) {
    Fault(QStringLiteral("button text does not fit (%1x%2 < %3x%4)")
              .arg(Room.width())
              .arg(Room.height())
              .arg(Needed.width())
              .arg(Needed.height()),
          Text);
  }
  return TShape{Room, Text};
}

// Checks each item, since another may become the current one, but gives only the current text to
// the overlap check. A combo without items files no fault here and still takes its place.
std::optional<TWindowReader::TShape> TWindowReader::ComboShape(const QComboBox& Combo) {
  const QRect Field = ComboField(Combo);
  for (int I = 0; I < Combo.count(); ++I) {
    if (Combo.fontMetrics().horizontalAdvance(Combo.itemText(I)) > Field.width()) {
      Fault(QStringLiteral("combo item wider than its box (%1)").arg(Field.width()), Combo.itemText(I));
    }
  }
  return TShape{Field, Combo.currentText()};
}

// The size hint comes from the item delegate, so margins and an icon count, unlike in ComboShape.
// The whole viewport becomes the place, named after the widget because no single item stands for
// the list.
std::optional<TWindowReader::TShape> TWindowReader::ListShape(const QListWidget& List) {
  for (int I = 0; I < List.count(); ++I) {
    const int Needed = List.sizeHintForIndex(List.model()->index(I, 0)).width();
    if (Needed > List.viewport()->width()) {
      Fault(
          QStringLiteral("list item wider than its list (%1 < %2)").arg(List.viewport()->width()).arg(Needed),
          List.item(I)->text());
    }
  }
  return TShape{List.viewport()->geometry(), NameOf(List)};
}

std::optional<TWindowReader::TShape> TWindowReader::TextBoxShape(const QAbstractScrollArea& Box) {
  // The scroll bar has a range only when the content is wider than the viewport.
  if (Box.horizontalScrollBar()->maximum() > 0) {
    Fault(QStringLiteral("a line runs past the text box"), NameOf(Box));
  }
  // The text keeps its document's margin inside the box's viewport.
  const int Margin = static_cast<int>(DocumentMargin(Box));
  // The viewport's geometry is relative to the box, as ReadShape expects. With a margin of 4, a
  // viewport of 200x100 gives 192x92.
  return TShape{Box.viewport()->geometry().adjusted(Margin, Margin, -Margin, -Margin), NameOf(Box)};
}

// Checks each painted text for words, lines, room, edge and panel, and then against the texts
// after it. The checks are independent, so one text can file several faults.
void TWindowReader::ReadPainted(const THeardTexts& Heard) {
  const std::vector<TTextOnPanel> Texts = Heard.TextsOnPanels();
  const std::vector<std::pair<TPaintedText, std::size_t>> Lines = Heard.LinesInOrder();
  for (std::size_t I = 0; I < Texts.size(); ++I) {
    const TPaintedText& Text = Texts[I].Text;
    Translated(QStringLiteral("painted text"), Text.Text);
    // Order is weighed against the panel's order in CrossesInk. Boxes on different devices have
    // unrelated coordinates, so only those on the same device are compared.
    for (const auto& [Line, Order] : Lines) {
      if (Line.Device == Text.Device && CrossesInk(Texts[I], Line, Order)) {
        Fault(QStringLiteral("painted text crossed by a line, ") + RectText(Text.Box) +
                  QStringLiteral(" by ") + RectText(Line.Box),
              Text.Text);
      }
    }
    if (!Holds(Text.Room, Text.Box)) {
      Fault(QStringLiteral("painted text larger than its room, ") + RectText(Text.Box) +
                QStringLiteral(" in ") + RectText(Text.Room),
            Text.Text);
    }
    if (!Holds(Text.Shown, Text.Box)) {
      Fault(QStringLiteral("painted text cut at the edge, ") + RectText(Text.Box) + QStringLiteral(" in ") +
                RectText(Text.Shown),
            Text.Text);
    }
    if (Texts[I].Panel && !Holds(*Texts[I].Panel, Text.Box)) {
      Fault(QStringLiteral("painted text runs out of its panel, ") + RectText(Text.Box) +
                QStringLiteral(" on ") + RectText(*Texts[I].Panel),
            Text.Text);
    }
    for (std::size_t J = I + 1; J < Texts.size(); ++J) {
      const TTextOnPanel& Other = Texts[J];
      // A text under a panel painted later is covered by it, not run into.
      const bool Covered = Other.Panel && Other.PanelOrder > Texts[I].Order;
      // The same text painted again in the same box looks no different, so it is no clash.
      const bool Again = Other.Text.Text == Text.Text && Other.Text.Box == Text.Box;
      if (Other.Text.Device == Text.Device && !Covered && !Again && Crosses(Text.Box, Other.Text.Box)) {
        Fault(QStringLiteral("painted text runs into \"%1\" (%2 and %3)")
                  .arg(Other.Text.Text, RectText(Text.Box), RectText(Other.Text.Box)),
              Text.Text);
      }
    }
  }
}
