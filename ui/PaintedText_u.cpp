#include "PaintedText_u.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <memory>
#include <utility>

namespace {

std::unique_ptr<TPaintedTextListener> HeldListener;

QRectF DeviceArea(const QPaintDevice& Device) {
  const double Ratio = Device.devicePixelRatioF();
  return {0, 0, Device.width() / Ratio, Device.height() / Ratio};
}

} // namespace

TPaintedTextListener* PaintedTextSeam::Listener = nullptr;

void ListenToPaintedTexts(TPaintedTextListener Listener) {
  HeldListener = Listener ? std::make_unique<TPaintedTextListener>(std::move(Listener)) : nullptr;
  PaintedTextSeam::Listener = HeldListener.get();
}

void PaintedTextSeam::Tell(const QPainter& Painter, const QString& Text, const QRectF& Box,
                           const QRectF& Room) {
  const QPaintDevice* Device = Painter.device();
  // The painter's transform reaches the device's own pixels; a place is told in its logical pixels.
  const double Ratio = Device != nullptr ? Device->devicePixelRatioF() : 1;
  const QTransform ToDevice = Painter.combinedTransform() * QTransform::fromScale(1 / Ratio, 1 / Ratio);
  QRectF Shown = Device != nullptr ? DeviceArea(*Device) : QRectF();
  if (Painter.hasClipping()) {
    Shown &= ToDevice.mapRect(Painter.clipBoundingRect());
  }
  (*Listener)({Text, ToDevice.mapRect(Box), ToDevice.mapRect(Room), Shown, Device});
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
