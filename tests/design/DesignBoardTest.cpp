// The design window's review board and sign-off: the crew's roles, the ticks, the live verdict, the
// board's lines and colours, and LAUNCH refused until the design is GO and signed off.
#include "Colours_u.h"
#include "DesignWindowFixture.h"
#include "ReviewBoard_u.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// In solo play one person holds all four roles, so the list starts ticked and disabled. The hulls
// are shown first, which is why the button for thrusters is visible and the one for the hulls is
// not.
TEST_F(DesignWindow, StartsWithTheFirstMissionTwoBoostersAndASoloCrew) {
  ShowWindow();
  EXPECT_EQ(Game->FMissionCombo->currentText(), QStringLiteral("CubeSat Pathfinder  (8 t, cap $150 M)"));
  EXPECT_EQ(Game->FMissionCombo->count(), 3);
  EXPECT_EQ(Game->FBoosterCombo->currentText(), QStringLiteral("2 boosters"));
  EXPECT_EQ(Game->FCrewCombo->currentText(), QStringLiteral("1 player (solo)"));
  EXPECT_EQ(Ticks(), AllTicked);
  EXPECT_FALSE(Game->FSignOffBox->isEnabled());
  EXPECT_TRUE(Game->btnThrust->isVisible());
  EXPECT_FALSE(Game->btnBase->isVisible());
  EXPECT_EQ(Game->Orbivane->currentWidget(), Game->TPlanner);
}

TEST_F(DesignWindow, DealsTheFourRolesOutAmongThePlayers) {
  const struct {
    int Players;
    // The player expected for each role, in role order. Role r, counted from 0, goes to player r %
    // Players + 1: with three players the fourth role is 3 % 3 + 1 = 1, back to player 1.
    std::vector<int> Holders;
  } Cases[] = {{1, {1, 1, 1, 1}}, {2, {1, 2, 1, 2}}, {3, {1, 2, 3, 1}}, {4, {1, 2, 3, 4}}};
  for (const auto& Case : Cases) {
    SetPlayers(Case.Players);
    ASSERT_EQ(Game->FSignOffBox->count(), 4);
    for (int Role = 0; Role < 4; ++Role) {
      const QString Expected = QStringLiteral("Player %1: %2")
                                   .arg(Case.Holders[static_cast<size_t>(Role)])
                                   .arg(QString::fromStdString(RoleNames[static_cast<size_t>(Role)]));
      EXPECT_EQ(Game->FSignOffBox->item(Role)->text(), Expected) << Case.Players << " players";
    }
    EXPECT_EQ(Game->FSignOffBox->isEnabled(), Case.Players > 1);
    // A solo list is ticked from the start. Going from one player to two must clear it again,
    // because the ticks then stand for real people who have not agreed yet.
    EXPECT_EQ(Ticks(), Case.Players == 1 ? AllTicked : NoneTicked) << Case.Players << " players";
    EXPECT_EQ(Game->AllSignedOff(), Case.Players == 1);
  }
  // The loop takes its names from RoleNames, so a wrong entry there would go unnoticed. This
  // literal checks one of them as the player reads it.
  EXPECT_EQ(Game->FSignOffBox->item(0)->text(),
            QStringLiteral("Player 1: Mission Lead - budget and schedule"));
}

// Each row performs one action on a fully ticked two-player list. A new mission, booster count or
// part must clear the ticks, even when the step goes past the first or last hull; looking at the
// other list or hiding the window must not.
TEST_F(DesignWindow, ChangesOfTheDesignClearTheTicksAndSwitchingListsKeepsThem) {
  const struct {
    const char* Action;
    std::function<void(TfrmGame&)> Do;
    // True when the action changes the design. The row that starts at the last hull ticks the list
    // again after ChooseParts, since that choice would itself have cleared it and left nothing for
    // the click to clear.
    bool Clears;
  } Cases[] = {
      {"mission", [](TfrmGame& G) { G.FMissionCombo->setCurrentIndex(1); }, true},
      {"boosters", [](TfrmGame& G) { G.FBoosterCombo->setCurrentIndex(1); }, true},
      {"> at the last hull", [](TfrmGame& G) { ChooseParts(G, 3, 1), TickEveryLine(G), G.btnNext->click(); },
       true},
      {"< at the first hull", [](TfrmGame& G) { G.btnPrevious->click(); }, true},
      {"> on thrusters", [](TfrmGame& G) { G.btnThrust->click(), G.btnNext->click(); }, true},
      {"Thrusters", [](TfrmGame& G) { G.btnThrust->click(); }, false},
      {"Base", [](TfrmGame& G) { G.btnThrust->click(), G.btnBase->click(); }, false},
      {"showing the window again", [](TfrmGame& G) { G.hide(), G.show(); }, false},
  };
  for (const auto& Case : Cases) {
    // GoogleTest runs SetUp once per test, so it is called by hand here to set the fixture up anew
    // for each row, without the choices of the row before.
    SetUp();
    ShowWindow();
    // Two players are needed because a solo list keeps its ticks through design changes, and a
    // clearing action would then show nothing.
    SetPlayers(2);
    TickAll();
    const QString Board = Game->FReviewMemo->toPlainText();
    Case.Do(*Game);
    EXPECT_EQ(Ticks(), Case.Clears ? NoneTicked : AllTicked) << Case.Action;
    // An action that keeps the ticks must leave the board's text alone too, since the design it
    // judges is the same.
    if (!Case.Clears) {
      EXPECT_EQ(Game->FReviewMemo->toPlainText(), Board) << Case.Action;
    }
  }
}

// The counterpart of the two-player rows above: with nobody else to ask again, a new mission and a
// new hull leave the solo list ticked.
TEST_F(DesignWindow, SoloListKeepsItsTicksWhenTheDesignChanges) {
  ShowWindow();
  Game->FMissionCombo->setCurrentIndex(2);
  Game->btnNext->click();
  EXPECT_EQ(Ticks(), AllTicked);
}

// The board shows the model's verdict on each choice at once: its mission, its score and its findings.
TEST_F(DesignWindow, JudgesTheDesignLiveAndNamesTheLaunchButtonAfterTheVerdict) {
  ShowWindow();
  Choose(GoDesign);
  ASSERT_TRUE(Game->Plan().Ready);
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("LAUNCH"));
  const QString Board = Game->FReviewMemo->toPlainText();
  EXPECT_TRUE(Board.startsWith(QStringLiteral("MISSION: CubeSat Pathfinder\n"))) << Board.toStdString();
  EXPECT_TRUE(Board.contains(QStringLiteral("Design score: %1 / 60").arg(Game->Plan().DesignScore)))
      << Board.toStdString();
  EXPECT_FALSE(Board.contains(QStringLiteral("[RED]"))) << Board.toStdString();

  // The same window goes from GO to NO-GO without being reopened, so a caption or board left over
  // from the first design would fail here.
  Choose(NoGoDesign);
  ASSERT_FALSE(Game->Plan().Ready);
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
  EXPECT_TRUE(Game->FReviewMemo->toPlainText().contains(QStringLiteral("[RED]")));
}

TEST_F(DesignWindow, ShowsTheVerdictScoreAndFindingCountsAboveTheBoardAndColoursTheLaunchButton) {
  const struct {
    const char* Name;
    TDesign Design;
    QString Verdict;
    TFindingKind Colour;
  } Cases[] = {{"GO", GoDesign, QStringLiteral("GO"), fkGreen},
               {"NO-GO", NoGoDesign, QStringLiteral("NO-GO"), fkRed}};
  ShowWindow();
  // The placement checks below compare positions inside the window, so the size they are meant for
  // is settled first.
  ASSERT_EQ(Game->size(), QSize(1024, 600));
  const QLabel* BoardTitle = PanelLabel(QStringLiteral("3. REVIEW BOARD  (live)"));
  for (const auto& Case : Cases) {
    Choose(Case.Design);
    const TPlanResult& Plan = Game->Plan();
    const TVerdictStrip* Strip = Game->FVerdictStrip;
    ASSERT_TRUE(Strip->isVisible()) << Case.Name;
    // Beside the title, above the board and inside the window: seen without scrolling.
    EXPECT_GT(Strip->x(), BoardTitle->geometry().right() + 4) << Case.Name;
    EXPECT_LE(Strip->geometry().right(), Game->FReviewMemo->geometry().right()) << Case.Name;
    EXPECT_LT(Strip->geometry().bottom(), Game->FReviewMemo->y()) << Case.Name;
    EXPECT_GE(Strip->y(),
              PanelLabel(QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left."))
                  ->geometry()
                  .bottom())
        << Case.Name;
    // The strip is compared with the plan the window holds, so verdict, score and counts have to
    // come from the same evaluation as the board.
    EXPECT_EQ(Strip->lblVerdict->text(), Case.Verdict);
    EXPECT_EQ(Strip->lblScore->text(), QStringLiteral("%1/60").arg(Plan.DesignScore));
    EXPECT_EQ(Strip->lblCounts[fkRed]->text(), QStringLiteral("%1 RED").arg(Plan.Problems.size()));
    EXPECT_EQ(Strip->lblCounts[fkAmber]->text(), QStringLiteral("%1 AMBER").arg(Plan.Warnings.size()));
    EXPECT_EQ(Strip->lblCounts[fkGreen]->text(), QStringLiteral("%1 GREEN").arg(Plan.Strengths.size()));
    for (const TFindingKind Kind : {fkRed, fkAmber, fkGreen}) {
      // The spoken name must agree with its number: a name starting with "1 " ends in "finding",
      // others in "findings". The space after the 1 matters, as it keeps 10 or 12 in the plural.
      const QString Read = Strip->lblCounts[Kind]->accessibleName();
      EXPECT_TRUE(Read.endsWith(Read.startsWith(QStringLiteral("1 ")) ? QStringLiteral(" finding")
                                                                      : QStringLiteral(" findings")))
          << Read.toStdString();
    }

    // The verdict chip and the button are filled in the verdict's colour; the caption is unchanged.
    const QImage Shot = Game->grab().toImage();
    const QColor Fill = FindingStyles[Case.Colour].Chip;
    const QRect Chip = AreaIn(Game.get(), Strip->lblVerdict);
    // The pixel is taken just inside the left edge at half height, where the fill shows; the
    // centre could hit a letter of the caption.
    EXPECT_EQ(Shot.pixelColor(Chip.left() + 2, Chip.center().y()), Fill) << Case.Name;
    const QRect Button = AreaIn(Game.get(), Game->btnLaunch);
    EXPECT_EQ(Shot.pixelColor(Button.left() + 4, Button.center().y()), Fill) << Case.Name;
    EXPECT_EQ(Caption(Game->btnLaunch), Plan.Ready ? QStringLiteral("LAUNCH") : QStringLiteral("NO-GO"));
    EXPECT_GE(ContrastRatio(FindingStyles[Case.Colour].ChipText, Fill), MinTextContrast) << Case.Name;
  }
}

TEST_F(DesignWindow, ColoursEachFindingLineByItsKindAndKeepsTheBoardsText) {
  ShowWindow();
  // Collects the kinds of line that were really checked. Without it the loop would pass even if
  // the two designs never produced, say, an AMBER line.
  std::set<QString> KindsSeen;
  for (const TDesign& Design : {GoDesign, NoGoDesign}) {
    Choose(Design);
    TStringLines Expected;
    // Builds the lines straight from the design and its plan, so the window's text can be compared
    // in full. Colouring must not add, drop or alter a character.
    ReviewLines(GetMission(Design.Mission), LoadedPart(arrRocketInfo, Design.Hull),
                LoadedPart(arrThrustInfo, Design.ThrusterType), Design.Boosters, Game->Plan(), Expected);
    QStringList ExpectedText;
    for (const std::string& Line : Expected.Lines) {
      ExpectedText << QString::fromStdString(Line);
    }
    EXPECT_EQ(Game->FReviewMemo->toPlainText(), ExpectedText.join(QLatin1Char('\n')));

    const QImage Shot = Game->FReviewMemo->viewport()->grab().toImage();
    for (QTextBlock Block = Game->FReviewMemo->document()->begin(); Block.isValid(); Block = Block.next()) {
      const QString Line = Block.text();
      const TFindingStyle* Kind = nullptr;
      for (const TFindingStyle& Style : FindingStyles) {
        Kind = Line.startsWith(Style.Tag) ? &Style : Kind;
      }
      // The line that announces GO carries no tag, so the search above cannot find its style; it
      // counts as green.
      if (Line == QStringLiteral("  GO - no blocking findings.")) {
        Kind = &FindingStyles[fkGreen];
      }
      // These are the formats laid over the block by its layout. They colour the line without
      // becoming part of the document's text.
      const QList<QTextLayout::FormatRange> Formats = Block.layout()->formats();
      // Headings and figures have no kind and must stay uncoloured, so a colour that spills over
      // from a finding is caught here.
      if (Kind == nullptr) {
        EXPECT_TRUE(Formats.isEmpty()) << Line.toStdString();
        continue;
      }
      // The search for a space starts at index 2, past the indent, so "  [RED] ..." gives "
      // [RED]" and "  GO - no blocking findings." gives "  GO".
      KindsSeen.insert(Line.left(Line.indexOf(QLatin1Char(' '), 2)));
      ASSERT_EQ(Formats.size(), 1) << Line.toStdString();
      EXPECT_EQ(Formats[0].start, 0);
      EXPECT_EQ(Formats[0].length, Line.size());
      EXPECT_EQ(Formats[0].format.foreground().color(), Kind->BoardText) << Line.toStdString();
      EXPECT_GE(ContrastRatio(Kind->BoardText, QColor(32, 20, 56)), MinTextContrast);
      // cursorRect answers in viewport coordinates, the same ones the grabbed picture uses, so the
      // area needs no conversion.
      const QRect Start = Game->FReviewMemo->cursorRect(QTextCursor(Block));
      const QRect LineArea(
          0, Start.top(), Shot.width(),
          static_cast<int>(
              Game->FReviewMemo->document()->documentLayout()->blockBoundingRect(Block).height()));
      // Lines below the visible part of the board are not in the picture. Their formats have been
      // checked, but their pixels cannot be.
      if (LineArea.bottom() < Shot.height()) {
        // A few exact pixels are enough, because smoothed letter edges blend with the background
        // and take other colours.
        EXPECT_GE(CountPixels(Shot, LineArea, Kind->BoardText), 3) << Line.toStdString();
      }
    }
  }
  EXPECT_EQ(KindsSeen, (std::set<QString>{QStringLiteral("  [RED]"), QStringLiteral("  [AMBER]"),
                                          QStringLiteral("  [GREEN]"), QStringLiteral("  GO")}));
}

TEST_F(DesignWindow, KeepsTheReadersPlaceOnTheBoardWhenTheBoostersChange) {
  ShowWindow();
  Choose(NoGoDesign);
  QScrollBar* Bar = Game->FReviewMemo->verticalScrollBar();
  // With a shorter text the scroll bar would clamp the 4 set below, and the test would no longer
  // measure a kept position.
  ASSERT_GE(Bar->maximum(), 4) << "the board's text is longer than the board";
  Bar->setValue(4);
  const QString Before = Game->FReviewMemo->toPlainText();
  Game->FBoosterCombo->setCurrentIndex(1);
  // The text has to differ, or an unchanged scroll position would prove nothing about the board
  // being rewritten.
  EXPECT_NE(Game->FReviewMemo->toPlainText(), Before);
  EXPECT_EQ(Bar->value(), 4);
  Game->btnNext->click();
  EXPECT_EQ(Bar->value(), 4);
}

// The aligned RESOURCES block must read as a table: none of its lines may wrap in any design, measured
// in the board's own font and width. Findings wrap between words.
TEST_F(DesignWindow, NoResourcesLineWrapsInAnyDesign) {
  ShowWindow();
  // Each label includes the indent and a trailing space, so it matches the start of a table row
  // and not a longer word or a finding.
  const QStringList Labels = {QStringLiteral("  Budget "), QStringLiteral("  Mass "),
                              QStringLiteral("  Thrust "), QStringLiteral("  T/W ratio "),
                              QStringLiteral("  Fuel "),   QStringLiteral("  Burn time ")};
  QAbstractTextDocumentLayout* Layout = Game->FReviewMemo->document()->documentLayout();
  int WrappedFindings = 0;
  // Three hulls, three thruster types and two booster counts make 18 designs for each mission, so
  // the widest figures are among those measured.
  for (int Mission = 0; Mission < MissionCount; ++Mission) {
    for (int Hull = 1; Hull <= 3; ++Hull) {
      for (int Type = 1; Type <= 3; ++Type) {
        for (const int Boosters : {2, 4}) {
          Choose({Mission, Hull, Type, Boosters});
          int ResourceLines = 0;
          for (QTextBlock Block = Game->FReviewMemo->document()->begin(); Block.isValid();
               Block = Block.next()) {
            Layout->blockBoundingRect(Block); // lays the block out
            const QString Line = Block.text();
            const QTextLayout* Lines = Block.layout();
            // A block that has not been laid out has no lines, and the check for a single line
            // would then fail for the wrong reason.
            ASSERT_GE(Lines->lineCount(), 1);
            if (std::any_of(Labels.begin(), Labels.end(),
                            [&Line](const QString& L) { return Line.startsWith(L); })) {
              ++ResourceLines;
              EXPECT_EQ(Lines->lineCount(), 1) << Line.toStdString();
            } else if (Line.startsWith(QStringLiteral("  [")) && Lines->lineCount() > 1) {
              ++WrappedFindings;
              // The loop stops before the last line, which ends where the finding ends and not at
              // a wrap.
              for (int I = 0; I + 1 < Lines->lineCount(); ++I) {
                const QTextLine Part = Lines->lineAt(I);
                // A break between words leaves the space at the end of the upper line. A hyphen is
                // accepted as well, since text may break after one.
                const QChar Last = Line.at(Part.textStart() + Part.textLength() - 1);
                EXPECT_TRUE(Last == QLatin1Char(' ') || Last == QLatin1Char('-')) << Line.toStdString();
              }
            }
          }
          // One row for each of the six labels. If a label were renamed on the board, its row
          // would escape the wrap check, and this count would tell.
          EXPECT_EQ(ResourceLines, 6) << Mission << Hull << Type << Boosters;
        }
      }
    }
  }
  // At least one finding must have wrapped somewhere, or the check of the break positions never
  // ran.
  EXPECT_GT(WrappedFindings, 0);
}

// The refusal lists the board's RED findings, each as the board shows it, and nothing of the
// AMBER or GREEN ones.
TEST_F(DesignWindow, RefusesANoGoDesignBeforeAskingForSignOffsAndNamesItsRedFindings) {
  const TDesign NoGoDesigns[] = {NoGoDesign, {2, 1, 1, 2}, {1, 1, 3, 4}};
  size_t MostRed = 0;
  ShowWindow();
  // A two-player list starts unticked, so both reasons to refuse apply at once and the message
  // shows which one is checked first.
  SetPlayers(2);
  for (const TDesign& Design : NoGoDesigns) {
    Choose(Design);
    const TPlanResult Plan = Game->Plan();
    ASSERT_FALSE(Plan.Problems.empty()) << "a NO-GO design of the table";
    MostRed = std::max(MostRed, Plan.Problems.size());
    const auto [Icon, Text] = PressLaunchAndReadMessage();
    EXPECT_EQ(Icon, QMessageBox::Warning);
    const QStringList Lines = Text.split(QLatin1Char('\n'));
    EXPECT_EQ(Lines.mid(0, 3),
              (QStringList{QStringLiteral("The review board says NO-GO."), QString(),
                           QStringLiteral("Fix the [RED] findings in the review panel first:")}));
    QStringList Board = Game->FReviewMemo->toPlainText().split(QLatin1Char('\n'));
    Board = Board.filter(QRegularExpression(QStringLiteral("^  \\[RED\\] ")));
    EXPECT_EQ(Lines.mid(3, static_cast<int>(Plan.Problems.size())), Board);
    // Three opening lines, one for each RED finding and the closing hint: a design with two
    // findings gives 4 + 2 = 6 lines, with the findings at index 3 and 4.
    EXPECT_EQ(Lines.size(), 4 + static_cast<int>(Plan.Problems.size()));
    EXPECT_EQ(Lines.back(), QStringLiteral("Hint: every mission has more than one design that works."));
    for (const std::string& Warning : Plan.Warnings) {
      EXPECT_FALSE(Text.contains(QString::fromStdString(Warning)));
    }
  }
  // With a single finding per design, a message that listed just the first one would pass.
  EXPECT_GE(MostRed, 2u) << "the table holds a design with more than one RED finding";
}

TEST_F(DesignWindow, RefusesAGoDesignUntilEveryRoleHasSignedOff) {
  ShowWindow();
  Choose(GoDesign);
  SetPlayers(3);
  // The ticks come last because choosing a design or a crew clears them.
  TickAll();
  // One missing role is enough to refuse. The ticks are compared again after the message, as a
  // refusal must neither fill the gap nor take back the other three.
  Game->FSignOffBox->item(2)->setCheckState(Qt::Unchecked);
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Information);
  EXPECT_EQ(Text,
            QStringLiteral("Not every role has signed off.\nEach player ticks their role in the TEAM GO / "
                           "NO-GO list when they agree with the design."));
  EXPECT_TRUE(Game->isVisible());
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false, true}));
}

} // namespace
