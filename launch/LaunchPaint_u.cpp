/*
 * Draws the parts of a launch frame, some through a QPainter and some straight into the image's
 * memory. The sky and the clouds take the direct way: both are first reduced to runs of one
 * colour, then FillPixels writes each run. Stars, ground and flames are painted as shapes, while
 * boosters, hull and countdown are pictures prepared beforehand and only placed here. No function
 * keeps state, so the caller holds the prepared bands, shapes and pictures and calls in the order
 * of depth, from the sky forwards.
 */
#include "LaunchPaint_u.h"

#include "Fonts_u.h"
#include "PaintedText_u.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

// X2 and Y2 are one past the last column and row, so boxes that share an edge don't overlap:
// RectBetween(0, 20, 100, 60) is 100 wide and 40 high and ends at row 59.
QRect RectBetween(int X1, int Y1, int X2, int Y2) {
  return QRect(X1, Y1, X2 - X1, Y2 - Y1);
}

// The C library's wide fill is vectorised for the processor it runs on where a plain loop is not
// (at -O2), and the sky and the clouds are most of a frame.
void FillPixels(QRgb* First, int Count, QRgb Color) {
  // WriteCloud passes a negative count for a run that lies wholly beside the frame; cast to size_t
  // it would become a huge length.
  if (Count <= 0) {
    return;
  }
  // wmemset fills in units of wchar_t, which is 32 bits wide on Linux but 16 on Windows, where a
  // pixel would not fit.
  if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
    std::wmemset(reinterpret_cast<wchar_t*>(First), static_cast<wchar_t>(Color), static_cast<size_t>(Count));
  } else {
    std::fill_n(First, Count, Color);
  }
}

void FillTriangle(QPainter& Canvas, QRgb Color, const TTriangle& Triangle) {
  Canvas.setPen(Qt::NoPen);
  Canvas.setBrush(QColor(Color));
  Canvas.drawPolygon(Triangle.Corners.data(), 3);
}

void DrawFlames(QPainter& Canvas, const TRocketLayout& Rocket) {
  // Painted from back to front: the main flame covers the flames of the pair behind, and the front
  // pair's flames cover the main one.
  if (Rocket.FourBoosters) {
    for (const TTriangle& Flame : Rocket.BackFlames) {
      FillTriangle(Canvas, FlameOuter, Flame);
    }
  }
  FillTriangle(Canvas, FlameOuter, Rocket.MainOuter);
  FillTriangle(Canvas, FlameCore, Rocket.MainCore);
  for (const TTriangle& Flame : Rocket.FrontFlames) {
    FillTriangle(Canvas, FlameOuter, Flame);
  }
}

void DrawBoosterPair(QPainter& Canvas, const QImage& Left, const QImage& Right, const TBoosterPair& Pair) {
  Canvas.drawImage(Pair.Box(Pair.LeftX).topLeft(), Left);
  Canvas.drawImage(Pair.Box(Pair.RightX).topLeft(), Right);
}

} // namespace

// Bands come out from the top down and without gaps, so together they cover all PixelRows. Height
// must be at least 1, which Compose sees to before it gets here.
std::vector<TSkyBand> SkyBands(int Height, int PixelRows, const std::array<TColor, 3>& Colors) {
  const auto [Bottom, Middle, Top] = Colors;
  std::vector<TSkyBand> Bands;
  const double RowsPerPixel = static_cast<double>(Height) / PixelRows;
  int LastRow = -1;
  for (int Pixel = 0; Pixel < PixelRows; ++Pixel) {
    // The middle of the device pixel decides its scene row. With 4 scene rows on 8 pixel rows,
    // pixels 0 and 1 (0.25 and 0.75) fall in row 0 and pixel 2 (1.25) in row 1.
    const int Y = std::min(Height - 1, static_cast<int>((Pixel + 0.5) * RowsPerPixel));
    if (Y == LastRow) {
      ++Bands.back().Rows;
      continue;
    }
    LastRow = Y;
    // T is 0 in the bottom row and just under 1 in the top one. Of 100 rows, row 70 has T = 0.29,
    // halfway from Bottom to Middle, and row 41 has T = 0.58, exactly Middle.
    const double T = (Height - 1 - Y) / static_cast<double>(std::max(Height, 1));
    const QRgb Color =
        ToRgb(T < 0.58 ? BlendColor(Bottom, Middle, T / 0.58) : BlendColor(Middle, Top, (T - 0.58) / 0.42));
    // Neighbouring scene rows can round to the same colour; joining them saves a fill.
    if (!Bands.empty() && Bands.back().Color == Color) {
      ++Bands.back().Rows;
    } else {
      Bands.push_back({Pixel, 1, Color});
    }
  }
  return Bands;
}

void WriteSky(QImage& Frame, const std::vector<TSkyBand>& Bands) {
  // Counted from the bytes of a row, not from the width, so that one fill can run on over the row
  // ends through a whole band. The frame must have 32 bits a pixel.
  const int PixelsPerRow = static_cast<int>(Frame.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)));
  for (const TSkyBand& Band : Bands) {
    FillPixels(reinterpret_cast<QRgb*>(Frame.scanLine(Band.FirstRow)), Band.Rows * PixelsPerRow, Band.Color);
  }
}

void DrawStars(QPainter& Canvas, const std::vector<TStarPlace>& Stars) {
  Canvas.setPen(Qt::NoPen);
  for (const TStarPlace& Star : Stars) {
    if (Star.Box.isEmpty()) {
      continue;
    }
    // An ellipse of one or two pixels rasterises to nothing; at that size it is a square anyway.
    if (Star.Box.width() <= 2) {
      Canvas.fillRect(Star.Box, QColor(Star.Color));
    } else {
      Canvas.setBrush(QColor(Star.Color));
      Canvas.drawEllipse(Star.Box);
    }
  }
}

TCloudShape RasterCloud(QSize Size, double Ratio) {
  const int W = Size.width();
  const int H = Size.height();
  // Without antialiasing an ellipse may take the column left of its box, so the shape has a margin.
  const int Margin = static_cast<int>(std::ceil(Ratio));
  // One margin lies left of and above the cloud, the other two right of and below it. At ratio 1.5
  // the margin is 2, so a cloud of 80 x 40 gets a mask of 126 x 66 pixels.
  QImage Mask((QSizeF(W, H) * Ratio).toSize() + QSize(3 * Margin, 3 * Margin), QImage::Format_RGB32);
  Mask.setDevicePixelRatio(Ratio);
  Mask.fill(Qt::black);
  QPainter Canvas(&Mask);
  Canvas.translate(Margin / Ratio, Margin / Ratio);
  Canvas.setPen(Qt::NoPen);
  // Red and green are only marks in the mask, for shade and highlight; WriteCloud puts in the real
  // colours. Green goes on later and replaces red, so each pixel has one mark.
  Canvas.setBrush(Qt::red);
  Canvas.drawEllipse(RectBetween(0, H / 3, W, H));
  Canvas.setBrush(Qt::green);
  // For a cloud of 80 x 40 the puffs span columns 8 to 40, 26 to 60 and 48 to 72. The middle one
  // starts at the top, the outer two at row 10.
  Canvas.drawEllipse(RectBetween(W / 10, H / 4, W / 2, H));
  Canvas.drawEllipse(RectBetween(W / 3, 0, (3 * W) / 4, H));
  Canvas.drawEllipse(RectBetween((3 * W) / 5, H / 4, (9 * W) / 10, H));
  Canvas.end();
  TCloudShape Shape{Size, {}};
  for (int Row = 0; Row < Mask.height(); ++Row) {
    const auto* Line = reinterpret_cast<const QRgb*>(Mask.constScanLine(Row));
    for (int X = 0; X < Mask.width();) {
      const int Left = X;
      // Takes in the pixel at Left itself first, so X moves on in every round.
      while (X < Mask.width() && Line[X] == Line[Left]) {
        ++X;
      }
      if (qRed(Line[Left]) != 0 || qGreen(Line[Left]) != 0) {
        // Without the margin the run counts from the cloud's own corner, so Row and Left can be
        // negative: with a margin of 2, mask column 1 becomes -1.
        Shape.Runs.push_back({Row - Margin, Left - Margin, X - Margin, qGreen(Line[Left]) != 0});
      }
    }
  }
  return Shape;
}

void WriteCloud(QImage& Frame, const TCloudShape& Shape, QPoint At, QRgb Shade, QRgb Highlight) {
  auto* Pixels = reinterpret_cast<QRgb*>(Frame.bits());
  const qsizetype PixelsPerRow = Frame.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (const TCloudRun& Run : Shape.Runs) {
    const int Y = At.y() + Run.Row;
    if (Y < 0 || Y >= Frame.height()) {
      continue;
    }
    // Cut to the frame's sides. With At.x() = -5 a run from 0 to 3 gives Left 0 and Right -2, a
    // count FillPixels ignores.
    const int Left = std::max(0, At.x() + Run.Left);
    const int Right = std::min(Frame.width(), At.x() + Run.Right);
    FillPixels(Pixels + Y * PixelsPerRow + Left, Right - Left, Run.Highlight ? Highlight : Shade);
  }
}

void DrawGround(QPainter& Canvas, const TGroundLayout& Ground, QSize Scene) {
  // Ground, pad and tower each have their own flag, so one can be drawn without the others.
  if (Ground.GroundShown) {
    Canvas.fillRect(RectBetween(0, Ground.GroundY, Scene.width(), Scene.height()), QColor(43, 82, 77));
    Canvas.setPen(QPen(QColor(148, 203, 161), Ground.LineWidth, Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(0, Ground.GroundY, Scene.width(), Ground.GroundY);
  }
  if (Ground.PadShown) {
    // The outline lies inside the pad, so the pad covers exactly its rectangle.
    const int Line = Ground.LineWidth;
    Canvas.fillRect(Ground.Pad, QColor(82, 100, 116));
    Canvas.fillRect(Ground.Pad.adjusted(Line, Line, -Line, -Line), QColor(160, 174, 185));
  }
  if (Ground.TowerShown) {
    Canvas.setPen(QPen(QColor(220, 226, 231), Ground.TowerWidth, Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(Ground.Tower);
    for (const QLine& Arm : Ground.Arms) {
      Canvas.drawLine(Arm);
    }
  }
}

// Stretching a picture on every frame costs more than the rest of the frame; the frame cache keeps
// what this returns for as long as the box keeps its size, and then only copies it.
QImage ScaledPicture(const QImage& Picture, QSize Size, double Ratio) {
  // Rounded to whole device pixels: a width of 33 at ratio 1.5 is 49.5 and becomes 50.
  const QSize Pixels(static_cast<int>(std::lround(Size.width() * Ratio)),
                     static_cast<int>(std::lround(Size.height() * Ratio)));
  // Premultiplied before scaling, so that the colour hidden in transparent pixels does not bleed
  // into the smoothed edges.
  QImage Image = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(Pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // With the ratio set, the painter takes the image at its logical size and copies it pixel for
  // pixel instead of stretching it again.
  Image.setDevicePixelRatio(Ratio);
  return Image;
}

QImage Shaded(const QImage& Picture) {
  QImage Result = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter Painter(&Result);
  // SourceAtop keeps the picture's own alpha, so transparent parts stay transparent. Black at 51
  // of 255 takes a fifth away: a channel of 200 becomes 160.
  Painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  Painter.fillRect(Result.rect(), QColor(0, 0, 0, 51));
  return Result;
}

void DrawRocket(QPainter& Canvas, const TRocketLayout& Rocket, const TRocketImages& Images) {
  if (Rocket.Burning) {
    DrawFlames(Canvas, Rocket);
  }
  if (!Images.Back.isNull()) {
    DrawBoosterPair(Canvas, Images.Back, Images.Back, Rocket.Back);
  }
  // Only the corner of the box is used, so the image must already be scaled to the box's size.
  Canvas.drawImage(Rocket.Body.topLeft(), Images.Body);
  if (!Images.Left.isNull() && !Images.Right.isNull()) {
    DrawBoosterPair(Canvas, Images.Left, Images.Right, Rocket.Front);
  }
}

// Laying out and rasterising the large text costs more than copying it, and it changes once a
// second at most: the frame cache keeps a picture for each text and colour.
TCountdownPicture CountdownPicture(const QString& Text, TColor Color, QSize Scene, double Ratio) {
  const QFont Font = SegoeFont(64, true); // 48 points
  const QRect Whole(QPoint(0, 0), Scene);
  constexpr int Margin = 4; // room for glyph edges outside the measured box
  const QRect Glyphs = QFontMetrics(Font).boundingRect(Whole, Qt::AlignCenter, Text);
  // The additional 2 on the right and below are for the shadow. Glyphs of 80 x 60 at (100, 50)
  // give a picture of 90 x 70 at (96, 46), cut off where the scene ends.
  const QRect Covered = Glyphs.adjusted(-Margin, -Margin, 2 + Margin, 2 + Margin).intersected(Whole);
  QImage Picture((QSizeF(Covered.size()) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  Picture.setDevicePixelRatio(Ratio);
  Picture.fill(Qt::transparent);
  QPainter Pen(&Picture);
  // From here on scene coordinates work inside the smaller picture.
  Pen.translate(-Covered.topLeft());
  Pen.setFont(Font);
  Pen.setPen(Qt::black);
  // The same box moved by 2 centres the text the same way, so the shadow is an exact copy, drawn
  // first to lie underneath.
  Pen.drawText(QRect(QPoint(2, 2), Scene), Qt::AlignCenter, Text);
  Pen.setPen(QColor(ToRgb(Color)));
  Pen.drawText(Whole, Qt::AlignCenter, Text);
  // The painter has to let go of the picture before it is moved out.
  Pen.end();
  return {Covered.topLeft(), std::move(Picture), Glyphs};
}

void DrawCountdown(QPainter& Canvas, const TCountdownPicture& Picture, const QString& Text, QSize Scene) {
  Canvas.drawImage(Picture.At, Picture.Image);
  // The picture holds only pixels, so the text and its place are told separately, on each frame
  // that draws it.
  if (PaintedTextsHeard()) {
    TellPaintedText(Canvas, Text, Picture.Glyphs, QRect(QPoint(0, 0), Scene));
  }
}
