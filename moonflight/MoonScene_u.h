// The picture of the Moon flight: the background, the scene of the stage (pad and ascent, Moon
// orbit, landing site), the mission-control panels, the hint bar, the help box and the
// end-of-mission box, all drawn from the flight's current state.
#pragma once

#include "MoonFlightModel_u.h"

#include <QImage>

#include <random>

class QPainter;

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
