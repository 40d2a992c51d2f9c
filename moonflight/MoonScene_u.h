// The picture of the Moon flight: the background, the scene of the stage (pad and ascent, Moon
// orbit, landing site), the mission-control panels, the hint bar, the help box and the
// end-of-mission box, all drawn from the flight's current state.
//
// Each frame is laid out as a list of parts (MoonFrame_u), each part drawn on its own (MoonPaint_u).
// The last frame is kept whole, and what does not move is drawn once into a layer: the layer's list
// holds the frame's parts with the moving ones left out. A new frame changes the kept one only at
// the moving parts that differ from the last frame: there the layer under them is copied back, rect
// by rect, and every later part drawn again within those places, so every frame looks as if it had
// been drawn whole, and a window gets it as one copy. The orbit track, right over the layer, is
// copied too, from a layer of its own per radius.
#pragma once

#include "MoonFlightModel_u.h"
#include "MoonFrame_u.h"
#include "MoonLayout_u.h"
#include "MoonParts_u.h"
#include "SceneChanges_u.h"

#include <QImage>
#include <QRegion>
#include <QSize>

#include <random>
#include <vector>

class QPainter;

// How a window of some size and device pixel ratio shows the scene: the scene's size and its zoom onto
// the window, and the window's size in device pixels.
struct TSceneGeometry {
  QSize Size;
  double Zoom = 1;
  double DeviceRatio = 0;
  QSize Pixels;
  // The device pixels a pixel of the scene takes.
  double Ratio() const { return DeviceRatio * Zoom; }
  bool operator==(const TSceneGeometry& Other) const = default;
};
TSceneGeometry SceneGeometry(QSize WindowSize, double DeviceRatio);

// The layers of the frames of one stage and scene geometry.
struct TMoonLayers {
  TSceneGeometry Geometry;
  // The parts the layers show, a moving part's place holding no part.
  std::vector<TMoonPart> Parts;
  // The static parts drawn before the first moving part, and how many there are.
  QImage Under;
  std::size_t UnderCount = 0;
  // The last frame drawn, and its parts.
  QImage Frame;
  std::vector<TMoonPart> FrameParts;
};

// The orbit track at one centre and radius as a frame shows it: the pixels of its area (device
// pixels) with the track drawn over the layer under it. Only the area's pixels of the picture, which
// spans the area's bounds, are kept.
struct TTrackLayer {
  QPoint Centre;
  int Radius = -1;
  QRegion Area;
  QImage Pixels;
  bool Holds(QPoint OtherCentre, int OtherRadius) const {
    return !Pixels.isNull() && Centre == OtherCentre && Radius == OtherRadius;
  }
};

// The dotted track costs the stroke of a whole ring wherever it is drawn, so a frame copies it from a
// layer drawn once per radius.
struct TMoonTrack {
  TTrackLayer Shown;
  // The radius the track is heading for, drawn between frames; the last one shown once it is taken.
  TTrackLayer Next;
};

class TMoonScene {
public:
  TMoonScene();
  void SetPictures(TMoonPictures Pictures);
  void SetRocketPicture(QImage Picture);
  // Paints the whole window of Width x Height, a window smaller than the full scene zoomed out.
  void Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height);
  // Lays out the frame of Flight for a window of Window's size at DeviceRatio and keeps it; the
  // window's area (its own pixels) where the kept frame changed, for the window to show only that.
  QRegion Advance(const TMoonFlightModel& Flight, QSize Window, double DeviceRatio);
  // Whether the kept frame was laid out for a window of this size and device pixel ratio.
  bool Keeps(QSize Window, double DeviceRatio) const;
  // Copies the kept frame onto the painter of its window of Window's size, within Area.
  void PaintKept(QPainter& Canvas, QSize Window, const QRegion& Area) const;
  // The same frame drawn part by part with nothing kept, as a frame from the layers must look.
  void PaintUncached(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height);
  // The dotted track costs many frames' work to draw at a new radius; while the orbit climbs or
  // sinks, the track shown and then the one at the radius it is heading for are drawn here, between
  // two frames. True when there was one to draw.
  bool PrepareTrack(const TMoonFlightModel& Flight, int Width, int Height, double DeviceRatio);
  // The next frame is laid out afresh in the language of the moment, the orbit's room for its texts
  // too: a kept frame or layout would still show the words of the last one.
  void LanguageChanged();

private:
  std::vector<TMoonPart> FrameParts(const TMoonFlightModel& Flight, QSize Size);
  bool LayersHold(const std::vector<TMoonPart>& Parts, const TSceneGeometry& Geometry) const;
  void BuildLayers(std::vector<TMoonPart> Parts, const TSceneGeometry& Geometry);
  // A painter on Picture that draws the scene as the layers' geometry shows it.
  void BeginScene(QPainter& Canvas, QImage& Picture) const;
  // The first Count of Parts drawn over the window's colour.
  QImage Layer(const std::vector<TMoonPart>& Parts, std::size_t Count);
  // The kept frame changed into the frame of Parts; the scene's area that changed.
  QRegion UpdateFrame(std::vector<TMoonPart> Parts);
  // The track layer of Track, whose area is Area (logical pixels), made the one shown; true when it
  // had to be drawn.
  bool ShowTrack(const TTrackPart& Track, const QRegion& Area);
  // The track over the layer under it copied from its layer within Within.
  void CopyTrack(const TTrackPart& Track, const QRegion& Area, const QRegion& Within);
  TTrackLayer TrackLayer(const TTrackPart& Track, const QRegion& Area);
  QRegion DevicePixels(const QRegion& Area) const;
  // The orbit's layout is fitted once per window size.
  const TOrbitLayout& OrbitLayoutFor(QSize Size, bool Captured);

  TMoonPictures FPictures;
  TMoonMeasures FMeasures;
  TMoonLayers FLayers;
  // The state of the last frame if nothing moved in it.
  TMoonFrameState FStillState;
  TMoonTrack FTrack;
  QSize FOrbitSize;
  bool FOrbitCaptured = false;
  TOrbitLayout FOrbitLayout;
  // The engine flame flickers from paint to paint.
  std::mt19937 FRandom;
  int FFlicker = 0;
};
