#include "TextLines_u.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

TPlainTextLines::TPlainTextLines(QPlainTextEdit* Edit) : FEdit(Edit) {}

void TPlainTextLines::Clear() {
  FEdit->clear();
}

void TPlainTextLines::Append(const std::string& Line) {
  FEdit->appendPlainText(QString::fromStdString(Line));
}

void TPlainTextLines::BeginUpdate() {
  FEdit->setUpdatesEnabled(false);
}

void TPlainTextLines::EndUpdate() {
  FEdit->moveCursor(QTextCursor::Start);
  FEdit->setUpdatesEnabled(true);
}
