// The design window: the hub of a run. The player assembles a rocket on the left, chooses the
// mission, boosters and crew in the mission panel on the right, watches the live review board,
// signs off and launches; the run then leads on to the launch, the Moon flight and the report.
#pragma once

#include "FlownDesign_u.h"
#include "MissionPlan_u.h"
#include "MoonFlight_u.h"
#include "PartSelection_u.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TSoundControls;
class TTeamNameBox;
class TVerdictStrip;
class TZoomedFonts;
class TZoomedLayout;

// The four crew roles in English, as the translations know them; line i of the sign-off list belongs
// to role i.
inline const std::array<std::string, 4> RoleNames = {
    QT_TRANSLATE_NOOP("TfrmGame", "Mission Lead - budget and schedule"),
    QT_TRANSLATE_NOOP("TfrmGame", "Spacecraft Engineer - mass and thrust"),
    QT_TRANSLATE_NOOP("TfrmGame", "Science Lead - payload and objective"),
    QT_TRANSLATE_NOOP("TfrmGame", "Flight & Comms Lead - fuel and landing")};

// Where the window finds its part files: the asset lookup for pictures, part texts and the part
// files of the review. The game uses the files next to the program; a test can point it at a folder
// of its own.
struct TPartFiles {
  std::function<std::string(const std::string& RelPath)> Locate = AssetFile;
};

class TfrmGame : public QWidget {
  Q_OBJECT
public:
  static constexpr int SidePanelWidth = 400;
  // The window shows its designed layout zoomed to its size, down to this zoom at the least: small
  // enough to fit a 1920 x 1080 screen at twice the pixels.
  static constexpr double MinimumZoom = 0.85;

  // With TeamNamePreset, the class results are on: the crew box asks for the team's name, starting
  // with the preset, and LAUNCH needs one. Without it the window is as designed.
  explicit TfrmGame(QWidget* Parent = nullptr, std::optional<QString> TeamNamePreset = std::nullopt);
  ~TfrmGame() override;

  void SetPartFiles(TPartFiles Files);
  void SetMoonFlight(TMoonFlight Flight);

  // Handlers.
  void MissionChanged();
  void CrewChanged();
  void btnBaseClick();
  void btnThrustClick();
  void btnNextClick();
  void btnPreviousClick();
  void btnLaunchClick();
  void btnMoonMissionClick();
  void btnCloseClick();

  bool AllSignedOff() const;
  int BoosterCount() const;
  const TPlanResult& Plan() const { return FPlan; }
  const TPartSelection& Parts() const { return FParts; }
  // The team's name as given in the crew box; empty when the class results are off.
  QString TeamName() const;

  // The rocket build page.
  QTabWidget* Orbivane = nullptr;
  QWidget* TPlanner = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* ImgRocket = nullptr;
  QLabel* imgThrust_2 = nullptr;
  QLabel* imgThrust_1 = nullptr;
  // The second pair of boosters, behind the first, shown for four boosters.
  QLabel* imgThrust_3 = nullptr;
  QLabel* imgThrust_4 = nullptr;
  QPushButton* btnBase = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnThrust = nullptr;
  QPlainTextEdit* meminfo = nullptr;
  QTextEdit* RichEdit1 = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnMoonMission = nullptr;
  QPushButton* btnLaunch = nullptr;
  // Names the part picture that is missing or unreadable, in place of the picture.
  QLabel* lblPictureProblem = nullptr;

  // The mission panel, built by BuildMissionPanel.
  QWidget* FSidePanel = nullptr;
  QComboBox* FMissionCombo = nullptr;
  QComboBox* FBoosterCombo = nullptr;
  QComboBox* FCrewCombo = nullptr;
  QPlainTextEdit* FReviewMemo = nullptr;
  TVerdictStrip* FVerdictStrip = nullptr;
  QListWidget* FSignOffBox = nullptr;
  TSoundControls* FSoundControls = nullptr;
  // Only while the class results are on.
  TTeamNameBox* FTeamBox = nullptr;

signals:
  // LAUNCH was pressed on a design that is ready and signed off; Design is its fresh evaluation.
  void LaunchAccepted(const TFlownDesign& Design);

protected:
  void changeEvent(QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void CreateBuildPage();
  void CreatePlannerTab();
  void AddRocketPictures();
  void AddBuildControls();
  void WireBuildPage();
  QLabel* AddPicture(int Left, int Top, int Width, int Height);
  QPushButton* AddButton(const QString& Caption, int Left, int Top, int Width, int Height);
  void ConnectClick(QPushButton* Button, void (TfrmGame::*Handler)());
  // Sets every text of the window in the player's language; once built, the texts that follow the
  // design too.
  void RetranslateUi();
  void RetranslateBuildPage();
  void RetranslateMissionPanel();
  void NameMissions();
  void NameSignOffLines();
  void ShowBriefButton();
  void FormCreate();
  void FormShow();
  void GameFormClose();
  void TakeDesign();
  void LayOutWindow();
  void PlaceVerdictStrip();
  void LayOutBuildPage();
  void BuildMissionPanel();
  void CreateSidePanel(int ClientHeight);
  void AddMissionChoice(int Top, int Width);
  void AddBoosterAndCrewChoices(int Top, int Width);
  void AddReviewBoard(const QRect& Area);
  void AddSoundAndSignOff(int ClientHeight, int Width);
  void AnchorMissionPanel();
  QLabel* AddPanelLabel(int Top);
  QComboBox* AddPanelChoice(const QRect& Place, int Count, void (TfrmGame::*Handler)());
  void LoadPartImages();
  void ShowBoosterPictures();
  void ShowPartInfo();
  void UpdateBrief();
  void RefreshReview();
  QString LoadPartSpecs();
  void BrowseBy(int Step);
  void SwapBrowseButton(QPushButton* Pressed, QPushButton* Other);
  void ShowVerdict(bool Ready);
  void SetTabOrder();
  void NameRocketPictures(bool PartsKnown);

  TFlownDesign FlownDesign() const;

  TPartSelection FParts;
  TPartFiles FPartFiles;
  TMoonFlight FMoonFlight = FlyOrbivaneMission;
  TPlanResult FPlan;
  // The verdict the player last heard, so that only a change sounds; none before the first review.
  std::optional<bool> FHeardVerdict;
  TPartSpec FShip;
  TPartSpec FThrusterSpec;
  // Why the part files cannot be judged (missing or unusable), empty when they can.
  QString FPartProblem;
  std::optional<QString> FTeamNamePreset;
  bool FBriefPutAway = false;

  // The design the window zooms: its client size as built, the controls of the build page and of
  // the mission panel, and the fonts.
  QSize FDesignedSize;
  std::unique_ptr<TZoomedLayout> FPageLayout;
  std::unique_ptr<TZoomedLayout> FPanelLayout;
  std::unique_ptr<TZoomedFonts> FFonts;
  double FZoom = 1;
  // The board where the zoomed layout puts it, before the verdict strip may take its top.
  QRect FBoardPlaced;
  QLabel* FMissionTitle = nullptr;
  QLabel* FBoosterTitle = nullptr;
  QLabel* FCrewTitle = nullptr;
  QLabel* FPartHint = nullptr;
  QLabel* FBoardTitle = nullptr;
  QLabel* FSignOffTitle = nullptr;
};
