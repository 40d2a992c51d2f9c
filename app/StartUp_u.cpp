#include "StartUp_u.h"

#include "Access_u.h"
#include "ErrorReport_u.h"
#include "Fonts_u.h"
#include "LanguagePick_u.h"
#include "Language_u.h"
#include "Palette_u.h"
#include "Pictures_u.h"
#include "Scale_u.h"
#include "ScreenRoom_u.h"
#include "SoundControls_u.h"
#include "Translate_u.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

TfrmStart::TfrmStart(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QStringLiteral("Orbivane"));
  setFont(SegoeFont(12));
  // The pictures are laid out for exactly this client area.
  setFixedSize(Sc(this, 624), Sc(this, 441));
  CreateControls();
  FormCreate();
  RetranslateUi();
  SetUpWindowAccess(this);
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

void TfrmStart::ShowLanguage(const std::string& Language) {
  std::vector<std::string> Listed;
  for (int Row = 1; Row < cboLanguage->count(); ++Row) {
    Listed.push_back(cboLanguage->itemData(Row).toString().toStdString());
  }
  cboLanguage->setCurrentIndex(
      std::max(0, cboLanguage->findData(QString::fromStdString(MatchLanguage(Language, Listed)))));
}

void TfrmStart::CreateControls() {
  const auto Place = [this](QWidget* Control, int Left, int Top, int Width, int Height) {
    Control->setGeometry(Sc(this, Left), Sc(this, Top), Sc(this, Width), Sc(this, Height));
  };
  Image1 = new QLabel(this);
  Place(Image1, -8, 0, 633, 441);
  Image1->setScaledContents(true);
  ShowPictureInBox(Image1, QStringLiteral(":/app/start_background.jpg"));
  Image2 = new QLabel(this);
  Place(Image2, -48, -160, 585, 481);
  Image2->setScaledContents(true);
  ShowPictureInBox(Image2, QStringLiteral(":/app/start_logo.png"));

  lblLoading = new QLabel(this);
  lblLoading->move(Sc(this, 32), Sc(this, 310));
  lblLoading->setFont(SegoeFont(20, true));
  QPalette LabelColours = lblLoading->palette();
  LabelColours.setColor(QPalette::WindowText, Palette::LoadingViolet);
  lblLoading->setPalette(LabelColours);
  // The violet text sits on the dark launch ground of the picture; a pale tag keeps it readable.
  lblLoading->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background-color: rgba(%2, %3, %4, 215); border-radius: 5px; "
                     "padding: 0px 6px; }")
          .arg(Palette::LoadingViolet.name())
          .arg(Palette::PaleViolet.red())
          .arg(Palette::PaleViolet.green())
          .arg(Palette::PaleViolet.blue()));

  ProgressBar1 = new QProgressBar(this);
  Place(ProgressBar1, 32, 344, 537, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  btnStart = new QPushButton(this);
  Place(btnStart, 32, 336, 233, 25);
  btnHow = new QPushButton(this);
  Place(btnHow, 352, 336, 233, 25);
  FSoundControls = new TSoundControls(this);
  Place(FSoundControls, 32, 370, 553, 28);
  FSoundControls->setAutoFillBackground(true);
  CreateLanguageRow();
  Place(FLanguageRow, 32, 406, 280, 28);
  btnClassResults = new QPushButton(this);
  Place(btnClassResults, 352, 407, 233, 25);
  connect(btnClassResults, &QPushButton::clicked, this,
          [this]() { RunGuarded([this]() { btnClassResultsClick(); }); });
  connect(btnStart, &QPushButton::clicked, this, [this]() { RunGuarded([this]() { btnStartClick(); }); });
  connect(btnHow, &QPushButton::clicked, this, [this]() { RunGuarded([this]() { btnHowClick(); }); });

  Timer1 = new QTimer(this);
  Timer1->setInterval(20);
  connect(Timer1, &QTimer::timeout, this, [this]() { RunGuarded([this]() { Timer1Timer(); }); });
  Timer1->start();
}

// "System default" first, then each language named in itself, the same in every language.
void TfrmStart::CreateLanguageRow() {
  FLanguageRow = new QWidget(this);
  FLanguageRow->setAutoFillBackground(true);
  lblLanguage = new QLabel(FLanguageRow);
  cboLanguage = new QComboBox(FLanguageRow);
  lblLanguage->setBuddy(cboLanguage);
  cboLanguage->addItem(QString(), QString());
  for (const TPickableLanguage& Language : PickableLanguages(ShippedLanguages())) {
    cboLanguage->addItem(QString::fromStdString(Language.Name), QString::fromStdString(Language.Code));
  }
  auto* Row = new QHBoxLayout(FLanguageRow);
  Row->setContentsMargins(Sc(this, 6), Sc(this, 2), Sc(this, 6), Sc(this, 2));
  Row->addWidget(lblLanguage);
  Row->addWidget(cboLanguage, 1);
  connect(cboLanguage, &QComboBox::activated, this,
          [this](int Index) { RunGuarded([this, Index]() { cboLanguageActivated(Index); }); });
}

void TfrmStart::RetranslateUi() {
  //: The start screen's picture, for a screen reader.
  Image1->setAccessibleName(tr("A rocket on its launch pad at dusk, the full Moon rising"));
  //: For a screen reader; "Orbivane" is the game's name and stays as it is.
  Image2->setAccessibleName(tr("Orbivane title logo"));
  lblLoading->setText(tr("Loading"));
  lblLoading->adjustSize();
  ProgressBar1->setAccessibleName(tr("Loading"));
  btnStart->setText(tr("&Start"));
  btnHow->setText(tr("&How to play"));
  btnClassResults->setText(tr("&Class results"));
  //: Names the list of languages the game speaks; the letter after & is its Alt key.
  lblLanguage->setText(tr("&Language:"));
  cboLanguage->setAccessibleName(tr("Language"));
  //: "System default" as the list's first entry says it.
  const QString Choice = tr("The language of every window; System default follows the computer's settings");
  cboLanguage->setAccessibleDescription(Choice);
  cboLanguage->setToolTip(Choice);
  //: The first entry of the language list: the language the computer is set to.
  cboLanguage->setItemText(0, tr("System default"));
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
  ShowWithinScreen(*FDesignWindow());
  hide();
}

// A practice flight with a full tank; its outcome does not count.
void TfrmStart::btnHowClick() {
  FMoonFlight(this, FChosenRocket(), 100, {});
}

void TfrmStart::btnClassResultsClick() {
  FOpenClassResults();
}

// Every window speaks the picked language at once, and the next start speaks it too.
void TfrmStart::cboLanguageActivated(int Index) {
  const std::string Picked = cboLanguage->itemData(Index).toString().toStdString();
  StorePickedLanguage(Picked);
  InstallTranslations(Picked.empty() ? SystemLanguage(SystemLanguageSettings(), ShippedLanguages()) : Picked);
}

void TfrmStart::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
  QWidget::changeEvent(Event);
}

// Before "Start" this is the only window, so closing it ends the program.
void TfrmStart::closeEvent(QCloseEvent* Event) {
  Event->accept();
  if (!FStarted) {
    QApplication::quit();
  }
}
