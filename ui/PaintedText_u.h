// What the scenes, the charts and the report page paint as text, told to whoever listens, so that a
// test reads the painted words and their places as it reads a label's. In the game nobody listens:
// then a painted text costs one look at a pointer more.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPaintDevice;

// One painted text, a panel (no text) that texts are laid on, or a line that no text may cross.
// Places are in the logical pixels of the device painted on.
struct TPaintedText {
  QString Text;
  // Where its glyphs go (a panel: its area).
  QRectF Box;
  // The box it was laid into: its glyphs must stay inside.
  QRectF Room;
  // What the painter lets through: its clip, or the whole device.
  QRectF Shown;
  const QPaintDevice* Device = nullptr;
  // A line (no text): Box is the area its pen covers.
  bool Line = false;
};

using TPaintedTextListener = std::function<void(const TPaintedText&)>;

// Hears every painted text and panel from now until it is let go (an empty listener): one at a time.
void ListenToPaintedTexts(TPaintedTextListener Listener);

namespace PaintedTextSeam {
extern TPaintedTextListener* Listener;
void Tell(const QPainter& Painter, const QString& Text, const QRectF& Box, const QRectF& Room,
          bool Line = false);
void TellLine(const QPainter& Painter, const QLineF& Line);
} // namespace PaintedTextSeam

inline bool PaintedTextsHeard() {
  return PaintedTextSeam::Listener != nullptr;
}
// Tells of a text already drawn whose glyphs take Box (painter coordinates), laid into Room.
inline void TellPaintedText(const QPainter& Painter, const QString& Text, const QRectF& Box,
                            const QRectF& Room) {
  if (PaintedTextsHeard()) {
    PaintedTextSeam::Tell(Painter, Text, Box, Room);
  }
}
// Tells of a panel drawn over Area, that texts lie on.
inline void TellPaintedPanel(const QPainter& Painter, const QRectF& Area) {
  if (PaintedTextsHeard()) {
    PaintedTextSeam::Tell(Painter, QString(), Area, Area);
  }
}
// Tells of a straight line drawn from the painter's pen, that texts must keep clear of.
inline void TellPaintedLine(const QPainter& Painter, const QLineF& Line) {
  if (PaintedTextsHeard()) {
    PaintedTextSeam::TellLine(Painter, Line);
  }
}
// QPainter::drawText into Room with Flags, told.
void DrawToldText(QPainter& Painter, const QRectF& Room, int Flags, const QString& Text);
