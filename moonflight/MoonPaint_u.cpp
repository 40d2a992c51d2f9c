/*
 * Paints a frame's parts onto a QPainter. std::visit hands the drawing held by a part to the
 * matching overload of one visitor, which sets the pen, brush or font it needs before it draws, so
 * no part relies on what the one before left behind. A part can be painted whole or only within a
 * region; the second way first tries to replace a panel by plain fills of its colour. Smoothing is
 * switched on just around the shapes and pictures that need it.
 */
#include "MoonPaint_u.h"

#include "PaintedText_u.h"

#include <QPainter>
#include <QRectF>

#include <array>
#include <numbers>
#include <variant>

namespace {

const QColor FuelTrough(43, 28, 66);
const QColor FuelOutline(139, 110, 170);
const QPen TrackPen(QColor(216, 180, 254), 1, Qt::DotLine);

// The 1-pixel outline of Box, right and bottom exclusive, runs through the centres of its edge pixels.
QRectF OutlineRect(const QRect& Box) {
  // A box 10 px wide at column 20 covers columns 20 to 29, so its outline runs from 20.5 to 29.5,
  // a width of 9.
  return {Box.left() + 0.5, Box.top() + 0.5, static_cast<double>(Box.width() - 1),
          static_cast<double>(Box.height() - 1)};
}

// Antialiasing is off afterwards, whatever it was before. The pen and brush are the caller's.
void DrawEllipseIn(QPainter& Canvas, const QRect& Box) {
  Canvas.setRenderHint(QPainter::Antialiasing, true);
  Canvas.drawEllipse(OutlineRect(Box));
  Canvas.setRenderHint(QPainter::Antialiasing, false);
}

// With the half-pixel inset of OutlineRect the drawn line has a radius of Radius - 0.5, centred
// exactly on Centre.
QRect RingBox(QPoint Centre, int Radius) {
  return BoxBetween(Centre.x() - Radius, Centre.y() - Radius, Centre.x() + Radius, Centre.y() + Radius);
}

void DrawImage(QPainter& Canvas, const QImage& Image, QPoint Centre, QSize Size, double Angle) {
  Canvas.save();
  Canvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // Moving before turning makes the picture turn about its own centre; in the other order the
  // rotation would swing Centre around the canvas origin.
  Canvas.translate(Centre);
  Canvas.rotate(Angle * 180 / std::numbers::pi);
  Canvas.drawImage(QRectF(-Size.width() / 2.0, -Size.height() / 2.0, Size.width(), Size.height()), Image);
  Canvas.restore();
}

const QImage& PictureOf(const TMoonPictures& Pictures, TMoonPicture Which) {
  switch (Which) {
  case TMoonPicture::Earth:
    return Pictures.Earth;
  case TMoonPicture::Flag:
    return Pictures.Flag;
  case TMoonPicture::Moon:
    break;
  }
  return Pictures.Moon;
}

// Draws one kind of part.
struct TPartPainter {
  QPainter& Canvas;
  const TMoonPictures& Pictures;

  void operator()(const TNoPart&) const {}
  void operator()(const TBackgroundPart& Part) const {
    Canvas.save();
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    Canvas.drawImage(QRect(QPoint(0, 0), Part.Size), Pictures.Background);
    Canvas.restore();
  }
  void operator()(const TPicturePart& Part) const {
    DrawImage(Canvas, PictureOf(Pictures, Part.Picture), Part.Centre, Part.Size, 0);
  }
  void operator()(const TTextPart& Part) const {
    Canvas.setFont(Part.Text->Font);
    Canvas.setPen(QColor(Part.Color));
    // The point is the text's top-left corner, as the layout gives it.
    Canvas.drawStaticText(Part.At, Part.Text->Laid);
    const QRectF Box(Part.At, Part.Text->Laid.size());
    TellPaintedText(Canvas, Part.Text->Laid.text(), Box, Box);
  }
  void operator()(const TBoxPart& Part) const {
    Canvas.setRenderHint(QPainter::Antialiasing, true);
    Canvas.setPen(QPen(QColor(Part.Line), 1));
    Canvas.setBrush(QColor(Part.Fill));
    // Corner is the rounding's diameter: 12 gives a radius of 6.
    const double Radius = Part.Corner / 2.0;
    Canvas.drawRoundedRect(OutlineRect(Part.Area), Radius, Radius);
    TellPaintedPanel(Canvas, Part.Area);
    Canvas.setRenderHint(QPainter::Antialiasing, false);
  }
  void operator()(const TRingPart& Part) const {
    Canvas.setPen(Part.Pen);
    Canvas.setBrush(Qt::NoBrush);
    DrawEllipseIn(Canvas, RingBox(Part.Centre, Part.Radius));
  }
  void operator()(const TTrackPart& Part) const {
    Canvas.setPen(TrackPen);
    Canvas.setBrush(Qt::NoBrush);
    DrawEllipseIn(Canvas, RingBox(Part.Centre, Part.Radius));
  }
  void operator()(const TShapePart& Part) const;
  void operator()(const TFuelBarPart& Part) const {
    Canvas.fillRect(Part.Bar, FuelTrough);
    if (Part.FuelWidth > 0) {
      Canvas.fillRect(QRect(Part.Bar.topLeft(), QSize(Part.FuelWidth, Part.Bar.height())),
                      QColor(Part.FuelColor));
    }
    Canvas.setPen(QPen(FuelOutline, 1));
    Canvas.setBrush(Qt::NoBrush);
    // An unsmoothed 1-pixel outline covers one column and one row more than its rectangle's size,
    // so the rectangle is one smaller to keep the line inside Bar.
    Canvas.drawRect(Part.Bar.adjusted(0, 0, -1, -1));
  }
  void operator()(const TRocketPart& Part) const;
};

void TPartPainter::operator()(const TShapePart& Part) const {
  Canvas.setPen(Part.Pen);
  Canvas.setBrush(Part.Brush);
  switch (Part.Shape) {
  case TShape::Ellipse:
    DrawEllipseIn(Canvas, Part.Box);
    break;
  case TShape::Outline:
    Canvas.drawRect(Part.Box);
    break;
  case TShape::Fill:
    Canvas.fillRect(Part.Box, Part.Brush.color());
    break;
  // A line takes its ends from the first two of Points, so it needs at least two; Box plays no
  // role here.
  case TShape::Line:
    Canvas.drawLine(Part.Points.at(0), Part.Points.at(1));
    break;
  case TShape::Polyline:
    Canvas.drawPolyline(Part.Points);
    break;
  }
}

void TPartPainter::operator()(const TRocketPart& Part) const {
  const int X = Part.Pose.X;
  const int Y = Part.Pose.Y;
  // The flame goes first so that the picture covers its root. It points straight down whatever the
  // pose's angle, and its tip lies 34 + Flicker px below the centre: a Flicker of 8 reaches 42,
  // the last row of the flame in RocketBox.
  if (Part.Firing) {
    Canvas.setPen(QPen(QColor(255, 168, 72), 1));
    Canvas.setBrush(QColor(255, 116, 49));
    const std::array<QPoint, 3> Corners = {QPoint(X - 7, Y + 16), QPoint(X + 7, Y + 16),
                                           QPoint(X, Y + 34 + Part.Flicker)};
    Canvas.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
  }
  DrawImage(Canvas, Pictures.Rocket, QPoint(X, Y), QSize(48, 64), Part.Pose.Angle);
}

// Away from the outline and the rounded corners a panel is its fill colour alone, which is all a
// number inside it needs under it.
bool FilledPanelWithin(QPainter& Canvas, const TMoonPart& Part, const QRegion& Within) {
  const auto* Box = std::get_if<TBoxPart>(&Part.Drawing);
  if (Box == nullptr) {
    return false;
  }
  const QRect& Area = Box->Area;
  // A Corner of 12 gives an Edge of 8. The two rectangles form a cross that leaves out a 2 px
  // border and an 8 px square at each corner.
  const int Edge = Box->Corner / 2 + 2;
  const QRegion Inside = QRegion(Area.adjusted(2, Edge, -2, -Edge)).united(Area.adjusted(Edge, 2, -Edge, -2));
  // A single pixel outside the cross rejects the shortcut before anything is drawn, and the caller
  // then paints the whole panel under its clip.
  if (!Within.subtracted(Inside).isEmpty()) {
    return false;
  }
  for (const QRect& Piece : Within) {
    Canvas.fillRect(Piece, QColor(Box->Fill));
  }
  return true;
}

} // namespace

void PaintPart(QPainter& Canvas, const TMoonPart& Part, const TMoonPictures& Pictures) {
  // A kind of part added to Drawing needs its own overload in TPartPainter, or this does not
  // compile.
  std::visit(TPartPainter{Canvas, Pictures}, Part.Drawing);
}

void PaintPartWithin(QPainter& Canvas, const TMoonPart& Part, const TMoonPictures& Pictures,
                     const QRegion& Within) {
  // This replaces any earlier clip and stays set on return, so later painting outside Within needs
  // a new clip first.
  Canvas.setClipRegion(Within);
  if (!FilledPanelWithin(Canvas, Part, Within)) {
    PaintPart(Canvas, Part, Pictures);
  }
}
