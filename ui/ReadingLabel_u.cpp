/*
 * Keeps one text layout per word and reuses it while the label's text changes. Measuring and
 * painting both begin with LayOutWords, which brings the words, their offsets and the total width
 * in line with text(), so whichever comes first does the work and the other finds it done. A font
 * change empties this cache.
 */
#include "ReadingLabel_u.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TReadingLabel::TReadingLabel(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {
  // paintEvent draws the characters as they are, so QLabel must not take a text with tags for rich
  // text.
  setTextFormat(Qt::PlainText);
}

namespace {

// A word laid out on one line of its natural width, its glyphs kept for every paint.
std::shared_ptr<QTextLayout> LaidOutWord(const QString& Word, const QFont& Font) {
  auto Layout = std::make_shared<QTextLayout>(Word, Font);
  Layout->setCacheEnabled(true);
  Layout->beginLayout();
  Layout->createLine();
  Layout->endLayout();
  return Layout;
}

} // namespace

// Each word keeps the space after it: this face kerns some characters with a following space.
void TReadingLabel::LayOutWords() const {
  // Splitting an empty text still gives one empty word, so empty FWords means that nothing is laid
  // out yet, even when FLaidOut equals an empty text.
  if (FLaidOut == text() && !FWords.empty()) {
    return;
  }
  QStringList Parts = text().split(QLatin1Char(' '));
  for (qsizetype I = 0; I + 1 < Parts.size(); ++I) {
    Parts[I] += QLatin1Char(' ');
  }
  std::vector<TWord> Words;
  double Left = 0;
  for (const QString& Part : Parts) {
    // Going from "Speed: 895.44 m/s" to "Speed: 895.45 m/s" finds the first and last words here
    // and lays out only the middle one. Left is still worked out anew, since a word before may
    // have changed its width.
    const auto Kept =
        std::find_if(FWords.begin(), FWords.end(), [&Part](const TWord& Word) { return Word.Text == Part; });
    TWord Word{Part, Kept != FWords.end() ? Kept->Layout : LaidOutWord(Part, font()), Left};
    Left += Word.Layout->lineAt(0).naturalTextWidth();
    Words.push_back(std::move(Word));
  }
  FWidth = Left;
  // Replaced only after the loop, which searches the old words.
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
    Word.Layout->draw(&Painter, QPointF(Text.left() + Word.Left, Top));
  }
}

// A new font lays every word out anew.
void TReadingLabel::changeEvent(QEvent* Event) {
  // The text stays the same when the font changes, so LayOutWords would keep the old glyphs if the
  // words were not dropped here.
  if (Event->type() == QEvent::FontChange) {
    FWords.clear();
    FLaidOut.clear();
  }
  QLabel::changeEvent(Event);
}
