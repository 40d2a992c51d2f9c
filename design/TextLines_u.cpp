/*
 * Writes lines into a plain-text editor; a refill between BeginUpdate and EndUpdate is not
 * repainted midway and keeps the reader's scroll position.
 */
#include "TextLines_u.h"

#include "Translate_u.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>

TPlainTextLines::TPlainTextLines(QPlainTextEdit* Edit) : FEdit(Edit) {}

void TPlainTextLines::Clear() {
  FEdit->clear();
}

void TPlainTextLines::Append(const std::string& Line) {
  FEdit->appendPlainText(QString::fromStdString(Line));
}

void TPlainTextLines::AppendMessage(const TMessage& Line) {
  FEdit->appendPlainText(TranslatedText(Line));
}

void TPlainTextLines::BeginUpdate() {
  FScrolledTo = FEdit->verticalScrollBar()->value();
  FEdit->setUpdatesEnabled(false);
}

void TPlainTextLines::EndUpdate() {
  FEdit->moveCursor(QTextCursor::Start);
  // Must follow the cursor move, which itself scrolls to the top; if the new text is shorter, the
  // scroll bar clamps the value.
  FEdit->verticalScrollBar()->setValue(FScrolledTo);
  FEdit->setUpdatesEnabled(true);
}
