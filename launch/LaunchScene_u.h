// The launch scene: a sky that turns from day blue into the dark of space as the rocket climbs,
// stars, clouds, the ground with pad and tower, the rocket with its boosters and flames, and the
// countdown text. A frame is a pure function of the flight and the scene's size.
#pragma once

#include "LaunchFlight_u.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QPainter;

// Each channel moves from the day colour (SpaceBlend 0) to the space colour (SpaceBlend 1).
TColor BlendColor(TColor DayColor, TColor SpaceColor, double SpaceBlend);

// The scene's paint box: opaque, never erased, and painted by its owner's handler.
class TLaunchSceneControl : public QWidget {
  Q_OBJECT
public:
  explicit TLaunchSceneControl(QWidget* Parent = nullptr);
  std::function<void(TLaunchSceneControl* Sender)> OnPaint;

protected:
  void paintEvent(QPaintEvent* Event) override;
};

// The hull and the two boosters; both boosters come from one file as two separate pictures.
struct TRocketPictures {
  QImage Body;
  QImage LeftThruster;
  QImage RightThruster;
};

class TLaunchScene {
public:
  TLaunchScene();
  void SetPictures(TRocketPictures Pictures);
  // Composes one frame of Width x Height logical pixels into Frame(); false, drawing nothing, when
  // the scene has no area.
  bool Compose(const TLaunchFlight& Flight, int Width, int Height, double PixelRatio);
  const QImage& Frame() const { return FSceneBitmap; }
  bool IsComposedFor(int Width, int Height, double PixelRatio) const {
    return !FSceneBitmap.isNull() && FSize == QSize(Width, Height) &&
           FSceneBitmap.devicePixelRatio() == PixelRatio;
  }

private:
  // A picture scaled once to the device pixels it is drawn at, and reused until that size changes.
  struct TScaledPicture {
    qint64 Source = 0;
    QSize Pixels;
    QImage Image;
  };
  // The countdown text with its shadow, drawn once per text and colour at the current size.
  struct TCountdownPicture {
    QPoint At;
    QImage Image;
  };

  void WriteSky(int Height, double SpaceBlend);
  void DrawPicture(QPainter& Canvas, const QImage& Picture, const QRect& Box);
  void DrawStars(QPainter& Canvas, const TLaunchFlight& Flight, double SpaceBlend);
  void DrawClouds(QPainter& Canvas, const TLaunchFlight& Flight);
  void DrawCloud(QPainter& Canvas, const TCloud& Cloud, double Visibility);
  void DrawGround(QPainter& Canvas, int Width, int Height, double Scale, double AltitudeM);
  void DrawRocket(QPainter& Canvas, const TLaunchFlight& Flight, int CenterX, int CenterY, double Scale);
  void DrawFlames(QPainter& Canvas, int CenterX, int BodyBottom, int LeftX, int RightX, double Scale);
  void DrawCountdownText(QPainter& Canvas, const TLaunchFlight& Flight, int Width, int Height);

  TRocketPictures FPictures;
  QImage FSceneBitmap;
  QSize FSize; // of the scene in logical pixels
  std::vector<TScaledPicture> FScaledPictures;
  std::map<std::pair<std::string, TColor>, TCountdownPicture> FCountdownPictures;
};
