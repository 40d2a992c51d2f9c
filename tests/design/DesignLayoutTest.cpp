// The design window's looks: its layout at 96 DPI and as it grows, its colours, the booster pictures,
// the readable sign-off and sound rows, and the mission director's brief.
#include "Colours_u.h"
#include "DesignWindowFixture.h"
#include "SoundControls_u.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Checks what the design window looks like by measuring it in three ways: the geometry of its
// controls, pixels sampled from a grabbed image, and the text that its boxes hold. The window
// tests share the fixture's Game and call ShowWindow before they measure, since sizes, visibility
// and colours are judged as shown. Helpers such as AreaIn, CountPixels and PanelLabel turn a
// control or caption into a place in the picture. Contrast is judged twice over, on screen pixels
// and on bare palettes; the palette test needs no window at all.
TEST_F(DesignWindow, LaysOutTheMissionPanelAtNinetySixDpi) {
  ShowWindow();
  EXPECT_EQ(Game->size(), QSize(1024, 600));
  EXPECT_EQ(Game->windowTitle(), QStringLiteral("Orbivane | Mission Design"));
  EXPECT_EQ(Game->FSidePanel->geometry(), QRect(624, 0, 400, 600));
  // The tab control starts 9 px left of the window and is 633 px wide, so its right edge falls at
  // 624, exactly where the side panel begins.
  EXPECT_EQ(Game->Orbivane->geometry(), QRect(-9, 0, 633, 600));
  EXPECT_EQ(Game->Orbivane->count(), 1);
  EXPECT_EQ(Game->Orbivane->tabText(0), QStringLiteral("Rocket Build"));

  // The panel is 400 px wide with 12 px margins: 12 + 376 + 12. The booster and crew lists share
  // that width as 182 + 12 + 182, so the second starts at 206. Downwards, the board ends at 442,
  // the sound row starts at 450, and the sign-off list ends at 592, 8 px above the panel's foot.
  const struct {
    QWidget* Control;
    QRect Expected;
  } Controls[] = {
      {Game->FMissionCombo, QRect(12, 28, 376, 23)},  {Game->FBoosterCombo, QRect(12, 82, 182, 23)},
      {Game->FCrewCombo, QRect(206, 82, 182, 23)},    {Game->FReviewMemo, QRect(12, 156, 376, 286)},
      {Game->FSoundControls, QRect(6, 450, 388, 28)}, {Game->FSignOffBox, QRect(12, 504, 376, 88)},
  };
  for (const auto& C : Controls) {
    EXPECT_EQ(C.Control->geometry(), C.Expected) << C.Control->metaObject()->className();
  }
  const struct {
    QString Text;
    QPoint TopLeft;
  } Labels[] = {
      {QStringLiteral("1. MISSION"), {12, 8}},
      {QStringLiteral("2. BOOSTERS"), {12, 62}},
      {QStringLiteral("CREW"), {206, 62}},
      {QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left."), {12, 110}},
      {QStringLiteral("3. REVIEW BOARD  (live)"), {12, 136}},
      {QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)"), {12, 482}},
  };
  for (const auto& L : Labels) {
    QLabel* Label = PanelLabel(L.Text);
    // Stops the test here if no label carries the text, because the lines below dereference the
    // pointer.
    ASSERT_NE(Label, nullptr) << L.Text.toStdString();
    EXPECT_EQ(Label->pos(), L.TopLeft) << L.Text.toStdString();
    // A label narrower than its size hint would cut off its words, so the width is checked against
    // the hint and not against a fixed number that depends on the font.
    EXPECT_GE(Label->width(), Label->sizeHint().width()) << L.Text.toStdString();
  }
  // The brief box fills the page below the lowest button, 10 px under it.
  EXPECT_EQ(Game->RichEdit1->y(), 421);
  EXPECT_GE(Game->RichEdit1->height(), 60);
  // QRect::bottom() is the last row inside the rectangle, one less than y plus height, hence the +
  // 1. The box then ends 8 px above the page's foot.
  EXPECT_EQ(Game->RichEdit1->geometry().bottom() + 1, Game->TPlanner->height() - 8);
}

TEST_F(DesignWindow, TallerWindowGrowsTheBoardAndKeepsTheSignOffAtTheBottom) {
  ShowWindow();
  // Taken before the resize, because the brief's height is tested as a change and not as a fixed
  // figure.
  const int BriefHeight = Game->RichEdit1->height();
  Game->resize(1024, 700);
  EXPECT_EQ(Game->FSidePanel->geometry(), QRect(624, 0, 400, 700));
  // The board takes all of the extra 100 px, 286 to 386, and what stands below it moves down by
  // the same amount: 450 to 550, 482 to 582 and 504 to 604. The lists above the board must not
  // move.
  EXPECT_EQ(Game->FReviewMemo->geometry(), QRect(12, 156, 376, 386));
  EXPECT_EQ(Game->FSoundControls->geometry(), QRect(6, 550, 388, 28));
  EXPECT_EQ(PanelLabel(QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)"))->pos(), QPoint(12, 582));
  EXPECT_EQ(Game->FSignOffBox->geometry(), QRect(12, 604, 376, 88));
  EXPECT_EQ(Game->FMissionCombo->geometry(), QRect(12, 28, 376, 23));
  EXPECT_EQ(Game->FCrewCombo->geometry(), QRect(206, 82, 182, 23));
  EXPECT_EQ(Game->RichEdit1->height(), BriefHeight + 100);
}

// One grab of the whole window serves both tables, so each control's area has to be mapped into
// window coordinates before its pixels are read.
TEST_F(DesignWindow, PaintsThePanelTheBoardAndTheBriefInTheirColours) {
  ShowWindow();
  const QImage Shot = Game->grab().toImage();
  // Fills, sampled where nothing is drawn over them.
  const struct {
    const char* Name;
    QWidget* Control;
    // An offset from the control's own top left corner, chosen near an edge where neither text nor
    // frame is drawn.
    QPoint Inside;
    QColor Expected;
  } Fills[] = {
      {"panel", Game->FSidePanel, {Game->FSidePanel->width() - 4, 4}, QColor(20, 10, 38)},
      {"review board",
       Game->FReviewMemo->viewport(),
       {Game->FReviewMemo->viewport()->width() - 2, 2},
       QColor(32, 20, 56)},
      {"brief",
       Game->RichEdit1->viewport(),
       {Game->RichEdit1->viewport()->width() - 2, Game->RichEdit1->viewport()->height() - 2},
       QColor(20, 10, 38)},
  };
  for (const auto& Fill : Fills) {
    EXPECT_EQ(Shot.pixelColor(AreaIn(Game.get(), Fill.Control).topLeft() + Fill.Inside), Fill.Expected)
        << Fill.Name;
  }
  // Texts: the strokes of the letters carry the text colour itself.
  const struct {
    const char* Name;
    QWidget* Control;
    QColor Expected;
  } Texts[] = {
      {"section label", PanelLabel(QStringLiteral("1. MISSION")), QColor(190, 132, 252)},
      {"hint", PanelLabel(QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left.")),
       QColor(200, 190, 220)},
      {"review board", Game->FReviewMemo->viewport(), QColor(235, 228, 245)},
      {"brief", Game->RichEdit1->viewport(), QColor(235, 228, 245)},
  };
  for (const auto& Text : Texts) {
    // Smoothed letter edges blend with the ground, so just the pixels with the exact text colour
    // are counted. More than 10 of them shows that the text is really drawn in it.
    EXPECT_GT(CountPixels(Shot, AreaIn(Game.get(), Text.Control), Text.Expected), 10) << Text.Name;
  }
}

TEST_F(DesignWindow, ShowsFourBoosterPicturesForFourBoosters) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // Saving a picture does not create its folder, so the folder is made first. A failed ASSERT
  // leaves just this lambda, not the whole test.
  const auto WritePicture = [&Folder](const QString& RelPath, int Width, int Height, const QColor& Colour) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    Picture.fill(Colour);
    QDir(Folder.path()).mkpath(QFileInfo(RelPath).path());
    ASSERT_TRUE(Picture.save(Folder.filePath(RelPath)));
  };
  // Magenta against a grey hull, so that a single pixel tells which of the two pictures covers it.
  const QColor Booster(200, 40, 200);
  WritePicture(QStringLiteral("Assets/Base_Models/Rocket_1_1.png"), 224, 512, QColor(40, 40, 40));
  WritePicture(QStringLiteral("Assets/Thrusters/Thrust_1_1.png"), 144, 370, Booster);
  const std::string Root = QDir(Folder.path()).absolutePath().toStdString() + "/";
  TPartFiles Files;
  Files.Locate = [Root](const std::string& RelPath) { return AssetFileIn(RelPath, Root, Root); };
  Game->SetPartFiles(Files);
  ShowWindow();
  // A point of each booster that no other picture covers: the front pair over the hull's foot, the
  // second pair beside the hull.
  const struct {
    const char* Name;
    QPoint At;
    // True for the second pair, which must be missing with two boosters and appear with four.
    bool Behind;
  } Boosters[] = {{"front left", {260, 370}, false},
                  {"front right", {346, 370}, false},
                  {"back left", {241, 330}, true},
                  {"back right", {365, 330}, true}};
  // Judges the hue and not the exact colour, so a darkened booster still counts. The plain one has
  // 200 against 40, a lead of 160; at half brightness it would be 100 against 20, a lead of 80,
  // still above 60. The grey hull has no lead at all.
  const auto IsBooster = [](const QColor& Seen) {
    return Seen.red() > Seen.green() + 60 && Seen.blue() > Seen.green() + 60;
  };
  for (const int Count : {2, 4}) {
    // The list's first entry means two boosters and its second means four.
    Game->FBoosterCombo->setCurrentIndex(Count == 4 ? 1 : 0);
    // The page is grabbed, not the window, so the points in the table are page coordinates.
    const QImage Shot = Game->TPlanner->grab().toImage();
    for (const auto& B : Boosters) {
      const QColor Seen = Shot.pixelColor(B.At);
      EXPECT_EQ(IsBooster(Seen), Count == 4 || !B.Behind) << Count << " boosters, " << B.Name;
      if (Count == 4) {
        // The second pair stands in the first pair's shadow.
        EXPECT_EQ(Seen == Booster, !B.Behind) << B.Name;
      }
    }
  }
}

// Checks the palette first and then the drawn pixels, since a style may paint disabled text in
// another colour than the palette names.
TEST_F(DesignWindow, TheSoloSignOffListStaysReadable) {
  ShowWindow();
  ASSERT_FALSE(Game->FSignOffBox->isEnabled());
  const QPalette& Colours = Game->FSignOffBox->palette();
  const QColor Background = Colours.color(QPalette::Disabled, QPalette::Base);
  EXPECT_GE(ContrastRatio(Colours.color(QPalette::Disabled, QPalette::Text), Background), MinTextContrast);
  // On screen: the darkest stroke of the first line's text against the list's fill.
  const QImage Shot = Game->FSignOffBox->viewport()->grab().toImage();
  const QRect Line = Game->FSignOffBox->visualItemRect(Game->FSignOffBox->item(0));
  // Samples the far right of the row, past the end of the words, to prove that the list is really
  // filled with the palette's background before contrasts are measured against it.
  EXPECT_EQ(Shot.pixelColor(Line.right() - 2, Line.center().y()), Background);
  // Two equal colours have a ratio of 1, the lowest there is, so the search starts there.
  double Strongest = 1;
  for (int Y = Line.top(); Y <= Line.bottom(); ++Y) {
    // Skips a square as wide as the row is high, plus 4 px, to keep the tick box out of the
    // measurement.
    for (int X = Line.left() + Line.height() + 4; X < Line.right(); ++X) {
      Strongest = std::max(Strongest, ContrastRatio(Shot.pixelColor(X, Y), Background));
    }
  }
  EXPECT_GE(Strongest, MinTextContrast);
  // The text must read well and yet stay weaker than pure black, so that the list can still be
  // told from an enabled one.
  EXPECT_LT(Strongest, ContrastRatio(Qt::black, Background)) << "the list still looks greyed";
}

TEST_F(DesignWindow, TheSoundRowsWordsStandOutFromTheDarkPanel) {
  ShowWindow();
  // The corner pixel of the row lies outside both tick boxes' words and gives the ground they are
  // measured against.
  const QColor Panel = Game->FSoundControls->grab().toImage().pixelColor(1, 1);
  for (QCheckBox* Box : {Game->FSoundControls->chkSound, Game->FSoundControls->chkGuidance}) {
    // Only the words: the tick box is light whatever colour they have.
    QStyleOptionButton Option;
    // The style works out the rectangle of the words from the box's state, font and size, and from
    // the caption set on the next line.
    Option.initFrom(Box);
    Option.text = Box->text();
    const QRect Words = Box->style()->subElementRect(QStyle::SE_CheckBoxContents, &Option, Box);
    const QImage Shot = Box->grab().toImage();
    double Strongest = 1;
    for (int Y = Words.top(); Y <= Words.bottom(); ++Y) {
      for (int X = Words.left(); X <= Words.right(); ++X) {
        Strongest = std::max(Strongest, ContrastRatio(Shot.pixelColor(X, Y), Panel));
      }
    }
    EXPECT_GE(Strongest, MinTextContrast) << Box->text().toStdString();
  }
}

// Disabled text is moved away from its background until it reads, in light and dark palettes alike.
TEST(ReadablePalette, GivesEveryDisabledTextAContrastOfFourAndAHalf) {
  // Created by name so that the result does not hang on the platform's own style. The factory
  // hands over ownership, hence the unique_ptr.
  const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette Dark = Fusion->standardPalette();
  for (const auto Role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
    // Without a colour group, setColor changes the active, inactive and disabled colours together.
    Dark.setColor(Role, QColor(20, 10, 38));
  }
  for (const auto Role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    // Dark grey on the dark ground gives a ratio of about 1.7, far too low to read, so this
    // palette passes only if the text is really changed.
    Dark.setColor(QPalette::Disabled, Role, QColor(60, 60, 60));
  }
  const struct {
    const char* Name;
    QPalette Palette;
  } Cases[] = {{"Fusion", Fusion->standardPalette()}, {"dark", Dark}};
  for (const auto& Case : Cases) {
    const QPalette Readable = WithReadableDisabledText(Case.Palette);
    for (const auto& [Text, Background] :
         {std::pair{QPalette::Text, QPalette::Base}, std::pair{QPalette::WindowText, QPalette::Window},
          std::pair{QPalette::ButtonText, QPalette::Button}}) {
      EXPECT_GE(ContrastRatio(Readable.color(QPalette::Disabled, Text),
                              Readable.color(QPalette::Disabled, Background)),
                MinTextContrast)
          << Case.Name << " " << Text;
      // Enabled text has to come through with its colour unchanged.
      EXPECT_EQ(Readable.color(QPalette::Active, Text), Case.Palette.color(QPalette::Active, Text))
          << Case.Name;
    }
  }
  // Fixes the scale of ContrastRatio itself: black on white is (1 + 0.05) / (0 + 0.05) = 21, and
  // grey 118 on white lies just above 4.5.
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(DesignWindow, WritesTheMissionDirectorsBrief) {
  ShowWindow();
  // Compares the whole text, so a change in wording, line breaks or digit grouping shows up here.
  // No mission is chosen first, so this is the one the window starts with.
  EXPECT_EQ(
      Game->RichEdit1->toPlainText(),
      QStringLiteral("MISSION DIRECTOR: CubeSat Pathfinder - Lunar orbit (test flight)\n"
                     "Fly a small, cheap test satellite to prove the orbit that future crews will use. "
                     "Small payload, tight budget.\n"
                     "Budget cap $150 million. Payload 8 t. Fuel needed for the trip: 300,000 US gallons.\n"
                     "Every choice is a trade: watch the review board on the right."));
}

// Put away, the brief leaves the page's dark ground behind and its button in place, now named for
// bringing it back; the brief is kept up to date meanwhile and returns with the current mission.
TEST_F(DesignWindow, TheBriefCanBePutAwayAndBroughtBack) {
  ShowWindow();
  const QRect ButtonPlace = Game->btnClose->geometry();
  // Noted while the brief is still shown, and clipped to the window because the grab has no pixels
  // beyond it.
  const QRect BriefArea = AreaIn(Game.get(), Game->RichEdit1).intersected(Game->rect());
  Game->btnClose->click();
  EXPECT_FALSE(Game->RichEdit1->isVisible());
  EXPECT_TRUE(Game->btnClose->isVisible());
  EXPECT_EQ(Game->btnClose->geometry(), ButtonPlace);
  // The ampersand marks the shortcut key and is not part of the caption as read.
  EXPECT_EQ(Game->btnClose->text().remove(QLatin1Char('&')), QStringLiteral("Brief"));
  const QColor Ground = Game->FSidePanel->palette().color(QPalette::Window);
  const QImage Shot = Game->grab().toImage();
  // Each pixel of the old area must have the ground colour, so a leftover frame or scroll bar
  // would fail.
  EXPECT_EQ(CountPixels(Shot, BriefArea, Ground), BriefArea.width() * BriefArea.height());

  // The mission changes while the brief is away; the text found after it is brought back proves
  // that it was updated unseen.
  Game->FMissionCombo->setCurrentIndex(2);
  Game->hide();
  Game->show();
  EXPECT_FALSE(Game->RichEdit1->isVisible()) << "showing the window again keeps the brief put away";
  Game->btnClose->click();
  EXPECT_TRUE(Game->RichEdit1->isVisible());
  EXPECT_TRUE(Game->RichEdit1->toPlainText().startsWith(QStringLiteral("MISSION DIRECTOR: Cargo Lander")));
  EXPECT_EQ(Game->btnClose->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
  EXPECT_EQ(Game->btnClose->geometry(), ButtonPlace);
}

} // namespace
