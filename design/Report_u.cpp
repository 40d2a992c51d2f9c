#include "Report_u.h"

#include "Access_u.h"
#include "Colours_u.h"

#include "ReportFile_u.h"
#include "ScreenRoom_u.h"
#include "Translate_u.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Text and plots side by side; shrunk to the screen when it is smaller (1366 x 768 fits whole).
constexpr int WantedWidth = 1240;
constexpr int WantedHeight = 680;
// Saved pictures are drawn at twice the 96-per-inch page, sharp enough to print.
constexpr int PngScale = 2;
constexpr int PdfResolution = 300;
// The white margin around the plots in the window.
const QMarginsF PlotMargins(10, 8, 10, 6);
// The report's text reads in lines of at least this many characters, at the window's least size too.
constexpr int TextMinimumColumns = 40;

QString Num(const char* Pattern, double Value, const TNumberFormat& Fmt) {
  return QString::fromStdString(FormatFloat(Pattern, Value, Fmt));
}

QString Milestone(const TFlightEvent& E, const TNumberFormat& Fmt) {
  if (E.Kind == ekTouchdown || E.Kind == ekCrash)
    //: A flight's end for a screen reader: %1 is the event, %2 the time in seconds (s), %3 and %4
    //: the speeds down and sideways in metres per second.
    return TFlightPlotsView::tr("%1 at %2 s, %3 m/s down, %4 m/s sideways")
        .arg(FlightEventName(E.Kind), Num("#,##0.0", E.TimeS, Fmt),
             Num("#,##0.0", -E.VerticalSpeedMPerS, Fmt), Num("#,##0.0", E.SidewaysSpeedMPerS, Fmt));
  //: A flight's milestone for a screen reader: %1 is the event, %2 the time in seconds (s).
  return TFlightPlotsView::tr("%1 at %2 s").arg(FlightEventName(E.Kind), Num("#,##0.0", E.TimeS, Fmt));
}

QString EventSentence(const QString& Flight, const TFlightRecord& Record, const TNumberFormat& Fmt) {
  QStringList Parts;
  for (const TFlightEvent& E : Record.Events) {
    if (E.Kind != ekLandingModeAutomatic && E.Kind != ekLandingModeManual)
      Parts.append(Milestone(E, Fmt));
  }
  if (Record.Samples.empty())
    //: %1 is the flight: Launch or Moon flight.
    return TFlightPlotsView::tr("%1: not flown.").arg(Flight);
  //: %1 is the flight: Launch or Moon flight; %2 its milestones, one after another.
  return TFlightPlotsView::tr("%1: %2.").arg(Flight, Parts.isEmpty() ? TFlightPlotsView::tr("no milestones")
                                                                     : Parts.join(QStringLiteral("; ")));
}

bool SetUpWithDialog(QPrinter& Printer, QWidget* Parent) {
  QPrintDialog Dialog(&Printer, Parent);
  return Dialog.exec() == QDialog::Accepted;
}

bool IsPng(const QString& FileName) {
  return QFileInfo(FileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

// A character the system would refuse in a file name is replaced, so a mission or team name can
// never point the suggestion into another folder.
QString SafeForFileName(QString Name) {
  static const QString Refused = QStringLiteral("/\\:*?\"<>|");
  for (QChar& C : Name)
    if (Refused.contains(C) || C.category() == QChar::Other_Control)
      C = QLatin1Char('-');
  return Name;
}

QString WarningTitle() {
  //: The title of a message box that says the report could not be saved or printed.
  return TReportForm::tr("Warning");
}

} // namespace

TMissionReport MissionReport(const TMissionSpec& Mission, const TPlanResult& Plan,
                             const TFlightRecord& Launch, const TMoonOutcome& Outcome,
                             const std::string& Team) {
  const TMoonFlightFacts Flight =
      FlightFactsOf(Outcome.Flown, Outcome.Landed, Outcome.FuelLeft, Outcome.Record);
  TMissionReport Report{{},
                        {},
                        {Launch, Outcome.Record},
                        QString::fromStdString(Team),
                        CatalogueText(Mission.Name),
                        TeamReportMessages(Mission, Plan, Flight, Team)};
  RetranslateReport(Report);
  return Report;
}

void RetranslateReport(TMissionReport& Report) {
  if (!Report.MissionMessage.Source.empty())
    Report.MissionName = TranslatedText(Report.MissionMessage);
  if (Report.LineMessages.empty())
    return;
  Report.Lines.clear();
  for (const TMessage& Line : Report.LineMessages)
    Report.Lines << TranslatedText(Line);
}

TFlightPlotsView::TFlightPlotsView(const TReportFlights& Flights, QWidget* Parent)
    : QWidget(Parent), FFlights(Flights) {
  setObjectName(QStringLiteral("FlightPlots"));
  setMinimumSize((ReportChartsMinimumArea().grownBy(PlotMargins)).toSize());
  RetranslateUi();
}

void TFlightPlotsView::RetranslateUi() {
  setAccessibleName(tr("Flight plots"));
  setAccessibleDescription(FlightPlotsSummary(FFlights, UserNumberFormat()));
}

// The charts' words change with the language: they are painted anew.
void TFlightPlotsView::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    FPainted = QImage();
    update();
  }
  QWidget::changeEvent(Event);
}

QRectF TFlightPlotsView::PlotArea() const {
  return QRectF(rect()).marginsRemoved(PlotMargins);
}

QImage TFlightPlotsView::PaintedPlots(double Ratio) const {
  QImage Image(size() * Ratio, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Ratio);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  PaintFlightPlots(Painter, PlotArea(), FFlights, UserNumberFormat());
  return Image;
}

void TFlightPlotsView::paintEvent(QPaintEvent* /*Event*/) {
  // A new size or ratio (the window resized, or moved to another screen) paints the plots anew.
  const double Ratio = devicePixelRatioF();
  if (FPainted.size() != size() * Ratio || FPainted.devicePixelRatio() != Ratio)
    FPainted = PaintedPlots(Ratio);
  QPainter Painter(this);
  Painter.drawImage(0, 0, FPainted);
}

QString FlightPlotsSummary(const TReportFlights& Flights, const TNumberFormat& Fmt) {
  return EventSentence(TFlightPlotsView::tr("Launch"), Flights.Launch, Fmt) + QLatin1Char(' ') +
         EventSentence(TFlightPlotsView::tr("Moon flight"), Flights.Moon, Fmt);
}

TReportForm::TReportForm(const TMissionReport& Report, QWidget* Parent)
    : QDialog(Parent), ChooseSaveFile(ChooseReportFile), MakeFile(MakeSaveFile),
      SetUpPrinter(SetUpWithDialog), FReport(Report) {
  setObjectName(QStringLiteral("ReportForm"));
  BuildLayout();
  RetranslateUi();
  FitOnScreen();
  SetUpWindowAccess(this);
}

// The report's own lines are made again in the new language; a saved report read back keeps its
// text.
void TReportForm::RetranslateUi() {
  setWindowTitle(tr("Orbivane | Mission Report"));
  Text->setAccessibleName(tr("Mission report"));
  RetranslateReport(FReport);
  Text->setPlainText(FReport.Lines.join(QLatin1Char('\n')));
  //: S is its Alt key.
  btnSave->setText(tr("&Save..."));
  //: P is its Alt key.
  btnPrint->setText(tr("&Print..."));
}

void TReportForm::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QDialog::changeEvent(Event);
}

void TReportForm::BuildLayout() {
  lblNotice = new QLabel(this);
  lblNotice->setObjectName(QStringLiteral("ReportNotice"));
  lblNotice->setWordWrap(true);
  lblNotice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lblNotice->setStyleSheet(ProblemNoteStyleSheet());
  lblNotice->hide();
  Text = new QPlainTextEdit(this);
  Text->setReadOnly(true);
  Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont Mono(QStringLiteral("Consolas"));
  Mono.setPointSize(10);
  Text->setFont(Mono);
  Text->setMinimumWidth(Text->fontMetrics().horizontalAdvance(QString(TextMinimumColumns, QLatin1Char('M'))) +
                        Text->verticalScrollBar()->sizeHint().width() + 2 * Text->frameWidth() +
                        2 * qRound(Text->document()->documentMargin()));
  Plots = new TFlightPlotsView(FReport.Flights, this);
  btnSave = new QPushButton(this);
  btnPrint = new QPushButton(this);
  // ENTER must not save or print by surprise: only a click or SPACE on the button does.
  for (QPushButton* Button : {btnSave, btnPrint}) {
    Button->setAutoDefault(false);
    Button->setDefault(false);
  }
  connect(btnSave, &QPushButton::clicked, this, &TReportForm::btnSaveClick);
  connect(btnPrint, &QPushButton::clicked, this, &TReportForm::btnPrintClick);

  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch(1);
  Buttons->addWidget(btnSave);
  Buttons->addWidget(btnPrint);
  auto* Panes = new QHBoxLayout;
  Panes->addWidget(Text, 2);
  Panes->addWidget(Plots, 3);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 6);
  Layout->addWidget(lblNotice);
  Layout->addLayout(Panes, 1);
  Layout->addLayout(Buttons);
  Buttons->setContentsMargins(6, 0, 6, 0);
}

void TReportForm::FitOnScreen() {
  resize(WantedWidth, WantedHeight);
  // Centred over the design window, but inside the screen with its frame.
  FitWithinScreen(*this, parentWidget());
}

void TReportForm::PaintPage(QPainter& Painter, const QRectF& Target) const {
  const QSizeF Page = A4PageSize();
  const double Scale = std::min(Target.width() / Page.width(), Target.height() / Page.height());
  Painter.save();
  Painter.translate(Target.topLeft());
  Painter.scale(Scale, Scale);
  PaintReportPage(Painter, QRectF(QPointF(0, 0), Page), FReport.Lines, FReport.Flights, UserNumberFormat());
  Painter.restore();
}

QString TReportForm::SuggestedFileName() const {
  const QString Mission = SafeForFileName(FReport.MissionName);
  const QString Date = QDate::currentDate().toString(Qt::ISODate);
  const QString Name =
      FReport.Team.isEmpty()
          //: A file name: %1 is the mission, %2 the date (yyyy-mm-dd).
          ? tr("Orbivane report - %1 - %2.pdf").arg(Mission, Date)
          //: A file name: %1 is the team, %2 the mission, %3 the date (yyyy-mm-dd).
          : tr("Orbivane report - %1 - %2 - %3.pdf").arg(SafeForFileName(FReport.Team), Mission, Date);
  return QDir(ReportFolder()).filePath(SafeForFileName(Name));
}

// The saved PDF's title and the print job's name.
QString TReportForm::DocumentName() const {
  //: %1 is the mission's name.
  return tr("Orbivane report - %1").arg(FReport.MissionName);
}

void TReportForm::ShowNotice(const QString& Line) {
  lblNotice->setText(Line);
  lblNotice->setAccessibleName(Line);
  lblNotice->show();
}

bool TReportForm::WritePdf(QIODevice& Device) const {
  QPdfWriter Writer(&Device);
  Writer.setPageSize(QPageSize(QPageSize::A4));
  Writer.setPageOrientation(QPageLayout::Portrait);
  Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  Writer.setResolution(PdfResolution);
  Writer.setTitle(DocumentName());
  Writer.setCreator(QStringLiteral("Orbivane"));
  QPainter Painter;
  if (!Painter.begin(&Writer))
    return false;
  PaintPage(Painter, QRectF(0, 0, Writer.width(), Writer.height()));
  return Painter.end();
}

bool TReportForm::WritePng(QIODevice& Device) const {
  QImage Image((A4PageSize() * PngScale).toSize(), QImage::Format_RGB32);
  Image.setDevicePixelRatio(PngScale);
  const int DotsPerMeter = qRound(96 * PngScale / 0.0254);
  Image.setDotsPerMeterX(DotsPerMeter);
  Image.setDotsPerMeterY(DotsPerMeter);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  PaintPage(Painter, QRectF(QPointF(0, 0), A4PageSize()));
  Painter.end();
  return Image.save(&Device, "PNG");
}

bool TReportForm::SaveReport(const QString& FileName, QString& Error) const {
  // The whole page is made before the file is touched, so a page that cannot be drawn spoils nothing.
  QByteArray Page;
  QBuffer Buffer(&Page);
  Buffer.open(QIODevice::WriteOnly);
  if (!(IsPng(FileName) ? WritePng(Buffer) : WritePdf(Buffer))) {
    Error = tr("the page could not be drawn");
    return false;
  }
  return WriteWholeFile(FileName, Page, MakeFile, Error);
}

void TReportForm::btnSaveClick() {
  const QString FileName = ChooseSaveFile(this, SuggestedFileName());
  if (FileName.isEmpty())
    return;
  QString Error;
  if (!SaveReport(FileName, Error)) {
    QMessageBox::warning(
        this, WarningTitle(),
        //: %1 is the file's path, %2 why it could not be saved.
        tr("The report could not be saved to %1: %2.").arg(QDir::toNativeSeparators(FileName), Error));
    return;
  }
  RememberReportFolder(FileName);
}

void TReportForm::btnPrintClick() {
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setPageSize(QPageSize(QPageSize::A4));
  Printer.setPageOrientation(QPageLayout::Portrait);
  Printer.setDocName(DocumentName());
  if (!SetUpPrinter(Printer, this))
    return;
  QPainter Painter;
  if (!Painter.begin(&Printer)) {
    QMessageBox::warning(this, WarningTitle(), tr("The report could not be printed."));
    return;
  }
  // The painter starts at the printable area's corner.
  const QRect Area = Printer.pageLayout().paintRectPixels(Printer.resolution());
  PaintPage(Painter, QRectF(0, 0, Area.width(), Area.height()));
  Painter.end();
}
