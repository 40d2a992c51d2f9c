#include "PaintedText_u.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

std::unique_ptr<TPaintedTextListener> HeldListener;

// A widget measures itself in logical pixels already; a picture in its own pixels.
QRectF DeviceArea(const QPaintDevice& Device) {
  const double Ratio = Device.devType() == QInternal::Widget ? 1 : Device.devicePixelRatioF();
  return {0, 0, Device.width() / Ratio, Device.height() / Ratio};
}

} // namespace

TPaintedTextListener* PaintedTextSeam::Listener = nullptr;

void ListenToPaintedTexts(TPaintedTextListener Listener) {
  HeldListener = Listener ? std::make_unique<TPaintedTextListener>(std::move(Listener)) : nullptr;
  PaintedTextSeam::Listener = HeldListener.get();
}

void PaintedTextSeam::Tell(const QPainter& Painter, const QString& Text, const QRectF& Box,
                           const QRectF& Room, bool Line) {
  const QPaintDevice* Device = Painter.device();
  // The painter's transform reaches the device's own pixels; a place is told in its logical pixels.
  const double Ratio = Device != nullptr ? Device->devicePixelRatioF() : 1;
  const QTransform ToDevice = Painter.combinedTransform() * QTransform::fromScale(1 / Ratio, 1 / Ratio);
  QRectF Shown = Device != nullptr ? DeviceArea(*Device) : QRectF();
  if (Painter.hasClipping()) {
    Shown &= ToDevice.mapRect(Painter.clipBoundingRect());
  }
  (*Listener)({Text, ToDevice.mapRect(Box), ToDevice.mapRect(Room), Shown, Device, Line});
}

void PaintedTextSeam::TellLine(const QPainter& Painter, const QLineF& Line) {
  // The pen reaches half its width to each side of the line, and past its ends as its cap does (a
  // slanted line: its box, widened by the half width).
  const double Half = std::max(Painter.pen().widthF(), 1.0) / 2;
  const double Past = Painter.pen().capStyle() == Qt::FlatCap ? 0 : Half;
  const double Across = Line.dx() == 0 ? Half : Line.dy() == 0 ? Past : Half;
  const double Down = Line.dy() == 0 ? Half : Line.dx() == 0 ? Past : Half;
  const QRectF Covered = QRectF(Line.p1(), Line.p2()).normalized().adjusted(-Across, -Down, Across, Down);
  Tell(Painter, QString(), Covered, Covered, true);
}

void DrawToldText(QPainter& Painter, const QRectF& Room, int Flags, const QString& Text) {
  if (!PaintedTextsHeard()) {
    Painter.drawText(Room, Flags, Text);
    return;
  }
  QRectF Used;
  Painter.drawText(Room, Flags, Text, &Used);
  PaintedTextSeam::Tell(Painter, Text, Used, Room);
}
