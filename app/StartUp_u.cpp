#include "StartUp_u.h"

#include "Access_u.h"
#include "ErrorReport_u.h"
#include "Fonts_u.h"
#include "Palette_u.h"
#include "Pictures_u.h"
#include "Scale_u.h"
#include "SoundControls_u.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

TfrmStart::TfrmStart(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QStringLiteral("Orbivane"));
  setFont(SegoeFont(12));
  // The pictures are laid out for exactly this client area.
  setFixedSize(Sc(this, 624), Sc(this, 441));
  CreateControls();
  FormCreate();
}

void TfrmStart::SetDesignWindow(std::function<QWidget*()> Game) {
  FDesignWindow = std::move(Game);
}

void TfrmStart::SetChosenRocket(std::function<std::string()> RocketPicture) {
  FChosenRocket = std::move(RocketPicture);
}

void TfrmStart::SetMoonFlight(TMoonFlight Flight) {
  FMoonFlight = std::move(Flight);
}

void TfrmStart::SetClassResults(std::function<void()> Open) {
  FOpenClassResults = std::move(Open);
  btnClassResults->setVisible(FOpenClassResults && btnStart->isVisible());
}

void TfrmStart::CreateControls() {
  const auto Place = [this](QWidget* Control, int Left, int Top, int Width, int Height) {
    Control->setGeometry(Sc(this, Left), Sc(this, Top), Sc(this, Width), Sc(this, Height));
  };
  Image1 = new QLabel(this);
  Place(Image1, -8, 0, 633, 441);
  Image1->setScaledContents(true);
  ShowPictureInBox(Image1, QStringLiteral(":/app/start_background.jpg"));
  Image1->setAccessibleName(QStringLiteral("A rocket on its launch pad at dusk, the full Moon rising"));
  Image2 = new QLabel(this);
  Place(Image2, -48, -160, 585, 481);
  Image2->setScaledContents(true);
  ShowPictureInBox(Image2, QStringLiteral(":/app/start_logo.png"));
  Image2->setAccessibleName(QStringLiteral("Orbivane title logo"));

  lblLoading = new QLabel(QStringLiteral("Loading"), this);
  lblLoading->move(Sc(this, 32), Sc(this, 310));
  lblLoading->setFont(SegoeFont(20, true));
  QPalette LabelColours = lblLoading->palette();
  LabelColours.setColor(QPalette::WindowText, Palette::LoadingViolet);
  lblLoading->setPalette(LabelColours);
  lblLoading->adjustSize();
  // The violet text sits on the dark launch ground of the picture; a pale tag keeps it readable.
  lblLoading->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background-color: rgba(%2, %3, %4, 215); border-radius: 5px; "
                     "padding: 0px 6px; }")
          .arg(Palette::LoadingViolet.name())
          .arg(Palette::PaleViolet.red())
          .arg(Palette::PaleViolet.green())
          .arg(Palette::PaleViolet.blue()));
  lblLoading->adjustSize();

  ProgressBar1 = new QProgressBar(this);
  Place(ProgressBar1, 32, 344, 537, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setAccessibleName(QStringLiteral("Loading"));

  btnStart = new QPushButton(QStringLiteral("&Start"), this);
  Place(btnStart, 32, 336, 233, 25);
  btnHow = new QPushButton(QStringLiteral("&How to play"), this);
  Place(btnHow, 352, 336, 233, 25);
  FSoundControls = new TSoundControls(this);
  Place(FSoundControls, 32, 380, 553, 28);
  FSoundControls->setAutoFillBackground(true);
  btnClassResults = new QPushButton(QStringLiteral("&Class results"), this);
  Place(btnClassResults, 192, 376, 233, 25);
  connect(btnClassResults, &QPushButton::clicked, this,
          [this]() { RunGuarded([this]() { btnClassResultsClick(); }); });
  connect(btnStart, &QPushButton::clicked, this, [this]() { RunGuarded([this]() { btnStartClick(); }); });
  connect(btnHow, &QPushButton::clicked, this, [this]() { RunGuarded([this]() { btnHowClick(); }); });

  Timer1 = new QTimer(this);
  Timer1->setInterval(20);
  connect(Timer1, &QTimer::timeout, this, [this]() { RunGuarded([this]() { Timer1Timer(); }); });
  Timer1->start();
  SetUpWindowAccess(this);
}

void TfrmStart::FormCreate() {
  btnStart->setVisible(false);
  btnHow->setVisible(false);
  btnClassResults->setVisible(false);
  ProgressBar1->setStyleSheet(
      QStringLiteral("QProgressBar { background-color: rgb(128, 0, 128); border: none; }"
                     "QProgressBar::chunk { background-color: %1; }")
          .arg(Palette::LoadingViolet.name()));
}

// A short pretend load that gives the title picture a moment before the buttons appear.
void TfrmStart::Timer1Timer() {
  ProgressBar1->setValue(ProgressBar1->value() + 1);
  if (ProgressBar1->value() >= 100) {
    Timer1->stop();
    btnStart->setVisible(true);
    btnHow->setVisible(true);
    btnClassResults->setVisible(static_cast<bool>(FOpenClassResults));
    lblLoading->setVisible(false);
    ProgressBar1->setVisible(false);
    // Enter starts at once; Tab reaches "How to play".
    btnStart->setFocus();
  }
}

void TfrmStart::btnStartClick() {
  FStarted = true;
  FDesignWindow()->show();
  hide();
}

// A practice flight with a full tank; its outcome does not count.
void TfrmStart::btnHowClick() {
  FMoonFlight(this, FChosenRocket(), 100, {});
}

void TfrmStart::btnClassResultsClick() {
  FOpenClassResults();
}

// Before "Start" this is the only window, so closing it ends the program.
void TfrmStart::closeEvent(QCloseEvent* Event) {
  Event->accept();
  if (!FStarted) {
    QApplication::quit();
  }
}
