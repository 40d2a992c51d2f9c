#include "ClassView_u.h"

#include "ClassHeader_u.h"
#include "ClassPlots_u.h"
#include "ClassTable_u.h"
#include "Fonts_u.h"
#include "Report_u.h"
#include "ResultCsv_u.h"

#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PdfResolution = 300;
// A third of the window's default width: the table takes two, the summary one.
constexpr int SplitShare = 450;
// Below the table the summary's charts stand side by side: they need less height and more width.
constexpr QSize SummaryBelow(900, 330);
constexpr int LeastRows = 3;

QString ChooseWithDialog(QWidget* Parent, const QString& Suggested, const QString& Filter) {
  return QFileDialog::getSaveFileName(Parent, TfrmClassResults::tr("Export class results"), Suggested,
                                      Filter);
}

// The header of the summary page, in logical pixels.
constexpr double PageMargin = 40;
constexpr double HeaderHeight = 110;

} // namespace

TClassSummaryView::TClassSummaryView(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("ClassSummary"));
  setMinimumSize(TfrmClassResults::WideSummary);
}

void TClassSummaryView::ShowSummary(TClassSummary Summary) {
  FSummary = std::move(Summary);
  setAccessibleDescription(ClassSummaryText(FSummary));
  update();
}

void TClassSummaryView::paintEvent(QPaintEvent* /*Event*/) {
  QPainter Painter(this);
  Painter.fillRect(rect(), Qt::white);
  PaintClassSummary(Painter, QRectF(rect()).adjusted(10, 8, -10, -6), FSummary, UserNumberFormat());
}

TfrmClassResults::TfrmClassResults(const QString& Folder, QWidget* Parent)
    : QWidget(Parent), ChooseFile(ChooseWithDialog), FFolder(Folder) {
  setObjectName(QStringLiteral("frmClassResults"));
  BuildLayout();
  RetranslateUi();
  FWatcher = new QFileSystemWatcher(this);
  FWatcher->addPath(Folder);
  connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, &TfrmClassResults::FolderChanged);
  FSettleTimer = new QTimer(this);
  FSettleTimer->setSingleShot(true);
  FSettleTimer->setInterval(SettleMs);
  connect(FSettleTimer, &QTimer::timeout, this, &TfrmClassResults::Reload);
  FPollTimer = new QTimer(this);
  FPollTimer->setInterval(PollIntervalMs);
  connect(FPollTimer, &QTimer::timeout, this, &TfrmClassResults::PollTimerTimer);
  FPollTimer->start();
  resize(1360, 800);
  Reload();
  tblResults->resizeColumnsToContents();
  // The design's name is the longest text: its column takes the room the others leave and elides
  // the rest (the whole name is its tool tip), so the table needs no sideways scrolling.
  tblResults->horizontalHeader()->setSectionResizeMode(clDesign, QHeaderView::Stretch);
  // The column sorted by now keeps room for the arrow, the one sorted by before gives it back.
  connect(tblResults->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &TfrmClassResults::FitColumns);
}

// Every column but the design's is as wide as its widest text; the table may not become narrower
// than all of them and the design's title, and the window not narrower than the table.
void TfrmClassResults::FitColumns() {
  QHeaderView* Header = tblResults->horizontalHeader();
  int Needed = 2 * tblResults->frameWidth() + tblResults->verticalScrollBar()->sizeHint().width() +
               Header->sectionSizeHint(clDesign);
  for (int Column = 0; Column < FModel->columnCount(); ++Column) {
    if (Column != clDesign) {
      tblResults->resizeColumnToContents(Column);
      Needed += Header->sectionSize(Column);
    }
  }
  pnlTable->setMinimumWidth(Needed);
  // Above the summary at the window's least size, the table still shows a few rows.
  tblResults->setMinimumHeight(2 * tblResults->frameWidth() + Header->sizeHint().height() +
                               LeastRows * tblResults->verticalHeader()->defaultSectionSize());
  setMinimumSize(minimumSizeHint());
  ArrangeForWidth();
}

QSize TfrmClassResults::minimumSizeHint() const {
  const QMargins Margins = layout()->contentsMargins();
  const int Spacing = layout()->spacing();
  const QSize Top = layout()->itemAt(0)->minimumSize();
  const QSize Table = pnlTable->minimumSizeHint().expandedTo(pnlTable->minimumSize());
  const int Width = std::max({Top.width(), Table.width(), SummaryBelow.width()});
  const int Height =
      Top.height() + Spacing +
      std::max(Table.height() + Split->handleWidth() + SummaryBelow.height(), WideSummary.height());
  return QSize(Width + Margins.left() + Margins.right(), Height + Margins.top() + Margins.bottom());
}

// The summary stands beside the table where both fit, as the window opens; below it where not.
void TfrmClassResults::ArrangeForWidth() {
  const QMargins Margins = layout()->contentsMargins();
  const int Room = width() - Margins.left() - Margins.right() - Split->handleWidth();
  const bool Beside = Room >= pnlTable->minimumWidth() + WideSummary.width();
  const Qt::Orientation Wanted = Beside ? Qt::Horizontal : Qt::Vertical;
  if (Split->orientation() == Wanted)
    return;
  Split->setOrientation(Wanted);
  SummaryView->setMinimumSize(Beside ? WideSummary : SummaryBelow);
  // The table keeps two thirds beside the summary as the window opens; below it, the summary
  // keeps its least height and the table the rest.
  const int Tall = height() - Margins.top() - Margins.bottom() - layout()->itemAt(0)->sizeHint().height() -
                   layout()->spacing() - Split->handleWidth();
  Split->setSizes(Beside ? QList<int>{2 * SplitShare, SplitShare}
                         : QList<int>{std::max(Tall - SummaryBelow.height(), 1), SummaryBelow.height()});
}

void TfrmClassResults::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  ArrangeForWidth();
}

void TfrmClassResults::BuildLayout() {
  lblFolder = new QLabel(this);
  lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  edtFilter = new QLineEdit(this);
  edtFilter->setClearButtonEnabled(true);
  connect(edtFilter, &QLineEdit::textChanged, this, &TfrmClassResults::edtFilterChanged);
  btnExportCsv = new QPushButton(this);
  btnExportPdf = new QPushButton(this);
  connect(btnExportCsv, &QPushButton::clicked, this, &TfrmClassResults::btnExportCsvClick);
  connect(btnExportPdf, &QPushButton::clicked, this, &TfrmClassResults::btnExportPdfClick);

  FModel = new TClassTableModel(this);
  FProxy = new QSortFilterProxyModel(this);
  FProxy->setSourceModel(FModel);
  FProxy->setSortRole(SortRole);
  FProxy->setFilterKeyColumn(-1);
  FProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  tblResults = new QTableView(this);
  tblResults->setObjectName(QStringLiteral("ClassTable"));
  tblResults->setHorizontalHeader(new TClassHeader(tblResults));
  tblResults->setModel(FProxy);
  tblResults->setSortingEnabled(true);
  tblResults->sortByColumn(clTime, Qt::DescendingOrder);
  tblResults->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblResults->setSelectionMode(QAbstractItemView::SingleSelection);
  tblResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblResults->verticalHeader()->hide();
  connect(tblResults, &QTableView::activated, this, &TfrmClassResults::tblResultsActivated);

  SummaryView = new TClassSummaryView(this);
  memSkipped = new QPlainTextEdit(this);
  memSkipped->setReadOnly(true);
  memSkipped->setMaximumHeight(90);

  auto* Top = new QHBoxLayout;
  Top->addWidget(lblFolder, 1);
  Top->addWidget(btnExportCsv);
  Top->addWidget(btnExportPdf);
  pnlTable = new QWidget(this);
  auto* LeftLayout = new QVBoxLayout(pnlTable);
  LeftLayout->setContentsMargins(0, 0, 0, 0);
  LeftLayout->addWidget(edtFilter);
  LeftLayout->addWidget(tblResults, 1);
  LeftLayout->addWidget(memSkipped);
  Split = new QSplitter(Qt::Horizontal, this);
  Split->setChildrenCollapsible(false);
  Split->addWidget(pnlTable);
  Split->addWidget(SummaryView);
  // The table's eight columns want more room than the plots.
  Split->setStretchFactor(0, 2);
  Split->setStretchFactor(1, 1);
  Split->setSizes({2 * SplitShare, SplitShare});
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Top);
  Layout->addWidget(Split, 1);
}

void TfrmClassResults::RetranslateUi() {
  setWindowTitle(tr("Orbivane | Class results"));
  //: The filter looks through every column of the table.
  edtFilter->setPlaceholderText(tr("Filter by team, mission, design, outcome or grade"));
  edtFilter->setAccessibleName(tr("Filter"));
  btnExportCsv->setText(tr("Export &CSV..."));
  btnExportPdf->setText(tr("Export summary &PDF..."));
  tblResults->setAccessibleName(tr("Class results"));
  SummaryView->setAccessibleName(tr("Class summary"));
  memSkipped->setAccessibleName(tr("Skipped files"));
  FModel->Retranslate();
}

// The folder's line, the skipped files' reasons and the summary are made again in the new language.
void TfrmClassResults::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    Reload();
  }
  QWidget::changeEvent(Event);
}

void TfrmClassResults::Reload() {
  TResultFolder Known{FModel->Results(), {}, {}};
  const TResultFolder Read = ReadResultFolder(FFolder, Known);
  FLastNames = QDir(FFolder).entryList(QDir::Files, QDir::Name);
  // The watcher forgets a folder that went away; it is watched again once it is back.
  if (FWatcher && FWatcher->directories().isEmpty() && Read.Problem.isEmpty())
    FWatcher->addPath(FFolder);
  FModel->SetResults(Read.Results);
  ShowFolderState(Read);
  RefreshSummary();
  FitColumns();
}

void TfrmClassResults::ShowFolderState(const TResultFolder& Read) {
  const QString Where = QDir::toNativeSeparators(FFolder);
  lblFolder->setText(Read.Problem.isEmpty()
                         //: %n is how many results, %1 the folder.
                         ? tr("%n results in %1", nullptr, static_cast<int>(Read.Results.size())).arg(Where)
                         : Read.Problem);
  QStringList Lines;
  for (const TSkippedFile& Skipped : Read.Skipped)
    //: %1 is the file's name, %2 why it was not read.
    Lines.append(tr("Skipped %1: %2.").arg(Skipped.FileName, Skipped.Why));
  memSkipped->setPlainText(Lines.join(QLatin1Char('\n')));
  memSkipped->setVisible(!Lines.isEmpty());
}

std::vector<TFoundResult> TfrmClassResults::ShownResults() const {
  std::vector<TFoundResult> Shown;
  for (int Row = 0; Row < FProxy->rowCount(); ++Row)
    Shown.push_back(
        FModel->Results()[static_cast<std::size_t>(FProxy->mapToSource(FProxy->index(Row, 0)).row())]);
  return Shown;
}

void TfrmClassResults::RefreshSummary() {
  std::vector<const TClassResult*> Shown;
  for (int Row = 0; Row < FProxy->rowCount(); ++Row)
    Shown.push_back(
        &FModel->Results()[static_cast<std::size_t>(FProxy->mapToSource(FProxy->index(Row, 0)).row())]
             .Result);
  SummaryView->ShowSummary(SummariseClass(Shown));
}

void TfrmClassResults::edtFilterChanged() {
  FProxy->setFilterFixedString(edtFilter->text());
  RefreshSummary();
}

void TfrmClassResults::tblResultsActivated(const QModelIndex& Index) {
  const auto& Found = FModel->Results()[static_cast<std::size_t>(FProxy->mapToSource(Index).row())];
  TClassResult Full;
  QString Why;
  if (!ReadResultFile(QDir(FFolder).filePath(Found.FileName), Full, Why))
    return Warn(tr("The result %1 cannot be read: %2.").arg(Found.FileName, Why));
  TMissionReport Shown{QString::fromStdString(Full.Mission),
                       {},
                       TReportFlights{Full.Launch, Full.Moon},
                       QString::fromStdString(Full.Team)};
  for (const std::string& Line : Full.ReportLines)
    Shown.Lines.append(QString::fromStdString(Line));
  auto* Report = new TReportForm(Shown, this);
  Report->setAttribute(Qt::WA_DeleteOnClose);
  //: %1 is the team's name.
  Report->setWindowTitle(tr("Orbivane | Mission Report | %1").arg(QString::fromStdString(Full.Team)));
  Report->open();
}

void TfrmClassResults::FolderChanged() {
  FSettleTimer->start();
}

void TfrmClassResults::PollTimerTimer() {
  if (QDir(FFolder).entryList(QDir::Files, QDir::Name) != FLastNames)
    Reload();
}

QString TfrmClassResults::SuggestedExport(const QString& Suffix) const {
  //: The file name offered for an export: %1 is the date, %2 the file's ending (csv, pdf).
  const QString Name =
      tr("Orbivane class results - %1.%2").arg(QDate::currentDate().toString(Qt::ISODate), Suffix);
  return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(Name);
}

void TfrmClassResults::Warn(const QString& Text) {
  QMessageBox::warning(this, tr("Warning"), Text);
}

void TfrmClassResults::btnExportCsvClick() {
  const QString FileName = ChooseFile(this, SuggestedExport(QStringLiteral("csv")), tr("CSV table (*.csv)"));
  QString Error;
  if (!FileName.isEmpty() && !WriteResultsCsv(FileName, ShownResults(), Error))
    Warn(tr("The table could not be saved to %1: %2.").arg(QDir::toNativeSeparators(FileName), Error));
}

void TfrmClassResults::btnExportPdfClick() {
  const QString FileName =
      ChooseFile(this, SuggestedExport(QStringLiteral("pdf")), tr("PDF document (*.pdf)"));
  QString Error;
  if (!FileName.isEmpty() && !ExportSummaryPdf(FileName, Error))
    Warn(tr("The summary could not be saved to %1: %2.").arg(QDir::toNativeSeparators(FileName), Error));
}

// The page's title, the folder, the filter when one is set, and the summary in words.
void TfrmClassResults::PaintPdfHeader(QPainter& Painter, const QRectF& Area,
                                      const TClassSummary& Summary) const {
  Painter.setPen(Qt::black);
  Painter.setFont(SegoeFont(18, true));
  const double TitleH = QFontMetricsF(Painter.font()).height();
  Painter.drawText(Area, Qt::AlignLeft | Qt::AlignTop,
                   //: The summary page's title; %1 is the date.
                   tr("Orbivane class results, %1").arg(QDate::currentDate().toString(Qt::ISODate)));
  QStringList Lines{tr("Folder: %1").arg(QDir::toNativeSeparators(FFolder))};
  if (!edtFilter->text().isEmpty())
    Lines.append(tr("Filter: %1").arg(edtFilter->text()));
  Lines.append(ClassSummaryText(Summary));
  Painter.setFont(SegoeFont(12));
  Painter.drawText(Area.adjusted(0, TitleH + 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   Lines.join(QLatin1Char('\n')));
}

bool TfrmClassResults::ExportSummaryPdf(const QString& FileName, QString& Error) const {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly)) {
    Error = File.errorString();
    return false;
  }
  QPdfWriter Writer(&File);
  Writer.setPageSize(QPageSize(QPageSize::A4));
  Writer.setPageOrientation(QPageLayout::Landscape);
  Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  Writer.setResolution(PdfResolution);
  Writer.setTitle(tr("Orbivane class results"));
  Writer.setCreator(QStringLiteral("Orbivane"));
  QPainter Painter;
  if (!Painter.begin(&Writer)) {
    Error = tr("the page could not be drawn");
    File.cancelWriting();
    return false;
  }
  const double Scale = PdfResolution / 96.0;
  Painter.scale(Scale, Scale);
  const QRectF Page(0, 0, Writer.width() / Scale, Writer.height() / Scale);
  const QRectF Inner = Page.adjusted(PageMargin, PageMargin, -PageMargin, -PageMargin);
  const TClassSummary& Summary = SummaryView->Summary();
  PaintPdfHeader(Painter, QRectF(Inner.topLeft(), QSizeF(Inner.width(), HeaderHeight)), Summary);
  PaintClassSummary(Painter, Inner.adjusted(0, HeaderHeight, 0, 0), Summary, UserNumberFormat());
  Painter.end();
  if (!File.commit()) {
    Error = File.errorString();
    return false;
  }
  return true;
}
