// The walk's reader on small fixtures: which words count as left in English, and which controls it
// finds clipped, cut short or running into each other.
#include "WindowReading.h"

#include "PaintedText_u.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Each case pairs a text with the words expected back, in order; an empty list means that nothing
// counts as left in English.
TEST(UntranslatedWords, PlainWordsAreLeftFiguresUnitsAndDataAreNot) {
  const QStringList Data{QStringLiteral("Orbivane"), QStringLiteral("Comets")};
  const struct {
    QString Text;
    QStringList Left;
  } Cases[] = {
      {QStringLiteral("[Ƒúéĺ ɱáŕĝíñ·····]"), {}},
      {QStringLiteral("[Ţáñķ 320,000 gal, ŝþééð 3.5 m/s, ƀúðĝéţ $88.0 M····]"), {}},
      {QStringLiteral("ORBIVANE"), {}},
      {QStringLiteral("[Ţéáɱ: Comets··]"), {}},
      {QStringLiteral("12,5 %"), {}},
      {QStringLiteral("[Ƒíĺé ñóţ ƒóúñð: Assets/Base_Models/Rocket_1_1.png···]"), {}},
      {QStringLiteral("[Ñóţ ŝáṽéð ţó /nowhere/report.pdf··]"), {}},
      {QStringLiteral("[Ŝþééð] 12 km/s up"), {QStringLiteral("up")}},
      {QStringLiteral("Fuel margin"), {QStringLiteral("Fuel"), QStringLiteral("margin")}},
      {QStringLiteral("[Ƒúéĺ] left"), {QStringLiteral("left")}},
      {QStringLiteral("Boosters 2"), {QStringLiteral("Boosters")}},
      {QStringLiteral("[Ŝþééð %1···]"), {QStringLiteral("(an unfilled placeholder)")}},
  };
  // "Boosters 2" is reported because only a figure in front can make a word a unit. "ORBIVANE"
  // passes because data match in any case. The text goes into the failure message to tell which
  // case broke.
  for (const auto& Case : Cases) {
    EXPECT_EQ(UntranslatedWords(Case.Text, Data), Case.Left) << Case.Text.toStdString();
  }
}

// One window of fixture controls read once; the faults that name Text.
class WindowReaderTest : public testing::Test {
protected:
  // The window is up before a control is added, so controls made in a test start hidden and go
  // through Shown.
  WindowReaderTest() {
    Window.resize(400, 300);
    Window.show();
  }
  // A control added to the window after it is up shows only when told to.
  template <typename TControl> TControl* Shown(TControl* Control) {
    // Read passes over hidden controls, so without this the tests that expect no fault would pass
    // for nothing.
    Control->show();
    return Control;
  }
  // Reads the window afresh with a new reader, so faults of an earlier call do not linger. Both
  // strings must be in the same fault line, and Text may also match where a fault quotes the other
  // text of a pair.
  bool Faulted(const QString& Text, const char* Fault) {
    TWindowReader Reader({});
    Reader.Read(Window, QStringLiteral("fixture"), QStringLiteral("as built"));
    for (const std::string& Line : Reader.Faults()) {
      if (Line.find(Fault) != std::string::npos && Line.find(Text.toStdString()) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  QWidget Window;
};

// A short and a long caption get the same 80x30 box in three kinds of control, which shows both
// that the fault appears and that it stays away when the text fits.
TEST_F(WindowReaderTest, FindsTextsThatDoNotFitTheirControls) {
  const QString Long = QStringLiteral("[Ţĥŕúŝţ ţó ŵéíĝĥţ áţ ĺíƒţ-óƒƒ·········]");
  const QString Short = QStringLiteral("[Ĝó··]");
  const struct {
    const char* Name;
    const QString& Text;
    bool Fits;
  } Cases[] = {{"short", Short, true}, {"long", Long, false}};
  for (const auto& Case : Cases) {
    auto* Label = Shown(new QLabel(Case.Text, &Window));
    Label->setGeometry(10, 10, 80, 30);
    auto* Button = Shown(new QPushButton(Case.Text, &Window));
    Button->setGeometry(10, 60, 80, 30);
    auto* Combo = Shown(new QComboBox(&Window));
    Combo->addItem(Case.Text);
    Combo->setGeometry(10, 110, 80, 30);
    EXPECT_EQ(Faulted(Case.Text, "label smaller than its text"), !Case.Fits) << Case.Name;
    EXPECT_EQ(Faulted(Case.Text, "button text does not fit"), !Case.Fits) << Case.Name;
    EXPECT_EQ(Faulted(Case.Text, "combo item wider than its box"), !Case.Fits) << Case.Name;
    EXPECT_FALSE(Faulted(Case.Text, "not translated")) << Case.Name;
    // The next case puts its controls in the same spots, so these have to go first.
    delete Label;
    delete Button;
    delete Combo;
  }
}

TEST_F(WindowReaderTest, FindsTextsRunningIntoEachOtherOrOutOfTheWindowAndTextsCutShort) {
  auto* First = Shown(new QLabel(QStringLiteral("[Ƒíŕšţ··]"), &Window));
  // First spans 10 to 130 across and 10 to 40 down. Over starts at 20,15, inside it, so their
  // texts meet; Apart starts at 100, below both.
  First->setGeometry(10, 10, 120, 30);
  auto* Over = Shown(new QLabel(QStringLiteral("[Óṽéŕ···]"), &Window));
  Over->setGeometry(20, 15, 120, 30);
  auto* Apart = Shown(new QLabel(QStringLiteral("[Áþáŕţ···]"), &Window));
  Apart->setGeometry(10, 100, 120, 30);
  auto* Out = Shown(new QLabel(QStringLiteral("[Óúţ··]"), &Window));
  // Only 20 of this label's 120 pixels lie inside the window, which is 400 wide.
  Out->setGeometry(380, 200, 120, 30);
  auto* Cut = Shown(new QLabel(QStringLiteral("[Çúţ ŝĥóŕ…"), &Window));
  Cut->setGeometry(10, 200, 120, 30);
  // The pair is reported once, under the label found first, and quotes the other.
  EXPECT_TRUE(Faulted(QStringLiteral("[Ƒíŕšţ··]"), "runs into \"[Óṽéŕ···]\""));
  EXPECT_FALSE(Faulted(QStringLiteral("[Áþáŕţ···]"), "runs into"));
  EXPECT_TRUE(Faulted(QStringLiteral("[Óúţ··]"), "cut off by the window"));
  EXPECT_TRUE(Faulted(QStringLiteral("[Çúţ ŝĥóŕ…"), "cut short"));
  EXPECT_FALSE(Faulted(QStringLiteral("[Áþáŕţ···]"), "cut short"));
}

// Painted texts, heard through the seam while the window is grabbed.
class TPaintingWidget : public QWidget {
public:
  using QWidget::QWidget;

protected:
  // Texts, panels and lines are told in the order they are painted, since that order decides what
  // hides what. Each group has its own band of the widget, so that its faults do not mix with
  // another's.
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    DrawToldText(Painter, QRectF(10, 10, 200, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("[Ƒúéĺ···]"));
    // Starts 4 to the right of the first text and 2 below it, so their letters overlap.
    DrawToldText(Painter, QRectF(14, 12, 200, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("[Óṽéŕ···]"));
    DrawToldText(Painter, QRectF(10, 60, 30, 20), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("[Ţóó ĺóñĝ ƒóŕ ĩţŝ ŕóóɱ········]"));
    DrawToldText(Painter, QRectF(10, 100, 200, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("English"));
    // The panel ends at x 50 and the text starts at 15, which leaves 35 on the panel but 200 in
    // the text's room: it can outgrow the one without the other.
    TellPaintedPanel(Painter, QRectF(10, 140, 40, 30));
    DrawToldText(Painter, QRectF(15, 145, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("[Ƥáñéĺ ţéẋţ ţóó ŵíðé·····]"));
    // A line through a text's letters, and one beside a text.
    DrawToldText(Painter, QRectF(10, 200, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("[Çŕóššéð···]"));
    DrawToldText(Painter, QRectF(250, 200, 100, 20), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("[Çĺéáŕ···]"));
    Painter.setPen(QPen(Qt::black, 1, Qt::DotLine, Qt::FlatCap));
    // The line at 30 goes through the text that starts at 10; the one at 246 passes 4 to the left
    // of the room that starts at 250.
    for (const QLineF Line : {QLineF(30, 190, 30, 240), QLineF(246, 190, 246, 240)}) {
      Painter.drawLine(Line);
      TellPaintedLine(Painter, Line);
    }
    // A text on a panel painted over a line hides it; a line painted over a text on a panel does not.
    const QLineF Under(30, 250, 30, 290);
    // Told before both panels. It runs from y 250 to 290 and sticks out of the first panel, 260 to
    // 280, but the part that meets the text is hidden.
    Painter.drawLine(Under);
    TellPaintedLine(Painter, Under);
    for (const auto& [Left, Text] :
         {std::pair{10, QStringLiteral("[Ĥíðíñĝ···]")}, std::pair{250, QStringLiteral("[Ţŕáçéð···]")}}) {
      Painter.fillRect(QRectF(Left, 260, 100, 20), Qt::white);
      TellPaintedPanel(Painter, QRectF(Left, 260, 100, 20));
      DrawToldText(Painter, QRectF(Left + 2, 260, 96, 20), Qt::AlignLeft | Qt::AlignTop, Text);
    }
    const QLineF Over(270, 250, 270, 290);
    // Told after the panels, so nothing hides it where it meets the second text, which starts at
    // 252.
    Painter.drawLine(Over);
    TellPaintedLine(Painter, Over);
  }
};

TEST_F(WindowReaderTest, AWindowWithNothingToReadIsAFault) {
  // An empty Text is found in any line, so only the kind of fault is asked for. The untitled
  // window has nothing to count until the label brings one text.
  EXPECT_TRUE(Faulted(QString(), "no text to read"));
  Shown(new QLabel(QStringLiteral("[Ĝó··]"), &Window));
  EXPECT_FALSE(Faulted(QString(), "no text to read"));
}

TEST_F(WindowReaderTest, ReadsPaintedTextsThroughTheSeam) {
  auto* Painting = Shown(new TPaintingWidget(&Window));
  // Fills the 400x300 window, so that the painted spots lie inside it.
  Painting->setGeometry(0, 0, 400, 300);
  EXPECT_TRUE(Faulted(QStringLiteral("[Ƒúéĺ···]"), "painted text runs into \"[Óṽéŕ···]\""));
  EXPECT_TRUE(
      Faulted(QStringLiteral("[Ţóó ĺóñĝ ƒóŕ ĩţŝ ŕóóɱ········]"), "painted text larger than its room"));
  EXPECT_TRUE(Faulted(QStringLiteral("English"), "painted text not translated"));
  EXPECT_TRUE(Faulted(QStringLiteral("[Ƥáñéĺ ţéẋţ ţóó ŵíðé·····]"), "runs out of its panel"));
  EXPECT_FALSE(Faulted(QStringLiteral("[Ƒúéĺ···]"), "larger than its room"));
  EXPECT_TRUE(Faulted(QStringLiteral("[Çŕóššéð···]"), "painted text crossed by a line"));
  EXPECT_FALSE(Faulted(QStringLiteral("[Çĺéáŕ···]"), "crossed by a line"));
  EXPECT_FALSE(Faulted(QStringLiteral("[Ĥíðíñĝ···]"), "crossed by a line"));
  EXPECT_TRUE(Faulted(QStringLiteral("[Ţŕáçéð···]"), "painted text crossed by a line"));
}

} // namespace
