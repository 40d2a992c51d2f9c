// The launch scene: a sky that turns from day blue into the dark of space as the rocket climbs,
// stars, clouds, the ground with pad and tower, the rocket with its boosters and flames, and the
// countdown text. A frame is a pure function of the flight, its scenery and the scene's size.
#pragma once

#include "LaunchFlight_u.h"
#include "LaunchPresenter_u.h"
#include "LaunchScenery_u.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QPainter;

// The scene as the window is designed: 900 x 542 under the control panel.
inline constexpr int DesignedSceneWidth = 900;
inline constexpr int DesignedSceneHeight = 542;
// How much larger than at 500 pixels the ground, the pad and the rocket are drawn on a scene of
// Width x Height.
double SceneScale(int Width, int Height);
// SceneScale of the designed scene.
double DesignedSceneScale();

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
  const QRect& RocketArea() const { return FRocketArea; }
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
    QRect Glyphs; // where the text's own glyphs go in the scene
  };

  // Rows of the frame in one sky colour, found again only when the sky's colours or the frame change.
  struct TSkyBand {
    int FirstRow = 0;
    int Rows = 0;
    QRgb Color = 0;
  };
  // A run of a cloud's device pixels in one row, in its shade or its highlight.
  struct TCloudRun {
    int Row = 0;
    int Left = 0;
    int Right = 0; // one past the last pixel
    bool Highlight = false;
  };
  // A cloud's puffs rasterised once for its size, then written as runs on every frame.
  struct TCloudShape {
    QSize Size;
    std::vector<TCloudRun> Runs;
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

  void Show(TKind Kind, QRect Box, quint64 Look) {
    FNowShown.push_back({Kind, Box.isEmpty() ? QRect() : Box.adjusted(-1, -1, 1, 1), Look});
  }
  void FindChanges(bool Everything);
  bool WriteSky(int Height, double SpaceBlend);
  void FindSkyBands(int Height, const std::array<TColor, 3>& Colors);
  void DrawPicture(QPainter& Canvas, const QImage& Picture, const QRect& Box);
  void DrawStars(QPainter& Canvas, const TLaunchScenery& Scenery, double SpaceBlend);
  void WriteClouds(const TLaunchScenery& Scenery, double AltitudeM);
  const TCloudShape& CloudShape(QSize Size);
  void WriteCloud(const TCloudShape& Shape, QPoint At, QRgb Shade, QRgb Highlight);
  void DrawGround(QPainter& Canvas, int Width, int Height, double Scale, double AltitudeM);
  // A pair of boosters: their left edges, where their bottoms stand and the size they are drawn at.
  struct TBoosterPair {
    int LeftX = 0;
    int RightX = 0;
    int Bottom = 0;
    QSize Sprite;
    QRect Box(int X) const { return QRect(X, Bottom - Sprite.height(), Sprite.width(), Sprite.height()); }
  };
  static std::pair<TBoosterPair, TBoosterPair> BoosterPairs(const TLaunchFlight& Flight, int CenterX,
                                                            int BodyBottom, int BodyH);
  void DrawRocket(QPainter& Canvas, const TLaunchFlight& Flight, int CenterX, int CenterY, double Scale);
  QRect DrawMainFlame(QPainter& Canvas, int CenterX, int BodyBottom, double Scale);
  QRect DrawBoosterFlames(QPainter& Canvas, const TBoosterPair& Pair, double Scale);
  void DrawBoosterPair(QPainter& Canvas, const QImage& Left, const QImage& Right, const TBoosterPair& Pair);
  void DrawCountdownText(QPainter& Canvas, const TLaunchFlight& Flight, int Width, int Height);

  TRocketPictures FPictures;
  QImage FBackThruster; // the booster picture in the shade of the pair behind
  QImage FSceneBitmap;
  QSize FSize;                   // of the scene in logical pixels
  std::vector<TShown> FShown;    // by the last frame
  std::vector<TShown> FNowShown; // by the frame being composed
  QRegion FChanged;
  QRect FRocketArea;
  std::array<TColor, 3> FSkyColors{}; // bottom, middle and top of the bands below
  std::vector<TSkyBand> FSkyBands;
  std::vector<TCloudShape> FCloudShapes;
  std::vector<TScaledPicture> FScaledPictures;
  std::map<std::pair<QString, TColor>, TCountdownPicture> FCountdownPictures;
};
