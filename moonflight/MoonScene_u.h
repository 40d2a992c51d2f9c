// The picture of the Moon flight: the background, the scene of the stage (pad and ascent, Moon
// orbit, landing site), the mission-control panels, the hint bar, the help box and the
// end-of-mission box, all drawn from the flight's current state.
//
// What does not move within a stage is drawn once per stage, window size and pixel ratio into a
// layer and copied afterwards; a frame then draws only what moves (the rocket, the flight's numbers,
// the fuel bar, the orbit track) and, where a moving part lies under a later static one, that static
// part again over it, so every frame looks as if it had been drawn whole.
#pragma once

#include "MoonFlightModel_u.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStaticText>

#include <array>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>

class QPainter;

// Where a scene puts the rocket's centre and how far it is turned (radians, clockwise).
struct TRocketPose {
  int X = 0;
  int Y = 0;
  double Angle = 0;
};

// The box the rocket covers at Pose: its turned picture and, below its centre, the flame.
QRect RocketBox(const TRocketPose& Pose);
// The panels drawn over every scene of a window of Width x Height.
QRect HintBarBox(int Width, int Height);
QRect FuelPanelBox(int Width, int Height);

// The orbit scene of a window of Width x Height. The orbit is fitted into the free space above the
// key line, clear of the panels, so that the rocket anywhere between 60 and 140 km keeps clear of
// them; kilometres map to pixels in proportion to the orbit that fits (100 km is the purple ring).
struct TOrbitLayout {
  QPoint Centre;
  int TargetRadius = 0;
  // "UP: RAISE ALTITUDE ..." or, once captured, "MOON ORBIT CAPTURED ...", and the Moon's label.
  QRect KeyLine;
  QRect MoonLabel;
  // The distance from the Moon's centre at which the scene shows Altitude (km).
  int RadiusAt(double Altitude) const;
  // The dashed rings 8 km below and above the target and the purple target ring.
  std::array<int, 3> RingRadii() const;
};
TOrbitLayout OrbitLayout(int Width, int Height, bool Captured);
TRocketPose OrbitRocketPose(const TOrbitLayout& Layout, double Altitude, double OrbitAngle);

// The five pictures of the flight; the rocket may be replaced by the designed hull.
struct TMoonPictures {
  QImage Rocket;
  QImage Earth;
  QImage Moon;
  QImage Flag;
  QImage Background;
};

// The flight's fonts and texts, each laid out once: a text is a size (in points at 96 pixels per
// inch), a weight and its characters.
class TMoonTexts {
public:
  const QFont& Font(int Size, bool Bold);
  const QStaticText& Text(const std::string& Characters, int Size, bool Bold);

private:
  std::map<std::pair<int, bool>, QFont> FFonts;
  // The numbers change every frame: the oldest texts are let go once there are many.
  std::map<std::tuple<std::string, int, bool>, QStaticText> FTexts;
};

// Everything the static layer of a frame depends on; in a frame where nothing moves (on the pad,
// at the end, paused) the whole picture is static and the flight's numbers belong to it too.
struct TMoonLayerKey {
  QSize Size;
  double Ratio = 0;
  TFlightStage Stage = fsReady;
  bool Paused = false;
  bool LeaveAsked = false;
  bool OrbitCaptured = false;
  bool OrbitFailed = false;
  TLandingMode LandingMode = lmManual;
  std::string Hint;
  bool Still = false;
  TFlightValues Values;
  double Angle = 0;
  double OrbitAngle = 0;
  double OrbitStableTime = 0;
  bool operator==(const TMoonLayerKey& Other) const = default;
};

struct TMoonLayers {
  TMoonLayerKey Key;
  // Every static part, and only those drawn before the first moving part.
  QImage Whole;
  QImage Under;
};

// The orbit track drawn at one radius and pixel ratio.
struct TTrackPicture {
  int Radius = -1;
  double Ratio = 0;
  QImage Picture;
  bool Holds(int OtherRadius, double OtherRatio) const {
    return Radius == OtherRadius && Ratio == OtherRatio;
  }
};

// At a pixel ratio above 1 the track's dots are many small antialiased shapes, so a frame copies a
// picture of it as long as its radius stays.
struct TMoonTrack {
  TTrackPicture Shown;
  // The radius the track is heading for, drawn between frames; the last one shown once it is taken.
  TTrackPicture Next;
  // Where the track may draw, worked out once per place and radius.
  QPoint Centre;
  int BoundsRadius = -1;
  QRegion Bounds;
};

class TMoonScene {
public:
  TMoonScene();
  void SetPictures(TMoonPictures Pictures);
  void SetRocketPicture(QImage Picture);
  // Paints the whole window of Width x Height.
  void Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height);
  // Above a pixel ratio of 1 the dotted track costs many frames' work to draw at a new radius; while
  // the orbit climbs or sinks, the radius it is heading for is drawn here, between two frames. True
  // when there was one to draw.
  bool PrepareTrack(const TMoonFlightModel& Flight, int Width, int Height, double Ratio);

private:
  void BuildLayers(const TMoonLayerKey& Key, const TMoonFlightModel& Flight);
  // The orbit's layout is fitted once per window size.
  const TOrbitLayout& OrbitLayoutFor(QSize Size, bool Captured);

  TMoonPictures FPictures;
  TMoonTexts FTexts;
  TMoonLayers FLayers;
  TMoonTrack FTrack;
  QSize FOrbitSize;
  bool FOrbitCaptured = false;
  TOrbitLayout FOrbitLayout;
  // The engine flame flickers from paint to paint.
  std::mt19937 FRandom;
};
