/*
 * Composes launch frames in FSceneBitmap and works out which area differs from the frame before.
 * Compose fits the bitmap to the size, lays the scene out, renews the sky if needed and paints.
 * While painting, the parts above the sky are also listed in FNowShown with a box and a value for
 * their look; FindChanges compares that list with FShown, the previous frame's. Sky bands, cloud
 * shapes, scaled pictures and countdown texts are kept between frames and dropped when the size or
 * pixel ratio changes.
 */
#include "LaunchScene_u.h"

#include "LaunchPresenter_u.h"
#include "PixelRound_u.h"
#include "SceneChanges_u.h"
#include "Translate_u.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

TLaunchScene::TLaunchScene() = default;

void TLaunchScene::SetPictures(TRocketPictures Pictures) {
  FPictures = std::move(Pictures);
  // Shaded once here rather than on every frame; both boosters of the pair behind use this one
  // picture.
  FBackThruster = FPictures.Boosters == 4 ? Shaded(FPictures.LeftThruster) : QImage();
  // The entries are keyed by the old pictures' cache keys and would never be found again.
  FScaledPictures.clear();
  FShown.clear();
}

bool TLaunchScene::Compose(const TLaunchFlight& Flight, const TLaunchScenery& Scenery, int W, int H,
                           double PixelRatio) {
  // An empty scene leaves the bitmap, the lists and the changed area as they were.
  if (W <= 0 || H <= 0) {
    return false;
  }
  // The order matters: the layout needs the new FSize, and the sky needs the new layout's colours.
  const bool Remade = Resize(W, H, PixelRatio);
  // If one of the three pictures is missing, the layout gets an empty size and shows no rocket.
  const bool HasPictures =
      !FPictures.Body.isNull() && !FPictures.LeftThruster.isNull() && !FPictures.RightThruster.isNull();
  LayOutLaunchScene(FLayout, Flight, Scenery, FSize, HasPictures ? FPictures.Body.size() : QSize(),
                    FPictures.Boosters);
  const bool SkyChanged = UpdateSky();
  // After the swap in FindChanges this still holds the frame before last.
  FNowShown.clear();
  Paint(Flight);
  FindChanges(Remade || SkyChanged);
  return true;
}

bool TLaunchScene::Resize(int W, int H, double PixelRatio) {
  // Rounded up so that a partly covered device pixel still belongs to the frame: 901 at ratio 1.25
  // is 1126.25 and becomes 1127.
  const QSize Pixels(static_cast<int>(std::ceil(W * PixelRatio)),
                     static_cast<int>(std::ceil(H * PixelRatio)));
  // The logical size is compared too, as different sizes can give the same pixels: at ratio 0.5,
  // widths of 899 and 900 both give 450.
  if (FSceneBitmap.size() == Pixels && FSceneBitmap.devicePixelRatio() == PixelRatio &&
      FSize == QSize(W, H)) {
    return false;
  }
  FSceneBitmap = QImage(Pixels, QImage::Format_RGB32);
  FSceneBitmap.setDevicePixelRatio(PixelRatio);
  FSize = QSize(W, H);
  // All of these depend on the ratio or the scene's size. Empty bands also make UpdateSky find the
  // sky again.
  FSkyBands.clear();
  FCloudShapes.clear();
  FScaledPictures.clear();
  FCountdownPictures.clear();
  return true;
}

// The sky's bands are found again only when its colours or the frame change.
bool TLaunchScene::UpdateSky() {
  const bool Changed = FSkyBands.empty() || FLayout.SkyColors != FSkyColors;
  if (Changed) {
    FSkyColors = FLayout.SkyColors;
    FSkyBands = SkyBands(FSize.height(), FSceneBitmap.height(), FSkyColors);
  }
  return Changed;
}

// The parts in the order they are drawn, each listed where it shows.
void TLaunchScene::Paint(const TLaunchFlight& Flight) {
  // The sky covers every row of the bitmap, which wipes out the previous frame, so it has to come
  // first.
  WriteSky(FSceneBitmap, FSkyBands);
  QPainter Canvas(&FSceneBitmap);
  DrawStars(Canvas, FLayout.Stars);
  // Goes past Canvas into the bitmap's memory, and must stay between the stars it hides and the
  // ground that hides it.
  WriteClouds();
  DrawGround(Canvas, FLayout.Ground, FSize);
  ShowScenery();
  if (FLayout.Rocket.Shown) {
    DrawRocket(Canvas, FLayout.Rocket, RocketImages());
    ShowRocket();
  }
  if (FLayout.CountdownShown) {
    QString Text;
    const TCountdownPicture& Picture = Countdown(Flight, Text);
    DrawCountdown(Canvas, Picture, Text, FSize);
    // The image's size is in device pixels, while the listed boxes are in logical ones.
    const QSize Size = (QSizeF(Picture.Image.size()) / FSceneBitmap.devicePixelRatio()).toSize();
    // The cached picture's address stands for its text and colour. It holds until Resize empties
    // the cache, and then the whole frame counts as changed anyway.
    Show(TKind::Countdown, QRect(Picture.At, Size), reinterpret_cast<quintptr>(&Picture));
  }
}

// Clouds are a quarter of a frame if their ellipses are rasterised on each one; their shapes are
// rasterised once per size and written as runs in the colours of the moment.
void TLaunchScene::WriteClouds() {
  const TCloudLayer& Layer = FLayout.Clouds;
  if (!Layer.Shown) {
    return;
  }
  const double Ratio = FSceneBitmap.devicePixelRatio();
  for (const TCloudPlace& Cloud : Layer.Clouds) {
    // WriteCloud knows nothing of the painter's scaling, so the place is turned into device pixels
    // here: 400 at ratio 1.5 is 600.
    const QPoint At(RoundEven(Cloud.At.x() * Ratio), RoundEven(Cloud.At.y() * Ratio));
    WriteCloud(FSceneBitmap, CloudShape(Cloud.Size), At, Layer.Shade, Layer.Highlight);
  }
}

const TCloudShape& TLaunchScene::CloudShape(QSize Size) {
  const auto Found = std::find_if(FCloudShapes.begin(), FCloudShapes.end(),
                                  [Size](const TCloudShape& Shape) { return Shape.Size == Size; });
  if (Found != FCloudShapes.end()) {
    return *Found;
  }
  // Adding a shape may move the others, so a returned reference is to be used before the next
  // call, as WriteClouds does.
  return FCloudShapes.emplace_back(RasterCloud(Size, FSceneBitmap.devicePixelRatio()));
}

const QImage& TLaunchScene::Scaled(const QImage& Picture, QSize Size) {
  // The cache key changes with the picture's contents, so a match means the same pixels at the
  // same size.
  auto Found = std::find_if(FScaledPictures.begin(), FScaledPictures.end(), [&](const TScaledPicture& Entry) {
    return Entry.Source == Picture.cacheKey() && Entry.Size == Size;
  });
  if (Found == FScaledPictures.end()) {
    Found = FScaledPictures.insert(
        FScaledPictures.end(),
        {Picture.cacheKey(), Size, ScaledPicture(Picture, Size, FSceneBitmap.devicePixelRatio())});
  }
  return Found->Image;
}

// Only the pictures the frame draws are scaled: the boosters not once they have fallen out of sight.
TRocketImages TLaunchScene::RocketImages() {
  const TRocketLayout& Rocket = FLayout.Rocket;
  TRocketImages Images;
  // Images left null here are skipped by DrawRocket, so these conditions also decide which
  // boosters are drawn.
  if (Rocket.FourBoosters && Rocket.BoostersInSight) {
    Images.Back = Scaled(FBackThruster, Rocket.Back.Sprite);
  }
  Images.Body = Scaled(FPictures.Body, Rocket.Body.size());
  if (Rocket.BoostersInSight) {
    Images.Left = Scaled(FPictures.LeftThruster, Rocket.Front.Sprite);
    Images.Right = Scaled(FPictures.RightThruster, Rocket.Front.Sprite);
  }
  return Images;
}

// Keyed by the text as the player reads it: another language draws its own.
const TCountdownPicture& TLaunchScene::Countdown(const TLaunchFlight& Flight, QString& Text) {
  // The colour belongs to the key because it is painted into the picture.
  auto Key = std::make_pair(TranslatedText(CountdownText(Flight)), CountdownColor(Flight));
  auto Found = FCountdownPictures.find(Key);
  if (Found == FCountdownPictures.end()) {
    TCountdownPicture Picture =
        CountdownPicture(Key.first, Key.second, FSize, FSceneBitmap.devicePixelRatio());
    Found = FCountdownPictures.emplace(Key, std::move(Picture)).first;
  }
  Text = Found->first.first;
  return Found->second;
}

void TLaunchScene::ShowScenery() {
  for (const TStarPlace& Star : FLayout.Stars) {
    // A star that does not shine is listed with its empty box, and a hidden cloud likewise below,
    // so the number of entries does not depend on what shows.
    Show(TKind::Star, Star.Box, Star.Color);
  }
  const TCloudLayer& Layer = FLayout.Clouds;
  for (const TCloudPlace& Cloud : Layer.Clouds) {
    if (Layer.Shown) {
      // Shade fills the upper 32 bits and highlight the lower, so a cloud that only fades, without
      // moving, still gets a different value.
      Show(TKind::Cloud, QRect(Cloud.At, Cloud.Size + QSize(1, 1)),
           (static_cast<quint64>(Layer.Shade) << 32) | Layer.Highlight);
    } else {
      Show(TKind::Cloud, QRect(), 0);
    }
  }
  // Ground, pad and tower make one entry. The cast through uint32_t keeps a negative GroundY to 32
  // bits: -1 becomes 4294967295.
  Show(TKind::Ground, FLayout.Ground.Area,
       static_cast<quint64>(static_cast<uint32_t>(FLayout.Ground.GroundY)));
}

// In the order DrawRocket draws them.
void TLaunchScene::ShowRocket() {
  // The conditions have to match those in DrawFlames and RocketImages: a part drawn but not listed
  // would be missing from the comparison.
  const TRocketLayout& Rocket = FLayout.Rocket;
  if (Rocket.Burning) {
    if (Rocket.FourBoosters) {
      for (const TTriangle& Flame : Rocket.BackFlames) {
        Show(TKind::Flame, Flame.Box(), FlameOuter);
      }
    }
    Show(TKind::Flame, Rocket.MainOuter.Box(), FlameOuter);
    Show(TKind::Flame, Rocket.MainCore.Box(), FlameCore);
    for (const TTriangle& Flame : Rocket.FrontFlames) {
      Show(TKind::Flame, Flame.Box(), FlameOuter);
    }
  }
  if (Rocket.FourBoosters && Rocket.BoostersInSight) {
    ShowPicture(FBackThruster, Rocket.Back.Box(Rocket.Back.LeftX));
    ShowPicture(FBackThruster, Rocket.Back.Box(Rocket.Back.RightX));
  }
  ShowPicture(FPictures.Body, Rocket.Body);
  if (Rocket.BoostersInSight) {
    ShowPicture(FPictures.LeftThruster, Rocket.Front.Box(Rocket.Front.LeftX));
    ShowPicture(FPictures.RightThruster, Rocket.Front.Box(Rocket.Front.RightX));
  }
}

void TLaunchScene::ShowPicture(const QImage& Picture, const QRect& Box) {
  // The key of the unscaled picture is enough, as the box already tells the size it is drawn at.
  Show(TKind::Picture, Box, static_cast<quint64>(Picture.cacheKey()));
}

// Everything changed when the sky did; otherwise the places where the two frames differ.
void TLaunchScene::FindChanges(bool Everything) {
  const QRect Whole(QPoint(0, 0), FSize);
  FChanged = Everything ? QRegion(Whole) : FindSceneChanges(FShown, FNowShown, Whole).Area;
  // Swapped even when everything changed, so that the next frame is compared with this one; the
  // old list keeps its storage for reuse.
  std::swap(FShown, FNowShown);
}
