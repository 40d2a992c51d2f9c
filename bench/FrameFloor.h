// The floor every frame benchmark is measured against: what no renderer of a frame can avoid, one
// fill of an opaque frame and one plain copy of it onto a surface of the same size and format.
#pragma once

#include "Instructions.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

inline QImage BenchSurface(QSize Size, QImage::Format Format) {
  const qreal Ratio = qApp->devicePixelRatio();
  QImage Surface(Size * Ratio, Format);
  Surface.setDevicePixelRatio(Ratio);
  return Surface;
}

// The floor's pictures are in device pixels: a copy at the painter's scale of 2 would take Qt's
// general path for a picture with an alpha channel, which hands its rows to pooled threads that a
// count of this thread's instructions never sees.
inline void FrameFloor(benchmark::State& State, const std::string& Name, QSize Size, QImage::Format Format) {
  const QSize Pixels = Size * qApp->devicePixelRatio();
  QImage Frame(Pixels, Format);
  QImage Screen(Pixels, Format);
  for (auto _ : State) {
    Measured([&] {
      Frame.fill(QColor(48, 137, 219));
      QPainter Painter(&Screen);
      // The frame is opaque: a copy, never a blend, whatever the format says of alpha.
      Painter.setCompositionMode(QPainter::CompositionMode_Source);
      Painter.drawImage(0, 0, Frame);
    });
    benchmark::DoNotOptimize(Screen.constBits());
  }
  DumpInstructions(State, Name);
}
