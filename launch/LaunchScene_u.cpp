#include "LaunchScene_u.h"

#include "Fonts_u.h"
#include "PaintedText_u.h"
#include "PixelRound_u.h"
#include "SceneChanges_u.h"
#include "Translate_u.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

namespace {

QRect RectBetween(int X1, int Y1, int X2, int Y2) {
  return QRect(X1, Y1, X2 - X1, Y2 - Y1);
}

// The painted scene is a picture to assistive technology, named and described by its owner.
QAccessibleInterface* SceneAccessible(const QString& ClassName, QObject* Object) {
  auto* Widget = qobject_cast<QWidget*>(Object);
  if (Widget != nullptr && ClassName == QLatin1String("TLaunchSceneControl")) {
    return new QAccessibleWidget(Widget, QAccessible::Graphic);
  }
  return nullptr;
}

const QColor FlameOuter(255, 112, 38);
const QColor FlameCore(255, 224, 112);

// Returns the box the triangle lies in.
QRect FillTriangle(QPainter& Canvas, const QColor& Color, QPoint A, QPoint B, QPoint C) {
  const QPoint Corners[3] = {A, B, C};
  Canvas.setPen(Qt::NoPen);
  Canvas.setBrush(Color);
  Canvas.drawPolygon(Corners, 3);
  return QPolygon({A, B, C}).boundingRect();
}

// The booster picture darkened by a fifth where it is opaque, for the pair behind.
QImage Shaded(const QImage& Picture) {
  QImage Result = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter Painter(&Result);
  Painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  Painter.fillRect(Result.rect(), QColor(0, 0, 0, 51));
  return Result;
}

// The C library's wide fill is vectorised for the processor it runs on where a plain loop is not
// (at -O2), and the sky and the clouds are most of a frame.
void FillPixels(QRgb* First, int Count, QRgb Color) {
  if (Count <= 0) {
    return;
  }
  if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
    std::wmemset(reinterpret_cast<wchar_t*>(First), static_cast<wchar_t>(Color), static_cast<size_t>(Count));
  } else {
    std::fill_n(First, Count, Color);
  }
}

QRgb ToRgb(TColor Color) {
  return qRgb(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

} // namespace

// The scene's drawings grow with its height, but never wider than the designed scene's proportions
// allow: in a tall, narrow window the rocket keeps to the middle, clear of the controls in the
// corners. Below a little over half their size they would no longer read.
double SceneScale(int Width, int Height) {
  const double Side = std::min(Width * static_cast<double>(DesignedSceneHeight) / DesignedSceneWidth,
                               static_cast<double>(Height));
  return std::max(Side / 500.0, 0.55);
}

double DesignedSceneScale() {
  return SceneScale(DesignedSceneWidth, DesignedSceneHeight);
}

TColor BlendColor(TColor DayColor, TColor SpaceColor, double SpaceBlend) {
  const auto Channel = [SpaceBlend](int Day, int Space) {
    return std::clamp(RoundEven(Day + (Space - Day) * SpaceBlend), 0, 255);
  };
  return RGBColor(Channel(RedOf(DayColor), RedOf(SpaceColor)),
                  Channel(GreenOf(DayColor), GreenOf(SpaceColor)),
                  Channel(BlueOf(DayColor), BlueOf(SpaceColor)));
}

// ---- The scene control -----------------------------------------------------------------------

TLaunchSceneControl::TLaunchSceneControl(QWidget* Parent) : QWidget(Parent) {
  // Every frame covers the whole control, so there is nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  static const bool FactoryInstalled = (QAccessible::installFactory(SceneAccessible), true);
  (void)FactoryInstalled;
}

void TLaunchSceneControl::paintEvent(QPaintEvent* /*Event*/) {
  if (OnPaint) {
    OnPaint(this);
  }
}

// ---- The scene -------------------------------------------------------------------------------

TLaunchScene::TLaunchScene() = default;

void TLaunchScene::SetPictures(TRocketPictures Pictures) {
  FPictures = std::move(Pictures);
  FBackThruster = FPictures.Boosters == 4 ? Shaded(FPictures.LeftThruster) : QImage();
  FScaledPictures.clear();
  FShown.clear();
}

bool TLaunchScene::Compose(const TLaunchFlight& Flight, const TLaunchScenery& Scenery, int W, int H,
                           double PixelRatio) {
  if (W <= 0 || H <= 0) {
    return false;
  }
  const QSize Pixels(static_cast<int>(std::ceil(W * PixelRatio)),
                     static_cast<int>(std::ceil(H * PixelRatio)));
  const bool Remade =
      FSceneBitmap.size() != Pixels || FSceneBitmap.devicePixelRatio() != PixelRatio || FSize != QSize(W, H);
  if (Remade) {
    FSceneBitmap = QImage(Pixels, QImage::Format_RGB32);
    FSceneBitmap.setDevicePixelRatio(PixelRatio);
    FSize = QSize(W, H);
    FSkyBands.clear();
    FCloudShapes.clear();
    FScaledPictures.clear();
    FCountdownPictures.clear();
  }

  const double Altitude = Flight.Altitude();
  const double SpaceBlend = 1 - std::exp(-Altitude / 25000);
  FNowShown.clear();
  const bool SkyChanged = WriteSky(H, SpaceBlend);
  QPainter Canvas(&FSceneBitmap);
  DrawStars(Canvas, Scenery, SpaceBlend);
  WriteClouds(Scenery, Altitude);
  const double Scale = SceneScale(W, H);
  DrawGround(Canvas, W, H, Scale, Altitude);
  const int LaunchSurfaceY = H - RoundEven(26 * Scale);
  const int RocketBaseOffset = RoundEven(250 * Scale) / 2;
  const double VisualLift = std::min(Altitude * ScenePixelsPerMeter, 0.42 * H);
  const int RocketY = LaunchSurfaceY - RocketBaseOffset - RoundEven(5 * Scale) - RoundEven(VisualLift);
  DrawRocket(Canvas, Flight, W / 2, RocketY, Scale);
  if (Flight.CountdownVisible()) {
    DrawCountdownText(Canvas, Flight, W, H);
  }
  FindChanges(Remade || SkyChanged);
  return true;
}

// Everything changed when the sky did; otherwise the places where the two frames differ.
void TLaunchScene::FindChanges(bool Everything) {
  const QRect Whole(QPoint(0, 0), FSize);
  FChanged = Everything ? QRegion(Whole) : FindSceneChanges(FShown, FNowShown, Whole).Area;
  std::swap(FShown, FNowShown);
}

// The sky is one colour per row of the scene's Height rows, written straight into the frame's
// rows: every device pixel row takes the colour of the scene row it lies in. Rows of one colour lie
// one after the other in memory, so each band is a single fill. True when the colours changed.
bool TLaunchScene::WriteSky(int Height, double SpaceBlend) {
  const std::array<TColor, 3> Colors = {
      BlendColor(RGBColor(48, 137, 219), RGBColor(2, 7, 22), SpaceBlend),
      BlendColor(RGBColor(83, 171, 231), RGBColor(7, 20, 51), SpaceBlend),
      BlendColor(RGBColor(142, 211, 242), RGBColor(18, 43, 82), SpaceBlend)};
  const bool Changed = FSkyBands.empty() || Colors != FSkyColors;
  if (Changed) {
    FindSkyBands(Height, Colors);
  }
  const int PixelsPerRow =
      static_cast<int>(FSceneBitmap.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)));
  for (const TSkyBand& Band : FSkyBands) {
    FillPixels(reinterpret_cast<QRgb*>(FSceneBitmap.scanLine(Band.FirstRow)), Band.Rows * PixelsPerRow,
               Band.Color);
  }
  return Changed;
}

void TLaunchScene::FindSkyBands(int Height, const std::array<TColor, 3>& Colors) {
  const auto [Bottom, Middle, Top] = Colors;
  FSkyColors = Colors;
  FSkyBands.clear();
  const double RowsPerPixel = static_cast<double>(Height) / FSceneBitmap.height();
  int LastRow = -1;
  for (int Pixel = 0; Pixel < FSceneBitmap.height(); ++Pixel) {
    const int Y = std::min(Height - 1, static_cast<int>((Pixel + 0.5) * RowsPerPixel));
    if (Y == LastRow) {
      ++FSkyBands.back().Rows;
      continue;
    }
    LastRow = Y;
    const double T = (Height - 1 - Y) / static_cast<double>(std::max(Height, 1));
    const QRgb Color =
        ToRgb(T < 0.58 ? BlendColor(Bottom, Middle, T / 0.58) : BlendColor(Middle, Top, (T - 0.58) / 0.42));
    if (!FSkyBands.empty() && FSkyBands.back().Color == Color) {
      ++FSkyBands.back().Rows;
    } else {
      FSkyBands.push_back({Pixel, 1, Color});
    }
  }
}

void TLaunchScene::DrawStars(QPainter& Canvas, const TLaunchScenery& Scenery, double SpaceBlend) {
  const int StarCount = RoundEven(40 * SpaceBlend);
  Canvas.setPen(Qt::NoPen);
  for (int I = 0; I < static_cast<int>(Scenery.Stars().size()); ++I) {
    const TStar& Star = Scenery.Stars()[static_cast<size_t>(I)];
    if (I >= StarCount) {
      Show(TKind::Star, QRect(), 0);
      continue;
    }
    const QColor StarColor = I % 4 == 0 ? QColor(108, 199, 255) : QColor(232, 244, 255);
    const QRect Box(Star.X, RoundEven(Star.Y), Star.Size, Star.Size);
    Show(TKind::Star, Box, StarColor.rgb());
    // An ellipse of one or two pixels rasterises to nothing; at that size it is a square anyway.
    if (Star.Size <= 2) {
      Canvas.fillRect(Box, StarColor);
    } else {
      Canvas.setBrush(StarColor);
      Canvas.drawEllipse(Box);
    }
  }
}

// Clouds are a quarter of a frame if their ellipses are rasterised on each one; their shapes are
// rasterised once per size and written as runs in the colours of the moment.
void TLaunchScene::WriteClouds(const TLaunchScenery& Scenery, double Altitude) {
  const double Visibility =
      std::clamp((CloudTopAltitude - Altitude) / (CloudTopAltitude - CloudFadeStartAltitude), 0.0, 1.0);
  if (Altitude < CloudBaseAltitude || Altitude >= CloudTopAltitude || Visibility <= 0) {
    for (size_t I = 0; I < Scenery.Clouds().size(); ++I) {
      Show(TKind::Cloud, QRect(), 0);
    }
    return;
  }
  const QRgb Shade = ToRgb(BlendColor(RGBColor(20, 40, 70), RGBColor(191, 220, 238), Visibility));
  const QRgb Highlight = ToRgb(BlendColor(RGBColor(25, 48, 80), RGBColor(239, 248, 255), Visibility));
  const double Ratio = FSceneBitmap.devicePixelRatio();
  for (const TCloud& Cloud : Scenery.Clouds()) {
    const QSize Size(RoundEven(Cloud.Scale * 118), RoundEven(Cloud.Scale * 38));
    const QPoint At(RoundEven(Cloud.X * Ratio), RoundEven(RoundEven(Cloud.Y) * Ratio));
    WriteCloud(CloudShape(Size), At, Shade, Highlight);
    Show(TKind::Cloud, QRect(QPoint(Cloud.X, RoundEven(Cloud.Y)), Size + QSize(1, 1)),
         (static_cast<quint64>(Shade) << 32) | Highlight);
  }
}

// A base in shade under three puffs in highlight, rasterised at the frame's pixel ratio.
const TLaunchScene::TCloudShape& TLaunchScene::CloudShape(QSize Size) {
  const auto Found = std::find_if(FCloudShapes.begin(), FCloudShapes.end(),
                                  [Size](const TCloudShape& Shape) { return Shape.Size == Size; });
  if (Found != FCloudShapes.end()) {
    return *Found;
  }
  const int W = Size.width();
  const int H = Size.height();
  const double Ratio = FSceneBitmap.devicePixelRatio();
  // Without antialiasing an ellipse may take the column left of its box, so the shape has a margin.
  const int Margin = static_cast<int>(std::ceil(Ratio));
  QImage Mask((QSizeF(W, H) * Ratio).toSize() + QSize(3 * Margin, 3 * Margin), QImage::Format_RGB32);
  Mask.setDevicePixelRatio(Ratio);
  Mask.fill(Qt::black);
  QPainter Canvas(&Mask);
  Canvas.translate(Margin / Ratio, Margin / Ratio);
  Canvas.setPen(Qt::NoPen);
  Canvas.setBrush(Qt::red);
  Canvas.drawEllipse(RectBetween(0, H / 3, W, H));
  Canvas.setBrush(Qt::green);
  Canvas.drawEllipse(RectBetween(W / 10, H / 4, W / 2, H));
  Canvas.drawEllipse(RectBetween(W / 3, 0, (3 * W) / 4, H));
  Canvas.drawEllipse(RectBetween((3 * W) / 5, H / 4, (9 * W) / 10, H));
  Canvas.end();
  TCloudShape Shape{Size, {}};
  for (int Row = 0; Row < Mask.height(); ++Row) {
    const auto* Line = reinterpret_cast<const QRgb*>(Mask.constScanLine(Row));
    for (int X = 0; X < Mask.width();) {
      const int Left = X;
      while (X < Mask.width() && Line[X] == Line[Left]) {
        ++X;
      }
      if (qRed(Line[Left]) != 0 || qGreen(Line[Left]) != 0) {
        Shape.Runs.push_back({Row - Margin, Left - Margin, X - Margin, qGreen(Line[Left]) != 0});
      }
    }
  }
  return FCloudShapes.emplace_back(std::move(Shape));
}

void TLaunchScene::WriteCloud(const TCloudShape& Shape, QPoint At, QRgb Shade, QRgb Highlight) {
  auto* Pixels = reinterpret_cast<QRgb*>(FSceneBitmap.bits());
  const qsizetype PixelsPerRow = FSceneBitmap.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (const TCloudRun& Run : Shape.Runs) {
    const int Y = At.y() + Run.Row;
    if (Y < 0 || Y >= FSceneBitmap.height()) {
      continue;
    }
    const int Left = std::max(0, At.x() + Run.Left);
    const int Right = std::min(FSceneBitmap.width(), At.x() + Run.Right);
    FillPixels(Pixels + Y * PixelsPerRow + Left, Right - Left, Run.Highlight ? Highlight : Shade);
  }
}

void TLaunchScene::DrawGround(QPainter& Canvas, int Width, int Height, double Scale, double AltitudeM) {
  const int GroundY =
      Height - RoundEven(26 * Scale) + RoundEven(std::min(AltitudeM * ScenePixelsPerMeter, 4.0 * Height));
  const int LineWidth = std::max(1, RoundEven(2 * Scale));
  if (GroundY < Height) {
    Canvas.fillRect(RectBetween(0, GroundY, Width, Height), QColor(43, 82, 77));
    Canvas.setPen(QPen(QColor(148, 203, 161), LineWidth, Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(0, GroundY, Width, GroundY);
  }
  const int CenterX = Width / 2;
  const int PadHalfWidth = RoundEven(82 * Scale);
  const int PadTop = GroundY - RoundEven(9 * Scale);
  if (GroundY > 0 && PadTop < Height) {
    // The outline lies inside the pad, so the pad covers exactly its rectangle.
    const QRect Pad = RectBetween(CenterX - PadHalfWidth, PadTop, CenterX + PadHalfWidth, GroundY);
    Canvas.fillRect(Pad, QColor(82, 100, 116));
    Canvas.fillRect(Pad.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth), QColor(160, 174, 185));
  }
  const int TowerX = CenterX + RoundEven(112 * Scale);
  const int TowerTop = GroundY - RoundEven(112 * Scale);
  if (TowerTop < Height && GroundY > 0) {
    Canvas.setPen(QPen(QColor(220, 226, 231), std::max(2, RoundEven(4 * Scale)), Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(TowerX, TowerTop, TowerX, GroundY - RoundEven(8 * Scale));
    const struct {
      int Down;
      int Half;
    } Arms[] = {{22, 18}, {48, 15}, {74, 12}};
    for (const auto& Arm : Arms) {
      const int Y = TowerTop + RoundEven(Arm.Down * Scale);
      const int Half = RoundEven(Arm.Half * Scale);
      Canvas.drawLine(TowerX - Half, Y, TowerX + Half, Y);
    }
  }
  const int Top = std::min({GroundY - LineWidth, PadTop, TowerTop}) - std::max(2, RoundEven(4 * Scale));
  Show(TKind::Ground, Top < Height ? RectBetween(0, Top, Width, Height) : QRect(),
       static_cast<quint64>(static_cast<uint32_t>(GroundY)));
}

// Where the two pairs of boosters stand under a hull BodyH high whose bottom is at BodyBottom: the
// boosters keep the proportions to the hull that they have on the designed scene. The pair behind
// stands further out and a little higher, as seen from below; after separation it drifts apart
// faster, so the four boosters fall as four.
std::pair<TLaunchScene::TBoosterPair, TLaunchScene::TBoosterPair>
TLaunchScene::BoosterPairs(const TLaunchFlight& Flight, int CenterX, int BodyBottom, int BodyH) {
  const double Booster = static_cast<double>(BodyH) / RoundEven(250 * DesignedSceneScale());
  const auto Sized = [Booster](int Length) { return RoundEven(Length * Booster); };
  const QSize Sprite(Sized(ThrusterSpriteWidth), Sized(ThrusterSpriteHeight));
  TBoosterPair Front{CenterX + Sized(LeftThrusterOffset), CenterX + Sized(RightThrusterOffset), BodyBottom,
                     Sprite};
  TBoosterPair Back{Front.LeftX - Sized(BackPairSpread), Front.RightX + Sized(BackPairSpread),
                    BodyBottom - Sized(BackPairRise), Sprite};
  if (Flight.ThrustersDetached()) {
    const int DriftX = RoundEven(Flight.ThrusterDriftX());
    const int BackDriftX = RoundEven(Flight.ThrusterDriftX() * BackPairDriftFactor);
    const int DriftY = RoundEven(Flight.ThrusterDriftY());
    Front = {Front.LeftX - DriftX, Front.RightX + DriftX, Front.Bottom + DriftY, Sprite};
    Back = {Back.LeftX - BackDriftX, Back.RightX + BackDriftX, Back.Bottom + DriftY, Sprite};
  }
  return {Front, Back};
}

void TLaunchScene::DrawRocket(QPainter& Canvas, const TLaunchFlight& Flight, int CenterX, int CenterY,
                              double Scale) {
  FRocketArea = QRect();
  if (FPictures.Body.isNull() || FPictures.LeftThruster.isNull() || FPictures.RightThruster.isNull()) {
    return;
  }
  const int BodyH = RoundEven(250 * Scale);
  const int BodyW =
      std::max(1, RoundEven(FPictures.Body.width() * static_cast<double>(BodyH) / FPictures.Body.height()));
  const QRect Body(CenterX - BodyW / 2, CenterY - BodyH / 2, BodyW, BodyH);
  const auto [Front, Back] = BoosterPairs(Flight, CenterX, Body.y() + BodyH, BodyH);
  const bool FourBoosters = FPictures.Boosters == 4;
  FRocketArea = Body;
  if (!Flight.ThrustersDetached()) {
    FRocketArea |= Front.Box(Front.LeftX) | Front.Box(Front.RightX);
    if (FourBoosters) {
      FRocketArea |= Back.Box(Back.LeftX) | Back.Box(Back.RightX);
    }
  }
  if (Flight.EngineBurning()) {
    if (FourBoosters) {
      FRocketArea |= DrawBoosterFlames(Canvas, Back, Scale);
    }
    FRocketArea |= DrawMainFlame(Canvas, CenterX, Body.y() + BodyH, Scale);
    FRocketArea |=
        DrawBoosterFlames(Canvas, {Front.LeftX, Front.RightX, Body.y() + BodyH, Front.Sprite}, Scale);
  }
  const bool BoostersInSight = !Flight.ThrustersOutOfScene();
  if (FourBoosters && BoostersInSight) {
    DrawBoosterPair(Canvas, FBackThruster, FBackThruster, Back);
  }
  DrawPicture(Canvas, FPictures.Body, Body);
  if (BoostersInSight) {
    DrawBoosterPair(Canvas, FPictures.LeftThruster, FPictures.RightThruster, Front);
  }
}

// Stretching a picture on every frame costs more than the rest of the frame; it is scaled (smoothly)
// once for its size on the screen and then only copied.
void TLaunchScene::DrawPicture(QPainter& Canvas, const QImage& Picture, const QRect& Box) {
  const double Ratio = FSceneBitmap.devicePixelRatio();
  const QSize Pixels(static_cast<int>(std::lround(Box.width() * Ratio)),
                     static_cast<int>(std::lround(Box.height() * Ratio)));
  auto Scaled =
      std::find_if(FScaledPictures.begin(), FScaledPictures.end(), [&](const TScaledPicture& Entry) {
        return Entry.Source == Picture.cacheKey() && Entry.Pixels == Pixels;
      });
  if (Scaled == FScaledPictures.end()) {
    QImage Image = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(Pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image.setDevicePixelRatio(Ratio);
    Scaled = FScaledPictures.insert(FScaledPictures.end(), {Picture.cacheKey(), Pixels, std::move(Image)});
  }
  Canvas.drawImage(Box.topLeft(), Scaled->Image);
  Show(TKind::Picture, Box, static_cast<quint64>(Picture.cacheKey()));
}

void TLaunchScene::DrawBoosterPair(QPainter& Canvas, const QImage& Left, const QImage& Right,
                                   const TBoosterPair& Pair) {
  DrawPicture(Canvas, Left, Pair.Box(Pair.LeftX));
  DrawPicture(Canvas, Right, Pair.Box(Pair.RightX));
}

QRect TLaunchScene::DrawMainFlame(QPainter& Canvas, int CenterX, int BodyBottom, double Scale) {
  const int FlameH = RoundEven(32 * Scale);
  const QRect Outer = FillTriangle(
      Canvas, FlameOuter, {CenterX - RoundEven(7 * Scale), BodyBottom - RoundEven(2 * Scale)},
      {CenterX, BodyBottom + FlameH}, {CenterX + RoundEven(7 * Scale), BodyBottom - RoundEven(2 * Scale)});
  Show(TKind::Flame, Outer, FlameOuter.rgb());
  Show(TKind::Flame,
       FillTriangle(Canvas, FlameCore, {CenterX - RoundEven(3 * Scale), BodyBottom},
                    {CenterX, BodyBottom + FlameH / 2}, {CenterX + RoundEven(3 * Scale), BodyBottom}),
       FlameCore.rgb());
  return Outer;
}

// A flame under the middle of each booster of the pair; returns the box both lie in.
QRect TLaunchScene::DrawBoosterFlames(QPainter& Canvas, const TBoosterPair& Pair, double Scale) {
  const int ThrusterFlameH = std::max(1, RoundEven(32 * Scale) / 3);
  const int HalfWidth = std::max(1, RoundEven(5 * Scale / 3));
  const int Bottom = Pair.Bottom;
  const int Top = Bottom - RoundEven(2 * Scale / 3);
  QRect Flames;
  for (const int Middle : {Pair.LeftX + Pair.Sprite.width() / 2, Pair.RightX + Pair.Sprite.width() / 2}) {
    const QRect Flame = FillTriangle(Canvas, FlameOuter, {Middle - HalfWidth, Top},
                                     {Middle, Bottom + ThrusterFlameH}, {Middle + HalfWidth, Top});
    Show(TKind::Flame, Flame, FlameOuter.rgb());
    Flames |= Flame;
  }
  return Flames;
}

// Laying out and rasterising the large text costs more than copying it, and it changes once a
// second at most: each text and colour is drawn once, into a transparent picture covering it and
// its shadow, which every frame then copies.
void TLaunchScene::DrawCountdownText(QPainter& Canvas, const TLaunchFlight& Flight, int Width, int Height) {
  // Keyed by the text as the player reads it: another language draws its own.
  const auto Key = std::make_pair(TranslatedText(CountdownText(Flight)), CountdownColor(Flight));
  auto Found = FCountdownPictures.find(Key);
  if (Found == FCountdownPictures.end()) {
    const QFont Font = SegoeFont(64, true); // 48 points
    const QString& Text = Key.first;
    const QRect Whole(0, 0, Width, Height);
    constexpr int Margin = 4; // room for glyph edges outside the measured box
    const QRect Glyphs = QFontMetrics(Font).boundingRect(Whole, Qt::AlignCenter, Text);
    const QRect Covered = Glyphs.adjusted(-Margin, -Margin, 2 + Margin, 2 + Margin).intersected(Whole);
    const double Ratio = FSceneBitmap.devicePixelRatio();
    QImage Picture((QSizeF(Covered.size()) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Qt::transparent);
    QPainter Pen(&Picture);
    Pen.translate(-Covered.topLeft());
    Pen.setFont(Font);
    Pen.setPen(Qt::black);
    Pen.drawText(QRect(2, 2, Width, Height), Qt::AlignCenter, Text);
    Pen.setPen(QColor(ToRgb(Key.second)));
    Pen.drawText(Whole, Qt::AlignCenter, Text);
    Pen.end();
    Found = FCountdownPictures.emplace(Key, TCountdownPicture{Covered.topLeft(), std::move(Picture), Glyphs})
                .first;
  }
  Canvas.drawImage(Found->second.At, Found->second.Image);
  if (PaintedTextsHeard()) {
    TellPaintedText(Canvas, Key.first, Found->second.Glyphs, QRect(0, 0, Width, Height));
  }
  const QSize Size = (QSizeF(Found->second.Image.size()) / FSceneBitmap.devicePixelRatio()).toSize();
  Show(TKind::Countdown, QRect(Found->second.At, Size), reinterpret_cast<quintptr>(&Found->second));
}
