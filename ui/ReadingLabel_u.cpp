#include "ReadingLabel_u.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

TReadingLabel::TReadingLabel(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {
  setTextFormat(Qt::PlainText);
}

void TReadingLabel::LayOutWords() const {
  if (FLaidOut == text() && !FWords.empty()) {
    return;
  }
  const double Space = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
  std::vector<TWord> Words;
  double Left = 0;
  for (const QString& Part : text().split(QLatin1Char(' '))) {
    const auto Kept =
        std::find_if(FWords.begin(), FWords.end(), [&Part](const TWord& Word) { return Word.Text == Part; });
    TWord Word{Part, Kept != FWords.end() ? Kept->Layout : QStaticText(Part), Left};
    if (Kept == FWords.end()) {
      Word.Layout.setTextFormat(Qt::PlainText);
      Word.Layout.prepare(QTransform(), font());
    }
    Left += Word.Layout.size().width() + Space;
    Words.push_back(std::move(Word));
  }
  FWidth = std::max(0.0, Left - Space);
  FWords = std::move(Words);
  FLaidOut = text();
}

QSize TReadingLabel::sizeHint() const {
  LayOutWords();
  const QMargins Margins = contentsMargins();
  return QSize(static_cast<int>(std::ceil(FWidth)) + Margins.left() + Margins.right() + 2 * margin(),
               QFontMetrics(font()).height() + Margins.top() + Margins.bottom() + 2 * margin());
}

QSize TReadingLabel::minimumSizeHint() const {
  return sizeHint();
}

void TReadingLabel::paintEvent(QPaintEvent* /*Event*/) {
  LayOutWords();
  QPainter Painter(this);
  Painter.setFont(font());
  Painter.setPen(palette().color(foregroundRole()));
  const QRect Text = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const double Top = Text.top() + (Text.height() - QFontMetrics(font()).height()) / 2;
  for (const TWord& Word : FWords) {
    Painter.drawStaticText(QPointF(Text.left() + Word.Left, Top), Word.Layout);
  }
}

// A new font lays every word out anew.
void TReadingLabel::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::FontChange) {
    FWords.clear();
    FLaidOut.clear();
  }
  QLabel::changeEvent(Event);
}
