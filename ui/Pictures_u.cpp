/*
 * Reads pictures either decoded straight to a label's size in device pixels, or whole from a
 * file's bytes or a Qt resource.
 */
#include "Pictures_u.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <fstream>
#include <iterator>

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
  // A box of 100 by 50 at a ratio of 1.5 asks for 150 by 75 pixels.
  const QSize Pixels = (QSizeF(Box->contentsRect().size()) * Ratio).toSize();
  // Scaling is requested only when the sizes differ, so a picture already drawn at this size keeps
  // its exact pixels.
  if (Reader.size() != Pixels) {
    Reader.setScaledSize(Pixels);
  }
  const QImage Picture = Reader.read();
  if (!Picture.isNull()) {
    Box->setPixmap(QPixmap::fromImage(Picture));
  }
}

std::optional<QByteArray> ReadFileBytes(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) {
    return std::nullopt;
  }
  const std::string Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
  if (File.bad()) {
    return std::nullopt;
  }
  return QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

QImage ReadPictureFile(const std::string& Path) {
  // Resource paths exist only inside Qt and a std::ifstream cannot open them, so QImage reads
  // these by name.
  if (Path.starts_with(":/")) {
    return QImage(QString::fromStdString(Path));
  }
  const std::optional<QByteArray> Bytes = ReadFileBytes(Path);
  return Bytes ? QImage::fromData(*Bytes) : QImage();
}
