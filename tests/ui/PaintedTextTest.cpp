// A painted text is told with the place its glyphs take and the room it was given, in the device's
// logical pixels, and nothing is told once the listener is let go.
#include "HeardTexts.h"
#include "PaintedText_u.h"

#include <QImage>
#include <QPainter>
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
    QImage Device(300, 200, QImage::Format_RGB32);
    Device.setDevicePixelRatio(2);
    THeardTexts Heard;
    {
      QPainter Painter(&Device);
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
    EXPECT_EQ(Told.Room, Case.Room.translated(Case.Shift)) << Case.Name;
    EXPECT_EQ(Told.Box.topLeft(), Told.Room.topLeft()) << Case.Name << ": laid at the room's top left";
    EXPECT_GT(Told.Box.width(), 0) << Case.Name;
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
  EXPECT_FALSE(PaintedTextsHeard());
  DrawToldText(Painter, QRectF(0, 0, 100, 20), Qt::AlignLeft, QStringLiteral("Fuel"));
}

} // namespace
