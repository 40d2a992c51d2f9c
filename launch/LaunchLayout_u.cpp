/*
 * Computes where everything in the launch scene stands from the flight's state, the scenery and
 * the scene's size, and draws nothing itself. LayOutLaunchScene first derives a blend from day to
 * space, which follows altitude and drives sky and stars, and a scale, which follows the scene's
 * size. Ground and rocket are laid out separately from the same launch surface and pixels per
 * metre, so a change to either figure has to be made in both. Within the rocket the order is
 * fixed: hull, boosters, flames, then the area enclosing them.
 */
#include "LaunchLayout_u.h"

#include "PixelRound_u.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// X2 and Y2 lie just outside the rectangle: from (0, 10) to (100, 30) it is 100 wide and 20 high.
QRect RectBetween(int X1, int Y1, int X2, int Y2) {
  return QRect(X1, Y1, X2 - X1, Y2 - Y1);
}

// The first StarCount stars shine, one in four of them blue.
void LayOutStars(std::vector<TStarPlace>& Stars, const TLaunchScenery& Scenery, double SpaceBlend) {
  // None on the pad; at 25,000 m the blend is 0.63 and 25 stars shine.
  const int StarCount = RoundEven(40 * SpaceBlend);
  Stars.clear();
  for (int I = 0; I < static_cast<int>(Scenery.Stars().size()); ++I) {
    const TStar& Star = Scenery.Stars()[static_cast<size_t>(I)];
    if (I >= StarCount) {
      Stars.push_back({});
      continue;
    }
    const QRgb Color = I % 4 == 0 ? qRgb(108, 199, 255) : qRgb(232, 244, 255);
    Stars.push_back({QRect(Star.X, RoundEven(Star.Y), Star.Size, Star.Size), Color});
  }
}

void LayOutClouds(TCloudLayer& Layer, const TLaunchScenery& Scenery, double AltitudeM) {
  // 1 up to the height where fading starts, then falling evenly to 0 at the cloud top.
  const double Visibility =
      std::clamp((CloudTopAltitude - AltitudeM) / (CloudTopAltitude - CloudFadeStartAltitude), 0.0, 1.0);
  Layer.Clouds.clear();
  Layer.Shown = AltitudeM >= CloudBaseAltitude && AltitudeM < CloudTopAltitude && Visibility > 0;
  // The dark colour comes first here, so full visibility gives the light one and fading clouds
  // darken.
  Layer.Shade = ToRgb(BlendColor(RGBColor(20, 40, 70), RGBColor(191, 220, 238), Visibility));
  Layer.Highlight = ToRgb(BlendColor(RGBColor(25, 48, 80), RGBColor(239, 248, 255), Visibility));
  for (const TCloud& Cloud : Scenery.Clouds()) {
    Layer.Clouds.push_back({QPoint(Cloud.X, RoundEven(Cloud.Y)),
                            QSize(RoundEven(Cloud.Scale * 118), RoundEven(Cloud.Scale * 38))});
  }
}

TGroundLayout LayOutGround(QSize Scene, double Scale, double AltitudeM) {
  const int Width = Scene.width();
  const int Height = Scene.height();
  TGroundLayout Ground;
  // The ground sinks as the rocket climbs. In a scene 500 high at scale 1 it starts at 474 and
  // stops at 2474: the limit of four scene heights keeps the sum small however high the flight
  // goes.
  Ground.GroundY =
      Height - RoundEven(26 * Scale) + RoundEven(std::min(AltitudeM * ScenePixelsPerMeter, 4.0 * Height));
  const int GroundY = Ground.GroundY;
  Ground.LineWidth = std::max(1, RoundEven(2 * Scale));
  Ground.GroundShown = GroundY < Height;
  const int CenterX = Width / 2;
  const int PadHalfWidth = RoundEven(82 * Scale);
  const int PadTop = GroundY - RoundEven(9 * Scale);
  Ground.Pad = RectBetween(CenterX - PadHalfWidth, PadTop, CenterX + PadHalfWidth, GroundY);
  Ground.PadShown = GroundY > 0 && PadTop < Height;
  const int TowerX = CenterX + RoundEven(112 * Scale);
  const int TowerTop = GroundY - RoundEven(112 * Scale);
  Ground.TowerShown = TowerTop < Height && GroundY > 0;
  Ground.Tower = QLine(TowerX, TowerTop, TowerX, GroundY - RoundEven(8 * Scale));
  Ground.TowerWidth = std::max(2, RoundEven(4 * Scale));
  const struct {
    int Down;
    int Half;
  } Arms[] = {{22, 18}, {48, 15}, {74, 12}};
  for (size_t I = 0; I < Ground.Arms.size(); ++I) {
    const int Y = TowerTop + RoundEven(Arms[I].Down * Scale);
    const int Half = RoundEven(Arms[I].Half * Scale);
    Ground.Arms[I] = QLine(TowerX - Half, Y, TowerX + Half, Y);
  }
  // The highest of ground line, pad and tower, less a margin for the width of the lines. The area
  // runs from there to the scene's bottom over its full width, and is empty once all of it has
  // sunk out of view.
  const int Top =
      std::min({GroundY - Ground.LineWidth, PadTop, TowerTop}) - std::max(2, RoundEven(4 * Scale));
  Ground.Area = Top < Height ? RectBetween(0, Top, Width, Height) : QRect();
  return Ground;
}

// Where the two pairs of boosters stand under a hull BodyH high whose bottom is at BodyBottom: the
// boosters keep the proportions to the hull that they have on the designed scene. The pair behind
// stands further out and a little higher, as seen from below; after separation it drifts apart
// faster, so the four boosters fall as four.
void LayOutBoosters(TRocketLayout& Rocket, const TLaunchFlight& Flight, int CenterX) {
  const int BodyBottom = Rocket.Body.y() + Rocket.Body.height();
  // 1 for a hull of the designed height. At 0.8 the 72 by 185 sprite becomes 58 by 148 and the
  // left offset of -56 becomes -45.
  const double Booster = static_cast<double>(Rocket.Body.height()) / RoundEven(250 * DesignedSceneScale());
  const auto Sized = [Booster](int Length) { return RoundEven(Length * Booster); };
  const QSize Sprite(Sized(ThrusterSpriteWidth), Sized(ThrusterSpriteHeight));
  // Both X values are left edges of a sprite. At full size the left booster spans -56 to 16 around
  // the centre and the right one -16 to 56, so the pair is symmetrical; changing the sprite's
  // width means changing the offsets too.
  TBoosterPair Front{CenterX + Sized(LeftThrusterOffset), CenterX + Sized(RightThrusterOffset), BodyBottom,
                     Sprite};
  TBoosterPair Back{Front.LeftX - Sized(BackPairSpread), Front.RightX + Sized(BackPairSpread),
                    BodyBottom - Sized(BackPairRise), Sprite};
  if (Flight.ThrustersDetached()) {
    // Drift is added in scene pixels, not scaled with the hull: a drift of 90 moves the front pair
    // 90 outwards and the back pair 135, while both fall equally far.
    const int DriftX = RoundEven(Flight.ThrusterDriftX());
    const int BackDriftX = RoundEven(Flight.ThrusterDriftX() * BackPairDriftFactor);
    const int DriftY = RoundEven(Flight.ThrusterDriftY());
    Front = {Front.LeftX - DriftX, Front.RightX + DriftX, Front.Bottom + DriftY, Sprite};
    Back = {Back.LeftX - BackDriftX, Back.RightX + BackDriftX, Back.Bottom + DriftY, Sprite};
  }
  Rocket.Front = Front;
  Rocket.Back = Back;
}

// A flame under the middle of each booster of a pair whose bottoms stand at Bottom.
std::array<TTriangle, 2> BoosterFlames(const TBoosterPair& Pair, int Bottom, double Scale) {
  // At scale 1 the flame is 32 / 3 = 10 long and 2 to each side of the middle; the lower limits of
  // 1 keep a small one from collapsing to a line.
  const int ThrusterFlameH = std::max(1, RoundEven(32 * Scale) / 3);
  const int HalfWidth = std::max(1, RoundEven(5 * Scale / 3));
  const int Top = Bottom - RoundEven(2 * Scale / 3);
  std::array<TTriangle, 2> Flames{};
  const int Middles[] = {Pair.LeftX + Pair.Sprite.width() / 2, Pair.RightX + Pair.Sprite.width() / 2};
  for (size_t I = 0; I < Flames.size(); ++I) {
    Flames[I] = {{{{Middles[I] - HalfWidth, Top},
                   {Middles[I], Bottom + ThrusterFlameH},
                   {Middles[I] + HalfWidth, Top}}}};
  }
  return Flames;
}

// Needs the hull and both booster pairs in place. The flames are computed even with the engines
// off, and Burning tells whether they count; it is false once the boosters have separated, so
// drifted positions do no harm here.
void LayOutFlames(TRocketLayout& Rocket, int CenterX, double Scale) {
  const int BodyBottom = Rocket.Body.y() + Rocket.Body.height();
  const int FlameH = RoundEven(32 * Scale);
  Rocket.BackFlames = BoosterFlames(Rocket.Back, Rocket.Back.Bottom, Scale);
  Rocket.MainOuter = {{{{CenterX - RoundEven(7 * Scale), BodyBottom - RoundEven(2 * Scale)},
                        {CenterX, BodyBottom + FlameH},
                        {CenterX + RoundEven(7 * Scale), BodyBottom - RoundEven(2 * Scale)}}}};
  Rocket.MainCore = {{{{CenterX - RoundEven(3 * Scale), BodyBottom},
                       {CenterX, BodyBottom + FlameH / 2},
                       {CenterX + RoundEven(3 * Scale), BodyBottom}}}};
  Rocket.FrontFlames = BoosterFlames(Rocket.Front, BodyBottom, Scale);
}

// The hull with the boosters it still carries and, while the engines burn, the flames.
QRect RocketArea(const TRocketLayout& Rocket, bool Detached) {
  // Separated boosters are left out even while still in sight. The core flame needs no box of its
  // own, as it lies within the outer one.
  QRect Area = Rocket.Body;
  if (!Detached) {
    Area |= Rocket.Front.Box(Rocket.Front.LeftX) | Rocket.Front.Box(Rocket.Front.RightX);
    if (Rocket.FourBoosters) {
      Area |= Rocket.Back.Box(Rocket.Back.LeftX) | Rocket.Back.Box(Rocket.Back.RightX);
    }
  }
  if (Rocket.Burning) {
    if (Rocket.FourBoosters) {
      Area |= Rocket.BackFlames[0].Box() | Rocket.BackFlames[1].Box();
    }
    Area |= Rocket.MainOuter.Box() | Rocket.FrontFlames[0].Box() | Rocket.FrontFlames[1].Box();
  }
  return Area;
}

// The rocket stands on the pad and climbs to at most 0.42 of the scene's height above it.
TRocketLayout LayOutRocket(const TLaunchFlight& Flight, QSize Scene, double Scale, QSize BodyPicture,
                           int Boosters) {
  TRocketLayout Rocket;
  // Without a picture the rest keeps its defaults, and the division by the picture's height below
  // is never reached with 0.
  Rocket.Shown = !BodyPicture.isEmpty();
  if (!Rocket.Shown) {
    return Rocket;
  }
  const int H = Scene.height();
  const int LaunchSurfaceY = H - RoundEven(26 * Scale);
  const int BodyH = RoundEven(250 * Scale);
  // In a scene 500 high the rocket rises at most 210 pixels; beyond that the sinking ground and
  // the scenery have to show the climb.
  const double VisualLift = std::min(Flight.Altitude() * ScenePixelsPerMeter, 0.42 * H);
  const int CenterX = Scene.width() / 2;
  // With a height of 500 at scale 1 the surface is at 474 and the centre at 474 - 125 - 5 = 344,
  // so the hull's bottom rests at 469.
  const int CenterY = LaunchSurfaceY - BodyH / 2 - RoundEven(5 * Scale) - RoundEven(VisualLift);
  const int BodyW =
      std::max(1, RoundEven(BodyPicture.width() * static_cast<double>(BodyH) / BodyPicture.height()));
  Rocket.Body = QRect(CenterX - BodyW / 2, CenterY - BodyH / 2, BodyW, BodyH);
  // Any other count is laid out as a single pair.
  Rocket.FourBoosters = Boosters == 4;
  Rocket.BoostersInSight = !Flight.ThrustersOutOfScene();
  Rocket.Burning = Flight.EngineBurning();
  LayOutBoosters(Rocket, Flight, CenterX);
  LayOutFlames(Rocket, CenterX, Scale);
  Rocket.Area = RocketArea(Rocket, Flight.ThrustersDetached());
  return Rocket;
}

} // namespace

// The scene's drawings grow with its height, but never wider than the designed scene's proportions
// allow: in a tall, narrow window the rocket keeps to the middle, clear of the controls in the
// corners. Below a little over half their size they would no longer read.
double SceneScale(int Width, int Height) {
  // The width is converted to the height it would have in the designed proportions, and the
  // smaller one counts. A side of 600 gives 1.2; one of 200 would give 0.4 and is raised to 0.55.
  const double Side = std::min(Width * static_cast<double>(DesignedSceneHeight) / DesignedSceneWidth,
                               static_cast<double>(Height));
  return std::max(Side / 500.0, 0.55);
}

double DesignedSceneScale() {
  return SceneScale(DesignedSceneWidth, DesignedSceneHeight);
}

// A blend of 0 gives the first colour, 1 the second: a channel going from 48 to 2 is 25 halfway.
TColor BlendColor(TColor DayColor, TColor SpaceColor, double SpaceBlend) {
  const auto Channel = [SpaceBlend](int Day, int Space) {
    return std::clamp(RoundEven(Day + (Space - Day) * SpaceBlend), 0, 255);
  };
  return RGBColor(Channel(RedOf(DayColor), RedOf(SpaceColor)),
                  Channel(GreenOf(DayColor), GreenOf(SpaceColor)),
                  Channel(BlueOf(DayColor), BlueOf(SpaceColor)));
}

QRgb ToRgb(TColor Color) {
  return qRgb(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

// The box includes the corner pixels themselves, so corners at X 0 and 10 make it 11 wide.
QRect TTriangle::Box() const {
  return QPolygon({Corners[0], Corners[1], Corners[2]}).boundingRect();
}

void LayOutLaunchScene(TLaunchLayout& Layout, const TLaunchFlight& Flight, const TLaunchScenery& Scenery,
                       QSize Scene, QSize BodyPicture, int Boosters) {
  const double Altitude = Flight.Altitude();
  // Rises quickly at first and nears 1 without a jump: 0 on the pad, about 0.70 at the 30,480 m
  // where the boosters separate.
  const double SpaceBlend = 1 - std::exp(-Altitude / 25000);
  const double Scale = SceneScale(Scene.width(), Scene.height());
  Layout.SpaceBlend = SpaceBlend;
  Layout.SkyColors = {BlendColor(RGBColor(48, 137, 219), RGBColor(2, 7, 22), SpaceBlend),
                      BlendColor(RGBColor(83, 171, 231), RGBColor(7, 20, 51), SpaceBlend),
                      BlendColor(RGBColor(142, 211, 242), RGBColor(18, 43, 82), SpaceBlend)};
  LayOutStars(Layout.Stars, Scenery, SpaceBlend);
  LayOutClouds(Layout.Clouds, Scenery, Altitude);
  Layout.Ground = LayOutGround(Scene, Scale, Altitude);
  Layout.Rocket = LayOutRocket(Flight, Scene, Scale, BodyPicture, Boosters);
  Layout.CountdownShown = Flight.CountdownVisible();
}
