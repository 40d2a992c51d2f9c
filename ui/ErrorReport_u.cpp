/*
 * Shows a modal critical message box over the active window, with a translated general text for an
 * error that has none of its own.
 */
#include "ErrorReport_u.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

void ShowErrorReport(const std::string& Message) {
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Orbivane"),
                        QString::fromStdString(Message));
}

void ShowUnexpectedErrorReport() {
  ShowErrorReport(QCoreApplication::translate("ErrorReport", "An unexpected error occurred.").toStdString());
}
