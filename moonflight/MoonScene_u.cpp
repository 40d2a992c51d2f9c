#include "MoonScene_u.h"

#include "MoonFrame_u.h"
#include "MoonPaint_u.h"
#include "Palette_u.h"
#include "SceneChanges_u.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QTransform>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>
#include <variant>

namespace {

// The window's own colour shows wherever the background picture is transparent.
const QColor WindowColor = Palette::NightWindow;

std::mt19937::result_type ClockSeed() {
  return static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool HoldsNoPart(const TMoonPart& Part) {
  return std::holds_alternative<TNoPart>(Part.Drawing);
}

// The frame's parts as a layer of static parts shows them: a moving part's place holds no part.
std::vector<TMoonPart> StaticParts(const std::vector<TMoonPart>& Parts) {
  std::vector<TMoonPart> Static;
  Static.reserve(Parts.size());
  for (const TMoonPart& Part : Parts) {
    Static.push_back(Part.Moves ? TMoonPart{QRegion(), true, TNoPart{}} : Part);
  }
  return Static;
}

// Where a part past the layer under the moving parts, all of whose changed places were copied back
// from it, is drawn again: a changed part inside its area, any other part only where it covers a
// changed place.
QRegion RedrawnWithin(const TMoonPart& Part, std::size_t Place, const TSceneChanges& Changes) {
  if (std::binary_search(Changes.Places.begin(), Changes.Places.end(), Place)) {
    return Part.Area;
  }
  // Most parts are a box far from every changed place, which a look at each piece tells.
  if (!Changes.Area.intersects(Part.Area.boundingRect())) {
    return {};
  }
  return Changes.Area.intersected(Part.Area);
}

// The pixels of a picture of the same format as a frame, which holds the frame's pixels from Corner
// on (device pixels). The picture is detached once, not for every row.
struct TPixelsAt {
  TPixelsAt(QImage& Picture, QPoint Corner)
      : Bits(Picture.bits()), Stride(Picture.bytesPerLine()), PixelBytes(Picture.depth() / 8),
        Rect(Picture.rect().translated(Corner)) {}
  uchar* Row(int Y, int X) const { return Bits + (Y - Rect.top()) * Stride + (X - Rect.left()) * PixelBytes; }
  uchar* Bits;
  qsizetype Stride;
  int PixelBytes;
  QRect Rect;
};

// Calls Move(To, From, Bytes) for each row of each piece of Area (the frame's device pixels) that both
// pictures hold.
template <typename TMove>
void MovePixels(const TPixelsAt& To, const TPixelsAt& From, const QRegion& Area, TMove Move) {
  for (const QRect& Piece : Area) {
    const QRect Inside = Piece.intersected(To.Rect).intersected(From.Rect);
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y) {
      Move(To.Row(Y, Inside.left()), From.Row(Y, Inside.left()),
           static_cast<std::size_t>(Inside.width() * To.PixelBytes));
    }
  }
}

// The window's pixels that show Area of a scene zoomed by Zoom: every pixel a part of it touches.
QRegion WindowArea(const QRegion& Area, double Zoom) {
  QRegion Window;
  for (const QRect& Piece : Area) {
    Window += QRectF(Piece.x() * Zoom, Piece.y() * Zoom, Piece.width() * Zoom, Piece.height() * Zoom)
                  .toAlignedRect();
  }
  return Window;
}

void CopyPixels(const TPixelsAt& To, const TPixelsAt& From, const QRegion& Area) {
  MovePixels(To, From, Area,
             [](uchar* Into, uchar* Out, std::size_t Bytes) { std::memcpy(Into, Out, Bytes); });
}

void SwapPixels(const TPixelsAt& One, const TPixelsAt& Other, const QRegion& Area) {
  MovePixels(One, Other, Area,
             [](uchar* Into, uchar* Out, std::size_t Bytes) { std::swap_ranges(Into, Into + Bytes, Out); });
}

} // namespace

TSceneGeometry SceneGeometry(QSize WindowSize, double DeviceRatio) {
  return {SceneSize(WindowSize), SceneZoom(WindowSize), DeviceRatio, WindowSize * DeviceRatio};
}

TMoonScene::TMoonScene() : FRandom(ClockSeed()) {}

void TMoonScene::SetPictures(TMoonPictures Pictures) {
  FPictures = std::move(Pictures);
  FLayers = {};
}

void TMoonScene::SetRocketPicture(QImage Picture) {
  FPictures.Rocket = std::move(Picture);
  FLayers = {};
}

void TMoonScene::LanguageChanged() {
  FStillState = {};
  FOrbitSize = {};
}

const TOrbitLayout& TMoonScene::OrbitLayoutFor(QSize Size, bool Captured) {
  if (FOrbitSize != Size || FOrbitCaptured != Captured) {
    FOrbitLayout = OrbitLayout(Size.width(), Size.height(), Captured);
    FOrbitSize = Size;
    FOrbitCaptured = Captured;
  }
  return FOrbitLayout;
}

std::vector<TMoonPart> TMoonScene::FrameParts(const TMoonFlightModel& Flight, QSize Size) {
  if (Flight.EngineFiring()) {
    FFlicker = std::uniform_int_distribution<int>(0, 8)(FRandom);
  }
  return MoonFrameParts(Flight, Size, OrbitLayoutFor(Size, Flight.OrbitCaptured()), FFlicker, FMeasures);
}

// The layers serve a frame of their size that differs from them only at moving parts they leave
// out. The places alone are compared here: where they lie is asked only of the last frame.
bool TMoonScene::LayersHold(const std::vector<TMoonPart>& Parts, const TSceneGeometry& Geometry) const {
  if (FLayers.Frame.isNull() || !(FLayers.Geometry == Geometry) || FLayers.Parts.size() != Parts.size()) {
    return false;
  }
  for (std::size_t Place = 0; Place < Parts.size(); ++Place) {
    if (!(FLayers.Parts[Place] == Parts[Place]) &&
        (!Parts[Place].Moves || !HoldsNoPart(FLayers.Parts[Place]))) {
      return false;
    }
  }
  return true;
}

// Pictures have the window's device pixels; a zoomed scene is drawn through the painter's scale, as
// QPainter takes no device pixel ratio below 1.
void TMoonScene::BeginScene(QPainter& Canvas, QImage& Picture) const {
  Canvas.begin(&Picture);
  if (FLayers.Geometry.Zoom != 1) {
    Canvas.scale(FLayers.Geometry.Zoom, FLayers.Geometry.Zoom);
  }
}

QImage TMoonScene::Layer(const std::vector<TMoonPart>& Parts, std::size_t Count) {
  // The layer is opaque; without an alpha channel each frame copies it instead of blending it.
  QImage Picture(FLayers.Geometry.Pixels, QImage::Format_RGB32);
  Picture.setDevicePixelRatio(FLayers.Geometry.DeviceRatio);
  Picture.fill(WindowColor);
  QPainter Canvas;
  BeginScene(Canvas, Picture);
  const QRegion Everywhere(QRect(QPoint(0, 0), FLayers.Geometry.Size));
  for (std::size_t I = 0; I < Count; ++I) {
    PaintPartWithin(Canvas, Parts[I], FPictures, Everywhere);
  }
  return Picture;
}

void TMoonScene::BuildLayers(std::vector<TMoonPart> Parts, const TSceneGeometry& Geometry) {
  const auto FirstMoving =
      std::find_if(Parts.begin(), Parts.end(), [](const TMoonPart& Part) { return Part.Moves; });
  // The track's layers are drawn over the layer under it: they serve as long as that layer stays.
  const bool SameUnder = !FLayers.Under.isNull() && FLayers.Geometry == Geometry &&
                         FLayers.UnderCount == static_cast<std::size_t>(FirstMoving - Parts.begin()) &&
                         std::equal(Parts.begin(), FirstMoving, FLayers.Parts.begin());
  if (!SameUnder) {
    FTrack = {};
  }
  // The old layers go first, so that a stage change never holds two sets.
  FLayers = {};
  FLayers.Geometry = Geometry;
  FLayers.Parts = StaticParts(Parts);
  FLayers.UnderCount = static_cast<std::size_t>(FirstMoving - Parts.begin());
  if (FirstMoving != Parts.end()) {
    FLayers.Under = Layer(FLayers.Parts, FLayers.UnderCount);
  }
  FLayers.Frame = Layer(Parts, Parts.size());
  FLayers.FrameParts = std::move(Parts);
}

QRegion TMoonScene::DevicePixels(const QRegion& Area) const {
  // The painter maps a region onto device pixels just so when it clips to it.
  const double Ratio = FLayers.Geometry.Ratio();
  return QTransform::fromScale(Ratio, Ratio).map(Area);
}

QRegion TMoonScene::UpdateFrame(std::vector<TMoonPart> Parts) {
  const TSceneChanges Changes =
      FindSceneChanges(FLayers.FrameParts, Parts, QRect(QPoint(0, 0), FLayers.Geometry.Size));
  FLayers.FrameParts = std::move(Parts);
  if (Changes.Places.empty()) {
    return {};
  }
  CopyPixels(TPixelsAt(FLayers.Frame, {}), TPixelsAt(FLayers.Under, {}), DevicePixels(Changes.Area));
  // The track right over the layer under the moving parts is copied from its own layer.
  std::size_t First = FLayers.UnderCount;
  const TMoonPart& OverUnder = FLayers.FrameParts.at(First);
  if (const auto* Track = std::get_if<TTrackPart>(&OverUnder.Drawing)) {
    if (const QRegion Within = RedrawnWithin(OverUnder, First, Changes); !Within.isEmpty()) {
      CopyTrack(*Track, OverUnder.Area, Within);
    }
    ++First;
  }
  QPainter Canvas;
  BeginScene(Canvas, FLayers.Frame);
  for (std::size_t I = First; I < FLayers.FrameParts.size(); ++I) {
    const TMoonPart& Part = FLayers.FrameParts[I];
    if (const QRegion Within = RedrawnWithin(Part, I, Changes); !Within.isEmpty()) {
      PaintPartWithin(Canvas, Part, FPictures, Within);
    }
  }
  return Changes.Area;
}

// The track drawn into the layer under it, whose pixels at the track's area are then swapped with the
// track layer's: the layer under it is as before, and the track layer holds the track over it.
TTrackLayer TMoonScene::TrackLayer(const TTrackPart& Track, const QRegion& Area) {
  TTrackLayer Layer{Track.Centre, Track.Radius, DevicePixels(Area).intersected(FLayers.Under.rect()), {}};
  const QRect Bounds = Layer.Area.boundingRect();
  Layer.Pixels = QImage(Bounds.size(), FLayers.Under.format());
  CopyPixels(TPixelsAt(Layer.Pixels, Bounds.topLeft()), TPixelsAt(FLayers.Under, {}), Layer.Area);
  QPainter Canvas;
  BeginScene(Canvas, FLayers.Under);
  PaintPartWithin(Canvas, TMoonPart{Area, true, Track}, FPictures, Area);
  Canvas.end();
  SwapPixels(TPixelsAt(Layer.Pixels, Bounds.topLeft()), TPixelsAt(FLayers.Under, {}), Layer.Area);
  return Layer;
}

bool TMoonScene::ShowTrack(const TTrackPart& Track, const QRegion& Area) {
  if (FTrack.Shown.Holds(Track.Centre, Track.Radius)) {
    return false;
  }
  if (FTrack.Next.Holds(Track.Centre, Track.Radius)) {
    std::swap(FTrack.Shown, FTrack.Next);
    return false;
  }
  FTrack.Shown = TrackLayer(Track, Area);
  return true;
}

void TMoonScene::CopyTrack(const TTrackPart& Track, const QRegion& Area, const QRegion& Within) {
  ShowTrack(Track, Area);
  TTrackLayer& Shown = FTrack.Shown;
  // A track that changed is copied whole.
  const QRegion Copied = Within == Area ? Shown.Area : DevicePixels(Within).intersected(Shown.Area);
  CopyPixels(TPixelsAt(FLayers.Frame, {}), TPixelsAt(Shown.Pixels, Shown.Area.boundingRect().topLeft()),
             Copied);
}

void TMoonScene::Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height) {
  const QSize Window(Width, Height);
  Advance(Flight, Window, Canvas.device()->devicePixelRatio());
  PaintKept(Canvas, Window, QRect(QPoint(0, 0), Window));
}

QRegion TMoonScene::Advance(const TMoonFlightModel& Flight, QSize Window, double DeviceRatio) {
  const TSceneGeometry Geometry = SceneGeometry(Window, DeviceRatio);
  // A frame where nothing moves is the kept frame: the same state needs no new layout.
  TMoonFrameState State = FrameState(Flight, Geometry.Size, Geometry.Ratio());
  if (State.Still && State == FStillState && Keeps(Window, DeviceRatio)) {
    return {};
  }
  FStillState = State.Still ? std::move(State) : TMoonFrameState{};
  std::vector<TMoonPart> Parts = FrameParts(Flight, Geometry.Size);
  if (!LayersHold(Parts, Geometry)) {
    BuildLayers(std::move(Parts), Geometry);
    return QRect(QPoint(0, 0), Window);
  }
  const QRegion Changed = UpdateFrame(std::move(Parts));
  return Geometry.Zoom == 1 ? Changed : WindowArea(Changed, Geometry.Zoom);
}

bool TMoonScene::Keeps(QSize Window, double DeviceRatio) const {
  return !FLayers.Frame.isNull() && FLayers.Geometry == SceneGeometry(Window, DeviceRatio);
}

// The kept frame has the window's device pixels (a zoomed scene was drawn into it zoomed). At a
// whole device pixel ratio it is copied rect by rect, each copy the painter's plain blit, which a copy
// under a clip of many rects cannot take; at another ratio a rect's edges would fall between pixels
// of the frame, so the whole frame is drawn under the clip.
void TMoonScene::PaintKept(QPainter& Canvas, QSize Window, const QRegion& Area) const {
  const double Ratio = FLayers.Geometry.DeviceRatio;
  if (Ratio != std::floor(Ratio)) {
    Canvas.setClipRegion(Area);
    Canvas.drawImage(QRectF(QPointF(0, 0), QSizeF(Window)), FLayers.Frame, QRectF(FLayers.Frame.rect()));
  } else {
    for (const QRect& Piece : Area) {
      Canvas.setClipRect(Piece);
      Canvas.drawImage(QPointF(Piece.topLeft()), FLayers.Frame,
                       QRectF(QPointF(Piece.topLeft()) * Ratio, QSizeF(Piece.size()) * Ratio));
    }
  }
  Canvas.setClipping(false);
}

void TMoonScene::PaintUncached(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height) {
  const QSize Window(Width, Height);
  const QSize Size = SceneSize(Window);
  // The flame as the last frame drew it.
  const std::vector<TMoonPart> Parts = MoonFrameParts(
      Flight, Size, OrbitLayout(Size.width(), Size.height(), Flight.OrbitCaptured()), FFlicker, FMeasures);
  Canvas.save();
  if (const double Zoom = SceneZoom(Window); Zoom != 1) {
    Canvas.scale(Zoom, Zoom);
  }
  Canvas.fillRect(QRect(QPoint(0, 0), Size), WindowColor);
  for (const TMoonPart& Part : Parts) {
    PaintPart(Canvas, Part, FPictures);
  }
  Canvas.restore();
}

bool TMoonScene::PrepareTrack(const TMoonFlightModel& Flight, int Width, int Height, double DeviceRatio) {
  const TSceneGeometry Geometry = SceneGeometry(QSize(Width, Height), DeviceRatio);
  if (FLayers.Under.isNull() || !(FLayers.Geometry == Geometry) || Flight.Stage() != fsOrbit ||
      IsStill(Flight) || Flight.VerticalSpeed() == 0 ||
      !std::holds_alternative<TTrackPart>(FLayers.FrameParts[FLayers.UnderCount].Drawing)) {
    return false;
  }
  const TOrbitLayout& Orbit = OrbitLayoutFor(Geometry.Size, Flight.OrbitCaptured());
  const TTrackPart Now{Orbit.Centre, Orbit.RadiusAt(Flight.Altitude())};
  if (ShowTrack(Now, FMeasures.Rings.Of(Now.Centre, Now.Radius))) {
    return true;
  }
  const TTrackPart Next{Now.Centre, Now.Radius + (Flight.VerticalSpeed() > 0 ? 1 : -1)};
  if (Next.Radius < 0 || FTrack.Next.Holds(Next.Centre, Next.Radius)) {
    return false;
  }
  FTrack.Next = TrackLayer(Next, FMeasures.Rings.Of(Next.Centre, Next.Radius));
  return true;
}
