#include "Launch_u.h"

#include "ErrorReport_u.h"
#include "Fonts_u.h"
#include "MissionPlan_u.h"
#include "Scale_u.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr double MaxTickSeconds = 0.05;

const char* const DefaultHelpText =
    "Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.";

// x to the nearest integer, halves to the even neighbour.
int RoundEven(double X) {
  return static_cast<int>(std::nearbyint(X));
}

QColor ToQColor(TColor Color) {
  return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

QRect RectBetween(int X1, int Y1, int X2, int Y2) {
  return QRect(X1, Y1, X2 - X1, Y2 - Y1);
}

void SetLabelText(QLabel* Label, const std::string& Text) {
  Label->setText(QString::fromStdString(Text));
  Label->adjustSize();
}

QLabel* MakeLabel(QWidget* Parent, const char* Text, int PixelHeight, bool Bold, const QColor& Color) {
  auto* Label = new QLabel(QString::fromUtf8(Text), Parent);
  Label->setFont(SegoeFont(PixelHeight, Bold));
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Color);
  Label->setPalette(Palette);
  return Label;
}

QImage LoadPicture(const std::string& Path, const std::string& RelPath) {
  QImage Picture(QFile::decodeName(Path.c_str()));
  if (Picture.isNull()) {
    throw std::runtime_error(
        Format("Rocket image file could not be read: %s. Reinstall the Assets folder next to the program.",
               {RelPath}));
  }
  return Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The fuel gauge: a tank of 0 gallons has the range 0 to 0, which a plain progress bar would draw as
// a busy indicator; it is drawn as an empty gauge instead.
class TFuelGauge : public QProgressBar {
public:
  using QProgressBar::QProgressBar;

protected:
  void paintEvent(QPaintEvent* /*Event*/) override {
    QStylePainter Painter(this);
    QStyleOptionProgressBar Option;
    initStyleOption(&Option);
    if (Option.minimum == Option.maximum) {
      Option.maximum = Option.minimum + 1;
      Option.progress = Option.minimum;
    }
    Painter.drawControl(QStyle::CE_ProgressBar, Option);
  }
};

uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

// ---- Free functions --------------------------------------------------------------------------

TColor BlendColor(TColor DayColor, TColor SpaceColor, double SpaceBlend) {
  const auto Channel = [SpaceBlend](int Day, int Space) {
    return std::clamp(RoundEven(Day + (Space - Day) * SpaceBlend), 0, 255);
  };
  return RGBColor(Channel(RedOf(DayColor), RedOf(SpaceColor)),
                  Channel(GreenOf(DayColor), GreenOf(SpaceColor)),
                  Channel(BlueOf(DayColor), BlueOf(SpaceColor)));
}

TTelemetryTexts TelemetryTexts(double AltitudeM, double VelocityMPerS, double AccelerationMPerS2,
                               bool HasParameters, double MassKg, double ThrustN, const TNumberFormat& Fmt) {
  TTelemetryTexts Texts;
  Texts.Altitude = "Distance up: " + FormatFloat("#,##0.00", AltitudeM * MetersToFeet, Fmt) + " ft";
  Texts.Velocity = "Speed: " + FormatFloat("#,##0.00", VelocityMPerS, Fmt) + " m/s";
  Texts.Acceleration = "Net accel: " + FormatFloat("#,##0.00", AccelerationMPerS2, Fmt) + " m/s^2";
  if (HasParameters) {
    const double WeightN = MassKg * Gravity;
    Texts.Help = "Mass " + FormatFloat("#,##0", MassKg / 1000, Fmt) + " t  |  Thrust " +
                 FormatFloat("#,##0", ThrustN / 1000, Fmt) + " kN  |  Weight " +
                 FormatFloat("#,##0", WeightN / 1000, Fmt) + " kN  |  T/W " +
                 FormatFloat("0.00", ThrustN / std::max(WeightN, 1.0), Fmt) + "  |  Boosters separate at " +
                 FormatFloat("#,##0", ThrusterJettisonAltitudeFeet, Fmt) + " ft";
  }
  return Texts;
}

std::string FuelText(double FuelCapacityGallons, int GaugePosition, int GaugeMaximum,
                     const TNumberFormat& Fmt) {
  if (FuelCapacityGallons <= 0) {
    return "Fuel: not loaded";
  }
  return "Fuel: " + FormatFloat("#,##0", GaugePosition, Fmt) + " / " +
         FormatFloat("#,##0", GaugeMaximum, Fmt) + " US gal";
}

int GaugeMaximumFor(double FuelCapacityGallons) {
  if (!(FuelCapacityGallons > 0)) {
    return 0;
  }
  // The gauge counts in int; a larger tank shows as a full gauge of INT_MAX gallons.
  if (FuelCapacityGallons >= static_cast<double>(INT_MAX)) {
    return INT_MAX;
  }
  return static_cast<int>(std::ceil(FuelCapacityGallons));
}

// ---- The scene control -----------------------------------------------------------------------

TLaunchSceneControl::TLaunchSceneControl(QWidget* Parent) : QWidget(Parent) {
  // Every frame covers the whole control, so there is nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void TLaunchSceneControl::paintEvent(QPaintEvent* /*Event*/) {
  if (OnPaint) {
    OnPaint(this);
  }
}

// ---- Window creation and layout --------------------------------------------------------------

TfrmLaunch::TfrmLaunch(QWidget* Parent)
    : QWidget(Parent, Qt::Window), FRandom(ClockSeed()), FAssetLookup(AssetFile) {
  setWindowTitle(QStringLiteral("Orbivane | Launch"));
  setFont(SegoeFont(12));
  CreateControls();
  resize(Sc(this, 900), Sc(this, 650));
  LayOutControls();
  FGradientBitmap = QImage(1, 1, QImage::Format_RGB32);
  TankBar->setRange(0, 1);
  TankBar->setValue(0);
  UpdateFuelDisplay();
  CreateScenery();
  ResetFlight();
}

void TfrmLaunch::CreateControls() {
  const QColor Navy(0, 0, 128);
  ControlPanel = new QWidget(this);
  ControlPanel->setAutoFillBackground(true);
  QPalette PanelPalette = ControlPanel->palette();
  PanelPalette.setColor(QPalette::Window, Qt::white);
  ControlPanel->setPalette(PanelPalette);

  TitleLabel = MakeLabel(ControlPanel, "ORBIVANE | LAUNCH", 19, true, Navy);
  TitleLabel->move(Sc(this, 18), Sc(this, 12));
  HelpLabel = MakeLabel(ControlPanel, DefaultHelpText, 12, false, QColor(128, 128, 128));
  HelpLabel->move(Sc(this, 20), Sc(this, 42));
  AltitudeLabel = MakeLabel(ControlPanel, "Distance up: 0.00 ft", 13, true, Navy);
  AltitudeLabel->move(Sc(this, 20), Sc(this, 76));
  VelocityLabel = MakeLabel(ControlPanel, "Speed: 0.00 m/s", 13, true, Navy);
  VelocityLabel->move(Sc(this, 190), Sc(this, 76));
  AccelerationLabel = MakeLabel(ControlPanel, "Net accel: 0.00 m/s^2", 13, true, Navy);
  AccelerationLabel->move(Sc(this, 345), Sc(this, 76));
  // The status sits beside the title: its longest texts would run under the back button at the
  // end of the telemetry row.
  FlightStatusLabel = MakeLabel(ControlPanel, "Flight: ready", 13, true, Navy);
  FlightStatusLabel->move(TitleLabel->x() + TitleLabel->sizeHint().width() + Sc(this, 28),
                          TitleLabel->y() +
                              (TitleLabel->sizeHint().height() - FlightStatusLabel->sizeHint().height()) / 2);

  StartButton = new QPushButton(QStringLiteral("Start"), ControlPanel);
  StartButton->setGeometry(Sc(this, 688), Sc(this, 30), Sc(this, 88), Sc(this, 34));
  connect(StartButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { StartButtonClick(); }); });
  ResetButton = new QPushButton(QStringLiteral("Reset"), ControlPanel);
  ResetButton->setGeometry(Sc(this, 788), Sc(this, 30), Sc(this, 88), Sc(this, 34));
  connect(ResetButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { ResetButtonClick(); }); });
  FBackButton = new QPushButton(QStringLiteral("< Back to design"), ControlPanel);
  FBackButton->setGeometry(StartButton->x(), StartButton->y() + StartButton->height() + Sc(this, 6),
                           ResetButton->x() + ResetButton->width() - StartButton->x(), Sc(this, 28));
  connect(FBackButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { BackClick(); }); });

  ScenePaintBox = new TLaunchSceneControl(this);
  ScenePaintBox->OnPaint = [this](TLaunchSceneControl* Sender) {
    RunGuarded([this, Sender] { ScenePaintBoxPaint(Sender); });
  };

  // Created after the scene so that they lie over it, right of the tower where they hide neither
  // the rocket nor the pad, on a dark backing that keeps the text readable over clouds.
  FuelLabel = MakeLabel(this, "Fuel: not loaded", 17, true, Qt::white);
  FuelLabel->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(8, 18, 32, 150); border-radius: 4px; padding: 1px 6px; }"));
  FuelLabel->move(Sc(this, 614), Sc(this, 569));
  TankBar = new TFuelGauge(this);
  TankBar->setGeometry(Sc(this, 614), Sc(this, 600), Sc(this, 270), Sc(this, 25));
  TankBar->setTextVisible(false);
  TankBar->setStyleSheet(QStringLiteral("QProgressBar { background: #1b2a36; border: 1px solid #a0aeb9; "
                                        "border-radius: 3px; }"
                                        "QProgressBar::chunk { background: #f08a26; border-radius: 2px; }"));

  FContinueButton = new QPushButton(QStringLiteral("Orbit reached: continue to the Moon >"), this);
  QFont ContinueFont = SegoeFont(12, true);
  ContinueFont.setPointSize(11);
  FContinueButton->setFont(ContinueFont);
  FContinueButton->hide();
  connect(FContinueButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { ContinueClick(); }); });

  AnimationTimer = new QTimer(this);
  AnimationTimer->setTimerType(Qt::PreciseTimer);
  AnimationTimer->setInterval(16);
  connect(AnimationTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { AnimationTimerTimer(); }); });
  FCountdownTimer = new QTimer(this);
  FCountdownTimer->setInterval(1000);
  connect(FCountdownTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { CountdownTimerTimer(); }); });
}

// The panel and the scene follow the client area; the continue button keeps its distance from the
// bottom edge; the fuel label and gauge keep their places from the top left.
void TfrmLaunch::LayOutControls() {
  const int PanelHeight = Sc(this, 108);
  ControlPanel->setGeometry(0, 0, width(), PanelHeight);
  ScenePaintBox->setGeometry(0, PanelHeight, width(), std::max(0, height() - PanelHeight));
  FContinueButton->setGeometry(Sc(this, 20), height() - Sc(this, 78), Sc(this, 330), Sc(this, 48));
}

void TfrmLaunch::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayOutControls();
}

void TfrmLaunch::CreateScenery() {
  const int W = SceneWidthAtLeastOne();
  const int H = SceneHeightAtLeastOne();
  for (TCloud& Cloud : FClouds) {
    Cloud.X = RandomInt(W);
    Cloud.Y = RandomInt(H);
    Cloud.Scale = 0.65 + 0.9 * RandomReal();
  }
  for (TStar& Star : FStars) {
    Star.X = RandomInt(W);
    Star.Y = RandomInt(H);
    Star.Size = 1 + RandomInt(3);
  }
}

// ---- Test seams ------------------------------------------------------------------------------

void TfrmLaunch::SetStopwatchClock(TSecondsClock Clock) {
  FAnimationStopwatch.SetClock(std::move(Clock));
}

// The scenery is drawn anew from the seed, as if the window had been created with it.
void TfrmLaunch::SeedRandom(uint32_t Seed) {
  FRandom.seed(Seed);
  CreateScenery();
}

void TfrmLaunch::SetAssetLookup(TAssetLookup Lookup) {
  FAssetLookup = std::move(Lookup);
}

bool TfrmLaunch::IsCountdownTimerActive() const {
  return FCountdownTimer->isActive();
}

int TfrmLaunch::CountdownInterval() const {
  return FCountdownTimer->interval();
}

bool TfrmLaunch::IsAnimationTimerActive() const {
  return AnimationTimer->isActive();
}

int TfrmLaunch::GaugePosition() const {
  return TankBar->value();
}

int TfrmLaunch::GaugeMaximum() const {
  return TankBar->maximum();
}

std::string TfrmLaunch::AltitudeText() const {
  return AltitudeLabel->text().toStdString();
}

std::string TfrmLaunch::VelocityText() const {
  return VelocityLabel->text().toStdString();
}

std::string TfrmLaunch::AccelerationText() const {
  return AccelerationLabel->text().toStdString();
}

std::string TfrmLaunch::FlightStatusText() const {
  return FlightStatusLabel->text().toStdString();
}

std::string TfrmLaunch::HelpText() const {
  return HelpLabel->text().toStdString();
}

std::string TfrmLaunch::FuelLabelText() const {
  return FuelLabel->text().toStdString();
}

std::string TfrmLaunch::StartButtonText() const {
  return StartButton->text().toStdString();
}

bool TfrmLaunch::IsContinueVisible() const {
  return FContinueButton->isVisibleTo(this);
}

// ---- Hand-over -------------------------------------------------------------------------------

void TfrmLaunch::PrepareLaunch(double Mass, double Thrust, double FuelCapacityGallons,
                               double FuelConsumptionGallonsPerSecond, const std::string& RocketFile,
                               const std::string& ThrusterFile) {
  if (!(Mass > 0)) {
    throw std::invalid_argument("The rocket's launch mass must be above 0 kg.");
  }
  LoadRocketImages(RocketFile, ThrusterFile);
  FFuelCapacityGallons = FuelCapacityGallons;
  FFuelConsumptionGallonsPerSecond = FuelConsumptionGallonsPerSecond;
  TankBar->setRange(0, GaugeMaximumFor(FuelCapacityGallons));
  ResetFlight();
  FMass = Mass;
  FThrust = Thrust;
  FAcceleration = Thrust / Mass - Gravity;
  FHasParameters = true;
  UpdateTelemetry();
  BeginCountdown();
  RequestRepaint();
}

// All three pictures load before any replaces its predecessor, so a failure changes nothing.
void TfrmLaunch::LoadRocketImages(const std::string& RocketFile, const std::string& ThrusterFile) {
  const std::string BodyRel = "Assets/Base_Models/" + RocketFile;
  const std::string ThrusterRel = "Assets/Thrusters/" + ThrusterFile;
  QImage Body = LoadPicture(AssetPath(BodyRel), BodyRel);
  QImage LeftThruster = LoadPicture(AssetPath(ThrusterRel), ThrusterRel);
  QImage RightThruster = LoadPicture(AssetPath(ThrusterRel), ThrusterRel);
  FBodyImage = std::move(Body);
  FLeftThrusterImage = std::move(LeftThruster);
  FRightThrusterImage = std::move(RightThruster);
}

std::string TfrmLaunch::AssetPath(const std::string& FileName) const {
  const std::string Path = FAssetLookup(FileName);
  if (!FileExists(Path)) {
    throw std::runtime_error(
        Format("Rocket image file not found: %s. Keep the Assets folder next to the program.", {FileName}));
  }
  return Path;
}

void TfrmLaunch::ContinueClick() {
  AnimationTimer->stop();
  FCountdownTimer->stop();
  hide();
  if (OnContinue) {
    OnContinue(this);
  }
}

void TfrmLaunch::BackClick() {
  close();
}

void TfrmLaunch::closeEvent(QCloseEvent* Event) {
  Event->accept();
  RunGuarded([this] { LaunchFormClose(); });
}

void TfrmLaunch::LaunchFormClose() {
  AnimationTimer->stop();
  FCountdownTimer->stop();
  if (OnBackToDesign) {
    OnBackToDesign(this);
  }
}

// ---- Countdown and flight --------------------------------------------------------------------

void TfrmLaunch::BeginCountdown() {
  FCountdown = 10;
  FFlashCount = 0;
  FCountdownText = "10";
  FCountdownColor = RGBColor(255, 255, 255);
  FCountdownVisible = true;
  FCountdownTimer->setInterval(1000);
  FCountdownTimer->start();
  RequestRepaint();
}

void TfrmLaunch::CountdownTimerTimer() {
  if (FCountdown > 0) {
    --FCountdown;
    FCountdownText = std::to_string(FCountdown);
    if (FCountdown >= 7) {
      FCountdownColor = RGBColor(255, 255, 255);
    } else if (FCountdown >= 4) {
      FCountdownColor = RGBColor(255, 140, 0);
    } else {
      FCountdownColor = RGBColor(255, 0, 0);
    }
    RequestRepaint();
    return;
  }
  if (FFlashCount == 0) {
    FCountdownTimer->setInterval(250);
    FCountdownText = "LIFTOFF!";
    FCountdownColor = RGBColor(255, 0, 0);
    FCountdownVisible = false;
  }
  ++FFlashCount;
  FCountdownVisible = !FCountdownVisible;
  if (FFlashCount >= 8) {
    FCountdownTimer->stop();
    FCountdownVisible = false;
    StartFlight();
  }
  RequestRepaint();
}

void TfrmLaunch::StartButtonClick() {
  if (!FHasParameters || FCountdownTimer->isActive()) {
    return;
  }
  if (FFlightRunning) {
    AnimationTimer->stop();
    FFlightRunning = false;
    StartButton->setText(QStringLiteral("Resume"));
    SetLabelText(FlightStatusLabel, "Flight: paused");
    RequestRepaint();
  } else if (FFlightOver) {
    // Flying on from a loss would take the rocket below the ground: start again from the pad.
    ResetButtonClick();
  } else {
    StartFlight();
  }
}

void TfrmLaunch::StartFlight() {
  if (!FHasParameters) {
    return;
  }
  FFlightRunning = true;
  FAnimationStopwatch.Restart(); // a pause is not flown
  AnimationTimer->start();
  StartButton->setText(QStringLiteral("Pause"));
  SetLabelText(FlightStatusLabel,
               FThrust <= FMass * Gravity ? "No liftoff: thrust too low" : "Flight: ascending");
  UpdateTelemetry();
  RequestRepaint();
}

void TfrmLaunch::AnimationTimerTimer() {
  const int H = ScenePaintBox->height();
  double DeltaTime = FAnimationStopwatch.ElapsedSeconds();
  FAnimationStopwatch.Restart();
  if (!(DeltaTime > 0)) {
    DeltaTime = AnimationTimer->interval() / 1000.0;
  } else if (DeltaTime > MaxTickSeconds) {
    DeltaTime = MaxTickSeconds; // a stall slows the flight down instead of making it jump
  }
  BurnFuel(DeltaTime);
  // Only a running flight moves: a tick after a loss would otherwise take the rocket underground.
  if (FFlightRunning && FThrust > FMass * Gravity) {
    MoveRocket(DeltaTime, H);
  }
  if (FFlightRunning && !FThrustersDetached && TankBar->value() <= TankBar->minimum() &&
      FFuelCapacityGallons > 0 && FAcceleration > -Gravity) {
    FAcceleration = -Gravity;
    SetLabelText(FlightStatusLabel, "Engine cut-off: out of fuel");
  }
  if (FFlightRunning && !FFlightOver && FAltitude < 0) {
    FAltitude = 0;
    FVelocity = 0;
    FFlightOver = true;
    AnimationTimer->stop();
    FFlightRunning = false;
    SetLabelText(FlightStatusLabel, "MISSION LOST: the rocket fell back");
    StartButton->setText(QStringLiteral("Start"));
  }
  if (FFlightRunning && !FThrustersDetached && FAltitude * MetersToFeet >= ThrusterJettisonAltitudeFeet) {
    SeparateBoosters();
  }
  if (FFlightRunning && FThrustersDetached) {
    FThrusterDriftX += ThrusterSeparationSpeed * DeltaTime;
    FThrusterDriftY +=
        FThrusterDriftVelocityY * DeltaTime + 0.5 * ThrusterSeparationGravity * DeltaTime * DeltaTime;
    FThrusterDriftVelocityY += ThrusterSeparationGravity * DeltaTime;
  }
  UpdateTelemetry();
  RequestRepaint();
}

// Whole gallons come off the gauge; the fraction below one gallon waits in the remainder.
void TfrmLaunch::BurnFuel(double DeltaTime) {
  if (!FFlightRunning || FThrustersDetached || TankBar->value() <= 0 ||
      !(FFuelConsumptionGallonsPerSecond > 0)) {
    return;
  }
  FFuelConsumptionRemainder += FFuelConsumptionGallonsPerSecond * DeltaTime;
  const double FuelUnitsConsumed = std::trunc(FFuelConsumptionRemainder);
  if (FuelUnitsConsumed > 0) {
    const double Left = std::max(static_cast<double>(TankBar->minimum()),
                                 static_cast<double>(TankBar->value()) - FuelUnitsConsumed);
    TankBar->setValue(static_cast<int>(Left));
    FFuelConsumptionRemainder -= FuelUnitsConsumed;
    UpdateFuelDisplay();
  }
  if (TankBar->value() == TankBar->minimum()) {
    FFuelConsumptionRemainder = 0;
  }
}

// Climbing moves the scenery down the screen: clouds by the full scene distance, stars by a
// third of it, for a sense of depth.
void TfrmLaunch::MoveRocket(double DeltaTime, int SceneHeight) {
  const double PreviousAltitude = FAltitude;
  FAltitude = FAltitude + FVelocity * DeltaTime + 0.5 * FAcceleration * DeltaTime * DeltaTime;
  FVelocity = FVelocity + FAcceleration * DeltaTime;
  const double SceneDelta = (FAltitude - PreviousAltitude) * ScenePixelsPerMeter;
  if (FAltitude >= CloudBaseAltitude && FAltitude < CloudTopAltitude) {
    for (TCloud& Cloud : FClouds) {
      Cloud.Y += SceneDelta;
      if (Cloud.Y > SceneHeight + 60) {
        Cloud.Y = -80 - RandomInt(180);
        Cloud.X = RandomInt(SceneWidthAtLeastOne());
      }
    }
  }
  for (TStar& Star : FStars) {
    Star.Y += SceneDelta * 0.35;
    if (Star.Y > SceneHeight) {
      Star.Y -= SceneHeight;
    } else if (Star.Y < 0) {
      Star.Y += SceneHeight;
    }
  }
}

void TfrmLaunch::SeparateBoosters() {
  FThrustersDetached = true;
  FAcceleration = CoreStageAcceleration;
  FOrbitReached = true;
  SetLabelText(FlightStatusLabel, "Booster separation: on the way to orbit");
  FContinueButton->show();
  FContinueButton->raise();
}

void TfrmLaunch::ResetFlight() {
  FCountdownTimer->stop();
  FCountdownVisible = false;
  AnimationTimer->stop();
  FFlightRunning = false;
  FHasParameters = false;
  FMass = 0;
  FThrust = 0;
  FAltitude = 0;
  FVelocity = 0;
  FAcceleration = 0;
  FThrustersDetached = false;
  FThrusterDriftX = 0;
  FThrusterDriftY = 0;
  FThrusterDriftVelocityY = 0;
  FFuelConsumptionRemainder = 0;
  FOrbitReached = false;
  FFlightOver = false;
  FContinueButton->hide();
  TankBar->setValue(FFuelCapacityGallons > 0 ? TankBar->maximum() : TankBar->minimum());
  UpdateFuelDisplay();
  StartButton->setText(QStringLiteral("Start"));
  SetLabelText(FlightStatusLabel, "Flight: ready");
  SetLabelText(HelpLabel, DefaultHelpText);
  const int W = SceneWidthAtLeastOne();
  const int H = SceneHeightAtLeastOne();
  for (TCloud& Cloud : FClouds) {
    Cloud.X = RandomInt(W);
    Cloud.Y = RandomInt(H);
  }
  for (TStar& Star : FStars) {
    Star.X = RandomInt(W);
    Star.Y = RandomInt(H);
  }
  UpdateTelemetry();
  RequestRepaint();
}

void TfrmLaunch::ResetButtonClick() {
  const bool WasPrepared = FHasParameters;
  const double Mass = FMass;
  const double Thrust = FThrust;
  ResetFlight();
  if (WasPrepared) {
    FMass = Mass;
    FThrust = Thrust;
    FAcceleration = FThrust / FMass - Gravity;
    FHasParameters = true;
    UpdateTelemetry();
    BeginCountdown();
  }
}

void TfrmLaunch::UpdateTelemetry() {
  const TTelemetryTexts Texts =
      TelemetryTexts(FAltitude, FVelocity, FAcceleration, FHasParameters, FMass, FThrust, UserNumberFormat());
  SetLabelText(AltitudeLabel, Texts.Altitude);
  SetLabelText(VelocityLabel, Texts.Velocity);
  SetLabelText(AccelerationLabel, Texts.Acceleration);
  if (FHasParameters) {
    SetLabelText(HelpLabel, Texts.Help);
  }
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

void TfrmLaunch::UpdateFuelDisplay() {
  SetLabelText(FuelLabel,
               FuelText(FFuelCapacityGallons, TankBar->value(), TankBar->maximum(), UserNumberFormat()));
}

void TfrmLaunch::RequestRepaint() {
  ScenePaintBox->update();
}

int TfrmLaunch::RandomInt(int Count) {
  return std::uniform_int_distribution<int>(0, Count - 1)(FRandom);
}

// Built from one 32-bit draw so that it can never reach 1.
double TfrmLaunch::RandomReal() {
  return static_cast<double>(FRandom()) / 4294967296.0;
}

int TfrmLaunch::SceneWidthAtLeastOne() const {
  return std::max(1, ScenePaintBox->width());
}

int TfrmLaunch::SceneHeightAtLeastOne() const {
  return std::max(1, ScenePaintBox->height());
}

// ---- The scene -------------------------------------------------------------------------------

void TfrmLaunch::ScenePaintBoxPaint(TLaunchSceneControl* Sender) {
  if (ComposeFrame()) {
    QPainter Screen(Sender);
    Screen.drawImage(0, 0, FSceneBitmap);
  }
}

const QImage& TfrmLaunch::ComposeSceneFrame() {
  ComposeFrame();
  return FSceneBitmap;
}

bool TfrmLaunch::ComposeFrame() {
  const int W = ScenePaintBox->width();
  const int H = ScenePaintBox->height();
  if (W <= 0 || H <= 0) {
    return false;
  }
  const qreal PixelRatio = ScenePaintBox->devicePixelRatioF();
  const QSize Pixels(static_cast<int>(std::ceil(W * PixelRatio)),
                     static_cast<int>(std::ceil(H * PixelRatio)));
  if (FSceneBitmap.size() != Pixels) {
    FSceneBitmap = QImage(Pixels, QImage::Format_RGB32);
  }
  FSceneBitmap.setDevicePixelRatio(PixelRatio);

  QPainter Canvas(&FSceneBitmap);
  const double SpaceBlend = 1 - std::exp(-FAltitude / 25000);
  DrawBackground(Canvas, W, H, SpaceBlend);
  DrawStars(Canvas, SpaceBlend);
  DrawClouds(Canvas);
  const double Scale = std::max(std::min(W, H) / 500.0, 0.55);
  DrawGround(Canvas, W, H, Scale);
  const int LaunchSurfaceY = H - RoundEven(26 * Scale);
  const int RocketBaseOffset = RoundEven(250 * Scale) / 2;
  const double VisualLift = std::min(FAltitude * ScenePixelsPerMeter, 0.42 * H);
  const int RocketY = LaunchSurfaceY - RocketBaseOffset - RoundEven(5 * Scale) - RoundEven(VisualLift);
  DrawRocket(Canvas, W / 2, RocketY, Scale);
  if (FCountdownVisible) {
    DrawCountdownText(Canvas, W, H);
  }
  return true;
}

// The sky is one colour per row: a 1-pixel-wide gradient stretched across the width, so its cost
// grows with the height only.
void TfrmLaunch::DrawBackground(QPainter& Canvas, int Width, int Height, double SpaceBlend) {
  const TColor Bottom = BlendColor(RGBColor(48, 137, 219), RGBColor(2, 7, 22), SpaceBlend);
  const TColor Middle = BlendColor(RGBColor(83, 171, 231), RGBColor(7, 20, 51), SpaceBlend);
  const TColor Top = BlendColor(RGBColor(142, 211, 242), RGBColor(18, 43, 82), SpaceBlend);
  if (FGradientBitmap.height() != Height) {
    FGradientBitmap = QImage(1, Height, QImage::Format_RGB32);
  }
  for (int Y = 0; Y < Height; ++Y) {
    const double T = (Height - 1 - Y) / static_cast<double>(std::max(Height, 1));
    const TColor Color =
        T < 0.58 ? BlendColor(Bottom, Middle, T / 0.58) : BlendColor(Middle, Top, (T - 0.58) / 0.42);
    auto* Pixel = reinterpret_cast<QRgb*>(FGradientBitmap.scanLine(Y));
    *Pixel = qRgb(RedOf(Color), GreenOf(Color), BlueOf(Color));
  }
  Canvas.drawImage(QRect(0, 0, Width, Height), FGradientBitmap);
}

void TfrmLaunch::DrawStars(QPainter& Canvas, double SpaceBlend) {
  const int StarCount = RoundEven(40 * SpaceBlend);
  Canvas.setPen(Qt::NoPen);
  for (int I = 0; I < StarCount; ++I) {
    const TStar& Star = FStars[static_cast<size_t>(I)];
    const QColor StarColor = I % 4 == 0 ? QColor(108, 199, 255) : QColor(232, 244, 255);
    const QRect Box(Star.X, RoundEven(Star.Y), Star.Size, Star.Size);
    // An ellipse of one or two pixels rasterises to nothing; at that size it is a square anyway.
    if (Star.Size <= 2) {
      Canvas.fillRect(Box, StarColor);
    } else {
      Canvas.setBrush(StarColor);
      Canvas.drawEllipse(Box);
    }
  }
}

void TfrmLaunch::DrawClouds(QPainter& Canvas) {
  if (FAltitude < CloudBaseAltitude || FAltitude >= CloudTopAltitude) {
    return;
  }
  const double Visibility =
      std::clamp((CloudTopAltitude - FAltitude) / (CloudTopAltitude - CloudFadeStartAltitude), 0.0, 1.0);
  if (Visibility > 0) {
    for (const TCloud& Cloud : FClouds) {
      DrawCloud(Canvas, Cloud, Visibility);
    }
  }
}

void TfrmLaunch::DrawCloud(QPainter& Canvas, const TCloud& Cloud, double Visibility) {
  const int X = Cloud.X;
  const int Y = RoundEven(Cloud.Y);
  const int W = RoundEven(Cloud.Scale * 118);
  const int H = RoundEven(Cloud.Scale * 38);
  const QColor Shade = ToQColor(BlendColor(RGBColor(20, 40, 70), RGBColor(191, 220, 238), Visibility));
  const QColor Highlight = ToQColor(BlendColor(RGBColor(25, 48, 80), RGBColor(239, 248, 255), Visibility));
  Canvas.setPen(Qt::NoPen);
  Canvas.setBrush(Shade);
  Canvas.drawEllipse(RectBetween(X, Y + H / 3, X + W, Y + H));
  Canvas.setBrush(Highlight);
  Canvas.drawEllipse(RectBetween(X + W / 10, Y + H / 4, X + W / 2, Y + H));
  Canvas.drawEllipse(RectBetween(X + W / 3, Y, X + (3 * W) / 4, Y + H));
  Canvas.drawEllipse(RectBetween(X + (3 * W) / 5, Y + H / 4, X + (9 * W) / 10, Y + H));
}

void TfrmLaunch::DrawGround(QPainter& Canvas, int Width, int Height, double Scale) {
  const int GroundY =
      Height - RoundEven(26 * Scale) + RoundEven(std::min(FAltitude * ScenePixelsPerMeter, 4.0 * Height));
  const int LineWidth = std::max(1, RoundEven(2 * Scale));
  if (GroundY < Height) {
    Canvas.fillRect(RectBetween(0, GroundY, Width, Height), QColor(43, 82, 77));
    Canvas.setPen(QPen(QColor(148, 203, 161), LineWidth, Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(0, GroundY, Width, GroundY);
  }
  const int CenterX = Width / 2;
  const int PadHalfWidth = RoundEven(82 * Scale);
  const int PadTop = GroundY - RoundEven(9 * Scale);
  if (GroundY > 0 && PadTop < Height) {
    // The outline lies inside the pad, so the pad covers exactly its rectangle.
    const QRect Pad = RectBetween(CenterX - PadHalfWidth, PadTop, CenterX + PadHalfWidth, GroundY);
    Canvas.fillRect(Pad, QColor(82, 100, 116));
    Canvas.fillRect(Pad.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth), QColor(160, 174, 185));
  }
  const int TowerX = CenterX + RoundEven(112 * Scale);
  const int TowerTop = GroundY - RoundEven(112 * Scale);
  if (TowerTop < Height && GroundY > 0) {
    Canvas.setPen(QPen(QColor(220, 226, 231), std::max(2, RoundEven(4 * Scale)), Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(TowerX, TowerTop, TowerX, GroundY - RoundEven(8 * Scale));
    const struct {
      int Down;
      int Half;
    } Arms[] = {{22, 18}, {48, 15}, {74, 12}};
    for (const auto& Arm : Arms) {
      const int Y = TowerTop + RoundEven(Arm.Down * Scale);
      const int Half = RoundEven(Arm.Half * Scale);
      Canvas.drawLine(TowerX - Half, Y, TowerX + Half, Y);
    }
  }
}

void TfrmLaunch::DrawRocket(QPainter& Canvas, int CenterX, int CenterY, double Scale) {
  if (FBodyImage.isNull() || FLeftThrusterImage.isNull() || FRightThrusterImage.isNull()) {
    return;
  }
  const int BodyH = RoundEven(250 * Scale);
  const int BodyW =
      std::max(1, RoundEven(FBodyImage.width() * static_cast<double>(BodyH) / FBodyImage.height()));
  const int BodyLeft = CenterX - BodyW / 2;
  const int BodyTop = CenterY - BodyH / 2;
  const int BodyBottom = BodyTop + BodyH;
  int LeftX = CenterX + LeftThrusterOffset;
  int RightX = CenterX + RightThrusterOffset;
  int ThrusterBottom = BodyBottom;
  if (FThrustersDetached) {
    LeftX -= RoundEven(FThrusterDriftX);
    RightX += RoundEven(FThrusterDriftX);
    ThrusterBottom += RoundEven(FThrusterDriftY);
  }
  if (FFlightRunning && !FThrustersDetached) {
    DrawFlames(Canvas, CenterX, BodyBottom, LeftX, RightX, Scale);
  }
  Canvas.save();
  Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
  Canvas.drawImage(RectBetween(BodyLeft, BodyTop, BodyLeft + BodyW, BodyBottom), FBodyImage);
  Canvas.drawImage(
      QRect(LeftX, ThrusterBottom - ThrusterSpriteHeight, ThrusterSpriteWidth, ThrusterSpriteHeight),
      FLeftThrusterImage);
  Canvas.drawImage(
      QRect(RightX, ThrusterBottom - ThrusterSpriteHeight, ThrusterSpriteWidth, ThrusterSpriteHeight),
      FRightThrusterImage);
  Canvas.restore();
}

void TfrmLaunch::DrawFlames(QPainter& Canvas, int CenterX, int BodyBottom, int LeftX, int RightX,
                            double Scale) {
  const int FlameH = RoundEven(32 * Scale);
  const int ThrusterFlameH = std::max(1, FlameH / 3);
  const int ThrusterFlameHalfWidth = std::max(1, RoundEven(5 * Scale / 3));
  const int ThrusterFlameTop = BodyBottom - RoundEven(2 * Scale / 3);
  const QColor Outer(255, 112, 38);
  Canvas.setPen(Qt::NoPen);
  const auto Triangle = [&Canvas](const QColor& Color, QPoint A, QPoint B, QPoint C) {
    const QPoint Flame[3] = {A, B, C};
    Canvas.setBrush(Color);
    Canvas.drawPolygon(Flame, 3);
  };
  Triangle(Outer, {CenterX - RoundEven(7 * Scale), BodyBottom - RoundEven(2 * Scale)},
           {CenterX, BodyBottom + FlameH},
           {CenterX + RoundEven(7 * Scale), BodyBottom - RoundEven(2 * Scale)});
  Triangle(QColor(255, 224, 112), {CenterX - RoundEven(3 * Scale), BodyBottom},
           {CenterX, BodyBottom + FlameH / 2}, {CenterX + RoundEven(3 * Scale), BodyBottom});
  for (const int Middle : {LeftX + ThrusterSpriteWidth / 2, RightX + ThrusterSpriteWidth / 2}) {
    Triangle(Outer, {Middle - ThrusterFlameHalfWidth, ThrusterFlameTop},
             {Middle, BodyBottom + ThrusterFlameH}, {Middle + ThrusterFlameHalfWidth, ThrusterFlameTop});
  }
}

void TfrmLaunch::DrawCountdownText(QPainter& Canvas, int Width, int Height) {
  Canvas.setFont(SegoeFont(64, true)); // 48 points
  const QString Text = QString::fromStdString(FCountdownText);
  Canvas.setPen(Qt::black);
  Canvas.drawText(QRect(2, 2, Width, Height), Qt::AlignCenter, Text);
  Canvas.setPen(ToQColor(FCountdownColor));
  Canvas.drawText(QRect(0, 0, Width, Height), Qt::AlignCenter, Text);
}
