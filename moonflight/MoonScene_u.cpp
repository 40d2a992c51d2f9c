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

// The track's picture is drawn at whole device pixels: a frame copies it only where its dots fall on
// whole pixels of the picture as of the frame, at a whole ratio above 1 (a zoomed scene draws it).
bool TrackFromPicture(double Ratio) {
  return Ratio > 1 && Ratio == std::floor(Ratio);
}

// Copies the pixels of Area (device pixels) from one picture to another of the same size and format.
void CopyPixels(QImage& To, const QImage& From, const QRegion& Area) {
  const int PixelBytes = From.depth() / 8;
  for (const QRect& Piece : Area) {
    const QRect Inside = Piece.intersected(To.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y) {
      std::memcpy(To.scanLine(Y) + Inside.left() * PixelBytes,
                  From.constScanLine(Y) + Inside.left() * PixelBytes,
                  static_cast<std::size_t>(Inside.width() * PixelBytes));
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
    PaintWithin(Canvas, Parts[I], Everywhere);
  }
  return Picture;
}

void TMoonScene::BuildLayers(std::vector<TMoonPart> Parts, const TSceneGeometry& Geometry, bool Orbit) {
  // The old layers go first, so that a stage change never holds two sets; the track's pictures
  // serve the orbit alone.
  FLayers = {};
  if (!Orbit) {
    FTrack = {};
  }
  FLayers.Geometry = Geometry;
  FLayers.Parts = StaticParts(Parts);
  const auto FirstMoving =
      std::find_if(Parts.begin(), Parts.end(), [](const TMoonPart& Part) { return Part.Moves; });
  FLayers.UnderCount = static_cast<std::size_t>(FirstMoving - Parts.begin());
  if (FirstMoving != Parts.end()) {
    FLayers.Under = Layer(FLayers.Parts, FLayers.UnderCount);
  }
  FLayers.Frame = Layer(Parts, Parts.size());
  FLayers.FrameParts = std::move(Parts);
}

QRegion TMoonScene::UpdateFrame(std::vector<TMoonPart> Parts) {
  const TSceneChanges Changes =
      FindSceneChanges(FLayers.FrameParts, Parts, QRect(QPoint(0, 0), FLayers.Geometry.Size));
  FLayers.FrameParts = std::move(Parts);
  if (Changes.Places.empty()) {
    return {};
  }
  // The painter maps the changed places onto device pixels just so when it clips to them.
  const double Ratio = FLayers.Geometry.Ratio();
  CopyPixels(FLayers.Frame, FLayers.Under, QTransform::fromScale(Ratio, Ratio).map(Changes.Area));
  QPainter Canvas;
  BeginScene(Canvas, FLayers.Frame);
  PaintOverLayers(Canvas, FLayers.FrameParts, Changes);
  return Changes.Area;
}

void TMoonScene::PaintTrack(QPainter& Canvas, const TTrackPart& Track, const QRegion& Within) {
  const double Ratio = FLayers.Geometry.Ratio();
  if (!FTrack.Shown.Holds(Track.Radius, Ratio)) {
    if (FTrack.Next.Holds(Track.Radius, Ratio)) {
      std::swap(FTrack.Shown, FTrack.Next);
    } else {
      FTrack.Shown = {Track.Radius, Ratio, TrackPicture(Track.Radius, Ratio)};
    }
  }
  // The picture's corner lies Reach to the left of and above the centre, on whole pixels, so the
  // ring falls on the same pixels as when it is drawn into the frame.
  const int Reach = Track.Radius + PartMargin;
  Canvas.setClipRegion(Within);
  Canvas.drawImage(Track.Centre - QPoint(Reach, Reach), FTrack.Shown.Picture);
}

void TMoonScene::PaintWithin(QPainter& Canvas, const TMoonPart& Part, const QRegion& Within) {
  const auto* Track = std::get_if<TTrackPart>(&Part.Drawing);
  if (Track != nullptr && TrackFromPicture(FLayers.Geometry.Ratio())) {
    PaintTrack(Canvas, *Track, Within);
  } else {
    PaintPartWithin(Canvas, Part, FPictures, Within);
  }
}

// Past the layer under the moving parts, all of whose changed places were copied back from it: a
// changed part is drawn inside its area, any other part again only where it covers a changed place.
void TMoonScene::PaintOverLayers(QPainter& Canvas, const std::vector<TMoonPart>& Parts,
                                 const TSceneChanges& Changes) {
  auto Changed = Changes.Places.begin();
  for (std::size_t I = FLayers.UnderCount; I < Parts.size(); ++I) {
    const TMoonPart& Part = Parts[I];
    if (Changed != Changes.Places.end() && *Changed == I) {
      ++Changed;
      PaintWithin(Canvas, Part, Part.Area);
    } else if (Changes.Area.intersects(Part.Area)) {
      PaintWithin(Canvas, Part, Changes.Area.intersected(Part.Area));
    }
  }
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
    BuildLayers(std::move(Parts), Geometry, Flight.Stage() == fsOrbit);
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
  const double Ratio = Geometry.Ratio();
  if (!TrackFromPicture(Ratio) || Flight.Stage() != fsOrbit || IsStill(Flight) ||
      Flight.VerticalSpeed() == 0) {
    return false;
  }
  const int Radius = OrbitLayoutFor(Geometry.Size, Flight.OrbitCaptured()).RadiusAt(Flight.Altitude());
  const int Next = Radius + (Flight.VerticalSpeed() > 0 ? 1 : -1);
  if (!FTrack.Shown.Holds(Radius, Ratio) || Next < 0 || FTrack.Next.Holds(Next, Ratio)) {
    return false;
  }
  FTrack.Next = {Next, Ratio, TrackPicture(Next, Ratio)};
  return true;
}
