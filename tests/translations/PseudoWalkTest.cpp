// The game walked in the pseudo-language at 1024 x 600, every window in every state a pupil meets:
// each shown or painted text must come out translated, whole, and clear of the others. The same
// walk runs on a screen of one and of two device pixels per pixel.
#include "Game.h"
#include "GameWindows.h"
#include "Language_u.h"
#include "LaunchPilot.h"
#include "PartChoice.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "Translate_u.h"
#include "Unit1.h"
#include "WindowReading.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace {

const QString TeamName = QStringLiteral("Comets");

// Figures and units are data already; so are the program's name, what a player types and each
// language's name in itself, which the language list shows in every language.
QStringList Data() {
  QStringList Data{QStringLiteral("Orbivane"), TeamName};
  for (const TPickableLanguage& Language : PickableLanguages(ShippedLanguages())) {
    Data.append(QString::fromStdString(Language.Name));
  }
  return Data;
}

void TickEveryLine(QListWidget* SignOff, bool Ticked = true) {
  for (int Row = 0; Row < SignOff->count(); ++Row) {
    SignOff->item(Row)->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
  }
}

// A hull and a thruster type, numbered from 1 as the part buttons browse them.
using TParts = std::pair<int, int>;
// (mission, booster choice, ready) -> parts that give that verdict.
using TVerdictParts = std::map<std::tuple<int, int, bool>, TParts>;

TVerdictParts PartsForEveryVerdict(TfrmGame& Game) {
  TVerdictParts Found;
  for (int Hull = 1; Hull <= 3; ++Hull) {
    for (int Thruster = 1; Thruster <= 3; ++Thruster) {
      ChooseParts(Game, Hull, Thruster);
      for (int Mission = 0; Mission < Game.FMissionCombo->count(); ++Mission) {
        Game.FMissionCombo->setCurrentIndex(Mission);
        for (int Boosters = 0; Boosters < Game.FBoosterCombo->count(); ++Boosters) {
          Game.FBoosterCombo->setCurrentIndex(Boosters);
          Found.emplace(std::make_tuple(Mission, Boosters, Game.Plan().Ready), TParts{Hull, Thruster});
        }
      }
    }
  }
  return Found;
}

class PseudoWalk : public testing::Test {
protected:
  static void SetUpTestSuite() { InstallTranslations("en_XA"); }
  static void TearDownTestSuite() { InstallTranslations(SourceLanguage); }

  void TearDown() override {
    std::string Faults;
    for (const std::string& Fault : Reader.Faults()) {
      Faults += Fault + "\n";
    }
    KeepFaults(Faults);
    EXPECT_TRUE(Reader.Faults().empty()) << Reader.Faults().size() << " faults:\n" << Faults;
  }

  // Reads Window, and keeps its picture where ORBIVANE_TEST_PICTURES says, for a person to look at.
  void Read(QWidget& Window, const QString& Name, const QString& State) {
    Reader.Read(Window, Name, State);
    KeepPicture(&Window, Name + QStringLiteral(" - ") + State);
  }
  static void Size(QWidget& Window, const QString& Name) {
    const QString NotSized = SizeForTheWalk(Window);
    if (!NotSized.isEmpty()) {
      ADD_FAILURE() << Name.toStdString() << " | " << NotSized.toStdString();
    }
  }
  // Reads Window after giving it the walk's size.
  void ReadSized(QWidget& Window, const QString& Name, const QString& State) {
    Size(Window, Name);
    Read(Window, Name, State);
  }
  // Reads the message box or dialog that the next step opens, and closes it.
  std::shared_ptr<bool> ReadNextModal(const QString& Name, const QString& State) {
    auto Read = std::make_shared<bool>(false);
    AnswerNextModal([this, Name, State, Read](QWidget* Modal) {
      Reader.Read(*Modal, Name, State);
      *Read = true;
      Modal->close();
    });
    return Read;
  }

  // Up to the design window, with the walk's size.
  void Begin(TGameWindows& Windows) {
    Windows.Start.show();
    Windows.FinishLoading();
    Windows.Start.btnStart->click();
    ASSERT_TRUE(Windows.Game.isVisible());
    Size(Windows.Game, QStringLiteral("design window"));
  }
  // A ready design, signed off, launched.
  void Launch(TGameWindows& Windows) {
    Begin(Windows);
    TickEveryLine(Windows.Game.FSignOffBox);
    Windows.Game.btnLaunch->click();
    ASSERT_TRUE(Windows.Launch.isVisible());
    Size(Windows.Launch, QStringLiteral("launch"));
  }

  // With ORBIVANE_WALK_FAULTS naming a file, the faults are added to it too, for the list of what
  // still fails.
  static void KeepFaults(const std::string& Faults) {
    const QString File = qEnvironmentVariable("ORBIVANE_WALK_FAULTS");
    QFile Out(File);
    if (!File.isEmpty() && !Faults.empty() && Out.open(QIODevice::Append)) {
      Out.write(Faults.c_str());
    }
  }

  TWindowReader Reader{Data()};
};

TEST_F(PseudoWalk, StartScreenWhileLoadingAndLoaded) {
  TGameWindows Windows;
  Windows.Start.show();
  ReadSized(Windows.Start, QStringLiteral("start screen"), QStringLiteral("loading"));
  Windows.FinishLoading();
  Read(Windows.Start, QStringLiteral("start screen"), QStringLiteral("loaded"));
}

TEST_F(PseudoWalk, DesignWindowForEveryMissionBoostersVerdictAndCrew) {
  TGameWindows Windows;
  Begin(Windows);
  TfrmGame& Game = Windows.Game;
  const TVerdictParts Parts = PartsForEveryVerdict(Game);
  for (const auto& [Choice, Chosen] : Parts) {
    const auto [Mission, Boosters, Ready] = Choice;
    ChooseParts(Game, Chosen.first, Chosen.second);
    Game.FMissionCombo->setCurrentIndex(Mission);
    Game.FBoosterCombo->setCurrentIndex(Boosters);
    ASSERT_EQ(Game.Plan().Ready, Ready);
    for (const int Players : {1, 4}) {
      Game.FCrewCombo->setCurrentIndex(Players - 1);
      const QString State = QStringLiteral("mission %1, %2, %3, %4 player(s)")
                                .arg(Mission + 1)
                                .arg(Game.FBoosterCombo->currentText(), Ready ? "GO" : "NO-GO")
                                .arg(Players);
      Read(Game, QStringLiteral("design window"), State);
    }
    TickEveryLine(Game.FSignOffBox, false);
    const QString Box = Ready ? QStringLiteral("sign-off missing") : QStringLiteral("NO-GO");
    const auto Answered = ReadNextModal(QStringLiteral("message box"), Box);
    Game.btnLaunch->click();
    EXPECT_TRUE(*Answered) << Box.toStdString();
  }
  EXPECT_EQ(Parts.size(), 12u) << "every mission with each booster choice, GO and NO-GO";
}

TEST_F(PseudoWalk, DesignWindowWithTheClassResultsAndATeamName) {
  const QTemporaryDir Folder;
  TGameWindows Windows(TResultsSetup{Folder.path(), QString()});
  Begin(Windows);
  TfrmGame& Game = Windows.Game;
  Game.FCrewCombo->setCurrentIndex(3);
  TickEveryLine(Game.FSignOffBox);
  Read(Game, QStringLiteral("design window"), QStringLiteral("class results, no team name"));
  const auto Answered = ReadNextModal(QStringLiteral("message box"), QStringLiteral("team name missing"));
  Game.btnLaunch->click();
  EXPECT_TRUE(*Answered);
  Game.findChild<QLineEdit*>()->setText(TeamName);
  Read(Game, QStringLiteral("design window"), QStringLiteral("class results, team named"));
}

// The design window's layout holds texts 40 % longer, GO and NO-GO: the board's title keeps its row
// clear of the verdict strip, and no text is clipped or runs into another. (Whether every word is
// translated is the whole walk's question.)
TEST_F(PseudoWalk, DesignWindowLayoutHoldsLongerTexts) {
  TGameWindows Windows;
  Begin(Windows);
  TWindowReader Layout(Data());
  for (const int Boosters : {0, 1}) {
    Windows.Game.FBoosterCombo->setCurrentIndex(Boosters);
    Layout.Read(Windows.Game, QStringLiteral("design window"),
                Windows.Game.Plan().Ready ? QStringLiteral("GO") : QStringLiteral("NO-GO"));
  }
  for (const std::string& Fault : Layout.Faults()) {
    if (Fault.find(" not translated") == std::string::npos) {
      ADD_FAILURE() << Fault;
    }
  }
}

// The player picks the language on the start screen, after the windows are built: every window
// changes at once and must read as well as one built in the language.
TEST_F(PseudoWalk, WindowsBuiltInEnglishThenSwitched) {
  InstallTranslations(SourceLanguage);
  TGameWindows Windows;
  Begin(Windows);
  TickEveryLine(Windows.Game.FSignOffBox);
  Windows.Game.btnLaunch->click();
  ASSERT_TRUE(Windows.Launch.isVisible());
  Size(Windows.Launch, QStringLiteral("launch"));
  InstallTranslations("en_XA");
  QCoreApplication::sendPostedEvents();
  Read(Windows.Start, QStringLiteral("start screen"), QStringLiteral("switched after building"));
  Read(Windows.Game, QStringLiteral("design window"), QStringLiteral("switched after building"));
  Read(Windows.Launch, QStringLiteral("launch"), QStringLiteral("switched after building"));
}

TEST_F(PseudoWalk, LaunchOnThePadClimbingPausedAndAtSeparation) {
  TGameWindows Windows;
  Launch(Windows);
  TfrmLaunch& Launch = Windows.Launch;
  TLaunchPilot Pilot(Launch);
  Launch.CountdownTimerTimer();
  Read(Launch, QStringLiteral("launch"), QStringLiteral("on the pad, counting down"));
  Pilot.CountDown();
  int Steps = 0;
  Pilot.FlyUntil([&Steps]() { return ++Steps > 40; });
  Read(Launch, QStringLiteral("launch"), QStringLiteral("climbing"));
  Launch.StartButtonClick();
  ASSERT_TRUE(Launch.Flight().Paused());
  Read(Launch, QStringLiteral("launch"), QStringLiteral("paused"));
  Launch.StartButtonClick();
  ASSERT_TRUE(Pilot.FlyUntil([&Launch]() { return IsShown(Launch, "ContinueButton"); }));
  Read(Launch, QStringLiteral("launch"), QStringLiteral("at separation"));
}

TEST_F(PseudoWalk, AMissingPictureIsToldInAMessageBox) {
  TGameWindows Windows;
  Begin(Windows);
  Windows.Launch.SetAssetLookup([](const std::string& RelPath) { return "/nowhere/" + RelPath; });
  TickEveryLine(Windows.Game.FSignOffBox);
  const auto Answered =
      ReadNextModal(QStringLiteral("message box"), QStringLiteral("launch picture missing"));
  Windows.Game.btnLaunch->click();
  EXPECT_TRUE(*Answered);
}

// How a walked Moon flight ends.
enum class TEnding { Landed, Crashed, Abandoned };

class MoonWalk : public PseudoWalk {
protected:
  void Press(int Key) {
    Flight->FormKeyDown(Key);
    Flight->FormKeyUp(Key);
  }
  void Step(int Ticks = 1) {
    for (int I = 0; I < Ticks && Flight != nullptr; ++I) {
      Ms += 30;
      Flight->GameTick();
    }
  }
  template <typename TDone> bool StepUntil(TDone Done, int MaxTicks = 20000) {
    for (int I = 0; I < MaxTicks && !Done(); ++I) {
      Step();
    }
    return Done();
  }
  TFlightStage Stage() const { return Flight->Flight().Stage(); }

  // From the launch's separation into the Moon flight, read at the walk's size when Look.
  void OpenTheMoonFlight(TGameWindows& Windows) {
    Launch(Windows);
    TLaunchPilot Pilot(Windows.Launch);
    Pilot.CountDown();
    ASSERT_TRUE(Pilot.FlyUntil([&Windows]() { return IsShown(Windows.Launch, "ContinueButton"); }));
    Windows.Launch.ContinueClick();
    Flight = qobject_cast<TForm1*>(QApplication::activeModalWidget());
    ASSERT_NE(Flight, nullptr);
    Flight->SetMillisecondCounter([this]() { return Ms; });
    Size(*Flight, QStringLiteral("Moon flight"));
  }
  void FlyToOrbit() {
    Flight->FormKeyDown(vkSpace);
    ASSERT_TRUE(StepUntil([this]() { return Stage() != fsLaunch; }));
    Flight->FormKeyUp(vkSpace);
    ASSERT_EQ(Stage(), fsOrbit);
  }
  // Holds the orbit at 100 km until it is captured, then waits for the landing.
  void FlyToLanding() {
    Flight->SetFlightValues({100, 0.012, 0, 0, 90});
    ASSERT_TRUE(StepUntil([this]() { return Flight->Flight().OrbitCaptured(); }));
    ASSERT_TRUE(StepUntil([this]() { return Stage() != fsOrbit; }));
    ASSERT_EQ(Stage(), fsLanding);
  }
  void TouchDown(double Speed) {
    Flight->SetFlightValues({0, Speed, 0, 0, 40});
    Step();
  }
  // The report that follows the flight, read at the walk's size; then closed.
  void ReadTheReport(const QString& After) {
    auto* Report = qobject_cast<TReportForm*>(QApplication::activeModalWidget());
    ASSERT_NE(Report, nullptr) << After.toStdString();
    ReadSized(*Report, QStringLiteral("report"), After);
    const QString Unwritable = QStringLiteral("/nowhere/report.pdf");
    Report->ChooseSaveFile = [Unwritable](QWidget*, const QString&) { return Unwritable; };
    // Why the system refused is the system's own sentence, not the game's.
    QFile Refused(Unwritable);
    Refused.open(QIODevice::WriteOnly);
    Reader.AlsoData(Refused.errorString());
    const auto Answered = ReadNextModal(QStringLiteral("message box"), QStringLiteral("report not saved"));
    Report->btnSaveClick();
    EXPECT_TRUE(*Answered);
    Report->SetUpPrinter = [Unwritable](QPrinter& Printer, QWidget*) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(Unwritable);
      return true;
    };
    const auto Told = ReadNextModal(QStringLiteral("message box"), QStringLiteral("report not printed"));
    Report->btnPrintClick();
    EXPECT_TRUE(*Told);
    Reader.ReadPainting(
        [Report]() {
          QImage Page(A4PageSize().toSize(), QImage::Format_RGB32);
          QPainter Painter(&Page);
          Report->PaintPage(Painter, QRectF(QPointF(0, 0), A4PageSize()));
        },
        QStringLiteral("report page"), After);
    Report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void ReadMoon(const QString& State) { Read(*Flight, QStringLiteral("Moon flight"), State); }

  QPointer<TForm1> Flight;
  uint32_t Ms = 5000;
};

TEST_F(MoonWalk, EveryStagePausedAndAskedToLeaveThenLandedAndItsReport) {
  TGameWindows Windows;
  ASSERT_NO_FATAL_FAILURE(OpenTheMoonFlight(Windows));
  ReadMoon(QStringLiteral("ready, how to play"));
  Flight->FormKeyDown(vkSpace);
  Step(20);
  ReadMoon(QStringLiteral("ascent"));
  Flight->FormKeyUp(vkSpace);
  ASSERT_NO_FATAL_FAILURE(FlyToOrbit());
  ReadMoon(QStringLiteral("orbit"));
  Press(vkP);
  ReadMoon(QStringLiteral("orbit, paused"));
  Press(vkP);
  Press(vkEscape);
  ASSERT_TRUE(Flight->Flight().LeaveAsked());
  ReadMoon(QStringLiteral("orbit, asked to leave"));
  Press(vkSpace);
  ASSERT_NO_FATAL_FAILURE(FlyToLanding());
  ReadMoon(QStringLiteral("landing, by hand"));
  Press(vkM);
  ReadMoon(QStringLiteral("landing, autopilot"));
  TouchDown(3);
  ASSERT_EQ(Stage(), fsLanded);
  ReadMoon(QStringLiteral("landed"));
  Press(vkReturn);
  ReadTheReport(QStringLiteral("after a landing"));
}

TEST_F(MoonWalk, CrashedAndItsReport) {
  TGameWindows Windows;
  ASSERT_NO_FATAL_FAILURE(OpenTheMoonFlight(Windows));
  Press(vkSpace);
  ASSERT_NO_FATAL_FAILURE(FlyToOrbit());
  ASSERT_NO_FATAL_FAILURE(FlyToLanding());
  TouchDown(20);
  ASSERT_EQ(Stage(), fsCrashed);
  ReadMoon(QStringLiteral("crashed"));
  Press(vkReturn);
  ReadTheReport(QStringLiteral("after a crash"));
}

TEST_F(MoonWalk, OrbitLostThenAbandonedAndItsReport) {
  TGameWindows Windows;
  ASSERT_NO_FATAL_FAILURE(OpenTheMoonFlight(Windows));
  ASSERT_NO_FATAL_FAILURE(FlyToOrbit());
  Flight->SetFlightValues({200, 0.5, 0, 0, 90});
  ASSERT_TRUE(StepUntil([this]() { return Stage() != fsOrbit; }));
  ASSERT_TRUE(Flight->Flight().OrbitFailed());
  ReadMoon(QStringLiteral("orbit lost"));
  Press(vkR);
  ASSERT_NO_FATAL_FAILURE(FlyToOrbit());
  Press(vkEscape);
  Press(vkEscape);
  ReadTheReport(QStringLiteral("after an abandoned flight"));
}

} // namespace
