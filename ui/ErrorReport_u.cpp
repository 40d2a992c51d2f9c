#include "ErrorReport_u.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

void ShowErrorReport(const std::string& Message) {
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Orbivane"),
                        QString::fromStdString(Message));
}
