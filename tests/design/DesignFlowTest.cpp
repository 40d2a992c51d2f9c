// The run as the design window drives it: the hand-over to the launch window, the way back, the
// Moon flight, the report, the practice flight and the end of the program; and one whole run, which
// saves its report as a PDF and can keep a picture of each window it passes.
#include "Game.h"
#include "GameWindows.h"
#include "LaunchPilot.h"
#include "Launch_u.h"
#include "MoonPilot.h"
#include "PartChoice.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "StartUp_u.h"
#include "Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sets the ticks from code, which works on a disabled list too. A design change in a crew of two
// or more clears them, so call it after the last choice.
void TickEveryLine(QListWidget* SignOff) {
  for (int Row = 0; Row < SignOff->count(); ++Row) {
    SignOff->item(Row)->setCheckState(Qt::Checked);
  }
}

// Reads the ticks in row order, so the result can be compared with AllTicked or NoneTicked, which
// have one entry for each of the four roles.
std::vector<bool> TicksOf(const QListWidget* SignOff) {
  std::vector<bool> Result;
  for (int Row = 0; Row < SignOff->count(); ++Row) {
    Result.push_back(SignOff->item(Row)->checkState() == Qt::Checked);
  }
  return Result;
}

const std::vector<bool> AllTicked{true, true, true, true};
const std::vector<bool> NoneTicked{false, false, false, false};

// The text of the message box that answers the next modal window, read as it is closed.
std::shared_ptr<QString> ReadNextMessage() {
  // The text is shared because the answer runs after this function has returned. Until then it
  // holds "(no message)", which is what a caller compares with if no window ever comes up.
  auto Text = std::make_shared<QString>(QStringLiteral("(no message)"));
  AnswerNextModal([Text](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    *Text = Box != nullptr ? Box->text() : QStringLiteral("(not a message box)");
    // The code that opened the message waits for it, so closing it here is what lets the test go
    // on. That is also why ReadNextMessage must be called before the click that fails.
    Modal->close();
  });
  return Text;
}

// A file that holds a whole PDF document: its header at the start, its end-of-file mark at the end.
::testing::AssertionResult IsWholePdf(const QString& FileName) {
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly))
    return ::testing::AssertionFailure() << FileName.toStdString() << " cannot be read";
  const QByteArray Bytes = File.readAll();
  // Trimming allows for a line end after the mark. A file cut short while being written keeps its
  // header but lacks the mark, so both ends are looked at.
  if (!Bytes.startsWith("%PDF-") || !Bytes.trimmed().endsWith("%%EOF"))
    return ::testing::AssertionFailure()
           << FileName.toStdString() << " is not a whole PDF (" << Bytes.size() << " bytes)";
  return ::testing::AssertionSuccess();
}

// The text of the report that is open now, read as it is closed; the report is gone afterwards.
QString ReadOpenReport() {
  QWidget* Modal = QApplication::activeModalWidget();
  if (Modal == nullptr) {
    return QStringLiteral("(no report)");
  }
  const auto* Box = Modal->findChild<QPlainTextEdit*>();
  // The text is copied before the close, because the box is destroyed together with its window.
  const QString Text = Box != nullptr ? Box->toPlainText() : QStringLiteral("(not a report)");
  Modal->close();
  // A window that deletes itself on closing does so through a posted event, and no event loop is
  // running here to deliver it. Sending it now makes the report really gone before the caller goes
  // on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return Text;
}

// Joins real design and launch windows through a TMissionRun, but replaces the Moon flight with a
// function that notes its arguments and answers at once. Tests set Outcome or FlightError first,
// press the buttons, and then read Flights, the windows and any open report.
class DesignFlow : public ::testing::Test {
protected:
  void SetUp() override {
    const TMoonFlight Flight = [this](QWidget* Owner, const std::string& RocketFile, double StartFuel,
                                      const TMoonFlightEnded& Ended) {
      // The call is noted before anything can throw, so failed flights are listed too. Whether the
      // design is visible has to be read now, as it may change once the flight ends.
      Flights.push_back({Owner, RocketFile, StartFuel, Game.isVisible()});
      if (FlightError) {
        throw std::runtime_error("Game images were not found in /nowhere/");
      }
      // The callback may be empty, and calling an empty std::function would throw. Otherwise it is
      // called before this function returns, so a report is already open when ContinueClick comes
      // back.
      if (Ended) {
        Ended(Outcome);
      }
    };
    // Both the window and the run take a flight function. Each gets the same one, so a flight is
    // recorded whichever of them starts it.
    Game.SetMoonFlight(Flight);
    Run.SetMoonFlight(Flight);
    Game.show();
  }

  // The list starts at one player, so its index is one less than the number: two players are index
  // 1.
  void SetPlayers(int Players) { Game.FCrewCombo->setCurrentIndex(Players - 1); }

  struct TFlight {
    QWidget* Owner;
    std::string RocketFile;
    double StartFuel;
    bool DesignVisible;
  };
  TfrmGame Game;
  TfrmLaunch Launch;
  // Declared after the two windows because it is built from them; members are constructed in this
  // order and destroyed in reverse.
  TMissionRun Run{Game, Launch};
  std::vector<TFlight> Flights;
  TMoonOutcome Outcome{true, true, 80};
  // Set to true to make the next flight throw instead of ending with Outcome.
  bool FlightError = false;
};

TEST_F(DesignFlow, HandsAFreshEvaluationToTheLaunchWindowAndHides) {
  const struct {
    int Mission;
    int Hull;
    int ThrusterType;
    // The position in the booster list, next to the number it stands for: index 0 is 2 boosters
    // and index 1 is 4.
    int BoosterIndex;
    int Boosters;
  } Cases[] = {{0, 1, 1, 0, 2}, {0, 1, 1, 1, 4}, {1, 2, 3, 0, 2}};
  for (const auto& Case : Cases) {
    const std::string Name = std::to_string(Case.Boosters) + " x thruster " +
                             std::to_string(Case.ThrusterType) + " on hull " + std::to_string(Case.Hull);
    std::vector<std::string> Looked;
    // Notes each picture the launch window asks for and still returns the real path, so the launch
    // goes ahead. It has to be in place before LAUNCH is pressed.
    Launch.SetAssetLookup([&Looked](const std::string& RelPath) {
      Looked.push_back(RelPath);
      return AssetFile(RelPath);
    });
    Game.show();
    // The crew stays solo here, so these choices leave the list ticked and the launch is not held
    // up for sign-offs.
    ChooseParts(Game, Case.Hull, Case.ThrusterType);
    Game.FMissionCombo->setCurrentIndex(Case.Mission);
    Game.FBoosterCombo->setCurrentIndex(Case.BoosterIndex);
    Game.btnLaunch->click();
    ASSERT_TRUE(Launch.isVisible()) << Name;
    EXPECT_FALSE(Game.isVisible());
    const TPlanResult& Plan = Game.Plan();
    // Net acceleration at lift-off: thrust divided by mass, less gravity. It changes with hull,
    // thruster, mission and booster count, so a plan left from the previous row would not match.
    EXPECT_DOUBLE_EQ(Launch.Flight().Acceleration(), Plan.ThrustN / Plan.LaunchMassKg - Gravity) << Name;
    TPartSpec Hull;
    TPartSpec Booster;
    // Choices count from 1 and the part tables from 0, hence the - 1 here and in the picture names
    // below.
    ASSERT_TRUE(LoadPartSpec(arrRocketInfo[static_cast<size_t>(Case.Hull - 1)], Hull));
    ASSERT_TRUE(LoadPartSpec(arrThrustInfo[static_cast<size_t>(Case.ThrusterType - 1)], Booster));
    EXPECT_EQ(ProgressBar(Launch, "TankBar").maximum(), GaugeMaximumFor(Hull.FuelGal))
        << Name << ": the hull's tank";
    const auto WasLookedUp = [&Looked](const std::string& RelPath) {
      return std::find(Looked.begin(), Looked.end(), RelPath) != Looked.end();
    };
    EXPECT_TRUE(WasLookedUp("Assets/Base_Models/" + arrRocket[static_cast<size_t>(Case.Hull - 1)])) << Name;
    EXPECT_TRUE(WasLookedUp("Assets/Thrusters/" + arrThrusters[static_cast<size_t>(Case.ThrusterType - 1)]))
        << Name;
    EXPECT_TRUE(TimerRuns(Launch, "CountdownTimer"));

    // One second of flight burns every booster's rate from the one tank.
    TLaunchPilot Pilot(Launch);
    Pilot.CountDown();
    ASSERT_TRUE(Launch.Flight().FlightRunning());
    const int Full = ProgressBar(Launch, "TankBar").value();
    int Steps = 0;
    // The counter makes the condition true when it is asked for the 21st time, which ends the
    // flight after about a second.
    Pilot.FlyUntil([&Steps]() { return ++Steps > 20; });
    // The bar holds whole numbers, so rounding may put the difference off by one. The burn is that
    // of one booster times their number; a tank drained at a single booster's rate would fail.
    EXPECT_NEAR(Full - ProgressBar(Launch, "TankBar").value(), Case.Boosters * Booster.BurnGalPerS, 1)
        << Name;
    // Leaves the launch before the next row, which shows the design window again and makes new
    // choices.
    Launch.BackClick();
  }
}

TEST_F(DesignFlow, GoingBackFromTheLaunchKeepsEveryChoiceAndTick) {
  SetPlayers(2);
  Game.FBoosterCombo->setCurrentIndex(0);
  TickEveryLine(Game.FSignOffBox);
  Game.btnLaunch->click();
  ASSERT_TRUE(Launch.isVisible());
  Launch.BackClick();
  EXPECT_TRUE(Game.isVisible());
  EXPECT_FALSE(Launch.isVisible());
  EXPECT_EQ(TicksOf(Game.FSignOffBox), AllTicked);
  EXPECT_EQ(Game.FCrewCombo->currentIndex(), 1);
  // The caption follows the verdict, so it shows that the design is still judged GO after the way
  // back.
  EXPECT_EQ(Caption(Game.btnLaunch), QStringLiteral("LAUNCH"));
  // The launch window's own close box is the same way back.
  Game.btnLaunch->click();
  ASSERT_TRUE(Launch.isVisible());
  Launch.close();
  EXPECT_TRUE(Game.isVisible());
  EXPECT_EQ(TicksOf(Game.FSignOffBox), AllTicked);
}

TEST_F(DesignFlow, ContinuesToTheMoonAndReportsEveryOutcome) {
  const struct {
    TMoonOutcome Outcome;
    // Both flights that fail score 41 whether 40 or 100 fuel is left, so 41 is the design's own
    // share. The landing brings 38 more, 30 for landing and 8 for the fuel left, which makes 79.
    QString ScoreLine;
  } Cases[] = {
      {{true, true, 80}, QStringLiteral("Final score: 79 / 100   Grade: B - Solid success")},
      {{true, false, 40}, QStringLiteral("Final score: 41 / 100   Grade: D - Back to the drawing board")},
      {{false, false, 100}, QStringLiteral("Final score: 41 / 100   Grade: D - Back to the drawing board")},
  };
  std::vector<std::pair<TFlownDesign, TMoonOutcome>> Opened;
  QObject::connect(&Run, &TMissionRun::ReportOpened, &Run,
                   [&Opened](const TFlownDesign& Design, const TMoonOutcome& Ended) {
                     Opened.emplace_back(Design, Ended);
                   });
  SetPlayers(2);
  for (const auto& Case : Cases) {
    Flights.clear();
    Opened.clear();
    Outcome = Case.Outcome;
    // Closing the report clears the ticks, so each round has to sign off again or LAUNCH would be
    // refused.
    TickEveryLine(Game.FSignOffBox);
    Game.btnLaunch->click();
    ASSERT_TRUE(Launch.isVisible());
    Launch.ContinueClick();
    ASSERT_EQ(Flights.size(), 1u);
    EXPECT_EQ(Flights[0].RocketFile, "Rocket_1_1.png");
    // The flight starts with what the plan leaves for the Moon, not with a full tank as in
    // practice.
    EXPECT_DOUBLE_EQ(Flights[0].StartFuel, MoonFuelPercent(Game.Plan()));
    EXPECT_FALSE(Flights[0].DesignVisible);
    EXPECT_TRUE(Game.isVisible()) << "the design is back under the report";
    EXPECT_EQ(TicksOf(Game.FSignOffBox), AllTicked) << "until the report is closed";
    const QString Report = ReadOpenReport();
    EXPECT_TRUE(Report.contains(Case.ScoreLine)) << Report.toStdString();
    ASSERT_EQ(Opened.size(), 1u) << "the results hear of each report once";
    EXPECT_EQ(Opened[0].first.Players, 2);
    EXPECT_EQ(Opened[0].first.Plan.DesignScore, Game.Plan().DesignScore);
    EXPECT_EQ(Opened[0].second.Landed, Case.Outcome.Landed);
    EXPECT_EQ(Opened[0].second.FuelLeft, Case.Outcome.FuelLeft);
    EXPECT_FALSE(Launch.isVisible());
    // Reading the report also closed it, and that is the moment the sign-off ends: the ticks were
    // still there a few lines above.
    EXPECT_EQ(TicksOf(Game.FSignOffBox), NoneTicked);
  }
}

TEST_F(DesignFlow, TheReportOpensWindowModalOverTheDesignAndIsGoneWhenClosed) {
  Outcome = {false, false, 0};
  SetPlayers(2);
  TickEveryLine(Game.FSignOffBox);
  Game.btnLaunch->click();
  Launch.ContinueClick();
  // The report is still open although ContinueClick has returned, so it does not wait in an event
  // loop of its own.
  auto* Report = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  ASSERT_NE(Report, nullptr);
  EXPECT_EQ(Report->parentWidget(), &Game);
  EXPECT_EQ(Report->windowModality(), Qt::WindowModal);
  EXPECT_EQ(Report->windowTitle(), QStringLiteral("Orbivane | Mission Report"));
  EXPECT_TRUE(Game.screen()->availableGeometry().contains(Report->frameGeometry()));
  const auto* Box = Report->findChild<QPlainTextEdit*>();
  const auto* Plots = Report->findChild<QWidget*>(QStringLiteral("FlightPlots"));
  ASSERT_NE(Box, nullptr);
  ASSERT_NE(Plots, nullptr);
  EXPECT_GE(Plots->geometry().left(), Box->geometry().right()) << "the plots stand beside the text";
  EXPECT_GE(Plots->height(), Box->height() / 2);
  EXPECT_TRUE(Box->isReadOnly());
  // fontInfo tells which font is really in use, while font would repeat the one asked for. Fixed
  // pitch keeps the report's columns aligned.
  EXPECT_TRUE(Box->fontInfo().fixedPitch()) << Box->fontInfo().family().toStdString();
  EXPECT_EQ(Box->fontInfo().family(), Game.FReviewMemo->fontInfo().family());
  // This closes and deletes the report, so Report, Box and Plots must not be used from here on.
  const QString Text = ReadOpenReport();
  EXPECT_TRUE(Text.startsWith(QStringLiteral("MISSION REPORT - CubeSat Pathfinder"))) << Text.toStdString();
  EXPECT_TRUE(Text.contains(QStringLiteral("Flight: the lunar phase was not completed (0 / 40).")));
  EXPECT_EQ(Game.findChild<QDialog*>(QStringLiteral("ReportForm")), nullptr);
  EXPECT_EQ(TicksOf(Game.FSignOffBox), NoneTicked);
}

TEST_F(DesignFlow, AFailedMoonFlightBringsTheDesignBackAndTellsWhy) {
  FlightError = true;
  Game.btnLaunch->click();
  ASSERT_TRUE(Launch.isVisible());
  // Armed before ContinueClick, because the message opens inside that call and would block it.
  const auto Message = ReadNextMessage();
  Launch.ContinueClick();
  EXPECT_EQ(*Message, QStringLiteral("Game images were not found in /nowhere/"));
  EXPECT_TRUE(Game.isVisible());
  EXPECT_FALSE(Launch.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no report follows a flight that never started";
}

TEST_F(DesignFlow, AMissingLaunchPictureKeepsTheDesignWindowUp) {
  // Sends each lookup to a folder that does not exist, so the first picture the launch needs is
  // missing.
  Launch.SetAssetLookup([](const std::string& RelPath) { return "/nowhere/" + RelPath; });
  SetPlayers(2);
  TickEveryLine(Game.FSignOffBox);
  const auto Message = ReadNextMessage();
  Game.btnLaunch->click();
  // The message names the path relative to the program and not the full one that was tried, which
  // tells the player which folder to put back.
  EXPECT_EQ(*Message,
            QStringLiteral("Rocket image file not found: Assets/Base_Models/Rocket_1_1.png. Keep the "
                           "Assets folder next to the program."));
  EXPECT_TRUE(Game.isVisible());
  EXPECT_FALSE(Launch.isVisible());
  EXPECT_EQ(TicksOf(Game.FSignOffBox), AllTicked);
}

TEST_F(DesignFlow, PracticeFlightStartsFullAndChangesNothing) {
  SetPlayers(2);
  TickEveryLine(Game.FSignOffBox);
  Game.btnNext->click();
  // The step to the next hull has cleared the first ticks, so the list is filled again. Only then
  // can the check after the flight show that practice leaves it alone.
  TickEveryLine(Game.FSignOffBox);
  const QString Board = Game.FReviewMemo->toPlainText();
  Game.btnMoonMission->click();
  ASSERT_EQ(Flights.size(), 1u);
  EXPECT_EQ(Flights[0].RocketFile, "Rocket_2_2.png");
  EXPECT_EQ(Flights[0].StartFuel, 100);
  EXPECT_EQ(Flights[0].Owner, &Game) << "the flight blocks the design window";
  // Unlike the flight after a launch, practice runs with the design window still showing behind
  // it.
  EXPECT_TRUE(Flights[0].DesignVisible);
  EXPECT_EQ(Game.FReviewMemo->toPlainText(), Board);
  EXPECT_EQ(TicksOf(Game.FSignOffBox), AllTicked);
  EXPECT_TRUE(Game.isVisible());

  // A practice flight that fails must end the same way: the reason is shown, and window and ticks
  // stay.
  FlightError = true;
  const auto Message = ReadNextMessage();
  Game.btnMoonMission->click();
  EXPECT_EQ(*Message, QStringLiteral("Game images were not found in /nowhere/"));
  EXPECT_TRUE(Game.isVisible());
  EXPECT_EQ(TicksOf(Game.FSignOffBox), AllTicked);
}

TEST_F(DesignFlow, ClosingTheDesignWindowEndsTheProgram) {
  // Queued so that it runs once exec has started. A close before that would come too early to end
  // the loop.
  QTimer::singleShot(0, &Game, [this]() { Game.close(); });
  QTimer Guard;
  Guard.setSingleShot(true);
  // If closing the window did not end the loop, the test would hang. After three seconds this ends
  // it with 7 instead, which fails the comparison with 0.
  QObject::connect(&Guard, &QTimer::timeout, []() { QCoreApplication::exit(7); });
  Guard.start(3000);
  EXPECT_EQ(QApplication::exec(), 0);
}

// The whole run as a player makes it, a step at a time; each step keeps a picture of its window.
class WholeRun : public ::testing::Test {
protected:
  // From the start screen to a GO design that two players signed off, handed to the launch.
  void DesignAndLaunch() {
    TfrmStart& Start = Windows.Start;
    Start.show();
    // Completes the loading before the start button is pressed, so the test need not wait for it.
    Windows.FinishLoading();
    KeepPicture(&Start, QStringLiteral("1-start"));
    Start.btnStart->click();
    ASSERT_TRUE(Game.isVisible());
    ASSERT_FALSE(Start.isVisible());

    Game.FMissionCombo->setCurrentIndex(0);
    Game.FBoosterCombo->setCurrentIndex(0);
    // Index 1 is two players. The crew is chosen before the ticks are set, since changing it
    // clears them.
    Game.FCrewCombo->setCurrentIndex(1);
    ASSERT_EQ(Caption(Game.btnLaunch), QStringLiteral("LAUNCH"));
    TickEveryLine(Game.FSignOffBox);
    KeepPicture(&Game, QStringLiteral("2-design"));
    Game.btnLaunch->click();
    ASSERT_TRUE(Launch.isVisible());
  }

  // The countdown, the climb to booster separation and on to the Moon flight's window.
  void FlyToSeparationAndContinue() {
    TLaunchPilot Pilot(Launch);
    Pilot.CountDown();
    // FlyUntil returns false if the button never appears, so a climb that fails stops here and not
    // in the Moon flight.
    ASSERT_TRUE(Pilot.FlyUntil([this]() { return IsShown(Launch, "ContinueButton"); }));
    EXPECT_TRUE(Launch.Flight().ThrustersDetached());
    KeepPicture(&Launch, QStringLiteral("3-launch-separation"));

    Launch.ContinueClick();
    Flight = qobject_cast<TForm1*>(QApplication::activeModalWidget());
    ASSERT_NE(Flight, nullptr) << "the Moon flight window did not come up";
    EXPECT_FALSE(Game.isVisible());
  }

  // The Moon flight to a touchdown on the pad, confirmed with Enter, which brings up the report.
  void LandOnTheMoon() {
    // The pilot's keys go straight to the window's key methods, so the flight does not depend on
    // keyboard focus.
    TMoonPilot Moon(*Flight,
                    [this](int Key, bool Down) { Down ? Flight->FormKeyDown(Key) : Flight->FormKeyUp(Key); });
    Moon.FlyToTouchdown();
    ASSERT_EQ(Flight->Flight().Stage(), fsLanded)
        << "the flight ended in stage " << EnglishText(Flight->Flight().StageName());
    KeepPicture(Flight, QStringLiteral("4-moon-touchdown"));
    // Read before Enter is sent, because that ends the flight and brings up the report, after
    // which the window is not used again. The score is worked out from this value later.
    FuelLeft = Flight->Outcome().FuelLeft;
    Flight->FormKeyDown(vkReturn);
    Report = qobject_cast<TReportForm*>(QApplication::activeModalWidget());
    ASSERT_NE(Report, nullptr) << "no report followed the flight";
  }

  // The report's text and what its plots describe, read before it is saved as a PDF and closed.
  void ReadSaveAndCloseTheReport() {
    ASSERT_NE(Report->findChild<QPlainTextEdit*>(), nullptr);
    Text = Report->findChild<QPlainTextEdit*>()->toPlainText();
    const auto* PlotsView = Report->findChild<QWidget*>(QStringLiteral("FlightPlots"));
    ASSERT_NE(PlotsView, nullptr);
    // The plots are drawn, so their accessible description is what can be checked as text. It is
    // copied now because the view goes with the report.
    Plots = PlotsView->accessibleDescription();
    KeepPicture(Report, QStringLiteral("5-report"));
    // The folder and its content are deleted when this method ends, so the PDF has to be checked
    // and kept before then.
    const QTemporaryDir Folder;
    const QString Pdf = Folder.filePath(QStringLiteral("report.pdf"));
    QString Error;
    EXPECT_TRUE(Report->SaveReport(Pdf, Error)) << Error.toStdString();
    EXPECT_TRUE(IsWholePdf(Pdf));
    KeepFile(Pdf);
    Report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Owns the windows of the run. It must stay the first member, because Game and Launch below are
  // references into it and are bound in order of declaration.
  TGameWindows Windows;
  TfrmGame& Game = Windows.Game;
  TfrmLaunch& Launch = Windows.Launch;
  // Set when the Moon flight's window comes up and used until the landing is confirmed. Neither
  // this nor Report owns its window.
  TForm1* Flight = nullptr;
  TReportForm* Report = nullptr;
  double FuelLeft = 0;
  QString Text;
  QString Plots;
};

TEST_F(WholeRun, FromTheStartScreenToTheReportAndBackToTheDesign) {
  // An ASSERT that fails inside a step leaves just that step. This wrapper stops the test as well,
  // so no later step works with a window that never opened.
  ASSERT_NO_FATAL_FAILURE(DesignAndLaunch());
  ASSERT_NO_FATAL_FAILURE(FlyToSeparationAndContinue());
  ASSERT_NO_FATAL_FAILURE(LandOnTheMoon());
  ASSERT_NO_FATAL_FAILURE(ReadSaveAndCloseTheReport());

  std::string Grade;
  // Works the score out again from the plan and the fuel read at touchdown, and fills Grade. The
  // report must show the same two, which proves that the real flight's outcome reached it.
  const int Score = FinalScore(Game.Plan(), true, true, FuelLeft, Grade);
  // The landing is worth 30 points on top of the design score, whatever fuel is left.
  EXPECT_GE(Score, Game.Plan().DesignScore + 30);
  EXPECT_TRUE(Text.contains(
      QString::fromStdString("Final score: " + std::to_string(Score) + " / 100   Grade: " + Grade)))
      << Text.toStdString();
  EXPECT_TRUE(Text.contains(QStringLiteral("Flight: landed safely with"))) << Text.toStdString();
  // The plots show both flights as they were flown: the launch up to separation, the Moon flight
  // down to its touchdown.
  EXPECT_TRUE(Plots.startsWith(QStringLiteral("Launch: Lift-off at 0.0 s; "))) << Plots.toStdString();
  EXPECT_TRUE(Plots.contains(QStringLiteral("; Separation at "))) << Plots.toStdString();
  EXPECT_TRUE(Plots.contains(QStringLiteral("Moon flight: Orbit at "))) << Plots.toStdString();
  EXPECT_TRUE(Plots.contains(QStringLiteral("; Captured at "))) << Plots.toStdString();
  EXPECT_TRUE(Plots.contains(QStringLiteral("; Touchdown at "))) << Plots.toStdString();
  // The run ends where it began designing: the window is back, no modal window is left over it,
  // and the sign-off has to be given again.
  EXPECT_TRUE(Game.isVisible());
  EXPECT_FALSE(Launch.isVisible());
  EXPECT_EQ(TicksOf(Game.FSignOffBox), NoneTicked);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
