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
#include <QSize>
#include <QStaticText>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>

class QPainter;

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

class TMoonScene {
public:
  TMoonScene();
  void SetPictures(TMoonPictures Pictures);
  void SetRocketPicture(QImage Picture);
  // Paints the whole window of Width x Height.
  void Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height);

private:
  void BuildLayers(const TMoonLayerKey& Key, const TMoonFlightModel& Flight);

  TMoonPictures FPictures;
  TMoonTexts FTexts;
  TMoonLayers FLayers;
  // The engine flame flickers from paint to paint.
  std::mt19937 FRandom;
};
