// The parts a Moon flight frame is made of, each a plain value that says everything its drawing
// depends on, so that two frames compare part by part; and the flight's texts, each laid out once.
#pragma once

#include "MoonLayout_u.h"
#include "NumberFormat_u.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QRegion>
#include <QStaticText>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

// A text laid out once in its font. Frames share it: two text parts look the same when they hold the
// same laid-out text.
struct TLaidText {
  std::string Characters;
  QFont Font;
  QStaticText Laid;
};

// The flight's fonts and texts: a text is a size (in points at 96 pixels per inch), a weight and its
// characters.
class TMoonTexts {
public:
  const QFont& Font(int Size, bool Bold);
  std::shared_ptr<const TLaidText> Text(std::string_view Characters, int Size, bool Bold);
  // How far the text advances the pen: asked only of the few texts that are centred, never of the
  // numbers that change every frame.
  int Width(const std::string& Characters, int Size, bool Bold);

private:
  struct TKey {
    std::string_view Characters;
    int Size = 0;
    bool Bold = false;
  };
  struct TKeyOrder {
    using is_transparent = void;
    bool operator()(const TKey& A, const TKey& B) const {
      return std::tie(A.Characters, A.Size, A.Bold) < std::tie(B.Characters, B.Size, B.Bold);
    }
  };
  std::map<std::pair<int, bool>, QFont> FFonts;
  // The numbers change every frame: the oldest texts are let go once there are many. Each key's
  // characters are those of the text it names.
  std::map<TKey, std::shared_ptr<const TLaidText>, TKeyOrder> FTexts;
  std::map<std::tuple<std::string, int, bool>, int> FWidths;
};

// The areas of rings (RingArea), worked out once per centre, radius and width while they are asked for.
class TRingAreas {
public:
  const QRegion& Of(QPoint Centre, int Radius, int HalfWidth = 0);

private:
  std::map<std::tuple<int, int, int, int>, QRegion> FAreas;
};

// What laying a frame out measures, kept from frame to frame. The player's number format is asked of
// the system once per window, not for every frame.
struct TMoonMeasures {
  TMoonTexts Texts;
  TRingAreas Rings;
  TNumberFormat Numbers = UserNumberFormat();
};

// The five pictures of the flight; the rocket may be replaced by the designed hull.
struct TMoonPictures {
  QImage Rocket;
  QImage Earth;
  QImage Moon;
  QImage Flag;
  QImage Background;
};

// The background picture stretched over the whole window.
struct TBackgroundPart {
  QSize Size;
  bool operator==(const TBackgroundPart& Other) const = default;
};

enum class TMoonPicture { Earth, Moon, Flag };
struct TPicturePart {
  TMoonPicture Picture = TMoonPicture::Moon;
  QPoint Centre;
  QSize Size;
  bool operator==(const TPicturePart& Other) const = default;
};

struct TTextPart {
  QPoint At; // the text's top-left corner
  std::shared_ptr<const TLaidText> Text;
  QRgb Color = 0;
  bool operator==(const TTextPart& Other) const = default;
};

// A panel: a rounded box with a 1-pixel outline; Corner is the corner ellipses' diameter.
struct TBoxPart {
  QRect Area;
  int Corner = 0;
  QRgb Line = 0;
  QRgb Fill = 0;
  bool operator==(const TBoxPart& Other) const = default;
};

// A circle around Centre with its outline through the centres of its edge pixels.
struct TRingPart {
  QPoint Centre;
  int Radius = 0;
  QPen Pen;
  bool operator==(const TRingPart& Other) const = default;
};

// The dotted orbit track where the rocket flies.
struct TTrackPart {
  QPoint Centre;
  int Radius = 0;
  bool operator==(const TTrackPart& Other) const = default;
};

// Plain strokes and fills: an ellipse in Box with its outline through the centres of the box's edge
// pixels, the outline of Box stroked by the pen and filled by the brush, Box filled with the brush's
// colour, a line from the first point to the second, or a polyline through the points.
enum class TShape { Ellipse, Outline, Fill, Line, Polyline };
struct TShapePart {
  TShape Shape = TShape::Fill;
  QRect Box;
  QPolygon Points;
  QPen Pen;
  QBrush Brush;
  bool operator==(const TShapePart& Other) const = default;
};

struct TFuelBarPart {
  QRect Bar;
  int FuelWidth = 0;
  QRgb FuelColor = 0;
  bool operator==(const TFuelBarPart& Other) const = default;
};

// The rocket and, while the engine fires, its flame, Flicker pixels longer than its shortest.
struct TRocketPart {
  TRocketPose Pose;
  bool Firing = false;
  int Flicker = 0;
  bool operator==(const TRocketPart& Other) const = default;
};

// Nothing: the place of a moving part in a layer that leaves the moving parts out.
using TNoPart = std::monostate;

using TMoonDrawing = std::variant<TNoPart, TBackgroundPart, TPicturePart, TTextPart, TBoxPart, TRingPart,
                                  TTrackPart, TShapePart, TFuelBarPart, TRocketPart>;

// One place of a frame: the logical pixels its drawing may touch, whether it changes from frame to
// frame (in a frame where nothing moves none does), and the drawing.
struct TMoonPart {
  QRegion Area;
  bool Moves = false;
  TMoonDrawing Drawing;
  bool operator==(const TMoonPart& Other) const = default;
};
