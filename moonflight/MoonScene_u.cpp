#include "MoonScene_u.h"

#include "MoonFrame_u.h"
#include "MoonPaint_u.h"
#include "SceneChanges_u.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

namespace {

// The window's own colour shows wherever the background picture is transparent.
const QColor WindowColor(13, 7, 30);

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

} // namespace

TMoonScene::TMoonScene() : FRandom(ClockSeed()) {}

void TMoonScene::SetPictures(TMoonPictures Pictures) {
  FPictures = std::move(Pictures);
  FLayers = {};
}

void TMoonScene::SetRocketPicture(QImage Picture) {
  FPictures.Rocket = std::move(Picture);
  FLayers = {};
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

// The layers serve a frame whose every changed place is a moving part the layers leave out.
bool TMoonScene::LayersHold(const std::vector<TMoonPart>& Parts, QSize Size, double Ratio,
                            const TSceneChanges& Changes) const {
  if (FLayers.Whole.isNull() || FLayers.Size != Size || FLayers.Ratio != Ratio || Changes.Everything) {
    return false;
  }
  for (const std::size_t Place : Changes.Places) {
    if (!Parts[Place].Moves || !HoldsNoPart(FLayers.Parts[Place])) {
      return false;
    }
  }
  return true;
}

QImage TMoonScene::Layer(std::size_t Count) const {
  // The layer is opaque; without an alpha channel each frame copies it instead of blending it.
  QImage Picture(FLayers.Size * FLayers.Ratio, QImage::Format_RGB32);
  Picture.setDevicePixelRatio(FLayers.Ratio);
  Picture.fill(WindowColor);
  QPainter Canvas(&Picture);
  for (std::size_t I = 0; I < Count; ++I) {
    PaintPart(Canvas, FLayers.Parts[I], FPictures);
  }
  return Picture;
}

void TMoonScene::BuildLayers(const std::vector<TMoonPart>& Parts, QSize Size, double Ratio, bool Orbit) {
  // The old layers go first, so that a stage change never holds two sets; the track's pictures
  // serve the orbit alone.
  FLayers = {};
  if (!Orbit) {
    FTrack = {};
  }
  FLayers.Size = Size;
  FLayers.Ratio = Ratio;
  FLayers.Parts = StaticParts(Parts);
  FLayers.Whole = Layer(Parts.size());
  const auto FirstMoving =
      std::find_if(Parts.begin(), Parts.end(), [](const TMoonPart& Part) { return Part.Moves; });
  if (FirstMoving != Parts.end()) {
    FLayers.Under = Layer(static_cast<std::size_t>(FirstMoving - Parts.begin()));
  }
}

void TMoonScene::PaintTrack(QPainter& Canvas, const TMoonPart& Part, const TTrackPart& Track) {
  const double Ratio = Canvas.device()->devicePixelRatio();
  Canvas.setClipRegion(Part.Area);
  if (Ratio == 1) {
    PaintPart(Canvas, Part, FPictures);
    return;
  }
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
  Canvas.drawImage(Track.Centre - QPoint(Reach, Reach), FTrack.Shown.Picture);
}

// From the first changed place on: a moving part is drawn inside its area, all of which was cleared
// to the layer under it; a static part again only where it covers a moving part.
void TMoonScene::PaintOverLayers(QPainter& Canvas, const std::vector<TMoonPart>& Parts,
                                 const TSceneChanges& Changes) {
  auto Changed = Changes.Places.begin();
  for (std::size_t I = Changes.Places.front(); I < Parts.size(); ++I) {
    const TMoonPart& Part = Parts[I];
    if (Changed != Changes.Places.end() && *Changed == I) {
      ++Changed;
      if (const auto* Track = std::get_if<TTrackPart>(&Part.Drawing)) {
        PaintTrack(Canvas, Part, *Track);
      } else {
        PaintPartWithin(Canvas, Part, FPictures, Part.Area);
      }
    } else if (Changes.Area.intersects(Part.Area)) {
      PaintPartWithin(Canvas, Part, FPictures, Changes.Area.intersected(Part.Area));
    }
  }
}

void TMoonScene::Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height) {
  const QSize Size(Width, Height);
  const double Ratio = Canvas.device()->devicePixelRatio();
  // A frame where nothing moves is all layer: the same state needs no new layout.
  TMoonFrameState State = FrameState(Flight, Size, Ratio);
  if (State.Still && State == FStillState && !FLayers.Whole.isNull()) {
    Canvas.drawImage(QPoint(0, 0), FLayers.Whole);
    return;
  }
  FStillState = State.Still ? std::move(State) : TMoonFrameState{};
  const std::vector<TMoonPart> Parts = FrameParts(Flight, Size);
  const QRect Whole(QPoint(0, 0), Size);
  TSceneChanges Changes = FindSceneChanges(FLayers.Parts, Parts, Whole);
  if (!LayersHold(Parts, Size, Ratio, Changes)) {
    BuildLayers(Parts, Size, Ratio, Flight.Stage() == fsOrbit);
    Changes = FindSceneChanges(FLayers.Parts, Parts, Whole);
  }
  Canvas.drawImage(QPoint(0, 0), FLayers.Whole);
  if (Changes.Places.empty()) {
    return;
  }
  Canvas.save();
  Canvas.setClipRegion(Changes.Area);
  Canvas.drawImage(QPoint(0, 0), FLayers.Under);
  PaintOverLayers(Canvas, Parts, Changes);
  Canvas.restore();
}

void TMoonScene::PaintUncached(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height) {
  const QSize Size(Width, Height);
  // The flame as the last frame drew it.
  const std::vector<TMoonPart> Parts =
      MoonFrameParts(Flight, Size, OrbitLayout(Width, Height, Flight.OrbitCaptured()), FFlicker, FMeasures);
  Canvas.fillRect(QRect(QPoint(0, 0), Size), WindowColor);
  for (const TMoonPart& Part : Parts) {
    PaintPart(Canvas, Part, FPictures);
  }
}

bool TMoonScene::PrepareTrack(const TMoonFlightModel& Flight, int Width, int Height, double Ratio) {
  if (Ratio == 1 || Flight.Stage() != fsOrbit || IsStill(Flight) || Flight.VerticalSpeed() == 0) {
    return false;
  }
  const int Radius = OrbitLayoutFor(QSize(Width, Height), Flight.OrbitCaptured()).RadiusAt(Flight.Altitude());
  const int Next = Radius + (Flight.VerticalSpeed() > 0 ? 1 : -1);
  if (!FTrack.Shown.Holds(Radius, Ratio) || Next < 0 || FTrack.Next.Holds(Next, Ratio)) {
    return false;
  }
  FTrack.Next = {Next, Ratio, TrackPicture(Next, Ratio)};
  return true;
}
