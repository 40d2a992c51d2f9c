// The class view: every result in a results folder as a sortable, filterable table beside a
// summary with plots, or above it where the window is too narrow for both side by side. A row
// opens that team's full report; the view reloads when files arrive.
#pragma once

#include "ClassSummary_u.h"
#include "ResultFolder_u.h"

#include <QWidget>

#include <functional>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRectF;
class QSortFilterProxyModel;
class QSplitter;
class QTableView;
class QTimer;
class TClassTableModel;

// Paints the summary of the rows the table shows.
class TClassSummaryView : public QWidget {
  Q_OBJECT
public:
  explicit TClassSummaryView(QWidget* Parent);
  void ShowSummary(TClassSummary Summary);
  const TClassSummary& Summary() const { return FSummary; }

protected:
  void paintEvent(QPaintEvent* Event) override;

private:
  TClassSummary FSummary;
};

class TfrmClassResults : public QWidget {
  Q_OBJECT
public:
  // Asks for the file to export to, offering Suggested; an empty answer cancels.
  using TFileChooser =
      std::function<QString(QWidget* Parent, const QString& Suggested, const QString& Filter)>;

  // Network shares may not report changes, so the folder is also looked at every so often.
  static constexpr int PollIntervalMs = 10'000;
  // Files that arrive together are read together.
  static constexpr int SettleMs = 300;
  // The summary's least size beside the table.
  static constexpr QSize WideSummary{360, 420};

  explicit TfrmClassResults(const QString& Folder, QWidget* Parent = nullptr);

  // Handlers.
  void Reload();
  void edtFilterChanged();
  void tblResultsActivated(const QModelIndex& Index);
  void btnExportCsvClick();
  void btnExportPdfClick();
  void FolderChanged();
  void PollTimerTimer();

  // Writes the summary as a one-page A4 PDF, whole or not at all.
  bool ExportSummaryPdf(const QString& FileName, QString& Error) const;
  // The results the filter lets through, in the table's order.
  std::vector<TFoundResult> ShownResults() const;

  // The narrow arrangement's: the table above the summary.
  QSize minimumSizeHint() const override;

  TFileChooser ChooseFile;

  QLabel* lblFolder = nullptr;
  QLineEdit* edtFilter = nullptr;
  QTableView* tblResults = nullptr;
  // The filter, the table and the skipped files, beside or above the summary.
  QWidget* pnlTable = nullptr;
  QSplitter* Split = nullptr;
  TClassSummaryView* SummaryView = nullptr;
  QPlainTextEdit* memSkipped = nullptr;
  QPushButton* btnExportCsv = nullptr;
  QPushButton* btnExportPdf = nullptr;

protected:
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void BuildLayout();
  void FitColumns();
  void ArrangeForWidth();
  void RetranslateUi();
  void ShowFolderState(const TResultFolder& Read);
  void RefreshSummary();
  void Warn(const QString& Text);
  QString SuggestedExport(const QString& Suffix) const;
  void PaintPdfHeader(QPainter& Painter, const QRectF& Area, const TClassSummary& Summary) const;

  QString FFolder;
  TClassTableModel* FModel = nullptr;
  QSortFilterProxyModel* FProxy = nullptr;
  QFileSystemWatcher* FWatcher = nullptr;
  QTimer* FSettleTimer = nullptr;
  QTimer* FPollTimer = nullptr;
  // What the folder held at the last reading, to see cheaply whether anything changed.
  QStringList FLastNames;
};
