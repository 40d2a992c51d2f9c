// The launch scene: a sky that turns from day blue into the dark of space as the rocket climbs,
// stars, clouds, the ground with pad and tower, the rocket with its boosters and flames, and the
// countdown text. A frame is a pure function of the flight, its scenery and the scene's size: laid
// out (LaunchLayout_u), drawn part by part (LaunchPaint_u) and kept here, with what each frame
// changed and the pictures that are drawn once and then only copied.
#pragma once

#include "LaunchFlight_u.h"
#include "LaunchLayout_u.h"
#include "LaunchPaint_u.h"
#include "LaunchSceneControl_u.h"
#include "LaunchScenery_u.h"

#include <QImage>
#include <QRegion>
#include <QString>

#include <array>
#include <map>
#include <utility>
#include <vector>

// The hull and the boosters; the boosters come from one file as separate pictures. Four boosters
// show as a second pair behind the first.
struct TRocketPictures {
  QImage Body;
  QImage LeftThruster;
  QImage RightThruster;
  int Boosters = 2;
};

class TLaunchScene {
public:
  TLaunchScene();
  void SetPictures(TRocketPictures Pictures);
  // Composes one frame of Width x Height logical pixels into Frame(); false, drawing nothing, when
  // the scene has no area.
  bool Compose(const TLaunchFlight& Flight, const TLaunchScenery& Scenery, int Width, int Height,
               double PixelRatio);
  const QImage& Frame() const { return FSceneBitmap; }
  // The part of the scene, in logical pixels, where the last frame differs from the one before.
  const QRegion& Changed() const { return FChanged; }
  // Where the last frame drew the rocket: the hull with the boosters it still carries and the flames;
  // empty without pictures.
  const QRect& RocketArea() const { return FLayout.Rocket.Area; }
  bool IsComposedFor(int Width, int Height, double PixelRatio) const {
    return !FSceneBitmap.isNull() && FSize == QSize(Width, Height) &&
           FSceneBitmap.devicePixelRatio() == PixelRatio;
  }

private:
  // A picture scaled once to the device pixels it is drawn at, and reused until that size changes.
  struct TScaledPicture {
    qint64 Source = 0;
    QSize Size;
    QImage Image;
  };

  // What a frame showed in one place: a star, a cloud, the ground, a part of the rocket, the
  // countdown. Frames show the same places in the same order, so two frames compare place by place.
  enum class TKind { Star, Cloud, Ground, Picture, Flame, Countdown };
  struct TShown {
    TKind Kind;
    QRect Area;   // the box, with a margin for the pixel an ellipse or a line may take outside it
    quint64 Look; // what distinguishes two of a kind in the same box
    bool operator==(const TShown& Other) const = default;
  };

  // A new bitmap, and every picture made for the old one dropped, when the size or ratio changed.
  bool Resize(int Width, int Height, double PixelRatio);
  // True when the sky's colours changed, and with them every pixel of the frame.
  bool UpdateSky();
  void Paint(const TLaunchFlight& Flight);
  void WriteClouds();
  const TCloudShape& CloudShape(QSize Size);
  const QImage& Scaled(const QImage& Picture, QSize Size);
  TRocketImages RocketImages();
  const TCountdownPicture& Countdown(const TLaunchFlight& Flight, QString& Text);

  void Show(TKind Kind, QRect Box, quint64 Look) {
    FNowShown.push_back({Kind, Box.isEmpty() ? QRect() : Box.adjusted(-1, -1, 1, 1), Look});
  }
  void ShowScenery();
  void ShowRocket();
  void ShowPicture(const QImage& Picture, const QRect& Box);
  void FindChanges(bool Everything);

  TRocketPictures FPictures;
  QImage FBackThruster; // the booster picture in the shade of the pair behind
  QImage FSceneBitmap;
  QSize FSize; // of the scene in logical pixels
  TLaunchLayout FLayout;
  std::vector<TShown> FShown;    // by the last frame
  std::vector<TShown> FNowShown; // by the frame being composed
  QRegion FChanged;
  std::array<TColor, 3> FSkyColors{}; // bottom, middle and top of the bands below
  std::vector<TSkyBand> FSkyBands;
  std::vector<TCloudShape> FCloudShapes;
  std::vector<TScaledPicture> FScaledPictures;
  std::map<std::pair<QString, TColor>, TCountdownPicture> FCountdownPictures;
};
