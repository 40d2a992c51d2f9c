#include "Pictures_u.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

QString HighResolutionVariant(const QString& Path) {
  const qsizetype Dot = Path.lastIndexOf(QLatin1Char('.'));
  return Path.left(Dot) + QStringLiteral("@2x") + Path.mid(Dot);
}

} // namespace

void ShowPictureInBox(QLabel* Box, const QString& Path) {
  const qreal Ratio = Box->devicePixelRatioF();
  QString Source = Path;
  if (Ratio > 1 && QFile::exists(HighResolutionVariant(Path))) {
    Source = HighResolutionVariant(Path);
  }
  QImageReader Reader(Source);
  const QSize Pixels = (QSizeF(Box->contentsRect().size()) * Ratio).toSize();
  if (Reader.size() != Pixels) {
    Reader.setScaledSize(Pixels);
  }
  const QImage Picture = Reader.read();
  if (!Picture.isNull()) {
    Box->setPixmap(QPixmap::fromImage(Picture));
  }
}
