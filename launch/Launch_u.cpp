#include "Launch_u.h"

#include "ErrorReport_u.h"
#include "FlightSound_u.h"
#include "Fonts_u.h"
#include "FuelGauge_u.h"
#include "MissionPlan_u.h"
#include "Palette_u.h"
#include "Pictures_u.h"
#include "ReadingLabel_u.h"
#include "Scale_u.h"
#include "SoundMixer_u.h"
#include "Translate_u.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

void SetLabelText(QLabel* Label, const QString& Text) {
  if (Label->text() != Text) {
    Label->setText(Text);
    Label->adjustSize();
  }
}

template <typename TLabel = QLabel>
QLabel* MakeLabel(QWidget* Parent, const QString& Name, int PixelHeight, bool Bold, const QColor& Color) {
  auto* Label = new TLabel(QString(), Parent);
  Label->setObjectName(Name);
  Label->setFont(SegoeFont(PixelHeight, Bold));
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Color);
  Label->setPalette(Palette);
  return Label;
}

// Enter presses a focused button as Space does; the underlined letter presses it with Alt.
QPushButton* MakeButton(QWidget* Parent, const QString& Name) {
  auto* Button = new QPushButton(Parent);
  Button->setObjectName(Name);
  Button->setAutoDefault(true);
  return Button;
}

QImage LoadPicture(const std::string& Path, const std::string& RelPath) {
  const QImage Picture = ReadPictureFile(Path);
  if (Picture.isNull()) {
    //: %1 is the picture's path inside the program's folder.
    throw std::runtime_error(
        TfrmLaunch::tr(
            "Rocket image file could not be read: %1. Reinstall the Assets folder next to the program.")
            .arg(QString::fromStdString(RelPath))
            .toStdString());
  }
  return Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

constexpr int FuelLabelPixels = 17;

// The keys the window answers itself; the rest press its buttons.
bool IsLaunchKey(const QKeyEvent* Event) {
  return Event->modifiers() == Qt::NoModifier && (Event->key() == Qt::Key_S || Event->key() == Qt::Key_F);
}

} // namespace

// ---- Window creation and layout --------------------------------------------------------------

TfrmLaunch::TfrmLaunch(QWidget* Parent)
    : QWidget(Parent, Qt::Window), FScenery(ClockSeed()), FAssetLookup(AssetFile) {
  setFont(SegoeFont(12));
  CreateControls();
  setMinimumSize(Sc(this, MinimumWidth), Sc(this, MinimumHeight));
  resize(Sc(this, 900), Sc(this, 650));
  RetranslateUi();
  Drive([this] {
    FScenery.Create();
    FFlight.ResetFlight();
  });
}

// Created in this order, which is the order they lie in: the panel, the scene, and the fuel
// readings and buttons over the scene.
void TfrmLaunch::CreateControls() {
  CreateControlPanel();
  CreatePanelButtons();
  CreateScene();
  CreateFuelReadings();
  CreateSceneButtons();
  // Reading order: the panel's buttons left to right, then the scene's from the top.
  setTabOrder(StartButton, ResetButton);
  setTabOrder(ResetButton, FBackButton);
  setTabOrder(FBackButton, FFastButton);
  setTabOrder(FFastButton, FContinueButton);
  CreateTimers();
}

void TfrmLaunch::CreateControlPanel() {
  ControlPanel = new QWidget(this);
  ControlPanel->setAutoFillBackground(true);
  QPalette PanelPalette = ControlPanel->palette();
  PanelPalette.setColor(QPalette::Window, Palette::LaunchPaper);
  ControlPanel->setPalette(PanelPalette);

  TitleLabel = MakeLabel(ControlPanel, QStringLiteral("TitleLabel"), 19, true, Palette::LaunchReading);
  TitleLabel->move(Sc(this, 18), Sc(this, 12));
  HelpLabel = MakeLabel(ControlPanel, QStringLiteral("HelpLabel"), 12, false, Palette::LaunchHelp);
  HelpLabel->move(Sc(this, 20), Sc(this, 42));
  AltitudeLabel = MakeLabel<TReadingLabel>(ControlPanel, QStringLiteral("AltitudeLabel"), 13, true,
                                           Palette::LaunchReading);
  AltitudeLabel->move(Sc(this, 20), Sc(this, 76));
  VelocityLabel = MakeLabel<TReadingLabel>(ControlPanel, QStringLiteral("VelocityLabel"), 13, true,
                                           Palette::LaunchReading);
  VelocityLabel->move(Sc(this, 190), Sc(this, 76));
  AccelerationLabel = MakeLabel<TReadingLabel>(ControlPanel, QStringLiteral("AccelerationLabel"), 13, true,
                                               Palette::LaunchReading);
  AccelerationLabel->move(Sc(this, 345), Sc(this, 76));
  FlightStatusLabel =
      MakeLabel(ControlPanel, QStringLiteral("FlightStatusLabel"), 13, true, Palette::LaunchReading);
}

void TfrmLaunch::CreatePanelButtons() {
  StartButton = MakeButton(ControlPanel, QStringLiteral("StartButton"));
  ConnectClick(StartButton, &TfrmLaunch::StartButtonClick);
  ResetButton = MakeButton(ControlPanel, QStringLiteral("ResetButton"));
  ConnectClick(ResetButton, &TfrmLaunch::ResetButtonClick);
  FBackButton = MakeButton(ControlPanel, QStringLiteral("BackButton"));
  ConnectClick(FBackButton, &TfrmLaunch::BackClick);
}

void TfrmLaunch::CreateScene() {
  ScenePaintBox = new TLaunchSceneControl(this);
  ScenePaintBox->setObjectName(QStringLiteral("ScenePaintBox"));
  ScenePaintBox->OnPaint = [this](TLaunchSceneControl* Sender) {
    RunGuarded([this, Sender] { ScenePaintBoxPaint(Sender); });
  };
}

// Created after the scene so that they lie over it, in its lower right corner where they hide
// neither the rocket nor the pad, on a dark backing that keeps the text readable over clouds.
void TfrmLaunch::CreateFuelReadings() {
  FuelLabel = MakeLabel(this, QStringLiteral("FuelLabel"), FuelLabelPixels, true, Qt::white);
  FuelLabel->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(8, 18, 32, 150); border-radius: 4px; padding: 1px 6px; }"));
  TankBar = new TFuelGauge(this);
  TankBar->setObjectName(QStringLiteral("TankBar"));
  TankBar->setTextVisible(false);
  TankBar->setStyleSheet(QStringLiteral("QProgressBar { background: #1b2a36; border: 1px solid #a0aeb9; "
                                        "border-radius: 3px; }"
                                        "QProgressBar::chunk { background: #f08a26; border-radius: 2px; }"));
}

// Fast-forward sits with the fuel readings: both matter during the climb. Continue shows once the
// boosters have separated.
void TfrmLaunch::CreateSceneButtons() {
  FFastButton = MakeButton(this, QStringLiteral("FastButton"));
  FFastButton->setCheckable(true);
  connect(FFastButton, &QPushButton::toggled, this,
          [this](bool On) { RunGuarded([this, On] { FastButtonToggle(On); }); });

  FContinueButton = MakeButton(this, QStringLiteral("ContinueButton"));
  QFont ContinueFont = SegoeFont(12, true);
  ContinueFont.setPointSize(11);
  FContinueButton->setFont(ContinueFont);
  FContinueButton->hide();
  ConnectClick(FContinueButton, &TfrmLaunch::ContinueClick);
}

void TfrmLaunch::CreateTimers() {
  FDescriptionTimer = new QTimer(this);
  FDescriptionTimer->setSingleShot(true);
  ConnectTimeout(FDescriptionTimer, &TfrmLaunch::DescribeScene);

  AnimationTimer = new QTimer(this);
  AnimationTimer->setObjectName(QStringLiteral("AnimationTimer"));
  AnimationTimer->setTimerType(Qt::PreciseTimer);
  AnimationTimer->setInterval(AnimationIntervalMs);
  ConnectTimeout(AnimationTimer, &TfrmLaunch::AnimationTimerTimer);
  FCountdownTimer = new QTimer(this);
  FCountdownTimer->setObjectName(QStringLiteral("CountdownTimer"));
  FCountdownTimer->setInterval(CountdownStepMs);
  ConnectTimeout(FCountdownTimer, &TfrmLaunch::CountdownTimerTimer);
}

void TfrmLaunch::ConnectClick(QPushButton* Button, void (TfrmLaunch::*Handler)()) {
  connect(Button, &QPushButton::clicked, this,
          [this, Handler] { RunGuarded([this, Handler] { (this->*Handler)(); }); });
}

void TfrmLaunch::ConnectTimeout(QTimer* Timer, void (TfrmLaunch::*Handler)()) {
  connect(Timer, &QTimer::timeout, this,
          [this, Handler] { RunGuarded([this, Handler] { (this->*Handler)(); }); });
}

void TfrmLaunch::RetranslateUi() {
  //: The window's title; Orbivane is the game's name and stays as it is.
  setWindowTitle(tr("Orbivane | Launch"));
  //: The panel's title, large capitals; the flight's status follows it on the same line.
  TitleLabel->setText(tr("ORBIVANE | LAUNCH"));
  TitleLabel->adjustSize();
  //: A button of 88 pixels; & marks the Alt letter, which must differ from Start's, Pause's, Resume's and
  //: Back's.
  ResetButton->setText(tr("&Reset"));
  //: A button of 200 pixels; & marks the Alt letter, which must differ from Start's, Pause's, Resume's and
  //: Reset's.
  FBackButton->setText(tr("< &Back to design"));
  FBackButton->setAccessibleName(tr("Back to design"));
  ScenePaintBox->setAccessibleName(tr("Launch scene"));
  TankBar->setAccessibleName(tr("Fuel gauge"));
  //: A button of 110 pixels over the scene; %1 is how many times faster. & marks the Alt letter.
  FFastButton->setText(tr("&Fast x%1").arg(FastForwardFactor));
  FFastButton->setAccessibleName(tr("Fast-forward x%1").arg(FastForwardFactor));
  //: F is the key that switches fast-forward; keep the letter.
  FFastButton->setAccessibleDescription(tr("Runs the climb at four times the speed. Key: F"));
  //: A button of 330 pixels over the scene; & marks the Alt letter, which must differ from the others'.
  FContinueButton->setText(tr("Orbit reached: &continue to the Moon >"));
  FContinueButton->setAccessibleName(tr("Orbit reached: continue to the Moon"));
  PlaceFlightStatusLabel();
  LayOutControls();
  // The texts that follow the flight are made again at once, the description for screen readers too.
  ShowFlight(FFlight.CountdownStarts(), FFlight.FlightStarts());
  ScenePaintBox->setAccessibleDescription(TranslatedText(SceneDescription(FFlight, UserNumberFormat())));
}

// The status sits beside the title: its longest texts would run under the back button at the end of
// the telemetry row.
void TfrmLaunch::PlaceFlightStatusLabel() {
  FlightStatusLabel->move(TitleLabel->x() + TitleLabel->sizeHint().width() + Sc(this, 28),
                          TitleLabel->y() +
                              (TitleLabel->sizeHint().height() - FlightStatusLabel->sizeHint().height()) / 2);
}

void TfrmLaunch::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RunGuarded([this] { RetranslateUi(); });
  }
  QWidget::changeEvent(Event);
}

// The panel and the scene follow the client area. The panel's buttons keep to its right end, the
// continue button to the scene's lower left corner, and fast-forward with the fuel readings to its
// lower right corner: the rocket stands in the middle, so the corners stay clear of it at every size
// from the minimum up.
void TfrmLaunch::LayOutControls() {
  const auto S = [this](int Value) { return Sc(this, Value); };
  const int PanelHeight = S(108);
  ControlPanel->setGeometry(0, 0, width(), PanelHeight);
  StartButton->setGeometry(width() - S(212), S(30), S(88), S(34));
  ResetButton->setGeometry(width() - S(112), S(30), S(88), S(34));
  FBackButton->setGeometry(StartButton->x(), StartButton->y() + StartButton->height() + S(6),
                           ResetButton->x() + ResetButton->width() - StartButton->x(), S(28));
  ScenePaintBox->setGeometry(0, PanelHeight, width(), std::max(0, height() - PanelHeight));
  FScenery.SetSize(ScenePaintBox->width(), ScenePaintBox->height());
  FFlight.SetSceneHeight(ScenePaintBox->height());
  // A longer caption widens the button into the room left of the fuel readings.
  FContinueButton->setGeometry(S(20), height() - S(78), std::max(S(330), FContinueButton->sizeHint().width()),
                               S(48));
  const int CornerLeft = width() - S(286);
  FFastButton->setGeometry(CornerLeft, height() - S(123), S(110), S(32));
  FuelLabel->move(CornerLeft, height() - S(81));
  TankBar->setGeometry(CornerLeft, height() - S(50), S(270), S(25));
  FitFuelLabel();
}

// The fuel readings stay whole above the gauge: the figures of a large tank take a smaller type
// instead of running past the window's edge.
void TfrmLaunch::FitFuelLabel() {
  constexpr int SmallestPixels = 9;
  QFont Font = FuelLabel->font();
  for (int Pixels = FuelLabelPixels; Pixels >= SmallestPixels; --Pixels) {
    Font.setPixelSize(Pixels);
    FuelLabel->setFont(Font);
    FuelLabel->adjustSize();
    if (FuelLabel->width() <= TankBar->width()) {
      return;
    }
  }
}

void TfrmLaunch::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayOutControls();
}

// ---- Feeding the flight and showing it -------------------------------------------------------

template <typename TChange> void TfrmLaunch::Drive(TChange&& Change) {
  const int CountdownStarts = FFlight.CountdownStarts();
  const int FlightStarts = FFlight.FlightStarts();
  const int Resets = FFlight.Resets();
  std::forward<TChange>(Change)();
  if (FFlight.Resets() != Resets) {
    FScenery.Scatter();
  }
  ShowFlight(CountdownStarts, FlightStarts);
  PlayFlightSound();
}

void TfrmLaunch::PlayFlightSound() {
  SoundMixer().Play(FSonification.Update(SoundInputOf(FFlight)));
}

// Labels, gauge, buttons and timers follow the flight; a new countdown or a new start of the
// flight runs its timer from zero, and a resume does not fly the pause.
void TfrmLaunch::ShowFlight(int CountdownStartsBefore, int FlightStartsBefore) {
  if (!FFlight.CountdownActive()) {
    FCountdownTimer->stop();
  } else if (FFlight.CountdownStarts() != CountdownStartsBefore) {
    FCountdownTimer->setInterval(FFlight.CountdownIntervalMs());
    FCountdownTimer->start();
  } else if (FCountdownTimer->interval() != FFlight.CountdownIntervalMs()) {
    FCountdownTimer->setInterval(FFlight.CountdownIntervalMs());
  }
  if (!FFlight.FlightRunning()) {
    AnimationTimer->stop();
  } else if (FFlight.FlightStarts() != FlightStartsBefore) {
    FAnimationStopwatch.Restart();
    AnimationTimer->start();
  }
  const TGallonGauge& Gauge = FFlight.Gauge();
  if (TankBar->minimum() != Gauge.Minimum || TankBar->maximum() != Gauge.Maximum) {
    TankBar->setRange(Gauge.Minimum, Gauge.Maximum);
  }
  TankBar->setValue(Gauge.Position);
  SetLabelText(FuelLabel, TranslatedText(::FuelLabel(FFlight, UserNumberFormat())));
  FitFuelLabel();
  if (FFlight.OrbitReached() && !FContinueButton->isVisibleTo(this)) {
    FContinueButton->show();
    FContinueButton->raise();
  } else if (!FFlight.OrbitReached()) {
    FContinueButton->hide();
  }
  StartButton->setText(TranslatedText(StartCaption(FFlight)));
  FFastButton->setChecked(FFlight.FastForward());
  SetLabelText(FlightStatusLabel, TranslatedText(StatusText(FFlight)));
  UpdateTelemetry();
  DescribeScene();
  FSceneStale = true;
  // A window that is hidden, minimised or not yet mapped composes at its next repaint.
  const QWindow* Handle = window()->windowHandle();
  if (ScenePaintBox->isVisible() && Handle != nullptr && Handle->isExposed()) {
    ComposeFrame();
  }
}

// Screen readers hear the painted scene through its description; it changes at most once a second
// so that speech is not flooded, and the latest state follows when the second is up.
void TfrmLaunch::DescribeScene() {
  const QString Description = TranslatedText(SceneDescription(FFlight, UserNumberFormat()));
  if (Description == ScenePaintBox->accessibleDescription()) {
    return;
  }
  const double SinceLast = FDescriptionStopwatch.ElapsedSeconds();
  if (FDescribed && SinceLast < 1) {
    if (!FDescriptionTimer->isActive()) {
      // A clock that went back waits a second at most.
      FDescriptionTimer->start(static_cast<int>(std::ceil(std::min(1 - SinceLast, 1.0) * 1000)));
    }
    return;
  }
  ScenePaintBox->setAccessibleDescription(Description);
  FDescriptionStopwatch.Restart();
  FDescribed = true;
}

void TfrmLaunch::UpdateTelemetry() {
  const TNumberFormat Fmt = UserNumberFormat();
  const TTelemetryTexts Texts = Telemetry(FFlight, Fmt);
  SetLabelText(AltitudeLabel, TranslatedText(Texts.Altitude));
  SetLabelText(VelocityLabel, TranslatedText(Texts.Velocity));
  SetLabelText(AccelerationLabel, TranslatedText(Texts.Acceleration));
  SetLabelText(HelpLabel, TranslatedText(::HelpText(FFlight, Fmt)));
  FlowTelemetryLabels();
}

// Each reading keeps its place until the one before it grows into it.
void TfrmLaunch::FlowTelemetryLabels() {
  const int Gap = Sc(this, 16);
  VelocityLabel->move(std::max(Sc(this, 190), AltitudeLabel->geometry().right() + 1 + Gap),
                      VelocityLabel->y());
  AccelerationLabel->move(std::max(Sc(this, 345), VelocityLabel->geometry().right() + 1 + Gap),
                          AccelerationLabel->y());
}

// ---- Handlers --------------------------------------------------------------------------------

void TfrmLaunch::CountdownTimerTimer() {
  Drive([this] { FFlight.CountdownStep(); });
}

void TfrmLaunch::AnimationTimerTimer() {
  const double Elapsed = FAnimationStopwatch.ElapsedSeconds();
  FAnimationStopwatch.Restart();
  Drive([this, Elapsed] { FScenery.Follow(FFlight.Tick(Elapsed)); });
}

void TfrmLaunch::StartButtonClick() {
  Drive([this] { FFlight.PressStart(); });
}

void TfrmLaunch::ResetButtonClick() {
  Drive([this] { FFlight.Restart(); });
}

void TfrmLaunch::FastButtonToggle(bool On) {
  Drive([this, On] { FFlight.SetFastForward(On); });
}

// F switches fast-forward as the button does, S speaks the status: once for each time the key is
// pressed, however long it is held.
void TfrmLaunch::keyPressEvent(QKeyEvent* Event) {
  if (!IsLaunchKey(Event)) {
    QWidget::keyPressEvent(Event);
    return;
  }
  if (!FKeys.Press(Event->key(), KeyMilliseconds())) {
    return;
  }
  if (Event->key() == Qt::Key_S) {
    SoundMixer().Say(TSonification::Status(SoundInputOf(FFlight)));
  } else {
    FFastButton->toggle();
  }
}

void TfrmLaunch::keyReleaseEvent(QKeyEvent* Event) {
  if (!IsLaunchKey(Event)) {
    QWidget::keyReleaseEvent(Event);
    return;
  }
  if (!Event->isAutoRepeat()) {
    FKeys.Release(Event->key(), KeyMilliseconds());
  }
}

uint32_t TfrmLaunch::KeyMilliseconds() const {
  return static_cast<uint32_t>(static_cast<uint64_t>(FKeyClock() * 1000.0));
}

// ---- Test seams ------------------------------------------------------------------------------

void TfrmLaunch::SetStopwatchClock(TSecondsClock Clock) {
  FKeyClock = Clock;
  FAnimationStopwatch.SetClock(Clock);
  FDescriptionStopwatch.SetClock(std::move(Clock));
}

// The scenery is drawn anew from the seed, as if the window had been created with it.
void TfrmLaunch::SeedRandom(uint32_t Seed) {
  FScenery.Seed(Seed);
  FSceneStale = true;
  ScenePaintBox->update();
}

void TfrmLaunch::SetAssetLookup(TAssetLookup Lookup) {
  FAssetLookup = std::move(Lookup);
}

// ---- Hand-over -------------------------------------------------------------------------------

void TfrmLaunch::PrepareLaunch(const TLaunchFigures& Figures, const std::string& RocketFile,
                               const std::string& ThrusterFile, int Boosters) {
  if (const TMessage Problem = LaunchFiguresProblem(Figures.Mass, Figures.Thrust, Figures.FuelCapacityGallons,
                                                    Figures.FuelConsumptionGallonsPerSecond);
      !Problem.Source.empty()) {
    throw std::invalid_argument(TranslatedText(Problem).toStdString());
  }
  LoadRocketImages(RocketFile, ThrusterFile, Boosters);
  Drive([&] {
    FFlight.Prepare(Figures.Mass, Figures.Thrust, Figures.FuelCapacityGallons,
                    Figures.FuelConsumptionGallonsPerSecond);
  });
}

// All three pictures load before any replaces its predecessor, so a failure changes nothing.
void TfrmLaunch::LoadRocketImages(const std::string& RocketFile, const std::string& ThrusterFile,
                                  int Boosters) {
  const std::string BodyRel = "Assets/Base_Models/" + RocketFile;
  const std::string ThrusterRel = "Assets/Thrusters/" + ThrusterFile;
  TRocketPictures Pictures;
  Pictures.Body = LoadPicture(AssetPath(BodyRel), BodyRel);
  Pictures.LeftThruster = LoadPicture(AssetPath(ThrusterRel), ThrusterRel);
  Pictures.RightThruster = LoadPicture(AssetPath(ThrusterRel), ThrusterRel);
  Pictures.Boosters = Boosters;
  FScene.SetPictures(std::move(Pictures));
}

std::string TfrmLaunch::AssetPath(const std::string& FileName) const {
  const std::string Path = FAssetLookup(FileName);
  if (!FileExists(Path)) {
    //: %1 is the picture's path inside the program's folder.
    throw std::runtime_error(
        tr("Rocket image file not found: %1. Keep the Assets folder next to the program.")
            .arg(QString::fromStdString(FileName))
            .toStdString());
  }
  return Path;
}

void TfrmLaunch::ContinueClick() {
  StopTimers();
  hide();
  emit OnContinue(this);
}

void TfrmLaunch::BackClick() {
  close();
}

void TfrmLaunch::closeEvent(QCloseEvent* Event) {
  Event->accept();
  RunGuarded([this] { LaunchFormClose(); });
}

void TfrmLaunch::LaunchFormClose() {
  StopTimers();
  emit OnBackToDesign(this);
}

// Leaving the window stops both timers; the flight keeps its state for the next look.
void TfrmLaunch::StopTimers() {
  AnimationTimer->stop();
  FCountdownTimer->stop();
  FFlight.StopCountdown();
  FSceneStale = true;
  SoundMixer().StopFlight();
  FSonification.Reset();
}

// ---- The scene -------------------------------------------------------------------------------

// Controls over the scene repaint through it, the gauge even at once while a tick moves it: they
// copy the part of the frame already composed for this state of the flight instead of composing
// another.
void TfrmLaunch::ScenePaintBoxPaint(TLaunchSceneControl* Sender) {
  const bool Current =
      !FSceneStale && FScene.IsComposedFor(Sender->width(), Sender->height(), Sender->devicePixelRatioF());
  if (Current || ComposeFrame()) {
    QPainter Screen(Sender);
    Screen.drawImage(0, 0, FScene.Frame());
  }
}

const QImage& TfrmLaunch::ComposeSceneFrame() {
  ComposeFrame();
  return FScene.Frame();
}

QRect TfrmLaunch::RocketArea() const {
  return FScene.RocketArea().translated(ScenePaintBox->pos());
}

// Each frame is composed as soon as the flight changes, and only what it changed is repainted: the
// fuel readings and the fast-forward button over the scene repaint only where the scene under them
// changed.
bool TfrmLaunch::ComposeFrame() {
  if (!FScene.Compose(FFlight, FScenery, ScenePaintBox->width(), ScenePaintBox->height(),
                      ScenePaintBox->devicePixelRatioF())) {
    return false;
  }
  FSceneStale = false;
  ScenePaintBox->update(FScene.Changed());
  return true;
}
