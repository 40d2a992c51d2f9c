// The frame sizes every painting benchmark runs at: the window's design size and a full-HD screen at
// the process's device pixel ratio of 1, or the design size alone when the process runs at a higher
// ratio (QT_SCALE_FACTOR=2), whose name then carries the ratio.
#pragma once

#include <QGuiApplication>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

struct TBenchSize {
  QSize Size;
  std::string Name; // "900x542" or "900x542@2x"
};

// Size as the process's pixel ratio shows it, named.
inline TBenchSize NamedBenchSize(QSize Size) {
  const qreal Ratio = qApp->devicePixelRatio();
  std::string Name = std::to_string(Size.width()) + "x" + std::to_string(Size.height());
  if (Ratio != 1) {
    Name += "@" + QString::number(Ratio).toStdString() + "x";
  }
  return {Size, Name};
}

inline std::vector<TBenchSize> BenchSizes(QSize DesignSize, QSize LargeSize) {
  if (qApp->devicePixelRatio() != 1) {
    return {NamedBenchSize(DesignSize)};
  }
  return {NamedBenchSize(DesignSize), NamedBenchSize(LargeSize)};
}
