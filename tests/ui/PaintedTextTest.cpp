// A painted text is told with the place its glyphs take and the room it was given, in the device's
// logical pixels, and nothing is told once the listener is let go.
#include "HeardTexts.h"
#include "PaintedText_u.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

namespace {

TEST(PaintedText, ToldWithItsGlyphsRoomAndWhatThePainterShows) {
  const struct {
    const char* Name;
    QString Text;
    QRectF Room;
    QPointF Shift;
    QRectF Clip; // empty: none
    bool Fits;
  } Cases[] = {
      {"short text in a wide room", QStringLiteral("Fuel"), {10, 10, 200, 40}, {0, 0}, {}, true},
      {"moved by the painter", QStringLiteral("Fuel"), {10, 10, 200, 40}, {30, 50}, {}, true},
      {"long text in a narrow room",
       QStringLiteral("Thrust to weight at lift-off"),
       {10, 10, 40, 40},
       {},
       {},
       false},
      {"too low a room", QStringLiteral("Fuel"), {10, 10, 200, 3}, {}, {}, false},
      {"clipped by the painter", QStringLiteral("Fuel"), {10, 10, 200, 40}, {}, {0, 0, 100, 100}, true},
  };
  for (const auto& Case : Cases) {
    // At a ratio of 2 these 300 x 200 device pixels are 150 x 100 logical ones, the size that
    // Whole has below.
    QImage Device(300, 200, QImage::Format_RGB32);
    Device.setDevicePixelRatio(2);
    // The listener has to exist before the painting starts, and a new one for each case keeps the
    // texts of earlier cases out of the count.
    THeardTexts Heard;
    {
      QPainter Painter(&Device);
      // The shift is set before the clip, so the painter takes the clip in shifted coordinates;
      // the expected Shown below moves Case.Clip by the same shift.
      Painter.translate(Case.Shift);
      if (!Case.Clip.isEmpty()) {
        Painter.setClipRect(Case.Clip);
      }
      DrawToldText(Painter, Case.Room, Qt::AlignLeft | Qt::AlignTop, Case.Text);
    }
    ASSERT_EQ(Heard.Texts().size(), 1u) << Case.Name;
    const TPaintedText Told = Heard.Texts().front();
    EXPECT_EQ(Told.Text, Case.Text) << Case.Name;
    EXPECT_EQ(Told.Device, &Device) << Case.Name;
    // The room is told after the painter's shift but is not cut to the device: {10, 10, 200, 40}
    // moved by {30, 50} becomes {40, 60, 200, 40}, which runs past the device's width of 150.
    EXPECT_EQ(Told.Room, Case.Room.translated(Case.Shift)) << Case.Name;
    EXPECT_EQ(Told.Box.topLeft(), Told.Room.topLeft()) << Case.Name << ": laid at the room's top left";
    EXPECT_GT(Told.Box.width(), 0) << Case.Name;
    // The box keeps the size of the glyphs even when they overflow, so it leaves a room that is
    // too narrow or, at 3 high, too low.
    EXPECT_EQ(Told.Room.contains(Told.Box), Case.Fits) << Case.Name;
    const QRectF Whole(0, 0, 150, 100); // the device in logical pixels
    EXPECT_EQ(Told.Shown, Case.Clip.isEmpty() ? Whole : Case.Clip.translated(Case.Shift) & Whole)
        << Case.Name;
  }
}

TEST(PaintedText, APanelIsToldWithoutTextAndNothingOnceLetGo) {
  QImage Device(100, 100, QImage::Format_RGB32);
  QPainter Painter(&Device);
  {
    THeardTexts Heard;
    TellPaintedPanel(Painter, QRectF(5, 5, 20, 20));
    ASSERT_EQ(Heard.Panels().size(), 1u);
    EXPECT_EQ(Heard.Panels().front().Box, QRectF(5, 5, 20, 20));
    EXPECT_TRUE(Heard.Texts().empty());
  }
  // The painter is still open here but its listener is gone; drawing a told text must work without
  // one.
  EXPECT_FALSE(PaintedTextsHeard());
  DrawToldText(Painter, QRectF(0, 0, 100, 20), Qt::AlignLeft, QStringLiteral("Fuel"));
}

// A line is told as the area its pen covers, beside the texts and panels, in logical pixels.
TEST(PaintedText, ALineIsToldWithTheAreaItsPenCovers) {
  const struct {
    const char* Name;
    QLineF Line;
    QPen Pen;
    // Given before the painter's shift. A flat pen 1 wide along x = 20 covers 19.5 to 20.5 and
    // stops at the line's ends; a square cap 2 wide adds 1 at each end, so 10 to 50 becomes 9 to
    // 51, 42 wide.
    QRectF Covered;
  } Cases[] = {
      {"upright, flat ends",
       {20, 10, 20, 60},
       QPen(Qt::black, 1, Qt::DotLine, Qt::FlatCap),
       {19.5, 10, 1, 50}},
      {"across, square ends",
       {10, 30, 50, 30},
       QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap),
       {9, 29, 42, 2}},
      {"drawn upwards", {20, 60, 20, 10}, QPen(Qt::black, 1, Qt::DotLine, Qt::FlatCap), {19.5, 10, 1, 50}},
  };
  for (const auto& Case : Cases) {
    QImage Device(200, 200, QImage::Format_RGB32);
    Device.setDevicePixelRatio(2);
    THeardTexts Heard;
    {
      QPainter Painter(&Device);
      Painter.translate(5, 7);
      Painter.setPen(Case.Pen);
      Painter.drawLine(Case.Line);
      // Drawing a line tells nothing by itself, as the count of one below shows. The telling needs
      // the pen and shift still set on the painter, because the covered area depends on both.
      TellPaintedLine(Painter, Case.Line);
    }
    ASSERT_EQ(Heard.Lines().size(), 1u) << Case.Name;
    EXPECT_TRUE(Heard.Texts().empty()) << Case.Name;
    EXPECT_TRUE(Heard.Panels().empty()) << Case.Name << ": a line is no panel for texts to lie on";
    EXPECT_EQ(Heard.Lines().front().Box, Case.Covered.translated(5, 7)) << Case.Name;
    EXPECT_EQ(Heard.Lines().front().Device, &Device) << Case.Name;
  }
}

} // namespace
