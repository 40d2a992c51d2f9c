#include "Unit1.h"

#include "ErrorReport_u.h"
#include "FileProblem_u.h"
#include "FlightSound_u.h"
#include "MissionPlan_u.h"
#include "Palette_u.h"
#include "Pictures_u.h"
#include "ScreenRoom_u.h"
#include "SoundMixer_u.h"
#include "Translate_u.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ClientWidth = 1000;
constexpr int ClientHeight = 700;

std::string AbsoluteFolder(const std::string& Folder) {
  return WithTrailingSlash(fs::absolute(fs::path(Folder)).lexically_normal().generic_string());
}

// A picture in the premultiplied format QPainter draws fastest; null when the file does not decode.
QImage LoadPicture(const std::string& Path) {
  const QImage Image = ReadPictureFile(Path);
  return Image.isNull() ? Image : Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

int VirtualKeyOf(int QtKey) {
  switch (QtKey) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return vkReturn;
  case Qt::Key_Escape:
    return vkEscape;
  case Qt::Key_Space:
    return vkSpace;
  case Qt::Key_Left:
    return vkLeft;
  case Qt::Key_Up:
    return vkUp;
  case Qt::Key_Right:
    return vkRight;
  case Qt::Key_Down:
    return vkDown;
  case Qt::Key_A:
    return vkA;
  case Qt::Key_D:
    return vkD;
  case Qt::Key_M:
    return vkM;
  case Qt::Key_P:
    return vkP;
  case Qt::Key_R:
    return vkR;
  default:
    return 0;
  }
}

std::vector<std::string> MoonPictureFolders(const std::string& ProgramFolder,
                                            const std::string& WorkingFolder) {
  const std::string Program = WithTrailingSlash(ProgramFolder);
  std::vector<std::string> Folders = {
      Program + "Assets/MoonMission/",
      Program + "Assets/",
      AbsoluteFolder(Program + "../../Assets/MoonMission/"),
  };
  // Then wherever the part files are looked for, so that the flight finds its pictures whenever the
  // design window finds its parts; the installed data folder comes last.
  for (const std::string& Folder : AssetFileCandidates("Assets/MoonMission/", Program, WorkingFolder)) {
    if (std::find(Folders.begin(), Folders.end(), Folder) == Folders.end()) {
      Folders.push_back(Folder);
    }
  }
  return Folders;
}

std::string MoonPictureFolderIn(const std::string& ProgramFolder, const std::string& WorkingFolder) {
  for (const std::string& Folder : MoonPictureFolders(ProgramFolder, WorkingFolder)) {
    if (FileExists(Folder + "background.png")) {
      return Folder;
    }
  }
  return {};
}

TForm1::TForm1(QWidget* AOwner) : TForm1(AOwner, ProgramFolder(), WorkingFolder()) {}

TForm1::TForm1(QWidget* AOwner, const std::string& ProgramFolder)
    : TForm1(AOwner, ProgramFolder, ProgramFolder) {}

TForm1::TForm1(QWidget* AOwner, const std::string& ProgramFolder, const std::string& WorkingFolder)
    : QDialog(AOwner), FKeys(KeyRepeatIntervalMs()), FMillisecondCounter(SystemMilliseconds),
      FProgramFolder(WithTrailingSlash(ProgramFolder)), FWorkingFolder(WithTrailingSlash(WorkingFolder)) {
  resize(ClientWidth, ClientHeight);
  setMinimumSize(LeastSceneWindow());
  QPalette Colours = palette();
  Colours.setColor(QPalette::Window, Palette::NightWindow);
  Colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(Colours);
  // Every frame covers the whole window with an opaque picture: nothing is filled under it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(QFont(QStringLiteral("Segoe UI")));
  setFocusPolicy(Qt::StrongFocus);
  LoadGameImages();

  FTimer.setParent(this);
  FTimer.setObjectName(QStringLiteral("Timer"));
  FTimer.setTimerType(Qt::PreciseTimer);
  FTimer.setInterval(30);
  connect(&FTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { GameTick(); }); });
  FReleaseTimer.setSingleShot(true);
  FReleaseTimer.setInterval(static_cast<int>(FKeys.RepeatIntervalMs()));
  connect(&FReleaseTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { ApplyDueKeyReleases(); }); });
  FLastTick = FMillisecondCounter();
  FLastStatusTick = FLastTick;
  ResetMission();
  RetranslateUi();
}

void TForm1::RetranslateUi() {
  //: The window's title; Orbivane is the game's name and stays as it is.
  setWindowTitle(tr("Orbivane | Mission Control"));
  // The scene is painted: a screen reader learns the state from the description.
  setAccessibleName(tr("Moon flight mission control"));
  FScene.LanguageChanged();
  UpdateStatusText();
  ShowFlight();
}

TForm1::~TForm1() {
  SoundMixer().StopFlight();
}

void TForm1::LoadGameImages() {
  const std::vector<std::string> Searched = MoonPictureFolders(FProgramFolder, FWorkingFolder);
  const std::string Folder = MoonPictureFolderIn(FProgramFolder, FWorkingFolder);
  const auto NotIn = [](const std::string& Name, const std::string& Folders) {
    //: %1 is a picture's file name, %2 the folders searched for it.
    return std::runtime_error(tr("Game images were not found: %1 is not in %2.")
                                  .arg(QString::fromStdString(Name), QString::fromStdString(Folders))
                                  .toStdString());
  };
  if (Folder.empty()) {
    std::string Folders;
    for (const std::string& Each : Searched) {
      Folders += (Folders.empty() ? "" : ", ") + Each;
    }
    throw NotIn("background.png", Folders);
  }
  // The five pictures come from the one folder that holds the background.
  const auto Load = [&](const std::string& Name) {
    const std::optional<TMessage> Problem = FileProblemMessage(Folder + Name);
    if (Problem && EnglishText(*Problem) == "missing") {
      throw NotIn(Name, Folder);
    }
    const QString Path = QString::fromStdString(Folder + Name);
    if (Problem) {
      //: %1 is a picture's path, %2 what is wrong with the file (such as "a folder, not a file").
      throw std::runtime_error(
          tr("Game images were not found: %1 is %2.").arg(Path, TranslatedText(*Problem)).toStdString());
    }
    QImage Picture = LoadPicture(Folder + Name);
    if (Picture.isNull()) {
      //: %1 is a picture's path.
      throw std::runtime_error(
          tr("Game images were not found: %1 cannot be read (it is damaged or cut short).")
              .arg(Path)
              .toStdString());
    }
    return Picture;
  };
  TMoonPictures Pictures;
  Pictures.Rocket = Load("rocket.png");
  Pictures.Earth = Load("earth.png");
  Pictures.Moon = Load("moon.png");
  Pictures.Flag = Load("flag.png");
  Pictures.Background = Load("background.png");
  FScene.SetPictures(std::move(Pictures));
}

void TForm1::SetRocketImage(const std::string& RocketFileName) {
  std::string RocketPath = RocketFileName;
  if (!FileExists(RocketPath)) {
    const std::string BareName = fs::path(RocketFileName).filename().generic_string();
    RocketPath = AssetFileIn("Assets/Base_Models/" + BareName, FProgramFolder, FWorkingFolder);
  }
  QImage NewRocketImage = FileExists(RocketPath) ? LoadPicture(RocketPath) : QImage();
  if (NewRocketImage.isNull()) {
    //: %1 is the picture's file name.
    throw std::runtime_error(tr("Selected rocket image was not found: %1")
                                 .arg(QString::fromStdString(RocketFileName))
                                 .toStdString());
  }
  FScene.SetRocketPicture(std::move(NewRocketImage));
  ShowFlight();
}

void TForm1::SetStartFuel(double Percent) {
  FFlight.SetStartFuel(Percent);
  RestartClock();
}

void TForm1::SetPractice(bool Practice) {
  FFlight.SetPractice(Practice);
  ShowFlight();
}

void TForm1::SetMillisecondCounter(TMillisecondCounter Counter) {
  FMillisecondCounter = std::move(Counter);
  FLastTick = FMillisecondCounter();
  FLastStatusTick = FLastTick;
}

void TForm1::UpdateStatusText() {
  const QString Text = TranslatedText(FFlight.StatusText());
  if (accessibleDescription() != Text) {
    setAccessibleDescription(Text);
  }
}

void TForm1::ResetMission() {
  FFlight.ResetMission();
  RestartClock();
}

void TForm1::RestartClock() {
  FLastTick = FMillisecondCounter();
  ShowFlight();
  FollowTheFlight();
}

bool TForm1::Moving() const {
  const TFlightStage Stage = FFlight.Stage();
  return !FFlight.Paused() && (Stage == fsLaunch || Stage == fsOrbit || Stage == fsLanding);
}

// The timer runs only while the flight moves: on the pad, after the end and in a pause nothing
// changes until a key is pressed, and the window takes no time at all.
void TForm1::FollowTheFlight() {
  SoundMixer().Play(FSonification.Update(SoundInputOf(FFlight)));
  if (!Moving()) {
    FTimer.stop();
    UpdateStatusText();
  } else if (!FTimer.isActive()) {
    FLastTick = FMillisecondCounter();
    FTimer.start();
  }
}

// A key let go while another window has the focus never reaches this one, so a held SPACE would
// go on firing the engine: leaving the window lets go of every key, and a flight pauses until the
// player comes back and presses P.
void TForm1::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RunGuarded([this] { RetranslateUi(); });
  }
  QDialog::changeEvent(Event);
  if (Event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    FFlight.ReleaseAllKeys();
    FKeys.Clear();
    FFlight.Pause();
    ShowFlight();
    FollowTheFlight();
  }
}

void TForm1::StartMission() {
  FFlight.StartMission();
  ShowFlight();
  FollowTheFlight();
}

void TForm1::StartLanding() {
  FFlight.StartLanding();
  ShowFlight();
  FollowTheFlight();
}

void TForm1::FormKeyDown(int Key) {
  switch (FFlight.KeyDown(Key)) {
  case krNone:
    break;
  case krRestartClock:
    RestartClock();
    break;
  case krCloseAccepted:
    accept();
    return;
  case krCloseRejected:
    reject();
    return;
  }
  ShowFlight();
  FollowTheFlight();
}

void TForm1::FormKeyUp(int Key) {
  FFlight.KeyUp(Key);
  ShowFlight();
  FollowTheFlight();
}

void TForm1::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_S && Event->modifiers() == Qt::NoModifier) {
    SoundMixer().Say(TSonification::Status(SoundInputOf(FFlight)));
    return;
  }
  const int Key = VirtualKeyOf(Event->key());
  if (Key == 0) {
    QDialog::keyPressEvent(Event);
    return;
  }
  RunGuarded([this, Key] {
    ApplyDueKeyReleases();
    if (FKeys.Press(Key, FMillisecondCounter())) {
      FormKeyDown(Key);
    }
  });
}

void TForm1::keyReleaseEvent(QKeyEvent* Event) {
  const int Key = VirtualKeyOf(Event->key());
  if (Key == 0) {
    QDialog::keyReleaseEvent(Event);
    return;
  }
  if (!Event->isAutoRepeat()) {
    FKeys.Release(Key, FMillisecondCounter());
    FReleaseTimer.start();
  }
}

void TForm1::ApplyDueKeyReleases() {
  for (const int Key : FKeys.DueReleases(FMillisecondCounter())) {
    FormKeyUp(Key);
  }
  // A running flight lets go at its next tick; a still one needs the timer to come back.
  if (FKeys.Waiting() && !FTimer.isActive()) {
    FReleaseTimer.start();
  }
}

void TForm1::GameTick() {
  ApplyDueKeyReleases();
  const uint32_t NowTick = FMillisecondCounter();
  // Unsigned subtraction gives the true elapsed time across a wrap of the counter.
  const uint32_t ElapsedMs = NowTick - FLastTick;
  FLastTick = NowTick;
  // Waiting on the pad, after the end and while paused nothing moves: the picture changes only on
  // a key, and the key handlers repaint for themselves.
  const bool WasMoving = Moving();
  FFlight.Step(ElapsedMs / 1000.0);
  // A screen reader that is told of every change every 30 ms reads nothing to the end.
  if (NowTick - FLastStatusTick >= 1000) {
    FLastStatusTick = NowTick;
    UpdateStatusText();
  }
  if (WasMoving) {
    ShowFlight();
  }
  FollowTheFlight();
}

// A changed flight is laid out when it changes, and the window repaints only the places that changed,
// so the X server is sent only those. Hidden, the window lays out nothing until it is shown again.
void TForm1::ShowFlight() {
  if (isVisible()) {
    update(FScene.Advance(FFlight, size(), devicePixelRatio()));
  }
}

void TForm1::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  RunGuarded([this] { ShowFlight(); });
}

void TForm1::paintEvent(QPaintEvent* Event) {
  // The painter ends before an error is reported, so the report never paints into a half-drawn frame.
  RunGuarded([this, Event] {
    QPainter Canvas(this);
    const double Ratio = Canvas.device()->devicePixelRatio();
    // A window of a new size or pixel ratio is repainted whole.
    if (!FScene.Keeps(size(), Ratio)) {
      FScene.Advance(FFlight, size(), Ratio);
    }
    FScene.PaintKept(Canvas, size(), Event->region());
    QueueTrackPreparation(Ratio);
  });
}

void TForm1::FormPaint(QPainter& Canvas) {
  FScene.Paint(Canvas, FFlight, width(), height());
  QueueTrackPreparation(Canvas.device()->devicePixelRatio());
}

void TForm1::QueueTrackPreparation(double Ratio) {
  if (FTrackQueued || FFlight.Stage() != fsOrbit) {
    return;
  }
  FTrackQueued = true;
  QTimer::singleShot(0, this, [this, Ratio] {
    RunGuarded([this, Ratio] {
      FTrackQueued = false;
      FScene.PrepareTrack(FFlight, width(), height(), Ratio);
    });
  });
}

namespace {

TForm1* OpenMission(std::unique_ptr<TForm1> MissionForm, QWidget* Owner, const std::string& RocketFileName,
                    double StartFuelPercent) {
  MissionForm->setObjectName(QStringLiteral("MissionForm"));
  MissionForm->setAttribute(Qt::WA_DeleteOnClose);
  MissionForm->SetRocketImage(RocketFileName);
  MissionForm->SetStartFuel(StartFuelPercent);
  FitWithinScreen(*MissionForm, Owner);
  MissionForm->open();
  return MissionForm.release();
}

} // namespace

// Until it is open the window is owned here, so an error on the way destroys it.
TForm1* ShowOrbivaneMissionFrom(const std::string& ProgramFolder, QWidget* Owner,
                                const std::string& RocketFileName, double StartFuelPercent) {
  return OpenMission(std::make_unique<TForm1>(Owner, ProgramFolder), Owner, RocketFileName, StartFuelPercent);
}

TForm1* ShowOrbivaneMission(QWidget* Owner, const std::string& RocketFileName, double StartFuelPercent) {
  return OpenMission(std::make_unique<TForm1>(Owner), Owner, RocketFileName, StartFuelPercent);
}

void FlyOrbivaneMission(QWidget* Owner, const std::string& RocketFileName, double StartFuelPercent,
                        TMoonFlightEnded Ended) {
  TForm1* MissionForm = ShowOrbivaneMission(Owner, RocketFileName, StartFuelPercent);
  // Nobody waits for the outcome of a practice flight: no report follows it.
  MissionForm->SetPractice(!Ended);
  if (Ended) {
    QObject::connect(MissionForm, &QDialog::finished, MissionForm, [MissionForm, Ended = std::move(Ended)] {
      RunGuarded([&] { Ended(MissionForm->Outcome()); });
    });
  }
}
