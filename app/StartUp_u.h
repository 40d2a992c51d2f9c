// The start screen: the title picture with a short loading bar that gives way to "Start" and
// "How to play", the sound controls and the language list. It is the program's main window until
// "Start" hides it for good.
#pragma once

#include "MoonFlight_u.h"
#include "PartSelection_u.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TSoundControls;

class TfrmStart : public QWidget {
  Q_OBJECT
public:
  explicit TfrmStart(QWidget* Parent = nullptr);

  // The design window is asked for when "Start" shows it.
  void SetDesignWindow(std::function<QWidget*()> Game);
  // The picture of the chosen hull, asked for when "How to play" starts a practice flight.
  void SetChosenRocket(std::function<std::string()> RocketPicture);
  void SetMoonFlight(TMoonFlight Flight);
  // With a results folder set, "Class results" appears beside the other buttons and opens them.
  void SetClassResults(std::function<void()> Open);
  // The language list shows Language, a code as the command line or the player's pick gives it,
  // matched as the command line's is ("de_AT" shows Deutsch); "" or a language the list does not
  // offer shows "System default".
  void ShowLanguage(const std::string& Language);

  // Handlers.
  void Timer1Timer();
  void btnStartClick();
  void btnHowClick();
  void btnClassResultsClick();
  void cboLanguageActivated(int Index);

  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* lblLoading = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* btnStart = nullptr;
  QPushButton* btnHow = nullptr;
  TSoundControls* FSoundControls = nullptr;
  QPushButton* btnClassResults = nullptr;
  QWidget* FLanguageRow = nullptr;
  QLabel* lblLanguage = nullptr;
  QComboBox* cboLanguage = nullptr;
  QTimer* Timer1 = nullptr;

protected:
  void changeEvent(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

private:
  void CreateControls();
  void CreateLanguageRow();
  void FormCreate();
  void RetranslateUi();

  std::function<QWidget*()> FDesignWindow;
  // Before the design window exists, the choice it starts with.
  std::function<std::string()> FChosenRocket = [] { return ChosenRocketPicture(TPartSelection()); };
  TMoonFlight FMoonFlight = FlyOrbivaneMission;
  std::function<void()> FOpenClassResults;
  bool FStarted = false;
};
