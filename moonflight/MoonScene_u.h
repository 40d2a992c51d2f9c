// The picture of the Moon flight: the background, the scene of the stage (pad and ascent, Moon
// orbit, landing site), the mission-control panels, the hint bar, the help box and the
// end-of-mission box, all drawn from the flight's current state.
#pragma once

#include "MoonFlightModel_u.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <random>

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

class TMoonScene {
public:
  TMoonScene();
  void SetPictures(TMoonPictures Pictures);
  void SetRocketPicture(QImage Picture);
  // Paints the whole window of Width x Height; every paint starts again from the background.
  void Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height);

private:
  TMoonPictures FPictures;
  // The engine flame flickers from paint to paint.
  std::mt19937 FRandom;
};
