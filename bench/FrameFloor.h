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

inline void FrameFloor(benchmark::State& State, const std::string& Name, QSize Size, QImage::Format Format) {
  QImage Frame = BenchSurface(Size, Format);
  QImage Screen = BenchSurface(Size, Format);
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
